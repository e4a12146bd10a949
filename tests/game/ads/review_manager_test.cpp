// The review button's second handler and the touch-through button on the real game scene.
#include "game/ads/review_manager.h"

#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::SceneTest;

// Tests two separate things on a game scene that the constructor enters anew for each test: the
// follow-up call a review press schedules, and taps that pass through a button. Follow-ups are
// counted as a difference from the engine's pending calls beforehand, so calls the scene itself
// has waiting do not matter.
class ReviewAndTouchTest : public SceneTest {
 protected:
  ReviewAndTouchTest() { enter("GameScene"); }
  // The ASSERT leaves only this helper when it fails; the calling test carries on.
  void review() { ASSERT_EQ(t.engine.callHandler("ReviewManager", "PushButtonReview_0"), ""); }
};

TEST_F(ReviewAndTouchTest, EachPressWithTheDoorOpenSchedulesOneEmptyFollowUp) {
  const struct {
    int door;
    int presses;
    std::size_t scheduled;
  } cases[] = {{0, 1, 0}, {0, 3, 0}, {1, 1, 1}, {1, 2, 2}};
  for (const auto& [door, presses, scheduled] : cases) {
    SCOPED_TRACE("door " + std::to_string(door) + ", " + std::to_string(presses) + " presses");
    mm().door = door;
    const std::size_t before = t.engine.pendingCalls();
    for (int i = 0; i < presses; ++i) review();
    EXPECT_EQ(t.engine.pendingCalls(), before + scheduled);
    // Long enough for every follow-up to run. No fault and an unchanged door show that running
    // them had no effect there.
    advance(10.1);
    EXPECT_EQ(t.engine.pendingCalls(), before) << "the follow-ups have run";
    EXPECT_TRUE(t.engine.takeFaults().empty());
    EXPECT_EQ(mm().door, door);
  }
}

TEST_F(ReviewAndTouchTest, TheRateButtonOpensTheStorePageAndSchedulesTheFollowUp) {
  mm().door = 1;
  mm().OPENURL_Gamen->setActive(true);
  t.frames(1);
  // Counted after the frame, so anything that showing the screen schedules is not taken for the
  // follow-up.
  const std::size_t before = t.engine.pendingCalls();
  EXPECT_EQ(t.engine.press("AAPush_Review"), "");
  EXPECT_EQ(t.browser.take(), std::vector<std::string>{mm().storePageUrl});
  EXPECT_EQ(t.engine.pendingCalls(), before + 1);
}

// The music indicators are touch-through buttons lying on the music switch.
TEST_F(ReviewAndTouchTest, ATapOnATouchThroughButtonReachesTheButtonBeneath) {
  press("AAAAMenu_open");
  t.frames(1);
  for (const char* indicator : {"BGMON_Go", "BGMOFF_Go"}) {
    SCOPED_TRACE(indicator);
    // Each tap flips the switch between 0 and 1, so the second indicator is tapped in the opposite
    // state to the first.
    const int before = mm().BGMOFF_In;
    const auto rect = t.engine.visibleRect(t.object(indicator));
    const auto where = t.engine.tap(rect.x + rect.w / 2, rect.y + rect.h / 2);
    ASSERT_NE(where.receiver, nullptr);
    EXPECT_EQ(where.receiver->name(), "AAAABGM_ONOFF");
    ASSERT_EQ(where.refused.size(), 1u);
    EXPECT_EQ(where.refused[0]->name(), indicator);
    EXPECT_EQ(mm().BGMOFF_In, 1 - before);
    t.frames(1);
  }
}

}  // namespace
