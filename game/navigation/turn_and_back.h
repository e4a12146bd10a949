// Where the turn and back buttons lead: the two four-wall rings (which no view of the game
// enters, so in play turning only re-displays the view) and the back map, the tree of views read
// from each close-up up to the room views `MAE` and `USIRO`.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

// Each ring in turn-right order; turning left goes the other way round.
using Ring = std::array<std::string_view, 4>;
inline constexpr auto kRings = std::to_array<Ring>({
    {"WALL_FRONT", "WALL_RIGHT", "WALL_BACK", "WALL_LEFT"},
    {"NWALL_FRONT", "NWALL_RIGHT", "NWALL_BACK", "NWALL_LEFT"},
});

// The neighbour of a ring view, `step` places on (+1 right, -1 left); none off the rings.
constexpr std::optional<std::string_view> ringNeighbour(std::string_view view, int step) {
  for (const Ring& ring : kRings)
    for (std::size_t i = 0; i < ring.size(); ++i)
      if (ring[i] == view) return ring[(i + ring.size() + step) % ring.size()];
  return std::nullopt;
}

constexpr bool isRingView(std::string_view view) { return ringNeighbour(view, 0).has_value(); }

// What the back button does from a view: lead to another view, or (from the garden) start the
// fade transition that brings the player back into the room.
enum class BackStep { ToView, FadeToRoom };

struct BackGroup {
  std::array<std::string_view, 8> views;  // unused entries stay ""
  BackStep step;
  std::string_view target;  // for ToView
};

// In the order the back button tests them; each view stands in one group only.
inline constexpr auto kBackMap = std::to_array<BackGroup>({
    {{"YUNOMI1", "YUNOMI2", "OSETI", "OSETIOPEN"}, BackStep::ToView, "DESK"},
    {{"DESK", "MAE", "KAKEZIKU", "HUSUMA"}, BackStep::ToView, "USIRO"},
    {{"USIRO", "SUMISUKE", "KARUTA"}, BackStep::ToView, "MAE"},
    {{"OSETINEZI"}, BackStep::ToView, "OSETI"},
    {{"KAKEZIKUOPEN", "KAKEZIKUUP", "NIDAN", "KAGAMI"}, BackStep::ToView, "KAKEZIKU"},
    {{"KAKEZIKUUP2"}, BackStep::ToView, "KAKEZIKUOPEN"},
    {{"HUSUMALSUKIMA", "HUSUMALMISS", "HUSUMARPASS", "HUSUMAROPEN", "HUSUMANEZI", "HUSUMALOPEN"},
     BackStep::ToView,
     "HUSUMA"},
    {{"GIZAPASSOPEN", "GIZAPASS", "KAMAPASSOPEN", "KAMAPASS"}, BackStep::ToView, "NIDAN"},
    {{"GIZA", "MAKI", "MAKIOPEN"}, BackStep::ToView, "SUMISUKE"},
    {{"ZABUTON", "KAGAMIPASS", "KAGAMIPASSOPEN"}, BackStep::ToView, "HUSUMAROPEN"},
    {{"MARUPASS", "MARUPASSOPEN", "ZABUTON2"}, BackStep::ToView, "HUSUMALOPEN"},
    {{"MARUPASSUP"}, BackStep::ToView, "MARUPASS"},
    {{"PANELPASSOPEN"}, BackStep::ToView, "KAKEZIKUOPEN"},
    {{"NIWA"}, BackStep::FadeToRoom, ""},
    {{"KARUTA1", "KARUTA2", "KARUTA3"}, BackStep::ToView, "KARUTA"},
    {{"NIWAMIGI", "WAISU", "IDO", "TOUROU3"}, BackStep::ToView, "NIWA"},
    {{"KADO1", "KADO2", "EPASS", "EPASSOPEN", "SAKEPASS", "SAKEPASSOPEN", "GETA", "OMIKUZI"},
     BackStep::ToView,
     "WAISU"},
    {{"KADOPASS", "KADOPASSOPEN", "MIGITOUROU", "HIDARITOUROU", "LAST"},
     BackStep::ToView,
     "NIWAMIGI"},
    {{"KADOPASSUP"}, BackStep::ToView, "KADOPASS"},
    {{"ZABUTON2DOKE", "SOKO", "SOKOOPEN", "SOKOOPEN2"}, BackStep::ToView, "ZABUTON2"},
    {{"SOKOUP"}, BackStep::ToView, "SOKOOPEN"},
    {{"IDOUP", "IDOBARU"}, BackStep::ToView, "IDO"},
    {{"CANDLE", "DEKO", "IDOSOKO", "IDOSOKOOPEN"}, BackStep::ToView, "IDOUP"},
    {{"GETAPASS", "GETAPASSOPEN"}, BackStep::ToView, "TOUROU3"},
    {{"GETAPASSUP"}, BackStep::ToView, "GETAPASS"},
    {{"DARUMA"}, BackStep::ToView, "EPASSOPEN"},
    {{"OMIKUZIURA", "OMIKUZIURA2"}, BackStep::ToView, "OMIKUZI"},
    {{"EPASSUP"}, BackStep::ToView, "EPASS"},
});

// The group the view belongs to; none for the ring views, OMIKUZIHIKI and unknown names, where
// back leaves the view as it is.
constexpr const BackGroup* backGroupOf(std::string_view view) {
  if (view.empty()) return nullptr;
  for (const BackGroup& group : kBackMap)
    for (std::string_view member : group.views)
      if (member == view) return &group;
  return nullptr;
}

}  // namespace game
