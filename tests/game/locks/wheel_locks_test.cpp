// The wheel locks, the five symbol locks and the four Iroiro locks: each press turns one wheel
// through the first entries of its own list and back to the first, a wheel showing a picture
// outside them stays, every wheel on its target writes code 1, and an opened place silences the
// lock.
#include <string>
#include <vector>

#include "tests/game/locks/lock_fixture.h"

namespace {

using lock_testing::B;
using lock_testing::LockTest;

struct WheelCase {
  const char* buttons;  // handler of wheel W: this and W
  platform::ObjectList B::*wheels;
  std::vector<platform::PictureList B::*> lists;  // one per wheel
  int cycle;
  std::vector<int> target;
  const char* openedFlag;
  platform::SoundRef B::*sound;
};

const std::vector<WheelCase>& wheelCases() {
  static const std::vector<WheelCase> cases = {
      {"Push_Change1_",
       &B::Change1_Go,
       {&B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp, &B::Change1_Sp},
       6,
       {5, 5, 5, 5},
       "MoveManager.t1open",
       &B::push2},
      {"Push_Change2_",
       &B::Change2_Go,
       {&B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp, &B::Change2_Sp},
       6,
       {5, 5, 5, 5},
       "MoveManager.t1open",
       &B::push2},
      {"Push_Change3_",
       &B::Change3_Go,
       {&B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp, &B::Change3_Sp},
       6,
       {5, 5, 5, 5},
       "MoveManager.t1open",
       &B::push2},
      {"Push_Change4_",
       &B::Change4_Go,
       {&B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp, &B::Change4_Sp},
       6,
       {5, 5, 5, 5},
       "MoveManager.t1open",
       &B::push2},
      {"Push_Change5_",
       &B::Change5_Go,
       {&B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp, &B::Change5_Sp},
       6,
       {5, 5, 5, 5},
       "MoveManager.t1open",
       &B::push2},
      {"APush_Iroiro1_",
       &B::Iroiro1_Go,
       {&B::Iroiro1_1_Sp, &B::Iroiro1_2_Sp},
       4,
       {1, 3},
       "MoveManager.t1open",
       &B::Ki_Oto},
      {"APush_Iroiro2_",
       &B::Iroiro2_Go,
       {&B::Iroiro2_1_Sp, &B::Iroiro2_2_Sp, &B::Iroiro2_3_Sp, &B::Iroiro2_4_Sp},
       4,
       {0, 3, 2, 1},
       "MoveManager.t2open",
       &B::push1},
      {"APush_Iroiro3_",
       &B::Iroiro3_Go,
       {&B::Iroiro3_1_Sp, &B::Iroiro3_2_Sp},
       3,
       {1, 2},
       "MoveManager.t8open",
       &B::Ki_Oto},
      {"APush_Iroiro4_",
       &B::Iroiro4_Go,
       {&B::Iroiro4_1_Sp, &B::Iroiro4_2_Sp},
       6,
       {5, 3},
       "MoveManager.t12open",
       &B::push1},
  };
  return cases;
}

class WheelLockTest : public LockTest {
 protected:
  std::string handler(const WheelCase& lock, int wheel) {
    return lock.buttons + std::to_string(wheel + 1);
  }
  platform::PictureRef entry(const WheelCase& lock, int wheel, int k) {
    return (locks().*lock.lists[wheel])[k];
  }
  void setWheel(const WheelCase& lock, int wheel, int k) {
    show(lock.wheels, wheel, entry(lock, wheel, k));
  }
  int wheels(const WheelCase& lock) { return static_cast<int>(lock.lists.size()); }
  // Wheel W on entry starts[W].
  void setWheels(const WheelCase& lock, const std::vector<int>& starts) {
    for (int w = 0; w < wheels(lock); ++w) setWheel(lock, w, starts[w]);
  }
};

TEST_F(WheelLockTest, APressTurnsItsWheelThroughItsCycleAndBackWithTheLocksSound) {
  for (const WheelCase& lock : wheelCases()) {
    for (int w = 0; w < wheels(lock); ++w) {
      setWheel(lock, w, 0);
      for (int press = 1; press <= lock.cycle; ++press) {
        call(handler(lock, w));
        EXPECT_EQ(shown(lock.wheels, w), entry(lock, w, press % lock.cycle))
            << handler(lock, w) << " press " << press;
        EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(lock.sound)}) << handler(lock, w);
      }
    }
  }
}

