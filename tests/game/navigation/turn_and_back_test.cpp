// Turning and backing out: the back map from every close-up up to the room views, the garden's
// way back through the fade transition, the result code cleared by every back press, and the two
// rings that the turn buttons go round.
#include "game/navigation/turn_and_back.h"

#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::cellOf;
using navigation_testing::SceneTest;

class TurnAndBackTest : public SceneTest {
 protected:
  TurnAndBackTest() { enter("GameScene"); }
  // Sets the view directly, bypassing the moves a player would make, then runs Display so that the
  // board matches it. Setting wallNo alone would leave the board on the earlier view.
  void show(const char* view) {
    mm().wallNo = view;
    press("Display");
  }
};

// One step of the back map: the view on which back is pressed and the view expected right after
// it. NIWA is absent as a starting view because its way back takes time and has its own test.
struct BackCase {
  const char* from;
  const char* to;
};

// Every view with a back target, group by group as the design's back map lists them.
constexpr BackCase kBackCases[] = {
    {"YUNOMI1", "DESK"},
    {"YUNOMI2", "DESK"},
    {"OSETI", "DESK"},
    {"OSETIOPEN", "DESK"},
    {"DESK", "USIRO"},
    {"MAE", "USIRO"},
    {"KAKEZIKU", "USIRO"},
    {"HUSUMA", "USIRO"},
    {"USIRO", "MAE"},
    {"SUMISUKE", "MAE"},
    {"KARUTA", "MAE"},
    {"OSETINEZI", "OSETI"},
    {"KAKEZIKUOPEN", "KAKEZIKU"},
    {"KAKEZIKUUP", "KAKEZIKU"},
    {"NIDAN", "KAKEZIKU"},
    {"KAGAMI", "KAKEZIKU"},
    {"KAKEZIKUUP2", "KAKEZIKUOPEN"},
    {"HUSUMALSUKIMA", "HUSUMA"},
    {"HUSUMALMISS", "HUSUMA"},
    {"HUSUMARPASS", "HUSUMA"},
    {"HUSUMAROPEN", "HUSUMA"},
    {"HUSUMANEZI", "HUSUMA"},
    {"HUSUMALOPEN", "HUSUMA"},
    {"GIZAPASSOPEN", "NIDAN"},
    {"GIZAPASS", "NIDAN"},
    {"KAMAPASSOPEN", "NIDAN"},
    {"KAMAPASS", "NIDAN"},
    {"GIZA", "SUMISUKE"},
    {"MAKI", "SUMISUKE"},
    {"MAKIOPEN", "SUMISUKE"},
    {"ZABUTON", "HUSUMAROPEN"},
    {"KAGAMIPASS", "HUSUMAROPEN"},
    {"KAGAMIPASSOPEN", "HUSUMAROPEN"},
    {"MARUPASS", "HUSUMALOPEN"},
    {"MARUPASSOPEN", "HUSUMALOPEN"},
    {"ZABUTON2", "HUSUMALOPEN"},
    {"MARUPASSUP", "MARUPASS"},
    {"PANELPASSOPEN", "KAKEZIKUOPEN"},
    {"KARUTA1", "KARUTA"},
    {"KARUTA2", "KARUTA"},
    {"KARUTA3", "KARUTA"},
    {"NIWAMIGI", "NIWA"},
    {"WAISU", "NIWA"},
    {"IDO", "NIWA"},
    {"TOUROU3", "NIWA"},
    {"KADO1", "WAISU"},
    {"KADO2", "WAISU"},
    {"EPASS", "WAISU"},
    {"EPASSOPEN", "WAISU"},
    {"SAKEPASS", "WAISU"},
    {"SAKEPASSOPEN", "WAISU"},
    {"GETA", "WAISU"},
    {"OMIKUZI", "WAISU"},
    {"KADOPASS", "NIWAMIGI"},
    {"KADOPASSOPEN", "NIWAMIGI"},
    {"MIGITOUROU", "NIWAMIGI"},
    {"HIDARITOUROU", "NIWAMIGI"},
    {"LAST", "NIWAMIGI"},
    {"KADOPASSUP", "KADOPASS"},
    {"ZABUTON2DOKE", "ZABUTON2"},
    {"SOKO", "ZABUTON2"},
    {"SOKOOPEN", "ZABUTON2"},
    {"SOKOOPEN2", "ZABUTON2"},
    {"SOKOUP", "SOKOOPEN"},
    {"IDOUP", "IDO"},
    {"IDOBARU", "IDO"},
    {"CANDLE", "IDOUP"},
    {"DEKO", "IDOUP"},
    {"IDOSOKO", "IDOUP"},
    {"IDOSOKOOPEN", "IDOUP"},
    {"GETAPASS", "TOUROU3"},
    {"GETAPASSOPEN", "TOUROU3"},
    {"GETAPASSUP", "GETAPASS"},
    {"DARUMA", "EPASSOPEN"},
    {"OMIKUZIURA", "OMIKUZI"},
    {"OMIKUZIURA2", "OMIKUZI"},
    {"EPASSUP", "EPASS"},
};

