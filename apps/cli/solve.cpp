// `escape solve`: a breadth-first search over everything a player can do, run on the real engine
// and game. A state is what the player has: the saved progress (the store's keys), and within a
// visit of the game scene what is on screen and the few hidden values a later tap can depend on.
// Each state is kept as a saved moment of the engine, so every tap is tried from the same moment.
// docs/solve.md explains the state, the reduction and the report.
//
// Sections: the game run (set-up, taps, waiting), the state key, the search, the proof and the
// report.
#include "apps/cli/solve.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio.h"
#include "engine/browsers.h"
#include "engine/engine.h"
#include "engine/field_values.h"
#include "engine/memory_store.h"
#include "engine/recording_log.h"
#include "engine/simulated_ads.h"

namespace cli {

namespace {

using engine::Engine;
using engine::MemoryStore;
using engine::Object;
// A moment of play: the engine's, and the store's values beside it.
struct Moment {
  std::shared_ptr<const Engine::SavedState> engine;
  MemoryStore::Values store;
};
using SavedPtr = std::shared_ptr<const Moment>;

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kGameScene = "GameScene";
// What the runner script does to start: the title's first frame, New game, the 5 s until the game
// scene loads. A restart is the app closed and opened again, then Continue.
constexpr const char* kNewGameScript[] = {"frames 1", "press NewGameButton", "advance 5.1"};
constexpr const char* kContinueScript[] = {"load TitleScene", "frames 1", "press ContinueButton",
                                           "advance 5.1"};
// Taps wait until nothing but the endless decorations is pending, and at most this long.
constexpr int kMaxWaitFrames = 60 * 60;
// The idle time after the start in which the endless chains show themselves.
constexpr int kIdleFrames = 600;

// Buttons the search does not press (see docs/solve.md): the menu, which holds the music switch,
// the hint pages and the developer's door shortcut, and changes no progress; the turn buttons,
// which turn only within the four-wall rings that no view of the game enters, and otherwise only
// show the view again.
constexpr std::string_view kNotPressed[] = {
    "MoveManager.AAAAMenu_open", "MoveManager.PushButtonLeft", "MoveManager.PushButtonRight"};

// ---- The game run ----

// A registered field of a component of a named object, looked up once.
struct FieldRef {
  platform::Component* component = nullptr;
  const platform::FieldInfo* field = nullptr;
  explicit operator bool() const { return field != nullptr; }
  void* address() const { return field->address(*component); }
  int asInt() const { return *static_cast<int*>(address()); }
  // For an object field: whether the object it names is shown.
  bool shown() const {
    auto* o = *static_cast<platform::SceneObject**>(address());
    return o && o->isShown();
  }
};

FieldRef findField(Engine& e, std::string_view objectName, std::string_view fieldName) {
  Object* o = e.object(objectName);
  if (!o) return {};
  for (auto& c : o->components())
    if (const platform::FieldInfo* f = c->classInfo().field(fieldName)) return {c.get(), f};
  return {};
}

struct Step {
  enum Kind : std::uint8_t { NewGame, Continue, Tap } kind = NewGame;
  std::uint32_t button = 0;  // index into Search::buttons_
  float x = 0, y = 0;        // where the tap went
  std::uint32_t frames = 0;  // frames waited after the tap
};

struct ButtonInfo {
  std::string name;
  std::string handlers;  // "Object.Method ..." as the runner lists them
  bool uniqueName = true;
};

using Path = std::vector<Step>;

// A saved progress: the store's values.
struct Progress {
  MemoryStore::Values values;
  std::uint32_t firstState = 0;  // the state in which it was first seen (or whose taps led to it)
  Path midPath;                  // taps after that state, when it was written while they ran
  std::uint32_t freshState = UINT32_MAX;  // the state a Continue from it starts in
};

using Key = std::pair<std::uint64_t, std::uint64_t>;

struct State {
  std::uint32_t parent = UINT32_MAX;
  Path path;  // from the parent: one tap, a Continue, or a lock's presses
  std::uint32_t progress = 0;
  std::uint32_t depth = 0;  // taps from New game
  bool goal = false;
  Key key;
  std::string view;  // the view it shows
  SavedPtr saved;    // dropped once the state is expanded
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return k.first ^ (k.second * 0x9E3779B97F4A7C15ull);
  }
};

// What a lock's own presses reach from one moment: for each result code (and each press that did
// more than turn the lock), the shortest presses there.
struct LockResult {
  std::vector<Path> paths;
};

// One search of a lock's presses, kept with the lock manager's state it started from.
struct LockMemo {
  Key locks;
  LockResult result;
};

// Two independent 64-bit hashes of a key's bytes, eight bytes at a time.
Key hashKey(const std::string& bytes) {
  std::uint64_t a = 0x9E3779B97F4A7C15ull ^ bytes.size(), b = 0xC2B2AE3D27D4EB4Full;
  std::size_t i = 0;
  auto mix = [&](std::uint64_t w) {
    a = (a ^ w) * 0xFF51AFD7ED558CCDull;
    a ^= a >> 29;
    b = (b + w) * 0xC4CEB9FE1A85EC53ull;
    b ^= b >> 31;
  };
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    mix(w);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  mix(tail);
  return {a, b};
}

template <class T>
void append(std::string& buf, const T& value) {
  buf.append(reinterpret_cast<const char*>(&value), sizeof value);
}

class Search {
 public:
  Search(Engine& e, MemoryStore& store, std::size_t maxStates)
      : e_(e), store_(store), maxStates_(maxStates) {}

