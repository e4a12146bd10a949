// The locks in the generated game scene against the design (content/design/layout.json): every
// lock and opening button in its view, bound to its handler and reachable there; the design's
// solutions solving the wheels from their starting pictures; marks and windows as the locks
// expect them; the locks the design leaves out parked; each close-up of an ordered light-up lock
// entered afresh.
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"
#include "tests/game/locks/lock_fixture.h"
#include "tests/support/game_design.h"

namespace {

using lock_testing::B;
using lock_testing::LockTest;

const nlohmann::json& design() { return testing_support::gameDesign(); }

class LockSceneTest : public LockTest {
 protected:
  // Keeps the clips the scene assigns. The fixture's other mode writes a clip into each sound
  // field itself, which would hide a field the scene left empty from the wiring tests below.
  LockSceneTest() : LockTest(lock_testing::Clips::AsTheSceneGivesThem) {}
  // Goes straight to a view by writing its name and then running Display, so a test need not
  // follow the hotspots that lead there. The name has to be written before the press.
  void showView(const std::string& view) {
    mm().wallNo = view;
    press("Display");
  }
  // The view cell an object lies in: its nearest ancestor that is a child of the board.
  std::string cellOf(const std::string& name) {
    return testing_support::boardCellOf(t.object(name));
  }
  // Labels have the form "ButtonPassManager.Push_Change1_1", manager first, and are compared as a
  // list, so their number and order count too.
  std::vector<std::string> handlers(const std::string& name) {
    return testing_support::bindingLabels(t.object(name));
  }
};

TEST_F(LockSceneTest, EveryLockAndOpeningButtonOfTheDesignIsBoundAndReachableInItsView) {
  int buttons = 0;
  const nlohmann::json layout = design();
  for (const auto& [view, entry] : layout["views"].items()) {
    for (const auto& button : entry["buttons"]) {
      const std::string kind = button["kind"], name = button["name"];
      // The design lists other kinds of button as well; they are passed over before the count.
      if (kind != "lock" && kind != "open") continue;
      ++buttons;
      EXPECT_EQ(cellOf(name), view) << name;
      // Wheels, lamps and the like report to the lock manager, while an opening button calls the
      // move manager, which consumes the code the lock has written.
      const std::string manager = kind == "open" ? "MoveManager." : "ButtonPassManager.";
      std::vector<std::string> expected;
      for (const std::string handler : button["handlers"]) expected.push_back(manager + handler);
      EXPECT_EQ(handlers(name), expected) << name;
      // The view has to be on screen before the hit test, which asks what a tap would reach there.
      showView(view);
      const auto rect = t.engine.visibleRect(t.object(name));
      // Probes the middle of the visible part of the button. Anything lying over that point and
      // taking taps would be the receiver instead, and the check would fail.
      const auto hit = t.engine.hit(rect.x + rect.w / 2, rect.y + rect.h / 2);
      EXPECT_EQ(hit.receiver, &t.object(name)) << name << " is not reachable in " << view;
    }
  }
  // Without a fixed total, a design whose kinds were renamed or whose views were empty would pass
  // with nothing checked.
  EXPECT_EQ(buttons, 39 + 13);
}

TEST_F(LockSceneTest, TheDesignsPressCountsSolveEachWheelLockFromItsStartingPictures) {
  struct Lock {
    const char* name;
    const char* buttons;
    const char* opening;
    int cycle;
    std::vector<int> target;
    platform::ObjectList B::*wheels;
    std::vector<platform::PictureList B::*> lists;  // wheel W's list
  };
  // Targets are entry numbers in the wheel's list, from 0. The four Change1 wheels share one list,
  // so the same target means the same picture on each; the Iroiro wheels have a list each.
  const Lock placed[] = {
      {"Change1",
       "Push_Change1_",
       "AButton_Pass_Open1",
       6,
       {5, 5, 5, 5},
       &B::Change1_Go,
       {&B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp}},
      {"Iroiro2",
       "APush_Iroiro2_",
       "AButton_Pass_Open2",
       4,
       {0, 3, 2, 1},
       &B::Iroiro2_Go,
       {&B::Iroiro2_1_Sp, &B::Iroiro2_2_Sp, &B::Iroiro2_3_Sp, &B::Iroiro2_4_Sp}},
      {"Iroiro3",
       "APush_Iroiro3_",
       "AButton_Pass_Open8",
       3,
       {1, 2},
       &B::Iroiro3_Go,
       {&B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp}},
      {"Iroiro4",
       "APush_Iroiro4_",
       "AButton_Pass_Open12",
       6,
       {5, 3},
       &B::Iroiro4_Go,
       {&B::Iroiro4_1_Sp, &B::Iroiro4_2_Sp}},
  };
  const auto locksData = design()["locks"];
  for (const Lock& lock : placed) {
    const auto& data = locksData[lock.name];
    // The cycle is the modulus for the press counts below, so the table and the design must agree
    // on it first.
    EXPECT_EQ(data["pictures"].size(), static_cast<std::size_t>(lock.cycle)) << lock.name;
    showView(data["view"]);
    // Clears the code between locks: a 1 left by a lock that failed to open would otherwise let
    // the next one appear solved.
    locks().buttonNo = 0;
    const std::vector<int> start = data["start"];
    // Stops here on a mismatch, since the loops below use the positions in start to index the
    // lists and targets.
    ASSERT_EQ(start.size(), lock.lists.size()) << lock.name;
    for (std::size_t w = 0; w < start.size(); ++w)
      EXPECT_EQ(shown(lock.wheels, static_cast<int>(w)), (locks().*lock.lists[w])[start[w]])
          << lock.name << " wheel " << w + 1 << " starts elsewhere";
    // Wheels turn forward only, so the distance wraps round. Adding the cycle keeps it from going
    // negative: from entry 2 to target 1 in a cycle of 3 it is (1 − 2 + 3) % 3 = 2 presses.
    for (std::size_t w = 0; w < start.size(); ++w)
      for (int n = (lock.target[w] - start[w] + lock.cycle) % lock.cycle; n > 0; --n)
        ASSERT_EQ(t.engine.press(lock.buttons + std::to_string(w + 1)), "") << lock.name;
    // The last wheel press writes code 1, and the opening button puts it back to 0 when it accepts
    // it. That return to 0 is what the test takes as the sign of opening.
    EXPECT_EQ(locks().buttonNo, 1) << lock.name;
    EXPECT_EQ(t.engine.press(lock.opening), "") << lock.name;
    EXPECT_EQ(locks().buttonNo, 0) << lock.name << " did not open";
  }
}

TEST_F(LockSceneTest, EveryWheelListIsFilledToItsSizeAndItsPicturesAreToldApart) {
  const std::vector<platform::PictureList B::*> lists = {
      &B::Change1_Sp,   &B::Change2_Sp,   &B::Change3_Sp,   &B::Change4_Sp,   &B::Change5_Sp,
      &B::Iroiro1_1_Sp, &B::Iroiro1_2_Sp, &B::Iroiro1_3_Sp, &B::Iroiro1_4_Sp, &B::Iroiro2_1_Sp,
      &B::Iroiro2_2_Sp, &B::Iroiro2_3_Sp, &B::Iroiro2_4_Sp, &B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp,
      &B::Iroiro3_3_Sp, &B::Iroiro3_4_Sp, &B::Iroiro4_1_Sp, &B::Iroiro4_2_Sp, &B::Button1_Sp,
      &B::Button2_Sp,   &B::Button3_Sp};
  // Entry l is the cycle of lists[l], so both tables must keep the same order. A list may be
  // longer than its cycle: Iroiro3_1_Sp has 6 entries, of which the wheel turns through 3.
  const int used[] = {6, 6, 6, 6, 6, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 6, 6, 3, 3, 3};
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const platform::PictureList& list = locks().*lists[l];
    // A wheel's position is known only from the picture it shows. Two equal entries within the
    // cycle would make two positions indistinguishable to the lock.
    std::set<platform::PictureRef> seen;
    // Runs over the whole list because entries past the cycle must be filled as well, though those
    // may repeat a picture.
    for (std::size_t k = 0; k < list.size(); ++k) {
      EXPECT_NE(list[k], nullptr) << "list " << l << " entry " << k;
      if (static_cast<int>(k) < used[l]) seen.insert(list[k]);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(used[l])) << "list " << l;
  }
}

