// The view dressing on the real game scene: for a table of saved progress, which dressing
// pictures show, and that they follow a flag set during play within a frame; and a dressing row
// that names no progress entry stops the component with a line naming the row. And the back
// button's mark: turn round in the room's two sides, back everywhere else.
#include "game/dressing/dressing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_engine.h"

namespace {

using testing_support::TempContent;
using testing_support::TestEngine;

// Runs the game scene in a TestEngine and reads back what it shows: the dressing pictures, the
// back button's picture and the minutes on the end screen. Saved progress is written to the store
// before the scene loads. Changes during play go through a component's field, looked up by name,
// so the tests need not know which class holds it. The faulty dressing rows run on a small
// temporary scene instead.
struct DressCase {
  std::vector<const char*> keys;  // stored as 1
  std::vector<std::string> shown;
};

// shownDressing() answers in this order and the vectors are compared element by element, so a case
// must list its pictures in the same order: Dress_IDO_niche before Dress_IDO_lamp. A picture
// missing from this list is not checked.
const std::vector<std::string> kProbed = {"Dress_MAE_doors",   "Dress_HUSUMA_doors",
                                          "Dress_USIRO_doors", "Dress_NIWA_well",
                                          "Dress_IDO_niche",   "Dress_IDO_lamp"};

std::vector<std::string> shownDressing(TestEngine& t) {
  std::vector<std::string> shown;
  for (const auto& name : kProbed)
    if (t.object(name).activeSelf()) shown.push_back(name);
  return shown;
}

TEST(Dressing, EachPictureShowsWhileItsProgressHolds) {
  const std::vector<DressCase> cases = {
      {{}, {}},
      {{"KEY_KEY"}, {"Dress_MAE_doors"}},
      {{"KEY_T3OPEN"}, {"Dress_HUSUMA_doors", "Dress_USIRO_doors"}},
      {{"KEY_TAMA4"}, {"Dress_NIWA_well"}},
      {{"KEY_TAMA11", "KEY_TAMA5"}, {"Dress_IDO_niche", "Dress_IDO_lamp"}},
  };
  for (const DressCase& c : cases) {
    // A new engine for each case keeps one case's stored keys out of the next.
    TestEngine t(ESCAPE_SOURCE_DIR "/content");
    for (const char* key : c.keys) t.store.write(t.store.key(key), 1);
    t.load("GameScene");
    t.frames(2);
    EXPECT_EQ(shownDressing(t), c.shown) << (c.keys.empty() ? "a new game" : c.keys[0]);
  }
}

TEST(Dressing, APictureFollowsAFlagSetDuringPlayWithinAFrame) {
  TestEngine t(ESCAPE_SOURCE_DIR "/content");
  t.load("GameScene");
  t.frames(2);
  ASSERT_FALSE(t.object("Dress_NIWA_well").activeSelf());
  // The address is untyped, so the cast must match the field's declared type, int here. If no
  // component had the field, nothing would be set and the check after the frame would fail.
  for (auto& c : t.object("ItemManager").components())
    if (auto* field = c->classInfo().field("tama4_In")) *static_cast<int*>(field->address(*c)) = 1;
  t.frames(1);
  EXPECT_TRUE(t.object("Dress_NIWA_well").activeSelf());
}

TEST(Dressing, ARowNamingNoProgressEntryStopsWithALineNamingTheRow) {
  // Rows are split at ';' and counted from 1: in the first case t3open=1 is accepted, so the fault
  // names row 2. A row needs both a known name and a number after '='.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"t3open=1;nosuch_In=1", "dressing row 2: 'nosuch_In=1' is not a progress entry"},
      {"t3open", "dressing row 1: 't3open' is not a progress entry"},
      {"t3open=x", "dressing row 1: 't3open=x' is not a progress entry"},
  };
  for (const auto& [when, fault] : cases) {
    TempContent content;
    // The condition is pasted into the JSON as it is, so a case must not contain quotes or
    // backslashes.
    content.scene("S", R"({"scene": "S", "objects": [
        {"name": "A", "size": [10, 10], "active": false},
        {"name": "Dressing", "components": [{"class": "Dressing",
         "fields": {"pictures": ["A", "A"], "when": ")" +
                           when + R"("}}]}]})");
    TestEngine t(content.dir());
    t.load("S");
    t.frames(1);
    const auto faults = t.engine.takeFaults();
    ASSERT_EQ(faults.size(), 1u) << when;
    EXPECT_NE(faults[0].find(fault), std::string::npos) << faults[0];
  }
}

}  // namespace

namespace {

TEST(BackMark, TheBackButtonShowsTurnRoundWhereBackTurnsTheRoomRound) {
  // One engine goes through all rows in order. MAE comes again after NIWA to show that the mark
  // also changes back from the plain picture.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"MAE", "game_nav_BackButton_turn"}, {"USIRO", "game_nav_BackButton_turn"},
      {"KARUTA", "game_nav_BackButton"},   {"DESK", "game_nav_BackButton"},
      {"NIWA", "game_nav_BackButton"},     {"MAE", "game_nav_BackButton_turn"},
  };
  TestEngine t(ESCAPE_SOURCE_DIR "/content");
  t.load("GameScene");
  t.frames(2);
  for (const auto& [view, picture] : cases) {
    auto& moves = t.object("MoveManager");
    for (auto& c : moves.components())
      if (auto* field = c->classInfo().field("wallNo"))
        *static_cast<std::string*>(field->address(*c)) = view;
    t.frames(1);
    EXPECT_EQ(t.object("BackButton").imageElement()->picture()->name(), picture) << view;
  }
}

}  // namespace

namespace {

// Joins the last character of each active place's picture name, from place 0 to 2. Hidden places
// add nothing, so 62 minutes must read "62" and not "062".
std::string minutesShown(TestEngine& t) {
  std::string shown;
  for (int k = 0; k < 3; ++k) {
    auto& place = t.object("TimePlayed_" + std::to_string(k));
    if (place.activeSelf()) shown += place.imageElement()->picture()->name().back();
  }
  return shown;
}

TEST(PlayClock, TheEndScreenShowsTheMinutesPlayedKeptBesideTheProgress) {
  // Seconds are cut down to whole minutes: 3725 / 60 is 62 with 5 s left over. 999 * 60 + 59 is
  // the last second that still reads 999, the most three digits can show, and a negative time
  // reads 0.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"}, {59, "0"}, {61, "1"}, {3725, "62"}, {999 * 60 + 59, "999"}, {-5, "0"}};
  for (const auto& [stored, minutes] : cases) {
    TestEngine t(ESCAPE_SOURCE_DIR "/content");
    t.store.write(t.store.key("TIME_PLAYED"), stored);
    t.load("GameScene");
    t.frames(1);
    t.object("OPENURL_Gamen").setActive(true);
    t.frames(1);
    EXPECT_EQ(minutesShown(t), minutes) << stored << " s";
  }
}

TEST(PlayClock, PlayCountsWholeSecondsUntilTheEndScreenShows) {
  TestEngine t(ESCAPE_SOURCE_DIR "/content");
  t.store.write(t.store.key("TIME_PLAYED"), 100);
  t.load("GameScene");
  // 100 + 2.5 is stored as 102: the unfinished second is not counted.
  t.advance(2.5);
  EXPECT_EQ(t.store.read(t.store.key("TIME_PLAYED")), 102);
  t.object("OPENURL_Gamen").setActive(true);
  // A clock still running would have reached 105 by now.
  t.advance(3);
  EXPECT_EQ(t.store.read(t.store.key("TIME_PLAYED")), 102) << "the clock stops at the end";
}

}  // namespace
