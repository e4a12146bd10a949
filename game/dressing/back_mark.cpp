// The back button's mark: the views read once, the picture chosen every frame.
#include "game/dressing/back_mark.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// Picks one of two pictures for a button by looking up another component's current string in a
// fixed list. `start` finds that string through the class table, keeps a pointer to it and cuts
// `turnViews` into pieces. `update` then compares through the pointer each frame, with no further
// lookup.
const platform::ClassInfo& BackMark::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<BackMark>("BackMark")
                                              .field("button", &BackMark::button)
                                              .field("back", &BackMark::back)
                                              .field("turn", &BackMark::turn)
                                              .field("moveManager", &BackMark::moveManager)
                                              .field("turnViews", &BackMark::turnViews)
                                              .build();
  return info;
}

void BackMark::start() {
  platform::Component* moves = moveManager ? moveManager->component("MoveManager") : nullptr;
  const platform::FieldInfo* field = moves ? moves->classInfo().field("wallNo") : nullptr;
  // The kind is tested because the cast below is valid only for a string field.
  if (!field || field->kind != platform::FieldKind::String)
    throw std::runtime_error("the back mark finds no MoveManager with a wallNo");
  wallNo_ = static_cast<const std::string*>(field->address(*moves));
  viewCount_ = 0;
  // The pieces point into `turnViews` itself, so that string must not change after this.
  const std::string_view all = turnViews;
  for (std::size_t at = 0; at < all.size();) {
    // The last piece has no comma after it, so `find` gives npos and `min` turns that into the end
    // of the text. "A,B" yields "A" from 0 to 1 and "B" from 2 to 3. Spaces are kept as part of a
    // name.
    const std::size_t end = std::min(all.find(',', at), all.size());
    if (viewCount_ == kMaxTurnViews)
      throw std::runtime_error("the back mark takes at most " + std::to_string(kMaxTurnViews) +
                               " views");
    views_[viewCount_++] = all.substr(at, end - at);
    at = end + 1;
  }
}

void BackMark::update() {
  if (!button || !button->image() || !wallNo_) return;
  // Only the filled entries are searched; the unused ones are empty and would match an empty
  // `wallNo`.
  const auto last = views_.begin() + static_cast<std::ptrdiff_t>(viewCount_);
  const bool turns = std::find(views_.begin(), last, std::string_view(*wallNo_)) != last;
  platform::PictureRef wanted = turns ? turn : back;
  // The picture is set only when it differs, and a missing one leaves the button as it is.
  if (wanted && button->image()->picture() != wanted) button->image()->setPicture(wanted);
}

}  // namespace game