TEST_F(TurnAndBackTest, BackLeadsEveryCloseUpToItsViewAndClearsTheResultCode) {
  for (const auto& [from, to] : kBackCases) {
    show(from);
    // Any value other than 0 would do; it has to be set anew for each view, since the press before
    // has cleared it.
    locks().buttonNo = 4;
    press("PushButtonBack");
    EXPECT_EQ(mm().wallNo, to) << "back from " << from;
    // Checks the board as well as the name, since a handler could change wallNo without displaying
    // the new view.
    EXPECT_EQ(board(), cellOf(to)) << "back from " << from;
    EXPECT_EQ(locks().buttonNo, 0) << "back from " << from;
  }
  // Read once after the whole loop, so a sound from any of the steps would show. Only the garden's
  // way back is expected to be heard.
  EXPECT_TRUE(sounds().empty());
}

// A view that is in no group stays, is shown again, and still loses the result code.
TEST_F(TurnAndBackTest, BackOnAViewWithoutTargetOnlyClearsTheResultCode) {
  const char* staying[] = {"WALL_FRONT", "WALL_LEFT", "NWALL_RIGHT", "OMIKUZIHIKI",
                           "PANELPASS",  "12_8",      "24_16"};
  for (const char* view : staying) {
    show(view);
    // Moves the board off its cell. As the view does not change, a board left where show had put
    // it would pass the check below even if back never displayed anything.
    mm().move->setLocalPosition({1, 2, 3});
    locks().buttonNo = 1;
    press("PushButtonBack");
    EXPECT_EQ(mm().wallNo, view);
    EXPECT_EQ(board(), cellOf(view)) << view;
    EXPECT_EQ(locks().buttonNo, 0) << view;
  }
  EXPECT_TRUE(sounds().empty());
}

// Follows the map upwards until a room view or the garden is reached. The longest chain takes five
// steps: SOKOUP, SOKOOPEN, ZABUTON2, HUSUMALOPEN, HUSUMA, USIRO. The limit of eight leaves some
// room and turns a loop in the map into a failure instead of a hang.
TEST_F(TurnAndBackTest, EveryEnterableViewLeadsBackToTheRoomViews) {
  for (const auto& [from, to] : kBackCases) {
    show(from);
    for (int step = 0;
         step < 8 && mm().wallNo != "MAE" && mm().wallNo != "USIRO" && mm().wallNo != "NIWA";
         ++step)
      press("PushButtonBack");
    EXPECT_TRUE(mm().wallNo == "MAE" || mm().wallNo == "USIRO" || mm().wallNo == "NIWA") << from;
  }
}

TEST_F(TurnAndBackTest, BackAlternatesBetweenTheTwoRoomViews) {
  // The scene starts on MAE, so the first press leads to USIRO. MAE and USIRO are each other's
  // back target, which is why the walk in the test above must stop at either.
  const char* expected[] = {"USIRO", "MAE", "USIRO", "MAE"};
  for (const char* view : expected) {
    press("PushButtonBack");
    EXPECT_EQ(mm().wallNo, view);
  }
}

