// The engine: it loads scenes by name, runs the frame (input, start steps, per-frame steps,
// delayed calls, scene change, display list), routes taps to buttons and keeps the promises the
// game's components rely on through platform::Host. The same Engine drives the headless runner,
// the tests and the web page.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display_list.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/scheduler.h"
#include "engine/services.h"
#include "platform/component.h"

namespace engine {

class Engine final : public platform::Host {
 public:
  Engine(std::filesystem::path contentDir, const ClassCatalog& classes, Services services);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Scenes. Loading replaces the current scene at once (objects kept across loads stay); on any
  // fault the current scene stays and the faults are returned.
  std::vector<std::string> loadSceneNow(std::string_view name);
  // Checks one scene file without touching the running scene: its load faults, else its button
  // labels (engine/label_check.h).
  std::vector<std::string> checkScene(std::string_view name);
  // The scenes of scenes/index.json; `faults`, when given, receives what is wrong with the index.
  std::vector<std::string> sceneNames(std::vector<std::string>* faults = nullptr);
  // The scene the index names to start on, else its first scene, else "".
  std::string startScene();
  const Scene* scene() const { return scene_.get(); }

  // One frame of `dt` seconds.
  void frame(float dt);
  // Whether frames build the display list (a search that looks only now and then turns it off
  // and draws when it looks).
  void setDrawing(bool drawing) { drawing_ = drawing; }
  void drawNow() { buildDisplayList(); }
  void queueTap(float x, float y);
  double time() const { return now_; }

  // Input. A tap goes to the topmost shown object that catches touches at that point, inside the
  // clip rectangles of its ancestors; a button's hit-test hook may refuse and pass it beneath.
  struct TapResult {
    Object* receiver = nullptr;    // what took the tap, or null
    std::vector<Object*> refused;  // buttons whose hook let the tap through, topmost first
  };
  TapResult tap(float x, float y);
  // Where a tap would go, without running anything.
  TapResult hit(float x, float y);
  // The object's rectangle on screen, cut by its ancestors' clip rectangles.
  Rect visibleRect(const Object& object) const;
  // Every shown button object in painting order.
  std::vector<Object*> buttons() const;
  // Whether a tap at the centre of the named object's visible rectangle would reach it: "" and
  // that point, or what is wrong (not shown, clipped away, lying under something else).
  std::string reach(std::string_view name, float& x, float& y);
  // A tap there, refused ("" or what is wrong) when the object cannot be reached.
  std::string press(std::string_view name);
  // Runs a public handler as a button would; returns "" or what is wrong.
  std::string callHandler(std::string_view objectName, std::string_view method);

  const DisplayList& displayList() const { return display_; }
  // Counts the frames whose display list differed from the one before, so that a front end
  // repaints only when it moved on.
  std::uint32_t displayGeneration() const { return displayGeneration_; }
  // Where this frame's list paints differently from the last frame's (empty when they are
  // alike): the part of the screen a front end needs to paint again. Worked out when asked.
  Rect changedArea() const;
  // The looping clips that should sound now: those of shown objects that carry one, in painting
  // order, as indices in the sound table. Updated with the display list.
  const std::vector<std::int32_t>& loops() const { return loops_; }
  const PictureTable& pictures() const { return pictures_; }

  // The player's language ("en", "ja"): a language the content has a text table for
  // (content/text/LANG.json). Every picture whose file has a variant in the language's folder
  // beside it (game/pictures/ja/game_hint_0.svg for game/pictures/game_hint_0.svg) shows that
  // variant, from now on and in every scene loaded later; the pictures' names and identity stay,
  // so nothing the game compares changes. An unknown language changes nothing: returns false.
  bool setLanguage(std::string_view language) override;
  std::string_view language() const override { return language_; }
  bool hasLanguage(std::string_view language) const;
  // How many times the language changed, so a front end sees a change made by a button.
  int languageChanges() const { return languageChanges_; }
  const SoundTable& sounds() const { return sounds_; }