TEST_F(LockSceneTest, MarksAndOverlaysStartHiddenAndWindowsIdle) {
  // Counts cover the slots that have a mark, not the full length of the list: Tentou1_Go has 6
  // slots and 4 marks.
  const std::pair<platform::ObjectList B::*, int> marks[] = {
      {&B::Candle_Go, 6},  {&B::Tentou1_Go, 4}, {&B::Tentou2_Go, 8},
      {&B::Tentou3_Go, 5}, {&B::Tentou4_Go, 4}, {&B::Tika1_Go, 6},
      {&B::Tika2_Go, 6},   {&B::Tika3_Go, 6},   {&B::Tika4_Go, 6}};
  for (const auto& [list, count] : marks)
    for (int m = 0; m < count; ++m) {
      // The next check dereferences the slot, so an empty one has to end the test here.
      ASSERT_NE((locks().*list)[m], nullptr) << m;
      EXPECT_FALSE(visible(list, m)) << (locks().*list)[m]->name();
    }
  // Entry 0 is the idle picture, the one a sequence lock's window returns to after showing a
  // pressed button.
  EXPECT_EQ(locks().Button1_Go->image()->picture(), locks().Button1_Sp[0]);
  EXPECT_EQ(locks().Button2_Go->image()->picture(), locks().Button2_Sp[0]);
  EXPECT_EQ(locks().Button3_Go->image()->picture(), locks().Button3_Sp[0]);
}

