// Finding the owners a view reads: each is the component of a manager the scene names.
#include "game/progress/progress.h"

#include <stdexcept>
#include <string>

#include "platform/component.h"

namespace game::progress {

void View::attach(Owner owner, platform::SceneObject* object, std::string_view className) {
  platform::Component* component = object ? object->component(className) : nullptr;
  attach(owner, dynamic_cast<const Reader*>(component));
}

void View::missingOwner(Owner owner) {
  static constexpr std::string_view kNames[kOwnerCount] = {"ItemManager", "MoveManager",
                                                           "TitleManager"};
  throw std::runtime_error("the scene gives no " +
                           std::string(kNames[static_cast<std::size_t>(owner)]) + " object");
}

}  // namespace game::progress
