// The grotto's windows over the sample run: the grid's cells and which of them are tappable, a layout that lists
// fewer cells than the window holds, the bomb's area at a corner, the stamina question's count, the skill window's
// panels, the skill offer's cards, the gift limits and the
// gifts' button texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../commerce/shop/ShopSamples.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/modes/grotto/GrottoGridItem.h"
#include "GameLogic/modes/grotto/MysticalGrottoAwardUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoGetSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoGiftUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoSkillUI.h"
#include "GameLogic/modes/grotto/MysticalGrottoUI.h"
#include "GrottoSamples.h"

namespace LumoGame {
namespace {

engine::Rect RectOf(const engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); }

// Every shown reward name of the shown award rows lies inside its own row, clear of the next one; the rows
// counted.
size_t ExpectRewardNamesInsideTheirRows(const engine::Node& window) {
  size_t rows = 0;
  for (const engine::ui::RectTransform* rect : window.GetComponentsInChildren<engine::ui::RectTransform>(false)) {
    if (rect->GetNode().Name() != "m_rectAward") continue;
    const engine::Transform& rowsOf = rect->GetNode().GetTransform();
    for (size_t i = 0; i < rowsOf.ChildCount(); ++i) {
      const engine::Node& row = rowsOf.GetChild(i)->GetNode();
      if (!row.ActiveInHierarchy()) continue;
      ++rows;
      const engine::Rect frame = RectOf(row);
      for (const engine::ui::Text* text : row.GetComponentsInChildren<engine::ui::Text>(false)) {
        const engine::Node& name = text->GetNode();
        if (name.Name() != "m_textName" || text->GetText().empty()) continue;
        const engine::Rect label = RectOf(name);
        EXPECT_GE(label.y, frame.y - 1) << text->GetText() << " of row " << i;
        EXPECT_LE(label.y + label.h, frame.y + frame.h + 1) << text->GetText() << " of row " << i;
      }
    }
  }
  return rows;
}

using testing::GrottoCell;
using testing::GrottoRun;

class GrottoWindowTest : public testing::UITest {
 protected:
  MysticalGrottoUI& OpenMain() {
    testing::FillGrottoSample();
    mgr().ShowWindowAsync<MysticalGrottoUI>();
    driver.Step(6);
    MysticalGrottoUI* window = mgr().GetWindow<MysticalGrottoUI>();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // The skill offer of a run whose draw holds these skills.
  MysticalGrottoGetSkillUI* OpenSkillOffer(std::vector<uint32_t> skills) {
    testing::OpenGrottoActivity();
    net::CSNotifyMysticalGrottoData run = GrottoRun({});
    run.SkillList = std::move(skills);
    MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
    mgr().ShowWindowAsync<MysticalGrottoGetSkillUI>();
    driver.Step(4);
    MysticalGrottoGetSkillUI* window = mgr().GetWindow<MysticalGrottoGetSkillUI>();
    if (window != nullptr) window->Init();
    return window;
  }
  void TearDown() override {
    MysticalGrottoDataMgr::Instance().OnRoleLogout();
    ShopDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

GrottoGridItem* CellAt(MysticalGrottoUI& window, int32_t x, int32_t y) {
  for (GrottoGridItem* cell : window.GridItems()) {
    if (cell->PosX() == x && cell->PosY() == y) return cell;
  }
  return nullptr;
}

// A reconnection's login pushes the whole run again, with the skills the client holds already: away from the grotto
// no "Nothing new this time." comes up over the home screen. In the grotto a draw that brings nothing new says so.
TEST_F(GrottoWindowTest, OnlyTheGrottoSaysThatADrawBroughtNothingNew) {
  testing::FillGrottoSample();
  driver.Step(2);
  const net::CSNotifyMysticalGrottoData again = GrottoRun(testing::SampleGrottoCells());
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&again);
  EXPECT_EQ(LastTip(), "") << "the login's push away from the grotto";
  OpenMain();
  const net::CSNotifyMysticalGrottoData draw = GrottoRun({}, 1);
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&draw);
  EXPECT_EQ(LastTip(), TipUI::Wrap("Nothing new this time."));
}

TEST_F(GrottoWindowTest, TheGridDrawsEveryCellAndOnlyTheOpenedCellsNeighboursAreTappable) {
  MysticalGrottoUI& window = OpenMain();
  ASSERT_EQ(window.GridItems().size(), 20u);
  // Opened: the entrance (3, 4), (2, 4), (4, 4), (4, 3); the compass (3, 3) lies unused; (5, 3) is a rock.
  for (auto [x, y] : {std::pair{3, 3}, std::pair{1, 4}, std::pair{5, 4}, std::pair{4, 2}, std::pair{2, 3}})
    EXPECT_TRUE(CellAt(window, x, y)->CanClick()) << x << "," << y;
  for (auto [x, y] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}})
    EXPECT_FALSE(CellAt(window, x, y)->CanClick()) << x << "," << y;
}

