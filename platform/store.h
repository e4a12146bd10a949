// The persistent integer store in which the game keeps its progress: read with a default of 0,
// write, erase everything. Keys are interned once (at a manager's start) so that writing every key
// on every frame costs an index, not a string lookup.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

class Store {
 public:
  using Key = std::uint32_t;

  virtual ~Store() = default;

  // The handle of a key name; the same name always gives the same handle.
  virtual Key key(std::string_view name) = 0;

  // The stored value, or 0 when the key is absent.
  virtual int read(Key key) const = 0;
  virtual bool contains(Key key) const = 0;
  virtual void write(Key key, int value) = 0;
  virtual void eraseAll() = 0;

  int read(std::string_view name) { return read(key(name)); }
  void write(std::string_view name, int value) { write(key(name), value); }
};

}  // namespace platform
