// The frame loop, scene changes, input routing and drawing of the engine.
//
// Sections: scenes and scene changes · the frame · delayed calls · input · geometry and drawing.
#include "engine/engine.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_set>

#include "engine/label_check.h"

namespace engine {

// The catalog is kept by reference, so it must outlive the engine. So must the store, which the
// destructor still flushes.
Engine::Engine(std::filesystem::path contentDir, const ClassCatalog& classes, Services services)
    : contentDir_(std::move(contentDir)), classes_(classes), services_(services) {
  if (!services_.files) services_.files = &diskFiles();
  display_.reserve(512);
  lastDisplay_.reserve(512);
  loops_.reserve(8);
  queuedTaps_.reserve(16);
}

Engine::~Engine() {
  // Calls and components go before the objects they point into.
  slots_.clear();
  scene_.reset();
  kept_.clear();
  services_.store->flushNow();
}

// ---- Scenes and scene changes ----

LoadContext Engine::loadContext() {
  return {services_.files, contentDir_, &classes_, &pictures_, &sounds_, services_.audio, this};
}

// Expects `faults` to come in empty. The missing scene is reported only when the index itself read
// without faults, so a broken index does not also claim that the scene is absent. Callers go by
// `faults`, not by the path: an index with a fault stops them even when the name was found.
std::filesystem::path Engine::sceneFile(std::string_view name, std::vector<std::string>& faults) {
  auto index = readSceneIndex(*services_.files, contentDir_, faults);
  auto it = index.scenes.find(std::string(name));
  if (it != index.scenes.end()) return contentDir_ / "scenes" / it->second;
  if (faults.empty())
    faults.push_back(services_.files->nameOf(contentDir_ / "scenes" / "index.json") +
                     ": no scene named '" + std::string(name) + "'");
  return {};
}

std::vector<std::string> Engine::sceneNames(std::vector<std::string>* faults) {
  std::vector<std::string> found, names;
  for (const auto& [name, file] : readSceneIndex(*services_.files, contentDir_, found).scenes)
    names.push_back(name);
  // Replaces whatever the caller's list held rather than adding to it.
  if (faults) *faults = std::move(found);
  return names;
}

std::string Engine::startScene() {
  std::vector<std::string> faults;
  SceneIndex index = readSceneIndex(*services_.files, contentDir_, faults);
  if (!index.start.empty()) return index.start;
  return index.scenes.empty() ? "" : index.scenes.begin()->first;
}

std::vector<std::string> Engine::checkScene(std::string_view name) {
  std::vector<std::string> faults;
  auto file = sceneFile(name, faults);
  if (!faults.empty()) return faults;
  LoadResult result = loadSceneFile(file, loadContext());
  if (!result.scene) return result.faults;
  return checkLabels(*result.scene, *services_.files, contentDir_);
}

// All that can fail happens before swapScene, which is what lets a fault leave the running scene
// as it was. The language's files are chosen after the swap because the load may have added
// pictures to the table that do not yet show their variant.
std::vector<std::string> Engine::loadSceneNow(std::string_view name) {
  std::vector<std::string> faults;
  auto file = sceneFile(name, faults);
  if (!faults.empty()) return faults;
  LoadResult result = loadSceneFile(file, loadContext());
  if (!result.scene) return result.faults;
  if (result.scene->name != name)
    return {result.scene->file + ": declares scene '" + result.scene->name + "', not '" +
            std::string(name) + "'"};
  swapScene(std::move(result.scene));
  showLanguageFiles();
  return {};
}

// ---- Language ----

bool Engine::hasLanguage(std::string_view language) const {
  // The name becomes part of a file path, so its form is checked before any file is looked for:
  // "pt-br" passes, while "EN", "../x" and anything longer than 8 characters are refused.
  const bool plain = !language.empty() && language.size() <= 8 &&
                     std::all_of(language.begin(), language.end(),
                                 [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
  return plain && services_.files->has(contentDir_ / "text" / (std::string(language) + ".json"));
}

bool Engine::setLanguage(std::string_view language) {
  // Asking for the current language succeeds without looking for its text table and does not count
  // as a change.
  if (language == language_) return true;
  if (!hasLanguage(language)) return false;
  language_ = std::string(language);
  ++languageChanges_;
  showLanguageFiles();
  return true;
}

// A picture's variant lies beside its file, in a folder named after the language.
void Engine::showLanguageFiles() {
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    PictureAsset& picture = pictures_.entry(i);
    const std::filesystem::path path(picture.path());
    const std::filesystem::path variant = path.parent_path() / language_ / path.filename();
    // Without a variant the picture goes back to its own path, which also undoes the variant of
    // the language shown before.
    picture.showFile(services_.files->has(contentDir_ / variant) ? variant.generic_string()
                                                                 : picture.path());
  }
}

// Needs a scene in `next`, since rebuildSlots walks it unchecked. The order matters: kept objects
// move out first, then calls and slots that point into the old scene go, and only then is that
// scene destroyed. Components run again once the new scene and all slots are in place, so they can
// find any object by name.
void Engine::swapScene(std::unique_ptr<Scene> next) {
  services_.store->flushNow();
  // Objects marked to be kept leave the old scene with their children and components.
  std::unordered_set<const Object*> keptNow;
  if (scene_) {
    for (auto& owned : scene_->objects) {
      Object* o = owned.get();
      // This looks only at the direct parent, so it relies on parents standing before their
      // children in the list: a kept parent puts its child into keptNow, which in turn carries the
      // grandchild.
      bool underKept = o->parent() && keptNow.count(o->parent());
      if (!o->kept() && !underKept) continue;
      keptNow.insert(o);
      // Only the top of a kept subtree is cut loose, as its parent is about to go; those below
      // stay attached to it.
      if (!underKept) o->detachFromParent();
      // Moving leaves a null entry in the old scene's list, which is not walked again before the
      // scene is replaced.
      kept_.push_back(std::move(owned));
    }
  }
  std::unordered_set<const Object*> allKept;
  // Covers objects kept by earlier scene changes too, not just those that moved now.
  for (const auto& k : kept_) allKept.insert(k.get());
  std::vector<Slot> keptSlots;
  // The copied slot carries its `started` flag, so a kept component is not started a second time.
  for (const Slot& s : slots_)
    if (allKept.count(s.object)) keptSlots.push_back(s);
  std::unordered_set<const platform::Component*> staying;
  for (const Slot& s : keptSlots) staying.insert(s.component);
  // Delayed calls hold pointers to their components, so those of the old scene must go while it
  // still exists.
  scheduler_.discardIf([&](const platform::Component* c) { return !staying.count(c); });
  slots_.clear();
  scene_ = std::move(next);
  // Drops a request that was pending when the load began. One made below, by a component's
  // sceneChanged or awake, comes later and so survives to the next frame.
  requestedScene_.reset();
  if (services_.ads) services_.ads->beginScene();
  rebuildSlots(keptSlots);
  for (const Slot& s : keptSlots)
    guarded(*s.component, "scene change", [&] { s.component->sceneChanged(); });
  // Creation runs for hidden objects as well; only the start step waits until an object is shown.
  for (const Slot& s : slots_)
    if (!staying.count(s.component))
      guarded(*s.component, "creation", [&] { s.component->awake(); });
}

// Kept components come first and so take each step before those of the new scene, which follow in
// the order of its object list.
void Engine::rebuildSlots(const std::vector<Slot>& keptSlots) {
  slots_ = keptSlots;
  for (auto& owned : scene_->objects)
    for (auto& c : owned->components()) slots_.push_back({c.get(), owned.get(), false});
}

// The scene is searched before the kept objects, so its object wins when both have one of that
// name.
Object* Engine::object(std::string_view name) const {
  if (scene_)
    if (Object* o = scene_->find(name)) return o;
  for (const auto& k : kept_)
    if (k->name() == name) return k.get();
  return nullptr;
}

// ---- The frame ----

void Engine::queueTap(float x, float y) { queuedTaps_.emplace_back(x, y); }

void Engine::frame(float dt) {
  // Taps run before the clock moves, so their handlers see the last frame's time and step. With
  // now_ at 1.0 and a dt of 0.5, a call delayed by 0.25 from a tap is due at 1.25 and already runs
  // in this frame, at 1.5.
  for (auto [x, y] : queuedTaps_) tap(x, y);
  queuedTaps_.clear();
  dt_ = dt;
  now_ += dt;
  runStartSteps();
  runFrameSteps();
  runDueCalls();
  if (services_.ads) services_.ads->update(now_);
  // The change waits until the steps and calls are done, because it rebuilds the slots they walk.
  // The request is cleared before loading, so a scene that fails to load is not tried again each
  // frame.
  if (requestedScene_) {
    std::string name = std::move(*requestedScene_);
    requestedScene_.reset();
    for (auto& f : loadSceneNow(name)) faults_.push_back(std::move(f));
  }
  // After a scene change this already draws the new scene, whose components have been created but
  // get their start step in the next frame.
  if (drawing_) buildDisplayList();
  services_.store->tick();
}

template <class Call>
void Engine::guarded(platform::Component& component, const char* step, Call&& call) {
  // A component that throws loses this step, not the game.
  try {
    // What the call did before it threw stays done. Only exceptions derived from std::exception
    // are turned into faults; others pass on to the caller.
    call();
  } catch (const std::exception& e) {
    faults_.push_back(component.classInfo().name() + " " + step + " on " +
                      static_cast<Object&>(component.object()).path() + " failed: " + e.what());
  }
}

void Engine::runStartSteps() {
  // An object shown by a start step has its later slots started in this same pass; slots already
  // passed wait for the next one.
  for (Slot& s : slots_) {
    if (s.started || !s.object->isShown()) continue;
    // Set before the call, so that a start step that throws is not repeated every frame.
    s.started = true;
    guarded(*s.component, "start", [&] { s.component->start(); });
  }
}

bool Engine::hasStarted(const platform::Component& component) const {
  for (const Slot& s : slots_)
    if (s.component == &component) return s.started;
  return false;
}

// Whether an object is shown is asked anew at each slot, so hiding it in one update stops the
// updates still to come. A component first shown here has not started and waits for the next
// frame.
void Engine::runFrameSteps() {
  for (Slot& s : slots_)
    if (s.started && s.object->isShown())
      guarded(*s.component, "frame step", [&] { s.component->update(); });
}

// ---- Delayed calls ----

void Engine::schedule(platform::Component& target, std::string_view method, double delay) {
  // The name is looked up now, so an unknown method is reported when the call is made, not when it
  // falls due.
  int index = target.classInfo().methodIndex(method);
  if (index < 0) {
    faults_.push_back(target.classInfo().name() + " has no method " + std::string(method) +
                      " (delayed call from " + static_cast<Object&>(target.object()).path() + ")");
    return;
  }
  // A negative delay counts as none: at time 2.0, a delay of 1.5 is due at 3.5 and one of -1 at
  // 2.0.
  scheduler_.schedule(now_ + std::max(0.0, delay), target, index);
}

void Engine::runDueCalls() {
  scheduler_.runDue(now_, [this](const PendingCall& call) {
    // Neither the shown nor the started state is asked here, so a call can reach a component whose
    // object has since been hidden.
    guarded(*call.target, "delayed call",
            [&] { call.target->classInfo().methods()[call.method].call(*call.target); });
  });
}

// ---- Input ----

template <class Visit>
void Engine::visitRoots(Visit&& visit) const {
  if (scene_)
    for (Object* r : scene_->roots) visit(*r);
  // The list holds kept subtrees flat, children included; those with a parent are reached through
  // it and would otherwise be visited twice.
  for (const auto& k : kept_)
    if (!k->parent()) visit(*k);
}

Engine::TapResult Engine::tap(float x, float y) {
  // A tap reaches a scene only after its objects have started, as it would on a screen, where
  // the first frame is drawn before anything can be touched.
  runStartSteps();
  TapResult result = hit(x, y);
  // A receiver without a button still takes the tap and shields what lies beneath, but no watcher
  // hears of it.
  Object* button = result.receiver && result.receiver->hasButton() ? result.receiver : nullptr;
  if (button) tellWatchers(*button, &platform::TapWatcher::buttonTapping);
  if (result.receiver)
    for (const ButtonBinding& b : result.receiver->bindings())
      // A handler whose component never started (its object hidden) would find its fields unset.
      if (hasStarted(*b.target))
        guarded(*b.target, "button",
                [&] { b.target->classInfo().methods()[b.method].call(*b.target); });
  if (button) tellWatchers(*button, &platform::TapWatcher::buttonTapped);
  return result;
}

// Watchers are found among the components by a cast at run time, so a component becomes one just
// by deriving from TapWatcher.
void Engine::tellWatchers(Object& button,
                          void (platform::TapWatcher::*hear)(platform::SceneObject&)) {
  for (const Slot& s : slots_)
    if (s.started && s.object->isShown())
      if (auto* watcher = dynamic_cast<platform::TapWatcher*>(s.component))
        guarded(*s.component, "tap watch", [&] { (watcher->*hear)(button); });
}

// Once there is a receiver the remaining roots are skipped. Refusals gather across roots, since a
// button that lets the tap through leaves the search running. Roots are placed from the screen's
// centre: (360, 640) at scale 1 on a 720 by 1280 screen.
Engine::TapResult Engine::hit(float x, float y) {
  TapResult result;
  auto tryRoot = [&](Object& root) {
    if (!result.receiver)
      result.receiver =
          hitTest(root, {screen().w / 2, screen().h / 2, 1}, screen(), x, y, result.refused);
  };
  // Topmost first: the reverse of painting order.
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
    if (!(*it)->parent()) tryRoot(**it);
  if (scene_)
    for (auto it = scene_->roots.rbegin(); it != scene_->roots.rend(); ++it) tryRoot(**it);
  return result;
}

// Mirrors paint: children are asked before their parent and the last child first, because what is
// painted later lies on top. Null means that nothing in this subtree takes the point, and the
// caller goes on to what lies beneath.
Object* Engine::hitTest(Object& object, Placement parent, Rect clip, float x, float y,
                        std::vector<Object*>& refused) {
  if (!object.activeSelf()) return nullptr;
  const Placement at = placeIn(parent, object);
  if (!extentOnScreen(object, at).contains(x, y)) return nullptr;
  const Rect rect = rectOf(object, at);
  const Rect inner = object.clips() ? clip.intersect(rect) : clip;
  // Only a clipping object rules out its children here. Without clipping, a child may reach beyond
  // its parent's rectangle and still be touched.
  if (!inner.contains(x, y) && object.clips()) return nullptr;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Object* hit = hitTest(**it, at, inner, x, y, refused)) return hit;
  if (!object.catchesTouches() || !rect.contains(x, y) || !clip.contains(x, y)) return nullptr;
  // The hook is asked only once the point is known to lie on the button, and its refusal is noted
  // so that reach can tell it from a miss.
  if (object.hasButton() && !object.acceptsTouch(x, y)) {
    refused.push_back(&object);
    return nullptr;
  }
  return &object;
}

// A hidden object takes its whole subtree out of the list, while buttons that are covered or
// clipped away stay in it. The lambda receives itself as `self` because it cannot call itself by
// name.
std::vector<Object*> Engine::buttons() const {
  std::vector<Object*> found;
  auto visit = [&](auto& self, Object& o) -> void {
    if (!o.activeSelf()) return;
    if (o.hasButton()) found.push_back(&o);
    for (Object* c : o.children()) self(self, *c);
  };
  visitRoots([&](Object& r) { visit(visit, r); });
  return found;
}

std::string Engine::reach(std::string_view name, float& x, float& y) {
  Object* target = object(name);
  const std::string quoted = "'" + std::string(name) + "'";
  if (!target) return "no object named " + quoted;
  if (!target->isShown()) return quoted + " is not shown";
  const Rect r = visibleRect(*target);
  if (r.empty()) return quoted + " is clipped away";
  // The point is set as soon as something of the object is visible, even if the answer is then a
  // problem. A visible rectangle at (100, 200) of 80 by 40 gives (140, 220).
  x = r.x + r.w / 2;
  y = r.y + r.h / 2;
  const TapResult where = hit(x, y);
  // A button whose hook lets the tap through still counts as reached: the tap goes beneath.
  const bool reaches =
      where.receiver == target ||
      std::find(where.refused.begin(), where.refused.end(), target) != where.refused.end();
  if (reaches) return "";
  // The receiver may be the target's own child: one that catches touches at that point counts as
  // lying over it.
  return where.receiver ? quoted + " lies under '" + std::string(where.receiver->name()) + "'"
                        : quoted + " does not catch touches";
}

std::string Engine::press(std::string_view name) {
  float x = 0, y = 0;
  std::string problem = reach(name, x, y);
  if (problem.empty()) tap(x, y);
  return problem;
}

std::string Engine::callHandler(std::string_view objectName, std::string_view method) {
  Object* target = object(objectName);
  if (!target) return "no object named '" + std::string(objectName) + "'";
  runStartSteps();  // as for a tap
  // The first component that has the method decides the outcome, even when it refuses; later ones
  // are not tried. Unlike a tap, this tells no watchers and does not ask whether the object can be
  // reached.
  for (auto& c : target->components()) {
    const platform::ClassInfo& info = c->classInfo();
    int index = info.methodIndex(method);
    if (index < 0) continue;
    if (info.methods()[index].kind != platform::MethodKind::Handler)
      return info.name() + "." + std::string(method) + " is a step, run only as a delayed call";
    if (!hasStarted(*c))
      return info.name() + " on '" + std::string(objectName) +
             "' has not started: its object is not shown";
    guarded(*c, "handler", [&] { info.methods()[index].call(*c); });
    // Also returned when the handler threw: that shows up in takeFaults instead.
    return "";
  }
  return "no component on '" + std::string(objectName) + "' has a method " + std::string(method);
}

// ---- Geometry and drawing ----

Rect Engine::screen() const {
  // Before the first scene is loaded, a screen of 720 by 1280 stands in.
  return scene_ ? Rect{0, 0, scene_->width, scene_->height} : Rect{0, 0, 720, 1280};
}

Rect Engine::rectOf(const Object& object, Placement at) const {
  // An object's place is its centre: 100 by 40 units at (360, 640) with scale 2 give a rectangle
  // of 200 by 80 at (260, 600).
  const float w = object.width() * at.scale, h = object.height() * at.scale;
  return {at.x - w / 2, at.y - h / 2, w, h};
}

// Scene units have y pointing up from the screen's centre; screen units have y pointing down
// from its top left corner.
Engine::Placement Engine::placeIn(Placement parent, const Object& object) {
  // Under a parent at (360, 640) with scale 1, a local position of (100, 50) and scale 2 give
  // (460, 590) with scale 2. A child of that at (10, 0) lands at (480, 590), since its offset is
  // scaled too.
  return {parent.x + parent.scale * object.localPosition().x,
          parent.y - parent.scale * object.localPosition().y, parent.scale * object.scale()};
}

// Climbs to the root on each call; paint and hitTest avoid this by handing the placement down as
// they go.
Engine::Placement Engine::placementOf(const Object& object) const {
  if (!object.parent()) return placeIn({screen().w / 2, screen().h / 2, 1}, object);
  return placeIn(placementOf(*object.parent()), object);
}

// A little wider than worked out, so that rounding never passes over a subtree that the exact
// tests below would paint or touch.
Rect Engine::extentOnScreen(const Object& object, Placement at) {
  constexpr float kSlack = 0.5f;
  // The extent is measured from the object's own place, unscaled and with y already pointing down.
  // {-50, -20, 100, 40} at (360, 640) with scale 2 becomes {259.5, 599.5, 201, 81}.
  const Rect& e = object.extent();
  return {at.x + at.scale * e.x - kSlack, at.y + at.scale * e.y - kSlack,
          at.scale * e.w + 2 * kSlack, at.scale * e.h + 2 * kSlack};
}

// Does not ask whether the object is shown; reach checks that first. Once the parts no longer
// meet, the result stays empty through the remaining ancestors.
Rect Engine::visibleRect(const Object& object) const {
  Rect visible = rectOf(object, placementOf(object));
  visible = visible.intersect(screen());
  for (const Object* a = object.parent(); a; a = a->parent())
    if (a->clips()) visible = visible.intersect(rectOf(*a, placementOf(*a)));
  return visible;
}

void Engine::buildDisplayList() {
  // Swapping keeps the storage of both lists in use. The comparison is with the list built last,
  // so an extra drawNow becomes the base for the next one.
  std::swap(display_, lastDisplay_);
  display_.clear();
  loops_.clear();
  visitRoots([this](Object& r) { paint(r, {screen().w / 2, screen().h / 2, 1}, screen()); });
  noteChanges();
}

namespace {

// Comparing bytes works because the members fill the struct without padding. 0.0 and -0.0 count as
// different, which costs a repaint but misses no change.
bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Rect paintedArea(const DrawCommand& c) {
  return Rect{c.x, c.y, c.w, c.h}.intersect({c.clipX, c.clipY, c.clipW, c.clipH});
}

}  // namespace

// Commands alike at the start and at the end of both lists paint the same pixels in the same
// order, so only those in between, of either list, can change what the screen shows.
void Engine::noteChanges() {
  const std::size_t now = display_.size(), before = lastDisplay_.size();
  const std::size_t shorter = std::min(now, before);
  std::size_t front = 0, back = 0;
  while (front < shorter && sameCommand(display_[front], lastDisplay_[front])) ++front;
  // Stopping at what the front left over keeps a command from being counted at both ends. From A B
  // C to A C, front and back are 1 each, leaving only B of the old list. From A A to A, front is 1
  // and back must stay 0.
  while (back < shorter - front &&
         sameCommand(display_[now - 1 - back], lastDisplay_[before - 1 - back]))
    ++back;
  alikeFront_ = front;
  alikeBack_ = back;
  if (front != now || now != before) ++displayGeneration_;
}

// The old list counts as well, because the place a picture left must be painted again: one 20 wide
// that moves from x 10 to x 15 gives an area from 10 to 35.
Rect Engine::changedArea() const {
  Rect area;
  for (std::size_t i = alikeFront_; i + alikeBack_ < display_.size(); ++i)
    area = area.unite(paintedArea(display_[i]));
  for (std::size_t i = alikeFront_; i + alikeBack_ < lastDisplay_.size(); ++i)
    area = area.unite(paintedArea(lastDisplay_[i]));
  return area;
}

void Engine::paint(const Object& object, Placement parent, Rect clip) {
  if (!object.activeSelf()) return;
  const Placement at = placeIn(parent, object);
  const auto& children = object.children();
  // Nothing of a subtree off the clip shows (a lone object's own test below says as much); one
  // that holds a looping clip is walked for it.
  if (!children.empty() && !object.holdsLoop() && !extentOnScreen(object, at).overlaps(clip))
    return;
  const Rect rect = rectOf(object, at);
  // Noted before the image is looked at, so a loop counts even when its object paints nothing.
  if (const SoundAsset* loop = object.loop()) loops_.push_back(loop->index());
  if (const Image* image = object.imageElement()) {
    const platform::Color c = image->color();
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    // A fully transparent image, or one outside the clip, adds no command, so changes to it do not
    // move the display generation.
    if (alpha > 0 && rect.overlaps(clip)) {
      const auto* picture = static_cast<const PictureAsset*>(image->picture());
      display_.push_back({picture ? picture->index() : -1, rect.x, rect.y, rect.w, rect.h, c.r, c.g,
                          c.b, alpha, clip.x, clip.y, clip.w, clip.h});
    }
  }
  // An object's own rectangle clips its children, not its own image, which was given the
  // ancestors' clip above.
  const Rect inner = object.clips() ? clip.intersect(rect) : clip;
  if (inner.empty()) return;
  for (const Object* child : children) paint(*child, at, inner);
}

}  // namespace engine
