// `escape tables`: the game's tables that the scene generator builds on, printed as one JSON
// document, so that content/tools reads them from the game instead of restating them: the view
// board, the item bar's frame and close-up positions, the progress table and the lock tables.
#pragma once

#include <string>

namespace cli {

std::string tablesAsJson();

}  // namespace cli
