// The transformation buttons: a slot stands on screen only while it has something to press, and its button
// under the slot shows or hides it; a form's count-down reads whole seconds.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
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

// A form lasts its table's seconds plus the hero's attribute, a fraction of a second among them: the bar's label
// and the button's count read whole seconds, the part second counted as a whole one, and fall one a second.
TEST_F(BattleBianShenPageTest, AFormsCountDownReadsWholeSeconds) {
  ASSERT_NE(page, nullptr);
  auto text = [&](const char* path) { return page->Require(path).GetComponent<engine::ui::Text>()->GetText(); };
  page->StartCountDown(10.3f);
  driver.Step();
  EXPECT_EQ(text("m_goTimeNode/TimeBgImg/m_textTime"), "11 s");
  EXPECT_EQ(page->RecoverTime(), 11);
  driver.WaitFor([&] { return page->RecoverTime() < 11; }, 90, "the next second");
  EXPECT_EQ(text("m_goTimeNode/TimeBgImg/m_textTime"), "10 s");
  engine::Node* item = ItemUnder("m_tfLeftBianShen");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FindByName("m_textCD")->GetComponent<engine::ui::Text>()->GetText(), "10");
}

}  // namespace
}  // namespace LumoGame::testing
