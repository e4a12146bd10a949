// The interstitial placement: its registry table, the request on the title's first frame and the
// delayed show after a title press.
#include "game/ads/admob_interstitial.h"

namespace game {

namespace {
// Half a second before the title's own scene change (5 s after the press).
constexpr double kSecondsToShow = 4.5;
}  // namespace

const platform::ClassInfo& AdMobinterstitial::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<AdMobinterstitial>("AdMobinterstitial")
          .field("conect", &AdMobinterstitial::conect)
          .field("Android_Interstitial", &AdMobinterstitial::Android_Interstitial)
          .field("ios_Interstitial", &AdMobinterstitial::ios_Interstitial)
          .handle("_interstitial", &AdMobinterstitial::_interstitial)
          .handler("RequestInterstitial", &AdMobinterstitial::RequestInterstitial)
          .handler("Push_Interstitial", &AdMobinterstitial::Push_Interstitial)
          .handler("Push_Interstitial_2", &AdMobinterstitial::Push_Interstitial_2)
          .step("INTER", &AdMobinterstitial::INTER)
          .build();
  return info;
}

void AdMobinterstitial::start() {
  RequestInterstitial();
  conect = find("TitleManager");
  progress_.attach(progress::Owner::TitleManager, conect, "TitleManager");
}

void AdMobinterstitial::RequestInterstitial() {
  _interstitial = host().ads().createInterstitial(Android_Interstitial);
  _interstitial->load(platform::AdRequest{{""}});
}

void AdMobinterstitial::Push_Interstitial() { showLaterIf(0); }
void AdMobinterstitial::Push_Interstitial_2() { showLaterIf(1); }

void AdMobinterstitial::showLaterIf(int date2) {
  if (progress_[progress::Id::Date2] == date2) invoke("INTER", kSecondsToShow);
}

// Shown whether or not it has finished loading: the client decides what an unready ad does.
void AdMobinterstitial::INTER() {
  if (_interstitial) _interstitial->show();
}

}  // namespace game
