// A scene object as the engine keeps it: its place in the tree, its transform and rectangle, and
// the optional elements the scene gave it (image, sound player, button, components). The scene
// that loaded it owns it; it lives until that scene is discarded, or for the whole run once it is
// marked to be kept across scene loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display_list.h"
#include "platform/component.h"
#include "platform/scene_object.h"

namespace engine {

class Object;

class Image final : public platform::ImageElement {
 public:
  platform::PictureRef picture() const override { return picture_; }
  void setPicture(platform::PictureRef picture) override { picture_ = picture; }
  platform::Color color() const override { return color_; }
  void setColor(platform::Color color) override { color_ = color; }

 private:
  platform::PictureRef picture_ = nullptr;  // none: the image is a plain rectangle of its colour
  platform::Color color_;
};

class Speaker final : public platform::SoundPlayer {
 public:
  Speaker(const Object& owner, AudioSink& sink) : owner_(owner), sink_(sink) {}
  void playOneShot(platform::SoundRef clip) override;

 private:
  const Object& owner_;
  AudioSink& sink_;
};

// One handler of a button: the component that carries it and the index of the method in the
// component's registry table. `label` is the scene's "Object.Method" text.
struct ButtonBinding {
  platform::Component* target = nullptr;
  int method = -1;
  std::string label;
};

class Object final : public platform::SceneObject {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}

  // SceneObject
  std::string_view name() const override { return name_; }
  void setActive(bool active) override { active_ = active; }
  bool activeSelf() const override { return active_; }
  bool isShown() const override;
  platform::Vec3 localPosition() const override { return position_; }
  void setLocalPosition(platform::Vec3 position) override;
  platform::ImageElement* image() override { return image_ ? &*image_ : nullptr; }
  platform::SoundPlayer* soundPlayer() override { return speaker_ ? &*speaker_ : nullptr; }
  platform::Component* component(std::string_view className) override;
  void keepAcrossSceneLoads() override { kept_ = true; }

  // The path of names from the root, for messages: "/Canvas/View/move".
  std::string path() const;

  // Tree
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  void addChild(Object& child);
  void detachFromParent();

  // Layout: a rectangle of `size` centred on the position, scaled with the parent's scale.
  float scale() const { return scale_; }
  void setScale(float scale);
  float width() const { return width_; }
  float height() const { return height_; }
  void setSize(float width, float height);
  // Whether the object clips its descendants (drawing and touches) to its rectangle.
  bool clips() const { return clips_; }
  void setClips(bool clips);

  // Where the object and all its descendants, shown or hidden, can paint or take touches: a
  // rectangle around the object's position in its own units, y pointing down (only its own
  // rectangle when it clips). Painting and the hit test skip a subtree whose extent lies off the
  // clip rectangle or away from the touch, so the board's far cells cost nothing. Worked out when
  // asked after a change: moving, resizing or re-parenting an object marks its ancestors stale.
  const Rect& extent() const {
    if (extentStale_) workOutExtent();
    return extent_;
  }
  // Whether the object or a descendant carries a looping clip, which sounds wherever it lies.
  bool holdsLoop() const {
    if (extentStale_) workOutExtent();
    return holdsLoop_;
  }
  bool catchesTouches() const { return catchesTouches_; }
  void setCatchesTouches(bool catches) { catchesTouches_ = catches; }
  bool kept() const { return kept_; }

  const Image* imageElement() const { return image_ ? &*image_ : nullptr; }
  void addImage() { image_.emplace(); }
  void addSpeaker(AudioSink& sink) { speaker_.emplace(*this, sink); }

  // A clip that loops while the object is shown (background music).
  const SoundAsset* loop() const { return loop_; }
  void setLoop(const SoundAsset* clip);

  bool hasButton() const { return hasButton_; }
  void addButton() { hasButton_ = true; }
  std::vector<ButtonBinding>& bindings() { return bindings_; }
  const std::vector<ButtonBinding>& bindings() const { return bindings_; }
  // The button's hit-test hooks: components on this object that may refuse a touch.
  bool acceptsTouch(float screenX, float screenY) const;
  // What a screen reader says for the button: an id into the content's text tables
  // (content/text/*.json), "" when the scene gives none.
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }

  std::vector<std::unique_ptr<platform::Component>>& components() { return components_; }

 private:
  void markStale();
  void markAncestorsStale();
  void workOutExtent() const;

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  platform::Vec3 position_;
  float scale_ = 1;
  float width_ = 0, height_ = 0;
  bool active_ = true;
  bool clips_ = false;
  // Beside the transform, which painting reads with it.
  mutable bool extentStale_ = true;  // when set, every ancestor's is set too
  mutable bool holdsLoop_ = false;
  mutable Rect extent_;
  bool catchesTouches_ = false;
  bool kept_ = false;
  std::optional<Image> image_;
  std::optional<Speaker> speaker_;
  const SoundAsset* loop_ = nullptr;
  bool hasButton_ = false;
  std::vector<ButtonBinding> bindings_;
  std::string label_;
  std::vector<std::unique_ptr<platform::Component>> components_;
};

}  // namespace engine
