// The cave treasure over the development server's sample configuration: the grid, the final prize, the
// milestones' order and target, the choice window's locks, and a logout that leaves nothing for the next role.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "CollectionSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoNetMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoSubUI.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/activities/cavetreasure/FinalRewardItem.h"
#include "GameLogic/commerce/shop/ChargeMgr.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "devserver/activities/EventsSamples.h"

namespace LumoGame {
namespace {

DongFuXunBaoDataMgr& Cave() { return DongFuXunBaoDataMgr::Instance(); }

class CaveTreasureTest : public testing::UITest {
 protected:
  ~CaveTreasureTest() override { testing::ClearCollectionSamples(); }
};

TEST_F(CaveTreasureTest, TwelvePrizesMakeThirteenCellsAndOpenedOnesShowTheirPrize) {
  testing::FillCaveSamples();
  ASSERT_EQ(Cave().GetCurrPoolListCfg().size(), 12u);
  mgr().ShowWindowAsync<DongFuXunBaoUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<DongFuXunBaoUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cells().size(), 13u);
  for (size_t i = 0; i < 13; ++i) EXPECT_EQ(window->Cells()[i]->CellId(), i);
  EXPECT_TRUE(window->Cells()[0]->IsOpen());
  EXPECT_TRUE(window->Cells()[4]->IsOpen());
  EXPECT_FALSE(window->Cells()[1]->IsOpen());
  ASSERT_NE(Cave().GetCSBootyAwardByPoolID(), nullptr);
  EXPECT_EQ(Cave().GetCSBootyAwardByPoolID()->AwardItemCnt, 300);
  // The countdown ends short of the help button beside it, and the button stands inside the frame's border.
  const auto rectOf = [&](std::string_view name) {
    return engine::ui::RectTransform::Of(*window->gameObject()->FindByName(name)).WorldRect();
  };
  const engine::Rect timer = rectOf("m_textTimer");
  const engine::Rect help = rectOf("m_btnHelp");
  const engine::Rect frame = rectOf("boxPanel");
  EXPECT_LE(timer.x + timer.w, help.x);
  EXPECT_LE(help.x + help.w, frame.x + frame.w - 16) << "clear of the frame's border";
  driver.Screenshot("cave-treasure");
}

// The gift is a goods of the shop: in an area that pays in dollars it reads the shop's dollar price; its limit
// counts the packs left to buy.
TEST_F(CaveTreasureTest, AGiftPackReadsThePriceOfThePlayersAreaAsTheShopDoesAndThePacksLeft) {
  testing::AreaScope area{LocalAreaType::US};
  testing::FillCaveSamples();
  mgr().ShowWindowAsync<DongFuXunBaoBuyGiftUI>();
  driver.Step(6);
  auto* window = mgr().GetWindow<DongFuXunBaoBuyGiftUI>();
  ASSERT_NE(window, nullptr);
  const auto prices = testing::ShownTexts(*window->gameObject(), "m_textGet");
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0]->GetText(), "$6");
  const auto limits = testing::ShownTexts(*window->gameObject(), "m_textLimtTimes");
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(limits[0]->GetText(), "Left: 3/3") << "none bought yet";
  // Every text of a row, the award's name under its icon included, stands inside the row's frame.
  const engine::Node& rows = *window->gameObject()->FindByName("m_rectAward");
  for (size_t i = 0; i < rows.ChildCount(); ++i) {
    engine::Node& row = *rows.Child(i);
    if (!row.ActiveInHierarchy()) continue;
    const engine::Rect frame = engine::ui::RectTransform::Of(row).WorldRect();
    for (const engine::ui::Text* text : row.GetComponentsInChildren<engine::ui::Text>(false)) {
      const engine::Rect drawn = engine::ui::RectTransform::Of(text->GetNode()).WorldRect();
      EXPECT_TRUE(testing::RectHolds(frame, drawn)) << text->GetText() << " at " << drawn.y << ".." << drawn.y + drawn.h
                                                    << " in a row at " << frame.y << ".." << frame.y + frame.h;
    }
  }
}

// A pack's row keeps a copy of its gift: a configuration pushed while the window is open replaces the list the row
// was drawn from and tells no window, and the row's buy button still buys its own pack.
TEST_F(CaveTreasureTest, AConfigurationPushedWhileThePacksAreOpenLeavesEachRowItsPack) {
  testing::FillCaveSamples();
  mgr().ShowWindowAsync<DongFuXunBaoBuyGiftUI>();
  driver.Step(6);
  auto* window = mgr().GetWindow<DongFuXunBaoBuyGiftUI>();
  ASSERT_NE(window, nullptr);
  net::CSNotifyCaveTreasureCfg pushed = devserver::CaveConfig();
  for (uint32_t id = 900; id < 940; ++id) pushed.GiftCfgList.push_back({.GiftID = id, .SalePrice = 1});
  Cave().NotifyCfg(pushed);
  while (!LastTip().empty()) continue;
  const auto prices = testing::ShownTexts(*window->gameObject(), "m_textGet");  // the label on the pack's button
  ASSERT_EQ(prices.size(), 1u);
  TapAt(driver.WindowPoint(prices[0]->GetNode()));
  // The charge check went out, to no session, unless the shop's guard against a second check held it back.
  const std::string tip = LastTip();
  EXPECT_TRUE(tip == TipUI::Wrap(G::R(ResDef::TextDefine::ID_ERR_NETWORKD_DISCONNECT)) ||
              tip == TipUI::Wrap(G::R(ResDef::TextDefine::ID_LABEL_COMM_MULTI_CHARGE_CHECK_REQ)))
      << tip;
}

