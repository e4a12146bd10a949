// The blink buttons: a press flashes its overlay with the press sound until 0.2 s after the first
// press of a burst, and always clears the result code, also once the scroll is open and the
// buttons no longer flash.
#include <string>
#include <vector>

#include "tests/game/locks/lock_fixture.h"

namespace {

using lock_testing::B;
using lock_testing::LockTest;

struct BlinkGroupFields {
  const char* buttons;
  platform::ObjectList B::*overlays;
};
const BlinkGroupFields kGroups[] = {
    {"Push_Tika1_", &B::Tika1_Go},
    {"Push_Tika2_", &B::Tika2_Go},
    {"Push_Tika3_", &B::Tika3_Go},
    {"Push_Tika4_", &B::Tika4_Go},
};

class BlinkTest : public LockTest {
 protected:
  void press(const BlinkGroupFields& group, int button) {
    call(group.buttons + std::to_string(button));
  }
  std::vector<int> flashing(const BlinkGroupFields& group) { return shownMarks(group.overlays, 6); }
  static std::vector<int> only(int button) {
    std::vector<int> out(6, 0);
    if (button) out[button - 1] = 1;
    return out;
  }
};

TEST_F(BlinkTest, APressFlashesItsOverlayForAMomentAndClearsTheCode) {
  for (const BlinkGroupFields& group : kGroups) {
    for (int button : {1, 4, 6}) {
      locks().buttonNo = 5;
      press(group, button);
      EXPECT_EQ(locks().buttonNo, 0) << group.buttons << button;
      EXPECT_EQ(flashing(group), only(button)) << group.buttons << button;
      EXPECT_EQ(sounds(), std::vector<std::string>{lockSound(&B::push2)}) << group.buttons;
      advance(0.15);
      EXPECT_EQ(flashing(group), only(button)) << group.buttons << button;
      advance(0.1);
      EXPECT_EQ(flashing(group), only(0)) << group.buttons << button;
    }
  }
}

TEST_F(BlinkTest, OverlaysOfABurstGoOutTogether0_2sAfterItsFirstPress) {
  for (const BlinkGroupFields& group : kGroups) {
    press(group, 2);
    advance(0.1);
    press(group, 5);
    EXPECT_EQ(flashing(group), (std::vector<int>{0, 1, 0, 0, 1, 0})) << group.buttons;
    advance(0.12);
    EXPECT_EQ(flashing(group), only(0)) << group.buttons;
    advance(0.2);  // the second restore finds nothing left to hide
    EXPECT_EQ(flashing(group), only(0)) << group.buttons;
  }
}

TEST_F(BlinkTest, OnceTheScrollIsOpenAPressOnlyClearsTheCode) {
  testing_support::intField(mm(), "t1open") = 1;
  for (const BlinkGroupFields& group : kGroups) {
    locks().buttonNo = 1;  // a success waiting for its opening button is lost
    press(group, 3);
    EXPECT_EQ(locks().buttonNo, 0) << group.buttons;
    EXPECT_EQ(flashing(group), only(0)) << group.buttons;
    EXPECT_TRUE(sounds().empty()) << group.buttons;
  }
}

}  // namespace
