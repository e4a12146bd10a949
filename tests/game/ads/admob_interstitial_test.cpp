// The interstitial placement on the real title scene: requested on the first frame, shown 4.5 s
// after a handler whose saved-game condition holds, once per press, and from the real title
// buttons shortly before the game scene comes.
#include "tests/game/ads/ads_script.h"

namespace {

using ads_testing::Exchange;
using ads_testing::play;
using ads_testing::runnerOn;

// Plays scripts of runner commands on the title scene and compares every answer, where `ads`
// reports the ad calls made since it was last asked. The show is checked first by calling the
// handlers directly, then through the title's buttons. Each case starts its own runner, so a show
// still pending cannot reach the next one.
const std::string kRequested = "interstitial.create,interstitial.load";

TEST(AdMobinterstitialTest, TheTitleRequestsItOnItsFirstFrame) {
  auto runner = runnerOn("TitleScene");
  play(*runner, {
                    {"ads", "none"},
                    {"frames 1", "ok"},
                    {"ads", kRequested},
                    {"get AdMobinterstitial.conect", "TitleManager"},
                    {"get AdMobinterstitial._interstitial", "set"},
                });
}

struct PushCase {
  const char* handler;
  int date2;
  int presses;
  std::string shows;
};

TEST(AdMobinterstitialTest, EachPressWhoseConditionHoldsShowsItFourAndAHalfSecondsLater) {
  // The two handlers want opposite states: the first shows with Date2 at 0, the second with Date2
  // at 1. In the last row a second press neither cancels nor absorbs the first, so two shows come.
  const PushCase cases[] = {
      {"Push_Interstitial", 0, 1, "interstitial.show"},
      {"Push_Interstitial", 1, 1, "none"},
      {"Push_Interstitial_2", 1, 1, "interstitial.show"},
      {"Push_Interstitial_2", 0, 1, "none"},
      {"Push_Interstitial", 0, 2, "interstitial.show,interstitial.show"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " with Date2 " + std::to_string(c.date2));
    auto runner = runnerOn("TitleScene");
    std::vector<Exchange> script = {
        {"frames 1", "ok"},
        {"ads", kRequested},
        {"set TitleManager.Date2 " + std::to_string(c.date2), "ok"},
    };
    for (int i = 0; i < c.presses; ++i)
      script.push_back({"call AdMobinterstitial." + std::string(c.handler), "ok"});
    // 4.4 s is just short of the delay and 4.4 + 0.2 = 4.6 s just past it, so the two `ads`
    // answers pin the show to that gap.
    script.insert(
        script.end(),
        {{"advance 4.4", "ok"}, {"ads", "none"}, {"advance 0.2", "ok"}, {"ads", c.shows}});
    play(*runner, script);
  }
}

TEST(AdMobinterstitialTest, TheTitleButtonsShowItJustBeforeTheGameScene) {
  const struct {
    const char* what;
    std::vector<Exchange> presses;
  } cases[] = {
      {"a first game", {{"press NewGameButton", "ok"}}},
      {"continuing", {{"store set KEY_DATE2 1", "ok"}, {"press ContinueButton", "ok"}}},
      {"a new game over a saved one",
       {{"store set KEY_DATE2 1", "ok"},
        {"press NewGameButton", "ok"},
        {"press NewGameYesButton", "ok"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto runner = runnerOn("TitleScene");
    // With several steps the first one writes the store, so the frame goes in at index 1: store
    // set, frames 1, press. With a single press it goes in front.
    std::vector<Exchange> script = c.presses;
    // The store is read on the first frame, so the presses that need a saved game follow it.
    if (c.presses.size() > 1)
      script.insert(script.begin() + 1, {"frames 1", "ok"});
    else
      script.insert(script.begin(), {"frames 1", "ok"});
    // Counted from the last press, 4.6 s is past the show but before the scene change, and 4.6 +
    // 0.5 = 5.1 s is past both.
    script.insert(script.end(), {{"ads", kRequested},
                                 {"advance 4.6", "ok"},
                                 {"ads", "interstitial.show"},
                                 {"scene", "TitleScene"},
                                 {"advance 0.5", "ok"},
                                 {"scene", "GameScene"}});
    play(*runner, script);
  }
}

}  // namespace
