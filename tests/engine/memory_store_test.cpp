// The in-memory progress store: interning, absent keys, what counts as a change (the saver relies
// on it to skip needless file writes) and the sorted listing it saves.
#include "engine/memory_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Lets a test start from "just saved", as FileStore does after a load or a save.
class SavedStore : public MemoryStore {
 public:
  using MemoryStore::markSaved;
};

TEST(MemoryStoreTest, SameNameGivesSameHandleWhateverItsStorage) {
  MemoryStore store;
  const platform::Store::Key wall = store.key("wallNo");
  const std::string longer = "wallNoX";
  EXPECT_EQ(store.key(std::string_view(longer).substr(0, 6)), wall);
  EXPECT_NE(store.key("tama4_In"), wall);
  EXPECT_EQ(store.key("wallNo"), wall);
}

TEST(MemoryStoreTest, AbsentKeyReadsZeroUntilWritten) {
  MemoryStore store;
  const platform::Store::Key wall = store.key("wallNo");
  EXPECT_FALSE(store.contains(wall));
  EXPECT_EQ(store.read(wall), 0);

  store.write(wall, 0);
  EXPECT_TRUE(store.contains(wall));
  store.write("wallNo", -7);
  EXPECT_EQ(store.read("wallNo"), -7);
  EXPECT_EQ(store.read(wall), -7);
}

TEST(MemoryStoreTest, EraseAllForgetsValuesButKeepsHandles) {
  MemoryStore store;
  const platform::Store::Key wall = store.key("wallNo");
  const platform::Store::Key coin = store.key("coin");
  store.write(wall, 3);
  store.write(coin, 1);

  store.eraseAll();
  EXPECT_FALSE(store.contains(wall));
  EXPECT_EQ(store.read(coin), 0);
  EXPECT_TRUE(store.entries().empty());

  EXPECT_EQ(store.key("wallNo"), wall);
  store.write(wall, 4);
  EXPECT_EQ(store.entries(), (Entries{{"wallNo", 4}}));
}

TEST(MemoryStoreTest, EntriesListOnlyPresentKeysByName) {
  MemoryStore store;
  store.key("unused");
  store.write("wallNo", 2);
  store.write("Tama", 5);
  store.write("coin", 0);
  EXPECT_EQ(store.entries(), (Entries{{"Tama", 5}, {"coin", 0}, {"wallNo", 2}}));
}

struct ChangeCase {
  const char* what;
  std::function<void(SavedStore&)> act;
  bool changes;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

// Each case starts from a saved store holding wallNo=3 and a known but absent key "coin".
class MemoryStoreChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(MemoryStoreChangeTest, OnlyARealDifferenceCounts) {
  SavedStore store;
  store.write("wallNo", 3);
  store.key("coin");
  store.markSaved();

  GetParam().act(store);
  EXPECT_EQ(store.changed(), GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryStoreChangeTest,
    testing::Values(
        ChangeCase{"SameValue", [](SavedStore& s) { s.write("wallNo", 3); }, false},
        ChangeCase{"NewValue", [](SavedStore& s) { s.write("wallNo", 4); }, true},
        ChangeCase{"ZeroIntoAbsentKey", [](SavedStore& s) { s.write("coin", 0); }, true},
        ChangeCase{"InternAndRead", [](SavedStore& s) { s.read(s.key("newKey")); }, false},
        ChangeCase{"EraseAll", [](SavedStore& s) { s.eraseAll(); }, true},
        ChangeCase{"EraseAllWhenNothingIsPresent",
                   [](SavedStore& s) {
                     s.eraseAll();
                     s.markSaved();
                     s.eraseAll();
                   },
                   false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.what; });

}  // namespace
}  // namespace engine
