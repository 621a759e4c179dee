// The wardrobe and the up-star window over the sample costumes: the tabs that feature 239 opens, the cells' buttons
// by activation kind, and what the up-star window shows of a star step and does with its button.

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "CostumeSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/costume/FashionItem.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/costume/FashionUIController.h"
#include "GameLogic/growth/costume/UpStarUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {
namespace {

class FashionWindowTest : public testing::UITest {
 protected:
  FashionUI* OpenWardrobe(bool weaponTabs) {
    testing::FillCostumeSamples(weaponTabs);
    mgr().ShowWindowAsync<FashionUI>([](FashionUI*) {});
    driver.Step(6);
    return mgr().GetWindow<FashionUI>();
  }
  UpStarUI* OpenUpStar(uint32_t fashionId) {
    mgr().ShowWindowAsync<UpStarUI>([fashionId](UpStarUI* window) {
      UpStarDataHanlde handle;
      handle.GetDataFunc = [fashionId] { return FashionUIController::FashionUpStarParam(fashionId); };
      handle.RefrshEventType = IFashionUI_Event::UpdateFashionData.Id();
      window->Init(handle);
    });
    driver.Step(6);
    return mgr().GetWindow<UpStarUI>();
  }
  std::string Text(const std::string& path) { return driver.Find(path).GetComponent<engine::ui::Text>()->GetText(); }
  bool Active(const std::string& path) { return driver.Find(path).ActiveInHierarchy(); }
  FashionItem* Cell(FashionUI& window, uint32_t id) {
    for (FashionItem* cell : window.Cells()) {
      if (cell->Info() != nullptr && cell->Info()->FashionID() == id) return cell;
    }
    return nullptr;
  }
  void TearDown() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

TEST_F(FashionWindowTest, TheWeaponTabsComeWithTheirFeatureAndEachCellShowsTheButtonsOfItsKind) {
  FashionUI* window = OpenWardrobe(false);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TapCount(), 1u);
  mgr().CloseWindow<FashionUI>();
  driver.Step(2);
  window = OpenWardrobe(true);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->TapCount(), 5u);

  // The worn robe can take off; the cloak's item is held, so it can be activated, with its dot.
  FashionItem* robe = Cell(*window, 801);
  FashionItem* cloak = Cell(*window, 806);
  ASSERT_NE(robe, nullptr);
  ASSERT_NE(cloak, nullptr);
  EXPECT_TRUE(robe->Require("m_goUnWear/m_btnUnWear").ActiveInHierarchy());
  EXPECT_TRUE(cloak->Require("m_goNotWear/m_btnActive").ActiveInHierarchy());
  EXPECT_TRUE(cloak->Require("m_goNotWear/m_btnActive/m_goActiveRedPoint").ActiveInHierarchy());
  EXPECT_FALSE(cloak->Require("m_goNotWear/m_btnWear").ActiveInHierarchy());
  // The bow on the second weapon tab is bought with diamonds the role lacks: the price shows red.
  window->ShowChooseFashion(FashionType::WeaponFashionBowType);
  FashionItem* bow = Cell(*window, 808);
  ASSERT_NE(bow, nullptr);
  EXPECT_TRUE(bow->Require("m_goNotWear/m_btnExchange").ActiveInHierarchy());
  auto* price = bow->Require("m_goNotWear/m_btnExchange/m_textCost").GetComponent<engine::ui::Text>();
  EXPECT_EQ(price->GetText(), "200");
  EXPECT_EQ(price->GetColor(), UICommonCfg::GetRedColor());
}

