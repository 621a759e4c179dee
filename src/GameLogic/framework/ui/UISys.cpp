/*
 * Starts the UI, drives the window manager each frame and maps world positions onto the UI plane.
 * OnInit records the screen size, builds a fresh manager and registers the controllers if there
 * are none yet. The update calls do nothing until that manager exists.
 */
#include "GameLogic/framework/ui/UISys.h"

#include <algorithm>

#include "Engine/platform/Platform.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/MiniGameLib.h"

namespace LumoGame {

engine::Vec3 UISys::ConvertToUISpace(const engine::Vec3& worldPos, const engine::Camera& worldCamera) {
  if (!HasMgr()) return worldPos;
  engine::Camera* uiCamera = Mgr().Camera();
  engine::ui::Canvas* canvas = Mgr().RootCanvas();
  if (uiCamera == nullptr || canvas == nullptr) return worldPos;
  engine::Vec3 screen = worldCamera.WorldToScreenPoint(worldPos);
  // ScreenToWorldPoint needs a distance from the UI camera, so the world camera's depth is dropped
  // for the canvas's own: a canvas at z 100 and a camera at z -10 give 110.
  const float depth = canvas->GetNode().GetTransform().Position().z - uiCamera->GetNode().GetTransform().Position().z;
  return uiCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vec3 UISys::ConvertToUISpace(const engine::Vec3& worldPos) {
  engine::Camera* camera = BattleSys::HasInstance() ? BattleSys::Instance().BattleCamera() : nullptr;
  return camera != nullptr ? ConvertToUISpace(worldPos, *camera) : worldPos;
}

bool UISys::OnInit() {
  auto screen = engine::platform::Screen();
  ScreenWidth = screen.width;
  ScreenHeight = screen.height;
  // Guards the division; without a size the scale stays as it was. A 1080 x 1920 screen has the
  // ratio 0.5625 and gets about 0.9995.
  if (screen.width > 0 && screen.height > 0) {
    DesignSceneScale = 0.5622189f / (static_cast<float>(screen.width) / static_cast<float>(screen.height));
  }
  m_mgr = std::make_unique<UIManager>();
  m_mgr->Create();
  // The controllers listen for the life of the process; a second start (a new world) keeps them.
  if (m_listController.empty()) {
    RegistAllController();
  }
  UpdateWXMuneButtonInfo();
  return true;
}

void UISys::OnUpdate() {
  if (m_mgr) {
    m_mgr->Update();
  }
}

void UISys::OnLateUpdate() {
  if (m_mgr) {
    m_mgr->LateUpdate();
  }
}

void UISys::OnRoleLogout() {}

void UISys::OnDestroy() {
  if (m_mgr) {
    m_mgr->CloseAllWindow(true);
  }
}

bool UISys::AddControllerOnce(std::type_index type, const std::string& name) {
  // A repeated type is logged and refused before AddController builds anything, so its handlers
  // are not subscribed twice.
  if (std::find(m_controllerTypes.begin(), m_controllerTypes.end(), type) != m_controllerTypes.end()) {
    ZLogger::Fatal("repeat controller type: {0}", name);
    return false;
  }
  m_controllerTypes.push_back(type);
  return true;
}

void UISys::UpdateWXMuneButtonInfo() {
  // Outside a mini game the offset keeps its initial 100.
  if (!MiniGameLib::IsMiniGame()) {
    return;
  }
  m_miniGameScreenOffset = MiniGameLib::GetWXMenuButtonBoundingClientRect();
}

}  // namespace LumoGame
