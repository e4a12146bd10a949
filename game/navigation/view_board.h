// The view board: every view of the game is one cell of a single large plane, 700 units wide per
// column, with eight rows. This header holds the board as one table, read like the design's board
// (a column per line, a row value per entry), and the lookup that turns a view name into the
// position the board must take so that the view's cell faces the camera.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/types.h"

namespace game {

inline constexpr float kCellWidth = 700;

// The y value of each row: the first step is 716, every later step 600.
inline constexpr std::array<float, 8> kBoardRowY = {0, 716, 1316, 1916, 2516, 3116, 3716, 4316};

// Column c holds the views of the eight rows in order; "" is a blank cell that holds no view.
inline constexpr int kBoardColumns = 21;
using BoardColumn = std::array<std::string_view, kBoardRowY.size()>;
inline constexpr auto kViewBoard = std::to_array<BoardColumn>({
    {"WALL_FRONT", "WALL_RIGHT", "WALL_BACK", "WALL_LEFT", "NWALL_FRONT", "NWALL_RIGHT",
     "NWALL_BACK", "NWALL_LEFT"},
    {"MAE", "GIZAPASS", "PANELPASS", "IDO", "OMIKUZI", "22_2", "23_2", "24_2"},
    {"USIRO", "GIZAPASSOPEN", "PANELPASSOPEN", "IDOBARU", "OMIKUZIHIKI", "22_3", "23_3", "24_3"},
    {"DESK", "MAKI", "NIWA", "IDOUP", "OMIKUZIURA", "22_4", "23_4", "24_4"},
    {"YUNOMI1", "MAKIOPEN", "KARUTA", "MIGITOUROU", "OMIKUZIURA2", "22_5", "23_5", "24_5"},
    {"YUNOMI2", "HUSUMARPASS", "KARUTA1", "CANDLE", "IDOSOKO", "22_6", "23_6", "24_6"},
    {"KAKEZIKU", "HUSUMAROPEN", "KARUTA2", "HIDARITOUROU", "IDOSOKOOPEN", "22_7", "23_7", "24_7"},
    {"KAKEZIKUUP", "ZABUTON", "KARUTA3", "EPASS", "12_8", "22_8", "23_8", "24_8"},
    {"KAKEZIKUOPEN", "KAGAMI", "NIWAMIGI", "EPASSUP", "12_9", "22_9", "23_9", "24_9"},
    {"KAKEZIKUUP2", "KAGAMIPASS", "WAISU", "EPASSOPEN", "12_10", "22_10", "23_10", "24_10"},
    {"HUSUMA", "KAGAMIPASSOPEN", "KADO1", "DEKO", "12_11", "22_11", "23_11", "24_11"},
    {"HUSUMALMISS", "OSETI", "KADO2", "SAKEPASS", "12_12", "22_12", "23_12", "24_12"},
    {"HUSUMALSUKIMA", "OSETINEZI", "KADOPASS", "SAKEPASSOPEN", "12_13", "22_13", "23_13", "24_13"},
    {"SUMISUKE", "OSETIOPEN", "KADOPASSUP", "GETA", "12_14", "22_14", "23_14", "24_14"},
    {"GIZA", "HUSUMANEZI", "KADOPASSOPEN", "TOUROU3", "12_15", "22_15", "23_15", "24_15"},
    {"NIDAN", "HUSUMALOPEN", "ZABUTON2", "GETAPASS", "12_16", "22_16", "23_16", "24_16"},
    {"", "KAMAPASS", "ZABUTON2DOKE", "GETAPASSUP", "", "", "", ""},
    {"", "KAMAPASSOPEN", "SOKO", "GETAPASSOPEN", "", "", "", ""},
    {"", "MARUPASS", "SOKOOPEN", "LAST", "", "", "", ""},
    {"", "MARUPASSUP", "SOKOUP", "DARUMA", "", "", "", ""},
    {"", "MARUPASSOPEN", "SOKOOPEN2", "4_21", "", "", "", ""},
});
static_assert(kViewBoard.size() == kBoardColumns);

// Where the board must stand for the named view to face the camera: (−700·c, y, 0). Exact,
// case-sensitive names; a blank, unknown or empty name has no place.
constexpr std::optional<platform::Vec3> boardPositionOf(std::string_view view) {
  if (view.empty()) return std::nullopt;
  for (int column = 0; column < kBoardColumns; ++column)
    for (std::size_t row = 0; row < kBoardRowY.size(); ++row)
      if (kViewBoard[column][row] == view)
        return platform::Vec3{-kCellWidth * static_cast<float>(column), kBoardRowY[row], 0};
  return std::nullopt;
}

}  // namespace game
