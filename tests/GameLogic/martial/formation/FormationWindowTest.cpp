// The formation windows as a player sees them over the sample formations: one way back in the title bar, a help
// button that reads as one, the role page's picture of the formations, and an enhance short of a material that no
// quick buy sells, which says so.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/ScreenPixels.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "FormationSamples.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceTipUI.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceUI.h"
#include "GameLogic/martial/formation/ZhenFaSelectUI.h"

namespace LumoGame {
namespace {

constexpr uint32_t kEightGates = 2;  // the second formation, with one before it and one after

class FormationWindowTest : public testing::UITest {
 protected:
  void TearDown() override {
    ZhenFaDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The shown buttons under a node whose picture is a left arrow and that lie in a band of the screen.
std::vector<std::string> LeftArrowsIn(const engine::Node& root, const engine::Rect& band) {
  std::vector<std::string> arrows;
  for (auto* button : root.GetComponentsInChildren<engine::ui::Selectable>()) {
    engine::Node& node = button->GetNode();
    const auto* image = node.GetComponent<engine::ui::Image>();
    if (!node.ActiveInHierarchy() || image == nullptr || image->GetSprite() == nullptr) continue;
    const engine::Rect rect = engine::ui::RectTransform::Of(node).WorldRect();
    if (image->GetSprite()->name == "ui/arrow_left" && testing::RectsOverlap(rect, band)) arrows.push_back(node.Name());
  }
  return arrows;
}

// Eight Gates has a formation before it: the arrow to it stands under the title bar, whose one left arrow is the
// way back; the help button's mark reads on its face.
TEST_F(FormationWindowTest, TheEnhanceWindowsTitleBarHoldsOneWayBackAndAHelpButtonThatReads) {
  testing::FillFormationSamples();
  GameEvent::Get<IZhenFaUI>()->ShowZhenFaSelectUI();  // publishes the held list for the arrows
  GameEvent::Get<IZhenFaUI>()->ShowZhenFaEnhanceUI(kEightGates);
  driver.Step(12);
  auto* window = mgr().GetWindow<ZhenFaEnhanceUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->ZhenFaId(), kEightGates);
  engine::Node& root = *window->gameObject();
  ASSERT_TRUE(root.FindByName("m_btnLeftArrow")->ActiveInHierarchy()) << "Eight Gates has a formation before it";
  const engine::Rect bar = engine::ui::RectTransform::Of(*root.FindByName("titleBar")).WorldRect();
  EXPECT_EQ(LeftArrowsIn(root, bar), std::vector<std::string>{"m_btnClose"});
  const auto shot = driver.Screenshot("formation-enhance-eight-gates");
  testing::ExpectTheLabelReadsOnItsFace(*shot, *root.FindByName("m_btnDetail"));
}

// Eight Gates with its volumes set and no manual, which the shop has no quick buy of: the dialog closes, as every
// refusal of its button does, and a tip says what is missing instead of nothing.
TEST_F(FormationWindowTest, AnEnhanceShortOfAMaterialWithoutQuickBuySaysSo) {
  testing::FillFormationSamples();
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 0, .ItemData = {lumo::test::Goods(2, 6511, 0)}});
  net::CSZhenFaEntry gates = testing::SampleFormation(kEightGates, 1, 1);
  gates.InsetList = {{.Slot = 0, .VolumeID = 102}, {.Slot = 1, .VolumeID = 103}};
  net::CSNotifyZhenFaData changed{.IsAll = 0, .ZhenFaList = {gates}};
  ZhenFaDataMgr::Instance().UpdateZhenFaData(&changed);
  ASSERT_TRUE(ZhenFaDataMgr::Instance().IsAllVolumeInset(kEightGates));
  ASSERT_EQ(ShopDataMgr::Instance().GetQuickBuyItemData(6511), nullptr);
  ASSERT_NE(ItemConfigDataMgr::Instance().GetItemConfig(6511), nullptr) << "the manual is an item";
  ASSERT_EQ(ActorHelper::GetItemNum(6511), 0);
  GameEvent::Get<IZhenFaUI>()->ShowZhenFaEnhanceTipUI(kEightGates);
  driver.Step(12);
  ASSERT_NE(mgr().GetWindow<ZhenFaEnhanceTipUI>(), nullptr);
  driver.Tap(PathOf("ZhenFaEnhanceTipUI", "panel/m_btnEnhance"));
  EXPECT_EQ(LastTip(), "Not enough materials.");
  EXPECT_EQ(mgr().GetWindow<ZhenFaEnhanceTipUI>(), nullptr);
}

TEST_F(FormationWindowTest, TheListsHelpButtonReads) {
  testing::FillFormationSamples();
  GameEvent::Get<IZhenFaUI>()->ShowZhenFaSelectUI();
  driver.Step(12);
  auto* window = mgr().GetWindow<ZhenFaSelectUI>();
  ASSERT_NE(window, nullptr);
  const auto shot = driver.Screenshot("formation-select-help");
  testing::ExpectTheLabelReadsOnItsFace(*shot, *window->gameObject()->FindByName("m_btnDetail"));
}

// The role page's button of the formations shows an array, not an empty plate.
TEST_F(FormationWindowTest, TheFormationsPictureDrawsItsArray) {
  const engine::SpritePtr picture = engine::ContentLibrary::Default().FindSprite("ui/icon_formation");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(testing::DrawsInsideItsPlate(*picture));
}

}  // namespace
}  // namespace LumoGame