TEST_F(WheelLockTest, ThePressThatBringsTheLastWheelOntoItsTargetWritesCodeOne) {
  for (const WheelCase& lock : wheelCases()) {
    // Every wheel one entry past its target: cycle − 1 presses each bring it round.
    std::vector<int> starts;
    for (int target : lock.target) starts.push_back((target + 1) % lock.cycle);
    setWheels(lock, starts);
    locks().buttonNo = 3;  // a code left by another lock
    for (int w = 0; w < wheels(lock); ++w)
      for (int press = 1; press < lock.cycle; ++press) {
        call(handler(lock, w));
        const bool last = w == wheels(lock) - 1 && press == lock.cycle - 1;
        EXPECT_EQ(locks().buttonNo, last ? 1 : 3) << handler(lock, w) << " press " << press;
      }
    // Turning a wheel off the solution keeps the code; the press still sounds.
    sounds();
    call(handler(lock, 0));
    EXPECT_EQ(locks().buttonNo, 1) << lock.buttons;
    EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(lock.sound)}) << lock.buttons;
  }
}

TEST_F(WheelLockTest, AWheelShowingAPictureOutsideItsCycleStaysButTheCheckAndSoundStillRun) {
  for (const WheelCase& lock : wheelCases()) {
    std::vector<platform::PictureRef> outside = {locks().Button1_Sp[0]};  // another lock's
    if (lock.cycle < 6) outside.push_back(entry(lock, 0, lock.cycle));    // past the cycle
    for (platform::PictureRef picture : outside) {
      setWheels(lock, lock.target);
      show(lock.wheels, 0, picture);
      locks().buttonNo = 0;
      call(handler(lock, 0));
      EXPECT_EQ(shown(lock.wheels, 0), picture) << lock.buttons;
      EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(lock.sound)}) << lock.buttons;
      // Bringing the last other wheel onto its target is no solution while wheel 1 is off.
      setWheel(lock, 1, (lock.target[1] + lock.cycle - 1) % lock.cycle);
      call(handler(lock, 1));
      EXPECT_EQ(shown(lock.wheels, 1), entry(lock, 1, lock.target[1])) << lock.buttons;
      EXPECT_EQ(locks().buttonNo, 0) << lock.buttons;
      sounds();
    }
  }
}

TEST_F(WheelLockTest, AllWheelsStartingOnTheTargetAreNotSolvedByTheFirstPress) {
  for (const WheelCase& lock : wheelCases()) {
    setWheels(lock, lock.target);
    locks().buttonNo = 0;
    call(handler(lock, 2 % wheels(lock)));
    EXPECT_EQ(locks().buttonNo, 0) << lock.buttons;
  }
}

TEST_F(WheelLockTest, OnceItsPlaceIsOpenALockIgnoresPressesSilently) {
  for (const WheelCase& lock : wheelCases()) {
    std::vector<int> starts;
    for (int target : lock.target) starts.push_back((target + lock.cycle - 1) % lock.cycle);
    setWheels(lock, starts);
    locks().buttonNo = 2;
    intField(lock.openedFlag) = 1;
    for (int w = 0; w < wheels(lock); ++w) call(handler(lock, w));
    for (int w = 0; w < wheels(lock); ++w)
      EXPECT_EQ(shown(lock.wheels, w), entry(lock, w, starts[w])) << handler(lock, w);
    EXPECT_EQ(locks().buttonNo, 2) << lock.buttons;
    EXPECT_TRUE(sounds().empty()) << lock.buttons;
    intField(lock.openedFlag) = 0;
  }
}

}  // namespace
