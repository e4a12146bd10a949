// The banner placement across visits of the game scene: requested once when the game scene is
// first entered, kept through the title, reused (never a second banner) when the game scene is
// entered again, removed only once the exit door is open, and requested again by the next visit
// after the door removed it.
#include "tests/game/ads/ads_script.h"

namespace {

using ads_testing::play;
using ads_testing::runnerOn;

TEST(AdMobBannerTest, TheBannerIsRequestedOnceAndRemovedOnlyWithTheDoorOpen) {
  auto runner = runnerOn("GameScene");
  play(*runner, {
                    {"frames 1", "ok"},
                    {"ads", "rewarded.create,rewarded.load,banner.create,banner.load"},
                    {"get AdMobBanner.bannerView", "set"},
                    {"get AdMobBanner.request", "set"},
                    {"get AdMobBanner.conect", "MoveManager"},
                    {"call AdMobBanner.PushdestroyButton", "ok"},
                    {"ads", "none"},
                    {"call AdMobBanner.PushStartButton", "ok"},
                    {"ads", "banner.show"},
                    {"set MoveManager.door 1", "ok"},
                    {"call AdMobBanner.PushdestroyButton", "ok"},
                    {"ads", "banner.destroy"},
                    {"get AdMobBanner.bannerView", "-"},
                    {"call AdMobBanner.PushdestroyButton", "ok"},
                    {"ads", "none"},
                });
}

TEST(AdMobBannerTest, EnteringTheGameSceneAgainReusesTheSurvivingBanner) {
  auto runner = runnerOn("GameScene");
  play(*runner, {
                    {"frames 1", "ok"},
                    {"ads", "rewarded.create,rewarded.load,banner.create,banner.load"},
                    {"load TitleScene", "ok"},
                    {"frames 1", "ok"},
                    {"get AdMobBanner.bannerView", "set"},
                    {"load GameScene", "ok"},
                    {"frames 1", "ok"},
                    {"ads", "interstitial.create,interstitial.load,rewarded.create,rewarded.load"},
                    // The new visit's buttons reach the surviving banner.
                    {"call AdMobBanner.PushStartButton", "ok"},
                    {"ads", "banner.show"},
                    {"call AdMobBanner.PushdestroyButton", "ok"},
                    {"ads", "none"},
                    {"set MoveManager.door 1", "ok"},
                    {"call AdMobBanner.PushdestroyButton", "ok"},
                    {"ads", "banner.destroy"},
                    // A visit after the door removed it has a banner again, one.
                    {"load TitleScene", "ok"},
                    {"frames 1", "ok"},
                    {"load GameScene", "ok"},
                    {"frames 1", "ok"},
                    {"ads",
                     "interstitial.create,interstitial.load,rewarded.create,rewarded.load,"
                     "banner.create,banner.load"},
                    // And the visit after that reuses that one.
                    {"load TitleScene", "ok"},
                    {"load GameScene", "ok"},
                    {"frames 1", "ok"},
                    {"ads", "rewarded.create,rewarded.load"},
                });
}

// The way a player goes: the title's buttons into the game, the end screen's button back out,
// and in again. One banner in all; away from the game scene the placement holds no manager.
TEST(AdMobBannerTest, FromTheTitleIntoTheGameTwiceThereIsOneBanner) {
  auto runner = runnerOn("TitleScene");
  play(*runner,
       {
           {"frames 1", "ok"},
           {"ads", "interstitial.create,interstitial.load"},
           {"press NewGameButton", "ok"},
           {"advance 5.1", "ok"},
           {"scene", "GameScene"},
           {"ads", "interstitial.show,rewarded.create,rewarded.load,banner.create,banner.load"},
           {"call MoveManager.AAPush_Another", "ok"},
           {"frames 1", "ok"},
           {"scene", "TitleScene"},
           {"get AdMobBanner.bannerView", "set"},
           {"get AdMobBanner.conect", "-"},
           {"call AdMobBanner.PushdestroyButton", "ok"},
           {"frames 1", "ok"},
           {"ads", "interstitial.create,interstitial.load"},
           {"press ContinueButton", "ok"},
           {"advance 5.1", "ok"},
           {"scene", "GameScene"},
           {"ads", "interstitial.show,rewarded.create,rewarded.load"},
           {"get AdMobBanner.conect", "MoveManager"},
       });
}

TEST(AdMobBannerTest, TheGateButtonRemovesTheBannerAsItOpensTheClearSequence) {
  auto runner = runnerOn("GameScene");
  play(*runner, {
                    {"frames 1", "ok"},
                    {"ads", "rewarded.create,rewarded.load,banner.create,banner.load"},
                    {"set MoveManager.wallNo NIWAMIGI", "ok"},
                    {"call MoveManager.Display", "ok"},
                    {"press AApushButton_Door", "ok"},
                    {"ads", "none"},
                    {"get Clear_fadeout.active", "0"},
                    {"set MoveManager.door 1", "ok"},
                    {"press AApushButton_Door", "ok"},
                    {"ads", "banner.destroy"},
                    {"get Clear_fadeout.active", "1"},
                });
}

}  // namespace
