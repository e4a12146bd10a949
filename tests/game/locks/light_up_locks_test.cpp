// The light-up locks. Ordered locks (candles, zodiac plaques, cups) light one mark per press for
// good, climb the code one step per mark lit in order and unlight everything a moment after a
// wrong order; pattern locks (mirror lamps, ema windows) toggle marks and write code 1 when the
// lit marks form their pattern.
#include <string>
#include <vector>

#include "tests/game/locks/lock_fixture.h"

namespace {

using lock_testing::B;
using lock_testing::LockTest;

// An ordered lock as data, so one test body serves candles, plaques and cups. Handler names are
// the buttons prefix plus a number from 1, and button n lights entry n - 1 of lit and of marks.
struct OrderedLockFields {
  const char* buttons;
  platform::IntList B::*lit;
  platform::ObjectList B::*marks;
  int count;
  const char* missReset;
  double missDelay;
};
const OrderedLockFields kCandle{"Push_Candle_", &B::Candle_In, &B::Candle_Go, 6,
                                "Candle_Miss",  0.38};
const OrderedLockFields kTentou1{
    "APush_Tentou1_", &B::Tentou1_In, &B::Tentou1_Go, 4, "ATentou1_Miss", 0.2};
const OrderedLockFields kTentou4{
    "APush_Tentou4_", &B::Tentou4_In, &B::Tentou4_Go, 4, "ATentou4_Miss", 0.2};

// presses and codes run in parallel: codes[i] is expected right after presses[i]. Both need the
// same length and at least one entry, as codes.back() is read at the end.
struct OrderedCase {
  const char* name;
  const OrderedLockFields* lock;
  int selection;  // the item-bar slot selected
  int codeBefore;
  std::vector<int> presses;  // button numbers
  std::vector<int> codes;    // the code after each press
  bool miss;                 // the last press schedules the miss reset
};

// The left-over rows pin how a plaque step is judged: by the marks lit and by the code before it.
// Plaques pressed 1 2 3 4 from code 3 end at 4, since the last press finds all lit and a 3; from 4
// even the right order changes nothing and ends in a miss. Cups pressed 1 2 3 4 stay at 1,
// although cup 4 raises 1 to 2 when it is pressed second.
const std::vector<OrderedCase>& orderedCases() {
  static const std::vector<OrderedCase> cases = {
      {"candles in order", &kCandle, 0, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, false},
      {"candle 1 first whatever the code", &kCandle, 0, 3, {1}, {1}, false},
      {"candle 2 first leaves the code", &kCandle, 0, 4, {2}, {4}, false},
      {"candles out of order", &kCandle, 0, 0, {2, 1, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, true},
      {"plaques in race order", &kTentou1, 0, 0, {2, 3, 1, 4}, {1, 2, 3, 4}, false},
      {"plaques out of order", &kTentou1, 0, 0, {1, 2, 3, 4}, {0, 0, 0, 0}, true},
      {"plaques after a left-over 3", &kTentou1, 0, 3, {1, 2, 3, 4}, {3, 3, 3, 4}, false},
      {"plaques after a left-over 4", &kTentou1, 0, 4, {2, 3, 1, 4}, {4, 4, 4, 4}, true},
      {"plaques after a left-over 5", &kTentou1, 0, 5, {2, 3, 1, 4}, {5, 5, 5, 5}, true},
      {"plaques after a left-over 6", &kTentou1, 0, 6, {4, 3, 2, 1}, {6, 6, 6, 6}, true},
      {"cups in order with slot 1", &kTentou4, 1, 0, {1, 4, 2, 3}, {1, 2, 3, 4}, false},
      {"cups out of order with slot 1", &kTentou4, 1, 0, {1, 2, 3, 4}, {1, 1, 1, 1}, true},
  };
  return cases;
}

class LightUpTest : public LockTest {
 protected:
  void press(const OrderedLockFields& lock, int button) {
    call(lock.buttons + std::to_string(button));
  }
  std::vector<int> unlit(int count) { return std::vector<int>(count, 0); }
};

TEST_F(LightUpTest, OrderedLocksClimbTheCodeOnlyInTheRightOrderAndResetAfterAMiss) {
  for (const OrderedCase& c : orderedCases()) {
    const OrderedLockFields& lock = *c.lock;
    items().item_Flame_Set = c.selection;
    locks().buttonNo = c.codeBefore;
    std::vector<int> lit = unlit(lock.count);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      press(lock, c.presses[i]);
      lit[c.presses[i] - 1] = 1;
      EXPECT_EQ(locks().buttonNo, c.codes[i]) << c.name << ", press " << i + 1;
      EXPECT_EQ(flags(lock.lit, lock.count), lit) << c.name << ", press " << i + 1;
      EXPECT_EQ(shownMarks(lock.marks, lock.count), lit) << c.name << ", press " << i + 1;
    }
    // No time passes between the presses, so the delay runs from the last one: candles are checked
    // at 0.33 s and 0.43 s around their 0.38 s, the others at 0.15 s and 0.25 s.
    advance(lock.missDelay - 0.05);
    EXPECT_EQ(flags(lock.lit, lock.count), lit) << c.name << ": still lit before the reset";
    advance(0.1);
    if (c.miss) {
      EXPECT_EQ(flags(lock.lit, lock.count), unlit(lock.count)) << c.name;
      EXPECT_EQ(shownMarks(lock.marks, lock.count), unlit(lock.count)) << c.name;
      EXPECT_EQ(locks().buttonNo, 0) << c.name;
    } else {
      EXPECT_EQ(locks().buttonNo, c.codes.back()) << c.name;
    }
    // Needed after solved and unfinished cases, whose marks stay lit and would spoil the next case
    // on the same lock. The code is set afresh at the top of the loop.
    call(lock.missReset);  // all unlit for the next case
  }
}

TEST_F(LightUpTest, CandlesSoundWhenOneLightsAndRefuseWhileAnythingIsSelectedOrTheScrollIsOpen) {
  press(kCandle, 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(&B::fire)});
  press(kCandle, 1);  // already lit: the table is read again, nothing sounds
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(locks().buttonNo, 1);
  struct Refusal {
    const char* name;
    int selection;
    int t1open;
  };
  for (const auto& [refusal, selection, t1open] :
       {Refusal{"an item selected", 3, 0}, Refusal{"the scroll open", 0, 1}}) {
    items().item_Flame_Set = selection;
    testing_support::intField(mm(), "t1open") = t1open;
    // Cleared so that a refused press on candle 1 can be told from an accepted one: it is already
    // lit, and reading the table again would put the code back to 1.
    locks().buttonNo = 0;
    press(kCandle, 2);
    press(kCandle, 1);
    EXPECT_TRUE(sounds().empty()) << refusal;
    EXPECT_EQ(flags(kCandle.lit, 6), (std::vector<int>{1, 0, 0, 0, 0, 0})) << refusal;
    EXPECT_EQ(locks().buttonNo, 0) << refusal;
    items().item_Flame_Set = 0;
    testing_support::intField(mm(), "t1open") = 0;
  }
}

