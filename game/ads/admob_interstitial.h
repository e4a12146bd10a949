// The interstitial placement of the title scene: a full-screen ad requested when the title scene
// starts and shown 4.5 s after a press on a title button that carries one of its handlers, just
// before the title's own change to the game scene. Each visit of the title requests a new one.
#pragma once

#include <memory>
#include <string>

#include "game/progress/progress.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class AdMobinterstitial : public platform::ComponentOf<AdMobinterstitial> {
 public:
  static const platform::ClassInfo& registry();

  platform::SceneObject* conect = nullptr;  // "TitleManager", found on the first frame
  std::string Android_Interstitial;         // unit identifier; set in the scene
  std::string ios_Interstitial;             // unit identifier for iOS builds; unused
  std::unique_ptr<platform::Interstitial> _interstitial;

  // First frame: requests the interstitial, then finds the title manager.
  void start() override;

  void RequestInterstitial();
  // On the new-game button: only while no game has been started (Date2 0).
  void Push_Interstitial();
  // On the continue and confirm buttons: only once a game exists (Date2 1).
  void Push_Interstitial_2();

 private:
  void INTER();
  void showLaterIf(int date2);

  progress::View progress_;  // the title manager's Date2
};

}  // namespace game
