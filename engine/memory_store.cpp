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

const MemoryStore::Entry& MemoryStore::entryAt(Key key) const {
  assert(key < entries_.size() && "a store key must come from this store's key()");
  return entries_[key];
}

MemoryStore::Entry& MemoryStore::entryAt(Key key) {
  return const_cast<Entry&>(std::as_const(*this).entryAt(key));
}

int MemoryStore::read(Key key) const { return entryAt(key).value; }

bool MemoryStore::contains(Key key) const { return entryAt(key).present; }

void MemoryStore::write(Key key, int value) {
  Entry& entry = entryAt(key);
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

}  // namespace engine
