// What the custom boss's, the cellar's and the element team's windows redraw: the choose-all tick follows the
// buff toggles, a refetched record or news list is shown once, and its longest lines cross their strips whole, cards
// show their buff text and backs, the shuffle holds taps and the back button, the skill choice pauses the battle once
// however many re-rolls come, and a free gift's button says it is free.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../commerce/shop/ShopSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "ElementModeSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/modes/customboss/BossBuffItem.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossHistoryUI.h"
#include "GameLogic/modes/customboss/CustomBossMainUI.h"
#include "GameLogic/modes/customboss/CustomBossTip.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemBroadLED.h"
#include "GameLogic/modes/fiveelementcellar/FiveElemCellarCardItem.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementBuyGiftUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"

namespace LumoGame {
namespace {

class ElementModesWindowTest : public testing::UITest {
 protected:
  void TearDown() override {
    CustomBossDataMgr::Instance().OnRoleLogout();
    FiveElementCellarDataMgr::Instance().OnRoleLogout();
    ShopDataMgr::Instance().OnRoleLogout();
  }
  CustomBossMainUI* OpenBoss() {
    testing::OpenElementModeActivities();
    CustomBossDataMgr::Instance().SetCurSelectBossID(3);  // two buffs
    CustomBossMainUI* window = Open<CustomBossMainUI>();
    driver.Step(3);
    return window;
  }
  FiveElementCellarUI* OpenCellar(bool exploring, int32_t items = 2) {
    testing::FillCellar(exploring, items);
    FiveElementCellarUI* window = Open<FiveElementCellarUI>();
    driver.Step(3);
    return window;
  }
};

// The welcome gift costs nothing and has no show price: its button says it is free.
TEST_F(ElementModesWindowTest, TheCellarsFreeGiftsButtonSaysFreeAndThePaidOneItsPrice) {
  testing::AreaScope area{LocalAreaType::US};
  testing::FillCellar(false, 5);
  // The rows come with the shop's goods, which the window asks for when it opens.
  FiveElementBuyGiftUI* window = nullptr;
  mgr().ShowWindowAsync<FiveElementBuyGiftUI>([&window](FiveElementBuyGiftUI* shown) {
    window = shown;
    const net::CSBootyAwardItem gold{.AwardItemType = 2, .AwardItemCnt = 2000};
    ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
        .GoodsList = {
            testing::Priced(
                {.GoodsID = 87101, .Name = "Cellar supply pack", .Price = 6, .BootyList = {.AwardItem = {gold}}}),
            {.GoodsID = 87102, .Name = "Cellar welcome gift", .BootyList = {.AwardItem = {gold}}}}});
  });
  driver.Step(3);
  ASSERT_NE(window, nullptr);
  std::vector<std::string> labels;
  for (FiveElementBuyGiftItem* item : window->Rows()) {
    labels.push_back(item->gameObject()->FindByName("m_textGet")->GetComponent<engine::ui::Text>()->GetText());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"$6", "Free"}));
}

// A row keeps the price of its goods: a goods list that comes without them replaces the list the row read and leaves
// the row as it was, whose buy button still goes by the price it shows.
TEST_F(ElementModesWindowTest, AGiftRowWhoseGoodsALaterListLacksStillBuysByItsPrice) {
  testing::FillCellar(false, 5);
  const net::CSGoodsInfoEntry pack = testing::Priced({.GoodsID = 87101, .Name = "Cellar supply pack", .Price = 6});
  FiveElementBuyGiftUI* window = nullptr;
  mgr().ShowWindowAsync<FiveElementBuyGiftUI>([&window, &pack](FiveElementBuyGiftUI* shown) {
    window = shown;
    ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{.GoodsList = {pack}});
  });
  driver.Step(3);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->Rows().empty());
  std::vector<net::CSGoodsInfoEntry> others(40, net::CSGoodsInfoEntry{.GoodsID = 99999, .Name = "Other"});
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{.GoodsList = others});
  driver.Step(2);
  while (!LastTip().empty()) continue;
  window->Rows()[0]->OnClickBuyBtn();
  // The charge check went out, to no session, unless the shop's guard against a second check held it back.
  const std::string tip = LastTip();
  EXPECT_TRUE(tip == TipUI::Wrap(G::R(ResDef::TextDefine::ID_ERR_NETWORKD_DISCONNECT)) ||
              tip == TipUI::Wrap(G::R(ResDef::TextDefine::ID_LABEL_COMM_MULTI_CHARGE_CHECK_REQ)))
      << tip;
}

