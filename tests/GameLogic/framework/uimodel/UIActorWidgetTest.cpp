/*
 * Shows character models inside UI windows and checks which body is displayed, how it is scaled
 * and sorted, where its feet stand and which model the camera manager treats as current. Some
 * cases open the role creation window and use the model it hosts; the others put a widget into
 * small windows of their own at a chosen sorting order. The world is stepped after a change before
 * its result is read.
 */
#include "GameLogic/framework/uimodel/UIActorWidget.h"

#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "Engine/render/Renderer.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/uimodel/UIActorCameraMgr.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"

namespace LumoGame {
namespace {

// The first two windows have the same content and exist so that two models can be open at once.
// The third nests the slot in a panel, so that a position taken from the window instead of the
// slot would show.
constexpr const char* kTemplates = R"(
template LowModelHostUI +Canvas
  m_rectModel w=10 h=10
template HighModelHostUI +Canvas
  m_rectModel w=10 h=10
template PanelModelHostUI +Canvas
  m_panel at=top,0,-190 w=600 h=400 +Image
    m_rectModel at=bottom,0,20 w=10 h=10
)";

// Windows are shown and fetched by their class, so each host needs a type of its own even with an
// identical layout.
class LowModelHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "LowModelHostUI";
};

class HighModelHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "HighModelHostUI";
};

class PanelModelHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "PanelModelHostUI";
};

class UIActorWidgetTest : public testing::UITest {
 protected:
  template <class Host>
  UIActorWidget* HostModel(int32_t order) {
    AddTemplatesOnce(kTemplates, "UIActorWidgetTest");
    Host* host = mgr().ShowWindow<Host>();
    // The order is set before the widget is made, so the model never exists in this window under
    // another order.
    host->SetSortingOrder(order);
    // The word template is required here because host's type depends on the template parameter.
    return host->template CreateWidgetByType<UIActorWidget>(&host->Require("m_rectModel").GetTransform(), true);
  }

  InputRoleNameUI* OpenRoleCreation() {
    mgr().ShowWindowAsync<InputRoleNameUI>();
    // The window opens asynchronously, so it is given some frames before it is fetched. Callers
    // assert the result, as a window that is not there yet would give them nothing to work on.
    driver.Step(12);
    return mgr().GetWindow<InputRoleNameUI>();
  }
};

TEST_F(UIActorWidgetTest, RoleCreationShowsTheChosenHeroInItsWindowsOrderAndSwapsItWithTheBodyType) {
  InputRoleNameUI* window = OpenRoleCreation();
  ASSERT_NE(window, nullptr);
  UIActorWidget* widget = window->MainActorModel();
  ASSERT_NE(widget, nullptr);
  engine::Node* body = widget->GetModelGo(ModelType::MainModelType);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->ActiveInHierarchy());
  EXPECT_EQ(body->Layer(), GameLayer::UIActorLayer());
  EXPECT_EQ(body->Name(), "hero_man");
  EXPECT_EQ(widget->GoModelRootTrans()->LocalScale(), engine::Vec3(150));
  ASSERT_NE(widget->SortingGroup(), nullptr);
  EXPECT_EQ(widget->SortingGroup()->SortingLayerId(), engine::SortingLayers::IdOf("Default"));
  // The model is sorted relative to its window, 5 above it: a window at 2100 puts its model at
  // 2105.
  EXPECT_EQ(widget->SortingGroup()->SortingOrder(), window->SortingOrder() + 5);

  window->gameObject()
      ->GetTransform()
      .Find("m_rectContainer/m_groupBodyType/m_toggleFemale")
      ->GetNode()
      .GetComponent<engine::ui::Toggle>()
      ->SetIsOn(true);
  driver.Step(3);
  // The body is fetched again because the toggle replaces the model, so the pointer taken before
  // may no longer be valid.
  body = widget->GetModelGo(ModelType::MainModelType);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Name(), "hero_woman");
  EXPECT_EQ(widget->UIActor()->Display()->DisplayInfo().GetBodyType(), 2);

  // The value is an absolute scale, not a factor on the 150 already set.
  widget->ChangeScale(200);
  EXPECT_EQ(widget->GoModelRootTrans()->LocalScale(), engine::Vec3(200));
}