  // Loads the title, starts a new game and learns the game's endless chains. "" or what failed.
  std::string begin();
  // Runs the search; "" or why it stopped early.
  std::string run();
  void report(std::ostream& out, double seconds, const std::optional<std::string>& jsonFile,
              bool complete);
  int status() const { return status_; }

 private:
  struct Reach {
    Object* button;
    float x, y;
  };
  using Written = std::vector<std::pair<int, MemoryStore::Values>>;

  SavedPtr save() const {
    return std::make_shared<Moment>(Moment{e_.saveState(fresh_->engine), store_.values()});
  }
  void restore(const Moment& m) {
    e_.restoreState(*m.engine);
    store_.restoreValues(m.store);
  }
  // The store's progress keys ("KEY_..."); what else the game keeps there (the time played) is
  // no progress and left out.
  MemoryStore::Values progressValues() const;
  std::string lookUpFields();
  void learnDecorations();
  bool onlyDecorationsPending() const;
  int settle(Written& written);
  void drawAndNote();
  Step press(const Reach& r, Written& written);
  // The state's key; with `code`, the key it would have with that result code; without the
  // screen, the key of what stays when only pictures on screen and the locks change; without the
  // view too, what stays when the player only walks.
  Key mainKey(std::optional<int> code = std::nullopt, bool withScreen = true, bool withView = true);
  // What a lock's or a picture's own presses change: the lock manager's state, the pictures.
  Key lockStateKey();
  std::vector<platform::PictureRef> pictures() const;
  std::uint32_t progressOf(const MemoryStore::Values& values, std::uint32_t state,
                           const Path& midPath);
  void noteWritten(const Written& written, std::uint32_t from, const Path& before, Step step);
  std::uint32_t addState(std::uint32_t parent, Path path);
  void expand(std::uint32_t id);
  void searchLock(std::uint32_t id, const SavedPtr& saved, const std::vector<Reach>& inputs);
  void replayLock(std::uint32_t id, const SavedPtr& saved, const LockResult& result);
  void startFresh(std::uint32_t progress);
  std::vector<Reach> reachableButtons();
  std::uint32_t buttonId(Object* b);
  bool notPressed(const Object& b) const;
  std::vector<std::string> script(std::uint32_t state, const Path* last) const;
  std::vector<std::string> stepLines(const Step& step) const;
  std::string progressText(const MemoryStore::Values& values) const;
  bool parked(const Object& o) const;
  void collectUnreached(nlohmann::json& json);
  void prove();

  Engine& e_;
  MemoryStore& store_;
  std::size_t maxStates_;
  const engine::Scene* scene_ = nullptr;
  SavedPtr fresh_;  // the game scene just loaded, before its first frame

  FieldRef wallNo_, door_, selection_, resultCode_, noBack_, noBack2_, pullUp_;
  FieldRef endScreen_, closeUp_, closeUpPicture_, frame_;
  platform::Component* locks_ = nullptr;
  std::set<std::pair<const platform::ClassInfo*, int>> decorationCalls_;
  std::vector<Object*> sceneObjects_;  // every object but the decorations and the locks' own
  std::vector<Object*> lockObjects_;   // the objects the lock manager's fields name
  std::vector<const platform::FieldInfo*> lockFields_;  // its integers, the result code aside
  // Pictures the key leaves out: the decorations' and the locks' own (their inputs).
  std::unordered_set<std::int32_t> unkeyedPictures_;
  std::int32_t framePicture_ = -2;
  std::string parkCell_ = "24_16";  // the board cell the design parks unused objects in
  std::map<std::int32_t, const Object*> gamePictures_;  // the scene's pictures, and who shows one
  std::unordered_set<std::int32_t>
      shownPictures_;  // the selection frame's: where it sits is the selection