// Before a run starts the grid holds no cells: its frame carries the invitation instead of standing empty.
TEST_F(GrottoWindowTest, BeforeARunStartsTheGridsFrameCarriesItsInvitation) {
  testing::OpenGrottoActivity();
  net::CSNotifyMysticalGrottoData run = GrottoRun({});
  run.IsStart = 0;
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
  mgr().ShowWindowAsync<MysticalGrottoUI>();
  driver.Step(6);
  MysticalGrottoUI* window = mgr().GetWindow<MysticalGrottoUI>();
  ASSERT_NE(window, nullptr);
  for (const GrottoGridItem* cell : window->GridItems()) EXPECT_FALSE(cell->gameObject()->ActiveInHierarchy());
  const auto rect = [window](std::string_view node) {
    return engine::ui::RectTransform::Of(window->Require(node)).WorldRect();
  };
  const engine::Rect frame = rect("m_rectContainer/BottomNode/ScrollView");
  const engine::Rect tips = rect("m_rectContainer/BottomNode/m_tfActive/m_textActivetips");
  EXPECT_TRUE(window->Require("m_rectContainer/BottomNode/m_tfActive").ActiveInHierarchy());
  EXPECT_EQ(window->Require("m_rectContainer/BottomNode/m_tfActive/m_textActivetips")
                .GetComponent<engine::ui::Text>()
                ->GetText(),
            "Dig for treasure and face the boss below.");
  EXPECT_TRUE(tips.x >= frame.x && tips.x + tips.w <= frame.x + frame.w && tips.y >= frame.y &&
              tips.y + tips.h <= frame.y + frame.h)
      << "the tips inside the empty grid's frame";
}

TEST_F(GrottoWindowTest, CellsBeyondTheContentRowsOfALaterGridHide) {
  MysticalGrottoUI& window = OpenMain();
  net::CSNotifyMysticalGrottoData next = GrottoRun({GrottoCell(3, 3, 1, 1, 91001)});
  next.GridID = 9102;  // three rows listed of four
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&next);
  driver.Step(2);
  ASSERT_EQ(window.GridItems().size(), 20u);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(window.GridItems()[i]->gameObject()->ActiveSelf(), i < 15) << "cell " << i;
}

// A cell first seen opened by an item (after a reopening of the window) shows opened, not under its cover; seen
// closed before, the same state plays its reveal.
TEST_F(GrottoWindowTest, ACellFirstDrawnOpenedByAnItemShowsOpened) {
  MysticalGrottoUI& window = OpenMain();
  std::vector<net::CSMysticalGrottoGridEntry> cells = testing::SampleGrottoCells();
  cells.push_back(GrottoCell(2, 3, 7, -1, 91008));
  window.Close();
  driver.Step(2);
  net::CSNotifyMysticalGrottoData run = GrottoRun(cells);
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
  mgr().ShowWindowAsync<MysticalGrottoUI>();
  driver.Step(6);
  MysticalGrottoUI* reopened = mgr().GetWindow<MysticalGrottoUI>();
  ASSERT_NE(reopened, nullptr);
  EXPECT_FALSE(CellAt(*reopened, 2, 3)->CoverShown());
  EXPECT_FALSE(CellAt(*reopened, 2, 3)->HasEffect("m_BrokengridEffectGO")) << "no reveal for a cell seen first";
  EXPECT_TRUE(CellAt(*reopened, 1, 2)->CoverShown()) << "a closed cell keeps its cover";
}

TEST_F(GrottoWindowTest, ABombInTheCornerBreaksOnlyTheCellsInsideTheGrid) {
  MysticalGrottoUI& window = OpenMain();
  window.StartBoomRange(GrottoCell(1, 1, 3, 2, 91006));  // a three by three bomb
  for (GrottoGridItem* cell : window.GridItems()) {
    const bool inside = cell->PosX() <= 2 && cell->PosY() <= 2;
    EXPECT_EQ(cell->HasEffect("m_BrokenBoomEffectGO"), inside) << cell->PosX() << "," << cell->PosY();
  }
}

