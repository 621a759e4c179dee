/*
 * Creates widgets from a given node, a copied prototype or a template path and ties them to their
 * parent. The three ways meet in CreateCommon, which fits the canvases to the parent's, links the
 * parent, runs the create hooks and then shows or hides the node. The parent must be linked before
 * the hooks run, so that OwnerWindow can find the window from inside them.
 */
#include "GameLogic/framework/ui/UIWindowWidget.h"

#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace LumoGame {

UIWindowWidget::UIWindowWidget() = default;
UIWindowWidget::~UIWindowWidget() = default;

bool UIWindowWidget::Create(UIWindowBase* parent, engine::Node* root, bool visible) {
  return CreateCommon(parent, root, visible);
}

bool UIWindowWidget::CreateByPrefab(UIWindowBase* parent, const engine::Node& prefab, engine::Transform* parentTrans,
                                    bool visible) {
  // Without a target transform the copy goes under the parent's own root.
  if (parentTrans == nullptr && parent != nullptr) {
    parentTrans = parent->transform();
  }
  engine::Node& copy = prefab.GetWorld().Clone(prefab, parentTrans);
  // A prototype row is kept hidden in its template; its copies start active.
  copy.SetActive(true);
  return CreateCommon(parent, &copy, visible);
}

bool UIWindowWidget::CreateByPath(const std::string& path, UIWindowBase* parent, engine::Transform* parentTrans,
                                  bool visible) {
  engine::Node* root = UIRes::Alloc(path, parentTrans);
  if (root == nullptr) {
    ZLogger::EditorFatal("AllocGameObject failed: {0}, preload status:{1}", path, ZWebGLHelper::IsCurrInPreload(path));
    return false;
  }
  root->GetTransform().SetLocalScale({1, 1, 1});
  // A tab page keeps its rectangle's place in the page node: put at the parent's origin, a page under a parent
  // pinned by its top edge would hang half its height above it. Other widgets start at the origin.
  if (dynamic_cast<ChildPageBase*>(this) == nullptr) root->GetTransform().SetLocalPosition({0, 0, 0});
  if (!CreateCommon(parent, root, visible)) {
    // CreateBase refused the node, so no widget has taken it over and it is released here.
    UIRes::Release(*root);
    return false;
  }
  return true;
}

bool UIWindowWidget::CreateCommon(UIWindowBase* parent, engine::Node* root, bool visible) {
  if (!CreateBase(root)) {
    return false;
  }
  RestChildCanvas(parent);
  m_parent = parent;
  if (parent != nullptr) {
    parent->AddChild(this);
  }
  RunCreateHooks();
  // A hook may have destroyed the widget. That still counts as created, so CreateByPath does not
  // release the node itself, but nothing is left to show.
  if (m_destroyed) {
    return true;
  }
  if (visible) {
    Show(true);
  } else if (engine::Node* node = gameObject()) {
    node->SetActive(false);
  }
  return true;
}

void UIWindowWidget::RestChildCanvas(UIWindowBase* parent) {
  engine::Node* parentRoot = parent == nullptr ? nullptr : parent->gameObject();
  if (parentRoot == nullptr) {
    return;
  }
  auto* above = parentRoot->GetComponentInParent<engine::ui::Canvas>();
  if (above == nullptr) {
    return;
  }
  int base = above->SortingOrder();
  for (auto* canvas : gameObject()->GetComponentsInChildren<engine::ui::Canvas>(true)) {
    // The remainder keeps a canvas's offset within a band of 50 and drops the rest: under a parent
    // at 100, a canvas at 203 becomes 103.
    canvas->SetSortingOrder(base + canvas->SortingOrder() % 50);
  }
}

UIWindow* UIWindowWidget::OwnerWindow() const {
  // The walk starts at the parent and passes through nested widgets; with no window above, it ends
  // in null.
  for (UIWindowBase* element = m_parent; element != nullptr; element = element->Parent()) {
    if (element->BaseType() == UIWindowBaseType::Window) {
      return static_cast<UIWindow*>(element);
    }
  }
  return nullptr;
}

}  // namespace LumoGame
