/*
 * Drives the item cell widget through each of its data sources and reads back its texts and the
 * active flags of its child nodes. Each test makes its cells on a small shelf window, fills them
 * from a bag item, display data, an item id or a costume, then checks what is visible. Several
 * tests refill the same cell, so a refresh must also clear what the previous one showed. The last
 * test checks the suit word cut from a name and needs no window.
 */
#include "GameLogic/growth/equipment/EquipItem.h"

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// The template carries the same name as the window's kName, and m_goRow is the parent of every
// cell made here.
constexpr const char* kTemplates = R"(
template EquipShelfUI +Canvas
  m_goRow row at=center,0,0 w=600 h=140 gap=20
)";

class EquipShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "EquipShelfUI";
};

// Display data for an item that need not be in any bag. The tests pass type 1 with item 2001 and
// type 2 with the equipment piece 5201.
BootyBaseShowData Shown(int32_t itemId, int32_t num, int32_t type, int32_t quality = 3) {
  BootyBaseShowData data;
  data.ItemId = itemId;
  data.Num = num;
  data.type = type;
  data.Quality = quality;
  data.Icon = "icon_sword";
  return data;
}

class EquipItemTest : public testing::UITest {
 protected:
  // The templates are registered before the window is shown, because the window is built from
  // them. The fixture is constructed anew for each test, hence the registration that happens once.
  EquipItemTest() {
    AddTemplatesOnce(kTemplates, "EquipItemTest");
    shelf = mgr().ShowWindow<EquipShelfUI>();
  }
  // The current player is global, so a bag filled by one test must not reach the next.
  ~EquipItemTest() override { DropCurPlayerData(); }
  EquipItem* Make() { return shelf->CreateWidgetByType<EquipItem>(&shelf->Require("m_goRow").GetTransform(), true); }
  static std::string Text(EquipItem& item, const char* path) {
    return item.Require(path).GetComponent<engine::ui::Text>()->GetText();
  }
  // Reads the node's own flag, not that of its parents, so a child can count as active inside a
  // hidden cell.
  static bool Active(EquipItem& item, const char* path) { return item.Require(path).ActiveSelf(); }

  EquipShelfUI* shelf = nullptr;
};

TEST_F(EquipItemTest, TheCountReadsALevelBelowTwoAndIsShortenedAboveAHundredThousand) {
  struct Case {
    uint32_t count, level;
    const char* fromItem;
    const char* fromDisplay;
  } cases[] = {{1, 12, "Lv12", "LV12"}, {1, 0, "", ""}, {2, 5, "2", "2"}};
  // Both routes fill the same cell in turn. A single item of level 12 reads "Lv12" from the goods
  // and "LV12" from display data, while two items of level 5 read "2": the count wins over the
  // level.
  for (const Case& c : cases) {
    EquipItem* item = Make();
    auto goods = std::make_shared<GoodsInfo>();
    goods->UpdateData(2001, c.level, c.count);
    item->RefreshData(goods);
    EXPECT_EQ(Text(*item, "m_textNum"), c.fromItem);
    item->RefreshData(Shown(2001, static_cast<int32_t>(c.count), 1), c.count, c.level, {});
    EXPECT_EQ(Text(*item, "m_textNum"), c.fromDisplay);
  }
  EquipItem* many = Make();
  many->RefreshDataByItemId(2001, 250000, 1);
  EXPECT_NE(Text(*many, "m_textNum"), "250000");  // the thousands format shortens it
  EXPECT_FALSE(Active(*many, "m_goPinJie"));
  EXPECT_FALSE(Active(*many, "m_goSuit"));
}

TEST_F(EquipItemTest, APieceShowsItsGradeAndSuitAndANullItemHidesTheCell) {
  EquipItem* item = Make();
  item->RefreshData(Shown(5201, 1, 2, 4), 1, 0, {});
  EXPECT_TRUE(Active(*item, "m_goPinJie"));
  EXPECT_TRUE(Active(*item, "m_goSuit"));
  EXPECT_EQ(Text(*item, "m_goSuit/m_textSuit"), "Cloud");  // the English name without its " suit"
  EXPECT_EQ(item->GetItemID(), 5201u);
  // The cell held piece 5201 until now; a null item must hide it and also reset its id to 0.
  item->RefreshData(GoodsInfoPtr{});
  EXPECT_FALSE(item->gameObject()->ActiveSelf());
  EXPECT_EQ(item->GetItemID(), 0u);
}

TEST_F(EquipItemTest, TheTipsLayoutShowsTheCountOnlyForItemsThePlayerDoesNotHold) {
  CreateCurPlayerData().UpdateBagItemData({.IsAll = 1, .ItemData = {lumo::test::Goods(7, 2001, 4)}});
  EquipItem* item = Make();
  GoodsInfoPtr held = CurrentPlayerEquipData()->GetItemDataByGID(7, false);
  ASSERT_NE(held, nullptr);
  item->RefreshData(held);
  item->ShowType(EquipItemShowType::Tips);
  EXPECT_FALSE(Active(*item, "m_textNum"));
  // Same item id and same count as the held goods, so only the missing bag entry can bring the
  // count back.
  item->RefreshData(Shown(2001, 4, 1), 4, 0, {});  // a reward is a new item of no gid in the bag
  item->ShowType(EquipItemShowType::Tips);
  EXPECT_TRUE(Active(*item, "m_textNum"));
}

TEST_F(EquipItemTest, ACostumeShowsItsIconAndRangeLookAndHidesTheCount) {
  EquipItem* item = Make();
  FashionInfo ring;
  FashionInfoParam param{.m_fashionID = 804};
  ring.UpdateInfo(&param);
  item->RefreshDataByFashionInfo(&ring);
  EXPECT_TRUE(Active(*item, "m_imgFahionRange"));  // 804 has a range look
  EXPECT_FALSE(Active(*item, "m_textNum"));
  EXPECT_FALSE(Active(*item, "m_goPinJie"));
  // The look was visible for 804, so an id without a row has to switch it off and not just skip
  // the update.
  item->SetEquipFashionRange(802);  // no range row
  EXPECT_FALSE(Active(*item, "m_imgFahionRange"));
  item->RefreshDataByFashionInfo(nullptr);
  EXPECT_FALSE(item->gameObject()->ActiveSelf());
}

TEST(EquipItemStaticTest, TheSuitWordLiesBetweenTheDotAndTheSuitMark) {
  // The part up to the dot and the closing mark are both dropped. The next names show that the dot
  // is optional and that the English mark works too.
  EXPECT_EQ(EquipItem::GetSuitWords("青云·流光套装"), "流光");
  EXPECT_EQ(EquipItem::GetSuitWords("流光套装"), "流光");
  EXPECT_EQ(EquipItem::GetSuitWords("Cloud suit"), "Cloud");
  EXPECT_EQ(EquipItem::GetSuitWords("Dawn"), "Dawn");
  EXPECT_EQ(EquipItem::GetSuitWords(" suit"), " suit");  // no word before the mark: the name stays
}

}  // namespace
}  // namespace LumoGame