TEST_F(GrottoWindowTest, AnUnusedBombBurnsForASecondBeforeItsUseAndASecondTapWaits) {
  testing::FillGrottoSample();
  std::vector<net::CSMysticalGrottoGridEntry> cells = testing::SampleGrottoCells();
  cells.push_back(GrottoCell(2, 3, 3, 2, 91006));  // an unused bomb beside the opened empty cell (2, 4)
  const net::CSNotifyMysticalGrottoData run = GrottoRun(cells, 2);
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
  mgr().ShowWindowAsync<MysticalGrottoUI>();
  driver.Step(6);
  GrottoGridItem* bomb = CellAt(*mgr().GetWindow<MysticalGrottoUI>(), 2, 3);
  ASSERT_TRUE(bomb->CanClick());
  EXPECT_TRUE(bomb->HasEffect("m_BoombideEffectGO")) << "the idle bomb";
  bomb->OnClickClickBtn();
  driver.Step(2);
  EXPECT_TRUE(bomb->IsShowingEff());
  EXPECT_TRUE(bomb->HasEffect("m_BoomEffectGO1"));
  bomb->OnClickClickBtn();  // ignored while it burns
  driver.Step(70);
  EXPECT_TRUE(bomb->HasEffect("m_BoomEffectGO3")) << "the blast, when the use is asked for";
}

TEST_F(GrottoWindowTest, TheStaminaQuestionCountsWhatIsLeftAndTheLimitRefuses) {
  OpenMain();  // two of five bought
  std::optional<ButtonTipTitleConfirmUIParam> question = MysticalGrottoUI::BuyStmaQuestion();
  ASSERT_TRUE(question.has_value());
  ASSERT_TRUE(question->m_content.has_value());
  EXPECT_NE(question->m_content->find("Spend 50"), std::string::npos) << *question->m_content;
  EXPECT_NE(question->m_content->find("3 left"), std::string::npos) << *question->m_content;
  MysticalGrottoDataMgr::Instance().m_mysticalGrottoData.m_buyStmaCnt = 6;  // past the limit
  EXPECT_FALSE(MysticalGrottoUI::BuyStmaQuestion().has_value());
}

TEST_F(GrottoWindowTest, TheSkillWindowListsTheAttackSkillsAndTheOpenedBuffs) {
  testing::FillGrottoSample();
  mgr().ShowWindowAsync<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI* window) { window->Init(); });
  driver.Step(4);
  MysticalGrottoSkillUI* window = mgr().GetWindow<MysticalGrottoSkillUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->AttackItems().size(), MysticalGrottoSkillUI::kPanelRows);
  ASSERT_EQ(window->DefendItems().size(), MysticalGrottoSkillUI::kPanelRows);
  EXPECT_TRUE(window->AttackItems()[0]->ShowsContent()) << "the sword wave";
  EXPECT_TRUE(window->AttackItems()[1]->ShowsContent()) << "the frost ring";
  EXPECT_TRUE(window->DefendItems()[0]->ShowsContent());
  EXPECT_TRUE(window->DefendItems()[1]->ShowsContent());
  EXPECT_FALSE(window->DefendItems()[2]->ShowsContent()) << "two buff cells are open";
  EXPECT_FALSE(window->IsBattle());
}

// A sub-skill's look gives an icon alone: its card and its skill-window entry name it from the library row, not the
// template's placeholder.
TEST_F(GrottoWindowTest, TheSkillOfferAndTheSkillWindowNameASubSkillFromItsLibraryRow) {
  MysticalGrottoGetSkillUI* window = OpenSkillOffer({6211, 6221});
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cards().size(), 2u);
  auto text = [](MysticalGrottoItemSkill* card, std::string_view node) {
    return card->gameObject()->FindByName(node)->GetComponent<engine::ui::Text>()->GetText();
  };
  EXPECT_EQ(text(window->Cards()[0], "m_textSkillName"), "Frost ring");
  EXPECT_EQ(text(window->Cards()[1], "m_textSkillName"), "Grand wave");
  EXPECT_EQ(text(window->Cards()[1], "m_textSkillDes"), "The sword wave grows into a curved blade.");

  mgr().ShowWindowAsync<MysticalGrottoSkillUI>([](MysticalGrottoSkillUI* skills) { skills->Init(); });
  driver.Step(4);
  MysticalGrottoSkillUI* skills = mgr().GetWindow<MysticalGrottoSkillUI>();
  ASSERT_NE(skills, nullptr);
  auto name = [skills](size_t i) {
    return skills->AttackItems()[i]
        ->gameObject()
        ->FindByName("m_textName")
        ->GetComponent<engine::ui::Text>()
        ->GetText();
  };
  EXPECT_EQ(name(0), "Frost ring");
  EXPECT_EQ(name(1), "Grand wave");
}

