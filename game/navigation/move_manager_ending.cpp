// The navigation manager's book and ending: grandfather's notebook turned page by page, the exit
// door with its hidden shortcut and the clear sequence it starts, and the end screen's return to
// the title and link to the store page.
//
// Sections: the notebook, the exit door, the end screen.
#include <array>

#include "game/navigation/move_manager.h"
#include "game/navigation/move_manager_chains.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {

// The page each corner of the notebook turns to from each page. Forward runs round from the last
// page to the cover; back from the cover opens page 1, not the last page.
struct BookTurn {
  int forward;
  int back;
};
constexpr auto kBookTurns = std::to_array<BookTurn>({
    {1, 1},
    {2, 0},
    {3, 1},
    {4, 2},
    {5, 3},
    {6, 4},
    {7, 5},
    {8, 6},
    {9, 7},
    {0, 8},
});

// Where the clear sequence brings the clear title into view.
constexpr platform::Vec3 kClearTitlePosition = {500, 0, 0};

}  // namespace

// ---- The notebook ----

void MoveManager::AAPush_Book1_1() { turnBook(true); }
void MoveManager::AAPush_Book1_2() { turnBook(false); }

// A picture that is none of the pages stays; the page sound plays either way.
void MoveManager::turnBook(bool forward) {
  if (platform::ImageElement* book = required(Book1_Go, "Book1_Go").image()) {
    const platform::PictureRef shown = book->picture();
    const int page = shown ? Book1_Sp.indexOf(shown) : -1;
    if (page >= 0) {
      const BookTurn& turn = kBookTurns[page];
      book->setPicture(Book1_Sp[forward ? turn.forward : turn.back]);
    }
  }
  play(book_Oto);
}

// ---- The exit door ----

// Opened by the gate latch (door = 1), the door starts the clear sequence. Still shut, it opens
// only to the developer shortcut: both corners counted exactly, at the very start of a game.
void MoveManager::AApushButton_Door() {
  if (door == 1) {
    runLink(Chains::kClear, 0);
    return;
  }
  if (door == 0 && doorShortcutHolds()) {
    door = 1;
    play(lastunlock);
  }
}

bool MoveManager::doorShortcutHolds() const {
  return doorShortcut1 > 0 && doorShortcut2 > 0 && Short_In1 == doorShortcut1 &&
         Short_In2 == doorShortcut2 && view_[progress::Id::t1open] == 0 &&
         view_[progress::Id::haveItem1] == 0;
}

void MoveManager::placeClearTitle() {
  required(Title_Clear, "Title_Clear").setLocalPosition(kClearTitlePosition);
}

// ---- The end screen ----

void MoveManager::AAPush_Another() { host().loadScene("TitleScene"); }

// The store page opens outside the game; the end screen stays.
void MoveManager::AAPush_Review() { host().browser().open(storePageUrl); }

}  // namespace game
