// What the end screen's placements ask of the navigation manager, which implements it: whether
// the way out is open (its unstored `door` is 1), which the review and banner buttons wait for.
#pragma once

namespace game::ads {

class WayOut {
 public:
  virtual ~WayOut() = default;
  virtual bool wayOutOpen() const = 0;
};

}  // namespace game::ads
