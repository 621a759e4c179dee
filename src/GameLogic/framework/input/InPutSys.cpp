#include "GameLogic/framework/input/InPutSys.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/UiCommon.h"
#include "Engine/window/Screen.h"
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

struct Pointer {
  int fingerId = 0;
  engine::Vec3 pos{0};
  engine::TouchPhase phase = engine::TouchPhase::Began;
  bool releasedToo = false;  // a quick click: down and up in one frame
};

// The primary pointer of this frame: the left mouse button on desktop; on phones the first touch as it begins, and
// a held finger by its id.
std::optional<Pointer> PrimaryPointer(std::optional<int> heldFinger) {
  using engine::Input;
  using engine::TouchPhase;
  if (ZavPlatform::IsPcOrEditorPlatform()) {
    const engine::Vec3 pos = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) return Pointer{0, pos, TouchPhase::Began, Input::GetMouseButtonUp(0)};
    if (Input::GetMouseButtonUp(0)) return Pointer{0, pos, TouchPhase::Ended};
    if (Input::GetMouseButton(0)) return Pointer{0, pos, TouchPhase::Moved};
    return std::nullopt;
  }
  if (Input::TouchCount() == 0) return std::nullopt;
  if (heldFinger) {
    for (const engine::Touch& touch : Input::Touches()) {
      if (touch.fingerId == *heldFinger) return Pointer{touch.fingerId, engine::Vec3(touch.position, 0), touch.phase};
    }
    return Pointer{*heldFinger, engine::Vec3(0), TouchPhase::Canceled};
  }
  const engine::Touch& touch = Input::GetTouch(0);
  return Pointer{touch.fingerId, engine::Vec3(touch.position, 0), touch.phase};
}

}  // namespace

void InPutSys::OnUpdate() {
  bool editor = GameRuntime::IsSkillEditor();
  if (editor || (m_battle && m_battle->IsLevelLoaded())) UpdateManualMove();
  ProccessSysInput();
  // Only the god-tree mode takes taps on the map.
  if (editor || !m_battle || !m_battle->IsInBattle() || !m_battle->IsGodTree()) {
    m_stickPress.reset();
    return;
  }
  UpdateMapTap();
}

// A press on open ground is a tap on the map as it begins. A press on the move stick's area starts the stick: it is
// a tap only once it lets go without having been dragged, so a walk that begins over a build slot opens nothing.
void InPutSys::UpdateMapTap() {
  if (m_stickPress) {
    FollowStickPress();
    return;
  }
  std::optional<Pointer> pointer = PrimaryPointer(std::nullopt);
  if (!pointer || pointer->phase != engine::TouchPhase::Began) return;
  switch (WhatIsUnder(pointer->pos)) {
    case PressOn::Ground:
      OnTouchDragBegin(pointer->pos);
      break;
    case PressOn::Stick:
      m_stickPress = StickPress{.fingerId = pointer->fingerId, .at = pointer->pos};
      if (pointer->releasedToo) FollowStickPress();
      break;
    case PressOn::Control:
      break;
  }
}

// The stick's press lets go: a tap on the map where it began, unless it was dragged or a window now covers that point.
void InPutSys::FollowStickPress() {
  std::optional<Pointer> pointer = PrimaryPointer(m_stickPress->fingerId);
  if (pointer && pointer->releasedToo) pointer->phase = engine::TouchPhase::Ended;
  if (!pointer || pointer->phase == engine::TouchPhase::Canceled) {
    m_stickPress.reset();
    return;
  }
  const float reach = engine::ui::EventSystem::Current().DragThreshold();
  if (glm::distance(engine::Vec2(pointer->pos), engine::Vec2(m_stickPress->at)) > reach) m_stickPress->dragged = true;
  if (pointer->phase != engine::TouchPhase::Ended) return;
  const StickPress press = *m_stickPress;
  m_stickPress.reset();
  if (!press.dragged && WhatIsUnder(press.at) == PressOn::Stick) OnTouchDragBegin(press.at);
}

// The UI's topmost hit under a screen point (pixels, y up).
InPutSys::PressOn InPutSys::WhatIsUnder(const engine::Vec3& pos) const {
  const float windowY = static_cast<float>(engine::Screen::Height()) - pos.y;
  const engine::Vec2 ui(pos.x, static_cast<float>(engine::ui::UiScreen::Size().y) - windowY);
  const engine::ui::Graphic* hit = engine::ui::EventSystem::Current().Raycast(ui);
  if (hit == nullptr) return PressOn::Ground;
  const engine::Node* area = m_moveCtrlUI ? m_moveCtrlUI->TouchArea() : nullptr;
  const engine::Transform& under = hit->GetNode().GetTransform();
  if (area != nullptr && (&under == &area->GetTransform() || under.IsChildOf(area->GetTransform()))) {
    return PressOn::Stick;
  }
  return PressOn::Control;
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
  // The battle camera looks straight down on the ground: the ray's start lies over the point that the tap shows.
  engine::Vec3 point = camera->ScreenPointToRay(engine::Vec2(pos)).GetPoint(0);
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