  std::vector<State> states_;
  std::unordered_map<Key, std::uint32_t, KeyHash> index_;
  std::deque<std::uint32_t> queue_;
  std::deque<std::uint32_t> freshQueue_;  // saved progresses still to Continue from
  std::vector<Progress> progress_;
  std::map<std::pair<std::vector<int>, std::vector<bool>>, std::uint32_t> progressIndex_;
  std::vector<std::vector<std::uint32_t>> reverse_;  // predecessors by taps, per state
  // By view, selection, result code and the presses.
  std::unordered_map<Key, std::vector<LockMemo>, KeyHash> lockMemo_;
  std::vector<ButtonInfo> buttons_;
  std::unordered_map<const Object*, std::uint32_t> buttonIds_;
  std::vector<bool> buttonReached_, buttonPressed_;
  std::size_t transitions_ = 0, lockSearches_ = 0, lockReplays_ = 0;
  std::string keyBuffer_;
  int status_ = 0;
  // Proof results.
  std::vector<bool> alive_;
  std::vector<std::uint32_t> deadProgress_;
  std::uint32_t firstGoal_ = UINT32_MAX;
};

std::string Search::begin() {
  if (auto faults = e_.loadSceneNow("TitleScene"); !faults.empty()) return faults.front();
  e_.frame(kDt);
  if (auto problem = e_.press("NewGameButton"); !problem.empty()) return "New game: " + problem;
  for (int i = 0; i < 60 * 10 && e_.scene()->name != kGameScene; ++i) e_.frame(kDt);
  if (e_.scene()->name != kGameScene) return "New game does not load the game scene";
  if (auto faults = e_.takeFaults(); !faults.empty()) return faults.front();
  scene_ = e_.scene();
  fresh_ = std::make_shared<Moment>(Moment{e_.saveState(), store_.values()});
  if (auto problem = lookUpFields(); !problem.empty()) return problem;
  learnDecorations();
  restore(*fresh_);
  e_.setDrawing(false);  // settle() draws once it has waited
  return "";
}

std::string Search::lookUpFields() {
  struct Row {
    FieldRef* ref;
    const char* object;
    const char* field;
  };
  const Row rows[] = {
      {&wallNo_, "MoveManager", "wallNo"},
      {&door_, "MoveManager", "door"},
      {&noBack_, "MoveManager", "NoBack_In"},
      {&noBack2_, "MoveManager", "NoBack2_In"},
      {&pullUp_, "MoveManager", "Hikiage_In"},
      {&endScreen_, "MoveManager", "OPENURL_Gamen"},
      {&closeUp_, "ItemManager", "About_Item_Modori"},
      {&closeUpPicture_, "ItemManager", "About_Item"},
      {&frame_, "ItemManager", "Item_Flame"},
      {&selection_, "ItemManager", "item_Flame_Set"},
      {&resultCode_, "ButtonPassManager", "buttonNo"},
  };
  for (const Row& row : rows) {
    *row.ref = findField(e_, row.object, row.field);
    if (!*row.ref)
      return std::string("the game scene has no field ") + row.object + "." + row.field;
  }
  // The lock manager owns every lock's inputs: its integers and the objects it names.
  locks_ = resultCode_.component;
  std::unordered_set<Object*> named;
  for (const platform::FieldInfo& f : locks_->classInfo().fields()) {
    void* at = f.address(*locks_);
    if (f.kind == platform::FieldKind::Object) {
      if (auto* o = *static_cast<platform::SceneObject**>(at))
        named.insert(static_cast<Object*>(o));
    } else if (f.kind == platform::FieldKind::ObjectList) {
      const auto& list = *static_cast<platform::ObjectList*>(at);
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]) named.insert(static_cast<Object*>(list[i]));
    } else if ((f.kind == platform::FieldKind::Int || f.kind == platform::FieldKind::IntList) &&
               &f != resultCode_.field) {
      lockFields_.push_back(&f);
    }
  }
  for (const auto& o : scene_->objects) {
    (named.count(o.get()) ? lockObjects_ : sceneObjects_).push_back(o.get());
    if (o->image() && o->image()->picture())
      gamePictures_.emplace(
          static_cast<const engine::PictureAsset*>(o->image()->picture())->index(), o.get());
    for (auto& c : o->components())
      for (const platform::FieldInfo& f : c->classInfo().fields()) {
        if (f.kind != platform::FieldKind::PictureList) continue;
        const auto& pictures = *static_cast<platform::PictureList*>(f.address(*c));
        for (std::size_t i = 0; i < pictures.size(); ++i)
          if (pictures[i])
            gamePictures_.emplace(static_cast<const engine::PictureAsset*>(pictures[i])->index(),
                                  o.get());
      }
  }
  return "";
}

