/*
 * Turns a finger on the touch area, or the key axes, into a move direction that the input system
 * polls through TryGetMoveDir. Pointer events only start and end a press; the dragging itself is
 * read in OnUpdate, which looks up the finger by id each frame. Pointer up, a break event and a
 * lost finger all end in DoMovePointUp, which puts the stick back to rest and asks the input
 * system to stop. Key control is kept apart from the press and counts only while the stick gives
 * no direction.
 */
#include "GameLogic/combat/battleui/TouchMove.h"

#include <cmath>

#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/platform/MiniGameLib.h"

namespace LumoGame {

namespace {

// Compared with a squared length, so it stands for a length of about 0.0003.
constexpr float kMinDirLengthSq = 1e-7f;
constexpr float kKeyThreshold = 0.01f;
const engine::Vec3 kRestPos(375, 220, 0);
const engine::Vec3 kSpecialRestPos(320, 120, 0);

// Also guards glm::normalize, which would divide by zero on a zero vector.
bool IsZero(const engine::Vec2& v) { return glm::dot(v, v) <= kMinDirLengthSq; }

engine::Vec3 LocalPos(engine::Node* node) { return node->GetTransform().LocalPosition(); }

}  // namespace

void TouchMove::BindMemberProperty() {
  Bind(m_goTouchArea, "m_goTouchArea");
  Bind(m_goTouchBg, "m_goTouchBg");
  Bind(m_goTouchBtn, "m_goTouchBtn");
  Bind(m_goArrow, "m_goArrow");
  Bind(m_imgArrow, "m_imgArrow");
}

void TouchMove::RegisterEvent() { AddUIEvent(IBattleLogic_Event::BreakTouchMove, &TouchMove::BreakMove); }

void TouchMove::OnCreate() {
  auto& trigger = m_goTouchArea->GetOrAddComponent<engine::ui::EventTrigger>();
  // The callbacks hold this object, so OnDestroy clears both from the trigger.
  trigger.Add(engine::ui::EventType::PointerDown, {this, &TouchMove::OnPointerDown});
  trigger.Add(engine::ui::EventType::PointerUp, {this, &TouchMove::OnPointerUp});
  InPutSys::Instance().SetMoveCtrlUI(this);
  const bool special = BattleSys::Instance().IsPengPengTuTeng();
  // Must be set before the first press or release, because CaptureInitPos takes the base's
  // position at that time as its place of rest.
  m_goTouchBg->GetTransform().SetLocalPosition(special ? kSpecialRestPos : kRestPos);
  m_imgArrow->SetActive(!special);
}

void TouchMove::OnDestroy() {
  if (auto* trigger = m_goTouchArea->GetComponent<engine::ui::EventTrigger>()) {
    trigger->Clear(engine::ui::EventType::PointerDown);
    trigger->Clear(engine::ui::EventType::PointerUp);
  }
  // Unregisters only itself: if another stick has taken over as move control meanwhile, it stays
  // registered.
  if (InPutSys::HasInstance() && InPutSys::Instance().MoveCtrlUI() == this) InPutSys::Instance().SetMoveCtrlUI(nullptr);
}

void TouchMove::OnVisible() { m_goArrow->SetActive(false); }

// A pressed stick wins over the keys, but inside its dead zones its direction is zero and the keys
// may steer. The two differ in scale: the stick gives local units up to m_touchMoveBtnDist, the
// keys give the raw axis values.
std::optional<engine::Vec2> TouchMove::TryGetMoveDir() {
  if (m_moveTouchPress && !IsZero(m_moveScreenDir)) return m_moveScreenDir;
  if (m_keyControl) return m_keyMoveScreenDir;
  return std::nullopt;
}

// A finger is valid while a touch has its id (the desktop's left mouse button is touch 0). The editor counts
// every id as valid.
bool TouchMove::IsFingerValid(int32_t fingerId) const {
  if (ZavPlatform::IsEditorPlatform()) return true;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == fingerId) return true;
  }
  return false;
}

std::optional<engine::Vec2> TouchMove::FingerLocalPos(int32_t fingerId) const {
  // The mouse position stands in when no touch has the id, as can happen in the editor, where
  // IsFingerValid accepts any id.
  engine::Vec2 screen(engine::Input::MousePosition());
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == fingerId) screen = touch.position;
  }
  auto* rect = m_goTouchArea->GetComponent<engine::ui::RectTransform>();
  engine::Vec2 local(0);
  if (rect == nullptr || !rect->ScreenPointToLocal(screen, local)) return std::nullopt;
  return local;
}

void TouchMove::CaptureInitPos() {
  // Zero means not yet taken, so the place of rest is read once and later calls keep it, even
  // while the base stands under a finger.
  if (m_moveTouchInitPos == engine::Vec3(0)) m_moveTouchInitPos = LocalPos(m_goTouchBg);
}

void TouchMove::OnPointerDown(engine::ui::PointerEventData& data) {
  // A second finger cannot take the stick while the first still holds it.
  if (m_moveTouchPress && data.pointerId != m_moveTouchFingerId && IsFingerValid(m_moveTouchFingerId)) return;
  // A position that can't be converted leaves before any state changes, so no press begins.
  auto* rect = m_goTouchArea->GetComponent<engine::ui::RectTransform>();
  engine::Vec2 local(0);
  if (rect == nullptr || !rect->ScreenPointToLocal(data.position, local)) return;
  m_moveTouchPress = true;
  m_moveTouchFingerId = data.pointerId;
  m_moveTouchCenterPos = local;
  // Has to run before the base moves below; otherwise the first touch point would become the place
  // of rest.
  CaptureInitPos();
  const float depth = LocalPos(m_goTouchBg).z;
  m_goTouchBg->GetTransform().SetLocalPosition(engine::Vec3(local.x, local.y, depth));
  m_moveScreenDir = engine::Vec2(0);
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->StartTouchMove();
}

