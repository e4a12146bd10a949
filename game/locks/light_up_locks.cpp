// The light-up locks. Ordered locks (the candles, the zodiac plaques, the four cups) light one mark
// per press for good and count the right order in the result code, with a miss reset once every
// mark is lit in a wrong order; pattern locks (the mirror lamps, the ema windows) toggle marks and
// succeed when the lit marks form their pattern.
#include "game/items/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/locks/lock_scene.h"
#include "game/locks/lock_tables.h"

namespace game {

namespace {

void setLit(platform::IntList& lit, const platform::ObjectList& marks, int mark, bool on,
            std::string_view buttons) {
  lock_scene::objectOf(marks, mark, buttons).setActive(on);
  lit.set(static_cast<std::size_t>(mark), on ? 1 : 0);
}

}  // namespace

// ---- Ordered locks ----

void ButtonPassManager::pushOrdered(std::size_t lockIndex, int mark) {
  const OrderedLock& lock = kOrderedLocks[lockIndex];
  if (lock.pressSkipsLitMark && (this->*lock.lit)[static_cast<std::size_t>(mark)] != 0) return;
  if (lock.pressSelection != kAnySelection && items().item_Flame_Set != lock.pressSelection) return;
  lightOrdered(lock, mark);
  // The press sound answers the press even where the lock has stopped reacting.
  if (lock.pressSound) play(this->*lock.pressSound);
}

void ButtonPassManager::lightOrdered(const OrderedLock& lock, int mark) {
  if (opened(lock.openedFlag)) return;
  if (lock.stepSelection != kAnySelection && items().item_Flame_Set != lock.stepSelection) return;
  platform::IntList& lit = this->*lock.lit;
  if (lit[static_cast<std::size_t>(mark)] == 0) {
    setLit(lit, this->*lock.marks, mark, true, lock.buttons);
    if (lock.lightSound) play(this->*lock.lightSound);
  }
  for (const OrderedStep& step : lock.steps) {
    if (!lock_scene::reads(lit, step.lit)) continue;
    if (step.codeBefore != kAnyCode && buttonNo != step.codeBefore) continue;
    if (step.codeAfter == kMissReset)
      invoke(lock.missReset, lock.missDelay);
    else
      buttonNo = step.codeAfter;
    return;
  }
}

void ButtonPassManager::missOrdered(std::size_t lockIndex) {
  const OrderedLock& lock = kOrderedLocks[lockIndex];
  const int marks = static_cast<int>(lock.steps.front().lit.size());
  for (int mark = 0; mark < marks; ++mark)
    setLit(this->*lock.lit, this->*lock.marks, mark, false, lock.buttons);
  buttonNo = 0;
}

// ---- Pattern locks ----

void ButtonPassManager::pushPattern(std::size_t lockIndex, int mark) {
  const PatternLock& lock = kPatternLocks[lockIndex];
  if (opened(lock.openedFlag)) return;
  platform::IntList& lit = this->*lock.lit;
  setLit(lit, this->*lock.marks, mark, lit[static_cast<std::size_t>(mark)] == 0, lock.buttons);
  // Breaking the pattern again later does not take the code back.
  if (lock_scene::reads(lit, lock.pattern)) buttonNo = kPatternSolvedCode;
  play(this->*lock.sound);
}

}  // namespace game
