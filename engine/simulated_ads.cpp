// The simulated advertising client: the settings parser, the rewarded ad's timeline and the
// little state kept for the banner and the interstitial. Ads are kept in registries keyed by id,
// so destroying one drops it and its pending events, and no handler of it is ever called again.
#include "engine/simulated_ads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/number_text.h"
#include "engine/recorded.h"

namespace engine {

using platform::RewardedEvent;
using platform::RewardedEventArgs;

namespace {

// --- Settings ------------------------------------------------------------------------------

// Each setter stores a value or returns why it is bad.
using Setter = std::optional<std::string> (*)(std::string_view value, AdSimConfig& config);

// Infinities and NaN are refused here because a NaN would slip past the negative check in
// setSeconds, and a NaN due time would break the ordering of the pending events.
std::optional<double> parseNumber(std::string_view text) {
  const auto number = parseDecimal(text);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// The field is a template argument, so each use in the table becomes a plain function that fits
// the Setter pointer. The match is exact: "OK" or an empty value is refused and the field keeps
// its value.
template <bool AdSimConfig::*Field>
std::optional<std::string> setOutcome(std::string_view value, AdSimConfig& config) {
  if (value != "ok" && value != "fail") return "expected ok or fail";
  config.*Field = value == "ok";
  return std::nullopt;
}

template <double AdSimConfig::*Field>
std::optional<std::string> setSeconds(std::string_view value, AdSimConfig& config) {
  const auto seconds = parseNumber(value);
  if (!seconds) return "expected a number of seconds";
  // A negative delay would put an event in the past, ahead of events already waiting. Zero is
  // allowed and means the next update.
  if (*seconds < 0) return "a time cannot be negative";
  config.*Field = *seconds;
  return std::nullopt;
}

// Splits at the first colon, so "10:gold:bars" gives the amount 10 and the type "gold:bars". The
// amount only has to be finite; zero and negative amounts pass.
std::optional<std::string> setReward(std::string_view value, AdSimConfig& config) {
  const auto colon = value.find(':');
  const auto amount = parseNumber(value.substr(0, colon));
  // With no colon the whole text was parsed as the amount, so npos has to be tested as well. For
  // "10:" the colon is at 2 and the size is 3, so the empty type is refused.
  if (colon == std::string_view::npos || !amount || colon + 1 == value.size()) {
    return "expected AMOUNT:TYPE, such as 10:coins";
  }
  config.rewardAmount = *amount;
  config.rewardType = value.substr(colon + 1);
  return std::nullopt;
}

struct Setting {
  std::string_view key;
  Setter set;
};

// Both the parser and the list of keys in the error message read this table, so a new setting
// needs only its field and a line here.
constexpr Setting kSettings[] = {
    {"load", setOutcome<&AdSimConfig::loadSucceeds>},
    {"load-delay", setSeconds<&AdSimConfig::loadDelay>},
    {"show", setOutcome<&AdSimConfig::showSucceeds>},
    {"close-after", setSeconds<&AdSimConfig::closeAfter>},
    {"reward", setReward},
    {"replacement-load", setOutcome<&AdSimConfig::replacementLoadSucceeds>},
};

std::string knownKeys() {
  std::string keys;
  for (const Setting& setting : kSettings) {
    if (!keys.empty()) keys += ", ";
    keys += setting.key;
  }
  return keys;
}

// Applies one key=value item, or returns why it is bad.
std::optional<std::string> applyItem(std::string_view item, AdSimConfig& config) {
  // Only the first equals sign splits, so a value may hold more of them. Nothing is trimmed: "
  // load=ok" has the key " load", which is unknown.
  const auto equals = item.find('=');
  if (equals == std::string_view::npos) return "expected key=value";
  const auto key = item.substr(0, equals);
  for (const Setting& setting : kSettings) {
    if (setting.key == key) return setting.set(item.substr(equals + 1), config);
  }
  return "unknown key; the keys are " + knownKeys();
}

// --- Rewarded ad messages ------------------------------------------------------------------

constexpr std::string_view kLoadFailed = "simulated: no ad to show (load=fail)";
constexpr std::string_view kReplacementLoadFailed =
    "simulated: no ad to show (replacement-load=fail)";
constexpr std::string_view kShowFailed = "simulated: the ad could not be shown (show=fail)";
constexpr std::string_view kNotLoaded = "simulated: the ad was not loaded when shown";

RewardedEventArgs failure(std::string_view message) {
  RewardedEventArgs args;
  args.message = message;
  return args;
}

RewardedEventArgs reward(const AdSimConfig& config) {
  RewardedEventArgs args;
  args.rewardType = config.rewardType;
  args.rewardAmount = config.rewardAmount;
  return args;
}

// Sizes the handler array by the last event, so Closed must keep the highest value in
// RewardedEvent; an event numbered above it would index past the end.
constexpr std::size_t kRewardedEventCount = static_cast<std::size_t>(RewardedEvent::Closed) + 1;

}  // namespace

// Items are applied from left to right to a local copy, so a repeated key takes its last value and
// a bad item leaves the caller with no half-applied settings.
std::optional<AdSimConfig> parseAdSimConfig(std::string_view text, std::string* error) {
  AdSimConfig config;
  if (text.empty()) return config;
  // The bound is inclusive so that a trailing comma counts as an empty item and is refused:
  // "load=ok," has size 8, and after the comma at 7 the next start is 8. Without that comma, start
  // becomes 8 against a size of 7 and the loop ends.
  for (std::size_t start = 0; start <= text.size();) {
    const auto comma = std::min(text.find(',', start), text.size());
    const auto item = text.substr(start, comma - start);
    if (const auto why = applyItem(item, config)) {
      if (error) *error = "ad setting '" + std::string(item) + "': " + *why;
      return std::nullopt;
    }
    start = comma + 1;
  }
  return config;
}

// --- The shared state ----------------------------------------------------------------------

struct AdSimulation {
  struct Rewarded {
    bool isReplacement = false;
    bool loaded = false;
    std::array<std::vector<platform::RewardedAd::Handler>, kRewardedEventCount> handlers;
  };
  struct Banner {
    bool loaded = false;
    // Kept as a flag because destroy() leaves the entry in the registry; the entry goes only when
    // the game drops the banner object.
    bool destroyed = false;
  };
  struct Interstitial {
    bool loaded = false;
  };
  struct Pending {
    int adId;
    RewardedEvent event;
    RewardedEventArgs args;
  };
  // Ordered by due time, then by the order scheduled.
  using PendingKey = std::pair<double, std::uint64_t>;

