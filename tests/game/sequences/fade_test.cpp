// The fade overlays: alpha follows the clock from the first shown frame, unclamped, while red,
// green and blue stay; a hidden cover's clock stands still.
#include "game/sequences/fade.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace {

using testing_support::TempContent;
using testing_support::TestEngine;

class FadeTest : public ::testing::Test {
 protected:
  FadeTest() {
    content.write("p.svg", "<svg/>");
    // Both covers last two seconds and start at opposite ends: In at alpha 1, Out at 0. Red, green
    // and blue differ from each other so that a mix-up between channels would show.
    content.scene("Fades", R"({"scene": "Fades", "pictures": {"p": "p.svg"}, "objects": [
      {"name": "In", "image": {"picture": "p", "color": [0.2, 0.4, 0.6, 1]},
       "components": [{"class": "fadein", "fields": {"fadetime": 2}}]},
      {"name": "Out", "image": {"picture": "p", "color": [0.2, 0.4, 0.6, 0]},
       "components": [{"class": "fadeout", "fields": {"fadetime": 2}}]}]})");
    // The engine is built only after the files are written, hence the pointer. It is declared
    // after content, so it is destroyed before the directory it was given.
    t = std::make_unique<TestEngine>(content.dir());
    t->load("Fades");
  }
  float alpha(const char* name) { return t->object(name).image()->color().a; }

  TempContent content;
  std::unique_ptr<TestEngine> t;
};

TEST_F(FadeTest, AlphaFollowsTheClockFromTheFirstFrameAndKeepsGoingPastTheEnd) {
  // Each frame is 0.5 seconds of a 2-second fade, a step of 0.25. The fourth frame completes it,
  // and the fifth goes past the end to -0.25 and 1.25.
  const float fadingIn[] = {0.75f, 0.5f, 0.25f, 0.0f, -0.25f};
  const float fadingOut[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
  for (int frame = 0; frame < 5; ++frame) {
    t->frames(1, 0.5f);
    EXPECT_FLOAT_EQ(alpha("In"), fadingIn[frame]) << "frame " << frame;
    EXPECT_FLOAT_EQ(alpha("Out"), fadingOut[frame]) << "frame " << frame;
  }
}

TEST_F(FadeTest, OnlyAlphaChanges) {
  t->frames(3, 0.5f);
  for (const char* name : {"In", "Out"}) {
    platform::Color c = t->object(name).image()->color();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
  }
}

TEST_F(FadeTest, AHiddenCoverContinuesFromWhereItStoodWhenShownAgain) {
  t->frames(2, 0.5f);
  t->object("Out").setActive(false);
  // These 1.5 seconds must not count. If they did, the last check would find 1.5 instead of 0.75.
  t->frames(3, 0.5f);
  EXPECT_FLOAT_EQ(alpha("Out"), 0.5f);
  t->object("Out").setActive(true);
  t->frames(1, 0.5f);
  EXPECT_FLOAT_EQ(alpha("Out"), 0.75f);
}

TEST_F(FadeTest, TheClockStartsWhenTheCoverIsFirstShownNotWhenTheSceneLoads) {
  t->object("In").setActive(false);
  t->frames(4, 0.5f);
  // Still the scene's own alpha: two seconds have passed, enough for a whole fade, yet a hidden
  // cover is not touched. The first shown frame then gives 0.75, as if the scene had just started.
  EXPECT_FLOAT_EQ(alpha("In"), 1.0f);
  t->object("In").setActive(true);
  t->frames(1, 0.5f);
  EXPECT_FLOAT_EQ(alpha("In"), 0.75f);
}

}  // namespace
