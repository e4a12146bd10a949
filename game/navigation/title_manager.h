// The title screen's manager, on the object "TitleManager" of "TitleScene": New game (with a
// confirmation once a game exists), Continue and the privacy-policy link. Starting or continuing
// plays the jingle, covers the screen and loads "GameScene" 5 s later. Whether a saved game exists
// is `Date2`, kept under "KEY_DATE2"; the interstitial ad reads it too.
#pragma once

#include <string>

#include "game/progress/progress.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class TitleManager : public platform::ComponentOf<TitleManager>, public progress::Reader {
 public:
  static const platform::ClassInfo& registry();

  platform::SoundPlayer* audioSource = nullptr;  // the sound player of this object
  platform::SoundRef GAME = nullptr;             // start jingle
  platform::SoundRef push2 = nullptr;            // button click
  platform::SoundRef song1 = nullptr;
  int Scene = 0;  // set to 0 by a new game; nothing reads it
  // Date2, 1 when there is a saved game to continue, is this manager's entry of the progress
  // table, kept in `progress_`.
  platform::SceneObject* Fadewall = nullptr;      // cover shown while the game scene is coming
  platform::SceneObject* NewGameCheck = nullptr;  // "start over?" with Yes and No
  platform::SceneObject* Load_Gamen = nullptr;    // unused
  platform::SceneObject* Fadeinwall = nullptr;    // cover over the title, gone 2.5 s after start
  std::string privacyUrl;                         // the privacy-policy page, a setting of the scene

  void awake() override;
  // Restores Date2 and takes the cover away 2.5 s later.
  void start() override;

  void PushNewGame();
  void NewGameCheck_Yes();
  void NewGameCheck_No();
  void PushLoadGame();
  void AAPush_Puraibasi();
  void Song1();

  int valueOf(progress::Id id) const { return progress_.get(id); }
  const int* const* progressSlots() const override { return progress_.slots(); }

 private:
  void FadeinDelete();
  void GAMESCENE();
  void startNewGame();
  void leaveForGame();
  void play(platform::SoundRef clip);

  bool gameExists() const { return progress_.get(progress::Id::Date2) == 1; }

  progress::Values<progress::Owner::TitleManager> progress_;  // its key interned on creation
};

}  // namespace game