  AdSimConfig config;
  // The time of the latest update, 0 before the first one. Delays count from it, not from the
  // moment within the frame when a call is made.
  double now = 0;
  Recorded calls;
  bool sceneHasRewarded = false;
  // One counter serves all three registries and ids are not reused, so forget() can erase an id
  // from each of them without touching another ad.
  int nextId = 1;
  std::map<int, Rewarded> rewarded;
  std::map<int, Banner> banners;
  std::map<int, Interstitial> interstitials;
  // The order number makes each key unique; with the due time alone, emplace would drop the second
  // of two events due together.
  std::map<PendingKey, Pending> pending;
  std::uint64_t nextOrder = 0;

  void record(std::string_view call) { calls.add(call); }

  void schedule(int adId, RewardedEvent event, RewardedEventArgs args, double delay) {
    pending.emplace(PendingKey{now + delay, nextOrder++}, Pending{adId, event, std::move(args)});
  }

  void forget(int adId) {
    rewarded.erase(adId);
    banners.erase(adId);
    interstitials.erase(adId);
    std::erase_if(pending, [adId](const auto& entry) { return entry.second.adId == adId; });
  }

  template <typename State>
  int enroll(std::map<int, State>& registry) {
    const int id = nextId++;
    registry[id];
    return id;
  }

  int createRewarded() {
    const int id = enroll(rewarded);
    // The first rewarded ad after beginScene() gets false and later ones true, even if the first
    // has been dropped by then.
    rewarded[id].isReplacement = std::exchange(sceneHasRewarded, true);
    return id;
  }

