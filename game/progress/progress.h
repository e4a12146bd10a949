// Where the progress table's values live and how they are read. Each owner keeps the values of
// its own entries in a Values<Owner> and is the only one that changes them; the registry rows of
// its fields point into it. Any manager reads any entry through a View, which finds each owner's
// slots through the Reader it implements. Restoring and saving are one loop over the owner's
// rows.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "game/progress/progress_table.h"
#include "platform/scene_object.h"
#include "platform/store.h"
#include "platform/types.h"

namespace game::progress {

// An owner of entries, as other managers see it: where each of its entries' values lives, in
// table order, valid as long as the owner.
class Reader {
 public:
  virtual ~Reader() = default;
  virtual const int* const* progressSlots() const = 0;
};

namespace layout {
// The panel lists of an owner are kept as integer lists (the scene and the runner see lists);
// every other entry as one integer.
constexpr bool startsList(const Entry& entry) {
  return entry.kind == Kind::PanelEntry && entry.element == 0;
}
constexpr std::size_t scalarCountOf(Owner owner) {
  std::size_t count = 0;
  for (const Entry& entry : kTable) count += entry.owner == owner && entry.kind != Kind::PanelEntry;
  return count;
}
constexpr std::size_t listCountOf(Owner owner) {
  std::size_t count = 0;
  for (const Entry& entry : kTable) count += entry.owner == owner && startsList(entry);
  return count;
}
// Where an entry's value lives within its owner: the n-th integer, or element e of the n-th list.
struct Place {
  bool inList = false;
  std::size_t index = 0;
  int element = 0;
};
constexpr Place placeOf(Id id) {
  const Entry& target = entryOf(id);
  Place place;
  std::size_t scalars = 0, lists = 0;
  for (std::size_t i = firstOf(target.owner); i < indexOf(id); ++i) {
    scalars += kTable[i].kind != Kind::PanelEntry;
    lists += startsList(kTable[i]);
  }
  if (target.kind == Kind::PanelEntry)
    return {true, lists - (target.element == 0 ? 0 : 1), target.element};
  place.index = scalars;
  return place;
}
constexpr std::size_t listSizeOf(Owner owner, std::size_t list) {
  std::size_t size = 0;
  for (std::size_t i = firstOf(owner); i < firstOf(owner) + countOf(owner); ++i) {
    const Place place = placeOf(kTable[i].id);
    size += place.inList && place.index == list;
  }
  return size;
}
}  // namespace layout

// The values of one owner's entries, with their store keys interned at restore. Every entry has
// a slot pointing at its integer (or its element of a panel list), so that reading or writing
// one is an index and a load, every frame.
template <Owner O>
class Values {
 public:
  static constexpr std::size_t kFirst = firstOf(O);
  static constexpr std::size_t kCount = countOf(O);

  Values() {
    for (std::size_t i = 0; i < lists_.size(); ++i)
      lists_[i] = platform::IntList(layout::listSizeOf(O, i));
    for (std::size_t i = 0; i < kCount; ++i) {
      const layout::Place place = layout::placeOf(kTable[kFirst + i].id);
      slots_[i] =
          place.inList ? lists_[place.index].data() + place.element : &scalars_[place.index];
    }
  }
  // The slots point into this object.
  Values(const Values&) = delete;
  Values& operator=(const Values&) = delete;

  int get(Id id) const { return *slots_[local(id)]; }
  void set(Id id, int value) { *slots_[local(id)] = value; }

  // What a registry row of the owner points at: an entry's integer, or the list a panel entry
  // starts.
  int& integer(Id id) {
    assert(entryOf(id).kind != Kind::PanelEntry);
    return *slots_[local(id)];
  }
  platform::IntList& list(Id first) {
    const layout::Place place = layout::placeOf(first);
    assert(place.inList && place.element == 0);
    return lists_[place.index];
  }
  const int* const* slots() const { return slots_.data(); }

  // Looks the keys up once, so that saving costs an index per key.
  void intern(platform::Store& store) {
    for (std::size_t i = 0; i < kCount; ++i) keys_[i] = store.key(kTable[kFirst + i].key);
  }
  // The load rule: only an exact 1 restores a value; a missing key, 0 or anything else leaves it
  // as it is.
  void restore(platform::Store& store) {
    intern(store);
    for (std::size_t i = 0; i < kCount; ++i)
      if (store.read(keys_[i]) == 1) *slots_[i] = 1;
  }
  // Every value, changed or not, in table order. Needs intern() or restore() first.
  void save(platform::Store& store) const {
    for (std::size_t i = 0; i < kCount; ++i) store.write(keys_[i], *slots_[i]);
  }
  void clear() {
    for (int* slot : slots_) *slot = 0;
  }

 private:
  // An entry of another owner is a programming error in a table.
  static std::size_t local(Id id) {
    const std::size_t i = indexOf(id) - kFirst;
    if (i >= kCount) std::abort();
    return i;
  }

  std::array<int, layout::scalarCountOf(O)> scalars_{};
  std::array<platform::IntList, layout::listCountOf(O)> lists_;
  std::array<int*, kCount> slots_{};
  std::array<platform::Store::Key, kCount> keys_{};
};

// Reads any entry of the table from whichever owner keeps it. Reading an entry whose owner the
// scene did not give is a content fault, reported by naming the owner.
class View {
 public:
  void attach(Owner owner, const Reader* reader) {
    owners_[static_cast<std::size_t>(owner)] = reader ? reader->progressSlots() : nullptr;
  }
  // Attaches the owner that the component of class `className` on `object` is, if it is one.
  void attach(Owner owner, platform::SceneObject* object, std::string_view className);
  bool has(Owner owner) const { return owners_[static_cast<std::size_t>(owner)] != nullptr; }

  int operator[](Id id) const {
    const Owner owner = entryOf(id).owner;
    const int* const* slots = owners_[static_cast<std::size_t>(owner)];
    if (!slots) missingOwner(owner);
    return *slots[indexOf(id) - kFirsts[static_cast<std::size_t>(owner)]];
  }
  bool isSet(Id id) const { return (*this)[id] == 1; }

 private:
  [[noreturn]] static void missingOwner(Owner owner);

  static constexpr std::array<std::size_t, kOwnerCount> kFirsts = {
      firstOf(Owner::ItemManager), firstOf(Owner::MoveManager), firstOf(Owner::TitleManager)};

  std::array<const int* const*, kOwnerCount> owners_{};  // each owner's slots
};

}  // namespace game::progress
