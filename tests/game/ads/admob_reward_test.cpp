// The rewarded-ad placement on the real game scene, through the menu's buttons: an ad watched and
// closed, the first ad failing to load, an ad failing to show, a replacement failing, the watch
// choice before the ad has loaded, and the exact debug lines of each event.
#include "tests/game/ads/ads_script.h"

namespace {

using ads_testing::Exchange;
using ads_testing::logLines;
using ads_testing::play;
using ads_testing::runnerOn;

// Plays the rewarded ad's life on the game scene by script, under simulated-ad settings such as
// load=fail passed to the runner. `ads` and `log` answer with what has happened since they were
// last asked, so where a script reads them decides which events share an answer. The state behind
// the menu is read through AdmobReward's fields and the active flags of the hint objects.
const std::string kCreated = "rewarded.create,rewarded.load,banner.create,banner.load";
const std::string kLoaded = "HandleRewardedAdLoaded event received";

// The menu's hint button, as a player reaches it.
const std::vector<Exchange> kAskForHints = {
    {"press AAAAMenu_open", "ok"},
    {"press AAAAKouryaku_Check", "ok"},
};

// Joins parts of a script. At least one operand of each + must be spelled out as a
// std::vector<Exchange>, because a bare braced list cannot be an operand.
std::vector<Exchange> operator+(std::vector<Exchange> a, const std::vector<Exchange>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The opening line comes a frame after the press, while the hints are still locked. 3.1 s later
// the reward and the close have both been logged, the hints are unlocked and the replacement is
// requested. That one loads within another 0.6 s and logs the same loaded line. The last press
// shows that the hint button now goes straight to the hints, without the dialog.
TEST(AdmobRewardTest, AWatchedAdUnlocksTheHintsShowsAAndRequestsAReplacement) {
  auto runner = runnerOn("GameScene");
  play(*runner,
       std::vector<Exchange>{
           {"frames 1", "ok"},
           {"ads", kCreated},
           {"advance 0.6", "ok"},
           {"log", logLines({kLoaded})},
       } + kAskForHints +
           std::vector<Exchange>{
               {"get KouryakuCheck_Go.active", "1"},
               {"press AAAAKouryaku_Miru", "ok"},
               {"get AdmobReward.Kouryaku_In", "1"},
               {"get KouryakuCheck_Go.active", "0"},
               {"ads", "rewarded.show"},
               {"frames 1", "ok"},
               {"log", logLines({"HandleRewardedAdOpening event received"})},
               {"get HintsUnlocked.active", "0"},
               {"advance 3.1", "ok"},
               {"log", logLines({"HandleRewardedAdRewarded event received for 10 coins",
                                 "HandleRewardedAdClosed event received"})},
               {"ads", "rewarded.create,rewarded.load"},
               {"get HintsUnlocked.active", "1"},
               {"get AdmobReward.LoadMiss", "0"},
               {"advance 0.6", "ok"},
               {"log", logLines({kLoaded})},
               {"press AAAAKouryaku_Check", "ok"},
               {"get Kouryaku_Go.active", "1"},
               {"get KouryakuCheck_Go.active", "0"},
           });
}

// The failed load sets LoadMiss, and from then on the hint button opens Kouryaku_Go directly.
// Closing and asking again shows that this lasts beyond the first press.
TEST(AdmobRewardTest, WhenTheFirstAdFailsToLoadTheHintsOpenWithoutADialog) {
  auto runner = runnerOn("GameScene", "load=fail");
  play(*runner,
       std::vector<Exchange>{
           {"advance 0.6", "ok"},
           {"log", logLines({"HandleRewardedAdFailedToLoad event received with message: "
                             "simulated: no ad to show (load=fail)"})},
           {"get AdmobReward.LoadMiss", "1"},
       } + kAskForHints +
           std::vector<Exchange>{
               {"get Kouryaku_Go.active", "1"},
               {"get KouryakuCheck_Go.active", "0"},
               {"press AAAAKouryaku_Close", "ok"},
               {"press AAAAKouryaku_Check", "ok"},
               {"get KouryakuCheck_Go.active", "0"},
               {"get Kouryaku_Go.active", "1"},
           });
}

// The creation calls are read off before the menu is used, so `rewarded.show` stands alone in its
// answer. The 4 s at the end are longer than a watched ad takes here, so a late close, reward or
// replacement request would turn up in the last two answers.
TEST(AdmobRewardTest, AnAdThatFailsToShowOpensTheHintsAndIsNotReplaced) {
  auto runner = runnerOn("GameScene", "show=fail");
  play(*runner,
       std::vector<Exchange>{
           {"advance 0.6", "ok"}, {"log", logLines({kLoaded})}, {"ads", kCreated}} +
           kAskForHints +
           std::vector<Exchange>{
               {"press AAAAKouryaku_Miru", "ok"},
               {"ads", "rewarded.show"},
               {"frames 1", "ok"},
               {"log", logLines({"HandleRewardedAdFailedToShow event received with message: "
                                 "simulated: the ad could not be shown (show=fail)"})},
               {"get AdmobReward.LoadMiss", "1"},
               {"get HintsUnlocked.active", "1"},
               {"advance 4", "ok"},
               {"ads", "none"},
               {"log", "0"},
           });
}

// The log is read only once the ad has closed, so all four lines come in one answer, in order. The
// further 1 s gives the replacement time to fail; LoadMiss must still be 0 then, unlike after a
// failure of the first ad.
TEST(AdmobRewardTest, AReplacementThatFailsToLoadChangesNothingAndLogsNothing) {
  auto runner = runnerOn("GameScene", "replacement-load=fail");
  play(*runner, std::vector<Exchange>{{"advance 0.6", "ok"}} + kAskForHints +
                    std::vector<Exchange>{
                        {"press AAAAKouryaku_Miru", "ok"},
                        {"advance 3.1", "ok"},
                        {"log", logLines({kLoaded, "HandleRewardedAdOpening event received",
                                          "HandleRewardedAdRewarded event received for 10 coins",
                                          "HandleRewardedAdClosed event received"})},
                        {"advance 1", "ok"},
                        {"log", "0"},
                        {"get AdmobReward.LoadMiss", "0"},
                        {"get AdmobReward.Kouryaku_In", "1"},
                    });
}

// No time passes after the first frame, so the ad is still loading when the watch button is
// pressed; the empty log at the end confirms it. The press sets Kouryaku_In all the same, and that
// is enough for the next press of the hint button to open the hints.
TEST(AdmobRewardTest, TheWatchChoiceBeforeTheAdHasLoadedShowsNothingButUnlocks) {
  auto runner = runnerOn("GameScene");
  play(*runner, std::vector<Exchange>{{"frames 1", "ok"}, {"ads", kCreated}} + kAskForHints +
                    std::vector<Exchange>{
                        {"get KouryakuCheck_Go.active", "1"},
                        {"press AAAAKouryaku_Miru", "ok"},
                        {"ads", "none"},
                        {"get AdmobReward.Kouryaku_In", "1"},
                        {"press AAAAKouryaku_Check", "ok"},
                        {"get Kouryaku_Go.active", "1"},
                        {"log", "0"},
                    });
}

TEST(AdmobRewardTest, TheRewardLineWritesTheAmountAsTheShortestNumber) {
  // Whole amounts carry no decimal point, 0.1 shows no rounding digits, and 1e20 switches to an
  // exponent with a sign, 1e+20.
  const struct {
    const char* setting;
    const char* line;
  } cases[] = {
      {"reward=10:coins", "HandleRewardedAdRewarded event received for 10 coins"},
      {"reward=2.5:gems", "HandleRewardedAdRewarded event received for 2.5 gems"},
      {"reward=0.1:hints", "HandleRewardedAdRewarded event received for 0.1 hints"},
      {"reward=123456:coins", "HandleRewardedAdRewarded event received for 123456 coins"},
      {"reward=1e20:stars", "HandleRewardedAdRewarded event received for 1e+20 stars"},
  };
  for (const auto& [setting, line] : cases) {
    SCOPED_TRACE(setting);
    // Settings are joined by commas. With close-after=1 the ad opens, rewards and closes within
    // the 1.1 s advance below.
    auto runner = runnerOn("GameScene", std::string(setting) + ",close-after=1");
    play(*runner,
         std::vector<Exchange>{{"advance 0.6", "ok"},
                               {"call AdmobReward.UserChoseToWatchAd", "ok"},
                               {"advance 1.1", "ok"},
                               {"log", logLines({kLoaded, "HandleRewardedAdOpening event received",
                                                 line, "HandleRewardedAdClosed event received"})}});
  }
}

}  // namespace