TEST_F(TurnAndBackTest, BackInTheGardenFadesIntoTheRoomAtTheThirteenthStep) {
  show("NIWA");
  locks().buttonNo = 2;
  press("PushButtonBack");
  // The result code and the sound belong to the press itself, while the view changes only later,
  // under the cover. The checks up to the first frame describe that state in between.
  EXPECT_EQ(locks().buttonNo, 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Husuma_Oto)});
  EXPECT_EQ(mm().wallNo, "NIWA");
  EXPECT_EQ(board(), cellOf("NIWA"));
  EXPECT_EQ(mm().NoBack2_In, 1);
  // The flag is set by the press, but the blocker object is looked at only after a frame has run.
  t.frames(1);
  EXPECT_TRUE(mm().No_Back->activeSelf()) << "the blocker holds the back button during the fade";
  advance(0.2);
  EXPECT_EQ(mm().wallNo, "NIWA") << "still the garden before the cover is complete";
  // The room appears in the very frame in which the cover shows its darkest picture.
  for (int frame = 0; frame < 120 && mm().wallNo == "NIWA"; ++frame) t.frames(1);
  // The loop above ends in the first frame that changes the view, or after 120 frames, in which
  // case this check fails. Stepping single frames matters: a longer advance could run past the
  // darkest picture.
  EXPECT_EQ(mm().wallNo, "MAE");
  EXPECT_EQ(board(), cellOf("MAE"));
  // Index 13 is the last of the 14 fade pictures. A swap at any other picture would let the player
  // see the room replace the garden.
  EXPECT_EQ(mm().Fade_Go->image()->picture(), mm().Fade_Sp[13]);
  // Long enough for the cover to run back to its first picture, after which flag and blocker must
  // both be released or back would stay blocked.
  advance(1.0);
  EXPECT_EQ(mm().NoBack2_In, 0);
  EXPECT_EQ(mm().Fade_Go->image()->picture(), mm().Fade_Sp[0]);
  EXPECT_FALSE(mm().No_Back->activeSelf());
  EXPECT_TRUE(t.engine.takeFaults().empty());
}

// Starts at the deepest view of this branch and presses back without calling show in between, so
// each step depends on the state the previous one left.
TEST_F(TurnAndBackTest, BackStepsUpFromThePanelBehindTheScroll) {
  show("KAKEZIKUUP2");
  const char* expected[] = {"KAKEZIKUOPEN", "KAKEZIKU", "USIRO"};
  for (const char* view : expected) {
    press("PushButtonBack");
    EXPECT_EQ(mm().wallNo, view);
  }
}

struct TurnCase {
  const char* from;
  const char* handler;
  const char* to;
};

// Right goes FRONT, RIGHT, BACK, LEFT and round again, and left goes the other way. The NWALL
// views form a separate ring, so no turn may cross between the two. The MAE and NIWA rows cover
// views outside both, where the name must stay as it is.
TEST_F(TurnAndBackTest, TurningGoesRoundBothRingsAndNowhereElse) {
  const TurnCase cases[] = {
      {"WALL_FRONT", "PushButtonRight", "WALL_RIGHT"},
      {"WALL_RIGHT", "PushButtonRight", "WALL_BACK"},
      {"WALL_BACK", "PushButtonRight", "WALL_LEFT"},
      {"WALL_LEFT", "PushButtonRight", "WALL_FRONT"},
      {"WALL_FRONT", "PushButtonLeft", "WALL_LEFT"},
      {"WALL_BACK", "PushButtonLeft", "WALL_RIGHT"},
      {"NWALL_FRONT", "PushButtonRight", "NWALL_RIGHT"},
      {"NWALL_LEFT", "PushButtonRight", "NWALL_FRONT"},
      {"NWALL_FRONT", "PushButtonLeft", "NWALL_LEFT"},
      {"NWALL_RIGHT", "PushButtonLeft", "NWALL_FRONT"},
      {"MAE", "PushButtonRight", "MAE"},
      {"MAE", "PushButtonLeft", "MAE"},
      {"NIWA", "PushButtonRight", "NIWA"},
  };
  for (const auto& [from, handler, to] : cases) {
    show(from);
    // As in the back test, the displaced board shows that turning displays the view even when its
    // name does not change.
    mm().move->setLocalPosition({1, 2, 3});
    // Unlike back, turning must leave this value alone, so it starts at something other than 0.
    locks().buttonNo = 3;
    press(handler);
    EXPECT_EQ(mm().wallNo, to) << handler << " on " << from;
    EXPECT_EQ(board(), cellOf(to)) << handler << " on " << from;
    EXPECT_EQ(locks().buttonNo, 3) << "turning keeps the result code";
  }
}

// The handler records the press and does not navigate: the view is still the starting one.
TEST_F(TurnAndBackTest, TheSecondBackButtonOnlySetsItsFlag) {
  press("AAABack2");
  EXPECT_EQ(mm().Back2_In, 1);
  EXPECT_EQ(mm().wallNo, "MAE");
}

}  // namespace
