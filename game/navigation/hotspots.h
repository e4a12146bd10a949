// The hotspot table: every tappable place of a view that leads into another view, one row per
// button handler of `MoveManager`, in declaration order. A row says which flag may refuse the tap,
// which flag chooses between two views (and sounds) of one place, and when the sound plays; one
// small function, MoveManager::tapHotspot, reads a row.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/navigation/move_manager.h"
#include "game/progress/progress_table.h"

namespace game {

// An entry of the progress table, or an unstored integer of this manager, compared with an
// exact value. Neither: no test.
struct FlagTest {
  std::optional<progress::Id> entry;
  int MoveManager::*own = nullptr;
  int equals = 0;
  constexpr bool present() const { return entry.has_value() || own != nullptr; }
};

// A view to show and the sound that goes with it. An empty view keeps the current one: a guarded
// tap whose guard fails re-displays the view it is on.
struct Branch {
  std::string_view view;
  platform::SoundRef MoveManager::*sound = nullptr;
};

enum class SoundAt { BeforeDisplay, AfterDisplay };

struct Hotspot {
  std::string_view handler;
  FlagTest refuseUnless;  // when present and failing, the tap does nothing, not even Display
  FlagTest choose;        // when absent or holding: `first`; failing: `second`
  Branch first;
  Branch second;
  SoundAt soundAt = SoundAt::BeforeDisplay;
};

namespace hotspot_tests {
using progress::Id;
constexpr FlagTest keyIs0{Id::key_In, nullptr, 0};
constexpr FlagTest nezi2Is1{Id::nezi2_In, nullptr, 1};
constexpr FlagTest item18Is0{Id::haveItem18, nullptr, 0};
constexpr FlagTest doorIs0{std::nullopt, &MoveManager::door, 0};
constexpr FlagTest opened(Id flag) { return {flag, nullptr, 1}; }
}  // namespace hotspot_tests

// `AANiwa` and `AAAOmikuziHiki` start sequences instead and are methods of their own.
inline constexpr auto kHotspots = [] {
  using namespace hotspot_tests;
  using M = MoveManager;
  constexpr FlagTest none{};
  return std::to_array<Hotspot>({
      {"ADesk", none, none, {"DESK"}, {}},
      {"AYunomi1", none, keyIs0, {"YUNOMI1"}, {}},
      {"AYunomi2", none, keyIs0, {"YUNOMI2"}, {}},
      {"AKakeziku", none, keyIs0, {"KAKEZIKU"}, {}},
      {"AKakezikuup", none, opened(Id::t1open), {"KAKEZIKUOPEN"}, {"KAKEZIKUUP"}},
      {"AHusuma", none, none, {"HUSUMA"}, {}},
      {"AHusumalmiss",
       none,
       nezi2Is1,
       {"HUSUMALOPEN", &M::Husuma_Oto},
       {"HUSUMALMISS", &M::Ki_Oto}},
      {"AHusumalsukima", none, none, {"HUSUMALSUKIMA"}, {}},
      {"ASumisuke", none, keyIs0, {"SUMISUKE"}, {}},
      {"AGiza", none, none, {"GIZA"}, {}},
      {"ANidan", none, none, {"NIDAN"}, {}},
      {"AGizapass", none, opened(Id::t2open), {"GIZAPASSOPEN"}, {"GIZAPASS"}},
      {"AMaki", none, none, {"MAKI"}, {}},
      {"AMakiopen", none, none, {"MAKIOPEN", &M::Husuma_Oto}, {}},
      {"AHusumaR", none, opened(Id::t3open), {"HUSUMAROPEN", &M::Husuma_Oto}, {"HUSUMARPASS"}},
      {"AZabuton", none, keyIs0, {"ZABUTON"}, {}},
      {"AKagami", none, none, {"KAGAMI"}, {}},
      {"AKagamipass", keyIs0, opened(Id::t4open), {"KAGAMIPASSOPEN"}, {"KAGAMIPASS"}},
      {"AOseti", none, none, {"OSETI"}, {}},
      {"AOsetinezi", none, none, {"OSETINEZI"}, {}},
      {"AOsetiopen", none, none, {"OSETIOPEN"}, {}},
      {"AHusumanezi", none, none, {"HUSUMANEZI"}, {}},
      {"AHusumaSime", none, none, {"HUSUMA", &M::Husuma_Oto}, {}},
      {"AKamapass", none, opened(Id::t5open), {"KAMAPASSOPEN"}, {"KAMAPASS"}},
      {"AMarupass", keyIs0, opened(Id::t6open), {"MARUPASSOPEN"}, {"MARUPASS"}},
      {"AMarupassup", none, none, {"MARUPASSUP"}, {}},
      {"AKakezikuup2", none, opened(Id::t7open), {"PANELPASSOPEN"}, {"KAKEZIKUUP2"}},
      {"AAKaruta", none, keyIs0, {"KARUTA"}, {}},
      {"AAKaruta1", none, none, {"KARUTA1"}, {}},
      {"AAKaruta2", none, none, {"KARUTA2"}, {}},
      {"AAKaruta3", none, none, {"KARUTA3"}, {}},
      {"AANiwamigi", none, none, {"NIWAMIGI"}, {}},
      {"AAWaisu", none, none, {"WAISU"}, {}},
      {"AAKado1", none, none, {"KADO1"}, {}},
      {"AAKado2", none, none, {"KADO2"}, {}},
      {"AAKadopass", none, opened(Id::t8open), {"KADOPASSOPEN"}, {"KADOPASS"}},
      {"AAKadopassup", none, none, {"KADOPASSUP"}, {}},
      {"AAZabuton2", none, none, {"ZABUTON2"}, {}},
      {"AAZabuton2doke", none, none, {"ZABUTON2DOKE", &M::Zabuton_Oto}, {}, SoundAt::AfterDisplay},
      {"AASoko", none, none, {"SOKO"}, {}},
      {"AASokopass",
       none,
       opened(Id::t9open),
       {"SOKOOPEN2", &M::Ki_Oto},
       {"SOKOOPEN", &M::Ki_Oto},
       SoundAt::AfterDisplay},
      {"AASokoup", none, none, {"SOKOUP"}, {}},
      {"AAIdo", none, none, {"IDO"}, {}},
      {"AAIdobaru", none, none, {"IDOBARU"}, {}},
      {"AAIdoup", none, none, {"IDOUP"}, {}},
      {"AAMigitourou", none, none, {"MIGITOUROU"}, {}},
      {"AACandle", none, none, {"CANDLE"}, {}},
      {"AAHidaritourou", none, none, {"HIDARITOUROU"}, {}},
      {"AAEpass", none, opened(Id::t10open), {"EPASSOPEN"}, {"EPASS"}},
      {"AAEpassup", none, none, {"EPASSUP"}, {}},
      {"AADeko", none, none, {"DEKO"}, {}},
      {"AASakepass", none, opened(Id::t11open), {"SAKEPASSOPEN"}, {"SAKEPASS"}},
      {"AAAGeta", none, none, {"GETA"}, {}},
      {"AAATourou3", none, none, {"TOUROU3"}, {}},
      {"AAAGetapass", none, opened(Id::t12open), {"GETAPASSOPEN"}, {"GETAPASS"}},
      {"AAAGetapassup", none, none, {"GETAPASSUP"}, {}},
      {"AAALastup", none, doorIs0, {"LAST"}, {}},
      {"AAADaruma", none, none, {"DARUMA"}, {}},
      {"AAAOmikuzi", none, none, {"OMIKUZI"}, {}},
      {"AAAOmikuziUra", none, none, {"OMIKUZIURA"}, {}},
      {"AAAOmikuziUra2", none, none, {"OMIKUZIURA2"}, {}},
      {"AAAIdosoko", none, item18Is0, {"IDOSOKO"}, {}},
      {"AAAIdosokoopen", none, none, {"IDOSOKOOPEN"}, {}},
  });
}();

// The row of a handler, for the few handlers that other code calls by name.
constexpr std::size_t hotspotRow(std::string_view handler) {
  for (std::size_t i = 0; i < kHotspots.size(); ++i)
    if (kHotspots[i].handler == handler) return i;
  return kHotspots.size();
}

}  // namespace game
