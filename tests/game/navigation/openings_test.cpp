// The thirteen opening handlers: with every requirement of its row met a handler names the opened
// view at once, shows it 0.18 s later, sounds the unlock (and the sliding door), sets its flag and
// clears the result code; with any one requirement failing it does nothing at all. The gate
// latch sets `door`, never its own flag, and works again and again.
#include <string>
#include <vector>

#include "tests/game/navigation/game_scene_fixture.h"

namespace {

using navigation_testing::cellOf;
using navigation_testing::SceneTest;

// A requirement: the value of a field (or list entry) that meets it and one that breaks it.
struct Requirement {
  const char* path;
  int meets;
  int breaks;
};

struct OpeningCase {
  const char* handler;
  std::vector<Requirement> requirements;
  const char* view;
  bool slidingDoor;
  const char* flag;
};

const char* const kCode = "ButtonPassManager.buttonNo";

const std::vector<OpeningCase>& openingCases() {
  static const std::vector<OpeningCase> cases = {
      {"AButton_Pass_Open1",
       {{kCode, 1, 0}, {"MoveManager.t1open", 0, 1}},
       "KAKEZIKUOPEN",
       true,
       "MoveManager.t1open"},
      {"AButton_Pass_Open2",
       {{kCode, 1, 2}, {"MoveManager.t2open", 0, 1}},
       "GIZAPASSOPEN",
       false,
       "MoveManager.t2open"},
      {"AButton_Pass_Open3",
       {{kCode, 4, 1}, {"MoveManager.t3open", 0, 1}, {"ItemManager.haveItem4", 1, 0}},
       "HUSUMAROPEN",
       true,
       "MoveManager.t3open"},
      {"AButton_Pass_Open4",
       {{kCode, 1, 4}, {"MoveManager.t4open", 0, 1}},
       "KAGAMIPASSOPEN",
       false,
       "MoveManager.t4open"},
      {"AButton_Pass_Open5",
       {{kCode, 6, 5}, {"MoveManager.t5open", 0, 1}, {"ItemManager.nezi_In", 1, 0}},
       "KAMAPASSOPEN",
       false,
       "MoveManager.t5open"},
      {"AButton_Pass_Open6",
       {{kCode, 5, 6}, {"MoveManager.t6open", 0, 1}, {"ItemManager.nezi_In", 1, 0}},
       "MARUPASSOPEN",
       false,
       "MoveManager.t6open"},
      {"AButton_Pass_Open7",
       {{"ItemManager.Coin_In[0]", 2, 3},
        {"ItemManager.Coin_In[1]", 3, 1},
        {"ItemManager.Coin_In[2]", 1, 0},
        {"MoveManager.t7open", 0, 1}},
       "PANELPASSOPEN",
       false,
       "MoveManager.t7open"},
      {"AButton_Pass_Open8",
       {{kCode, 1, 3}, {"MoveManager.t8open", 0, 1}},
       "KADOPASSOPEN",
       false,
       "MoveManager.t8open"},
      {"AButton_Pass_Open9",
       {{kCode, 5, 4}, {"MoveManager.t9open", 0, 1}},
       "SOKOOPEN2",
       false,
       "MoveManager.t9open"},
      {"AButton_Pass_Open10",
       {{kCode, 1, 0}, {"MoveManager.t10open", 0, 1}, {"ItemManager.tama5_In", 1, 0}},
       "EPASSOPEN",
       false,
       "MoveManager.t10open"},
      {"AButton_Pass_Open11",
       {{kCode, 4, 3}, {"MoveManager.t11open", 0, 1}},
       "SAKEPASSOPEN",
       false,
       "MoveManager.t11open"},
      {"AButton_Pass_Open12",
       {{kCode, 1, 6}, {"MoveManager.t12open", 0, 1}},
       "GETAPASSOPEN",
       false,
       "MoveManager.t12open"},
      {"AButton_Pass_Open13",
       {{"ItemManager.Set_In[0]", 19, 0},
        {"ItemManager.Set_In[3]", 20, 0},
        {"MoveManager.t13open", 0, 1}},
       "NIWAMIGI",
       false,
       "MoveManager.door"},
  };
  return cases;
}

class OpeningTest : public SceneTest {
 protected:
  OpeningTest() { enter("GameScene"); }

  // "Object.field" or "Object.list[i]" of an integer field or integer list.
  void setValue(const std::string& path, int value) {
    std::size_t index = 0;
    if (platform::IntList* list = listEntry(path, index))
      list->set(index, value);
    else
      intField(path) = value;
  }
  int value(const std::string& path) {
    std::size_t index = 0;
    if (platform::IntList* list = listEntry(path, index)) return (*list)[index];
    return intField(path);
  }
  // The list a path names with its index, or nullptr when the path names a plain field.
  platform::IntList* listEntry(const std::string& path, std::size_t& index) {
    const auto bracket = path.find('[');
    if (bracket == std::string::npos) return nullptr;
    const auto dot = path.find('.');
    index = std::stoul(path.substr(bracket + 1));
    for (auto& c : t.object(path.substr(0, dot)).components())
      if (const auto* info = c->classInfo().field(path.substr(dot + 1, bracket - dot - 1)))
        if (info->kind == platform::FieldKind::IntList)
          return static_cast<platform::IntList*>(info->address(*c));
    throw std::runtime_error("no integer list " + path);
  }