void TouchMove::OnPointerUp(engine::ui::PointerEventData& data) {
  // While the stick is held, only its own finger releases it. With no press running, any pointer
  // up resets the stick again, which also sends another stop request.
  if (!m_moveTouchPress || data.pointerId == m_moveTouchFingerId) DoMovePointUp();
}

void TouchMove::BreakMove() { DoMovePointUp(); }

void TouchMove::DoMovePointUp() {
  m_moveTouchPress = false;
  // A break can arrive before any touch. Without this the base would be sent to the origin, since
  // the stored position would still be zero.
  CaptureInitPos();
  m_goTouchBg->GetTransform().SetLocalPosition(engine::Vec3(m_moveTouchInitPos.x, m_moveTouchInitPos.y, 0));
  m_goTouchBtn->GetTransform().SetLocalPosition(engine::Vec3(0, 0, LocalPos(m_goTouchBtn).z));
  m_moveScreenDir = engine::Vec2(0);
  m_moveTouchCamera = nullptr;
  m_moveTouchFingerId = -1;
  if (InPutSys::HasInstance()) InPutSys::Instance().OnUIManualStop();
  m_goArrow->SetActive(false);
}

void TouchMove::OnUpdate() {
  // Covers a finger that vanished without a pointer up. It comes before the tracking, because
  // FingerLocalPos would otherwise fall back to the mouse position and drag the knob there.
  if (m_moveTouchPress && !IsFingerValid(m_moveTouchFingerId)) DoMovePointUp();
  if (m_moveTouchPress) TrackFinger();
  UpdateKeys();
}

// The knob follows the finger within the radius; each axis moves only past its own dead zone, measured on the
// raw offset, while the direction keeps the clamped components.
void TouchMove::TrackFinger() {
  std::optional<engine::Vec2> finger = FingerLocalPos(m_moveTouchFingerId);
  // Without a position the knob and the direction stay as they were in the last frame.
  if (!finger) return;
  const engine::Vec2 raw = *finger - m_moveTouchCenterPos;
  engine::Vec2 d = raw;
  // An offset of (120, 50) is 130 long and shrinks to about (64.6, 26.9), the same direction at
  // length 70.
  if (glm::dot(d, d) > m_touchMoveBtnDist * m_touchMoveBtnDist) d = glm::normalize(d) * m_touchMoveBtnDist;
  const bool special = BattleSys::Instance().IsPengPengTuTeng();
  // In the special mode the knob slides sideways only; the direction below still gets its y.
  m_goTouchBtn->GetTransform().SetLocalPosition(engine::Vec3(d.x, special ? 0 : d.y, LocalPos(m_goTouchBtn).z));
  m_moveScreenDir = engine::Vec2(0);
  // Testing the raw offset keeps a small part alive on a long drag: (200, 12) is clamped to about
  // (69.9, 4.2), and y still counts because 12 passes 10. With (30, 6) y is dropped and the
  // direction is (30, 0).
  if (raw.y >= m_touchMinForwardMoveDist || raw.y <= -m_touchMinBackMoveDist) m_moveScreenDir.y = d.y;
  // The left distance serves both sides.
  if (raw.x <= -m_touchMinLeftMoveDist || raw.x >= m_touchMinLeftMoveDist) m_moveScreenDir.x = d.x;
  m_goArrow->SetActive(true);
  float angle = 0;
  engine::Vec2 dir(0);
  if (!IsZero(d)) {
    dir = glm::normalize(d);
    // The angle is measured from straight up, from 0 to 180. The clamp keeps a rounding error just
    // above 1 from making acos return NaN.
    angle = glm::degrees(std::acos(std::clamp(dir.y, -1.0f, 1.0f)));
  }
  // The arc cosine can't tell left from right, and a positive turn about z goes counterclockwise.
  // Straight left gives 90 and stays 90; straight right also gives 90 and becomes 270.
  const float z = dir.x > 0 ? 360 - angle : angle;
  m_goArrow->GetTransform().SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, 0, z)));
}

void TouchMove::UpdateKeys() {
  const JoyStickMgr& keys = JoyStickMgr::Instance();
  SetKeyDir(keys.GetAxis("Horizontal"), keys.GetAxis("Vertical"));
  // Applied after the keyboard's axes, so in a mini game these values have the last word for the
  // frame.
  if (MiniGameLib::IsMiniGame()) {
    SetKeyDir(static_cast<float>(MiniGameLib::GetAxisHorizontal()), static_cast<float>(MiniGameLib::GetAxisVertical()));
  }
}

// Key control ends with one stop request; the input system then stops the hero each frame it finds no direction.
void TouchMove::SetKeyDir(float h, float v) {
  // Either axis past the threshold takes key control, and both values are then stored, even one
  // below it.
  if (std::abs(h) > kKeyThreshold || std::abs(v) > kKeyThreshold) {
    m_keyControl = true;
    m_keyMoveScreenDir = engine::Vec2(h, v);
  } else if (m_keyControl) {
    m_keyControl = false;
    if (InPutSys::HasInstance()) InPutSys::Instance().OnUIManualStop();
  }
}

}  // namespace LumoGame
