// Meridians against the sample meridian tables: the default meridian, partial pushes, titles by score, and the
// window's attribute columns and detail cost.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/jingmai/JingMaiCfgMgr.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/growth/jingmai/JingMaiUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {
namespace {

// Four meridians of five levels; three extra levels each, the third marked last; titles at 0, 100 and 400.
class JingMaiTest : public testing::UITest {
 protected:
  // The meridian system is a singleton and the player data is global, so both are emptied here;
  // otherwise the next test would begin with this one's meridians and role.
  void TearDown() override {
    sys.OnRoleLogout();
    DropCurPlayerData();
  }
  // With `total` set the list replaces what is held; without it the entries are merged in by
  // meridian.
  void Push(std::vector<net::CSJingMaiEntry> list, bool total, uint32_t score = 0) {
    sys.HandJingMaiData({.Score = score, .Total = static_cast<uint8_t>(total ? 1 : 0), .JingMaiList = std::move(list)});
  }
  JingMaiSys& sys = JingMaiSys::Instance();
};

TEST_F(JingMaiTest, WithoutDataTheCurrentMeridianIsTheFirstAndPartialPushesKeepTheOthers) {
  // With nothing pushed, the getters answer with a default entry for meridian 1, so the list has
  // one element while the lookup by ID finds none.
  EXPECT_EQ(sys.GetCurJingMai().JingMaiID, 1u);
  ASSERT_EQ(sys.GetJingMaiList().size(), 1u);
  EXPECT_EQ(sys.GetJingMaiById(1), nullptr) << "the default entry is never stored";
  Push({{.JingMaiID = 1, .JingMaiLv = 5}, {.JingMaiID = 2, .JingMaiLv = 3}}, true);
  Push({{.JingMaiID = 3, .JingMaiLv = 1}}, false);
  // Two entries from the total push and one from the partial push. The current meridian moves to 3
  // although meridian 2 is only at level 3 of 5.
  EXPECT_EQ(sys.GetJingMaiList().size(), 3u);
  EXPECT_EQ(sys.GetCurJingMai().JingMaiID, 3u);
  // An empty total push clears all three, which brings the default entry back.
  Push({}, true);
  EXPECT_EQ(sys.GetCurJingMai().JingMaiID, 1u);
}

TEST_F(JingMaiTest, AScoreOutsideEveryRangeTakesTheLastTitleAndTheExtraMaximumIsTheMarkedRow) {
  JingMaiCfgMgr& cfg = JingMaiCfgMgr::Instance();
  ASSERT_NE(cfg.GetCurChengHao(150), nullptr);
  // 150 lies between the second title's start at 100 and the third's at 400.
  EXPECT_EQ(cfg.GetCurChengHao(150)->ChengHaoName, "Flowing Qi");
  EXPECT_EQ(cfg.GetCurChengHao(200000)->ChengHaoName, "Boundless Sea");
  EXPECT_EQ(cfg.GetExtraMaxLevel(1), 3u);
  // The sample has no meridian 9, and its extra maximum reads as zero.
  EXPECT_EQ(cfg.GetExtraMaxLevel(9), 0u);
  ASSERT_NE(cfg.GetJingMaiMaxLevelCfg(2), nullptr);
  EXPECT_EQ(cfg.GetJingMaiMaxLevelCfg(2)->JingMaiLv, 5u);
}

TEST_F(JingMaiTest, ACompletedMeridianKeepsAddingItsLastLevelToTheShownValues) {
  // Meridian 1 complete (health 250 at level 5) with its first extra level (+10 %): meridian 2 at level 1 shows
  // 50 of its own and 275 from meridian 1.
  Push({{.JingMaiID = 1, .JingMaiLv = 5, .JingMaiExtraLv = 1}, {.JingMaiID = 2, .JingMaiLv = 1}}, true);
  // Only the meridians before the current one count: 250 * 1.10 = 275, without meridian 2's own
  // 50.
  EXPECT_FLOAT_EQ(JingMaiInfoItem::GetBeforeValue(sys.GetCurJingMai(), 1), 275.0f);
}

TEST_F(JingMaiTest, TheDetailOfAMeridianAtItsLastExtraLevelHidesTheCost) {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  Push({{.JingMaiID = 1, .JingMaiLv = 5, .JingMaiExtraLv = 1}}, true);
  mgr().ShowWindowAsync<JingMaiTipsUI>([](JingMaiTipsUI* window) { window->Init(1); });
  driver.Step(6);
  JingMaiTipsUI* tips = mgr().GetWindow<JingMaiTipsUI>();
  ASSERT_NE(tips, nullptr);
  // Extra level 1 of 3 still has a next level to pay for.
  EXPECT_TRUE(tips->CostShown());
  // The window stays open across this push, so it has to take the new level from the push itself,
  // not from being opened again.
  Push({{.JingMaiID = 1, .JingMaiLv = 5, .JingMaiExtraLv = 3}}, true);
  driver.Step(2);
  EXPECT_FALSE(tips->CostShown());
}

// The energy line's icon is meridian energy's own picture, not the diamond's (energy is no currency).
TEST_F(JingMaiTest, TheEnergyCostShowsMeridiansEnergyNotADiamond) {
  CreateCurPlayerData().UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  // Energy arrives by its own message, apart from the gold in the role's base data.
  sys.HandNotifyMaiLuo({.MaiLuo = 80});
  mgr().ShowWindowAsync<JingMaiUI>();
  driver.Step(6);
  JingMaiUI* window = mgr().GetWindow<JingMaiUI>();
  ASSERT_NE(window, nullptr);
  const engine::Node* cost = window->gameObject()->FindByName("m_imgCost");
  ASSERT_NE(cost, nullptr);
  const engine::SpritePtr& energy = cost->GetComponent<engine::ui::Image>()->GetSprite();
  ASSERT_NE(energy, nullptr);
  // A bare image outside the window holds the diamond for comparison; its sprite is dereferenced
  // below, so setting it must succeed first.
  engine::ui::Image& diamond = world.CreateNode("diamond").AddComponent<engine::ui::Image>();
  ASSERT_TRUE(UICommonCfg::SetSprite(
      diamond, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND))));
  // The pictures are compared, not the sprite pointers: two distinct sprites could still show the
  // same icon.
  EXPECT_NE(testing::PictureOf(*energy), testing::PictureOf(*diamond.GetSprite()));
}

}  // namespace
}  // namespace LumoGame
