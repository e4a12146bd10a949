// The real game scene for the lock tests: lock handlers run as their buttons would, every sound
// field of the lock manager gets a clip of its own so that a test can tell which one played, and
// wheels, marks and windows are read through the lock manager's fields.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/navigation/game_scene_fixture.h"

namespace lock_testing {

using B = game::ButtonPassManager;

// The scene gives some sound fields the same clip (two press clicks); most tests give each field
// its own.
enum class Clips { OnePerField, AsTheSceneGivesThem };

class LockTest : public navigation_testing::SceneTest {
 protected:
  explicit LockTest(Clips clips = Clips::OnePerField) {
    enter("GameScene");
    if (clips == Clips::OnePerField) giveEachSoundItsOwnClip();
    sounds();
  }

  // Runs a lock manager handler as its button would.
  void call(const std::string& handler) {
    ASSERT_EQ(t.engine.callHandler("ButtonPassManager", handler), "") << handler;
  }
  std::string lockSound(platform::SoundRef B::*field) {
    return "ButtonPassManager:" + (locks().*field)->name();
  }

  platform::PictureRef shown(platform::ObjectList B::*objects, int slot) {
    return (locks().*objects)[slot]->image()->picture();
  }
  void show(platform::ObjectList B::*objects, int slot, platform::PictureRef picture) {
    (locks().*objects)[slot]->image()->setPicture(picture);
  }
  bool visible(platform::ObjectList B::*objects, int slot) {
    return (locks().*objects)[slot]->activeSelf();
  }
  std::vector<int> flags(platform::IntList B::*list, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back((locks().*list)[i]);
    return out;
  }
  std::vector<int> shownMarks(platform::ObjectList B::*marks, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(visible(marks, i) ? 1 : 0);
    return out;
  }

 private:
  void giveEachSoundItsOwnClip() {
    platform::SoundRef B::*fields[] = {&B::push1, &B::unlock, &B::open,     &B::get,
                                       &B::push2, &B::fire,   &B::Sake_Oto, &B::Ki_Oto};
    const auto& clips = t.engine.sounds();
    ASSERT_GE(clips.size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) locks().*fields[i] = &clips.at(i);
  }
};

}  // namespace lock_testing
