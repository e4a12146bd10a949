// The button-sequence locks: the result code itself is the lock's progress. Each accepted press
// shows its button on the lock's image for 0.2 s, ignoring presses until then, and maps the code
// through the lock's transition table; the locks never stop reacting.
#include <stdexcept>
#include <string>

#include "game/locks/button_pass_manager.h"
#include "game/locks/lock_scene.h"
#include "game/locks/lock_tables.h"

namespace game {

namespace {

int nextCode(const SequenceLock& lock, int button, int code) {
  const auto& after = lock.after[static_cast<std::size_t>(button)];
  const bool ownColumn = code >= 0 && code < lock.columns;
  return after[static_cast<std::size_t>(ownColumn ? code : lock.columns)];
}

platform::ImageElement& imageOfLock(const ButtonPassManager& locks, const SequenceLock& lock) {
  platform::SceneObject* image = locks.*lock.image;
  if (!image)
    throw std::runtime_error("the scene gives no image for " + std::string(lock.buttons[0]));
  return lock_scene::imageOf(*image);
}

}  // namespace

void ButtonPassManager::pushSequence(std::size_t lockIndex, int button) {
  const SequenceLock& lock = kSequenceLocks[lockIndex];
  platform::ImageElement& image = imageOfLock(*this, lock);
  const platform::PictureList& pictures = this->*lock.pictures;
  if (!lock_scene::shows(image, pictures, kSequenceIdle)) return;
  image.setPicture(pictures[static_cast<std::size_t>(button + 1)]);
  play(this->*lock.sound);
  invoke(lock.restore, kSequenceSeconds);
  buttonNo = nextCode(lock, button, buttonNo);
}

void ButtonPassManager::restoreSequence(std::size_t lockIndex) {
  const SequenceLock& lock = kSequenceLocks[lockIndex];
  imageOfLock(*this, lock).setPicture((this->*lock.pictures)[kSequenceIdle]);
}

}  // namespace game
