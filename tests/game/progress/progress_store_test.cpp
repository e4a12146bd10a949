// The progress store over both owners of the game scene: the item manager's 74 keys and the
// navigation manager's 26, each read once at scene start by the load rule (only an exact 1
// restores a value) and all written back on every frame. The key list below is written from the
// design's key families, apart from the progress table, so that a wrong key, a wrong field or two
// entries sharing a value shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "tests/support/test_engine.h"

namespace {

struct StoredKey {
  std::string key;
  std::string path;  // "Object.field", "Object.list[i]"
};

std::vector<StoredKey> storedKeys() {
  std::vector<StoredKey> keys;
  auto item = [&](std::string key, std::string field) {
    keys.push_back({std::move(key), "ItemManager." + std::move(field)});
  };
  for (int n = 1; n <= 30; ++n)
    item("KEY_HAVEITEM" + std::to_string(n), "haveItem" + std::to_string(n));
  // "KEY_FIRE2" mirrors fire2_In: the word in lower case with "_In".
  auto flag = [&](const char* word) {
    std::string field = word;
    for (char& c : field) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    item(std::string("KEY_") + word, field + "_In");
  };
  for (const char* word : {"TANAOPEN", "TANAOPEN2", "KEY", "KEY2", "FIRE", "FIRE2", "WATER",
                           "WATER2", "YOGORE", "TOTTE", "TOTTE2", "CANDLE", "TAMA"})
    flag(word);
  for (int n = 2; n <= 20; ++n)
    item("KEY_TAMA" + std::to_string(n), "tama" + std::to_string(n) + "_In");
  for (int panel = 1; panel <= 2; ++panel)
    for (int i = 0; i < 3; ++i)
      item("KEY_PANEL" + std::to_string(panel) + std::string(1, static_cast<char>('A' + i)),
           "Panel" + std::to_string(panel) + "_In[" + std::to_string(i) + "]");
  for (const char* word : {"RAKUGAKI", "NEZI", "NEZI2", "WINE", "PENTI", "KAMI"}) flag(word);
  for (int n = 1; n <= 25; ++n)
    keys.push_back(
        {"KEY_T" + std::to_string(n) + "OPEN", "MoveManager.t" + std::to_string(n) + "open"});
  keys.push_back({"KEY_KAKURE", "MoveManager.kakure_In"});
  return keys;
}

class StoredProgressTest : public ::testing::Test {
 protected:
  StoredProgressTest() : t(ESCAPE_SOURCE_DIR "/content") {}

  // The game scene afresh, with its first frame run: every start step has read the store.
  void restart() {
    t.load("GameScene");
    t.frames(1);
  }
  int get(const std::string& path) {
    std::string value;
    const std::string problem = engine::getPath(t.engine, path, value);
    if (!problem.empty()) ADD_FAILURE() << path << ": " << problem;
    return std::stoi(value);
  }
  void set(const std::string& path, int value) {
    ASSERT_EQ(engine::setPath(t.engine, path, std::to_string(value)), "") << path;
  }

  testing_support::TestEngine t;
  const std::vector<StoredKey> keys = storedKeys();
};

TEST_F(StoredProgressTest, TheKeysAreTheDesignsHundred) {
  ASSERT_EQ(keys.size(), 100u);
  t.store.write("KEY_DATE2", 1);
  restart();
  std::vector<std::string> written;
  for (const auto& [key, value] : t.store.entries())
    if (key != "KEY_DATE2") written.push_back(key);
  std::vector<std::string> expected;
  for (const StoredKey& stored : keys) expected.push_back(stored.key);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected) << "the first frame writes exactly the game's keys";
  for (const StoredKey& stored : keys) EXPECT_EQ(t.store.read(stored.key), 0) << stored.key;
  EXPECT_EQ(t.store.read("KEY_DATE2"), 1) << "the game scene never writes the title's key";
}

TEST_F(StoredProgressTest, TheLoadRuleRestoresAValueOnlyFromAnExactOneAndOnlyItsOwn) {
  const struct {
    std::optional<int> stored;
    int value;
  } cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const StoredKey& stored : keys)
    for (const auto& c : cases) {
      t.store.eraseAll();
      if (c.stored) t.store.write(stored.key, *c.stored);
      restart();
      EXPECT_EQ(get(stored.path), c.value)
          << stored.key << " holding " << (c.stored ? std::to_string(*c.stored) : "nothing");
      EXPECT_EQ(t.store.read(stored.key), c.value) << "the first frame writes back " << stored.path;
      if (c.value != 1) continue;
      for (const StoredKey& other : keys) {
        if (other.key != stored.key) {
          ASSERT_EQ(get(other.path), 0) << other.path << " from " << stored.key;
        }
      }
    }
}

TEST_F(StoredProgressTest, EveryValueIsWrittenEveryFrameToItsOwnKeyAndSurvivesARestart) {
  for (const StoredKey& stored : keys) {
    t.store.eraseAll();
    restart();
    set(stored.path, 1);
    t.frames(1);
    EXPECT_EQ(t.store.read(stored.key), 1) << stored.key;
    for (const StoredKey& other : keys) {
      if (other.key != stored.key) {
        ASSERT_EQ(t.store.read(other.key), 0) << other.key << " with " << stored.key;
      }
    }
    restart();
    EXPECT_EQ(get(stored.path), 1) << stored.path << " after a restart";
  }
}

TEST_F(StoredProgressTest, AStoredZeroNeverClearsAValueAndAStrayValueIsOverwritten) {
  for (const StoredKey& stored : {keys.front(), keys.back()}) {
    t.store.eraseAll();
    t.store.write(stored.key, 0);
    t.load("GameScene");
    set(stored.path, 1);
    t.frames(1);
    EXPECT_EQ(get(stored.path), 1) << stored.path;
    EXPECT_EQ(t.store.read(stored.key), 1) << stored.key;
    t.store.write(stored.key, 7);
    t.frames(1);
    EXPECT_EQ(t.store.read(stored.key), 1) << "the next frame writes " << stored.path << " over 7";
  }
}

// Each manager's All clears its own stored values and leaves the other's.
TEST_F(StoredProgressTest, AllClearsOnlyItsOwnersValues) {
  for (const char* owner : {"ItemManager", "MoveManager"}) {
    restart();
    for (const StoredKey& stored : keys) set(stored.path, 1);
    ASSERT_EQ(t.engine.callHandler(owner, "All"), "");
    for (const StoredKey& stored : keys)
      EXPECT_EQ(get(stored.path), stored.path.starts_with(owner) ? 0 : 1)
          << owner << ": " << stored.path;
  }
}

}  // namespace