TEST_F(LightUpTest, PressingTheSolvedCandlesAgainUnlightsThemEvenAfterTheKettleBoxOpened) {
  for (int button = 1; button <= 6; ++button) press(kCandle, button);
  ASSERT_EQ(locks().buttonNo, 6);
  // Unlike t1open, this flag does not make the candles refuse.
  testing_support::intField(mm(), "t5open") = 1;
  press(kCandle, 3);
  advance(0.1);
  press(kCandle, 5);  // a second reset is scheduled while the first is pending
  // The resets are due at 0.38 s and, for the press at 0.1 s, at 0.48 s. At 0.3 s all is still
  // lit, at 0.4 s the first has run, and by 0.6 s the second has put out candle 1, lit in between.
  advance(0.2);
  EXPECT_EQ(flags(kCandle.lit, 6), std::vector<int>(6, 1));
  EXPECT_EQ(locks().buttonNo, 6);
  advance(0.1);
  EXPECT_EQ(flags(kCandle.lit, 6), std::vector<int>(6, 0));
  EXPECT_EQ(locks().buttonNo, 0);
  press(kCandle, 1);
  advance(0.2);  // the second reset still runs and takes the fresh start with it
  EXPECT_EQ(flags(kCandle.lit, 6), std::vector<int>(6, 0));
  EXPECT_EQ(locks().buttonNo, 0);
}

TEST_F(LightUpTest, PlaquesAndCupsSoundOnEveryPressOnAnUnlitMarkAndIgnoreLitOnes) {
  struct Case {
    const OrderedLockFields* lock;
    platform::SoundRef B::*sound;
    int selection;
    const char* openedFlag;
  };
  for (const Case& c : {Case{&kTentou1, &B::Ki_Oto, 0, "MoveManager.t3open"},
                        Case{&kTentou4, &B::Sake_Oto, 1, "MoveManager.t11open"}}) {
    items().item_Flame_Set = c.selection;
    press(*c.lock, 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(c.sound)}) << c.lock->buttons;
    press(*c.lock, 2);
    EXPECT_TRUE(sounds().empty()) << c.lock->buttons;
    // Once the place is open an unlit mark still answers with the sound, and stays unlit.
    intField(c.openedFlag) = 1;
    // Plaque 2, first in the race order, has raised the code to 1; starting again from 0 lets the
    // check below tell whether the next press writes one.
    locks().buttonNo = 0;
    press(*c.lock, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(c.sound)}) << c.lock->buttons;
    EXPECT_EQ(flags(c.lock->lit, 4), (std::vector<int>{0, 1, 0, 0})) << c.lock->buttons;
    EXPECT_EQ(locks().buttonNo, 0) << c.lock->buttons;
    intField(c.openedFlag) = 0;
  }
}

