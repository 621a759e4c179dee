// The transformation buttons: a slot stands on screen only while it has something to press, and its button
// under the slot shows or hides it.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/combat/battleui/BattlePageHostTest.h"
#include "GameLogic/combat/battleui/pages/BattleBianShenPage.h"

namespace LumoGame::testing {
namespace {

class BattleBianShenPageTest : public BattlePageHostTest<BattleBianShenPage> {
 protected:
  BattleBianShenPageTest() { MakePage("m_goBianShenNode"); }

  // The item made under a slot's anchor, beside the slot's own button.
  engine::Node* ItemUnder(const char* anchor) const {
    const engine::Transform& slot = page->Require(anchor).GetTransform();
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
      engine::Node& child = slot.GetChild(i)->GetNode();
      if (!child.Name().starts_with("m_btn")) return &child;
    }
    return nullptr;
  }

  void TapLeft() { page->Require("m_tfLeftBianShen/m_btnLeft").GetComponent<engine::ui::Button>()->OnClick().Invoke(); }
};

TEST_F(BattleBianShenPageTest, NeitherSlotShowsAButtonBeforeAFormIsThereAndTheirButtonsToggleThem) {
  ASSERT_NE(page, nullptr);
  engine::Node* left = ItemUnder("m_tfLeftBianShen");
  engine::Node* right = ItemUnder("m_tfRightBianShen");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  driver.Step();
  EXPECT_FALSE(left->ActiveSelf()) << "no empty \"None\" button before the battle names a form";
  EXPECT_FALSE(right->ActiveSelf()) << "the right slot is never given a form";

  TapLeft();
  EXPECT_TRUE(left->ActiveSelf());
  EXPECT_FALSE(right->ActiveSelf());
  TapLeft();
  EXPECT_FALSE(left->ActiveSelf());
}

}  // namespace
}  // namespace LumoGame::testing
