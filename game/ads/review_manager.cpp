// The review button: its registry table, the door-gated press and the empty follow-up step.
#include "game/ads/review_manager.h"

#include "game/ads/way_out.h"
#include "game/scene/scene_refs.h"

namespace game {

namespace {
constexpr double kSecondsToFollowUp = 10.0;
}  // namespace

const platform::ClassInfo& ReviewManager::registry() {
  static const platform::ClassInfo info =
      platform::ClassBuilder<ReviewManager>("ReviewManager")
          .field("conect", &ReviewManager::conect)
          .handler("PushButtonReview_0", &ReviewManager::PushButtonReview_0)
          .step("PushButtonReview_1", &ReviewManager::PushButtonReview_1)
          .build();
  return info;
}

void ReviewManager::start() { conect = find("MoveManager"); }

void ReviewManager::PushButtonReview_0() {
  const auto& navigation = requiredManagerAs<ads::WayOut>(conect, "MoveManager", "conect");
  if (navigation.wayOutOpen()) invoke("PushButtonReview_1", kSecondsToFollowUp);
}

// Performs no action: the store page has already been opened by the end screen's own handler.
void ReviewManager::PushButtonReview_1() {}

}  // namespace game
