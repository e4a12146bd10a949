// The rewarded-ad placement of the game scene, on the object "AdmobReward": the rewarded video
// that unlocks the hint pages, and the two flags the hint button reads. The field list is complete
// and in declaration order; the behaviour comes with the advertising.
#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class AdmobReward : public platform::ComponentOf<AdmobReward> {
 public:
  static const platform::ClassInfo& registry();

  platform::SceneObject* A = nullptr;  // shown once an ad has been closed or failed to show
  std::string Android_Reward;          // unit identifier of the rewarded ad
  std::string Ios_Reward;              // unit identifier for iOS builds; unused
  int LoadMiss = 0;                    // 1 once no ad could be had: the hints open without one
  int Kouryaku_In = 0;                 // 1 once the hints are unlocked
  std::unique_ptr<platform::RewardedAd> rewardedAd;  // the current rewarded ad
};

}  // namespace game