// Cards reuse their stars: a card drawn at a skill's second level and then at its first lights one star only.
TEST_F(GrottoWindowTest, ACardRedrawnAtALowerLevelLightsOnlyThatLevelsStars) {
  MysticalGrottoGetSkillUI* window = OpenSkillOffer({6211});
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Cards().size(), 1u);
  MysticalGrottoItemSkill* card = window->Cards()[0];
  auto lit = [card] {
    const engine::Transform& root = card->gameObject()->FindByName("m_tfStarRoot")->GetTransform();
    int count = 0;
    for (size_t i = 0; i < root.ChildCount(); ++i) {
      const engine::Node& star = root.GetChild(i)->GetNode();
      const auto* image = star.GetComponent<engine::ui::Image>();
      if (star.ActiveSelf() && image != nullptr && image->GetSprite()->name == "ui/zd_icon_tar_02") ++count;
    }
    return count;
  };
  constexpr uint32_t kFrostRing = 11;
  card->Init(kFrostRing, 2);
  EXPECT_EQ(lit(), 2);
  card->Init(kFrostRing, 1);
  EXPECT_EQ(lit(), 1);
}

TEST_F(GrottoWindowTest, AGiftBoughtToItsLimitCannotBeBoughtAgain) {
  testing::FillGrottoSample();
  net::CSNotifyMysticalGrottoData run = GrottoRun({});
  run.GiftList = {{.GoodsID = 91101, .BuyCnt = 1}, {.GoodsID = 91102, .BuyCnt = 3}};
  MysticalGrottoDataMgr::Instance().UpdateDataFromSrv(&run);
  mgr().ShowWindowAsync<MysticalGrottoGiftUI>();
  driver.Step(4);
  MysticalGrottoGiftUI* window = mgr().GetWindow<MysticalGrottoGiftUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 2u);
  for (MysticalGrottoGiftItem* item : window->Items()) item->UpdateItem();
  EXPECT_FALSE(window->Items()[0]->IsCanBuy());
  EXPECT_FALSE(window->Items()[1]->IsCanBuy());
}

// A free gift has no show price: its button says it is free, where the paid one shows its price.
TEST_F(GrottoWindowTest, TheFreeGiftsButtonSaysFreeAndThePaidOneItsPrice) {
  testing::AreaScope area{LocalAreaType::US};
  testing::FillGrottoSample();
  ShopDataMgr::Instance().OnQueryGoodsInfoRes(net::CSQueryGoodsInfoRes{
      .GoodsList = {{.GoodsID = 91101, .Name = "Digger's pouch", .Price = 0, .GoodType = 6},
                    testing::Priced({.GoodsID = 91102, .Name = "Crystal chest", .Price = 6, .GoodType = 6})}});
  mgr().ShowWindowAsync<MysticalGrottoGiftUI>();
  driver.Step(4);
  MysticalGrottoGiftUI* window = mgr().GetWindow<MysticalGrottoGiftUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 2u);
  std::vector<std::string> labels;
  for (MysticalGrottoGiftItem* item : window->Items()) {
    labels.push_back(item->gameObject()->FindByName("m_textCostValue")->GetComponent<engine::ui::Text>()->GetText());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Free", "$6"}));
}

// The award window's rows hold their rewards' names: none spills under the next row, on either tab.
TEST_F(GrottoWindowTest, TheAwardRowsHoldTheirRewardsNamesOnBothTabs) {
  testing::FillGrottoSample();
  mgr().ShowWindowAsync<MysticalGrottoAwardUI>();
  driver.Step(6);
  MysticalGrottoAwardUI* window = mgr().GetWindow<MysticalGrottoAwardUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ExpectRewardNamesInsideTheirRows(*window->gameObject()), 3u) << "the board's three places";
  driver.Screenshot("grotto-awards-board");
  const engine::Transform& tabs = window->Require("bg/m_tfTabNode").GetTransform();
  ASSERT_EQ(tabs.ChildCount(), 2u);
  TapAt(driver.WindowPoint(tabs.GetChild(1)->GetNode()));
  driver.Step(6);
  EXPECT_EQ(ExpectRewardNamesInsideTheirRows(*window->gameObject()), 2u) << "the two tiers";
  driver.Screenshot("grotto-awards-tiers");
}

}  // namespace
}  // namespace LumoGame
