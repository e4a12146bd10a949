// The hotspots: every handler of the hotspot table with each branch of its condition, its sound
// and whether it re-displays the board; the two sequence starters; and every hotspot button of the
// game scene, which answers only while its own view faces the camera.
#include "game/navigation/hotspots.h"

#include <nlohmann/json.hpp>

#include "tests/game/navigation/game_scene_fixture.h"
#include "tests/support/game_design.h"

namespace {

using navigation_testing::cellOf;
using navigation_testing::SceneTest;

constexpr const char* kStay = "";  // the view does not change
constexpr platform::Vec3 kNowhere = {1, 2, 3};

struct HotspotCase {
  const char* handler;
  std::vector<std::pair<const char*, int>> flags;  // "Object.field" = value before the tap
  const char* view;                                // kStay: unchanged
  platform::SoundRef game::MoveManager::*sound = nullptr;
  bool refused = false;  // nothing at all happens, not even Display
};

using M = game::MoveManager;

const std::vector<HotspotCase> kCases = {
    // Plain: set the view and display it.
    {"ADesk", {}, "DESK"},
    {"AHusuma", {}, "HUSUMA"},
    {"AHusumalsukima", {}, "HUSUMALSUKIMA"},
    {"AGiza", {}, "GIZA"},
    {"ANidan", {}, "NIDAN"},
    {"AMaki", {}, "MAKI"},
    {"AKagami", {}, "KAGAMI"},
    {"AOseti", {}, "OSETI"},
    {"AOsetinezi", {}, "OSETINEZI"},
    {"AOsetiopen", {}, "OSETIOPEN"},
    {"AHusumanezi", {}, "HUSUMANEZI"},
    {"AMarupassup", {}, "MARUPASSUP"},
    {"AAKaruta1", {}, "KARUTA1"},
    {"AAKaruta2", {}, "KARUTA2"},
    {"AAKaruta3", {}, "KARUTA3"},
    {"AANiwamigi", {}, "NIWAMIGI"},
    {"AAWaisu", {}, "WAISU"},
    {"AAKado1", {}, "KADO1"},
    {"AAKado2", {}, "KADO2"},
    {"AAKadopassup", {}, "KADOPASSUP"},
    {"AAZabuton2", {}, "ZABUTON2"},
    {"AASoko", {}, "SOKO"},
    {"AASokoup", {}, "SOKOUP"},
    {"AAIdo", {}, "IDO"},
    {"AAIdobaru", {}, "IDOBARU"},
    {"AAIdoup", {}, "IDOUP"},
    {"AAMigitourou", {}, "MIGITOUROU"},
    {"AACandle", {}, "CANDLE"},
    {"AAHidaritourou", {}, "HIDARITOUROU"},
    {"AAEpassup", {}, "EPASSUP"},
    {"AADeko", {}, "DEKO"},
    {"AAAGeta", {}, "GETA"},
    {"AAATourou3", {}, "TOUROU3"},
    {"AAAGetapassup", {}, "GETAPASSUP"},
    {"AAADaruma", {}, "DARUMA"},
    {"AAAOmikuzi", {}, "OMIKUZI"},
    {"AAAOmikuziUra", {}, "OMIKUZIURA"},
    {"AAAOmikuziUra2", {}, "OMIKUZIURA2"},
    {"AAAIdosokoopen", {}, "IDOSOKOOPEN"},
    // Plain with sound.
    {"AMakiopen", {}, "MAKIOPEN", &M::Husuma_Oto},
    {"AHusumaSime", {}, "HUSUMA", &M::Husuma_Oto},
    {"AAZabuton2doke", {}, "ZABUTON2DOKE", &M::Zabuton_Oto},
    // Guarded: the tap changes the view only while its guard holds, and re-displays either way.
    {"AYunomi1", {{"ItemManager.key_In", 0}}, "YUNOMI1"},
    {"AYunomi1", {{"ItemManager.key_In", 1}}, kStay},
    {"AYunomi2", {{"ItemManager.key_In", 0}}, "YUNOMI2"},
    {"AYunomi2", {{"ItemManager.key_In", 1}}, kStay},
    {"AKakeziku", {{"ItemManager.key_In", 0}}, "KAKEZIKU"},
    {"AKakeziku", {{"ItemManager.key_In", 1}}, kStay},
    {"ASumisuke", {{"ItemManager.key_In", 0}}, "SUMISUKE"},
    {"ASumisuke", {{"ItemManager.key_In", 1}}, kStay},
    {"AZabuton", {{"ItemManager.key_In", 0}}, "ZABUTON"},
    {"AZabuton", {{"ItemManager.key_In", 1}}, kStay},
    {"AAKaruta", {{"ItemManager.key_In", 0}}, "KARUTA"},
    {"AAKaruta", {{"ItemManager.key_In", 1}}, kStay},
    {"AAAIdosoko", {{"ItemManager.haveItem18", 0}}, "IDOSOKO"},
    {"AAAIdosoko", {{"ItemManager.haveItem18", 1}}, kStay},
    {"AAALastup", {{"MoveManager.door", 0}}, "LAST"},
    {"AAALastup", {{"MoveManager.door", 1}}, kStay},
    // Opened-flag choice: only an exact 1 counts as opened.
    {"AKakezikuup", {{"MoveManager.t1open", 0}}, "KAKEZIKUUP"},
    {"AKakezikuup", {{"MoveManager.t1open", 1}}, "KAKEZIKUOPEN"},
    {"AKakezikuup", {{"MoveManager.t1open", 2}}, "KAKEZIKUUP"},
    {"AGizapass", {{"MoveManager.t2open", 0}}, "GIZAPASS"},
    {"AGizapass", {{"MoveManager.t2open", 1}}, "GIZAPASSOPEN"},
    {"AKamapass", {{"MoveManager.t5open", 0}}, "KAMAPASS"},
    {"AKamapass", {{"MoveManager.t5open", 1}}, "KAMAPASSOPEN"},
    {"AKakezikuup2", {{"MoveManager.t7open", 0}}, "KAKEZIKUUP2"},
    {"AKakezikuup2", {{"MoveManager.t7open", 1}}, "PANELPASSOPEN"},
    {"AAKadopass", {{"MoveManager.t8open", 0}}, "KADOPASS"},
    {"AAKadopass", {{"MoveManager.t8open", 1}}, "KADOPASSOPEN"},
    {"AAEpass", {{"MoveManager.t10open", 0}}, "EPASS"},
    {"AAEpass", {{"MoveManager.t10open", 1}}, "EPASSOPEN"},
    {"AASakepass", {{"MoveManager.t11open", 0}}, "SAKEPASS"},
    {"AASakepass", {{"MoveManager.t11open", 1}}, "SAKEPASSOPEN"},
    {"AAAGetapass", {{"MoveManager.t12open", 0}}, "GETAPASS"},
    {"AAAGetapass", {{"MoveManager.t12open", 1}}, "GETAPASSOPEN"},
    // The two with sound: the right doors slide only when open; the under-floor box always knocks.
    {"AHusumaR", {{"MoveManager.t3open", 0}}, "HUSUMARPASS"},
    {"AHusumaR", {{"MoveManager.t3open", 1}}, "HUSUMAROPEN", &M::Husuma_Oto},
    {"AASokopass", {{"MoveManager.t9open", 0}}, "SOKOOPEN", &M::Ki_Oto},
    {"AASokopass", {{"MoveManager.t9open", 1}}, "SOKOOPEN2", &M::Ki_Oto},
    // Refusing choice: once the key has turned the tap does nothing at all.
    {"AKagamipass", {{"ItemManager.key_In", 0}, {"MoveManager.t4open", 0}}, "KAGAMIPASS"},
    {"AKagamipass", {{"ItemManager.key_In", 0}, {"MoveManager.t4open", 1}}, "KAGAMIPASSOPEN"},
    {"AKagamipass", {{"ItemManager.key_In", 1}, {"MoveManager.t4open", 1}}, kStay, nullptr, true},
    {"AMarupass", {{"ItemManager.key_In", 0}, {"MoveManager.t6open", 0}}, "MARUPASS"},
    {"AMarupass", {{"ItemManager.key_In", 0}, {"MoveManager.t6open", 1}}, "MARUPASSOPEN"},
    {"AMarupass", {{"ItemManager.key_In", 1}, {"MoveManager.t6open", 0}}, kStay, nullptr, true},
    // Item-flag choice with sound: the left doors rattle until the plate is unscrewed.
    {"AHusumalmiss", {{"ItemManager.nezi2_In", 0}}, "HUSUMALMISS", &M::Ki_Oto},
    {"AHusumalmiss", {{"ItemManager.nezi2_In", 1}}, "HUSUMALOPEN", &M::Husuma_Oto},
    // The sequence starters refuse without their item state.
    {"AANiwa", {{"ItemManager.key_In", 0}}, kStay, nullptr, true},
    {"AAAOmikuziHiki", {{"ItemManager.haveItem13", 1}}, kStay, nullptr, true},
};

class HotspotTest : public SceneTest {
 protected:
  HotspotTest() { enter("GameScene"); }