// The lantern glow runs for ever: its calls are always pending and its pictures always change.
// Whatever keeps going through the second half of a long idle after the start is decoration.
void Search::learnDecorations() {
  e_.frame(kDt);
  std::vector<platform::PictureRef> before;
  std::unordered_set<Object*> changing;
  for (int i = 0; i < kIdleFrames; ++i) {
    e_.frame(kDt);
    if (i < kIdleFrames / 2) continue;
    for (const engine::PendingCall& call : e_.pendingCallList())
      decorationCalls_.insert({&call.target->classInfo(), call.method});
    std::vector<platform::PictureRef> now = pictures();
    if (!before.empty())
      for (std::size_t k = 0; k < sceneObjects_.size(); ++k)
        if (now[k] != before[k]) {
          changing.insert(sceneObjects_[k]);
          for (auto p : {now[k], before[k]})
            if (p) unkeyedPictures_.insert(static_cast<const engine::PictureAsset*>(p)->index());
        }
    before = std::move(now);
  }
  std::erase_if(sceneObjects_, [&](Object* o) { return changing.count(o) > 0; });
  auto leaveOut = [&](platform::PictureRef p) {
    if (p) unkeyedPictures_.insert(static_cast<const engine::PictureAsset*>(p)->index());
  };
  for (Object* o : changing) leaveOut(o->image()->picture());
  for (const platform::FieldInfo& f : locks_->classInfo().fields())
    if (f.kind == platform::FieldKind::PictureList) {
      const auto& list = *static_cast<platform::PictureList*>(f.address(*locks_));
      for (std::size_t i = 0; i < list.size(); ++i) leaveOut(list[i]);
    }
  for (Object* o : lockObjects_)
    if (o->image()) leaveOut(o->image()->picture());
  // The feedback caption only says that a tap changed nothing, and hides by itself.
  if (Object* feedback = e_.object("Feedback"))
    for (auto& c : feedback->components())
      for (const platform::FieldInfo& f : c->classInfo().fields()) {
        if (f.kind == platform::FieldKind::Picture)
          leaveOut(*static_cast<platform::PictureRef*>(f.address(*c)));
        if (f.kind != platform::FieldKind::PictureList) continue;
        const auto& list = *static_cast<platform::PictureList*>(f.address(*c));
        for (std::size_t i = 0; i < list.size(); ++i) leaveOut(list[i]);
      }
  if (auto* frame = static_cast<Object*>(*static_cast<platform::SceneObject**>(frame_.address())))
    if (frame->image() && frame->image()->picture())
      framePicture_ = static_cast<const engine::PictureAsset*>(frame->image()->picture())->index();
}

bool Search::onlyDecorationsPending() const {
  for (const engine::PendingCall& call : e_.pendingCallList())
    if (!decorationCalls_.count({&call.target->classInfo(), call.method})) return false;
  return true;
}

// Runs frames until every timed sequence has played out; collects each progress written on the
// way, with the frame it was written in. Returns the frames run, or -1 when the wait never ends.
// A delayed call runs after the frame's per-frame steps, so what the last one did is stored (and
// drawn) only in the frame after it.
int Search::settle(Written& written) {
  MemoryStore::Values last = progressValues();
  for (int n = 1; n <= kMaxWaitFrames; ++n) {
    const bool callsDue = !onlyDecorationsPending();
    e_.frame(kDt);
    MemoryStore::Values now = progressValues();
    if (now.value != last.value || now.present != last.present) {
      written.emplace_back(n, now);
      last = std::move(now);
    }
    if (onlyDecorationsPending() && !callsDue) {
      drawAndNote();
      return n;
    }
  }
  drawAndNote();
  return -1;
}

MemoryStore::Values Search::progressValues() const {
  MemoryStore::Values values = store_.values();
  for (std::size_t i = 0; i < values.value.size(); ++i)
    if (store_.nameAt(i).rfind("KEY_", 0) != 0) {
      values.value[i] = 0;
      values.present[i] = false;
    }
  return values;
}

void Search::drawAndNote() {
  e_.drawNow();
  for (const engine::DrawCommand& d : e_.displayList()) shownPictures_.insert(d.picture);
}

Step Search::press(const Reach& r, Written& written) {
  const std::uint32_t b = buttonId(r.button);
  buttonPressed_[b] = true;
  e_.tap(r.x, r.y);
  ++transitions_;
  const int frames = e_.sceneChangePending() ? 0 : settle(written);
  return Step{Step::Tap, b, r.x, r.y, static_cast<std::uint32_t>(std::max(frames, 1))};
}

// ---- The state key ----

// The saved progress, the view, the result code, the blockers, the door, and what is on screen
// (pictures and places, without the decorations and the locks' own pictures). What a player left
// off screen (coins in their holes, a page of the notebook, the pieces on the gate board) is not
// part of it: it can be set again on return.
Key Search::mainKey(std::optional<int> code, bool withScreen, bool withView) {
  std::string& buf = keyBuffer_;
  buf.clear();
  const MemoryStore::Values values = progressValues();
  for (std::size_t i = 0; i < values.value.size(); ++i)
    append(buf, values.present[i] ? values.value[i] : INT32_MIN);
  // The item close-up lies over the view and acts the same over every view: while it is open,
  // the view beneath is left out, and only the close-up's picture counts.
  const bool closeUp = closeUp_.shown();
  if (closeUp)
    if (auto* o = *static_cast<platform::SceneObject**>(closeUpPicture_.address()))
      if (o->image()) append(buf, o->image()->picture());
  if (withView && !closeUp) buf += *static_cast<std::string*>(wallNo_.address());
  buf += '\0';
  for (const FieldRef* f : {&door_, &noBack_, &noBack2_, &pullUp_}) append(buf, f->asInt());
  append(buf, code.value_or(resultCode_.asInt()));
  if (withScreen && withView && !closeUp) {
    buf += '|';
    for (const engine::DrawCommand& d : e_.displayList()) {
      if (unkeyedPictures_.count(d.picture) || d.picture == framePicture_) continue;
      append(buf, d.picture);
      append(buf, static_cast<std::int32_t>(d.x));
      append(buf, static_cast<std::int32_t>(d.y));
    }
  }
  return hashKey(buf);
}

