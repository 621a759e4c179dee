// The rotating levels' windows over sample data: the entry window's level cells, challenge and purchase buttons,
// the skill shop's cells, offers, prices and re-roll, and the attribute detail of the run's defence skills.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonBuyNumUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/modes/xiandao/SkillInfoItem.h"
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"
#include "GameLogic/modes/xiandao/XDXDMainUI.h"
#include "XianDaoSamples.h"

namespace LumoGame {
namespace {

std::string TextAt(UIWindow& window, std::string_view path) {
  engine::Node* node = window.gameObject()->Find(path);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? std::string("<none>") : text->GetText();
}

// Presses the button on the node of that leaf name under `root`.
void Press(const UIWindowBase& root, std::string_view name) {
  // The click event is invoked directly, without a pointer position. A failed ASSERT_NE here
  // leaves only this helper: the calling test runs on, and its next expectation may fail as well.
  engine::Node* node = root.gameObject()->FindByName(name);
  auto* button = node == nullptr ? nullptr : node->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr) << name;
  button->OnClick().Invoke();
}

// Given to InitCfg by hand, since FillXianDaoRun sets the run's skills and ore but no level.
constexpr uint32_t kShopLevel = 8901;

// The tip on screen, its line breaks (which replace a space) undone.
std::string Flat(std::string tip) {
  // Where a tip wraps depends on its layout; with spaces put back, the tests can compare whole
  // sentences.
  std::replace(tip.begin(), tip.end(), '\n', ' ');
  return tip;
}

class XDXDWindowTest : public testing::UITest {
 protected:
  // The run data and the rotating levels' data sit in singletons, so skills, ore and counts would
  // otherwise reach the next test.
  void TearDown() override { testing::ClearXianDaoRun(); }

  XDXDMainUI* OpenMain(int32_t left, int32_t bought) {
    // The push comes before the window is shown, so the window opens with the levels of rotation 1
    // and the given counts already known.
    testing::FillXianDaoPush(left, bought);
    GameEvent::Get<IXDXDUI>()->ShowXDXDMainUI();
    driver.Step(6);
    return mgr().GetWindow<XDXDMainUI>();
  }

  // The offer as the battle's event brings it, then again as in the sample rotating level's first stage.
  XDXDBuySkillShopUI* OpenShop(const BattleCore::LevelSkillShopEventParam& offer) {
    GameEvent::Get<IXDXDUI>()->ShowXDXDSkillShopUI(offer);
    driver.Step(6);
    auto* shop = mgr().GetWindow<XDXDBuySkillShopUI>();
    // The null check leaves a shop that failed to open to the caller's ASSERT_NE. InitCfg then
    // sets the offer again with the level named, and the two steps after it let the window settle
    // before it is read.
    if (shop != nullptr) shop->InitCfg(&offer, kShopLevel);
    driver.Step(2);
    return shop;
  }
};

TEST_F(XDXDWindowTest, TheEntryOpensOnTheNormalLevelWithTheAdventureLevelLocked) {
  XDXDMainUI* window = OpenMain(3, 1);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->EasyModeItem(), nullptr);
  EXPECT_TRUE(window->EasyModeItem()->Selected());
  EXPECT_TRUE(window->HardModeItem()->Masked());
  EXPECT_EQ(window->EasyModeItem()->LevelId(), 8901);
  EXPECT_EQ(TextAt(*window, "m_tfChallengeContent/m_textChallengeCnt"), "3/3");
  EXPECT_EQ(window->RewardItems().size(), 2u) << "the normal level's two rewards";

  // A click on the locked cell must only bring the tip: the mode and the selected cell stay on the
  // normal level.
  window->HardModeItem()->gameObject()->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(Flat(LastTip()), "The adventure level is not open yet.");
  EXPECT_EQ(window->CurSelectMode(), ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL);
  EXPECT_TRUE(window->EasyModeItem()->Selected());

  testing::FillXianDaoPush(2, 1);  // a push while it is open moves only the count
  driver.Step(2);
  EXPECT_EQ(TextAt(*window, "m_tfChallengeContent/m_textChallengeCnt"), "2/3");
}

TEST_F(XDXDWindowTest, NoChallengeLeftIsSaidAndPurchasesStopAtTheDailyLimit) {
  XDXDMainUI* window = OpenMain(0, 1);
  ASSERT_NE(window, nullptr);
  Press(*window, "m_btnChallenge");
  EXPECT_EQ(Flat(LastTip()), "No challenges left today.");

  Press(*window, "m_btnAddFightCnt");
  driver.Step(6);
  auto* buy = mgr().GetWindow<CommonBuyNumUI>();
  ASSERT_NE(buy, nullptr);
  // The largest amount is what remains of the day: 3 allowed - 1 made = 2.
  buy->OnClickMax();
  EXPECT_EQ(buy->UseNum(), 2u) << "3 purchases a day, 1 made";
  buy->Close();
  // These frames let the dialog close before the purchase button is pressed again.
  driver.Step(4);

  // With 3 of 3 purchases made nothing remains, so the same button now answers with a tip.
  testing::FillXianDaoPush(0, 3);
  Press(*window, "m_btnAddFightCnt");
  EXPECT_EQ(Flat(LastTip()), "No more purchases today");
}

