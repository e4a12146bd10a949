// The time played, on the object "PlayClock": the seconds the game scene has run, kept in the
// store beside the progress under a key of its own (never one of the progress keys, so New game
// erases it with them and Continue goes on counting), and shown in minutes on the end screen.
#pragma once

#include <cstddef>
#include <string>

#include "platform/component.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace game {

class PlayClock : public platform::ComponentOf<PlayClock> {
 public:
  static const platform::ClassInfo& registry();
  static constexpr std::size_t kPlaces = 3;  // minutes up to 999

  std::string key;                          // the store key, e.g. "TIME_PLAYED"
  platform::SceneObject* screen = nullptr;  // the end screen; the clock stops while it shows
  platform::PictureList digits{10};         // 0 .. 9
  platform::ObjectList places{kPlaces};     // the minute digits, hundreds first
  int seconds = 0;                          // whole seconds played
  float part = 0;                           // the part of a second not yet counted

  void start() override;
  void update() override;

 private:
  void showMinutes();

  platform::Store::Key key_{};
  bool shown_ = false;
};

}  // namespace game