// The inputs of every lock: the lock manager's integers and its objects' flags and pictures.
Key Search::lockStateKey() {
  std::string& buf = keyBuffer_;
  buf.clear();
  for (const platform::FieldInfo* f : lockFields_) {
    void* at = f->address(*locks_);
    if (f->kind == platform::FieldKind::Int) {
      append(buf, *static_cast<int*>(at));
    } else {
      const auto& list = *static_cast<platform::IntList*>(at);
      for (std::size_t i = 0; i < list.size(); ++i) append(buf, list[i]);
    }
  }
  for (Object* o : lockObjects_) {
    buf += o->activeSelf() ? '1' : '0';
    if (o->image()) append(buf, o->image()->picture());
  }
  return hashKey(buf);
}

std::vector<platform::PictureRef> Search::pictures() const {
  std::vector<platform::PictureRef> out;
  out.reserve(sceneObjects_.size());
  for (Object* o : sceneObjects_) out.push_back(o->image() ? o->image()->picture() : nullptr);
  return out;
}

std::uint32_t Search::buttonId(Object* b) {
  auto [it, added] = buttonIds_.emplace(b, static_cast<std::uint32_t>(buttons_.size()));
  if (added) {
    ButtonInfo info{std::string(b->name()), "", e_.object(b->name()) == b};
    for (const auto& binding : b->bindings())
      info.handlers += (info.handlers.empty() ? "" : " ") + binding.label;
    buttons_.push_back(std::move(info));
    buttonReached_.push_back(false);
    buttonPressed_.push_back(false);
  }
  return it->second;
}

bool Search::notPressed(const Object& b) const {
  for (const auto& binding : b.bindings())
    for (std::string_view skip : kNotPressed)
      if (binding.label == skip) return true;
  return false;
}

// The buttons a tap at their centre reaches now, as the runner's `buttons` lists them.
std::vector<Search::Reach> Search::reachableButtons() {
  std::vector<Reach> found;
  for (Object* b : e_.buttons()) {
    const engine::Rect r = e_.visibleRect(*b);
    if (r.empty()) continue;
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    const Engine::TapResult where = e_.hit(x, y);
    const bool reaches =
        where.receiver == b ||
        std::find(where.refused.begin(), where.refused.end(), b) != where.refused.end();
    if (reaches) found.push_back({b, x, y});
  }
  return found;
}

// ---- The search ----

std::uint32_t Search::progressOf(const MemoryStore::Values& values, std::uint32_t state,
                                 const Path& midPath) {
  auto [it, added] = progressIndex_.emplace(std::make_pair(values.value, values.present),
                                            static_cast<std::uint32_t>(progress_.size()));
  if (added) {
    progress_.push_back({values, state, midPath, UINT32_MAX});
    freshQueue_.push_back(it->second);
  }
  return it->second;
}

// A progress written while a tap's sequence ran is saved: quitting then keeps it.
void Search::noteWritten(const Written& written, std::uint32_t from, const Path& before,
                         Step step) {
  for (const auto& [frame, values] : written) {
    Path mid = before;
    step.frames = static_cast<std::uint32_t>(frame);
    mid.push_back(step);
    progressOf(values, from, mid);
  }
}

// The state the engine is in now, reached from `parent` by `path`.
std::uint32_t Search::addState(std::uint32_t parent, Path path) {
  const Key key = mainKey();
  auto [it, isNew] = index_.emplace(key, static_cast<std::uint32_t>(states_.size()));
  const std::uint32_t id = it->second;
  if (!isNew) {
    if (parent != UINT32_MAX && parent != id) reverse_[id].push_back(parent);
    return id;
  }
  State s;
  s.key = key;
  s.parent = parent;
  s.depth =
      (parent == UINT32_MAX ? 0 : states_[parent].depth) + static_cast<std::uint32_t>(path.size());
  s.path = std::move(path);
  s.goal = endScreen_.shown();
  s.view = *static_cast<std::string*>(wallNo_.address());
  s.saved = save();
  states_.push_back(std::move(s));
  reverse_.emplace_back();
  if (parent != UINT32_MAX) reverse_[id].push_back(parent);
  states_[id].progress = progressOf(progressValues(), id, {});
  if (!states_[id].goal) queue_.push_back(id);
  return id;
}

// A Continue from a saved progress: the game scene starts afresh on that progress.
void Search::startFresh(std::uint32_t progress) {
  restore(*fresh_);
  store_.restoreValues(progress_[progress].values);
  Written written;
  Step step;
  step.kind = states_.empty() ? Step::NewGame : Step::Continue;
  step.frames = static_cast<std::uint32_t>(std::max(1, settle(written)));
  const bool first = states_.empty();
  const Progress& p = progress_[progress];
  // The way there: to the state it was seen in, the taps that wrote it, then the Continue.
  Path path = p.midPath;
  path.push_back(step);
  const std::uint32_t id = addState(first ? UINT32_MAX : p.firstState, std::move(path));
  progress_[progress].freshState = id;
}

