// The time played: counted every frame outside the end screen, written once a second, shown
// when the end screen comes.
#include "game/dressing/play_clock.h"

#include <algorithm>

namespace game {

// Gathers frame times into a fraction and moves whole seconds from it into a stored total. `start`
// must run first, since it resolves the store key and loads the earlier total. While `screen`
// shows, `update` counts nothing and has `showMinutes` fill the digit places once per appearance.
const platform::ClassInfo& PlayClock::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<PlayClock>("PlayClock")
                                              .field("key", &PlayClock::key)
                                              .field("screen", &PlayClock::screen)
                                              .field("digits", &PlayClock::digits)
                                              .field("places", &PlayClock::places)
                                              .field("seconds", &PlayClock::seconds)
                                              .field("part", &PlayClock::part)
                                              .build();
  return info;
}

void PlayClock::start() {
  key_ = host().store().key(key);
  // A negative stored value counts as 0.
  seconds = std::max(0, host().store().read(key_));
  for (std::size_t i = 0; i < places.size(); ++i)
    if (places[i]) places[i]->setActive(false);
}

void PlayClock::update() {
  const bool ended = screen && screen->isShown();
  if (ended) {
    if (!shown_) showMinutes();
    shown_ = true;
    return;
  }
  shown_ = false;
  part += deltaTime();
  if (part < 1) return;
  const int whole = static_cast<int>(part);
  // Keeps the remainder so no time is lost: 0.75 plus a frame of 0.5 gives 1.25, which counts 1
  // and leaves 0.25.
  part -= static_cast<float>(whole);
  // The cap is 59999 seconds, the last total whose minutes still fit three digits.
  seconds = std::min(seconds + whole, 999 * 60 + 59);
  host().store().write(key_, seconds);
}

void PlayClock::showMinutes() {
  int minutes = seconds / 60;
  // Hundreds, tens, ones; leading zeros stay hidden, a last zero shows.
  for (std::size_t i = kPlaces; i-- > 0;) {
    platform::SceneObject* place = places[i];
    // Digits are taken from the right: 75 minutes puts 5 in the last place and 7 in the middle,
    // then `minutes` is 0 and the first place is hidden.
    const bool used = minutes > 0 || i == kPlaces - 1;
    if (place) {
      place->setActive(used);
      if (used && place->image())
        place->image()->setPicture(digits[static_cast<std::size_t>(minutes % 10)]);
    }
    minutes /= 10;
  }
}

}  // namespace game