TEST_F(LockSceneTest, ALitLampLetsTheTapThroughToItsButton) {
  showView("KAGAMIPASS");
  // Button 3 lights the mark in slot 2, as slots count from 0. The mark then lies over its button,
  // and the second press can put it out only if the tap passes through.
  ASSERT_EQ(t.engine.press("APush_Tentou2_3"), "");
  ASSERT_TRUE(visible(&B::Tentou2_Go, 2));
  EXPECT_EQ(t.engine.press("APush_Tentou2_3"), "");
  EXPECT_FALSE(visible(&B::Tentou2_Go, 2));
}

TEST_F(LockSceneTest, TheLocksTheDesignLeavesOutAreParkedWithoutButtons) {
  const std::pair<platform::ObjectList B::*, int> parked[] = {
      {&B::Change2_Go, 4}, {&B::Change3_Go, 4}, {&B::Change4_Go, 4}, {&B::Change5_Go, 4},
      {&B::Iroiro1_Go, 2}, {&B::Candle_Go, 6},  {&B::Tika1_Go, 6},   {&B::Tika2_Go, 6},
      {&B::Tika3_Go, 6},   {&B::Tika4_Go, 6}};
  for (const auto& [list, count] : parked)
    for (int i = 0; i < count; ++i) {
      const std::string name((locks().*list)[i]->name());
      // Parked objects share one board cell, 24_16, instead of lying in the cell of a view.
      EXPECT_EQ(cellOf(name), "24_16") << name;
      EXPECT_TRUE(handlers(name).empty()) << name;
    }
  // The loop above looks at the parked objects themselves; this one makes sure no other button
  // reaches their handlers. Matching part of the label covers a whole group: "Push_Tika" finds
  // Push_Tika1_1 as well as Push_Tika4_6.
  for (const auto* button : t.engine.buttons())
    for (const auto& binding : button->bindings())
      for (const char* unbound : {"Push_Change2", "Push_Change3", "Push_Change4", "Push_Change5",
                                  "APush_Iroiro1", "Push_Candle", "Push_Tika"})
        EXPECT_EQ(binding.label.find(unbound), std::string::npos) << binding.label;
}

