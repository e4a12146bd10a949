// The timed sequences of the navigation manager, one table per chain: the two fade transitions,
// the lantern glow, the sliding lid, the pull-up at the well, the fortune draw and the clear
// sequence. A row reads like the design's row: the step, the picture it shows, the step it
// schedules and after how long, its sound, what else it does, the object it shows.
//
// Sections: the fade transition's shape, the chains.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/navigation/move_manager.h"
#include "game/sequences/chain.h"

namespace game {

namespace chain_tables {

// A fade transition covers the screen in 13 steps of 0.02 s and uncovers it in 13 more: step k
// shows entry k on the way in and 26 − k on the way out. The entry point starts the blocker,
// step 13 does the work under the full cover and the last step drops the blocker.
inline constexpr std::size_t kFadeLinks = 27;
inline constexpr int kFadeCovered = 13;
inline constexpr double kFadeStepSeconds = 0.02;

template <class Owner>
constexpr std::array<ChainLink<Owner>, kFadeLinks> fadeLinks(
    const std::array<std::string_view, kFadeLinks>& names, void (Owner::*begin)(),
    void (Owner::*underCover)(), void (Owner::*end)()) {
  std::array<ChainLink<Owner>, kFadeLinks> links{};
  const int last = static_cast<int>(kFadeLinks) - 1;
  for (int step = 0; step <= last; ++step) {
    ChainLink<Owner>& link = links[step];
    link.name = names[step];
    link.entry = step <= kFadeCovered ? step : last - step;
    if (step < last) {
      link.next = names[step + 1];
      link.delay = kFadeStepSeconds;
    }
    if (step == 0) link.effect = begin;
    if (step == kFadeCovered) link.effect = underCover;
    if (step == last) link.effect = end;
  }
  return links;
}

}  // namespace chain_tables

struct MoveManager::Chains {
  using M = MoveManager;
  using Link = ChainLink<M>;
  using Track = PictureTrack<M>;

  // ---- The first fade transition: under the cover room and garden (or the fortune box and its
  // draw) change places ----

  static constexpr std::array<std::string_view, chain_tables::kFadeLinks> kFadeNames = {
      "AAAFADE_0", "FADE_1",  "FADE_2",  "FADE_3",  "FADE_4",  "FADE_5",  "FADE_6",
      "FADE_7",    "FADE_8",  "FADE_9",  "FADE_10", "FADE_11", "FADE_12", "FADE_13",
      "FADE_14",   "FADE_15", "FADE_16", "FADE_17", "FADE_18", "FADE_19", "FADE_20",
      "FADE_21",   "FADE_22", "FADE_23", "FADE_24", "FADE_25", "FADE_26"};
  static constexpr Track kFadeTracks[] = {{"Fade_Go", &M::Fade_Go, &M::Fade_Sp}};
  static constexpr auto kFadeLinks = chain_tables::fadeLinks<M>(
      kFadeNames, &M::raiseFadeBlocker, &M::swapViewUnderCover, &M::dropFadeBlocker);
  static constexpr Chain<M> kFade{kFadeTracks, kFadeLinks, 1};

  // ---- The second fade transition: under the cover it only shows the current view again ----

  static constexpr std::array<std::string_view, chain_tables::kFadeLinks> kFade2Names = {
      "AAAFADE2_0", "FADE2_1",  "FADE2_2",  "FADE2_3",  "FADE2_4",  "FADE2_5",  "FADE2_6",
      "FADE2_7",    "FADE2_8",  "FADE2_9",  "FADE2_10", "FADE2_11", "FADE2_12", "FADE2_13",
      "FADE2_14",   "FADE2_15", "FADE2_16", "FADE2_17", "FADE2_18", "FADE2_19", "FADE2_20",
      "FADE2_21",   "FADE2_22", "FADE2_23", "FADE2_24", "FADE2_25", "FADE2_26"};
  static constexpr Track kFade2Tracks[] = {{"Fade2_Go", &M::Fade2_Go, &M::Fade2_Sp}};
  static constexpr auto kFade2Links = chain_tables::fadeLinks<M>(kFade2Names, &M::raiseFadeBlocker,
                                                                 &M::Display, &M::dropFadeBlocker);
  static constexpr Chain<M> kFade2{kFade2Tracks, kFade2Links, 1};

  // ---- The lantern glow: endless, 6 s a cycle, the dark state 0 the longest ----

