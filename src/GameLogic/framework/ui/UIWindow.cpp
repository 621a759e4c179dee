/*
 * Builds a window around its root node and keeps its mask, blur and canvas order. Create takes the
 * canvas, runs the create hooks and only then adds the mask and blur, since a hook may already
 * have destroyed the window. Closing goes through the manager: Close asks it to close the window,
 * and OnFreed reports back to it.
 */
#include "GameLogic/framework/ui/UIWindow.h"

#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UIRes.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

UIWindow::UIWindow() = default;
UIWindow::~UIWindow() = default;

bool UIWindow::Create(UIManager* manager, engine::Node* root) {
  // m_destroyed also stands for not created yet, so a second Create on a live window returns true
  // and changes nothing.
  if (!m_destroyed) {
    return true;
  }
  if (!CreateBase(root)) {
    return false;
  }
  auto* canvas = root->GetComponent<engine::ui::Canvas>();
  if (canvas == nullptr) {
    Destroy();
    return false;
  }
  m_canvas = canvas;
  // The taps that open a window are not delivered to it (one tap, one window).
  root->GetOrAddComponent<engine::ui::TapShield>().OpenWindow();
  m_ownUIManager = manager;
  m_firstVisible = false;
  canvas->SetOverrideSorting(true);
  RunCreateHooks();
  if (m_destroyed) {
    return false;
  }
  // The order matters: mask and blur each become the first child, so the blur, added last, lies
  // behind the mask. Sprites are translated after both are in place.
  SetModalState(GetModalType());
  SetBackgroundBlur(NeedBlur());
  TranslateSprites();
  return true;
}

ModalType UIWindow::GetModalType() const {
  UIWindowType type = GetWindowType();
  if (IsFullScreen() || type == UIWindowType::WindowTop || type == UIWindowType::WindowLow) {
    return ModalType::TransparentType;
  }
  return ModalType::NormalType;
}

void UIWindow::SetModalState(ModalType type) {
  float dim = IsSpecialAlphaUI() ? 0.8f : 0.6f;
  bool close = false;
  float alpha = 0;
  switch (type) {
    case ModalType::NormalType:
      alpha = dim;
      break;
    case ModalType::TransparentType:
      alpha = 0.01f;
      break;
    case ModalType::NormalHaveClose:
      close = true, alpha = dim;
      break;
    case ModalType::TransparentHaveClose:
      close = true, alpha = 0.01f;
      break;
    default:
      return;
  }
  engine::Node* mask = UIRes::Alloc("UI/ModalSprite", transform());
  if (mask == nullptr) {
    return;
  }
  mask->GetTransform().SetAsFirstSibling();
  mask->GetTransform().SetLocalScale({1, 1, 1});
  mask->GetTransform().SetLocalPosition({0, 0, 0});
  engine::ui::RectTransform::Of(*mask).Stretch();
  if (close) {
    auto& button = mask->GetOrAddComponent<engine::ui::Button>();
    button.SetTransition(engine::ui::Selectable::Transition::None);
    button.OnClick().AddListener(lumo::Callback<void()>(this, &UIWindow::Close));
  }
  mask->GetOrAddComponent<engine::ui::Image>().SetColor({0, 0, 0, alpha});
  m_modal = mask;
}

void UIWindow::SetBackgroundBlur(bool needBlur) {
  if (!needBlur || IsFullScreen()) {
    return;
  }
  const auto& params = ParamConfigMgr::Instance();
  // PC and editor may always blur; Android and iOS each need their own parameter to equal 1, and
  // other platforms get no blur.
  bool allowed =
      ZavPlatform::IsPcOrEditorPlatform() ||
      (ZavPlatform::IsAndroidPlatform() &&
       params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::OpenAndriodUIBlur)) == 1) ||
      (ZavPlatform::IsIosPlatform() && params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::OpenIosUIBlur)) == 1);
  if (!allowed) {
    return;
  }
  engine::Node* blur = UIRes::Alloc("UI/GrabPassBlur", transform());
  if (blur == nullptr) {
    return;
  }
  blur->GetTransform().SetAsFirstSibling();
  blur->GetTransform().SetLocalScale({1, 1, 1});
  blur->GetTransform().SetLocalPosition({0, 0, 100});
  if (auto* rect = blur->GetComponent<engine::ui::RectTransform>()) {
    // With both anchors at the centre the size delta is the full size, 3000 x 2000, whatever the
    // parent's size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({3000, 2000});
  }
}

void UIWindow::TranslateSprites() {
  if (gameObject() != nullptr) LocalizationManager::Instance().TranslateImages(*gameObject());
}

void UIWindow::OnFreed() {
  // Create sets the manager only after the canvas check, so a window that failed there has none to
  // tell.
  if (m_ownUIManager != nullptr) {
    m_ownUIManager->OnWindowFreed(this);
  }
}

void UIWindow::Close() {
  if (UIManager* manager = UIMgr()) {
    manager->CloseWindow(this);
  }
}

int32_t UIWindow::SortingOrder() const {
  engine::ui::Canvas* canvas = m_canvas.Get();
  return canvas == nullptr ? 0 : canvas->SortingOrder();
}

void UIWindow::SetSortingOrder(int32_t order) {
  engine::ui::Canvas* canvas = m_canvas.Get();
  if (canvas == nullptr || canvas->SortingOrder() == order) {
    return;
  }
  // Read before the loop, which changes this canvas too. Each canvas keeps its distance to the
  // window's: moving from 100 to 200 takes a child at 103 to 203.
  int32_t old = canvas->SortingOrder();
  for (auto* each : gameObject()->GetComponentsInChildren<engine::ui::Canvas>(true)) {
    each->SetSortingOrder(order + (each->SortingOrder() - old));
  }
  if (m_visible) {
    PropagateSortingChange();
  } else {
    m_sortingDirty = true;
  }
}

void UIWindow::AllocWindowId() {
  // Zero is never handed out, so it marks a window without an id. After the largest uint32_t value
  // the counter wraps to 0 and the next id is 1.
  if (m_nextWindowId == 0) {
    m_nextWindowId = 1;
  }
  m_windowId = m_nextWindowId++;
}

}  // namespace LumoGame
