// A button that never takes a touch: whatever lies beneath it gets the tap instead. Lets a picture
// dress a place without hiding the hotspot under it.
#pragma once

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class IgnoreTouch : public platform::ComponentOf<IgnoreTouch>, public platform::TouchFilter {
 public:
  static const platform::ClassInfo& registry();
  bool acceptsTouch(float, float) const override { return false; }
};

}  // namespace game