  static constexpr Track kLanternTracks[] = {
      {"TourouHikiari_Go", &M::TourouHikiari_Go, &M::TourouHikiari_Sp},
      {"TourouHikiari_Hiki_Go", &M::TourouHikiari_Hiki_Go, &M::TourouHikiari_Hiki_Sp},
  };
  static constexpr Link kLanternLinks[] = {
      {"TOUROUHIKARI_1", 1, "TOUROUHIKARI_2", 1.0}, {"TOUROUHIKARI_2", 2, "TOUROUHIKARI_3", 1.0},
      {"TOUROUHIKARI_3", 3, "TOUROUHIKARI_4", 1.0}, {"TOUROUHIKARI_4", 4, "TOUROUHIKARI_5", 1.0},
      {"TOUROUHIKARI_5", 0, "TOUROUHIKARI_1", 2.0},
  };
  static constexpr Chain<M> kLantern{kLanternTracks, kLanternLinks, 0};

  // ---- The door-moving sequence: the sliding lid in five pictures, every press whole ----

  static constexpr Track kDoorTracks[] = {{"DoorMove_Go", &M::DoorMove_Go, &M::DoorMove_Sp}};
  static constexpr Link kDoorLinks[] = {
      {"AButton_Move", kKeepPicture, "MOVE_1", 0.18, &M::open},
      {"MOVE_1", 1, "MOVE_2", 0.2, &M::Gi_Oto, &M::Display},
      {"MOVE_2", 2, "MOVE_3", 0.2},
      {"MOVE_3", 3, "MOVE_4", 0.2},
      {"MOVE_4", 4, "MOVE_5", 0.2},
      {"MOVE_5", 5, ""},
  };
  static constexpr Chain<M> kDoor{kDoorTracks, kDoorLinks, 1};

  // ---- The pull-up: the bucket is lowered, then hauled up with the wrench in it ----

  static constexpr Link kPullUpLinks[] = {
      {"AAAHikiage", kKeepPicture, "HIKIAGE_1", 2.0, nullptr, &M::beginPullUp, &M::Hikiage1_Go},
      {"HIKIAGE_1", kKeepPicture, "HIKIAGE_2", 1.0, nullptr, nullptr, &M::Hikiage2_Go},
      {"HIKIAGE_2", kKeepPicture, "", 0, nullptr, &M::dropBackBlocker},
  };
  static constexpr Chain<M> kPullUp{{}, kPullUpLinks, 1};

  // ---- The fortune draw: five sticks, great, great, small, small, great ----

  static constexpr Track kFortuneTracks[] = {{"Omikuzi_Go", &M::Omikuzi_Go, &M::Omikuzi_Sp}};
  static constexpr Link kFortuneLinks[] = {
      {"AAAOmikuziHiki", kKeepPicture, "OMIKUZI_1", 2.0, nullptr, &M::beginFortuneDraw},
      {"OMIKUZI_1", 0, "OMIKUZI_2", 0.1},
      {"OMIKUZI_2", 1, "OMIKUZI_3", 1.5, &M::Ki_Oto},
      {"OMIKUZI_3", 0, "OMIKUZI_4", 0.7},
      {"OMIKUZI_4", 1, "OMIKUZI_5", 1.5, &M::Ki_Oto},
      {"OMIKUZI_5", 0, "OMIKUZI_6", 0.7},
      {"OMIKUZI_6", 2, "OMIKUZI_7", 1.5, &M::Ki_Oto},
      {"OMIKUZI_7", 0, "OMIKUZI_8", 0.7},
      {"OMIKUZI_8", 2, "OMIKUZI_9", 1.5, &M::Ki_Oto},
      {"OMIKUZI_9", 0, "OMIKUZI_10", 0.7},
      {"OMIKUZI_10", 1, "OMIKUZI_11", 1.5, &M::Ki_Oto},
      {"OMIKUZI_11", 0, "OMIKUZI_12", 0.7},
      {"OMIKUZI_12", kKeepPicture, "", 0, nullptr, &M::endFortuneDraw},
  };
  static constexpr Chain<M> kFortune{kFortuneTracks, kFortuneLinks, 1};

  // ---- The clear sequence: fade out, clear title, fade in, congratulation, end screen. Its
  // steps are public, so the scene may bind them as well ----

  static constexpr Link kClearLinks[] = {
      {"AApushButton_Door", kKeepPicture, "CLEAR_Display", 4.5, nullptr, nullptr,
       &M::Clear_fadeout},
      {"CLEAR_Display", kKeepPicture, "congratulation", 4.0, nullptr, &M::placeClearTitle,
       &M::Clear_fadein},
      {"congratulation", kKeepPicture, "OPENURL", 4.0, nullptr, nullptr, &M::Congratulation},
      {"OPENURL", kKeepPicture, "", 0, nullptr, nullptr, &M::OPENURL_Gamen},
  };
  static constexpr Chain<M> kClear{{}, kClearLinks, 1, StepsAre::Public};
};

}  // namespace game