TEST_F(ElementModesWindowTest, TheLastBuffTickedTicksChooseAllWhichThenClearsTheBoss) {
  CustomBossMainUI* window = OpenBoss();
  ASSERT_NE(window->ShownBoss(), nullptr);
  EXPECT_EQ(window->ComHardVal(), window->ShownBoss()->HardPoint) << "no buff chosen";
  CustomBossDataMgr::Instance().AddBossBuff(3, 1301);
  EXPECT_FALSE(window->IsAll());
  CustomBossDataMgr::Instance().AddBossBuff(3, 1302);
  EXPECT_TRUE(window->IsAll());
  EXPECT_EQ(window->ComHardVal(), 200 + 50 + 70);
  EXPECT_EQ(window->ComFigntVal(), 6000u + 800 + 1100);
  window->OnClickAllBtn();
  EXPECT_TRUE(CustomBossDataMgr::Instance().GetCurBossSelectBuffs(3)->empty());
  EXPECT_FALSE(window->IsAll());
  // The last boss has no next one: the window stays on it.
  window->OnClickRigntBtn();
  EXPECT_EQ(window->ShownBoss()->BossID, 3);
  EXPECT_EQ(CustomBossDataMgr::Instance().CurSelectBossID(), 3);
}

TEST_F(ElementModesWindowTest, ARefetchedDefeatRecordTicksOnceAndASingleLineKeepsScrolling) {
  CustomBossMainUI* window = OpenBoss();
  CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
  CustomBossDataMgr::Instance().HandbattleHistory(testing::CustomBossRecords());
  ASSERT_EQ(window->Ticker()->Messages().size(), 2u);
  EXPECT_EQ(window->Ticker()->Messages()[0], "Swift Crane defeated Horned brute Lv.30!");
  CustomBossDataMgr::Instance().HandbattleHistory({.RecordList = {{.BossID = 1, .RoleName = "Jade Fox"}}});
  ASSERT_EQ(window->Ticker()->Messages().size(), 1u);
  driver.Step(static_cast<int>(CustomBossTip::ScrollSeconds(1000) * 60 * 2));
  EXPECT_TRUE(window->Ticker()->IsScrolling());
  EXPECT_EQ(window->Ticker()->Index(), 0u);
}

// The longest role name the game allows (`RoleNameMaxLen`, 12): twelve of the widest letter.
constexpr const char* kLongestRoleName = "WWWWWWWWWWWW";

// Each boss's defeat line with the longest name comes in whole from beyond the ticker's right edge and goes out whole
// past its left one: no letter of it is cut by the strip when it appears or when the next pass starts.
TEST_F(ElementModesWindowTest, TheLongestDefeatLineOfEveryBossCrossesTheTickerWhole) {
  CustomBossMainUI* window = OpenBoss();
  engine::Node& strip = window->Require("m_rectContainer/m_tfPlayerBattleInfo");
  const auto& text = *window->Ticker()->gameObject()->FindByName("m_textTip")->GetComponent<engine::ui::Text>();
  for (const ResDef::CustomBossConfig* boss : CustomBossCfgMgr::Instance().GetCustomBossList()) {
    CustomBossDataMgr::Instance().HandbattleHistory(
        {.RecordList = {{.BossID = static_cast<uint32_t>(boss->BossID), .RoleName = kLongestRoleName}}});
    const std::string line = kLongestRoleName + std::string(" defeated ") + std::string(boss->BossName) + " Lv." +
                             std::to_string(boss->BossLevel) + "!";
    driver.WaitFor([&] { return text.GetText() == line; }, 60, "the boss's line on the ticker");
    testing::ExpectTheWholeLineCrosses(driver, text, strip, static_cast<int>(CustomBossTip::ScrollSeconds(2000) * 60));
  }
}

// The defeat record's window lists the same lines, each of them whole in its row: none runs past its box or the list.
TEST_F(ElementModesWindowTest, TheDefeatRecordShowsEveryBossLongestLineWholeInItsRow) {
  net::CSGetCustomBossRecordRes record;
  for (const ResDef::CustomBossConfig* boss : CustomBossCfgMgr::Instance().GetCustomBossList())
    record.RecordList.push_back({.BossID = static_cast<uint32_t>(boss->BossID), .RoleName = kLongestRoleName});
  CustomBossDataMgr::Instance().HandbattleHistory(record);
  CustomBossHistoryUI* window = Open<CustomBossHistoryUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  driver.Screenshot("customboss-record-longest-names");
  ASSERT_EQ(window->Lines().size(), record.RecordList.size());
  const engine::Rect list = engine::ui::RectTransform::Of(window->Require("Scroll")).WorldRect();
  for (const CustomBossHistoryUIItem* line : window->Lines()) {
    const auto& text = *line->gameObject()->FindByName("m_textContent")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(text.GetText().rfind(kLongestRoleName, 0), 0u) << text.GetText();
    EXPECT_TRUE(testing::TextFitsItsRect(text)) << text.GetText() << " runs out of its box";
    testing::ExpectReadableCaption(text, 18, 1);
    const auto [left, right] = testing::DrawnSpan(text);
    EXPECT_GE(left, list.x) << text.GetText();
    EXPECT_LE(right, list.x + list.w) << text.GetText() << " runs past the list";
  }
}

