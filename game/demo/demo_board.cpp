// The demo board's handlers and its table.
#include "game/demo/demo_board.h"

namespace game {

namespace {
// Drives the demo scene by sliding one wide board sideways and by keeping a few small counters
// that the buttons change. `start` caches the sound player that the sounding handlers use, so it
// has to run before them. `start` and both turning buttons go through `showView`, which keeps
// `view` and the board's position in step.
constexpr float kViewWidth = 700;
}

const platform::ClassInfo& DemoBoard::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<DemoBoard>("DemoBoard")
                                              .field("board", &DemoBoard::board)
                                              .field("blocker", &DemoBoard::blocker)
                                              .field("click", &DemoBoard::click)
                                              .field("bell", &DemoBoard::bell)
                                              .field("audioSource", &DemoBoard::audioSource)
                                              .field("view", &DemoBoard::view)
                                              .field("rings", &DemoBoard::rings)
                                              .field("chest", &DemoBoard::chest)
                                              .handler("PushLeft", &DemoBoard::PushLeft)
                                              .handler("PushRight", &DemoBoard::PushRight)
                                              .handler("PushBell", &DemoBoard::PushBell)
                                              .handler("PushBlock", &DemoBoard::PushBlock)
                                              .handler("PushChest", &DemoBoard::PushChest)
                                              .step("UNBLOCK", &DemoBoard::UNBLOCK)
                                              .build();
  return info;
}

void DemoBoard::start() {
  audioSource = object().soundPlayer();
  // Applies the stored view, so the board matches `view` from the first frame. It has to follow
  // the line above, because `showView` also plays the click.
  showView(view);
}

void DemoBoard::showView(int next) {
  view = next;
  // View 0 puts the board at x = 0 and view 1 at x = -700, so neighbouring views must lie 700
  // units apart on it. The other two coordinates are set to 0 on each turn.
  board->setLocalPosition({-kViewWidth * static_cast<float>(view), 0, 0});
  audioSource->playOneShot(click);
}

void DemoBoard::PushLeft() { showView(0); }
void DemoBoard::PushRight() { showView(1); }

void DemoBoard::PushBell() {
  ++rings;
  audioSource->playOneShot(bell);
}

void DemoBoard::PushBlock() {
  blocker->setActive(true);
  // The name matches the `.step` entry in `registry`.
  invoke("UNBLOCK", 2.0);
}

void DemoBoard::PushChest() {
  // Flips 0 to 1 and 1 to 0, which relies on `chest` holding nothing else.
  chest = 1 - chest;
  audioSource->playOneShot(click);
}

void DemoBoard::UNBLOCK() { blocker->setActive(false); }

}  // namespace game
