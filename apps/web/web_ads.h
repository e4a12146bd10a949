// The simulated ads as the page shows them: a banner strip while the game's banner is up, an
// interstitial over the screen until the player closes it, and the rewarded "video": a countdown
// over the screen from Opening to the end the simulation gives it (its close-after setting), then
// a close button. The game hears UserEarnedReward at the end of the video, and Closed only once the
// player has closed it, between frames, as it would from a real ad.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/simulated_ads.h"

namespace web {

enum class VideoState { None, Playing, Played };

class WebAdClient final : public engine::SimulatedAdClient {
 public:
  using Clock = std::function<double()>;  // the game time in seconds, the simulation's clock

  WebAdClient(engine::AdSimConfig config, Clock clock);
  ~WebAdClient() override;

  std::unique_ptr<platform::Interstitial> createInterstitial(std::string_view unitId) override;
  std::unique_ptr<platform::RewardedAd> createRewardedAd(std::string_view unitId) override;

  bool interstitialOnScreen() const;
  void closeInterstitial();

  VideoState videoState() const;
  // Seconds until the video on screen has played; 0 when none is playing.
  double videoLeft() const;
  // The player's close; ignored unless the video has played.
  void closeVideo();
  // Called between frames: the game hears Closed of a video the player has closed.
  void deliverVideoClosed();

  struct Screen;  // what is on screen, shared with the ads handed out

 private:
  std::shared_ptr<Screen> screen_;
};

}  // namespace web
