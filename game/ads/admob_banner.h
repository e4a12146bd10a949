// The banner placement of the game scene: a banner at the top of the screen, requested when the
// placement is created, kept across scene loads, and removed by the exit door's button once the
// way out is open.
//
// One placement serves the whole run of the game. The first one created keeps itself (and its
// banner) across scene loads; a placement created by a later visit of the game scene finds that
// survivor, stands down and passes its buttons on to it, so banners never pile up. A survivor
// whose banner the door removed requests a new one for the new visit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class AdMobBanner : public platform::ComponentOf<AdMobBanner> {
 public:
  static const platform::ClassInfo& registry();
  ~AdMobBanner() override;

  // "MoveManager" of the game scene now loaded. A survivor lets go of it when that scene goes and
  // is given the new one by each later visit's placement; none while another scene is up.
  platform::SceneObject* conect = nullptr;
  std::string Android_Banner;  // unit identifier of the banner; set in the scene
  std::string ios_Banner;      // unit identifier for iOS builds; unused
  std::unique_ptr<platform::BannerView> bannerView;  // none once the door has removed it
  std::optional<platform::AdRequest> request;        // the request the banner was loaded with

  // On creation: becomes the run's placement and requests the banner, or stands down.
  void awake() override;
  // First frame: finds this visit's "MoveManager".
  void start() override;
  // The visit is over: its "MoveManager" is gone.
  void sceneChanged() override;

  void PushStartButton();
  // Removes the banner once the exit door is open; before that, and outside the game scene,
  // nothing.
  void PushdestroyButton();

 private:
  AdMobBanner& serving();
  void requestBanner();

  const platform::AdClient* client_ = nullptr;  // the client whose banner this placement holds
  AdMobBanner* survivor_ = nullptr;  // the placement kept from an earlier visit, if standing down
};

}  // namespace game
