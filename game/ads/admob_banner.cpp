// The banner placement: its registry table, the one live placement per advertising client, the
// banner's request and removal.
#include "game/ads/admob_banner.h"

#include <map>

#include "game/ads/way_out.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {

// The placement that holds each client's banner. A name lookup cannot find a survivor once the
// game scene is loaded again, since the new scene's own placement carries the same name.
std::map<const platform::AdClient*, AdMobBanner*>& livePlacements() {
  static std::map<const platform::AdClient*, AdMobBanner*> placements;
  return placements;
}

}  // namespace

const platform::ClassInfo& AdMobBanner::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<AdMobBanner>("AdMobBanner")
          .field("conect", &AdMobBanner::conect)
          .field("Android_Banner", &AdMobBanner::Android_Banner)
          .field("ios_Banner", &AdMobBanner::ios_Banner)
          .handle("bannerView", &AdMobBanner::bannerView)
          .handle("request", &AdMobBanner::request)
          .handler("PushStartButton", &AdMobBanner::PushStartButton)
          .handler("PushdestroyButton", &AdMobBanner::PushdestroyButton)
          .build();
  return info;
}

AdMobBanner::~AdMobBanner() {
  auto& placements = livePlacements();
  if (auto entry = placements.find(client_); entry != placements.end() && entry->second == this)
    placements.erase(entry);
}

void AdMobBanner::awake() {
  client_ = &host().ads();
  auto [entry, first] = livePlacements().try_emplace(client_, this);
  if (!first) {
    survivor_ = entry->second;
    if (!survivor_->bannerView) survivor_->requestBanner();
    return;
  }
  object().keepAcrossSceneLoads();
  requestBanner();
}

void AdMobBanner::start() {
  conect = find("MoveManager");
  if (survivor_) survivor_->conect = conect;
}

void AdMobBanner::sceneChanged() { conect = nullptr; }

void AdMobBanner::requestBanner() {
  bannerView = host().ads().createBanner(Android_Banner, platform::BannerSize::Standard,
                                         platform::BannerPosition::Top);
  request = platform::AdRequest{{""}};
  bannerView->load(*request);
}

AdMobBanner& AdMobBanner::serving() { return survivor_ ? *survivor_ : *this; }

void AdMobBanner::PushStartButton() {
  if (AdMobBanner& placement = serving(); placement.bannerView) placement.bannerView->show();
}

void AdMobBanner::PushdestroyButton() {
  AdMobBanner& placement = serving();
  if (!placement.conect) return;
  const auto& navigation =
      requiredManagerAs<ads::WayOut>(placement.conect, "MoveManager", "conect");
  if (!navigation.wayOutOpen() || !placement.bannerView) return;
  placement.bannerView->destroy();
  placement.bannerView.reset();
}

}  // namespace game
