// Showing, hiding and repicturing the item manager's scene objects. An object or image the scene
// did not give is skipped here: the item manager's start has already named it in one line.
#pragma once

#include "platform/scene_object.h"

namespace game::items {

inline void show(platform::SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

inline void showPicture(platform::SceneObject* object, platform::PictureRef picture) {
  if (platform::ImageElement* image = object ? object->image() : nullptr)
    image->setPicture(picture);
}

inline platform::PictureRef pictureOf(platform::SceneObject* object) {
  platform::ImageElement* image = object ? object->image() : nullptr;
  return image ? image->picture() : nullptr;
}

inline void place(platform::SceneObject* object, platform::Vec3 position) {
  if (object) object->setLocalPosition(position);
}

}  // namespace game::items
