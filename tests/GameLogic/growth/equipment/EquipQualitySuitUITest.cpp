#include "GameLogic/growth/equipment/EquipQualitySuitUI.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// The sample suit rows: grade 3 has quality suits 1 to 4, the wake-up suits stand at 4 and 8 stars.
class EquipQualitySuitUITest : public testing::UITest {
 protected:
  ~EquipQualitySuitUITest() override { DropCurPlayerData(); }

  // Worn pieces of one quality and star level, the first `count` of the six slots; the sword is of grade 3.
  void Wear(size_t count, int32_t quality, uint32_t starLv) {
    CreateCurPlayerData();
    net::CSRoleData data;
    net::CSEquipData worn{.IsOpen = 1};
    uint32_t gid = 41;
    for (uint32_t item : {5201u, 5301u, 5401u, 5501u, 5601u, 5701u}) {
      if (worn.EquipList.size() == count) break;
      worn.EquipList.push_back(
          lumo::test::Equip(gid++, item, {.Level = 1, .Quality = quality, .Prefix = 1, .StarLv = starLv}));
    }
    data.EquipData = worn;
    ApplyRoleData(data, false);
  }

  void Open(EnumSuitUITabType type) {
    EquipQualitySuitUI::Open(type);
    driver.Step(5);
  }

  engine::Node& Node(const std::string& path) { return driver.Find(PathOf("EquipQualitySuitUI", path)); }
  std::string Text(const std::string& path) { return Node(path).GetComponent<engine::ui::Text>()->GetText(); }
  bool Shown(const std::string& path) { return Node(path).ActiveInHierarchy(); }
  // A property row's child under a rows area, by the row's place among the shown rows.
  const engine::Node* RowChild(const std::string& area, size_t row, const std::string& child) {
    size_t seen = 0;
    const engine::Node& rows = Node(area);
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
      const engine::Node* item = rows.Child(i);
      if (item->ActiveSelf() && seen++ == row) return item->Find(child);
    }
    return nullptr;
  }
  bool RowShown(const std::string& area, size_t row, const std::string& child) {
    const engine::Node* node = RowChild(area, row, child);
    return node != nullptr && node->ActiveSelf();
  }
  // The text of a property row's child under a rows area, by the row's place among the shown rows.
  std::string RowText(const std::string& area, size_t row, const std::string& child) {
    const engine::Node* node = RowChild(area, row, child);
    return node != nullptr ? node->GetComponent<engine::ui::Text>()->GetText() : "no row";
  }
};

constexpr const char* kCurRows = "goCur/imgCurBg/m_rectCurSuit";
constexpr const char* kNextRows = "m_goNext/imgNextBg/m_rectNextSuit";

TEST_F(EquipQualitySuitUITest, FivePiecesShowTheConditionAndStillOfferTheNextQualitysSuit) {
  Wear(5, 2, 0);
  Open(EnumSuitUITabType::TYPE_PINZHI);
  EXPECT_EQ(Text("goBg/m_textTitle"), "Quality suit");
  EXPECT_TRUE(Shown("goCur/m_textCondition"));
  EXPECT_FALSE(Shown(kCurRows));
  EXPECT_EQ(Text("goCur/imgCurTapBg/CutTitle/m_textCurSuit"), "None");
  EXPECT_TRUE(Shown(kNextRows));
  EXPECT_FALSE(Shown("m_goMax"));
  // The empty slot counts as quality 0, so the next suit is the lowest one offered.
  EXPECT_EQ(Text("m_goNext/imgNextTapBg/NextTitle/m_textNextSuit"), "Six-piece suit: three-tier, Green");
}

TEST_F(EquipQualitySuitUITest, WithoutAWakeUpSuitTheFirstStripSaysSo) {
  Wear(5, 2, 0);
  Open(EnumSuitUITabType::TYPE_CUILIAN);
  EXPECT_TRUE(Shown("goCur/m_textCondition"));
  EXPECT_FALSE(Shown("goCur/imgCurTapBg/m_imgCurStar"));
  EXPECT_EQ(Text("goCur/imgCurTapBg/CutTitle/m_textCurStarSuit"), "None");
}

TEST_F(EquipQualitySuitUITest, TheNextQualityIsAtLeastTwo) {
  for (int32_t quality : {0, 1}) {
    SCOPED_TRACE(quality);
    Wear(6, quality, 0);
    Open(EnumSuitUITabType::TYPE_PINZHI);
    EXPECT_EQ(Text("m_goNext/imgNextTapBg/NextTitle/m_textNextSuit"), "Six-piece suit: three-tier, Green");
    // Grade 3 has no suit of quality 0: the condition names what is missing.
    EXPECT_EQ(Shown(kCurRows), quality == 1);
    if (quality == 0) {
      EXPECT_EQ(Text("goCur/m_textCondition"), "Wear six pieces of one grade and quality to gain a quality suit");
    }
    mgr().CloseWindow<EquipQualitySuitUI>();
    driver.Step(3);
  }
}

// The next suit lists damage first and the current one second: the gain is taken from the same attribute.
TEST_F(EquipQualitySuitUITest, TheGainComparesTheSameAttributeWhereverItStands) {
  Wear(6, 2, 0);
  Open(EnumSuitUITabType::TYPE_PINZHI);
  ASSERT_TRUE(Shown(kCurRows));
  EXPECT_EQ(Text("goCur/imgCurTapBg/CutTitle/m_textCurSuit"), "Six-piece suit: three-tier, Green");
  EXPECT_EQ(RowText(kCurRows, 0, "m_textValue"), "180");
  EXPECT_FALSE(RowShown(kCurRows, 0, "m_textChange")) << "the suit in force has no change to show";
  EXPECT_EQ(RowText(kNextRows, 0, "m_textName"), "Damage");
  EXPECT_EQ(RowText(kNextRows, 0, "m_textValue"), "60");
  EXPECT_EQ(RowText(kNextRows, 0, "m_textChange"), "+24");
  EXPECT_EQ(RowText(kNextRows, 1, "m_textChange"), "+120");
}

TEST_F(EquipQualitySuitUITest, TheWakeUpSuitShowsTheNextSuitOrTheTopNote) {
  Wear(6, 1, 4);
  Open(EnumSuitUITabType::TYPE_CUILIAN);
  EXPECT_EQ(Text("goBg/m_textTitle"), "Wake-up suit");
  EXPECT_TRUE(Shown(kCurRows));
  EXPECT_EQ(Text("goCur/imgCurTapBg/CutTitle/m_textCurStarSuit"), "First awakening suit");
  EXPECT_EQ(Text("m_goNext/imgNextTapBg/NextTitle/m_textNextStarSuit"), "Second awakening suit");
  EXPECT_FALSE(Shown("m_goMax"));
  mgr().CloseWindow<EquipQualitySuitUI>();
  driver.Step(3);

  Wear(6, 1, 8);
  Open(EnumSuitUITabType::TYPE_CUILIAN);
  EXPECT_TRUE(Shown("m_goMax"));
  EXPECT_EQ(Text("m_goMax/m_textMax"), "The highest wake-up suit is reached");
  EXPECT_FALSE(Shown(kNextRows));
  EXPECT_FALSE(Shown("m_goNext/imgNextTapBg/m_imgNextStar"));
}

}  // namespace
}  // namespace LumoGame
