// The review button's second handler on the end screen: once the exit door is open, each press
// schedules a follow-up step ten seconds later, which does nothing.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class ReviewManager : public platform::ComponentOf<ReviewManager> {
 public:
  static const platform::ClassInfo& registry();

  platform::SceneObject* conect = nullptr;  // "MoveManager", found on the first frame

  void start() override;
  void PushButtonReview_0();

 private:
  void PushButtonReview_1();
};

}  // namespace game
