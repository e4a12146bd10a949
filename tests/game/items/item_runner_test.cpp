// The built `escape` runner on the real content: a pickup by call shows in the bar on the next
// frame and its pickup object leaves the view, and the content passes `escape check`.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_escape.h"

namespace {

TEST(ItemRunner, APickupShowsInTheBarOnTheNextFrame) {
  const auto [lines, status] = support::runEscape(
      "run --memory-store --scene GameScene",
      {"frames 1", "get ItemManager.item5[1]", "get ItemManager.Item5_Icon.picture",
       "call ItemManager.Push_Item5Get", "frames 1", "get ItemManager.Item5_Icon.picture",
       "get ItemManager.Item5_Ari.active", "sounds"});
  ASSERT_EQ(lines.size(), 8u);
  const std::string entry1 = lines[1];
  EXPECT_NE(entry1, "-");
  EXPECT_NE(lines[2], entry1) << "before the pickup slot 5 is empty";
  EXPECT_EQ(lines[3], "ok");
  EXPECT_EQ(lines[5], entry1) << "slot 5 shows entry 1 of item5";
  EXPECT_EQ(lines[6], "0") << "the grip is gone from the cushion";
  EXPECT_EQ(lines[7], "ItemManager:get");
  EXPECT_EQ(status, 0);
}

TEST(ItemRunner, TheContentPassesTheCheck) {
  const auto [lines, status] = support::runEscape("check");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().find("0 faults") != std::string::npos, true) << lines.back();
  EXPECT_EQ(status, 0);
}

}  // namespace