  // The outcome is settled at the call and only its event is delayed. The ad stays unloaded until
  // deliver() hands out Loaded, and events still pending from an earlier load are left in the
  // queue.
  void loadRewarded(int id) {
    Rewarded& ad = rewarded.at(id);
    ad.loaded = false;  // a new load starts over, whatever the ad held
    const bool succeeds = ad.isReplacement ? config.replacementLoadSucceeds : config.loadSucceeds;
    if (succeeds) {
      schedule(id, RewardedEvent::Loaded, {}, config.loadDelay);
    } else {
      const auto cause = ad.isReplacement ? kReplacementLoadFailed : kLoadFailed;
      schedule(id, RewardedEvent::FailedToLoad, failure(cause), config.loadDelay);
    }
  }

  // A show uses the loaded ad up, whether or not it then manages to show.
  void showRewarded(int id) {
    if (!std::exchange(rewarded.at(id).loaded, false)) {
      schedule(id, RewardedEvent::FailedToShow, failure(kNotLoaded), 0);
    } else if (!config.showSucceeds) {
      schedule(id, RewardedEvent::FailedToShow, failure(kShowFailed), 0);
    } else {
      // The reward and the closing share a due time, so the order of these calls is what makes the
      // reward arrive first. With closeAfter 3 and a show at 10 s, Opening is due at 10 and the
      // other two at 13.
      schedule(id, RewardedEvent::Opening, {}, 0);
      schedule(id, RewardedEvent::UserEarnedReward, reward(config), config.closeAfter);
      schedule(id, RewardedEvent::Closed, {}, config.closeAfter);
    }
  }

  // The earliest event due by now among those scheduled before `scheduledBefore`.
  std::optional<Pending> takeNextDue(std::uint64_t scheduledBefore) {
    // The map is sorted by due time, so the first entry old enough is also the earliest. If
    // scheduledBefore is 5, an event that a handler adds now gets order 5 or more and is passed
    // over, which keeps a chain of zero delays from looping within one update.
    const auto next = std::find_if(pending.begin(), pending.end(), [&](const auto& entry) {
      return entry.first.second < scheduledBefore;
    });
    if (next == pending.end() || next->first.first > now) return std::nullopt;
    // Taken out of the queue before delivery, so the event and its arguments survive a handler
    // that drops the ad and with it the ad's pending events.
    Pending event = std::move(next->second);
    pending.erase(next);
    return event;
  }

  void deliver(const Pending& event) {
    Rewarded& ad = rewarded.at(event.adId);
    // Set before the handlers run, so that one calling isLoaded() or show() at once finds the ad
    // ready.
    if (event.event == RewardedEvent::Loaded) ad.loaded = true;
    // A copy, since a handler may destroy the ad, its handlers with it.
    const auto handlers = ad.handlers[static_cast<std::size_t>(event.event)];
    for (const auto& handler : handlers) {
      // Checked before each handler, since the one before may have dropped the ad; the rest are
      // then skipped. The reference to the ad is dangling from that point and must not be used.
      if (!rewarded.contains(event.adId)) return;
      handler(event.args);
    }
  }

  // The clock moves first so that whatever the handlers schedule counts from this frame, and the
  // order number is noted before any handler runs to mark where the new events begin.
  void update(double time) {
    now = time;
    const std::uint64_t scheduledBefore = nextOrder;
    while (const auto event = takeNextDue(scheduledBefore)) deliver(*event);
  }
};

// --- The ad objects the game holds ---------------------------------------------------------

namespace {

// An ad's place in the simulation; leaving it (the game dropping the ad) forgets the ad.
class Registered {
 public:
  Registered(std::shared_ptr<AdSimulation> simulation, int id)
      : simulation_(std::move(simulation)), id_(id) {}
  // The shared pointer keeps the simulation alive here even when the client has already gone.
  ~Registered() { simulation_->forget(id_); }
  // A copy would carry the same id, and the first of the two to go would erase the state the other
  // still uses.
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;

 protected:
  AdSimulation& simulation() const { return *simulation_; }
  int id() const { return id_; }