  Object* object(std::string_view name) const;
  // Faults raised while running (a delayed call of an unknown method, a scene that failed to
  // load, a component that threw), since the last take.
  std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }
  std::size_t pendingCalls() const { return scheduler_.pending(); }
  const std::vector<PendingCall>& pendingCallList() const { return scheduler_.calls(); }
  // A handler asked for another scene; it loads at the end of the next frame.
  bool sceneChangePending() const { return requestedScene_.has_value(); }

  // A moment of play to come back to (engine/saved_state.cpp): every object's shown flag, place,
  // picture and colour, every registered field of every component, which components have
  // started, the delayed calls and the game time (not the services' state, such as the store's
  // values: their owner keeps those). Taken between frames, with no tap
  // queued and no scene change pending; valid only for the scene it was taken in. With a base
  // (taken in the same scene), only what differs from it is kept, and the base is shared.
  struct SavedState;
  std::shared_ptr<const SavedState> saveState(std::shared_ptr<const SavedState> base = {}) const;
  void restoreState(const SavedState& state);

  // platform::Host
  platform::SceneObject* findObject(std::string_view name) override { return object(name); }
  void schedule(platform::Component& target, std::string_view method, double delay) override;
  float deltaTime() const override { return dt_; }
  void loadScene(std::string_view name) override { requestedScene_ = std::string(name); }
  platform::Store& store() override { return *services_.store; }
  platform::Browser& browser() override { return *services_.browser; }
  platform::Log& log() override { return *services_.log; }
  platform::AdClient& ads() override { return *services_.ads; }

 private:
  struct Slot {
    platform::Component* component;
    Object* object;
    bool started;
  };
  struct Placement {  // an object's world transform
    float x, y, scale;
  };

  LoadContext loadContext();
  std::filesystem::path sceneFile(std::string_view name, std::vector<std::string>& faults);
  void swapScene(std::unique_ptr<Scene> next);
  void showLanguageFiles();
  void rebuildSlots(const std::vector<Slot>& keptSlots);
  template <class Call>
  void guarded(platform::Component& component, const char* step, Call&& call);
  void runStartSteps();
  bool hasStarted(const platform::Component& component) const;
  void runFrameSteps();
  void runDueCalls();
  // Tells every shown, started TapWatcher that `button` is taking a tap (or has taken it).
  void tellWatchers(Object& button, void (platform::TapWatcher::*hear)(platform::SceneObject&));
  void buildDisplayList();
  void noteChanges();
  void paint(const Object& object, Placement parent, Rect clip);
  Object* hitTest(Object& object, Placement parent, Rect clip, float x, float y,
                  std::vector<Object*>& refused);
  // Root objects in painting order: the scene's, then those kept across scene loads.
  template <class Visit>
  void visitRoots(Visit&& visit) const;
  Rect rectOf(const Object& object, Placement at) const;
  static Placement placeIn(Placement parent, const Object& object);
  Placement placementOf(const Object& object) const;
  static Rect extentOnScreen(const Object& object, Placement at);
  Rect screen() const;

  std::filesystem::path contentDir_;
  const ClassCatalog& classes_;
  Services services_;
  PictureTable pictures_;
  SoundTable sounds_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Object>> kept_;  // objects kept across scene loads
  std::vector<Slot> slots_;
  Scheduler scheduler_;
  std::vector<std::pair<float, float>> queuedTaps_;
  std::optional<std::string> requestedScene_;
  DisplayList display_;
  DisplayList lastDisplay_;
  std::uint32_t displayGeneration_ = 0;
  std::size_t alikeFront_ = 0, alikeBack_ = 0;  // commands alike in both lists at either end
  std::vector<std::int32_t> loops_;
  std::vector<std::string> faults_;
  double now_ = 0;
  float dt_ = 0;
  bool drawing_ = true;
  std::string language_ = "en";
  int languageChanges_ = 0;
};

}  // namespace engine