TEST_F(LightUpTest, CupsTakeAPourOnlyWithSlotOneSelectedAndKeepTheSelection) {
  for (int selection : {0, 2, 10}) {
    items().item_Flame_Set = selection;
    press(kTentou4, 1);
    EXPECT_TRUE(sounds().empty()) << "slot " << selection;
    EXPECT_EQ(flags(kTentou4.lit, 4), unlit(4)) << "slot " << selection;
    EXPECT_EQ(locks().buttonNo, 0) << "slot " << selection;
  }
  items().item_Flame_Set = 1;
  for (int button : {1, 4, 2, 3}) press(kTentou4, button);
  EXPECT_EQ(locks().buttonNo, 4);
  // Pouring does not use up the selection, which lets the four cups be filled in a row without
  // choosing slot 1 again.
  EXPECT_EQ(items().item_Flame_Set, 1);
}

TEST_F(LightUpTest, ASolvedPlaqueLockIgnoresFurtherPressesAndKeepsItsCode) {
  for (int button : {2, 3, 1, 4}) press(kTentou1, button);
  sounds();
  for (int button = 1; button <= 4; ++button) press(kTentou1, button);
  // Longer than the 0.2 s reset delay, so a reset scheduled by these presses would have shown.
  // Solved candles behave the other way and unlight when pressed again.
  advance(0.3);
  EXPECT_EQ(locks().buttonNo, 4);
  EXPECT_EQ(flags(kTentou1.lit, 4), std::vector<int>(4, 1));
  EXPECT_TRUE(sounds().empty());
}

// No reset handler or delay here: marks toggle, so a wrong lamp or window is undone by pressing it
// again.
struct PatternLockFields {
  const char* buttons;
  platform::IntList B::*lit;
  platform::ObjectList B::*marks;
  int count;
  platform::SoundRef B::*sound;
  const char* openedFlag;
};
const PatternLockFields kTentou2{"APush_Tentou2_", &B::Tentou2_In,      &B::Tentou2_Go, 8,
                                 &B::Ki_Oto,       "MoveManager.t4open"};
const PatternLockFields kTentou3{"APush_Tentou3_", &B::Tentou3_In,       &B::Tentou3_Go, 5,
                                 &B::push1,        "MoveManager.t10open"};

struct PatternCase {
  const char* name;
  const PatternLockFields* lock;
  int codeBefore;
  std::vector<int> presses;
  std::vector<int> codes;
};

// The code is written only when the lit marks match the pattern exactly; other presses leave it.
// Lamps 1 2 2 5 8 2 from code 3 have 1, 5 and 8 lit after five presses, and the last 2 completes 1
// 2 5 8 and writes 1.
TEST_F(LightUpTest, PatternLocksToggleMarksAndWriteCodeOneWhenThePatternForms) {
  const PatternCase cases[] = {
      {"lamps 1 2 5 8 in any order", &kTentou2, 0, {8, 5, 2, 1}, {0, 0, 0, 1}},
      {"breaking the lamp pattern keeps the code",
       &kTentou2,
       0,
       {1, 2, 5, 8, 3, 3},
       {0, 0, 0, 1, 1, 1}},
      {"a lamp toggled off and on again", &kTentou2, 3, {1, 2, 2, 5, 8, 2}, {3, 3, 3, 3, 3, 1}},
      {"windows 2 and 4", &kTentou3, 0, {2, 4}, {0, 1}},
      {"a left-over code stays until the windows match", &kTentou3, 4, {1, 2, 4, 1}, {4, 4, 4, 1}},
      {"all windows lit is no pattern", &kTentou3, 0, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}},
  };
  for (const PatternCase& c : cases) {
    const PatternLockFields& lock = *c.lock;
    locks().buttonNo = c.codeBefore;
    std::vector<int> lit(lock.count, 0);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      call(lock.buttons + std::to_string(c.presses[i]));
      lit[c.presses[i] - 1] ^= 1;
      EXPECT_EQ(locks().buttonNo, c.codes[i]) << c.name << ", press " << i + 1;
      EXPECT_EQ(flags(lock.lit, lock.count), lit) << c.name << ", press " << i + 1;
      EXPECT_EQ(shownMarks(lock.marks, lock.count), lit) << c.name << ", press " << i + 1;
      EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(lock.sound)}) << c.name;
    }
    // Each lit mark is pressed once more to toggle it off. A pattern formed on the way may write
    // the code, which the next case sets anew.
    for (int mark = 1; mark <= lock.count; ++mark)  // back to all unlit for the next case
      if (lit[mark - 1]) call(lock.buttons + std::to_string(mark));
    // Drops the sounds of those presses, so the next case's first check finds exactly one.
    sounds();
  }
}

TEST_F(LightUpTest, PatternLocksIgnorePressesSilentlyOnceTheirPlaceIsOpen) {
  for (const PatternLockFields* lock : {&kTentou2, &kTentou3}) {
    intField(lock->openedFlag) = 1;
    // The mark starts unlit, so an accepted press would show as a 1 in the list.
    call(lock->buttons + std::string("2"));
    EXPECT_EQ(flags(lock->lit, lock->count), std::vector<int>(lock->count, 0)) << lock->buttons;
    EXPECT_EQ(shownMarks(lock->marks, lock->count), std::vector<int>(lock->count, 0));
    EXPECT_TRUE(sounds().empty()) << lock->buttons;
  }
}

}  // namespace