  // Starts from the room with everything of the row met but `broken` (−1: none).
  void prepare(const OpeningCase& row, int broken) {
    mm().wallNo = "MAE";
    press("Display");
    for (int i = 0; i < static_cast<int>(row.requirements.size()); ++i)
      setValue(row.requirements[i].path,
               i == broken ? row.requirements[i].breaks : row.requirements[i].meets);
    sounds();
  }
  bool testsTheCode(const OpeningCase& row) {
    return std::string(row.requirements.front().path) == kCode;
  }
  std::vector<std::string> unlockSounds(const OpeningCase& row) {
    std::vector<std::string> expected = {played(mm().unlock)};
    if (row.slidingDoor) expected.push_back(played(mm().Husuma_Oto));
    return expected;
  }
};

TEST_F(OpeningTest, WithEveryRequirementMetTheHandlerOpensItsPlaceAndClearsTheCode) {
  for (const OpeningCase& row : openingCases()) {
    prepare(row, -1);
    // The coin panel and the gate latch do not look at the code, but still clear it.
    if (!testsTheCode(row)) locks().buttonNo = 3;
    press(row.handler);
    EXPECT_EQ(mm().wallNo, row.view) << row.handler;
    EXPECT_EQ(sounds(), unlockSounds(row)) << row.handler;
    EXPECT_EQ(intField(row.flag), 1) << row.handler;
    EXPECT_EQ(locks().buttonNo, 0) << row.handler;
    EXPECT_EQ(board(), cellOf("MAE")) << row.handler << ": the board waits";
    // The frame before 0.18 s still shows the room, the first frame past it the opened view.
    advance(0.17);
    EXPECT_EQ(board(), cellOf("MAE")) << row.handler << ": the board waits";
    advance(navigation_testing::kFrame);
    EXPECT_EQ(board(), cellOf(row.view)) << row.handler;
    intField(row.flag) = 0;
  }
}

TEST_F(OpeningTest, AnyOneRequirementFailingLeavesEverythingAsItWasAndPlaysNothing) {
  for (const OpeningCase& row : openingCases()) {
    for (int broken = 0; broken < static_cast<int>(row.requirements.size()); ++broken) {
      const Requirement& failing = row.requirements[broken];
      prepare(row, broken);
      const int code = locks().buttonNo;
      press(row.handler);
      EXPECT_EQ(mm().wallNo, "MAE") << row.handler << " without " << failing.path;
      EXPECT_TRUE(sounds().empty()) << row.handler << " without " << failing.path;
      EXPECT_EQ(locks().buttonNo, code) << row.handler << " without " << failing.path;
      for (const Requirement& r : row.requirements)
        EXPECT_EQ(value(r.path), &r == &failing ? r.breaks : r.meets) << row.handler;
      if (std::string(row.flag) != failing.path) {
        EXPECT_EQ(intField(row.flag), 0) << row.handler << " without " << failing.path;
      }
      advance(0.25);
      EXPECT_EQ(board(), cellOf("MAE")) << row.handler << " without " << failing.path;
    }
    for (const Requirement& r : row.requirements) setValue(r.path, 0);
  }
}

TEST_F(OpeningTest, TheGateLatchOpensAgainAndAgainAndNeverSetsItsOwnFlag) {
  const OpeningCase& gate = openingCases().back();
  prepare(gate, -1);
  for (int run = 0; run < 3; ++run) {
    mm().door = 0;
    mm().wallNo = "LAST";
    locks().buttonNo = run;
    press("AButton_Pass_Open13");
    EXPECT_EQ(mm().door, 1) << "run " << run;
    EXPECT_EQ(testing_support::intField(mm(), "t13open"), 0) << "run " << run;
    EXPECT_EQ(locks().buttonNo, 0) << "run " << run;
    EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().unlock)}) << "run " << run;
    advance(0.2);
    EXPECT_EQ(board(), cellOf("NIWAMIGI")) << "run " << run;
  }
}

TEST_F(OpeningTest, BackBeforeTheRedisplayLeavesTheOpenedView) {
  prepare(openingCases().front(), -1);
  press("AButton_Pass_Open1");
  advance(0.05);
  press("PushButtonBack");
  EXPECT_EQ(mm().wallNo, "KAKEZIKU");
  advance(0.2);
  EXPECT_EQ(board(), cellOf("KAKEZIKU"));
}

TEST_F(OpeningTest, ALockCodeWaitsForItsItemAsLongAsNoBackIsPressed) {
  locks().buttonNo = 4;
  press("AButton_Pass_Open3");
  EXPECT_EQ(testing_support::intField(mm(), "t3open"), 0);
  EXPECT_EQ(locks().buttonNo, 4);
  testing_support::intField(items(), "haveItem4") = 1;
  press("AButton_Pass_Open3");
  EXPECT_EQ(testing_support::intField(mm(), "t3open"), 1);
  EXPECT_EQ(mm().wallNo, "HUSUMAROPEN");
}

}  // namespace