// Every button is pressed with the selection the state has. A press that only walks to another
// view does the same whatever is selected; every other press (a use, a pickup, a lock, a press
// that did nothing) is tried again with each item that can be selected.
void Search::expand(std::uint32_t id) {
  const SavedPtr saved = std::move(states_[id].saved);
  restore(*saved);
  const Key here = states_[id].key;
  const int codeHere = resultCode_.asInt();
  const int selectionHere = selection_.asInt();
  const Key coreHere = mainKey(codeHere, false);
  const Key walkHere = mainKey(std::nullopt, false, false);
  const Key locksHere = lockStateKey();
  std::vector<Reach> inputs, others;
  std::vector<Reach> selectors;  // a bar slot for each other item that can be selected
  std::set<int> selectable{selectionHere};
  bool atHere = true;
  for (const Reach& r : reachableButtons()) {
    buttonReached_[buttonId(r.button)] = true;
    if (notPressed(*r.button)) continue;
    if (!atHere) restore(*saved);
    Written written;
    const Step step = press(r, written);
    atHere = false;
    if (e_.sceneChangePending()) continue;  // the end screen's way back to the title: a restart
    noteWritten(written, id, {}, step);
    const Key now = mainKey();
    if (now == here && lockStateKey() == locksHere) {
      if (selection_.asInt() != selectionHere) {
        if (selectable.insert(selection_.asInt()).second) selectors.push_back(r);
      } else {
        others.push_back(r);  // nothing happened with this selection
      }
      atHere = selection_.asInt() == selectionHere;
      continue;
    }
    // A press that turned a lock, and changed nothing else but the pictures on screen and the
    // result code, is left to the lock's own search.
    if (lockStateKey() != locksHere && mainKey(codeHere, false) == coreHere) {
      inputs.push_back(r);
      continue;
    }
    if (mainKey(std::nullopt, false, false) != walkHere ||
        *static_cast<std::string*>(wallNo_.address()) == states_[id].view)
      others.push_back(r);
    addState(id, {step});
  }
  for (const Reach& s : selectors)
    for (const Reach& r : others) {
      restore(*saved);
      Written written;
      const Step select = press(s, written);
      written.clear();
      const Step step = press(r, written);
      if (e_.sceneChangePending()) continue;
      noteWritten(written, id, {select}, step);
      addState(id, {select, step});
    }
  if (!inputs.empty()) searchLock(id, saved, inputs);
}

// Every setting of the lock (or picture) on screen that its own presses reach from this state, one
// state per result code reached. The answer does not depend on the rest of the progress (a lock's
// buttons read only its inputs, the code, the selection and the place's own opened flag, which
// shows in the view), so it is kept per view, selection, code and inputs, and replayed.
void Search::searchLock(std::uint32_t id, const SavedPtr& saved, const std::vector<Reach>& inputs) {
  restore(*saved);
  std::string memo = *static_cast<std::string*>(wallNo_.address());
  append(memo, selection_.asInt());
  append(memo, resultCode_.asInt());
  for (const Reach& r : inputs) append(memo, buttonId(r.button));
  const Key memoKey = hashKey(memo);
  const Key locksHere = lockStateKey();
  std::vector<LockMemo>& kept = lockMemo_[memoKey];
  for (const LockMemo& m : kept)
    if (m.locks == locksHere) {
      ++lockReplays_;
      replayLock(id, saved, m.result);
      return;
    }
  ++lockSearches_;
  const int codeHere = resultCode_.asInt();
  const Key coreHere = mainKey(codeHere, false);
  struct Node {
    SavedPtr saved;
    Path path;
  };
  std::deque<Node> work;
  work.push_back({saved, {}});
  auto nodeKey = [&] {
    Key k = lockStateKey();
    k.second ^= static_cast<std::uint64_t>(resultCode_.asInt()) * 0x9E3779B97F4A7C15ull;
    return k;
  };
  std::unordered_set<Key, KeyHash> seen{nodeKey()};
  std::set<int> codes{codeHere};
  LockMemo result;
  result.locks = locksHere;
  while (!work.empty()) {
    Node node = std::move(work.front());
    work.pop_front();
    for (const Reach& r : inputs) {
      restore(*node.saved);
      Written written;
      const Step step = press(r, written);
      if (e_.sceneChangePending()) continue;
      noteWritten(written, id, node.path, step);
      Path path = node.path;
      path.push_back(step);
      if (mainKey(codeHere, false) != coreHere) {  // the press did more than turn the lock
        result.result.paths.push_back(path);
        addState(id, path);
        continue;
      }
      if (!seen.insert(nodeKey()).second) continue;
      if (codes.insert(resultCode_.asInt()).second) {
        result.result.paths.push_back(path);
        addState(id, path);
      }
      work.push_back({save(), std::move(path)});
    }
  }
  kept.push_back(std::move(result));
}

void Search::replayLock(std::uint32_t id, const SavedPtr& saved, const LockResult& result) {
  for (const Path& recorded : result.paths) {
    restore(*saved);
    Path path;
    for (const Step& step : recorded) {
      Written written;
      e_.tap(step.x, step.y);
      ++transitions_;
      Step now = step;
      now.frames = static_cast<std::uint32_t>(std::max(1, settle(written)));
      noteWritten(written, id, path, now);
      path.push_back(now);
    }
    addState(id, std::move(path));
  }
}