// Leaving a solved plaque or cup lock with Back loses its code but keeps every mark lit, which
// no press can undo; entering the close-up again starts the lock over.
TEST_F(LockSceneTest, EnteringAnOrderedLightUpLockStartsItUnlit) {
  struct Entry {
    const char* from;
    const char* hotspot;
    const char* view;
    const char* buttons;
    platform::IntList B::*lit;
    platform::ObjectList B::*marks;
    std::vector<int> order;
    int selection;
  };
  const Entry entries[] = {
      {"HUSUMA",
       "AHusumaR",
       "HUSUMARPASS",
       "APush_Tentou1_",
       &B::Tentou1_In,
       &B::Tentou1_Go,
       {2, 3, 1, 4},
       0},
      {"WAISU",
       "AASakepass",
       "SAKEPASS",
       "APush_Tentou4_",
       &B::Tentou4_In,
       &B::Tentou4_Go,
       {1, 4, 2, 3},
       1},
  };
  for (const Entry& e : entries) {
    items().item_Flame_Set = e.selection;
    // The marks start hidden in the scene, so the first round would pass even without a reset. It
    // leaves the lock solved and lit, and the second round shows that entering clears it.
    for (int round = 0; round < 2; ++round) {
      showView(e.from);
      // Enters by the hotspot rather than by showView, because the reset belongs to the entry and
      // merely displaying the view would not exercise it.
      ASSERT_EQ(t.engine.press(e.hotspot), "") << e.hotspot;
      ASSERT_EQ(mm().wallNo, e.view);
      // The lock's flags and the visible marks are separate state, so both are checked; clearing
      // one alone would leave the picture and the lock disagreeing.
      EXPECT_EQ(flags(e.lit, 4), std::vector<int>(4, 0)) << e.view << " round " << round;
      EXPECT_EQ(shownMarks(e.marks, 4), std::vector<int>(4, 0)) << e.view << " round " << round;
      for (int button : e.order)
        ASSERT_EQ(t.engine.press(e.buttons + std::to_string(button)), "") << e.view;
      // Four presses in the right order bring the code to 4, which proves the lock really was
      // solvable again after the reset.
      EXPECT_EQ(locks().buttonNo, 4) << e.view << " round " << round;
      press("PushButtonBack");
      EXPECT_EQ(locks().buttonNo, 0);
    }
  }
}

// What the game scene leaves empty among the lock manager's fields: objects, sounds, the sound
// player, every entry of every picture list, and the used slots of every object list.
TEST_F(LockSceneTest, TheGameSceneAssignsEveryFieldTheLocksUse) {
  // Slots beyond these counts may stay empty: Iroiro1_Go has 4 slots but needs 2. A new object
  // list in the manager needs a row here.
  const std::map<std::string, std::size_t> usedSlots = {
      {"Candle_Go", 6},  {"Change1_Go", 4}, {"Change2_Go", 4}, {"Change3_Go", 4}, {"Change4_Go", 4},
      {"Change5_Go", 4}, {"Iroiro1_Go", 2}, {"Iroiro2_Go", 4}, {"Iroiro3_Go", 2}, {"Iroiro4_Go", 2},
      {"Tentou1_Go", 4}, {"Tentou2_Go", 8}, {"Tentou3_Go", 5}, {"Tentou4_Go", 4}, {"Tika1_Go", 6},
      {"Tika2_Go", 6},   {"Tika3_Go", 6},   {"Tika4_Go", 6}};
  std::vector<std::string> missing;
  std::size_t objectLists = 0;
  for (const auto& field : B::registry().fields()) {
    // The registry gives an untyped address inside this manager, and the kind decides which type
    // it may be cast to.
    void* at = field.address(locks());
    switch (field.kind) {
      case platform::FieldKind::Object:
      case platform::FieldKind::Sound:
      case platform::FieldKind::SoundPlayer:
        // conect3 is declared for the scene, but nothing in the game reads it.
        if (!*static_cast<void**>(at) && field.name != "conect3") missing.push_back(field.name);
        break;
      // Picture lists are checked to their full length, unlike the object lists, which are checked
      // up to their used slots.
      case platform::FieldKind::PictureList: {
        const auto& list = *static_cast<platform::PictureList*>(at);
        for (std::size_t i = 0; i < list.size(); ++i)
          if (!list[i]) missing.push_back(field.name + "[" + std::to_string(i) + "]");
        break;
      }
      case platform::FieldKind::ObjectList: {
        ++objectLists;
        const auto& list = *static_cast<platform::ObjectList*>(at);
        // A list name absent from the table makes at() throw, so a newly registered object list
        // cannot slip through unchecked.
        for (std::size_t i = 0; i < usedSlots.at(field.name); ++i)
          if (!list[i]) missing.push_back(field.name + "[" + std::to_string(i) + "]");
        break;
      }
      // The remaining kinds hold numbers, for which there is no empty state to look for.
      default:
        break;
    }
  }
  // Comparing with an empty list, rather than testing the size, makes a failure print the names of
  // the fields and slots left empty.
  EXPECT_EQ(missing, std::vector<std::string>{});
  // Catches the opposite mismatch to the lookup above: a row in the table whose list is no longer
  // registered.
  EXPECT_EQ(objectLists, usedSlots.size());
  for (const auto& list : {&B::Change1_Go, &B::Iroiro2_Go})
    for (int w = 0; w < 4; ++w) EXPECT_NE((locks().*list)[w]->image(), nullptr) << w;
}

