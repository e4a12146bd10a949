// The page's ad screens over the simulated client: each interstitial and rewarded ad the game gets
// is the simulation's own, wrapped so that the page knows what to show and the game's Closed waits
// for the player.
#include "apps/web/web_ads.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace web {

using platform::RewardedEvent;
using platform::RewardedEventArgs;

namespace {

constexpr std::array kRewardedEvents = {
    RewardedEvent::Loaded,       RewardedEvent::FailedToLoad,     RewardedEvent::Opening,
    RewardedEvent::FailedToShow, RewardedEvent::UserEarnedReward, RewardedEvent::Closed};

// The game's handlers of one rewarded ad. They outlive the ad while one of them runs, since a
// handler may drop the ad; `alive` then stops the rest.
struct GameHandlers {
  std::array<std::vector<platform::RewardedAd::Handler>, kRewardedEvents.size()> byEvent;
  bool alive = true;

  void fire(RewardedEvent event, const RewardedEventArgs& args) {
    const auto handlers = byEvent[static_cast<std::size_t>(event)];
    for (const auto& handler : handlers) {
      if (!alive) return;
      handler(args);
    }
  }
};

}  // namespace

struct WebAdClient::Screen {
  Clock clock;
  double videoLength = 0;
  bool interstitial = false;
  std::shared_ptr<GameHandlers> video;  // the ad whose video is on screen, or none
  double videoOpenedAt = 0;
  bool videoPlayed = false;
  bool videoCloseAsked = false;

  void onRewardedEvent(const std::shared_ptr<GameHandlers>& ad, RewardedEvent event,
                       const RewardedEventArgs& args) {
    if (event == RewardedEvent::Opening) {
      video = ad;
      videoOpenedAt = clock();
      videoPlayed = videoCloseAsked = false;
    }
    if (event == RewardedEvent::Closed && video == ad) {
      videoPlayed = true;  // held until the player closes the video
      return;
    }
    ad->fire(event, args);
  }
};

namespace {

class ShownInterstitial final : public platform::Interstitial {
 public:
  ShownInterstitial(std::unique_ptr<platform::Interstitial> ad,
                    std::shared_ptr<WebAdClient::Screen> screen)
      : ad_(std::move(ad)), screen_(std::move(screen)) {}
  void load(const platform::AdRequest& request) override {
    ad_->load(request);
    loaded_ = true;
  }
  // Only a loaded interstitial covers the screen; a show uses it up either way.
  void show() override {
    ad_->show();
    if (std::exchange(loaded_, false)) screen_->interstitial = true;
  }

 private:
  std::unique_ptr<platform::Interstitial> ad_;
  std::shared_ptr<WebAdClient::Screen> screen_;
  bool loaded_ = false;
};

class ShownRewardedAd final : public platform::RewardedAd {
 public:
  ShownRewardedAd(std::unique_ptr<platform::RewardedAd> ad,
                  std::shared_ptr<WebAdClient::Screen> screen)
      : ad_(std::move(ad)),
        screen_(std::move(screen)),
        handlers_(std::make_shared<GameHandlers>()) {
    for (RewardedEvent event : kRewardedEvents)
      ad_->subscribe(
          event, [screen = screen_, handlers = handlers_, event](const RewardedEventArgs& args) {
            screen->onRewardedEvent(handlers, event, args);
          });
  }
  ~ShownRewardedAd() override {
    handlers_->alive = false;
    if (screen_->video == handlers_) screen_->video.reset();
  }
  ShownRewardedAd(const ShownRewardedAd&) = delete;
  ShownRewardedAd& operator=(const ShownRewardedAd&) = delete;

  void subscribe(RewardedEvent event, Handler handler) override {
    handlers_->byEvent[static_cast<std::size_t>(event)].push_back(std::move(handler));
  }
  void load(const platform::AdRequest& request) override { ad_->load(request); }
  bool isLoaded() const override { return ad_->isLoaded(); }
  void show() override { ad_->show(); }

 private:
  std::unique_ptr<platform::RewardedAd> ad_;
  std::shared_ptr<WebAdClient::Screen> screen_;
  std::shared_ptr<GameHandlers> handlers_;
};

}  // namespace

WebAdClient::WebAdClient(engine::AdSimConfig config, Clock clock)
    : SimulatedAdClient(config), screen_(std::make_shared<Screen>()) {
  screen_->clock = std::move(clock);
  screen_->videoLength = config.closeAfter;
}

WebAdClient::~WebAdClient() = default;

std::unique_ptr<platform::Interstitial> WebAdClient::createInterstitial(std::string_view unitId) {
  return std::make_unique<ShownInterstitial>(SimulatedAdClient::createInterstitial(unitId),
                                             screen_);
}

std::unique_ptr<platform::RewardedAd> WebAdClient::createRewardedAd(std::string_view unitId) {
  return std::make_unique<ShownRewardedAd>(SimulatedAdClient::createRewardedAd(unitId), screen_);
}

bool WebAdClient::interstitialOnScreen() const { return screen_->interstitial; }

void WebAdClient::closeInterstitial() { screen_->interstitial = false; }

VideoState WebAdClient::videoState() const {
  if (!screen_->video) return VideoState::None;
  return screen_->videoPlayed ? VideoState::Played : VideoState::Playing;
}

double WebAdClient::videoLeft() const {
  if (videoState() != VideoState::Playing) return 0;
  return std::max(0.0, screen_->videoLength - (screen_->clock() - screen_->videoOpenedAt));
}

void WebAdClient::closeVideo() {
  if (videoState() == VideoState::Played) screen_->videoCloseAsked = true;
}

void WebAdClient::deliverVideoClosed() {
  if (videoState() != VideoState::Played || !screen_->videoCloseAsked) return;
  std::shared_ptr<GameHandlers> closed = std::move(screen_->video);
  closed->fire(RewardedEvent::Closed, {});
}

}  // namespace web
