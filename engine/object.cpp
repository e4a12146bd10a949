// Scene objects: shown state through the ancestors, component lookup, button hit-test hooks, and
// the extent of each subtree that lets drawing and touches pass over what lies off screen.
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

void Object::addChild(Object& child) {
  child.parent_ = this;
  children_.push_back(&child);
  markStale();
}

void Object::detachFromParent() {
  if (!parent_) return;
  markAncestorsStale();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

// ---- Extent ----

void Object::setLocalPosition(platform::Vec3 position) {
  // The game places some objects every frame where they already are; only a move counts.
  if (position == position_) return;
  position_ = position;
  markAncestorsStale();
}

void Object::setScale(float scale) {
  scale_ = scale;
  markStale();
}

void Object::setSize(float width, float height) {
  width_ = width;
  height_ = height;
  markStale();
}

void Object::setClips(bool clips) {
  clips_ = clips;
  markStale();
}

void Object::setLoop(const SoundAsset* clip) {
  loop_ = clip;
  markStale();
}

void Object::markStale() {
  extentStale_ = true;
  markAncestorsStale();
}

void Object::markAncestorsStale() {
  // Stale marks hold for whole chains up to the root, so the walk stops at the first one.
  for (Object* a = parent_; a && !a->extentStale_; a = a->parent_) a->extentStale_ = true;
}

void Object::workOutExtent() const {
  const Rect own{-width_ / 2, -height_ / 2, width_, height_};
  extent_ = own;
  holdsLoop_ = loop_ != nullptr;
  for (const Object* child : children_) {
    const Rect& e = child->extent();
    const float s = child->scale_;
    if (!clips_)
      extent_ = extent_.unite(
          {child->position_.x + s * e.x, -child->position_.y + s * e.y, s * e.w, s * e.h});
    holdsLoop_ = holdsLoop_ || child->holdsLoop();
  }
  extentStale_ = false;
}

bool Object::acceptsTouch(float screenX, float screenY) const {
  for (const auto& c : components_)
    if (auto* filter = dynamic_cast<const platform::TouchFilter*>(c.get()))
      if (!filter->acceptsTouch(screenX, screenY)) return false;
  return true;
}

}  // namespace engine
