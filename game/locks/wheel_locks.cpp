// The wheel locks: the five symbol locks and the four Iroiro locks share one rule. A press turns
// its wheel to the next picture of the wheel's own list, then the lock checks every wheel against
// its target entry and writes the success code when all match.
#include <array>

#include "game/locks/button_pass_manager.h"
#include "game/locks/lock_scene.h"
#include "game/locks/lock_tables.h"

namespace game {

namespace {

// A wheel showing a picture outside the first `cycle` entries of its list never moves.
void advance(platform::ImageElement& wheel, const platform::PictureList& pictures, int cycle) {
  for (int entry = 0; entry < cycle; ++entry)
    if (lock_scene::shows(wheel, pictures, entry)) {
      wheel.setPicture(pictures[static_cast<std::size_t>((entry + 1) % cycle)]);
      return;
    }
}

}  // namespace

void ButtonPassManager::pushWheel(std::size_t lock, int wheel) {
  turnWheel(kWheelLocks[lock], wheel);
}

void ButtonPassManager::turnWheel(const WheelLock& lock, int wheel) {
  if (opened(lock.openedFlag)) return;
  std::array<platform::ImageElement*, kMaxWheels> wheels{};
  for (int w = 0; w < lock.wheelCount; ++w)
    wheels[w] = &lock_scene::imageOf(lock_scene::objectOf(this->*lock.wheels, w, lock.buttons));
  advance(*wheels[wheel], this->*lock.pictures[wheel], lock.cycle);
  bool solved = true;
  for (int w = 0; w < lock.wheelCount; ++w)
    solved = solved && lock_scene::shows(*wheels[w], this->*lock.pictures[w], lock.target[w]);
  // Turning a wheel off the solution later does not take the code back.
  if (solved) buttonNo = kWheelsSolvedCode;
  play(this->*lock.sound);
}

}  // namespace game
