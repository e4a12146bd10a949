// The title screen: restoring the saved-game flag, the New game and Continue flows with their
// covers and the delayed scene load, and the privacy-policy link.
#include "game/navigation/title_manager.h"

#include "game/progress/progress_fields.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {
constexpr double kSecondsToGameScene = 5.0;
constexpr double kSecondsToUncoverTitle = 2.5;
}  // namespace

const platform::ClassInfo& TitleManager::registry() {
  static const platform::ClassInfo info = [] {
    platform::ClassBuilder<TitleManager> builder("TitleManager");
    builder.field("audioSource", &TitleManager::audioSource)
        .field("GAME", &TitleManager::GAME)
        .field("push2", &TitleManager::push2)
        .field("song1", &TitleManager::song1)
        .field("Scene", &TitleManager::Scene);
    progress::addFields(builder, &TitleManager::progress_);
    builder.field("Fadewall", &TitleManager::Fadewall)
        .field("NewGameCheck", &TitleManager::NewGameCheck)
        .field("Load_Gamen", &TitleManager::Load_Gamen)
        .field("Fadeinwall", &TitleManager::Fadeinwall)
        .field("privacyUrl", &TitleManager::privacyUrl)
        .handler("PushNewGame", &TitleManager::PushNewGame)
        .handler("NewGameCheck_Yes", &TitleManager::NewGameCheck_Yes)
        .handler("NewGameCheck_No", &TitleManager::NewGameCheck_No)
        .handler("PushLoadGame", &TitleManager::PushLoadGame)
        .handler("AAPush_Puraibasi", &TitleManager::AAPush_Puraibasi)
        .handler("Song1", &TitleManager::Song1)
        .step("FadeinDelete", &TitleManager::FadeinDelete)
        .step("GAMESCENE", &TitleManager::GAMESCENE);
    return builder.build();
  }();
  return info;
}

// Interned on creation, so that a button pressed before the first frame already has the key.
void TitleManager::awake() { progress_.intern(host().store()); }

// Only an exact 1 counts as a saved game; anything else stored there is ignored.
void TitleManager::start() {
  progress_.restore(host().store());
  audioSource = object().soundPlayer();
  invoke("FadeinDelete", kSecondsToUncoverTitle);
}

void TitleManager::PushNewGame() {
  if (progress_.get(progress::Id::Date2) != 0) {
    required(NewGameCheck, "NewGameCheck").setActive(true);
    play(push2);
    return;
  }
  startNewGame();
}

void TitleManager::NewGameCheck_Yes() {
  startNewGame();
  required(NewGameCheck, "NewGameCheck").setActive(false);
}

void TitleManager::NewGameCheck_No() {
  required(NewGameCheck, "NewGameCheck").setActive(false);
  play(push2);
}

void TitleManager::PushLoadGame() {
  if (!gameExists()) return;
  leaveForGame();
  required(NewGameCheck, "NewGameCheck").setActive(false);
}

void TitleManager::AAPush_Puraibasi() { host().browser().open(privacyUrl); }

void TitleManager::Song1() { play(song1); }

void TitleManager::FadeinDelete() { required(Fadeinwall, "Fadeinwall").setActive(false); }

void TitleManager::GAMESCENE() { host().loadScene("GameScene"); }

// A new game forgets everything stored, then marks that a game now exists.
void TitleManager::startNewGame() {
  host().store().eraseAll();
  leaveForGame();
  Scene = 0;
  progress_.set(progress::Id::Date2, 1);
  progress_.save(host().store());
}

// The jingle, the delayed load and the cover, shared by New game and Continue.
void TitleManager::leaveForGame() {
  play(GAME);
  invoke("GAMESCENE", kSecondsToGameScene);
  required(Fadewall, "Fadewall").setActive(true);
}

void TitleManager::play(platform::SoundRef clip) {
  required(audioSource, "a sound player on TitleManager").playOneShot(clip);
}

}  // namespace game
