// Moments of play kept and returned to: what a running scene can change, taken between frames so
// that a search over a player's taps (`escape solve`) can try each tap from the same moment
// without loading the scene and playing the way there again.
//
// What is kept: every object's shown flag, local position, picture and colour (the game changes
// objects only through these); every registered field of every component, except the handles
// the engine hands out (ads), which stay as they are; which components have started; the
// delayed calls; the game time. The store and the ad client are the services' own: whoever owns
// them keeps their state (the search keeps the store's values beside each moment).
#include <variant>

#include "engine/engine.h"

namespace engine {

namespace {

struct ObjectState {
  bool active = true;
  platform::Vec3 position;
  platform::PictureRef picture = nullptr;
  platform::Color color;
  friend bool operator==(const ObjectState&, const ObjectState&) = default;
};

using FieldValue = std::variant<int, float, std::string, const void*, platform::IntList,
                                platform::PictureList, platform::ObjectList>;

template <class T>
bool sameList(const platform::FixedList<T>& a, const platform::FixedList<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool sameValue(const FieldValue& a, const FieldValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* list = std::get_if<platform::IntList>(&a))
    return sameList(*list, std::get<platform::IntList>(b));
  if (auto* list = std::get_if<platform::PictureList>(&a))
    return sameList(*list, std::get<platform::PictureList>(b));
  if (auto* list = std::get_if<platform::ObjectList>(&a))
    return sameList(*list, std::get<platform::ObjectList>(b));
  if (auto* text = std::get_if<std::string>(&a)) return *text == std::get<std::string>(b);
  if (auto* number = std::get_if<int>(&a)) return *number == std::get<int>(b);
  if (auto* number = std::get_if<float>(&a)) return *number == std::get<float>(b);
  return std::get<const void*>(a) == std::get<const void*>(b);
}

// Handles belong to the engine's services (an ad object); the rest is plain data.
bool kept(platform::FieldKind kind) { return kind != platform::FieldKind::Handle; }

FieldValue readField(platform::Component& c, const platform::FieldInfo& f) {
  using platform::FieldKind;
  void* at = f.address(c);
  switch (f.kind) {
    case FieldKind::Int:
      return *static_cast<int*>(at);
    case FieldKind::Float:
      return *static_cast<float*>(at);
    case FieldKind::String:
      return *static_cast<std::string*>(at);
    case FieldKind::IntList:
      return *static_cast<platform::IntList*>(at);
    case FieldKind::PictureList:
      return *static_cast<platform::PictureList*>(at);
    case FieldKind::ObjectList:
      return *static_cast<platform::ObjectList*>(at);
    default:  // a reference: object, picture, sound, image, sound player
      return static_cast<const void*>(*static_cast<void**>(at));
  }
}

void writeField(platform::Component& c, const platform::FieldInfo& f, const FieldValue& v) {
  using platform::FieldKind;
  void* at = f.address(c);
  switch (f.kind) {
    case FieldKind::Int:
      *static_cast<int*>(at) = std::get<int>(v);
      return;
    case FieldKind::Float:
      *static_cast<float*>(at) = std::get<float>(v);
      return;
    case FieldKind::String:
      *static_cast<std::string*>(at) = std::get<std::string>(v);
      return;
    case FieldKind::IntList:
      *static_cast<platform::IntList*>(at) = std::get<platform::IntList>(v);
      return;
    case FieldKind::PictureList:
      *static_cast<platform::PictureList*>(at) = std::get<platform::PictureList>(v);
      return;
    case FieldKind::ObjectList:
      *static_cast<platform::ObjectList*>(at) = std::get<platform::ObjectList>(v);
      return;
    default:
      *static_cast<void**>(at) = const_cast<void*>(std::get<const void*>(v));
      return;
  }
}

}  // namespace

struct Engine::SavedState {
  const Scene* scene = nullptr;
  std::shared_ptr<const SavedState> base;  // none: the lists below hold everything
  std::vector<std::pair<std::uint32_t, ObjectState>> objects;
  std::vector<std::pair<std::uint32_t, FieldValue>> fields;
  std::vector<bool> started;
  std::vector<PendingCall> calls;
  std::uint64_t nextOrder = 0;
  double now = 0;
  float dt = 0;
};

// Objects and fields in one fixed order for a scene: the scene's objects, then those kept across
// loads; the fields of every component in start order.
template <class Visit>
static void visitObjects(const Scene& scene, const std::vector<std::unique_ptr<Object>>& kept,
                         Visit&& visit) {
  for (const auto& o : scene.objects) visit(*o);
  for (const auto& o : kept) visit(*o);
}

static ObjectState stateOf(Object& o) {
  ObjectState s{o.activeSelf(), o.localPosition(), nullptr, {}};
  if (platform::ImageElement* image = o.image()) {
    s.picture = image->picture();
    s.color = image->color();
  }
  return s;
}

static void applyState(Object& o, const ObjectState& s) {
  o.setActive(s.active);
  o.setLocalPosition(s.position);
  if (platform::ImageElement* image = o.image()) {
    image->setPicture(s.picture);
    image->setColor(s.color);
  }
}

std::shared_ptr<const Engine::SavedState> Engine::saveState(
    std::shared_ptr<const SavedState> base) const {
  auto state = std::make_shared<SavedState>();
  state->scene = scene_.get();
  if (base && base->scene == scene_.get() && !base->base) state->base = base;
  const SavedState* full = state->base.get();
  std::size_t at = 0, fullAt = 0;
  auto fullObject = [&](std::uint32_t i) -> const ObjectState* {
    while (fullAt < full->objects.size() && full->objects[fullAt].first < i) ++fullAt;
    return fullAt < full->objects.size() && full->objects[fullAt].first == i
               ? &full->objects[fullAt].second
               : nullptr;
  };
  visitObjects(*scene_, kept_, [&](Object& o) {
    const auto i = static_cast<std::uint32_t>(at++);
    ObjectState s = stateOf(o);
    if (full)
      if (const ObjectState* was = fullObject(i); was && *was == s) return;
    state->objects.emplace_back(i, s);
  });
  std::uint32_t fieldIndex = 0;
  std::size_t fullField = 0;
  for (const Slot& slot : slots_) {
    state->started.push_back(slot.started);
    for (const platform::FieldInfo& f : slot.component->classInfo().fields()) {
      if (!kept(f.kind)) continue;
      const std::uint32_t i = fieldIndex++;
      FieldValue v = readField(*slot.component, f);
      if (full) {
        while (fullField < full->fields.size() && full->fields[fullField].first < i) ++fullField;
        if (fullField < full->fields.size() && full->fields[fullField].first == i &&
            sameValue(full->fields[fullField].second, v))
          continue;
      }
      state->fields.emplace_back(i, std::move(v));
    }
  }
  state->calls = scheduler_.calls();
  state->nextOrder = scheduler_.nextOrder();
  state->now = now_;
  state->dt = dt_;
  return state;
}

void Engine::restoreState(const SavedState& state) {
  if (state.scene != scene_.get()) {
    faults_.push_back("a saved moment of another scene cannot be returned to");
    return;
  }
  std::vector<Object*> objects;
  visitObjects(*scene_, kept_, [&](Object& o) { objects.push_back(&o); });
  std::vector<std::pair<platform::Component*, const platform::FieldInfo*>> fields;
  for (const Slot& slot : slots_)
    for (const platform::FieldInfo& f : slot.component->classInfo().fields())
      if (kept(f.kind)) fields.emplace_back(slot.component, &f);
  auto apply = [&](const SavedState& s) {
    for (const auto& [i, o] : s.objects)
      if (i < objects.size()) applyState(*objects[i], o);
    for (const auto& [i, v] : s.fields)
      if (i < fields.size()) writeField(*fields[i].first, *fields[i].second, v);
  };
  if (state.base) apply(*state.base);
  apply(state);
  for (std::size_t i = 0; i < slots_.size() && i < state.started.size(); ++i)
    slots_[i].started = state.started[i];
  scheduler_.restore(state.calls, state.nextOrder);
  now_ = state.now;
  dt_ = state.dt;
  queuedTaps_.clear();
  requestedScene_.reset();
}

}  // namespace engine
