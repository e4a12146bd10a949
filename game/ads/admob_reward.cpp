// The rewarded-ad placement: its registry table, the two subscription tables (the first ad of a
// visit hears every event, a replacement only loading, reward and closing), the watch button and
// the event handlers with their debug lines.
#include "game/ads/admob_reward.h"

#include <cstdio>
#include <utility>

#include "platform/number_text.h"

namespace game {

namespace {

using Event = platform::RewardedEvent;

// Digits before the point from which a number is written with an exponent.
constexpr int kLongestFixedNumber = 15;
using R = AdmobReward;

constexpr R::Subscription kFirstAdEvents[] = {
    {Event::Loaded, &R::HandleRewardedAdLoaded},
    {Event::FailedToLoad, &R::HandleRewardedAdFailedToLoad},
    {Event::Opening, &R::HandleRewardedAdOpening},
    {Event::FailedToShow, &R::HandleRewardedAdFailedToShow},
    {Event::UserEarnedReward, &R::HandleUserEarnedReward},
    {Event::Closed, &R::HandleRewardedAdClosed},
};

// A replacement's failures go unheard: the hints are already unlocked by then.
constexpr R::Subscription kReplacementEvents[] = {
    {Event::Loaded, &R::HandleRewardedAdLoaded},
    {Event::UserEarnedReward, &R::HandleUserEarnedReward},
    {Event::Closed, &R::HandleRewardedAdClosed},
};

// A number as the platform writes one by default: the fewest significant digits that read back
// as the same value, in fixed notation unless the number is very large or very small, so 10 is
// "10", 2.5 is "2.5" and 1e+20 stays short.
std::string shortestText(double value) {
  const auto [digits, exponent] = platform::shortestDigits(value);
  char text[40];
  const int precision =
      exponent >= digits && exponent < kLongestFixedNumber ? exponent + 1 : digits;
  std::snprintf(text, sizeof text, "%.*g", precision, value);
  return text;
}

}  // namespace

const platform::ClassInfo& AdmobReward::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<AdmobReward>("AdmobReward")
          .field("A", &AdmobReward::A)
          .field("Android_Reward", &AdmobReward::Android_Reward)
          .field("Ios_Reward", &AdmobReward::Ios_Reward)
          .field("LoadMiss", &AdmobReward::LoadMiss)
          .field("Kouryaku_In", &AdmobReward::Kouryaku_In)
          .handle("rewardedAd", &AdmobReward::rewardedAd)
          .handler("UserChoseToWatchAd", &AdmobReward::UserChoseToWatchAd)
          .handler("CreateAndLoadRewardedAd", &AdmobReward::CreateAndLoadRewardedAd)
          .build();
  return info;
}

void AdmobReward::awake() { createAndLoad(kFirstAdEvents); }

void AdmobReward::CreateAndLoadRewardedAd() { createAndLoad(kReplacementEvents); }

// The new ad takes the old one's place. The old one may be the ad whose event is being handled
// right now, so it is kept until the next replacement rather than dropped inside its own event.
void AdmobReward::createAndLoad(std::span<const Subscription> subscriptions) {
  previousAd_ = std::move(rewardedAd);
  rewardedAd = host().ads().createRewardedAd(Android_Reward);
  for (const Subscription& subscription : subscriptions)
    rewardedAd->subscribe(subscription.event,
                          [this, handler = subscription.handler](
                              const platform::RewardedEventArgs& args) { (this->*handler)(args); });
  rewardedAd->load(platform::AdRequest{});
}

void AdmobReward::UserChoseToWatchAd() {
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
}

void AdmobReward::HandleRewardedAdLoaded(const platform::RewardedEventArgs&) {
  host().log().line("HandleRewardedAdLoaded event received");
}

void AdmobReward::HandleRewardedAdFailedToLoad(const platform::RewardedEventArgs& args) {
  LoadMiss = 1;
  host().log().line("HandleRewardedAdFailedToLoad event received with message: " + args.message);
}

void AdmobReward::HandleRewardedAdOpening(const platform::RewardedEventArgs&) {
  host().log().line("HandleRewardedAdOpening event received");
}

void AdmobReward::HandleRewardedAdFailedToShow(const platform::RewardedEventArgs& args) {
  showA();
  LoadMiss = 1;
  host().log().line("HandleRewardedAdFailedToShow event received with message: " + args.message);
}

// Watched to the end: the hints unlock and the next ad is requested at once.
void AdmobReward::HandleRewardedAdClosed(const platform::RewardedEventArgs&) {
  host().log().line("HandleRewardedAdClosed event received");
  CreateAndLoadRewardedAd();
  showA();
  Kouryaku_In = 1;
}

// The reward itself grants nothing: closing the ad is what unlocks the hints.
void AdmobReward::HandleUserEarnedReward(const platform::RewardedEventArgs& args) {
  host().log().line("HandleRewardedAdRewarded event received for " +
                    shortestText(args.rewardAmount) + " " + args.rewardType);
}

// Without an `A` in the scene the flags still change: the hints must not stay locked.
void AdmobReward::showA() {
  if (A) A->setActive(true);
}

}  // namespace game
