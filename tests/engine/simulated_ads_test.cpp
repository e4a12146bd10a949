// The simulated advertising client: the settings text, the rewarded ad's timeline under each
// setting, the order and timing of delivery, dropped ads, and the calls the runner reports.
#include "engine/simulated_ads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace engine {
namespace {

using platform::RewardedEvent;
using platform::RewardedEventArgs;
using Lines = std::vector<std::string>;

// --- Settings ------------------------------------------------------------------------------

struct GoodSettings {
  // A case lists just the fields its text changes. The rest keep their defaults, and the whole
  // config is compared, so a key that also disturbed another field would fail.
  std::string_view text;
  std::function<void(AdSimConfig&)> change;  // from the defaults to what the text says
};
// GoogleTest finds this overload by argument lookup and prints the settings text for a failing
// case; the struct has no other printable form.
void PrintTo(const GoodSettings& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class AdSettingsAccepted : public testing::TestWithParam<GoodSettings> {};

TEST_P(AdSettingsAccepted, GiveTheConfig) {
  AdSimConfig expected;
  GetParam().change(expected);
  std::string error;
  const auto config = parseAdSimConfig(GetParam().text, &error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(*config, expected);
}

// Empty text leaves every default in place, keys may come in any order, and a repeated key takes
// its last value: "load=fail,load=ok" ends up equal to the defaults.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdSettingsAccepted,
    testing::Values(GoodSettings{"", [](AdSimConfig&) {}},
                    GoodSettings{"load=ok,show=ok,replacement-load=ok", [](AdSimConfig&) {}},
                    GoodSettings{"load=fail", [](AdSimConfig& c) { c.loadSucceeds = false; }},
                    GoodSettings{"show=fail", [](AdSimConfig& c) { c.showSucceeds = false; }},
                    GoodSettings{"replacement-load=fail",
                                 [](AdSimConfig& c) { c.replacementLoadSucceeds = false; }},
                    GoodSettings{"load-delay=0", [](AdSimConfig& c) { c.loadDelay = 0; }},
                    GoodSettings{"load-delay=1.25,close-after=0.5",
                                 [](AdSimConfig& c) {
                                   c.loadDelay = 1.25;
                                   c.closeAfter = 0.5;
                                 }},
                    GoodSettings{"reward=2.5:gems",
                                 [](AdSimConfig& c) {
                                   c.rewardAmount = 2.5;
                                   c.rewardType = "gems";
                                 }},
                    GoodSettings{"reward=1:hint:gold",
                                 [](AdSimConfig& c) {
                                   // The reward splits at its first colon, so "1:hint:gold" is the
                                   // amount 1 and the type "hint:gold".
                                   c.rewardAmount = 1;
                                   c.rewardType = "hint:gold";
                                 }},
                    GoodSettings{"load=fail,load=ok", [](AdSimConfig&) {}},
                    GoodSettings{
                        "show=fail,close-after=10,reward=0:none,load-delay=2,replacement-load=fail",
                        [](AdSimConfig& c) {
                          c.showSucceeds = false;
                          c.closeAfter = 10;
                          c.rewardAmount = 0;
                          c.rewardType = "none";
                          c.loadDelay = 2;
                          c.replacementLoadSucceeds = false;
                        }}),
    testing_support::namedBy(&GoodSettings::text));

struct BadSettings {
  std::string_view text;
  std::string_view badItem;
};
void PrintTo(const BadSettings& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class AdSettingsRefused : public testing::TestWithParam<BadSettings> {};

TEST_P(AdSettingsRefused, NameTheBadItem) {
  std::string error;
  EXPECT_FALSE(parseAdSimConfig(GetParam().text, &error));
  // The quotes make an empty item findable: "load=ok," has an empty item after its comma, and the
  // error has to contain ''. They also show that a leading space belongs to the item and is not
  // trimmed.
  EXPECT_NE(error.find("'" + std::string(GetParam().badItem) + "'"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The error pointer is optional; with null, the refusal shows in the result alone.
  EXPECT_FALSE(parseAdSimConfig(GetParam().text, nullptr));
}

// Values are case-sensitive, a number has to use up its whole text ("1s" is refused) and be finite
// and not negative, and a reward needs both an amount and a type. In "load=ok,show=bad" the good
// item does not hide the bad one.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdSettingsRefused,
    testing::Values(BadSettings{"colour=red", "colour=red"}, BadSettings{"load", "load"},
                    BadSettings{"load=maybe", "load=maybe"}, BadSettings{"load=OK", "load=OK"},
                    BadSettings{"show=", "show="},
                    BadSettings{"replacement-load=no", "replacement-load=no"},
                    BadSettings{"load-delay=-1", "load-delay=-1"},
                    BadSettings{"close-after=-0.5", "close-after=-0.5"},
                    BadSettings{"close-after=abc", "close-after=abc"},
                    BadSettings{"load-delay=1s", "load-delay=1s"},
                    BadSettings{"load-delay=inf", "load-delay=inf"},
                    BadSettings{"load-delay=nan", "load-delay=nan"},
                    BadSettings{"reward=10", "reward=10"},
                    BadSettings{"reward=:coins", "reward=:coins"},
                    BadSettings{"reward=ten:coins", "reward=ten:coins"},
                    BadSettings{"reward=10:", "reward=10:"},
                    BadSettings{"load=ok,show=bad", "show=bad"}, BadSettings{"load=ok,", ""},
                    BadSettings{",load=ok", ""}, BadSettings{" load=ok", " load=ok"}),
    testing_support::namedBy(&BadSettings::text));

TEST(AdSettings, AnUnknownKeyListsTheKnownOnes) {
  std::string error;
  parseAdSimConfig("colour=red", &error);
  EXPECT_EQ(error,
            "ad setting 'colour=red': unknown key; the keys are load, load-delay, show, "
            "close-after, reward, replacement-load");
}

// --- Rewarded ad timelines -----------------------------------------------------------------

constexpr std::string_view kEventNames[] = {"Loaded",       "FailedToLoad",     "Opening",
                                            "FailedToShow", "UserEarnedReward", "Closed"};
// makeAd subscribes a recorder for each entry here, so an event left out of this list would go
// unseen by the tests.
constexpr RewardedEvent kEvents[] = {RewardedEvent::Loaded,           RewardedEvent::FailedToLoad,
                                     RewardedEvent::Opening,          RewardedEvent::FailedToShow,
                                     RewardedEvent::UserEarnedReward, RewardedEvent::Closed};

std::string describe(RewardedEvent event, const RewardedEventArgs& args) {
  // The enumerator's value is the index, so kEventNames has to stay in the order in which
  // RewardedEvent declares its values.
  std::string text(kEventNames[static_cast<int>(event)]);
  if (!args.message.empty()) text += " " + args.message;
  // The amount is written just when there is a reward type, which keeps it out of the other
  // events. %g drops trailing zeros, so 10 and "coins" give " 10 coins" and 2.5 stays "2.5".
  if (!args.rewardType.empty()) {
    char amount[32];
    std::snprintf(amount, sizeof amount, " %g ", args.rewardAmount);
    text += amount + args.rewardType;
  }
  return text;
}

// A client and a stand-in for the game's rewarded placement that writes every event it gets,
// as "<ad number> <event> [message | amount type]", to `events`.
class RewardedFixture : public testing::Test {
 protected:
  void configure(std::string_view settings) {
    std::string error;
    const auto config = parseAdSimConfig(settings, &error);
    // A failed assertion returns from this helper but not from the calling test, which would carry
    // on with the client it had before.
    ASSERT_TRUE(config) << error;
    // This destroys the previous client, so configure has to come before makeAd: an ad made
    // earlier would be left without its client.
    client_ = std::make_unique<SimulatedAdClient>(*config);
  }

  std::unique_ptr<platform::RewardedAd> makeAd(int number) {
    auto ad = client_->createRewardedAd("unit");
    // The recorders are subscribed before any handler a test adds, and handlers run in that order.
    // An event is therefore written down even when a later handler drops the ad.
    for (const RewardedEvent event : kEvents) {
      ad->subscribe(event, [this, number, event](const RewardedEventArgs& args) {
        events_.push_back(std::to_string(number) + " " + describe(event, args));
      });
    }
    return ad;
  }

  // Taking empties the list, so each call gives just the events since the one before.
  Lines takeEvents() { return std::exchange(events_, {}); }

  // The default settings serve tests that do not call configure.
  std::unique_ptr<SimulatedAdClient> client_ = std::make_unique<SimulatedAdClient>();
  Lines events_;
};

// The game's usual round, run every quarter second from 0 to 4.5: load at once, show as soon
// as loaded, and on Closed replace the ad with a new one and load that.
struct Round {
  std::string_view settings;
  Lines timeline;  // "<time> <ad number> <event>"
};
void PrintTo(const Round& c, std::ostream* os) { *os << testing::PrintToString(c.settings); }

class RewardedRound : public RewardedFixture, public testing::WithParamInterface<Round> {
 protected:
  // The round keeps going through its handlers: Loaded shows the ad, and Closed starts the next
  // one. Neither failure event has a handler here apart from the recorder, so a failed load or
  // show ends the timeline.
  void startAd(int number) {
    ad_ = makeAd(number);
    ad_->subscribe(RewardedEvent::Loaded, [this](const RewardedEventArgs&) { ad_->show(); });
    ad_->subscribe(RewardedEvent::Closed, [this, number](const RewardedEventArgs&) {
      // The assignment to ad_ in the nested call destroys the ad whose handler is running. The
      // captured number is read before that, while the handler still exists.
      startAd(number + 1);  // drops the ad whose handler this is
    });
    ad_->load({});
  }

  std::unique_ptr<platform::RewardedAd> ad_;
};

TEST_P(RewardedRound, FollowsTheTimeline) {
  configure(GetParam().settings);
  // Starts the count of ads afresh, so ad 1 is the scene's first and the later ones count as
  // replacements, which is what replacement-load applies to.
  client_->beginScene();
  startAd(1);
  Lines timeline;
  // Nineteen frames, from 0 to 18 / 4 = 4.5. Quarters are exact in binary, so no due time is
  // missed through rounding.
  for (int quarter = 0; quarter <= 18; ++quarter) {
    char time[16];
    std::snprintf(time, sizeof time, "%.2f ", quarter / 4.0);
    client_->update(quarter / 4.0);
    // Events carry the time of the frame that delivered them, which can be later than the time
    // they fell due.
    for (const std::string& event : takeEvents()) timeline.push_back(time + event);
  }
  EXPECT_EQ(timeline, GetParam().timeline);
}

// With the defaults, the load asked for at 0 arrives at 0.50 and its handler calls show. Opening
// waits for the next frame, 0.75, but the closing time counts from the show call: 0.50 + 3 = 3.50.
// The replacement loads half a second after that, at 4.00. With zero delays an ad takes two
// frames, so ad n loads at (n - 1) * 0.5 and ad 10 at 4.50.
INSTANTIATE_TEST_SUITE_P(
    Settings, RewardedRound,
    testing::Values(
        Round{"",
              {"0.50 1 Loaded", "0.75 1 Opening", "3.50 1 UserEarnedReward 10 coins",
               "3.50 1 Closed", "4.00 2 Loaded", "4.25 2 Opening"}},
        Round{"load=fail", {"0.50 1 FailedToLoad simulated: no ad to show (load=fail)"}},
        Round{"show=fail",
              {"0.50 1 Loaded",
               "0.75 1 FailedToShow simulated: the ad could not be shown (show=fail)"}},
        Round{
            "replacement-load=fail",
            {"0.50 1 Loaded", "0.75 1 Opening", "3.50 1 UserEarnedReward 10 coins", "3.50 1 Closed",
             "4.00 2 FailedToLoad simulated: no ad to show (replacement-load=fail)"}},
        Round{"load-delay=1,close-after=0.5,reward=2.5:gems",
              {"1.00 1 Loaded", "1.25 1 Opening", "1.50 1 UserEarnedReward 2.5 gems",
               "1.50 1 Closed", "2.50 2 Loaded", "2.75 2 Opening",
               "3.00 2 UserEarnedReward 2.5 gems", "3.00 2 Closed", "4.00 3 Loaded",
               "4.25 3 Opening", "4.50 3 UserEarnedReward 2.5 gems", "4.50 3 Closed"}},
        // Nothing waits, yet each event still comes a frame after the call that caused it.
        Round{"load-delay=0,close-after=0,reward=1:hint",
              {"0.00 1 Loaded", "0.25 1 Opening", "0.25 1 UserEarnedReward 1 hint", "0.25 1 Closed",
               "0.50 2 Loaded", "0.75 2 Opening", "0.75 2 UserEarnedReward 1 hint", "0.75 2 Closed",
               "1.00 3 Loaded", "1.25 3 Opening", "1.25 3 UserEarnedReward 1 hint", "1.25 3 Closed",
               "1.50 4 Loaded", "1.75 4 Opening", "1.75 4 UserEarnedReward 1 hint", "1.75 4 Closed",
               "2.00 5 Loaded", "2.25 5 Opening", "2.25 5 UserEarnedReward 1 hint", "2.25 5 Closed",
               "2.50 6 Loaded", "2.75 6 Opening", "2.75 6 UserEarnedReward 1 hint", "2.75 6 Closed",
               "3.00 7 Loaded", "3.25 7 Opening", "3.25 7 UserEarnedReward 1 hint", "3.25 7 Closed",
               "3.50 8 Loaded", "3.75 8 Opening", "3.75 8 UserEarnedReward 1 hint", "3.75 8 Closed",
               "4.00 9 Loaded", "4.25 9 Opening", "4.25 9 UserEarnedReward 1 hint", "4.25 9 Closed",
               "4.50 10 Loaded"}}),
    testing_support::namedBy(&Round::settings));

TEST_F(RewardedFixture, NothingArrivesInsideTheCallThatCausedIt) {
  configure("load-delay=0,close-after=0");
  auto ad = makeAd(1);
  ad->load({});
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(takeEvents(), Lines{});
  // The clock does not move, yet this delivers the load: what an event waits for is the next
  // update, not a later time.
  client_->update(0);
  EXPECT_TRUE(ad->isLoaded());
  ad->show();
  // Showing uses up the loaded state at once, although Opening is still waiting for its frame.
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(takeEvents(), Lines{"1 Loaded"});
  client_->update(0);
  EXPECT_EQ(takeEvents(), (Lines{"1 Opening", "1 UserEarnedReward 10 coins", "1 Closed"}));
}

TEST_F(RewardedFixture, OneLongFrameDeliversEverythingDueInDueOrder) {
  configure("load-delay=1,close-after=3");
  auto first = makeAd(1);
  auto second = makeAd(2);
  first->load({});
  // Brings the clock to 1, the time from which both calls below are counted.
  client_->update(1);
  first->show();     // Opening at 1, reward and close at 4
  second->load({});  // Loaded at 2
  // One update covers the times 2 and 4 together. Events are sorted by due time across ads, so the
  // second ad's Loaded falls between the first ad's Opening and its reward.
  client_->update(10);
  EXPECT_EQ(takeEvents(), (Lines{"1 Loaded", "1 Opening", "2 Loaded", "1 UserEarnedReward 10 coins",
                                 "1 Closed"}));
}

TEST_F(RewardedFixture, ShowingAnAdThatHasNotLoadedFailsToShow) {
  configure("load-delay=1");
  auto ad = makeAd(1);
  ad->show();
  ad->load({});
  ad->show();  // still loading
  // Both shows fail alike, before any load and during one. Neither disturbs the load under way,
  // which still arrives at 1.
  client_->update(0);
  EXPECT_EQ(takeEvents(), (Lines{"1 FailedToShow simulated: the ad was not loaded when shown",
                                 "1 FailedToShow simulated: the ad was not loaded when shown"}));
  client_->update(1);
  EXPECT_EQ(takeEvents(), Lines{"1 Loaded"});
}

TEST_F(RewardedFixture, AShownAdMustLoadAgainBeforeTheNextShow) {
  configure("close-after=1");
  auto ad = makeAd(1);
  ad->load({});
  client_->update(0.5);
  ad->show();
  // The ad was shown at 0.5 and closes at 1.5, so its first round is over by now and its events
  // can be thrown away.
  client_->update(2);
  takeEvents();
  ad->show();
  client_->update(2);
  EXPECT_EQ(takeEvents(), Lines{"1 FailedToShow simulated: the ad was not loaded when shown"});
}

TEST_F(RewardedFixture, ReplacementsAreCountedFromTheLastSceneLoad) {
  configure("replacement-load=fail,load-delay=0");
  client_->beginScene();
  auto first = makeAd(1);
  auto second = makeAd(2);
  client_->beginScene();
  auto third = makeAd(3);
  // All three load after the second beginScene, yet ad 2 still fails: whether an ad is a
  // replacement is settled when it is created, not when it loads. Ads 1 and 3 were each the first
  // after a beginScene.
  for (auto* ad : {first.get(), second.get(), third.get()}) ad->load({});
  client_->update(0);
  EXPECT_EQ(takeEvents(),
            (Lines{"1 Loaded", "2 FailedToLoad simulated: no ad to show (replacement-load=fail)",
                   "3 Loaded"}));
}

TEST_F(RewardedFixture, ADroppedAdGetsNothingMore) {
  configure("load-delay=0,close-after=0");
  auto kept = makeAd(1);
  auto dropped = makeAd(2);
  kept->load({});
  dropped->load({});
  // The ad goes while its Loaded is still waiting, and that event has to go with it.
  dropped.reset();
  client_->update(0);
  EXPECT_EQ(takeEvents(), Lines{"1 Loaded"});
}

TEST_F(RewardedFixture, AnAdDroppedByItsOwnHandlerGetsNothingMore) {
  configure("load-delay=0,close-after=0");
  auto ad = makeAd(1);
  // When this drops the ad, a second handler for the same event and the Closed due in the same
  // frame are both still to come. Neither may run, so the delivery has to notice the loss between
  // handlers as well as between events.
  ad->subscribe(RewardedEvent::UserEarnedReward, [&](const RewardedEventArgs&) { ad.reset(); });
  ad->subscribe(RewardedEvent::UserEarnedReward,
                [&](const RewardedEventArgs&) { events_.push_back("second handler"); });
  ad->load({});
  client_->update(0);
  ad->show();
  client_->update(1);
  EXPECT_EQ(takeEvents(), (Lines{"1 Loaded", "1 Opening", "1 UserEarnedReward 10 coins"}));
  EXPECT_EQ(ad, nullptr);
}

TEST_F(RewardedFixture, EventsAHandlerCausesWaitForTheNextFrame) {
  configure("load=fail,load-delay=0");
  auto ad = makeAd(1);
  // With no delay, the reload fails again as soon as it is delivered. Delivering it within the
  // same update would loop without end; waiting gives exactly one failure per frame.
  ad->subscribe(RewardedEvent::FailedToLoad, [&](const RewardedEventArgs&) { ad->load({}); });
  ad->load({});
  for (int frame = 0; frame < 3; ++frame) {
    client_->update(frame);
    EXPECT_EQ(takeEvents().size(), 1u) << "frame " << frame;
  }
}

TEST_F(RewardedFixture, AnEventWithNoSubscriberIsDropped) {
  configure("load-delay=0");
  // Created directly, not through makeAd, so not even a recorder listens. The ad still has to
  // become loaded.
  auto ad = client_->createRewardedAd("unit");
  ad->load({});
  client_->update(0);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(RewardedFixture, AnAdMayOutliveTheClient) {
  auto ad = makeAd(1);
  ad->load({});
  // The client goes with a load still pending. The second load and the ad's own destruction then
  // have to work without it, and nothing is delivered.
  client_.reset();
  ad->load({});
  EXPECT_FALSE(ad->isLoaded());
  ad.reset();
  EXPECT_EQ(takeEvents(), Lines{});
}

// --- Calls, banner and interstitial --------------------------------------------------------

TEST(SimulatedAds, RecordsEveryCallButNotTheQueries) {
  SimulatedAdClient client;
  auto banner =
      client.createBanner("b", platform::BannerSize::Standard, platform::BannerPosition::Top);
  banner->load({});
  banner->show();
  banner->destroy();
  auto interstitial = client.createInterstitial("i");
  interstitial->load({});
  interstitial->show();
  auto rewarded = client.createRewardedAd("r");
  rewarded->subscribe(RewardedEvent::Loaded, [](const RewardedEventArgs&) {});
  rewarded->load({});
  // isLoaded and subscribe leave no entry in the list below.
  [[maybe_unused]] const bool loaded = rewarded->isLoaded();
  rewarded->show();
  // Calls are recorded when they are made, whatever comes of them: no update has run, so the
  // rewarded ad is shown here without having loaded. One list holds all three kinds of ad in call
  // order.
  EXPECT_EQ(client.takeCalls(),
            (Lines{"banner.create", "banner.load", "banner.show", "banner.destroy",
                   "interstitial.create", "interstitial.load", "interstitial.show",
                   "rewarded.create", "rewarded.load", "rewarded.show"}));
  EXPECT_EQ(client.takeCalls(), Lines{});
}

TEST(SimulatedAds, ABannerIsUpOnceLoadedUntilDestroyedOrDropped) {
  SimulatedAdClient client;
  auto banner =
      client.createBanner("b", platform::BannerSize::Standard, platform::BannerPosition::Top);
  banner->show();
  EXPECT_FALSE(client.bannerShowing()) << "nothing to show before it has loaded";
  // Unlike a rewarded ad, a banner loads within the call and needs no update.
  banner->load({});
  EXPECT_TRUE(client.bannerShowing());
  banner->destroy();
  EXPECT_FALSE(client.bannerShowing());

  // The first banner had show called on it before loading, so this one leaves show out to prove
  // that loading alone puts a banner up.
  auto dropped =
      client.createBanner("b", platform::BannerSize::Standard, platform::BannerPosition::Top);
  dropped->load({});
  EXPECT_TRUE(client.bannerShowing()) << "a loaded banner is up without being shown";
  dropped.reset();
  EXPECT_FALSE(client.bannerShowing());
}

TEST(SimulatedAds, AnInterstitialIsLoadedUntilShown) {
  SimulatedAdClient client;
  auto interstitial = client.createInterstitial("i");
  EXPECT_FALSE(client.interstitialLoaded());
  // This load also takes effect at once, and showing the ad then uses it up.
  interstitial->load({});
  EXPECT_TRUE(client.interstitialLoaded());
  interstitial->show();
  EXPECT_FALSE(client.interstitialLoaded());
}

}  // namespace
}  // namespace engine
