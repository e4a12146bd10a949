// What the item manager asks of the navigation manager, which implements it: its timed uses keep
// the back button blocked until their last step, taking the wrench ends the pull-up at the well,
// and the well rope shows the well.
#pragma once

namespace game::items {

class Navigation {
 public:
  virtual ~Navigation() = default;
  // NoBack_In of the navigation manager: 1 while held.
  virtual void holdBackButton(bool held) = 0;
  // Hikiage_In of the navigation manager back to 0.
  virtual void endPullUp() = 0;
  // The hotspot that shows the well "IDO".
  virtual void AAIdo() = 0;
};

}  // namespace game::items
