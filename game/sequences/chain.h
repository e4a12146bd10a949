// Picture chains: the timed animations that run as delayed calls. A chain is one table of links;
// each link shows one entry of the chain's picture lists, schedules the next link by its name and
// may play a sound, show an object and do one more thing. One step function of the owner runs
// any link, and every link's name is registered as a method of the owner, so that the delayed
// calls of the engine run a chain by name, one link after another.
//
// Inside a link nothing else runs between its parts, so their order (pictures, the next call,
// sound, effect, shown object) is the same for every link without changing what a player sees.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/types.h"

namespace game {

// A link that leaves the pictures of its chain as they are.
inline constexpr int kKeepPicture = -1;

template <class Owner>
struct ChainLink {
  std::string_view name;
  int entry = kKeepPicture;  // entry of the chain's picture lists to show
  std::string_view next;     // the link run `delay` seconds later; empty: the chain ends here
  double delay = 0;
  platform::SoundRef Owner::*sound = nullptr;  // played on the owner's sound player
  void (Owner::*effect)() = nullptr;
  platform::SceneObject* Owner::*shows = nullptr;  // an object this link shows
};

// A scene object whose picture follows the chain, and the list its pictures come from.
template <class Owner>
struct PictureTrack {
  const char* field;  // the object's field name, for the scene fault when it is missing
  platform::SceneObject* Owner::*object;
  platform::PictureList Owner::*pictures;
};

// Step methods are private (run only as delayed calls) unless a chain makes them public, so that
// a scene may also bind them to buttons.
enum class StepsAre { Private, Public };

template <class Owner>
struct Chain {
  std::span<const PictureTrack<Owner>> tracks;
  std::span<const ChainLink<Owner>> links;
  // Links before this one are public entry points (button handlers with a body of their own);
  // the rest are step methods, registered under their names.
  std::size_t firstStep = 0;
  StepsAre steps = StepsAre::Private;
};

// Runs one link of `chain` on `owner`. `schedule(name, seconds)` makes the delayed call and
// `play(clip)` plays a one-shot sound. An empty entry of a picture list leaves the picture as it
// was, so a scene that lacks a frame shows the one before it instead of nothing.
template <class Owner, class Schedule, class Play>
void runLink(Owner& owner, const Chain<Owner>& chain, const ChainLink<Owner>& link,
             Schedule&& schedule, Play&& play) {
  if (link.entry != kKeepPicture)
    for (const PictureTrack<Owner>& track : chain.tracks) {
      platform::SceneObject* object = owner.*track.object;
      platform::ImageElement* image = object ? object->image() : nullptr;
      if (!image)
        throw std::runtime_error(std::string("the scene gives no image for ") + track.field);
      if (platform::PictureRef picture = (owner.*track.pictures)[link.entry])
        image->setPicture(picture);
    }
  if (!link.next.empty()) schedule(link.next, link.delay);
  if (link.sound) play(owner.*link.sound);
  if (link.effect) (owner.*link.effect)();
  if (link.shows) {
    platform::SceneObject* shown = owner.*link.shows;
    if (!shown) throw std::runtime_error("the scene gives no object for " + std::string(link.name));
    shown->setActive(true);
  }
}

}  // namespace game
