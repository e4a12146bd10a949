// References a manager needs from its scene, and the other managers it reaches through them. A
// scene that lacks one is a content fault: the manager throws with the field's name, which the
// engine reports once with the object's path, and the game goes on without that step.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace game {

template <class T>
T& required(T* reference, const char* field) {
  if (!reference) throw std::runtime_error(std::string("the scene gives no ") + field);
  return *reference;
}

// The manager of class T on the scene object another manager holds in `field` (found at start).
template <class T>
T& requiredManager(platform::SceneObject* object, const char* field) {
  const std::string& name = T::registry().name();
  if (!object) throw std::runtime_error("the scene gives no " + name + " object");
  if (T* manager = object->getComponent<T>()) return *manager;
  throw std::runtime_error("the scene gives no " + name + " component on " + field);
}

// The same, seen through an interface I of a room below the caller's: the manager of class
// `className` implements it, and the caller need not know the manager's class.
template <class I>
I& requiredManagerAs(platform::SceneObject* object, std::string_view className, const char* field) {
  const std::string name(className);
  if (!object) throw std::runtime_error("the scene gives no " + name + " object");
  if (I* manager = dynamic_cast<I*>(object->component(className))) return *manager;
  throw std::runtime_error("the scene gives no " + name + " component on " + field);
}

}  // namespace game