std::string Search::run() {
  progressOf(progressValues(), 0, {});
  freshQueue_.clear();
  startFresh(0);
  while (!queue_.empty() || !freshQueue_.empty()) {
    if (states_.size() > maxStates_)
      return "stopped after " + std::to_string(maxStates_) + " states (--max-states)";
    // A Continue is one tap: it waits its turn behind the states already queued before it.
    if (!freshQueue_.empty() &&
        (queue_.empty() || states_[progress_[freshQueue_.front()].firstState].depth <
                               states_[queue_.front()].depth)) {
      const std::uint32_t p = freshQueue_.front();
      freshQueue_.pop_front();
      startFresh(p);
      continue;
    }
    const std::uint32_t id = queue_.front();
    queue_.pop_front();
    expand(id);
    if (auto faults = e_.takeFaults(); !faults.empty()) return faults.front();
  }
  return "";
}

// ---- The proof and the report ----

// A state is alive when some taps, with restarts, reach the end screen from it. A restart leads
// from any state to the Continue of its saved progress.
void Search::prove() {
  alive_.assign(states_.size(), false);
  std::deque<std::uint32_t> work;
  for (std::uint32_t i = 0; i < states_.size(); ++i)
    if (states_[i].goal) {
      alive_[i] = true;
      work.push_back(i);
    }
  std::vector<std::vector<std::uint32_t>> restartsTo(states_.size());
  for (std::uint32_t i = 0; i < states_.size(); ++i) {
    const std::uint32_t fresh = progress_[states_[i].progress].freshState;
    if (fresh != UINT32_MAX && fresh != i) restartsTo[fresh].push_back(i);
  }
  while (!work.empty()) {
    const std::uint32_t s = work.front();
    work.pop_front();
    for (const auto* from : {&reverse_[s], &restartsTo[s]})
      for (std::uint32_t p : *from)
        if (!alive_[p]) {
          alive_[p] = true;
          work.push_back(p);
        }
  }
  for (std::uint32_t p = 0; p < progress_.size(); ++p) {
    const std::uint32_t fresh = progress_[p].freshState;
    if (fresh == UINT32_MAX || !alive_[fresh]) deadProgress_.push_back(p);
  }
  for (std::uint32_t i = 0; i < states_.size(); ++i)
    if (states_[i].goal &&
        (firstGoal_ == UINT32_MAX || states_[i].depth < states_[firstGoal_].depth))
      firstGoal_ = i;
}

std::vector<std::string> Search::stepLines(const Step& step) const {
  switch (step.kind) {
    case Step::NewGame:
      return {std::begin(kNewGameScript), std::end(kNewGameScript)};
    case Step::Continue:
      return {std::begin(kContinueScript), std::end(kContinueScript)};
    case Step::Tap: {
      const ButtonInfo& b = buttons_[step.button];
      return {b.uniqueName
                  ? "press " + b.name
                  : "tap " + engine::formatFloat(step.x) + " " + engine::formatFloat(step.y),
              "frames " + std::to_string(step.frames)};
    }
  }
  return {};
}

// The runner script from New game to the state, then `last` when given.
std::vector<std::string> Search::script(std::uint32_t state, const Path* last) const {
  std::vector<const Path*> paths;
  if (last) paths.push_back(last);
  for (std::uint32_t s = state; s != UINT32_MAX; s = states_[s].parent)
    paths.push_back(&states_[s].path);
  std::vector<std::string> lines;
  for (auto it = paths.rbegin(); it != paths.rend(); ++it)
    for (const Step& step : **it)
      for (auto& line : stepLines(step)) lines.push_back(std::move(line));
  return lines;
}

// The keys of a saved progress that are 1, as "KEY=1, ...", or "nothing yet".
std::string Search::progressText(const MemoryStore::Values& values) const {
  std::vector<std::string> set;
  for (std::size_t i = 0; i < values.value.size(); ++i)
    if (values.present[i] && values.value[i] != 0 && store_.nameAt(i) != "KEY_DATE2")
      set.push_back(store_.nameAt(i) + "=" + std::to_string(values.value[i]));
  std::sort(set.begin(), set.end());
  std::string out;
  for (const auto& k : set) out += (out.empty() ? "" : ", ") + k;
  return out.empty() ? "nothing yet" : out;
}

// Whether an object lies in the board cell the design parks unused objects in.
bool Search::parked(const Object& o) const {
  for (const Object* a = &o; a; a = a->parent())
    if (a->name() == parkCell_) return true;
  return false;
}

