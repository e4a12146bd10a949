// What the lock rules need from the scene: the object a lock's button drives, its image, whether
// an image shows a given entry of a picture list, and whether lit flags read a pattern. A lock
// object the scene does not give is a content fault, reported by throwing with the button's name.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/types.h"

namespace game::lock_scene {

// The object that button `index` (0 up) of the lock whose handlers start with `buttons` drives.
inline platform::SceneObject& objectOf(const platform::ObjectList& list, int index,
                                       std::string_view buttons) {
  platform::SceneObject* object = list[static_cast<std::size_t>(index)];
  if (!object)
    throw std::runtime_error("the scene gives no object for " + std::string(buttons) +
                             std::to_string(index + 1));
  return *object;
}

inline platform::ImageElement& imageOf(platform::SceneObject& object) {
  platform::ImageElement* image = object.image();
  if (!image)
    throw std::runtime_error("the lock object " + std::string(object.name()) + " has no image");
  return *image;
}

// An empty entry is no picture, so it is never "shown".
inline bool shows(const platform::ImageElement& image, const platform::PictureList& pictures,
                  int entry) {
  const platform::PictureRef picture = pictures[static_cast<std::size_t>(entry)];
  return picture && image.picture() == picture;
}

// `pattern` holds '1' for lit and '0' for unlit, flags 0 up; flags past its end are not read.
inline bool reads(const platform::IntList& flags, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if ((flags[i] == 1) != (pattern[i] == '1')) return false;
  return true;
}

}  // namespace game::lock_scene
