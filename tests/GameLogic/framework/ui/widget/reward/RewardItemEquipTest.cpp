// The owned-item icon: count and level texts of its two fills, the marks of goods and equipment, the places of
// use, the suit words and which tips a click asks for.

#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template OwnedItemsUI +Canvas
  col at=center,0,0 w=700 h=400 pad=32 gap=24 +Image sprite=dialog_frame
    m_textTitle "Owned items" h2 center color=gold
    m_goRow row center gap=24 h=120
)";

class OwnedItemsUI : public UIWindow {
 public:
  static constexpr const char* kName = "OwnedItemsUI";
};

std::shared_ptr<GoodsInfo> Piece(uint32_t itemId, uint32_t level, uint32_t count) {
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, level, count);
  return info;
}

class RewardItemEquipTest : public testing::UITest {
 protected:
  RewardItemEquipTest() {
    AddTemplatesOnce(kTemplates, "RewardItemEquipTest");
    host = mgr().ShowWindow<OwnedItemsUI>();
  }
  RewardItemEquip* Make() {
    return host->CreateWidgetByType<RewardItemEquip>(&host->Require("m_goRow").GetTransform(), true);
  }
  static std::string Num(const RewardItemEquip& item) { return item.GetRewardItemObject()->NumText()->GetText(); }
  static bool NumBg(const RewardItemEquip& item) {
    return item.GetRewardItemObject()->NumBackground()->GetNode().ActiveSelf();
  }

  OwnedItemsUI* host = nullptr;
};

TEST_F(RewardItemEquipTest, CountsAndLevelsReadAsTheirFillWrites) {
  RewardItemEquip* item = Make();
  item->RefreshData(Piece(5201, 3, 1));
  EXPECT_EQ(Num(*item), "Lv3");
  EXPECT_TRUE(NumBg(*item));
  EXPECT_TRUE(item->PinJieMark()->ActiveSelf());
  EXPECT_EQ(item->PinJieText()->GetText(), "3 grade");  // the grade and the text table's suffix
  EXPECT_FALSE(item->SuitMark()->ActiveSelf());         // its suit's name holds no words to show: no empty label
  item->RefreshData(BootyHelper::GetBaseShowData(5201, 1, 7), 1, 3);
  EXPECT_EQ(Num(*item), "LV3");
  EXPECT_EQ(item->PinJieText()->GetText(), "Three-tier");  // a reward's grade as a label of its own

  const std::pair<int32_t, std::string> counts[] = {{100000, "100000"}, {100001, "100k+"}, {1, ""}};
  for (const auto& [count, text] : counts) {
    SCOPED_TRACE(count);
    item->RefreshData(BootyHelper::GetBaseShowData(2001, count, 1), count);
    EXPECT_EQ(Num(*item), text);
    EXPECT_EQ(NumBg(*item), !text.empty());
    EXPECT_FALSE(item->PinJieMark()->ActiveSelf());  // goods carry no grade
  }
  // A currency reward whose id also names an equipment row is no equipment: no tier mark.
  item->RefreshData(BootyHelper::GetBaseShowData(5201, 40, 3), 40);
  EXPECT_FALSE(item->PinJieMark()->ActiveSelf());
}

TEST_F(RewardItemEquipTest, GoodsShowTheirCostumeOverlayOnlyWithARangeRowAndAnEmptyItemHidesTheIcon) {
  RewardItemEquip* item = Make();
  item->SetEquipFashionRange(804);  // the ring look has a range row
  EXPECT_TRUE(item->FashionRangeImage()->GetNode().ActiveSelf());
  item->RefreshData(Piece(3002, 0, 1));  // unlocks the robe, a costume of the body with no range row
  EXPECT_FALSE(item->FashionRangeImage()->GetNode().ActiveSelf());
  item->SetEquipFashionRange(804);
  item->RefreshData(Piece(2001, 0, 4));
  EXPECT_FALSE(item->FashionRangeImage()->GetNode().ActiveSelf());
  item->SetEquipFashionRange(424242);  // no range row
  EXPECT_FALSE(item->FashionRangeImage()->GetNode().ActiveSelf());
  item->RefreshData(std::shared_ptr<GoodsInfo>());
  EXPECT_FALSE(item->gameObject()->ActiveSelf());
}

TEST_F(RewardItemEquipTest, PlacesOfUseSwitchTheMarks) {
  RewardItemEquip* item = Make();
  item->RefreshData(Piece(5201, 2, 1));
  item->ShowType(EquipItemShowType::BagItem);
  EXPECT_FALSE(item->PinJieMark()->ActiveSelf());
  EXPECT_TRUE(item->GetRewardItemObject()->NumText()->GetNode().ActiveSelf());
  item->ShowType(EquipItemShowType::BagEquip);
  EXPECT_TRUE(item->PinJieMark()->ActiveSelf());
  EXPECT_FALSE(item->GetRewardItemObject()->NumText()->GetNode().ActiveSelf());
  item->ShowType(EquipItemShowType::Tips);  // no role holds it, so the count shows
  EXPECT_TRUE(item->GetRewardItemObject()->NumText()->GetNode().ActiveSelf());
  EXPECT_FALSE(item->PinJieMark()->ActiveSelf());

  RewardItemEquip* second = Make();
  second->RefreshData(BootyHelper::GetBaseShowData(3002, 1, 1), 1);
  RewardItemEquip* third = Make();
  third->RefreshData(BootyHelper::GetBaseShowData(2002, 25, 1), 25);
  driver.Step(3);
  driver.Screenshot("reward_item_equip");
}

TEST(RewardItemEquipStatics, SuitWordsAndTipsRouting) {
  EXPECT_EQ(RewardItemEquip::SuitWords("青云·流光套装"), "流光");
  EXPECT_EQ(RewardItemEquip::SuitWords("Cloud suit"), "");
  EXPECT_EQ(RewardItemEquip::TipsKindOf(nullptr), ItemTipsKind::None);
  EXPECT_EQ(RewardItemEquip::TipsKindOf(Piece(3002, 0, 1).get()), ItemTipsKind::Fashion);
  EXPECT_EQ(RewardItemEquip::TipsKindOf(Piece(5201, 1, 1).get()), ItemTipsKind::EquipProperty);
  EXPECT_EQ(RewardItemEquip::TipsKindOf(Piece(2001, 0, 1).get()), ItemTipsKind::EquipProperty);
}

}  // namespace
}  // namespace LumoGame