void Search::collectUnreached(nlohmann::json& json) {
  auto list = [&](const char* name, std::vector<std::string>& items,
                  std::vector<std::string>& park) {
    std::sort(items.begin(), items.end());
    std::sort(park.begin(), park.end());
    json["unreached"][name] = items;
    json["parked"][name] = park;
  };
  std::vector<std::string> buttons, parkedButtons;
  for (const auto& o : scene_->objects) {
    if (!o->hasButton() || o->bindings().empty()) continue;
    const auto found = buttonIds_.find(o.get());
    if (found != buttonIds_.end() && buttonReached_[found->second]) continue;
    (parked(*o) ? parkedButtons : buttons).push_back(std::string(o->name()));
  }
  list("buttons", buttons, parkedButtons);
  std::vector<std::string> pictures, parkedPictures;
  for (const auto& [picture, where] : gamePictures_)
    if (!shownPictures_.count(picture))
      (parked(*where) ? parkedPictures : pictures).push_back(e_.pictures().at(picture).name());
  list("pictures", pictures, parkedPictures);
  // Items and keys: a key that never leaves its New game value; items by their stored state.
  std::vector<std::string> keys, items, none;
  // Every key starts at 0 (New game erases the store, the first frame writes 0s).
  std::vector<bool> changed(store_.values().value.size(), false);
  for (const Progress& p : progress_)
    for (std::size_t i = 0; i < p.values.value.size() && i < changed.size(); ++i)
      if (p.values.value[i] != 0) changed[i] = true;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (changed[i] || store_.nameAt(i) == "KEY_DATE2" || store_.nameAt(i).rfind("KEY_", 0) != 0)
      continue;
    const std::string& key = store_.nameAt(i);
    (key.rfind("KEY_HAVEITEM", 0) == 0 ? items : keys).push_back(key);
  }
  list("store keys never changed", keys, none);
  list("items never picked up", items, none);
}

void Search::report(std::ostream& out, double seconds, const std::optional<std::string>& jsonFile,
                    bool complete) {
  prove();
  nlohmann::json json;
  json["states"] = states_.size();
  json["saved_progresses"] = progress_.size();
  json["transitions"] = transitions_;
  json["lock_searches"] = lockSearches_;
  json["lock_replays"] = lockReplays_;
  json["complete"] = complete;
  json["seconds"] = seconds;
  out << "states: " << states_.size() << "\n";
  out << "saved progresses: " << progress_.size() << "\n";
  out << "transitions: " << transitions_ << " (lock searches " << lockSearches_ << ", replayed "
      << lockReplays_ << ")\n";
  if (firstGoal_ != UINT32_MAX) {
    out << "shortest solution: " << states_[firstGoal_].depth << " taps\n";
    json["shortest_solution"] = states_[firstGoal_].depth;
    json["solution"] = script(firstGoal_, nullptr);
  } else {
    out << "shortest solution: none, the end screen is never reached\n";
    json["shortest_solution"] = nullptr;
  }
  if (complete) {
    out << "dead ends: " << deadProgress_.size() << "\n";
    json["dead_ends"] = nlohmann::json::array();
    for (std::uint32_t d : deadProgress_) {
      const Progress& p = progress_[d];
      json["dead_ends"].push_back(
          {{"progress", progressText(p.values)},
           {"script", script(p.firstState, p.midPath.empty() ? nullptr : &p.midPath)}});
    }
    if (!deadProgress_.empty()) {
      status_ = 1;
      const Progress& p = progress_[deadProgress_.front()];
      out << "the nearest dead end: " << progressText(p.values) << "\n";
      out << "a runner script that reaches it:\n";
      for (const auto& line : script(p.firstState, p.midPath.empty() ? nullptr : &p.midPath))
        out << "  " << line << "\n";
    }
    collectUnreached(json);
    for (const char* what :
         {"buttons", "pictures", "items never picked up", "store keys never changed"}) {
      const auto& items = json["unreached"][what];
      out << "unreached " << what << ": " << items.size() << " (parked "
          << json["parked"][what].size() << ")";
      for (const auto& item : items)
        out << (&item == &items.front() ? ": " : ", ") << item.get<std::string>();
      out << "\n";
    }
  } else {
    out << "dead ends: not known, the search is not complete\n";
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", seconds);
  out << "time: " << time << " s\n";
  if (jsonFile) {
    std::ofstream file(*jsonFile);
    file << json.dump(1) << "\n";
    if (!file) out << "escape solve: cannot write " << *jsonFile << "\n";
  }
}

}  // namespace

int solve(const platform::GameModule& game, const SolveOptions& options, std::ostream& out) {
  const auto started = std::chrono::steady_clock::now();
  MemoryStore store;
  engine::RecordingLog log;
  engine::RecordingBrowser browser;
  engine::SimulatedAdClient ads(engine::AdSimConfig{});
  engine::RecordingAudio audio;
  engine::ClassCatalog classes(game.classes);
  Engine e(options.contentDir, classes, {&store, &browser, &log, &ads, &audio});
  Search search(e, store, options.maxStates);
  if (auto problem = search.begin(); !problem.empty()) {
    out << "escape solve: " << problem << "\n";
    return 1;
  }
  const std::string stopped = search.run();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  search.report(out, seconds, options.jsonFile, stopped.empty());
  if (!stopped.empty()) {
    out << "escape solve: " << stopped << "\n";
    return 1;
  }
  return search.status();
}

}  // namespace cli