// An owned arena reward counts its whole days left and says nothing once its end has passed, where an unsigned
// difference would count about 49,710 days.
TEST_F(FashionWindowTest, AnArenaRewardCountsItsDaysLeftAndNoneOnceItHasEnded) {
  TimeUtil::SetServerTime(1'800'000'000, 0);
  FashionUI* window = OpenWardrobe(false);
  ASSERT_NE(window, nullptr);
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  const struct {
    uint32_t endTime;
    bool shown;
    const char* text;
  } cases[] = {{now + 3 * 86400 + 100, true, "Days left: 3"}, {now, false, ""}, {now - 5000, false, ""}};
  for (const auto& c : cases) {
    CurPlayerData()->FashionData().UpdateFashionData(
        {.FashionList = {{.FashionID = 801, .IsWear = 1, .StarLevel = 1}, {.FashionID = 807, .EndTime = c.endTime}}});
    if (auto* ui = GameEvent::Get<IFashionUI>()) ui->UpdateFashionData();
    driver.Step(2);
    FashionItem* banner = Cell(*window, 807);
    ASSERT_NE(banner, nullptr);
    auto& text = banner->Require("m_textPvpAwardDesc");
    EXPECT_EQ(text.ActiveInHierarchy(), c.shown) << c.endTime;
    if (c.shown) {
      EXPECT_EQ(text.GetComponent<engine::ui::Text>()->GetText(), c.text);
      const engine::Rect row = engine::ui::RectTransform::Of(*banner->gameObject()).WorldRect();
      const engine::Rect line = engine::ui::RectTransform::Of(text).WorldRect();
      EXPECT_GE(line.y - row.y, 4.0f) << "the days left stand off the row's lower edge";
    }
  }
}

TEST_F(FashionWindowTest, TheUpStarWindowShowsTheStepAndRefusesWithoutTheMaterial) {
  testing::FillCostumeSamples(false);
  UpStarUI* window = OpenUpStar(805);
  ASSERT_NE(window, nullptr);
  // Star 7 of ten: five places, two lit in the second look.
  const UpStarParam& param = window->StarParam();
  EXPECT_EQ(param.m_curStarCnt, 7);
  EXPECT_EQ(param.m_attrImpactDatas[0].Value, 380);
  EXPECT_EQ(param.m_nextAttrImpactDatas[0].Value, 420);
  EXPECT_EQ(Text(PathOf("UpStarUI", "m_goDes/m_textDes")), "<color=#9fe8c4>A swift open-palm blow.</color>");
  auto& count = driver.Find(PathOf("UpStarUI", "m_goMaterial/m_itemCost1/m_textMaterialNum"));
  EXPECT_EQ(count.GetComponent<engine::ui::Text>()->GetText(), "0/7");
  EXPECT_EQ(count.GetComponent<engine::ui::Text>()->GetColor(), UICommonCfg::GetRedColor());
  driver.Tap(PathOf("UpStarUI", "m_btnUpStar"));
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');  // the tip wraps at a space
  EXPECT_EQ(tip, "Not enough materials for the next star.");
  EXPECT_TRUE(Active(PathOf("UpStarUI", "m_btnUpStar")));

  // A bag change redraws the counts; the robe's last star shows its text in place of the button.
  CurPlayerData()->FashionData().UpdateFashionData({.FashionList = {{.FashionID = 801, .IsWear = 1, .StarLevel = 3}}});
  mgr().CloseWindow<UpStarUI>();
  driver.Step(2);
  window = OpenUpStar(801);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Active(PathOf("UpStarUI", "m_btnUpStar")));
  EXPECT_EQ(Text(PathOf("UpStarUI", "m_textMaxStar")), "Highest star reached");
  EXPECT_FALSE(Active(PathOf("UpStarUI", "m_goMaterial")));
}

// The second material pays with the first one's count, so its cell asks for that count.
TEST_F(FashionWindowTest, TheSecondMaterialShowsTheCountThatIsChecked) {
  testing::FillCostumeSamples(false);
  CurPlayerData()->FashionData().UpdateFashionData({.FashionList = {{.FashionID = 801, .IsWear = 1, .StarLevel = 2}}});
  const UpStarParam param = FashionUIController::FashionUpStarParam(801);
  EXPECT_EQ(param.m_materialItemID2, 2001u);
  EXPECT_EQ(param.m_materialNeedItemCnt, 3u);
  EXPECT_EQ(param.m_materialNeedItemCnt2, 3u);
  EXPECT_FALSE(FashionUIController::FashionUpStarParam(999).BtnCB);
}

