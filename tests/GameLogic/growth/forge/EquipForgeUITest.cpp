// The forge window with a role's worn pieces: what it refuses before asking the server, and which piece and
// material it keeps when the player switches pieces. The requests go round the development server in its tests.

#include "GameLogic/growth/forge/EquipForgeUI.h"

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

constexpr uint32_t kSword = 5201, kRing = 5301;
constexpr uint32_t kFuncRefinement = 210;

class EquipForgeUITest : public testing::UITest {
 protected:
  EquipForgeUITest() { DropCurPlayerData(); }
  ~EquipForgeUITest() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // The bronze sword (grade 3, level cap 2 at quality 1) and the silver ring, worn.
  void Wear(const std::vector<net::CSItemData>& pieces) {
    CreateCurPlayerData();
    net::CSEquipData worn{.IsOpen = 1, .EquipList = pieces};
    CurPlayerData()->UpdataEquipData(worn);
  }
  EquipForgeUI* Open(EquipForgeType type) {
    EquipForgeUI::Open(type);
    driver.Step(8);
    return UISys::Mgr().GetWindow<EquipForgeUI>();
  }
  std::string Tip() {
    if (mgr().GetUIWindowByType("TipUI") == nullptr) return {};
    return driver.Find(PathOf("TipUI", "BgImg/Text")).GetComponent<engine::ui::Text>()->GetText();
  }
  void TapButton(const std::string& name) {
    driver.Tap(PathOf("EquipForgeUI", "m_goContainer/m_goButtons/" + name));
    driver.Step(3);
  }
};

TEST_F(EquipForgeUITest, WithNothingWornTheWindowClosesAtOnce) {
  Wear({});
  EXPECT_EQ(Open(EquipForgeType::LevelUp), nullptr);
}

TEST_F(EquipForgeUITest, RefusalsShowTheirTextAndLeaveThePieceAsItWas) {
  const struct {
    const char* button;
    EquipForgeType tab;
    net::CSEquipDetail sword;
    TextDefine tip;
  } cases[] = {
      {"m_btnLevelUpOne",
       EquipForgeType::LevelUp,
       {.Level = 2, .Quality = 1, .Prefix = 1},
       TextDefine::ID_LABEL_LEVEL_UP_MAX},
      {"m_btnLevelUpTen",
       EquipForgeType::LevelUp,
       {.Level = 2, .Quality = 1, .Prefix = 1},
       TextDefine::ID_LABEL_LEVEL_UP_MAX},
      // Reforging asks for weapon souls whatever currency its row names; the role holds none.
      {"m_btnReforge",
       EquipForgeType::ReForge,
       {.Level = 1, .Quality = 2, .Prefix = 1},
       TextDefine::ID_LABEL_EQUIP_QIHUN_NOT_ENOUGH_REFORGE},
      {"m_btnXiLian",
       EquipForgeType::ReForge,
       {.Level = 1, .Quality = 1, .Prefix = 1},
       TextDefine::ID_LABEL_EQUIP_QUALITY_NOT_ENOUGH_XILIAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Wear({lumo::test::Equip(31, kSword, c.sword)});
    EquipForgeUI* forge = Open(c.tab);
    ASSERT_NE(forge, nullptr);
    TapButton(c.button);
    EXPECT_EQ(Tip(), TipUI::Wrap(G::R(c.tip)));
    EXPECT_EQ(forge->CurChooseGoodsInfo()->Level(), c.sword.Level);
    mgr().CloseAllWindow(true);
    driver.Step(2);
  }
}

TEST_F(EquipForgeUITest, TheLevelPageShowsTheCapAndTheNextLevelsValue) {
  Wear({lumo::test::Equip(31, kSword, {.Level = 1, .Quality = 1, .Prefix = 1})});
  ASSERT_NE(Open(EquipForgeType::LevelUp), nullptr);
  auto text = [&](const std::string& path) {
    return driver.Find(PathOf("EquipForgeUI", "m_goContainer/m_goLevelUp/" + path))
        .GetComponent<engine::ui::Text>()
        ->GetText();
  };
  EXPECT_EQ(text("m_textLevel"), "1/2");
  EXPECT_EQ(text("goCost/m_textLevelUpCost"), "X100");  // the row of the current level
  auto gray = [&](const char* button) {
    auto* look = driver.Find(PathOf("EquipForgeUI", std::string("m_goContainer/m_goButtons/") + button))
                     .GetComponent<UIImageGray>();
    return look != nullptr && look->Gray();
  };
  EXPECT_FALSE(gray("m_btnLevelUpOne"));
  EXPECT_TRUE(driver.Find(PathOf("EquipForgeUI", "m_goContainer/m_goLevelUp/goCost")).ActiveSelf());

  // At the cap the buttons look spent and no cost is asked; a tap still says why.
  mgr().CloseAllWindow(true);
  Wear({lumo::test::Equip(31, kSword, {.Level = 2, .Quality = 1, .Prefix = 1})});
  ASSERT_NE(Open(EquipForgeType::LevelUp), nullptr);
  EXPECT_EQ(text("m_textLevel"), "2/2");
  EXPECT_FALSE(driver.Find(PathOf("EquipForgeUI", "m_goContainer/m_goLevelUp/goCost")).ActiveSelf());
  EXPECT_TRUE(gray("m_btnLevelUpOne"));
  EXPECT_TRUE(gray("m_btnLevelUpTen"));
}

// A material chosen on one piece that the next piece's star row does not take falls back to that row's first;
// one the row does take stays chosen, as that row's entry.
TEST_F(EquipForgeUITest, SwitchingPiecesKeepsOnlyAMaterialTheNewStarRowTakes) {
  Wear({lumo::test::Equip(31, kSword, {.Level = 1, .Quality = 1, .Prefix = 1}),
        lumo::test::Equip(32, kRing, {.Level = 1, .Quality = 1, .Prefix = 1})});
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {kFuncRefinement}});
  EquipForgeUI* forge = Open(EquipForgeType::UpStar);
  ASSERT_NE(forge, nullptr);
  ASSERT_EQ(forge->CurChooseType(), EquipForgeType::UpStar);
  ASSERT_NE(forge->CurSelectMaterial(), nullptr);
  EXPECT_EQ(forge->CurSelectMaterial()->ItemID, 2001u);  // the sword's first material
  driver.Tap(
      PathOf("EquipForgeUI", "m_goContainer/m_scrollEquip/Viewport/m_goContent/m_itemForgeGroup/itemRoot/forgeCell1"));
  driver.Step(3);
  ASSERT_EQ(forge->CurChooseGoodsInfo()->ItemID(), kRing);
  ASSERT_NE(forge->CurSelectMaterial(), nullptr);
  EXPECT_EQ(forge->CurSelectMaterial()->ItemID, 2002u);  // the ring's row takes no iron ore
  EXPECT_EQ(forge->CurSelectMaterial()->SuccRate, 6000u);
}

}  // namespace
}  // namespace LumoGame