 private:
  std::shared_ptr<AdSimulation> simulation_;
  int id_;
};

class SimulatedBanner : public platform::BannerView, private Registered {
 public:
  using Registered::Registered;
  void load(const platform::AdRequest&) override {
    mark("banner.load", &AdSimulation::Banner::loaded);
  }
  // A phone's ad client puts a loaded banner up by itself; showing asks for nothing more here.
  void show() override { simulation().record("banner.show"); }
  void destroy() override { mark("banner.destroy", &AdSimulation::Banner::destroyed); }

 private:
  // Flags are only ever set, so a banner that was destroyed does not count as showing again after
  // another load.
  void mark(std::string_view call, bool AdSimulation::Banner::*flag) {
    simulation().record(call);
    simulation().banners.at(id()).*flag = true;
  }
};

class SimulatedInterstitial : public platform::Interstitial, private Registered {
 public:
  using Registered::Registered;
  void load(const platform::AdRequest&) override { setLoaded("interstitial.load", true); }
  void show() override { setLoaded("interstitial.show", false); }

 private:
  // The state changes at once and no event follows. Showing an interstitial that was not loaded is
  // still recorded and leaves it unloaded.
  void setLoaded(std::string_view call, bool loaded) {
    simulation().record(call);
    simulation().interstitials.at(id()).loaded = loaded;
  }
};

class SimulatedRewardedAd : public platform::RewardedAd, private Registered {
 public:
  using Registered::Registered;
  void subscribe(RewardedEvent event, Handler handler) override {
    // Handlers run in the order they were subscribed. One added while its own event is being
    // delivered is first called at the next such event, because deliver() works on a copy of the
    // list.
    simulation().rewarded.at(id()).handlers[static_cast<std::size_t>(event)].push_back(
        std::move(handler));
  }
  void load(const platform::AdRequest&) override {
    simulation().record("rewarded.load");
    simulation().loadRewarded(id());
  }
  bool isLoaded() const override { return simulation().rewarded.at(id()).loaded; }
  void show() override {
    simulation().record("rewarded.show");
    simulation().showRewarded(id());
  }
};

}  // namespace

// --- The client ----------------------------------------------------------------------------

SimulatedAdClient::SimulatedAdClient(AdSimConfig config)
    : simulation_(std::make_shared<AdSimulation>()) {
  simulation_->config = std::move(config);
}

// Ads that outlive the client can still be called, but no more events reach them, since only the
// client's update() delivers.
SimulatedAdClient::~SimulatedAdClient() = default;

std::unique_ptr<platform::BannerView> SimulatedAdClient::createBanner(std::string_view,
                                                                      platform::BannerSize,
                                                                      platform::BannerPosition) {
  simulation_->record("banner.create");
  return std::make_unique<SimulatedBanner>(simulation_, simulation_->enroll(simulation_->banners));
}

std::unique_ptr<platform::Interstitial> SimulatedAdClient::createInterstitial(std::string_view) {
  simulation_->record("interstitial.create");
  return std::make_unique<SimulatedInterstitial>(simulation_,
                                                 simulation_->enroll(simulation_->interstitials));
}

std::unique_ptr<platform::RewardedAd> SimulatedAdClient::createRewardedAd(std::string_view) {
  simulation_->record("rewarded.create");
  return std::make_unique<SimulatedRewardedAd>(simulation_, simulation_->createRewarded());
}

void SimulatedAdClient::update(double now) { simulation_->update(now); }

// Ads that already exist keep their role: one created as a replacement still loads by the
// replacement setting in the new scene.
void SimulatedAdClient::beginScene() { simulation_->sceneHasRewarded = false; }

std::vector<std::string> SimulatedAdClient::takeCalls(std::size_t* dropped) {
  return simulation_->calls.take(dropped);
}

bool SimulatedAdClient::bannerShowing() const {
  return std::any_of(simulation_->banners.begin(), simulation_->banners.end(),
                     [](const auto& b) { return b.second.loaded && !b.second.destroyed; });
}

bool SimulatedAdClient::interstitialLoaded() const {
  return std::any_of(simulation_->interstitials.begin(), simulation_->interstitials.end(),
                     [](const auto& entry) { return entry.second.loaded; });
}

}  // namespace engine
