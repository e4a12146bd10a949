// The rewarded-ad placement's registry table.
#include "game/ads/admob_reward.h"

namespace game {

const platform::ClassInfo& AdmobReward::registry() {
  static const platform::ClassInfo info = platform::ClassBuilder<AdmobReward>("AdmobReward")
                                              .field("A", &AdmobReward::A)
                                              .field("Android_Reward", &AdmobReward::Android_Reward)
                                              .field("Ios_Reward", &AdmobReward::Ios_Reward)
                                              .field("LoadMiss", &AdmobReward::LoadMiss)
                                              .field("Kouryaku_In", &AdmobReward::Kouryaku_In)
                                              .handle("rewardedAd", &AdmobReward::rewardedAd)
                                              .build();
  return info;
}

}  // namespace game