// The cellar's news line of the longest name and the largest reward counts crosses the banner's strip whole.
TEST_F(ElementModesWindowTest, TheLongestCellarNewsLineCrossesTheBannerWhole) {
  FiveElementCellarUI* window = OpenCellar(false);
  constexpr int32_t kLargest = 2147483647;
  const net::CSBootyAwardList rewards{
      .AwardItem = {{.AwardItemType = 2, .AwardItemCnt = kLargest}, {.AwardItemType = 3, .AwardItemCnt = kLargest}}};
  FiveElementCellarDataMgr::Instance().UpdtaFiveElemBroadData(
      {.RecordList = {{.BossName = "Flame warden", .RoleName = kLongestRoleName, .BootyAwardList = rewards}}});
  FiveElemBroadLED& banner = *window->Banner();
  const auto& text = *banner.gameObject()->FindByName("m_textBroad")->GetComponent<engine::ui::Text>();
  driver.WaitFor([&] { return text.GetText().starts_with(kLongestRoleName); }, 60, "the news line on the banner");
  testing::ExpectTheWholeLineCrosses(driver, text, *banner.gameObject()->FindByName("bg"),
                                     static_cast<int>(FiveElemBroadLED::ScrollSeconds(3000) * 60));
}

TEST_F(ElementModesWindowTest, ARefetchedNewsListRunsOnceFromTheNewest) {
  FiveElementCellarUI* window = OpenCellar(false);
  net::CSGetWXDungeonRecordRes news{.CurrFloorPlayerCnt = 4};
  for (const char* name : {"A", "B", "C"}) news.RecordList.push_back({.BossName = "Boss", .RoleName = name});
  FiveElementCellarDataMgr::Instance().UpdtaFiveElemBroadData(news);
  FiveElementCellarDataMgr::Instance().UpdtaFiveElemBroadData(news);
  FiveElemBroadLED& banner = *window->Banner();
  ASSERT_EQ(banner.Messages().size(), 3u);
  banner.Stop();
  std::string order;
  for (int i = 0; i < 4; ++i) order += banner.TakeNext().substr(0, 1);
  EXPECT_EQ(order, "CBAC");
  EXPECT_FLOAT_EQ(FiveElemBroadLED::ScrollSeconds(300), 8.4f);
  EXPECT_EQ(driver.Find(PathOf("FiveElementCellarUI", "m_rectContainer/peopleRow/m_textPeople"))
                .GetComponent<engine::ui::Text>()
                ->GetText(),
            "4");
}

TEST_F(ElementModesWindowTest, TurnedCardsShowTheirFacesBuffTextAndFloorBacks) {
  FiveElementCellarUI* window = OpenCellar(true);
  const auto& cards = window->Cards();
  ASSERT_EQ(cards.size(), 6u);
  int faces = 0;
  for (const FiveElemCellarCardItem* card : cards) faces += card->FaceShown() ? 1 : 0;
  EXPECT_EQ(faces, 3);
  EXPECT_EQ(cards[1]->Desc().GetText(), "Damage\n+10%");
  EXPECT_EQ(cards[0]->CardBack().GetSprite()->name, "ui/dk_icon_005") << "floor 2, face down";
  EXPECT_EQ(cards[1]->CardBack().GetSprite()->name, "ui/dk_icon_006") << "floor 2, turned";
  cards[2]->Refresh(testing::CellarCard(2, "icon_flame", "Swift"));
  EXPECT_EQ(cards[2]->Desc().GetText(), "Swift") << "a text without + shows whole";
  net::CSWuXingDungeonEventData gem = testing::CellarCard(3);
  gem.BootyAwardList.AwardItem = {{.AwardItemType = 1, .AwardItemID = 3002, .AwardItemCnt = 1}};
  cards[3]->Refresh(gem);
  EXPECT_EQ(cards[3]->CardBack().GetSprite()->name, "ui/dk_icon_010") << "quality 5 takes back 3";
  gem.BootyAwardList.AwardItem = {{.AwardItemType = 1, .AwardItemID = 1001, .AwardItemCnt = 1}};
  cards[3]->Refresh(gem);
  EXPECT_EQ(cards[3]->CardBack().GetSprite()->name, "ui/dk_icon_004") << "quality 1 takes back 0";
  EXPECT_EQ(
      driver
          .Find(PathOf("FiveElementCellarUI", "m_rectContainer/BottomNode/detailPanel/buffDescPanel/m_textBuffDetail"))
          .GetComponent<engine::ui::Text>()
          ->GetText(),
      "Damage +10%");
}

