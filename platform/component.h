// Components are the game's classes attached to scene objects: the managers, the fade overlays,
// the ad placements. The engine creates them from the scene file, assigns their fields through
// their registry, runs their start step once on the first frame their object is shown and their
// per-frame step on every frame while it is shown.
#pragma once

#include <string_view>

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/store.h"

namespace platform {

class ClassInfo;
class Component;

// What the engine offers a component: the scene, time, delayed calls and the outside services.
class Host {
 public:
  virtual ~Host() = default;
  // The shown or hidden object of that name in the current scene (or one kept across loads).
  virtual SceneObject* findObject(std::string_view name) = 0;
  // Runs target's method of that name once, `delaySeconds` from now, on the main loop. A name the
  // target's class does not have is reported at once, never dropped silently.
  virtual void schedule(Component& target, std::string_view method, double delaySeconds) = 0;
  // Seconds since the previous frame.
  virtual float deltaTime() const = 0;
  // Replaces the current scene at the end of this frame.
  virtual void loadScene(std::string_view name) = 0;
  virtual Store& store() = 0;
  virtual Browser& browser() = 0;
  virtual Log& log() = 0;
  virtual AdClient& ads() = 0;
  // The language the player reads ("en", "ja"). Setting it redraws every picture that holds
  // words in that language at once; false (and nothing changes) for a language the game lacks.
  virtual std::string_view language() const = 0;
  virtual bool setLanguage(std::string_view language) = 0;
};

class Component {
 public:
  virtual ~Component() = default;
  virtual const ClassInfo& classInfo() const = 0;

  // Created with its scene, after the scene's field assignments, before any frame.
  virtual void awake() {}
  // Once, in the first frame in which the object is shown.
  virtual void start() {}
  // Every frame while the object is shown, the frame of start() included.
  virtual void update() {}
  // For a component kept across scene loads: once another scene has replaced the one it came
  // from, before the new scene's components are created. Objects it found in the old scene are
  // gone by then, so it must let go of them here.
  virtual void sceneChanged() {}

  SceneObject& object() const { return *object_; }
  Host& host() const { return *host_; }

  // Engine use: binds the component to its object when the scene is built.
  void attach(SceneObject& object, Host& host) {
    object_ = &object;
    host_ = &host;
  }

 protected:
  SceneObject* find(std::string_view name) const { return host_->findObject(name); }
  void invoke(std::string_view method, double delaySeconds) {
    host_->schedule(*this, method, delaySeconds);
  }
  float deltaTime() const { return host_->deltaTime(); }

 private:
  SceneObject* object_ = nullptr;
  Host* host_ = nullptr;
};

// Ties a component class to its registry table: `class MoveManager : public ComponentOf<...>`
// with a `static const ClassInfo& registry();`.
template <class Derived>
class ComponentOf : public Component {
 public:
  const ClassInfo& classInfo() const final { return Derived::registry(); }
};

// A button's hit-test hook: a component on a button object that implements it may refuse a
// touch, which then goes to whatever lies beneath.
class TouchFilter {
 public:
  virtual ~TouchFilter() = default;
  virtual bool acceptsTouch(float screenX, float screenY) const = 0;
};

// A component that hears of every tap a button takes, just before and just after the button's
// handlers run (the feedback caption, which answers a tap that changed nothing). Only shown,
// started components hear; a tap that reaches no button is not told.
class TapWatcher {
 public:
  virtual ~TapWatcher() = default;
  virtual void buttonTapping(SceneObject& button) = 0;
  virtual void buttonTapped(SceneObject& button) = 0;
};

}  // namespace platform
