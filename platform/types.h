// Plain value types shared by the game and the engine: positions, colours, pictures, sounds and
// the fixed-size lists the scene fills. Nothing here knows how a picture is drawn or a sound
// played.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Red, green, blue and alpha. Alpha is kept as written (a fade may drive it below 0 or above 1);
// only drawing clamps it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// A picture or a sound clip of the scene's tables. The engine owns them for its whole life, so a
// reference stays valid across scene loads; two references are the same picture only if they are
// the same object.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual const std::string& name() const = 0;
};
class SoundClip {
 public:
  virtual ~SoundClip() = default;
  virtual const std::string& name() const = 0;
};
using PictureRef = const Picture*;  // nullptr: an empty entry
using SoundRef = const SoundClip*;  // nullptr: no clip

// A list whose size is fixed when its owner is constructed; the scene fills its entries and may
// leave some empty. Reading past the end gives an empty value rather than undefined behaviour,
// because a scene that supplies too few entries is a content fault, not a reason to crash.
template <class T>
class FixedList {
 public:
  explicit FixedList(std::size_t size = 0) : entries_(size) {}
  FixedList(const FixedList&) = default;
  // Assigning a list of the same size (as the scene and the runner do) keeps the entries where
  // they are, so whoever points at them (the progress values) stays valid.
  FixedList& operator=(const FixedList& other) {
    if (other.entries_.size() == entries_.size())
      std::copy(other.entries_.begin(), other.entries_.end(), entries_.begin());
    else
      entries_ = other.entries_;
    return *this;
  }
  std::size_t size() const { return entries_.size(); }
  T operator[](std::size_t i) const { return i < entries_.size() ? entries_[i] : T{}; }
  void set(std::size_t i, T value) {
    if (i < entries_.size()) entries_[i] = value;
  }
  // The entries in place, for an owner that keeps pointers to them (the list never grows).
  T* data() { return entries_.data(); }
  // Index of the first entry equal to value, or -1.
  int indexOf(T value) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i] == value) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<T> entries_;
};

class SceneObject;
using PictureList = FixedList<PictureRef>;
using IntList = FixedList<int>;
using ObjectList = FixedList<SceneObject*>;

}  // namespace platform
