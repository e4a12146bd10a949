// The rewarded-ad placement of the game scene, on the object "AdmobReward": the rewarded video
// that unlocks the hint pages, and the two flags the hint button reads. It requests an ad when it
// is created, shows it when the player asks, requests a replacement once one has been watched, and
// writes one debug line for each event it hears. The field list is complete and in declaration
// order.
#pragma once

#include <memory>
#include <span>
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

  // On creation: the first ad of the visit, listening to all six of its events.
  void awake() override;

  // The player agreed to watch an ad: the hints open from now on, whether or not one plays.
  void unlockHints() { Kouryaku_In = 1; }

  // The watch button: shows the ad if it has loaded, else does nothing.
  void UserChoseToWatchAd();
  // The ad that replaces a watched one; only its loading, reward and closing are heard.
  void CreateAndLoadRewardedAd();

  void HandleRewardedAdLoaded(const platform::RewardedEventArgs& args);
  void HandleRewardedAdFailedToLoad(const platform::RewardedEventArgs& args);
  void HandleRewardedAdOpening(const platform::RewardedEventArgs& args);
  void HandleRewardedAdFailedToShow(const platform::RewardedEventArgs& args);
  void HandleRewardedAdClosed(const platform::RewardedEventArgs& args);
  void HandleUserEarnedReward(const platform::RewardedEventArgs& args);

  // Which handler hears which event of an ad.
  struct Subscription {
    platform::RewardedEvent event;
    void (AdmobReward::*handler)(const platform::RewardedEventArgs&);
  };

 private:
  void createAndLoad(std::span<const Subscription> subscriptions);
  void showA();

  std::unique_ptr<platform::RewardedAd> previousAd_;  // the ad rewardedAd replaced last
};

}  // namespace game
