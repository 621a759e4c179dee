#include "GameLogic/framework/input/InPutSys.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "GameBase/util/ZTransform.h"
#include "GameLogic/framework/commonui/LowEffectUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"

namespace LumoGame {

namespace {
constexpr uint32_t kGmTestUIEffect = 102;
constexpr int32_t kGmTestBgm = 3;

// Where a ray from the screen meets the battle's ground (height 0): the point that a tap on the map names. A ray along
// the ground names its own start.
engine::Vec3 GroundPoint(const engine::Ray& ray) {
  if (ray.direction.y == 0) return ray.origin;
  return ray.GetPoint(-ray.origin.y / ray.direction.y);
}
}  // namespace

void InPutSys::OnUpdate() {
  bool editor = GameRuntime::IsSkillEditor();
  if (editor || (m_battle && m_battle->IsLevelLoaded())) UpdateManualMove();
  ProccessSysInput();
  if (editor || !m_battle || !m_battle->IsInBattle()) return;
  engine::Vec3 pos;
  if (ZavPlatform::IsPcOrEditorPlatform()) {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    pos = engine::Input::MousePosition();
  } else {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    pos = engine::Vec3(touch.position, 0);
  }
  OnTouchDragBegin(pos);
}

std::optional<engine::Vec2> InPutSys::TryGetManualMoveScreenDir() {
  return m_moveCtrlUI ? m_moveCtrlUI->TryGetMoveDir() : std::nullopt;
}

void InPutSys::UpdateManualMove() {
  if (std::optional<engine::Vec2> dir = TryGetManualMoveScreenDir()) {
    StartMoveToScreenDir(dir->x, dir->y);
  } else {
    HeroStopManualMove();
  }
}

std::optional<std::pair<float, float>> InPutSys::GetCurrentCameraRotation() const {
  engine::Camera* camera = nullptr;
  if (ZavPlatform::IsEditorPlatform() && GameRuntime::IsSkillEditor()) {
    camera = m_editorCamera;
  } else if (m_battle) {
    camera = m_battle->BattleCamera();
  }
  if (!camera) return std::nullopt;
  return ZTransform::GetTransformEularRotation(&camera->GetNode().GetTransform());
}

// The screen direction turned by the camera's yaw: x to the right and y forward on the ground.
void InPutSys::StartMoveToScreenDir(float dragX, float dragY) {
  std::optional<std::pair<float, float>> rotation = GetCurrentCameraRotation();
  if (!rotation) {
    if (m_battle) m_battle->SetRuntimeInput(false, std::nullopt);
    return;
  }
  auto [sin, cos] = *rotation;
  m_moveDir = engine::Vec2(cos * dragX + sin * dragY, cos * dragY - sin * dragX);
  float length = glm::length(m_moveDir);
  if (length > 0) m_moveDir /= length;
  if (m_battle) m_battle->SetRuntimeInput(true, m_moveDir);
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->StartMove();
}

void InPutSys::HeroStopManualMove() {
  if (m_battle) m_battle->SetRuntimeInput(false, std::nullopt);
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->StopMove();
}

void InPutSys::OnTouchDragBegin(const engine::Vec3& pos) {
  engine::Camera* camera = m_battle ? m_battle->BattleCamera() : nullptr;
  if (!camera) return;
  engine::Vec3 point = GroundPoint(camera->ScreenPointToRay(engine::Vec2(pos)));
  if (m_battle->IsGodTree()) m_battle->OnClickScreen(point);
}

// Developer keys; several may act in one frame.
void InPutSys::ProccessSysInput() {
  if (!ZavPlatform::IsPcOrEditorPlatform()) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::F1)) {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowGmPannel();
  }
  if (Input::GetKeyDown(KeyCode::F2)) {
    LowEffectUIMgr::Instance().PlayUIEffect(kGmTestUIEffect, std::nullopt, 1, false, false, false);
  }
  if (Input::GetKeyDown(KeyCode::F3)) AudioSys::GameMgr().PlayUiBgm(kGmTestBgm);
  if (Input::GetKeyDown(KeyCode::F6)) {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowMysteriousLadyBossUI(1, 1, {32});
  }
}

}  // namespace LumoGame
