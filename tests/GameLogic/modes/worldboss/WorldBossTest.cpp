// The world boss against the built sample tables: the purchase question's ladder step and limit, the damage of a
// count and a rest, and the battle news kept while the activity is open.

#include <gtest/gtest.h>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameLogic/modes/worldboss/WorldBossMainUI.h"
#include "WorldBossSamples.h"

namespace LumoGame {
namespace {

// The sample ladder 7803 prices step n at 10 n diamonds; five fights a day can be bought.
TEST(WorldBossTest, ThePurchaseIsPricedAtStepOneThenAtTwiceTheNumberBought) {
  const struct {
    int32_t bought;
    int32_t step;
    const char* question;
  } cases[] = {{0, 1, "Buy one more fight for Diamond x10? 5 left to buy today."},
               {1, 2, "Buy one more fight for Diamond x20? 4 left to buy today."},
               {3, 6, "Buy one more fight for Diamond x60? 2 left to buy today."}};
  for (const auto& c : cases) {
    testing::FillWorldBoss(0, 3, c.bought);
    EXPECT_EQ(WorldBossMainUI::BuyStep(c.bought), c.step);
    const std::optional<ButtonTipTitleConfirmUIParam> question = WorldBossMainUI::BuyQuestion();
    ASSERT_TRUE(question.has_value()) << c.bought;
    EXPECT_EQ(question->m_content.value_or(""), c.question);
    EXPECT_EQ(question->m_btnNum, 2) << "no advert on this platform: cancel and confirm";
  }
  testing::FillWorldBoss(0, 3, 5);
  EXPECT_FALSE(WorldBossMainUI::BuyQuestion().has_value()) << "every purchase of the day made";
}

TEST(WorldBossTest, ADamageIsTheCountOfRecordUnitsAndTheRestInFull) {
  EXPECT_EQ(WorldBossDataMgr::DamageText(3, 5), "35");  // the sample's record unit is 10
  EXPECT_EQ(WorldBossDataMgr::DamageText(0, 123), "123");
  EXPECT_EQ(WorldBossDataMgr::Damage(500000000, 7), 5000000007u) << "past 32 bits";
}

TEST(WorldBossTest, TheNewsIsKeptWhileTheActivityIsOpenAndEmptiedOnceItCloses) {
  WorldBossDataMgr& data = WorldBossDataMgr::Instance();
  data.OnRoleLogout();
  testing::FillWorldBoss(1, 0, 0);
  testing::AddBossNews("Swift Crane struck the ogre.");
  testing::AddBossNews("");
  ASSERT_EQ(data.BossEventDatas().size(), 1u) << "an empty broadcast is not kept";
  data.ClearBossEventDatas();
  EXPECT_EQ(data.BossEventDatas().size(), 1u) << "still open";
  ActivityDataMgr::Instance().OnRoleLogout();
  data.ClearBossEventDatas();
  EXPECT_TRUE(data.BossEventDatas().empty());
  testing::AddBossNews("Iron Lotus struck the ogre.");
  data.OnRoleLogout();
  EXPECT_TRUE(data.BossEventDatas().empty());
  EXPECT_EQ(WorldBossState::Instance().m_curWorldBossLastCnt, 0) << "the fights go with the role";
}

}  // namespace
}  // namespace LumoGame
