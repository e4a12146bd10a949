// The progress store kept in memory: interned key names, each with a value and a present flag. The
// game writes its flags every frame, so a write is an index and a compare; saving to disk is left
// to FileStore, which hooks in through tick() and flushNow().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace engine {

class MemoryStore : public DurableStore {
 public:
  // Interning allocates only for a name not seen before. Handles stay valid for the store's life,
  // eraseAll included; a handle from another store is a programming error.
  Key key(std::string_view name) override;
  int read(Key key) const override;
  bool contains(Key key) const override;
  // Writing the value a present key already holds is not a change.
  void write(Key key, int value) override;
  void eraseAll() override;
  using platform::Store::read;
  using platform::Store::write;

  // True when something was written or erased since the store was loaded or last saved.
  bool changed() const { return changed_; }
  // The present keys and their values, sorted by name.
  std::vector<std::pair<std::string, int>> entries() const;

  // Every key's value, present or not, in the order the keys were interned, and their return.
  // A key interned after the values were taken is absent again after the return.
  struct Values {
    std::vector<int> value;
    std::vector<bool> present;
  };
  Values values() const;
  // The name of the key at that place in values().
  const std::string& nameAt(std::size_t index) const { return entries_[index].name; }
  void restoreValues(const Values& values);

 protected:
  void markSaved() { changed_ = false; }
  std::size_t keyCount() const { return entries_.size(); }

 private:
  // An absent entry holds 0, so a read needs no branch on `present`.
  struct Entry {
    std::string name;
    int value = 0;
    bool present = false;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };

  bool known(Key key) const;

  std::vector<Entry> entries_;
  std::unordered_map<std::string, Key, NameHash, std::equal_to<>> index_;
  bool changed_ = false;
};

}  // namespace engine