// A form's two skills both stand inside their box, above the line that says where the item is found.
TEST_F(FashionWindowTest, TheFormTipsShowBothSkillsWholeAboveWhereTheItemIsFound) {
  testing::FillCostumeSamples(false);
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(40101, 1, 1);
  mgr().ShowWindowAsync<HuaShenItemTipsUI>([goods](HuaShenItemTipsUI* window) { window->Init(goods, 1, true); });
  driver.WaitFor([&] { return mgr().GetWindow<HuaShenItemTipsUI>() != nullptr; }, 600, "the form's tips");
  driver.Step(10);
  const std::string box = PathOf("HuaShenItemTipsUI", "bg1/bottomNode/m_goSkillDesc");
  const engine::Rect view = engine::ui::RectTransform::Of(driver.Find(box + "/TextGpScrollView")).WorldRect();
  engine::Node& content = driver.Find(box + "/TextGpScrollView/Viewport/m_tfDescContent");
  int skills = 0;
  for (size_t i = 0; i < content.ChildCount(); ++i) {
    engine::Node* row = content.Child(i);
    if (!row->ActiveSelf()) continue;
    ++skills;
    const engine::Rect rect = engine::ui::RectTransform::Of(*row).WorldRect();
    EXPECT_GE(rect.y, view.y - 0.5f) << "skill " << skills << " cut by the box's lower edge";
    EXPECT_LE(rect.y + rect.h, view.y + view.h + 0.5f) << "skill " << skills;
  }
  EXPECT_EQ(skills, 2);
  const engine::Rect found =
      engine::ui::RectTransform::Of(driver.Find(PathOf("HuaShenItemTipsUI", "bg1/bottomNode/m_goGetWay"))).WorldRect();
  EXPECT_FALSE(testing::RectsOverlap(found, view)) << "where it is found lies over the skills";
}

// The robe's tips list its bonds, whose lines stand above the robe's description.
TEST_F(FashionWindowTest, TheRobeTipsListTheirBondsAboveTheDescription) {
  testing::FillCostumeSamples(false);
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(3002, 1, 1);
  mgr().ShowWindowAsync<FashionItemTipsUI>([goods](FashionItemTipsUI* window) { window->Init(goods, 1, false); });
  driver.WaitFor([&] { return mgr().GetWindow<FashionItemTipsUI>() != nullptr; }, 600, "the robe's tips");
  driver.Step(10);
  const std::string bonds = PathOf("FashionItemTipsUI", "bg1/bottomNode/m_goYuanFen/TextGroup/m_textYuanFen");
  const std::string text = Text(bonds);
  EXPECT_NE(text.find("Jade pair: with "), std::string::npos) << text;
  // The hidden pair asks for the robe alone: its line is its name, with no "with" that names nothing.
  EXPECT_NE(text.find("\nHidden pair"), std::string::npos) << text;
  EXPECT_EQ(text.find(": with \n"), std::string::npos) << text;
  EXPECT_FALSE(text.ends_with(": with ")) << text;
  // The count under the use level says what it counts.
  EXPECT_EQ(Text(PathOf("FashionItemTipsUI", "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/textGoodNum/m_textGoodNumLabel")),
            "Count:");
  EXPECT_EQ(Text(PathOf("FashionItemTipsUI", "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/textGoodNum/m_textGoodNum")), "0")
      << "the samples' bag holds no robe";
  const std::string description = PathOf("FashionItemTipsUI", "bg1/bottomNode/m_goGetWay/TextGroup/m_textGetWay");
  EXPECT_EQ(Text(description), "A robe of green silk.");
  driver.Screenshot("costume-robe-tips-bonds");
  const engine::Rect bondRect = engine::ui::RectTransform::Of(driver.Find(bonds)).WorldRect();
  const engine::Rect descRect = engine::ui::RectTransform::Of(driver.Find(description)).WorldRect();
  const float bondHeight = driver.Find(bonds).GetComponent<engine::ui::Text>()->PreferredHeight();
  EXPECT_LE(bondHeight, bondRect.h + 0.5f) << "the bond lines spill out of their box";
  EXPECT_FALSE(testing::RectsOverlap(bondRect, descRect)) << "the bond lines lie over the description";
}

