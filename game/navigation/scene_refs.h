// References a manager needs from its scene. A scene that lacks one is a content fault: the
// manager throws with the field's name, which the engine reports once with the object's path, and
// the game goes on without that step.
#pragma once

#include <stdexcept>
#include <string>

namespace game {

template <class T>
T& required(T* reference, const char* field) {
  if (!reference) throw std::runtime_error(std::string("the scene gives no ") + field);
  return *reference;
}

}  // namespace game
