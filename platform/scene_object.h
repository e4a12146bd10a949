// What the game may do with a scene object: find it by name, show or hide it, move it, change the
// picture and colour of its image, play a sound on it, reach its components. The engine owns every
// object; a pointer stays valid until the scene that holds the object is discarded.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform {

class Component;

// The image element of an object: the picture on screen and its colour.
class ImageElement {
 public:
  virtual ~ImageElement() = default;
  virtual PictureRef picture() const = 0;
  virtual void setPicture(PictureRef picture) = 0;
  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;
};

// One-shot sound playback; several clips may sound at once.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void playOneShot(SoundRef clip) = 0;
};

class SceneObject {
 public:
  virtual ~SceneObject() = default;

  virtual std::string_view name() const = 0;

  // Shown or hidden. The object's own flag; it counts as shown only while every ancestor is
  // shown too (isShown).
  virtual void setActive(bool active) = 0;
  virtual bool activeSelf() const = 0;
  virtual bool isShown() const = 0;

  // Position relative to the parent, in scene units, y pointing up.
  virtual Vec3 localPosition() const = 0;
  virtual void setLocalPosition(Vec3 position) = 0;

  // Elements the scene may have given the object; nullptr where it has none.
  virtual ImageElement* image() = 0;
  virtual SoundPlayer* soundPlayer() = 0;

  // The component of the given registered class on this object, or nullptr.
  virtual Component* component(std::string_view className) = 0;

  // Keeps this object (with its children and components) when another scene is loaded.
  virtual void keepAcrossSceneLoads() = 0;

  template <class T>
  T* getComponent() {
    return static_cast<T*>(component(T::registry().name()));
  }
};

}  // namespace platform