// The wheel pictures are the puzzle, so no two used entries of a wheel's list may look alike:
// each is a drawing of its own (the design's symbol, or a symbol, number or colour of its own for
// the parked locks), not one placeholder repeated.
TEST_F(LockSceneTest, NoTwoPicturesOfAWheelLookAlike) {
  nlohmann::json scene;
  std::ifstream(ESCAPE_SOURCE_DIR "/content/scenes/game.json") >> scene;
  // Follows a picture's name through the scene's table to its file and returns the content. A file
  // that cannot be opened gives an empty string, which the check below reports; a name absent from
  // the table makes the conversion to a string throw.
  auto drawing = [&](platform::PictureRef picture) {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR "/content/") +
                     scene["pictures"][picture->name()].get<std::string>());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // Iroiro1 and Iroiro3 appear with two lists each, for the two wheels they have handlers for.
  const std::pair<platform::PictureList B::*, int> lists[] = {
      {&B::Change1_Sp, 6},   {&B::Change2_Sp, 6},   {&B::Change3_Sp, 6},   {&B::Change4_Sp, 6},
      {&B::Change5_Sp, 6},   {&B::Iroiro1_1_Sp, 4}, {&B::Iroiro1_2_Sp, 4}, {&B::Iroiro2_1_Sp, 4},
      {&B::Iroiro2_2_Sp, 4}, {&B::Iroiro2_3_Sp, 4}, {&B::Iroiro2_4_Sp, 4}, {&B::Iroiro3_1_Sp, 3},
      {&B::Iroiro3_2_Sp, 3}, {&B::Iroiro4_1_Sp, 6}, {&B::Iroiro4_2_Sp, 6}};
  for (const auto& [list, used] : lists) {
    // Compares file contents, since two pictures with different names could still hold the same
    // drawing and pass a comparison of references.
    std::set<std::string> drawings;
    for (int k = 0; k < used; ++k) {
      const platform::PictureRef picture = (locks().*list)[k];
      const std::string svg = drawing(picture);
      EXPECT_FALSE(svg.empty()) << picture->name();
      drawings.insert(svg);
    }
    EXPECT_EQ(drawings.size(), static_cast<std::size_t>(used)) << (locks().*list)[0]->name();
  }
}

TEST_F(LockSceneTest, TheLockManagerIsWiredToTheOtherManagersAndHasEverySound) {
  // Comparing addresses ties the fields to these very scene objects, where a null check would
  // accept any object.
  EXPECT_EQ(locks().conect, &t.object("MoveManager"));
  EXPECT_EQ(locks().conect2, &t.object("ItemManager"));
  for (platform::SoundRef B::*sound :
       {&B::push1, &B::unlock, &B::open, &B::get, &B::push2, &B::fire, &B::Sake_Oto, &B::Ki_Oto})
    EXPECT_NE(locks().*sound, nullptr);
}

}  // namespace
