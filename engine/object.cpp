// Scene objects: shown state through the ancestors, component lookup, button hit-test hooks.
#include "engine/object.h"

#include <algorithm>

#include "platform/registry.h"

namespace engine {

void Speaker::playOneShot(platform::SoundRef clip) {
  if (clip) sink_.playOneShot(owner_.name(), static_cast<const SoundAsset&>(*clip));
}

bool Object::isShown() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

platform::Component* Object::component(std::string_view className) {
  for (auto& c : components_)
    if (c->classInfo().name() == className) return c.get();
  return nullptr;
}

std::string Object::path() const {
  std::string path = parent_ ? parent_->path() : std::string();
  return path + "/" + name_;
}

void Object::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Object::acceptsTouch(float screenX, float screenY) const {
  for (const auto& c : components_)
    if (auto* filter = dynamic_cast<const platform::TouchFilter*>(c.get()))
      if (!filter->acceptsTouch(screenX, screenY)) return false;
  return true;
}

}  // namespace engine