// A paid pack comes back twice, as the charge's notice and as the event's own answer: the rewards window lists the
// pack's award once.
TEST_F(CaveTreasureTest, ABoughtGiftPackShowsItsAwardOnceThoughTheChargeAndTheEventBothAnswer) {
  testing::FillCaveSamples();
  const net::CSCaveTreasureGiftCfgEntry& gift = Cave().GetBuyGiftListCfg().at(0);
  DataCenterSys::Instance().ChargeMgr().OnNotifyChargeSucc({.GoodID = gift.GiftID, .Money = 6});
  DongFuXunBaoNetMgr::Instance().DongFuXunBaoBuyGiftRes({.BootyAwardList = gift.BootyAwardList});
  driver.Step(20);
  auto* window = mgr().GetWindow<GetRewardUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Rows().size(), gift.BootyAwardList.AwardItem.size());
}

TEST_F(CaveTreasureTest, TheFinalPrizeFoundCountsEveryPoolAsReceivedAndEndsTheChoice) {
  testing::FillCaveSamples();
  EXPECT_TRUE(Cave().isRewardReceived(3));
  EXPECT_FALSE(Cave().isRewardReceived(5));
  EXPECT_FALSE(Cave().IsFinalPrizeDrawn());
  net::CSNotifyCaveTreasureData data{
      .Round = 1, .FinalPoolID = 101, .PoolDataList = {{.CellID = 2, .PoolID = 101, .IsFianlPrize = 1}}};
  Cave().UpdataDongFuXunBaoData(data);
  EXPECT_TRUE(Cave().IsFinalPrizeDrawn());
  EXPECT_TRUE(Cave().isRewardReceived(5));
  EXPECT_EQ(Cave().CellPrize(2)->AwardItemCnt, 300) << "a final-prize cell's prize is looked up among the final prizes";
}

TEST_F(CaveTreasureTest, TheMilestoneWindowSortsUnclaimedFirstAndTheBarAimsAtTheNext) {
  testing::FillCaveSamples();
  EXPECT_EQ(Cave().NextMilestone(), 10u) << "7 openings aim at 10";
  mgr().ShowWindowAsync<DongFuXunBaoTimesGiftUI>();
  driver.Step(12);
  auto& milestones = Cave().GetTimesGiftListCfg();
  ASSERT_EQ(milestones.size(), 3u);
  EXPECT_EQ(milestones[0].OpenCnt, 10u);
  EXPECT_EQ(milestones[1].OpenCnt, 20u);
  EXPECT_EQ(milestones[2].OpenCnt, 5u) << "the claimed one goes last";
  driver.Screenshot("cave-treasure-milestones");

  Cave().UpdataDongFuXunBaoData({.Round = 1, .OpenCnt = 25, .OpenCntDataList = {5}});
  EXPECT_EQ(Cave().NextMilestone(), 5u) << "past every milestone the list's last one";
  net::CSNotifyCaveTreasureCfg none;
  Cave().NotifyCfg(none);
  EXPECT_EQ(Cave().NextMilestone(), 200u);
}

TEST_F(CaveTreasureTest, AFinalPrizeOfALaterRoundIsLockedAndAPickMovesTheMark) {
  testing::FillCaveSamples();
  mgr().ShowWindowAsync<DongFuXunBaoFinalAwardChooseUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<DongFuXunBaoFinalAwardChooseUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_FALSE(window->Items()[1]->IsLocked());
  EXPECT_TRUE(window->Items()[2]->IsLocked()) << "round 2's prize in round 1";
  EXPECT_TRUE(window->Items()[0]->IsSelected()) << "the chosen prize carries the mark before a pick";
  TapAt(driver.WindowPoint(*window->Items()[1]->gameObject()));
  driver.Step(3);
  EXPECT_EQ(window->ChooseId(), 102u);
  EXPECT_TRUE(window->Items()[1]->IsSelected());
  EXPECT_FALSE(window->Items()[0]->IsSelected());
  TapAt(driver.WindowPoint(*window->Items()[2]->gameObject()));
  driver.Step(3);
  EXPECT_EQ(window->ChooseId(), 102u) << "a locked prize ignores the tap";
  driver.Screenshot("cave-treasure-choose");
}

TEST_F(CaveTreasureTest, ASecondConfigurationIsTakenWholeAndALogoutForgetsTheRound) {
  testing::FillCaveSamples();
  net::CSNotifyCaveTreasureCfg fewer = Cave().Cfg();
  fewer.PoolCfgList.resize(4);
  Cave().NotifyCfg(fewer);
  EXPECT_EQ(Cave().GetCurrPoolListCfg().size(), 4u);
  Cave().SetLastFinalPoolId(101);
  Cave().OnRoleLogout();
  EXPECT_TRUE(Cave().GetCurrPoolListCfg().empty());
  EXPECT_EQ(Cave().CurrFinalPoolID(), 0u);
  EXPECT_EQ(Cave().LastFinalPoolId(), 0u);
  EXPECT_TRUE(Cave().PoolDataList().empty());
}

}  // namespace
}  // namespace LumoGame