TEST_F(XDXDWindowTest, TheShopShowsTheRunsSkillsAndPricesItsOffersInOre) {
  // Skills 10 and 11 are attack skills and take the first two of six cells. Defence skill 13 is
  // held twice but gets one cell. The 30 ore lies between the two prices checked below, 20 and 70.
  testing::FillXianDaoRun({10, 11, 13, 13}, 30);
  XDXDBuySkillShopUI* shop = OpenShop(testing::ShopOffer(7, {{10, false}, {13, true}, {18, false}}));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Gid(), 7u);
  ASSERT_EQ(shop->AttackGrids().size(), 6u);
  EXPECT_TRUE(shop->AttackGrids()[0]->IconShown());
  EXPECT_TRUE(shop->AttackGrids()[1]->IconShown());
  EXPECT_FALSE(shop->AttackGrids()[2]->IconShown());
  ASSERT_EQ(shop->DefendGrids().size(), 1u) << "the defence skill counted once";
  ASSERT_EQ(shop->SkillInfoItems().size(), 3u);
  // Skill 10 has no level in this battle: its first level, a good of 20 ore at the level's factor 1.
  EXPECT_EQ(shop->SkillInfoItems()[0]->Price(), 20);
  EXPECT_EQ(shop->SkillInfoItems()[0]->PriceText(), "<color=#F5ECE0>20</color>");
  EXPECT_FALSE(shop->SkillInfoItems()[1]->BuyEnabled()) << "bought already";
  // 70 is more than the 30 ore held, so the price turns red, while the affordable 20 above keeps
  // the light colour.
  EXPECT_EQ(shop->SkillInfoItems()[2]->PriceText(), "<color=#FF0000>70</color>");

  // An offer that costs too much can still be pressed, and the refusal comes as a tip.
  Press(*shop->SkillInfoItems()[2], "m_btnBuy");
  EXPECT_EQ(Flat(LastTip()), "Not enough ore.");
  // The re-roll costs 50 ore with 30 held: refused, and the shop stays.
  Press(*shop, "m_btnRefresh");
  EXPECT_EQ(Flat(LastTip()), "Not enough ore.");
  EXPECT_NE(mgr().GetWindow<XDXDBuySkillShopUI>(), nullptr);
}

TEST_F(XDXDWindowTest, AShortOfferHidesTheRestAndASecondOfferKeepsTheSkillLists) {
  testing::FillXianDaoRun({10}, 100);
  XDXDBuySkillShopUI* shop = OpenShop(testing::ShopOffer(7, {{10, false}, {11, false}, {13, false}}));
  ASSERT_NE(shop, nullptr);
  // The run changes while the first shop is still open, so the second offer has to refresh lists
  // that are already filled.
  testing::FillXianDaoRun({10, 14}, 100);
  shop = OpenShop(testing::ShopOffer(8, {{18, false}}));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Gid(), 8u);
  // Skill 10 was listed by the first offer too; lists that grew without being emptied would hold
  // {10, 10} here. Skill 14, new in this run, joins the defence list.
  EXPECT_EQ(shop->AttackSkills(), (std::vector<uint32_t>{10}));
  EXPECT_EQ(shop->DefendSkills(), (std::vector<uint32_t>{14}));
  // The three cells made for the first offer remain. The single new offer uses cell 0, and cells 1
  // and 2 are switched off, so a cell's presence in the list does not mean it is visible.
  ASSERT_EQ(shop->SkillInfoItems().size(), 3u);
  EXPECT_TRUE(shop->SkillInfoItems()[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(shop->SkillInfoItems()[1]->gameObject()->ActiveSelf());
  EXPECT_FALSE(shop->SkillInfoItems()[2]->gameObject()->ActiveSelf());
}

TEST_F(XDXDWindowTest, TheAttributeDetailCountsEachDefenceBuffOnce) {
  testing::FillXianDaoRun({13, 14, 10}, 0);
  // The attributes are computed from the current run data without a window, so this result has to
  // be taken before the next fill replaces the run.
  const ActorAttrImpactMgr once = XianDaoPropertyDetailUI::GetBuffAttrList();
  testing::FillXianDaoRun({13, 13, 14, 10}, 0);
  const ActorAttrImpactMgr twice = XianDaoPropertyDetailUI::GetBuffAttrList();
  // The sizes must match before the loop, which reads both lists by the same index.
  ASSERT_EQ(once.listEffect().size(), twice.listEffect().size());
  for (size_t i = 0; i < once.listEffect().size(); ++i)
    EXPECT_EQ(once.listEffect()[i]->m_value, twice.listEffect()[i]->m_value);

  GameEvent::Get<IXDXDUI>()->ShowPlayerBattleProperty();
  driver.Step(6);
  auto* detail = mgr().GetWindow<XianDaoPropertyDetailUI>();
  ASSERT_NE(detail, nullptr);
  // The window opens on the run that holds 13 twice, yet its row count must equal the effects of
  // the run that holds it once.
  EXPECT_EQ(detail->Rows().size(), once.listEffect().size());
}

}  // namespace
}  // namespace LumoGame