TEST_F(UIActorWidgetTest, ClosingTheWindowFreesItsModelAndAReopenedOneIsTheOnlyOneRegistered) {
  InputRoleNameUI* window = OpenRoleCreation();
  ASSERT_NE(window, nullptr);
  // The reference turns false once its node is destroyed, which a raw pointer could not tell after
  // the window has closed.
  lumo::Ref<engine::Node> model = window->MainActorModel()->UIActor()->LogicObj();
  UIActorCameraMgr* cameras = mgr().ActorCamMgr();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->WidgetCount(), 1u);
  EXPECT_EQ(cameras->CurrWidget(), window->MainActorModel());
  mgr().CloseWindow<InputRoleNameUI>();
  driver.Step(2);
  EXPECT_FALSE(model);
  EXPECT_EQ(cameras->WidgetCount(), 0u);
  EXPECT_EQ(cameras->CurrWidget(), nullptr);

  window = OpenRoleCreation();
  ASSERT_NE(window, nullptr);
  // A count of 2 here would mean that the closed window's model had stayed registered.
  EXPECT_EQ(cameras->WidgetCount(), 1u);
  EXPECT_EQ(cameras->CurrWidget(), window->MainActorModel());
}

// The topmost model is the one in the window of the higher order; hiding its window marks no refresh, so only the
// next registration makes the other one current.
TEST_F(UIActorWidgetTest, TheModelOfTheHighestVisibleWindowIsCurrentAfterTheNextRefresh) {
  // The higher window is opened first, so the model made last is not the one expected: the order
  // of 2400 against 2100 decides, not the time of creation.
  UIActorWidget* high = HostModel<HighModelHostUI>(2400);
  UIActorWidget* low = HostModel<LowModelHostUI>(2100);
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  driver.Step(2);
  UIActorCameraMgr* cameras = mgr().ActorCamMgr();
  EXPECT_EQ(cameras->CurrWidget(), high);
  EXPECT_TRUE(cameras->ActorConfigRoot()->GetNode().ActiveSelf());

  mgr().GetWindow<HighModelHostUI>()->Show(false);
  driver.Step(2);
  EXPECT_EQ(cameras->CurrWidget(), high);
  cameras->RegUIActorModel(low);
  driver.Step(2);
  EXPECT_EQ(cameras->CurrWidget(), low);
}

// The model stands with its feet on the slot's anchor, wherever the template puts the slot in its panel: here 20
// above the bottom edge of a panel hung from the window's top.
TEST_F(UIActorWidgetTest, TheModelsFeetStandOnTheSlotsAnchorInsideItsPanel) {
  UIActorWidget* widget = HostModel<PanelModelHostUI>(2100);
  ASSERT_NE(widget, nullptr);
  widget->UpdatePlayerModel(1, 0, 0);
  driver.Step(3);
  auto* window = mgr().GetWindow<PanelModelHostUI>();
  const engine::Rect panel = engine::ui::RectTransform::Of(window->Require("m_panel")).WorldRect();
  // World size of one template unit, taken from the panel's template height of 400. If the panel
  // measures 800, a unit is 2 and the feet belong 40 above its bottom edge. The tolerances are
  // half a unit, so they scale along.
  const float unit = panel.h / 400;
  const engine::Vec3 feet = widget->GoModelTrans()->Position();
  EXPECT_NEAR(feet.x, panel.x + panel.w / 2, 0.5f * unit);
  EXPECT_NEAR(feet.y, panel.y + 20 * unit, 0.5f * unit);
  engine::Node* body = widget->GetModelGo(ModelType::MainModelType);
  ASSERT_NE(body, nullptr);
  // The body itself must stand at that height too, not just the node that holds it.
  EXPECT_NEAR(body->GetTransform().Position().y, feet.y, 0.5f * unit);
}

}  // namespace
}  // namespace LumoGame