// The guardian's card and the explore items' line say what a fight takes; with no item left, a tap on the guardian's
// figure does what a tap on its card does, and the purchase it offers says first that the fight takes an item.
TEST_F(ElementModesWindowTest, TheGuardiansFigureAndCardSayWhatItsFightTakes) {
  FiveElementCellarUI* window = OpenCellar(true, 0);
  FiveElemCellarCardItem* boss = window->Cards()[0];
  boss->Refresh(testing::CellarCard(1, "icon_dragon"));
  boss->SetIsOpen(true);
  driver.Step(2);
  EXPECT_EQ(boss->Desc().GetText(), "Fight: 1 explore item(s)");
  EXPECT_TRUE(boss->Desc().GetNode().ActiveSelf()) << "shown with the face";
  const std::string cost = "m_rectContainer/BottomNode/m_goCntInfo/m_textFightCost";
  EXPECT_EQ(driver.Find(PathOf("FiveElementCellarUI", cost)).GetComponent<engine::ui::Text>()->GetText(),
            "Fight: 1 explore item(s)");
  driver.Tap(PathOf("FiveElementCellarUI", "m_rectContainer/m_btnBossFigure"));
  driver.Step(4);
  auto* offer = mgr().GetWindow<ButtonTipTitleConfirmUI>();
  ASSERT_NE(offer, nullptr) << "the figure's tap offers explore items";
  const auto texts = offer->gameObject()->GetComponentsInChildren<engine::ui::Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const engine::ui::Text* text) {
    return text->GetText().starts_with("A fight of the guardian takes 1 explore item(s).");
  }));
  driver.Screenshot("cellar-guardian-offer");
}

TEST_F(ElementModesWindowTest, TheShuffleHoldsCardTapsAndTheBackButton) {
  FiveElementCellarUI* window = OpenCellar(false);
  FiveElementCellarInfo& info = FiveElementCellarDataMgr::Instance().GetFiveElemInfo();
  info.SetIsPlayingShuffleAnim(true);
  window->OnClickBackBtn();
  driver.Step(2);
  EXPECT_NE(mgr().GetWindow<FiveElementCellarUI>(), nullptr);
  window->AnimEvent(FiveElementCellarUI::kShuffleShow);
  EXPECT_FALSE(info.IsPlayingShuffleAnim());
  window->OnClickBackBtn();
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<FiveElementCellarUI>(), nullptr);
}

TEST_F(ElementModesWindowTest, TheSkillChoicePausesTheBattleOnceAndResumesItWhenClosed) {
  const int32_t before = BattleSys::Instance().PauseCount();
  ElementTeamQuickSkillUI* window = Open<ElementTeamQuickSkillUI>();
  window->Init(7, 3, {1, 2, 3}, 0);
  window->Init(7, 3, {4, 5, 6}, 1);
  EXPECT_EQ(BattleSys::Instance().PauseCount(), before + 1);
  window->Close();
  driver.Step(3);
  EXPECT_EQ(BattleSys::Instance().PauseCount(), before);
}

// The back key leaves the tower's skill choice standing, as the battle's other skill choices: the key goes on to ask
// whether to leave the game, and the battle stays paused under the choice, which alone starts or restarts it.
TEST_F(ElementModesWindowTest, TheBackKeyLeavesTheSkillChoiceOpenOverThePausedBattle) {
  testing::DesktopScope desktop;
  const int32_t before = BattleSys::Instance().PauseCount();
  ElementTeamQuickSkillUI* window = Open<ElementTeamQuickSkillUI>();
  window->Init(7, 3, {1, 2, 3}, 0);
  driver.Step(2);
  EXPECT_FALSE(LoginSys::Instance().CheckCloseCurTopUIWindow()) << "the key is not spent on the choice";
  driver.Step(3);
  EXPECT_TRUE(mgr().CheckWindowValid<ElementTeamQuickSkillUI>());
  EXPECT_EQ(BattleSys::Instance().PauseCount(), before + 1);
  window->Close();
  driver.Step(3);
}

}  // namespace
}  // namespace LumoGame
