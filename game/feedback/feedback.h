// The feedback caption, on the object "Feedback": when a tap on a live place changes nothing in
// the game, a line about that place shows for a moment in the caption strip, with a soft sound of
// its own, so the player knows the tap was heard and learns why nothing moved ("The keyhole is
// locked."). It only watches: the managers' handlers, sounds and fields stay exactly as they are.
//
// "Changed nothing" means that no field of a watched manager and no shown flag, picture or
// position of an object a manager holds differs after the button's handlers have run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class Feedback : public platform::ComponentOf<Feedback>, public platform::TapWatcher {
 public:
  static const platform::ClassInfo& registry();
  static constexpr std::size_t kMaxPlaces = 512;
  static constexpr std::size_t kMaxWatched = 4;
  static constexpr std::size_t kMaxWhen = 32;
  static constexpr std::size_t kBarSlots = 10;

  // The buttons that have a line, and each one's line drawn as a caption picture; a button
  // not listed says `otherwise`.
  platform::ObjectList places{kMaxPlaces};
  platform::PictureList lines{kMaxPlaces};
  platform::PictureRef otherwise = nullptr;
  // Lines that depend on what the scene shows: a tap on whenPlaces[i] while whenObjects[i] is
  // shown (whenShown[i] 1) or hidden (0), and, where whenPictures[i] names one, shows that
  // picture, says whenLines[i] instead (an empty bar slot, a lock tried once its clockwork turns).
  platform::ObjectList whenPlaces{kMaxWhen};
  platform::ObjectList whenObjects{kMaxWhen};
  platform::IntList whenShown{kMaxWhen};
  platform::PictureList whenPictures{kMaxWhen};
  platform::PictureList whenLines{kMaxWhen};
  // The manager objects whose state a tap may change; each carries the manager of its own name.
  platform::ObjectList watched{kMaxWatched};
  // The caption strip (an object with an image, hidden while nothing is said), how long a line
  // stays, and the sound that goes with it.
  platform::SceneObject* caption = nullptr;
  float showFor = 2.5f;
  platform::SoundRef nudge = nullptr;
  // Combining, taught once: the first time `teachWhen` shows (the item close-up's close button)
  // while at least two of `barIcons` show anything but their slot's empty picture in
  // `emptyIcons`, the caption shows `teachLine` (not a tap's answer, so not among `said`).
  platform::SceneObject* teachWhen = nullptr;
  platform::ObjectList barIcons{kBarSlots};
  platform::PictureList emptyIcons{kBarSlots};
  platform::PictureRef teachLine = nullptr;
  int taught = 0;
  // Seconds left before the caption hides; 0 while it is hidden.
  float timeLeft = 0;
  // The pictures of the lines said since the runner last took them, comma separated (only the
  // latest few are kept).
  std::string said;

  void start() override;
  void update() override;
  void buttonTapping(platform::SceneObject& button) override;
  void buttonTapped(platform::SceneObject& button) override;

 private:
  std::uint64_t stateDigest() const;
  platform::PictureRef lineFor(const platform::SceneObject& button) const;
  void say(platform::PictureRef line);
  void showCaption(platform::PictureRef line);
  bool readyToTeach() const;

  std::uint64_t before_ = 0;
  platform::SoundPlayer* speaker_ = nullptr;
};

}  // namespace game
