// A code panel that echoes, one per button-sequence lock (the round box, the bells under the
// floor, the kettle box): a row of marks under the lock's sign showing the symbols entered so
// far, the latest on the right, dropping the oldest once the row is full. It clears when the
// code clears: when anything but a press of this lock changes the result code (Back, an opening,
// a miss reset) or the player leaves the lock's view. It only watches; the lock's handlers,
// window, sounds and code stay as they are.
#pragma once

#include <cstddef>
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class CodeEcho : public platform::ComponentOf<CodeEcho>, public platform::TapWatcher {
 public:
  static const platform::ClassInfo& registry();
  static constexpr std::size_t kMaxMarks = 8;

  // The lock's two buttons, and its window, which leaves its idle picture when a press is taken.
  platform::ObjectList buttons{2};
  platform::SceneObject* window = nullptr;
  platform::PictureRef idle = nullptr;
  // The marks left to right, and the mark picture of button 1 and of button 2.
  platform::ObjectList marks{kMaxMarks};
  platform::PictureList symbols{2};
  int length = 0;  // marks in the row, at most kMaxMarks
  // Where the result code ("ButtonPassManager".buttonNo) and the current view ("MoveManager".
  // wallNo) are read, and the view the lock sits in.
  platform::SceneObject* codeFrom = nullptr;
  platform::SceneObject* viewFrom = nullptr;
  std::string view;
  // The buttons entered, oldest first (1 or 2; 0 past the last), and the code the last one left.
  platform::IntList entered{kMaxMarks};
  int codeAfter = 0;

  void start() override;
  void update() override;
  void buttonTapping(platform::SceneObject& button) override;
  void buttonTapped(platform::SceneObject& button) override;

 private:
  int count() const;
  void enter(int button);
  void clear();
  void show();
  bool windowIdle() const;

  const int* code_ = nullptr;
  const std::string* wallNo_ = nullptr;
  bool idleBefore_ = false;
};

}  // namespace game
