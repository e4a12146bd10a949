// The in-memory progress store: interning, reads, writes that notice a real change, and the sorted
// listing a saver writes out.
#include "engine/memory_store.h"

#include <algorithm>
#include <cassert>

namespace engine {

platform::Store::Key MemoryStore::key(std::string_view name) {
  if (auto found = index_.find(name); found != index_.end()) return found->second;
  const auto handle = static_cast<Key>(entries_.size());
  entries_.push_back({std::string(name)});
  index_.emplace(name, handle);
  return handle;
}

// A handle this store never gave out is a programming error: debug builds stop on it; a release
// build reads it as an absent key and drops its writes rather than touch memory it does not own.
bool MemoryStore::known(Key key) const {
  assert(key < entries_.size() && "a store key must come from this store's key()");
  return key < entries_.size();
}

int MemoryStore::read(Key key) const { return known(key) ? entries_[key].value : 0; }

bool MemoryStore::contains(Key key) const { return known(key) && entries_[key].present; }

void MemoryStore::write(Key key, int value) {
  if (!known(key)) return;
  Entry& entry = entries_[key];
  if (entry.present && entry.value == value) return;
  entry.value = value;
  entry.present = true;
  changed_ = true;
}

void MemoryStore::eraseAll() {
  for (Entry& entry : entries_) {
    changed_ = changed_ || entry.present;
    entry.value = 0;
    entry.present = false;
  }
}

std::vector<std::pair<std::string, int>> MemoryStore::entries() const {
  std::vector<std::pair<std::string, int>> present;
  for (const Entry& entry : entries_)
    if (entry.present) present.emplace_back(entry.name, entry.value);
  std::sort(present.begin(), present.end());
  return present;
}

MemoryStore::Values MemoryStore::values() const {
  Values out;
  out.value.reserve(entries_.size());
  out.present.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    out.value.push_back(entry.value);
    out.present.push_back(entry.present);
  }
  return out;
}

void MemoryStore::restoreValues(const Values& values) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const bool present = i < values.present.size() && values.present[i];
    const int value = present ? values.value[i] : 0;
    changed_ = changed_ || entry.present != present || entry.value != value;
    entry.present = present;
    entry.value = value;
  }
}

}  // namespace engine
