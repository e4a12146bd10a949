// The back button's mark, on the object "BackMark": in the views where Back turns the player
// round between the room's two sides instead of backing out of a close-up, the back button shows
// a turn-round arrow and words; everywhere else its plain back arrow. Back itself stays as it is.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class BackMark : public platform::ComponentOf<BackMark> {
 public:
  static const platform::ClassInfo& registry();
  static constexpr std::size_t kMaxTurnViews = 8;

  platform::SceneObject* button = nullptr;       // the back button, with an image
  platform::PictureRef back = nullptr;           // its plain picture
  platform::PictureRef turn = nullptr;           // its turn-round picture
  platform::SceneObject* moveManager = nullptr;  // whose wallNo is the view on screen
  std::string turnViews;  // the views where Back turns round, comma separated

  // Reads the views; more than kMaxTurnViews, or no wallNo to read, stops it with a line.
  void start() override;
  void update() override;

 private:
  std::array<std::string_view, kMaxTurnViews> views_{};
  std::size_t viewCount_ = 0;
  const std::string* wallNo_ = nullptr;
};

}  // namespace game
