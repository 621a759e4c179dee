// The challenge page's cards against the built tables.

#include <gtest/gtest.h>

#include <map>

#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"

namespace LumoGame {
namespace {

// Each mode's card previews rewards of its own: a group that the reward table lists and no other card shows.
TEST(ChallengeCardsTest, EachModesCardPreviewsARewardGroupOfItsOwn) {
  // The endless waves, the martial hall, the world boss, the grotto, the team boss, the trials and the god tree.
  const uint32_t modes[] = {102, 104, 103, 114, 113, 115, 116};
  std::map<uint32_t, uint32_t> cardOfGroup;
  for (uint32_t mode : modes) {
    const auto* row = MainActivityConfigMgr::Instance().Find(mode);
    ASSERT_NE(row, nullptr) << mode;
    ASSERT_NE(row->PreviewRewardId, 0u) << mode;
    const auto* rewards = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row->PreviewRewardId);
    EXPECT_TRUE(rewards != nullptr && !rewards->empty()) << mode;
    const auto [shared, fresh] = cardOfGroup.emplace(row->PreviewRewardId, mode);
    EXPECT_TRUE(fresh) << mode << " previews the rewards of " << shared->second;
  }
}

}  // namespace
}  // namespace LumoGame
