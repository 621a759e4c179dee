/*
 * Turns touch, keyboard and wheel input into a move direction and camera zoom for the skill
 * editor. Pointer events set which finger holds the stick; OnUpdate then reads that finger through
 * the probe and stores the stick and key directions, which InPutSys fetches through TryGetMoveDir.
 * SkillEditorCameraMgr owns the camera that the wheel and drags act on and hands it to InPutSys,
 * which turns move directions by its yaw.
 */
#include "GameLogic/framework/input/EditorTouchMove.h"

#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

namespace {
// Compared with a squared length, so it stands for a length of about 0.0003.
constexpr float kMinDirLengthSq = 1e-7f;
constexpr float kKeyThreshold = 0.01f;
}  // namespace

EditorTouchMove::EditorTouchMove(engine::Node* background, engine::Node* button) : m_bg(background), m_button(button) {
  InPutSys::Instance().SetMoveCtrlUI(this);
}

EditorTouchMove::~EditorTouchMove() {
  // Unregisters only itself: a stick that registered later stays in place.
  if (InPutSys::HasInstance() && InPutSys::Instance().MoveCtrlUI() == this) InPutSys::Instance().SetMoveCtrlUI(nullptr);
}

// A second finger on the stick is ignored while the first one is still down.
void EditorTouchMove::OnPointerDown(int32_t pointerId, const engine::Vec2& localPos) {
  // If the probe reports that the held finger has lifted, the new finger takes over even though no
  // up event came. Without a probe, the first finger keeps the stick until its up event.
  if (m_moveTouchPress && m_moveTouchFingerId != pointerId && (!m_probe || m_probe(m_moveTouchFingerId))) return;
  m_moveTouchPress = true;
  m_moveTouchFingerId = pointerId;
  m_moveTouchCenterPos = localPos;
  if (engine::Node* bg = m_bg.Get()) {
    // Zero means not recorded yet. The rest position has to be read before the background moves to
    // the finger, because Release puts it back there.
    if (m_moveTouchInitPos == engine::Vec3(0)) m_moveTouchInitPos = bg->GetTransform().LocalPosition();
    bg->GetTransform().SetLocalPosition(engine::Vec3(localPos.x, localPos.y, 0));
  }
  m_moveScreenDir = engine::Vec2(0);
}

void EditorTouchMove::OnPointerUp(int32_t pointerId) {
  // While the stick is held, only the holding finger's up event releases it.
  if (!m_moveTouchPress || pointerId == m_moveTouchFingerId) Release();
}

void EditorTouchMove::Release() {
  if (engine::Node* bg = m_bg.Get())
    bg->GetTransform().SetLocalPosition(engine::Vec3(m_moveTouchInitPos.x, m_moveTouchInitPos.y, 0));
  if (engine::Node* button = m_button.Get()) button->GetTransform().SetLocalPosition(engine::Vec3(0));
  m_moveScreenDir = engine::Vec2(0);
  m_moveTouchPress = false;
  m_moveTouchFingerId = -1;
}

void EditorTouchMove::OnUpdate() {
  // Runs first, so a finger that has lifted releases the stick before UpdateStick reads it.
  CheckFinger();
  UpdateStick();
  UpdateKeys();
  UpdateWheel();
}

void EditorTouchMove::CheckFinger() {
  if (m_moveTouchPress && m_probe && !m_probe(m_moveTouchFingerId)) Release();
}

// The button follows the finger within the stick's radius; each axis needs its dead zone crossed.
void EditorTouchMove::UpdateStick() {
  if (!m_moveTouchPress || !m_probe) return;
  std::optional<engine::Vec2> finger = m_probe(m_moveTouchFingerId);
  if (!finger) return;
  const engine::Vec2 raw = *finger - m_moveTouchCenterPos;
  engine::Vec2 d = raw;
  const float length = glm::length(d);
  // Shortens the offset to the radius and keeps its direction: with a radius of 50, (60, 80) has
  // length 100 and becomes (30, 40).
  if (length > m_touchMoveBtnDist) d *= m_touchMoveBtnDist / length;
  if (engine::Node* button = m_button.Get()) button->GetTransform().SetLocalPosition(engine::Vec3(d.x, d.y, 0));
  m_moveScreenDir = engine::Vec2(0);
  // The dead zones test the raw offset, while the result takes the shortened one. With the default
  // distances a raw (6, 80) gives about (0, 49.9), as 6 is below the minimum of 10 for x.
  if (raw.y >= m_touchMinForwardMoveDist || raw.y <= -m_touchMinBackMoveDist) m_moveScreenDir.y = d.y;
  if (std::abs(raw.x) >= m_touchMinLeftMoveDist) m_moveScreenDir.x = d.x;
}

void EditorTouchMove::UpdateKeys() {
  const JoyStickMgr& keys = JoyStickMgr::Instance();
  m_keyH = keys.GetAxis("Horizontal");
  m_keyV = keys.GetAxis("Vertical");
  m_keyControl = std::abs(m_keyH) > kKeyThreshold || std::abs(m_keyV) > kKeyThreshold;
  m_keyMoveDir = engine::Vec2(m_keyH, m_keyV);
}

void EditorTouchMove::UpdateWheel() {
  const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
  if (std::abs(wheel) < kKeyThreshold || !SkillEditorCameraMgr::HasInstance()) return;
  if (EditorGameCamera* camera = SkillEditorCameraMgr::Instance().CurrCamera()) camera->FollowCtrl().ProcessZoom(wheel);
}

std::optional<engine::Vec2> EditorTouchMove::TryGetMoveDir() {
  const float lengthSq = glm::dot(m_moveScreenDir, m_moveScreenDir);
  // The stick wins over the keys; held inside its dead zones it gives no direction, and the keys
  // may still act. Neither result is normalised: the stick's length goes up to the radius, and
  // InPutSys normalises after turning it.
  if (m_moveTouchPress && lengthSq > kMinDirLengthSq) return m_moveScreenDir;
  if (m_keyControl) return m_keyMoveDir;
  return std::nullopt;
}

// ---- the editor camera

bool SkillEditorCameraMgr::OnInit() {
  m_camera = std::make_unique<EditorGameCamera>();
  if (!m_camera->IsValid()) m_camera->InitCamera(kCameraPath);
  m_camera->SetEnabled(true);
  m_camera->FollowCtrl().ResetFollow();
  // InPutSys keeps this pointer as its editor camera, so the camera has to be initialised by now.
  InPutSys::Instance().SetEditorCamera(m_camera->OwnCamera());
  // The manager lives as long as the process, so the listener needs no owner.
  ActorManager::Instance().OnActorCreate.emplace_back([](GameActor* actor) { Instance().OnActorCreate(actor); });
  return true;
}

void SkillEditorCameraMgr::OnLateUpdate() {
  if (m_camera) m_camera->LateUpdate();
}

void SkillEditorCameraMgr::OnActorCreate(GameActor* actor) {
  // Each newly created controlled actor takes over the follow, so the latest one is followed;
  // other actors leave it unchanged.
  if (m_camera && actor != nullptr && actor->IsCtrlActor()) m_camera->SetFollowActor(actor);
}

void SkillEditorCameraMgr::ProcessCameraDrag(const engine::Vec2& dragAngle) {
  // Drags do nothing before OnInit has made the camera or after OnDestroy has released it.
  if (m_camera) m_camera->FollowCtrl().ProcessDrag(dragAngle);
}

}  // namespace LumoGame
