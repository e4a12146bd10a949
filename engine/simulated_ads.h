// The advertising client of the headless runner, the tests and the web build: nothing leaves the
// machine, every call is recorded, and the rewarded ad's events play out on the game clock the
// way the settings below say.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "platform/ads.h"

namespace engine {

struct AdSimConfig {
  bool loadSucceeds = true;
  double loadDelay = 0.5;  // seconds from a load to its Loaded or FailedToLoad
  bool showSucceeds = true;
  double closeAfter = 3;  // seconds from a show to UserEarnedReward and Closed
  double rewardAmount = 10;
  std::string rewardType = "coins";
  // For every rewarded ad created after the scene's first one, i.e. the ones that replace it.
  bool replacementLoadSucceeds = true;

  friend bool operator==(const AdSimConfig&, const AdSimConfig&) = default;
};

// Reads a comma-separated list of key=value: load=ok|fail, load-delay=SECONDS, show=ok|fail,
// close-after=SECONDS, reward=AMOUNT:TYPE, replacement-load=ok|fail. An empty text gives the
// defaults. A bad item gives nothing back and, when error is not null, one line naming the item.
std::optional<AdSimConfig> parseAdSimConfig(std::string_view text, std::string* error);

struct AdSimulation;  // shared by the client and the ads it made, so either may go first

class SimulatedAdClient : public MainLoopAdClient {
 public:
  explicit SimulatedAdClient(AdSimConfig config = {});
  ~SimulatedAdClient() override;
  SimulatedAdClient(const SimulatedAdClient&) = delete;
  SimulatedAdClient& operator=(const SimulatedAdClient&) = delete;

  std::unique_ptr<platform::BannerView> createBanner(std::string_view unitId,
                                                     platform::BannerSize size,
                                                     platform::BannerPosition position) override;
  std::unique_ptr<platform::Interstitial> createInterstitial(std::string_view unitId) override;
  std::unique_ptr<platform::RewardedAd> createRewardedAd(std::string_view unitId) override;

  // Called once a frame with the game time in seconds: delivers, in the order they fall due,
  // the events due by then that were scheduled before this call. Events that the handlers
  // schedule meanwhile wait for the next frame.
  void update(double now) override;
  // Called when a scene is loaded: the next rewarded ad is the scene's first again.
  void beginScene() override;

  // The calls made since the last take, as short names such as "rewarded.load".
  std::vector<std::string> takeCalls(std::size_t* dropped = nullptr);
  // A live banner has been loaded and not destroyed: it is up, as on a phone, shown or not.
  bool bannerShowing() const;
  // A live interstitial has been loaded and not shown since.
  bool interstitialLoaded() const;

 private:
  std::shared_ptr<AdSimulation> simulation_;
};

}  // namespace engine
