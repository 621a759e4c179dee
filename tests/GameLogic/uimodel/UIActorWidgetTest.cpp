/*
 * Opens the role creation window and inspects the hero model its actor widget puts there. The
 * assertions only require that the window, the widget and the main model exist. Everything else,
 * from the node tree to positions, scale and skeleton slots, goes to stderr beside a screenshot,
 * to be judged by eye.
 */
#include "GameLogic/uimodel/UIActorWidget.h"

#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/login/InputRoleNameUI.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/uimodel/UIActorCameraMgr.h"
#include "GameLogic/uimodel/UIActorModel.h"

namespace LumoGame {
namespace {

class UIActorWidgetTest : public testing::UITest {
 protected:
  InputRoleNameUI* OpenRoleCreation() {
    mgr().ShowWindowAsync<InputRoleNameUI>();
    // The window is shown asynchronously, so the driver runs twelve steps before the window is
    // looked up.
    driver.Step(12);
    return mgr().GetWindow<InputRoleNameUI>();
  }
};

// Prints a parent before its children, indented two spaces a level, so a node at depth 2 starts
// after four spaces.
void Dump(engine::Node& node, int depth) {
  std::string line(depth * 2, ' ');
  line += node.Name() + " active=" + std::to_string(node.ActiveSelf()) + " layer=" + std::to_string(node.Layer());
  for (auto& c : node.Components()) {
    // Applied to a reference, typeid names the component's derived class rather than the base.
    const engine::Component& comp = *c;
    line += " " + std::string(typeid(comp).name());
  }
  std::cerr << line << "\n";
  for (size_t i = 0; i < node.ChildCount(); ++i) Dump(*node.Child(i), depth + 1);
}

TEST_F(UIActorWidgetTest, RoleCreationShowsTheChosenHeroAboveItsWindow) {
  InputRoleNameUI* window = OpenRoleCreation();
  ASSERT_NE(window, nullptr);
  UIActorWidget* widget = window->MainActorModel();
  ASSERT_NE(widget, nullptr);
  Dump(*widget->gameObject(), 0);
  engine::Node* body = widget->GetModelGo(ModelType::MainModelType);
  ASSERT_NE(body, nullptr);
  auto p = body->GetTransform().Position();
  auto sc = body->GetTransform().LossyScale();
  std::cerr << "pos " << p.x << "," << p.y << "," << p.z << " scale " << sc.x << "," << sc.y << "," << sc.z << "\n";
  auto* sk = body->GetComponent<engine::SkeletonRenderer>();
  std::cerr << "skeleton " << (sk && sk->GetSkeleton()) << " enabled " << (sk && sk->Enabled()) << " order "
            << sk->SortingOrder() << "\n";
  int drawn = 0;
  // A slot counts as drawn when it holds an attachment and its alpha is above zero; an empty or
  // fully transparent slot adds nothing.
  for (int i = 0; i < sk->GetSkeleton()->SlotCount(); ++i)
    drawn += sk->GetSkeleton()->SlotAttachment(i) != nullptr && sk->GetSkeleton()->SlotColor(i).a > 0;
  std::cerr << "slots " << sk->GetSkeleton()->SlotCount() << " drawn " << drawn << " activeH "
            << body->ActiveInHierarchy() << "\n";
  driver.Screenshot("uimodel-debug");
  auto wp = window->gameObject()->GetTransform().Position();
  std::cerr << "window " << wp.x << "," << wp.y << "," << wp.z << "\n";
}

}  // namespace
}  // namespace LumoGame