  // Puts the player on USIRO with the board moved off, so that a tap's Display shows.
  void prepare(const HotspotCase& c) {
    mm().wallNo = "USIRO";
    mm().move->setLocalPosition(kNowhere);
    for (const auto& [path, value] : c.flags) intField(path) = value;
    sounds();
  }
  std::string describe(const HotspotCase& c) {
    std::string text = c.handler;
    for (const auto& [path, value] : c.flags)
      text += " " + std::string(path) + "=" + std::to_string(value);
    return text;
  }
};

TEST_F(HotspotTest, EveryHotspotShowsItsViewForEachBranchOfItsCondition) {
  for (const HotspotCase& c : kCases) {
    prepare(c);
    press(c.handler);
    const std::string expected = *c.view ? c.view : "USIRO";
    EXPECT_EQ(mm().wallNo, expected) << describe(c);
    EXPECT_EQ(board(), c.refused ? kNowhere : cellOf(expected)) << describe(c);
    const std::vector<std::string> wanted =
        c.sound ? std::vector<std::string>{played(mm().*c.sound)} : std::vector<std::string>{};
    EXPECT_EQ(sounds(), wanted) << describe(c);
    EXPECT_EQ(mm().NoBack_In, 0) << describe(c);
    EXPECT_EQ(mm().NoBack2_In, 0) << describe(c);
  }
}

TEST_F(HotspotTest, EveryHandlerOfTheTableHasACase) {
  for (const game::Hotspot& row : game::kHotspots) {
    const bool covered = std::any_of(kCases.begin(), kCases.end(), [&](const HotspotCase& c) {
      return c.handler == row.handler;
    });
    EXPECT_TRUE(covered) << row.handler;
  }
}

TEST_F(HotspotTest, TheGardenDoorsOpenOnlyOnceTheKeyHasTurned) {
  mm().wallNo = "MAE";
  testing_support::intField(items(), "key_In") = 1;
  press("AANiwa");
  EXPECT_EQ(sounds(), std::vector<std::string>{played(mm().Husuma_Oto)});
  EXPECT_EQ(mm().wallNo, "MAE") << "the fade swaps the view later";
  EXPECT_EQ(mm().NoBack2_In, 1);
  advance(1.0);
  EXPECT_EQ(mm().wallNo, "NIWA");
  EXPECT_EQ(board(), cellOf("NIWA"));
  EXPECT_EQ(mm().NoBack2_In, 0);
}

TEST_F(HotspotTest, TheFortuneBoxStartsTheDrawWhileTheCrowbarIsNotHeld) {
  mm().wallNo = "OMIKUZI";
  testing_support::intField(items(), "haveItem13") = 0;
  press("AAAOmikuziHiki");
  EXPECT_EQ(mm().NoBack_In, 1);
  EXPECT_EQ(mm().NoBack2_In, 1);
  EXPECT_TRUE(sounds().empty());
  advance(1.0);
  EXPECT_EQ(mm().wallNo, "OMIKUZIHIKI");
  t.engine.takeFaults();  // the draw's own steps come with the fortune draw
}

// Every hotspot button of the design, found in the game scene under the cell of its view.
struct PlacedHotspot {
  std::string view;
  std::string handler;
  engine::Object* button;
};

class HotspotButtonTest : public HotspotTest {
 protected:
  std::vector<PlacedHotspot> placedHotspots() {
    const nlohmann::json& layout = testing_support::gameDesign();
    std::vector<PlacedHotspot> found;
    for (const auto& [view, entry] : layout["views"].items())
      for (const auto& button : entry["buttons"])
        if (button["kind"] == "hotspot") {
          const std::string handler = button["handlers"][0];
          found.push_back({view, handler, boundIn(t.object(view), "MoveManager." + handler)});
        }
    return found;
  }
  static engine::Object* boundIn(engine::Object& object, const std::string& label) {
    for (const auto& binding : object.bindings())
      if (binding.label == label) return &object;
    for (engine::Object* child : object.children())
      if (engine::Object* found = boundIn(*child, label)) return found;
    return nullptr;
  }
  // A button carried by a world object shows only with it; here every carrier is shown.
  static void showCarriers(engine::Object& button) {
    for (engine::Object* o = button.parent(); o; o = o->parent()) o->setActive(true);
  }
};

TEST_F(HotspotButtonTest, EachHotspotSitsInItsViewAndAnswersOnlyThere) {
  const auto hotspots = placedHotspots();
  EXPECT_EQ(hotspots.size(), 66u) << "65 handlers, one of them in two views";
  for (const auto& [view, handler, button] : hotspots) {
    ASSERT_NE(button, nullptr) << handler << " in " << view;
    showCarriers(*button);
    const std::string name(button->name());
    mm().wallNo = view == "DESK" ? "MAE" : "DESK";
    press("Display");
    EXPECT_EQ(t.engine.press(name), "'" + name + "' is clipped away") << "from another view";
    mm().wallNo = view;
    press("Display");
    testing_support::intField(items(), "key_In") = handler == "AANiwa" ? 1 : 0;
    EXPECT_EQ(t.engine.press(name), "") << handler << " in " << view;
    advance(1.0);
  }
  t.engine.takeFaults();
}

}  // namespace
