// The mobile advertising client as the game's placements use it: a banner at the top of the
// screen, a full-screen interstitial and a rewarded ad with its six events. Every event reaches
// the game on the main loop, between frames, never inside the call that caused it. An ad object
// belongs to whoever created it; destroying it drops its pending events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AdRequest {
  std::vector<std::string> testDevices;
};

enum class BannerSize { Standard };
enum class BannerPosition { Top };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
};

enum class RewardedEvent { Loaded, FailedToLoad, Opening, FailedToShow, UserEarnedReward, Closed };

// What an event carries: a message for the two failures, the reward for UserEarnedReward.
struct RewardedEventArgs {
  std::string message;
  std::string rewardType;
  double rewardAmount = 0;
};

class RewardedAd {
 public:
  using Handler = std::function<void(const RewardedEventArgs&)>;
  virtual ~RewardedAd() = default;
  virtual void subscribe(RewardedEvent event, Handler handler) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual std::unique_ptr<BannerView> createBanner(std::string_view unitId, BannerSize size,
                                                   BannerPosition position) = 0;
  virtual std::unique_ptr<Interstitial> createInterstitial(std::string_view unitId) = 0;
  virtual std::unique_ptr<RewardedAd> createRewardedAd(std::string_view unitId) = 0;
};

}  // namespace platform
