// The button-sequence locks: the result code is the lock's progress, mapped by each press through
// the lock's transition table; the window shows the pressed button for 0.2 s and presses in that
// time are ignored.
#include <string>
#include <vector>

#include "tests/game/locks/lock_fixture.h"

namespace {

using lock_testing::B;
using lock_testing::LockTest;

struct SequenceLockFields {
  const char* name;
  const char* buttons[2];
  platform::SceneObject* B::*window;
  platform::PictureList B::*pictures;
  platform::SoundRef B::*sound;
  // The code after button 1 and after button 2, for the codes before in kCodesBefore.
  std::vector<int> after[2];
};

// Every column of the tables, and codes that fall under "any other" on both sides.
const std::vector<int> kCodesBefore = {0, 1, 2, 3, 4, 5, 6, 7, -1};

const SequenceLockFields kLocks[] = {
    //                                                     0  1  2  3  4  5  6  7 -1
    {"sequence lock 1",
     {"Button1_1", "ButtonPass1_2"},
     &B::Button1_Go,
     &B::Button1_Sp,
     &B::Ki_Oto,
     {{1, 2, 1, 4, 1, 1, 1, 1, 1}, {0, 0, 3, 0, 5, 0, 0, 0, 0}}},
    {"sequence lock 2",
     {"ButtonPass2_1", "ButtonPass2_2"},
     &B::Button2_Go,
     &B::Button2_Sp,
     &B::Ki_Oto,
     {{1, 2, 1, 1, 5, 1, 1, 1, 1}, {0, 0, 3, 4, 0, 0, 0, 0, 0}}},
    {"sequence lock 3",
     {"AButtonPass3_1", "AButtonPass3_2"},
     &B::Button3_Go,
     &B::Button3_Sp,
     &B::push1,
     {{1, 0, 0, 4, 0, 0, 0, 0, 0}, {0, 2, 3, 0, 5, 6, 0, 0, 0}}},
};

class SequenceTest : public LockTest {
 protected:
  platform::PictureRef window(const SequenceLockFields& lock) {
    return (locks().*lock.window)->image()->picture();
  }
  platform::PictureRef entry(const SequenceLockFields& lock, int k) {
    return (locks().*lock.pictures)[k];
  }
  // One accepted press, and the restore that frees the lock again.
  void pressAndRelease(const SequenceLockFields& lock, int button) {
    call(lock.buttons[button - 1]);
    advance(0.25);
  }
};

TEST_F(SequenceTest, EveryPressMapsTheCodeThroughItsLocksTable) {
  for (const SequenceLockFields& lock : kLocks)
    for (int button : {1, 2})
      for (std::size_t column = 0; column < kCodesBefore.size(); ++column) {
        locks().buttonNo = kCodesBefore[column];
        pressAndRelease(lock, button);
        EXPECT_EQ(locks().buttonNo, lock.after[button - 1][column])
            << lock.name << ", button " << button << " from " << kCodesBefore[column];
      }
}

TEST_F(SequenceTest, ThePressedButtonShowsFor0_2sWithItsSoundAndPressesMeanwhileAreIgnored) {
  for (const SequenceLockFields& lock : kLocks) {
    ASSERT_EQ(window(lock), entry(lock, 0)) << lock.name;
    for (int button : {1, 2}) {
      locks().buttonNo = 0;
      call(lock.buttons[button - 1]);
      const int code = locks().buttonNo;
      EXPECT_EQ(window(lock), entry(lock, button)) << lock.name;
      EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(lock.sound)}) << lock.name;
      advance(0.1);
      call(lock.buttons[0]);
      call(lock.buttons[1]);
      EXPECT_EQ(locks().buttonNo, code) << lock.name;
      EXPECT_EQ(window(lock), entry(lock, button)) << lock.name;
      EXPECT_TRUE(sounds().empty()) << lock.name;
      advance(0.12);
      EXPECT_EQ(window(lock), entry(lock, 0)) << lock.name;
    }
  }
}

TEST_F(SequenceTest, TheSolutionsAndTheWrongTurnsGiveTheirCodes) {
  struct Entry {
    const SequenceLockFields* lock;
    int codeBefore;
    std::vector<int> presses;
    std::vector<int> codes;
  };
  const Entry entries[] = {
      {&kLocks[0], 0, {1, 1, 2, 1, 2}, {1, 2, 3, 4, 5}},
      {&kLocks[0], 0, {1, 2}, {1, 0}},
      {&kLocks[0], 0, {1, 1, 1}, {1, 2, 1}},
      {&kLocks[0], 4, {2}, {5}},  // a 4 left by another lock
      {&kLocks[1], 0, {1, 1, 2, 2, 1}, {1, 2, 3, 4, 5}},
      {&kLocks[1], 0, {1, 1, 2, 1}, {1, 2, 3, 1}},
      {&kLocks[1], 4, {1}, {5}},
      {&kLocks[2], 0, {1, 2, 2, 1, 2, 2}, {1, 2, 3, 4, 5, 6}},
      {&kLocks[2], 0, {1, 1}, {1, 0}},
      {&kLocks[0], 5, {1}, {1}},  // after a success any press loses it
      {&kLocks[2], 6, {2}, {0}},
  };
  for (const Entry& e : entries) {
    locks().buttonNo = e.codeBefore;
    for (std::size_t i = 0; i < e.presses.size(); ++i) {
      pressAndRelease(*e.lock, e.presses[i]);
      EXPECT_EQ(locks().buttonNo, e.codes[i]) << e.lock->name << ", press " << i + 1;
    }
  }
}

}  // namespace
