// The crossed-out marks over the bar: each slot's rule has a part for its first item (while the
// second is not held, whether or not the first is) and one for its second item; a slot showing
// its third item is never marked, and slot 4 never marks its second item.
#include "tests/game/items/item_scene_fixture.h"

namespace {

using items_testing::ItemSceneTest;

struct MarkCase {
  int slot;
  std::vector<int> held;
  std::vector<const char*> ones;  // fields set to 1 ("tama_In", "MoveManager.t6open")
  std::vector<std::pair<const char*, int>> places;  // coin holes and set places ("Coin_In[2]")
  bool marked;
};

const std::vector<MarkCase>& markCases() {
  static const std::vector<MarkCase> cases = {
      // Slot 1: the scroll lock's panel (t6open), then the four cups (t11open).
      {1, {}, {"MoveManager.t6open"}, {}, true},
      {1, {1}, {"MoveManager.t6open"}, {}, true},
      {1, {1}, {}, {}, false},
      {1, {1}, {"MoveManager.t11open"}, {}, false},
      {1, {1, 11}, {"MoveManager.t6open"}, {}, false},
      {1, {11}, {"MoveManager.t11open"}, {}, true},
      {1, {11, 21}, {"MoveManager.t11open"}, {}, false},
      {1, {21}, {"MoveManager.t6open"}, {}, false},
      // Slot 2: the mikan on the kagami mochi, the bead in the daruma's eye.
      {2, {2}, {"tama_In"}, {}, true},
      {2, {2}, {"tama3_In"}, {}, false},
      {2, {2, 12}, {"tama_In"}, {}, false},
      {2, {12}, {"tama3_In"}, {}, true},
      {2, {12, 22}, {"tama3_In"}, {}, false},
      // Slot 3: the scissors once the cord is held; the crowbar after the lid and the nail.
      {3, {3, 4}, {}, {}, true},
      {3, {3}, {}, {}, false},
      {3, {13, 4}, {}, {}, false},
      {3, {13}, {"tama4_In"}, {}, false},
      {3, {13}, {"tama10_In"}, {}, false},
      {3, {13}, {"tama4_In", "tama10_In"}, {}, true},
      {3, {13, 23}, {"tama4_In", "tama10_In"}, {}, false},
      // Slot 4: the cord once tied to the bucket; the letter never.
      {4, {4}, {"tama6_In"}, {}, true},
      {4, {4}, {}, {}, false},
      {4, {4, 14}, {"tama6_In"}, {}, false},
      {4, {14}, {"tama6_In", "tama2_In", "tama4_In", "key_In"}, {}, false},
      // Slot 5: the screwdriver after both screws; the matches after the lamp.
      {5, {5}, {"nezi_In"}, {}, false},
      {5, {5}, {"nezi2_In"}, {}, false},
      {5, {5}, {"nezi_In", "nezi2_In"}, {}, true},
      {5, {5, 15}, {"nezi_In", "nezi2_In"}, {}, false},
      {5, {15}, {"tama5_In"}, {}, true},
      {5, {15, 25}, {"tama5_In"}, {}, false},
      // Slot 6: the bit once in the grip; the bucket once the wrench is held.
      {6, {6}, {"tama2_In"}, {}, true},
      {6, {6, 16}, {"tama2_In"}, {}, false},
      {6, {16}, {}, {}, false},
      {6, {16, 18}, {}, {}, true},
      {6, {16, 18, 26}, {}, {}, false},
      // Slots 7, 8, 9: the coin in some hole, or the coin panel opened; then their own uses.
      {7, {7}, {}, {{"Coin_In[2]", 1}}, true},
      {7, {7}, {}, {{"Coin_In[0]", 2}}, false},
      {7, {7}, {"MoveManager.t7open"}, {}, true},
      {7, {}, {"MoveManager.t7open"}, {}, true},
      {7, {17}, {"MoveManager.t7open"}, {{"Coin_In[0]", 1}}, false},
      {7, {17}, {"tama8_In"}, {}, true},
      {7, {17, 27}, {"tama8_In"}, {}, false},
      {8, {8}, {}, {{"Coin_In[0]", 2}}, true},
      {8, {8}, {}, {{"Coin_In[1]", 3}}, false},
      {8, {8}, {"MoveManager.t7open"}, {}, true},
      {8, {18}, {"tama9_In"}, {}, true},
      {8, {18}, {"MoveManager.t7open"}, {}, false},
      {8, {18, 28}, {"tama9_In"}, {}, false},
      {9, {9}, {}, {{"Coin_In[1]", 3}}, true},
      {9, {9}, {}, {{"Coin_In[1]", 1}}, false},
      {9, {9}, {"MoveManager.t7open"}, {}, true},
      {9, {19}, {}, {{"Set_In[3]", 1}}, true},
      {9, {19}, {}, {{"Set_In[0]", 2}}, false},
      {9, {19}, {}, {{"Set_In[4]", 1}}, false},
      {9, {19}, {}, {{"Coin_In[1]", 3}}, false},
      {9, {19, 29}, {}, {{"Set_In[0]", 1}}, false},
      // Slot 10: the key once turned; lion-dog Un once in a hollow.
      {10, {10}, {"key_In"}, {}, true},
      {10, {10}, {}, {}, false},
      {10, {20}, {"key_In"}, {}, false},
      {10, {20}, {}, {{"Set_In[1]", 2}}, true},
      {10, {20}, {}, {{"Set_In[1]", 1}}, false},
      {10, {20}, {}, {{"Set_In[5]", 2}}, false},
      {10, {20, 30}, {}, {{"Set_In[2]", 2}}, false},
      // A third item held alone is never marked, though the first part does not ask for it.
      {2, {22}, {"tama_In"}, {}, false},
      {3, {23, 4}, {}, {}, false},
      {4, {24}, {"tama6_In"}, {}, false},
      {5, {25}, {"nezi_In", "nezi2_In"}, {}, false},
      {6, {26}, {"tama2_In"}, {}, false},
      {7, {27}, {"MoveManager.t7open"}, {{"Coin_In[0]", 1}}, false},
      {8, {28}, {"MoveManager.t7open"}, {{"Coin_In[0]", 2}}, false},
      {9, {29}, {"MoveManager.t7open"}, {{"Coin_In[0]", 3}}, false},
      {10, {30}, {"key_In"}, {}, false},
  };
  return cases;
}

class CrossedOutTest : public ItemSceneTest {};

TEST_F(CrossedOutTest, EachPartOfEachRuleMarksItsSlot) {
  for (const MarkCase& c : markCases()) {
    enter();
    for (int n : c.held) set("haveItem" + std::to_string(n), 1);
    for (const char* field : c.ones) set(field, 1);
    for (const auto& [place, value] : c.places) set(place, value);
    frame();
    std::string state;
    for (int n : c.held) state += std::to_string(n) + " ";
    for (const char* field : c.ones) state += std::string(field) + " ";
    for (const auto& [place, value] : c.places) state += place + ("=" + std::to_string(value));
    EXPECT_EQ(active("Item_Kesi[" + std::to_string(c.slot - 1) + "]"), c.marked)
        << "slot " << c.slot << " with " << state;
  }
}

TEST_F(CrossedOutTest, ANewGameMarksNothing) {
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(active("Item_Kesi[" + std::to_string(k) + "]")) << k;
}

TEST_F(CrossedOutTest, AMarkGoesAgainWhenItsReasonGoes) {
  hold({7});
  set("Coin_In[1]", 1);
  frame();
  EXPECT_TRUE(active("Item_Kesi[6]"));
  set("Coin_In[1]", 0);
  frame();
  EXPECT_FALSE(active("Item_Kesi[6]")) << "the coin taken out of its hole";
}

}  // namespace
