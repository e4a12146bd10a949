// The title screen's manager, on the object "TitleManager" of "TitleScene": New game (with a
// confirmation once a game exists), Continue and the privacy-policy link. Starting or continuing
// plays the jingle, covers the screen and loads "GameScene" 5 s later. Whether a saved game exists
// is `Date2`, kept under "KEY_DATE2"; the interstitial ad reads it too.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/registry.h"
#include "platform/store.h"

namespace game {

class TitleManager : public platform::ComponentOf<TitleManager> {
 public:
  static const platform::ClassInfo& registry();

  platform::SoundPlayer* audioSource = nullptr;  // the sound player of this object
  platform::SoundRef GAME = nullptr;             // start jingle
  platform::SoundRef push2 = nullptr;            // button click
  platform::SoundRef song1 = nullptr;
  int Scene = 0;                                  // set to 0 by a new game; nothing reads it
  int Date2 = 0;                                  // 1 when there is a saved game to continue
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

 private:
  void FadeinDelete();
  void GAMESCENE();
  void startNewGame();
  void leaveForGame();
  void play(platform::SoundRef clip);

  platform::Store::Key date2Key_ = 0;  // "KEY_DATE2", interned on creation
};

}  // namespace game