// A battle report's reward cell pays one robe; the tips it opens count the robes the bag holds, as its badge does.
TEST_F(FashionWindowTest, TheRobeTipsOfARewardCellCountWhatTheBagHolds) {
  testing::FillCostumeSamples(false);
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.ItemData = {lumo::test::Goods(3, 3002, 2)}});
  RewardItemEquip::SimpleClickBootyFunc(BootyBaseShowData{.ItemId = 3002, .Num = 1}, 0, false, true, false);
  driver.WaitFor([&] { return mgr().GetWindow<FashionItemTipsUI>() != nullptr; }, 600, "the robe's tips");
  driver.Step(5);
  EXPECT_EQ(Text(PathOf("FashionItemTipsUI", "bg1/goodsNode/m_imgMiddleBg/m_vlayGood/textGoodNum/m_textGoodNum")), "2");
}

struct CostumeLook {
  uint32_t item;
  const char* body;
};

// Every sample item that activates a costume, with the body its costume dresses a body-type-1 hero in.
constexpr CostumeLook kCostumeLooks[] = {{3002, "hero_man_jade"}, {3005, "hero_man_crimson"}, {3006, "hero_man_snow"}};

class CostumeTipsLook : public FashionWindowTest, public ::testing::WithParamInterface<CostumeLook> {};

// The role wears no costume; each costume item's tips show the hero in that item's costume, in the preview.
TEST_P(CostumeTipsLook, TheTipsShowTheHeroWearingTheItemsCostume) {
  testing::FillCostumeSamples(false);
  CurPlayerData()->FashionData().UpdateFashionData(
      {.FashionList = {{.FashionID = 801, .StarLevel = 1}, {.FashionID = 805, .StarLevel = 7}}});
  auto goods = std::make_shared<GoodsInfo>();
  goods->UpdateData(GetParam().item, 1, 1);
  mgr().ShowWindowAsync<FashionItemTipsUI>([goods](FashionItemTipsUI* window) { window->Init(goods, 1, true); });
  auto body = [&]() -> engine::Node* {
    const FashionItemTipsUI* tips = mgr().GetWindow<FashionItemTipsUI>();
    UIActorWidget* model = tips == nullptr ? nullptr : tips->MainActorModel();
    return model == nullptr ? nullptr : model->GetModelGo(ModelType::MainModelType);
  };
  driver.WaitFor([&] { return body() != nullptr; }, 600, "the hero's model in the costume's tips");
  EXPECT_EQ(body()->Name(), GetParam().body);
  EXPECT_TRUE(body()->ActiveInHierarchy()) << "the preview hides the model";
  EXPECT_FALSE(Active(PathOf("FashionItemTipsUI", "bg1/middleNode/ModelNode/m_tfFashionItemNode")))
      << "the preview shows an item cell in place of the model";
}

INSTANTIATE_TEST_SUITE_P(SampleCostumes, CostumeTipsLook, ::testing::ValuesIn(kCostumeLooks));

// The looks above are every item of the sample tables that activates a costume.
TEST(CostumeTipsLooks, NameEveryItemThatActivatesACostume) {
  std::vector<uint32_t> items;
  for (const ResDef::GoodsConfig* row : ItemConfigMgr::Instance().GetAllGoosdCfg()) {
    if (row->ActiveFashionID != 0) items.push_back(static_cast<uint32_t>(row->ItemID));
  }
  std::vector<uint32_t> listed;
  for (const CostumeLook& look : kCostumeLooks) listed.push_back(look.item);
  std::ranges::sort(items);
  EXPECT_EQ(items, listed);
}

}  // namespace
}  // namespace LumoGame
