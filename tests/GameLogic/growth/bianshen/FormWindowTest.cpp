// The form window over the sample forms: what a push redraws, the pages before any form is given to them, and the
// star page's two materials.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "FormSamples.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenUI.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

class FormWindowTest : public testing::UITest {
 protected:
  void TearDown() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// Bag and gold changes before a form is chosen find no form to draw and leave the pages as they are.
TEST_F(FormWindowTest, PagesWithoutAFormIgnoreBagAndGoldChanges) {
  CreateCurPlayerData().UpdateRoleBaseData({.Level = 20}, false);
  BianShenUI* window = Open<BianShenUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurSelectBianShenType(), 0u);
  EXPECT_TRUE(window->Items().empty());
  auto* events = GameEvent::Get<IActorLogicEvent>();
  ASSERT_NE(events, nullptr);
  events->OnMainPlayerEquipChange();
  events->OnMainPlayerGoldChange(0, 10);
  window->ShowPage(2);
  driver.Step(3);
  events->OnMainPlayerGoldChange(10, 20);
  driver.Step(3);
  EXPECT_NE(mgr().GetWindow<BianShenUI>(), nullptr);
}

// A partial push that activates the ghost redraws the row in place, keeps the chosen form and its mark.
TEST_F(FormWindowTest, APushRedrawsTheRowAndKeepsTheChoice) {
  testing::FillFormSamples();
  BianShenUI* window = Open<BianShenUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 3u);
  EXPECT_EQ(window->CurSelectBianShenType(), 1u);  // the worn golem sorts first
  EXPECT_TRUE(window->Items()[0]->Require("m_goFighting").ActiveSelf());
  net::CSNotifyBianShenData push{.BianShenList = {{.BianShenType = 2, .IsWear = 1, .Level = 1, .StarLevel = 1}}};
  CurPlayerData()->BianShenData().UpdateBianShenData(&push);
  GameEvent::Get<IBianShenUI>()->UpdateBianShenData();
  driver.Step(2);
  EXPECT_EQ(window->CurSelectBianShenType(), 1u);
  EXPECT_EQ(window->Items()[1]->Type(), 2u);  // worn golem, then the worn ghost by type
  EXPECT_TRUE(window->Items()[0]->Require("m_goSelect").ActiveSelf());
  EXPECT_FALSE(window->Items()[1]->Require("m_goSelect").ActiveSelf());
}

// Either material pays for a star, the special one first: the page says "or" between the two, where they read as a
// cost of both, the short one in red while the star still rose.
TEST_F(FormWindowTest, TheStarPageOffersItsTwoMaterialsOneOrTheOther) {
  testing::FillFormSamples();
  BianShenUI* window = Open<BianShenUI>();
  ASSERT_NE(window, nullptr);
  window->ShowPage(2);
  driver.Step(4);
  engine::Node* row = window->gameObject()->FindByName("m_tfSpecItem");
  ASSERT_NE(row, nullptr);
  row = row->Parent();
  const auto centre = [row](const char* name) {
    const engine::Rect rect = engine::ui::RectTransform::Of(*row->Find(name)).WorldRect();
    return rect.x + rect.w / 2;
  };
  ASSERT_NE(row->Find("m_textOr"), nullptr) << "no word between the materials";
  EXPECT_EQ(row->Find("m_textOr")->GetComponent<engine::ui::Text>()->GetText(), "or");
  EXPECT_LT(centre("m_tfSpecItem"), centre("m_textOr"));
  EXPECT_LT(centre("m_textOr"), centre("m_tfNormalItem"));
}

}  // namespace
}  // namespace LumoGame
