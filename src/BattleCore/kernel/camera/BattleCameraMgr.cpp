/*
 * Keeps a camera rectangle for each followed actor and, every fixed step, runs its view change and
 * then moves it after the actor. The manager owns the camera entities, each entity owns its box,
 * and the box reads the view boundary back through the manager. Zoom factors multiply the box's
 * initial size, so 1 is the unzoomed view. Start has to supply the boundary before FixedUpdate has
 * any effect. Later moves and zooms are sent as visual events when the centre or the orthographic
 * size has really changed.
 */
#include "BattleCore/kernel/camera/BattleCameraMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/grid/BoundaryBoxData.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "FixedMath/TSMath.h"

namespace BattleCore {

// ---- box

void CameraBox::Init(BattleCameraMgr& mgr, ActorEntity& followEntity) {
  m_mgr = &mgr;
  m_target = lumo::Ref<ActorEntity>(&followEntity);
  ActorId = followEntity.ActorID();
  m_centerPos = followEntity.Position();
  FP k = FP::One;
  m_initWidth = BattleCameraMgr::DesignWidth;
  m_initHeight = BattleCameraMgr::DesignHeight;
  // A player's build carries the device screen: the box keeps the design width and shows the screen's height
  // for it. A build without a screen size shows the design screen.
  const ActorEntityCreateData* created = followEntity.CreateData();
  // Stays null for an actor without create data or player build, which leaves the design size and
  // k = 1 in force.
  const PlayerCreateParam* build = created ? created->m_playerParam.get() : nullptr;
  if (build && build->ScreenData.m_screenWidth > 0 && build->ScreenData.m_screenHeight > 0) {
    const FP w = FP(build->ScreenData.m_screenWidth) * FP::EN2;
    const FP h = FP(build->ScreenData.m_screenHeight) * FP::EN2;
    // With the 750 x 1334 design and a 1500 x 3335 screen, k is 1.25 and s is 2.5. The box becomes
    // 1500 / 2.5 * 1.25 = 750 wide and 3335 / 2.5 * 1.25 = 1667.5 high, in units of EN2.
    k = (BattleCameraMgr::DesignWidth / BattleCameraMgr::DesignHeight) / (w / h);
    const FP s = (h / FP(2)) / BattleCameraMgr::DesignOrthographicSize;
    m_initWidth = (w / s) * k;
    m_initHeight = (h / s) * k;
  }
  m_width = m_initWidth;
  m_height = m_initHeight;
  // Scaling by the same k keeps this at half the box height: 667 * 1.25 = 833.75 in the example
  // above.
  m_initOrthographicSize = BattleCameraMgr::DesignOrthographicSize * k;
  m_orthographicSize = m_initOrthographicSize;
}

// When the reference is empty the box's own centre stands in as the target, so there is no lag
// left to close.
TSVector CameraBox::FollowPos() const { return m_target ? m_target->Position() : m_centerPos; }

// GetMinPos and GetMaxPos return a reference to the same m_tempVector, so the next call to either
// overwrites the result. Copy it before asking for the other corner.
const TSVector& CameraBox::GetMinPos() {
  m_tempVector = TSVector(m_centerPos.x - m_width * FP::Half, FP::Zero, m_centerPos.z - m_height * FP::Half);
  return m_tempVector;
}

const TSVector& CameraBox::GetMaxPos() {
  m_tempVector = TSVector(m_centerPos.x + m_width * FP::Half, FP::Zero, m_centerPos.z + m_height * FP::Half);
  return m_tempVector;
}

void CameraBox::UpdateCameraCenterPos(const TSVector& newPos) {
  // The flag describes the latest call alone; BattleCameraEntity::UpdateCameraPos reads it
  // straight afterwards to decide whether to publish the move.
  BoxChg = newPos != m_centerPos;
  if (BoxChg) m_centerPos = newPos;
}

bool CameraBox::ChangeViewInfo(FP newValue) {
  if (newValue <= FP::Zero) return false;
  FP a = CalViewVal(newValue);
  // Sizes come from the initial values and not the current ones, so factors do not pile up:
  // applying 2 twice still gives twice the initial size.
  m_width = m_initWidth * a;
  m_height = m_initHeight * a;
  FP size = m_initOrthographicSize * a;
  if (size == m_orthographicSize) return false;
  m_orthographicSize = size;
  return true;
}

// Cuts a zoom factor down so that the box fits the view boundary. A box of 8 x 16 with factor 2
// would be 16 x 32; in a boundary of 12 x 40 the width is too large, so the factor becomes 12 / 8
// = 1.5. A boundary side of zero or less sets no limit, and a factor of 1 passes unchecked.
FP CameraBox::CalViewVal(FP value) const {
  const BoundaryBoxData* bound = m_mgr ? m_mgr->ViewBox() : nullptr;
  if (value == FP::One || !bound || !bound->EnableLimit()) return value;
  FP w = m_initWidth * value;
  FP h = m_initHeight * value;
  if (bound->m_width() > FP::Zero && w > bound->m_width()) value = bound->m_width() / m_initWidth;
  // The height limit replaces a width-limited value.
  if (bound->m_height() > FP::Zero && h > bound->m_height()) return bound->m_height() / m_initHeight;
  return value;
}

// ---- entity

int32_t BattleCameraEntity::GetTypeId() const { return static_cast<int32_t>(EntityTypeDefine::EntityBattleCamera); }

void BattleCameraEntity::Init(std::unique_ptr<CameraBox> cameraBox) {
  m_cameraBox = std::move(cameraBox);
  m_actorId = m_cameraBox->ActorId;
  CreateVisual();
}

void BattleCameraEntity::Destroy() {
  m_currVelX = FP::Zero;
  m_currVel = FP::Zero;
  DestoryVisual();
}

void BattleCameraEntity::UpdateCameraPos(const TSVector& pos) {
  m_cameraBox->UpdateCameraCenterPos(pos);
  if (m_cameraBox->BoxChg) UpdateCameraFollowPos();
}

void BattleCameraEntity::UpdateCameraFollowPos() {
  transform->position(m_cameraBox->CameraPos());
  transform->forward(TSVector(FP::Zero, FP::NegativeOne, FP::Zero));
  SendVisualEvent(EntityVisualEvent::BASE_TRANSFROM_CHANGE, {}, true, true);
}

void BattleCameraEntity::StartChangeView(const ViewChangeConfig& cfg) {
  m_curViewChgParam.SetParam(cfg);
  if (!m_curViewChgParam.CheckNeedChgView()) return;
  m_curViewChgStateType = ViewChgStateType::Start;
  // The opening ramp starts from the stored factor, which is 1 when no change has run yet or the
  // last one has ended.
  m_lastViewChgVal = m_tempViewChgVal;
  m_viewStartChgTime = Context().time;
}

// Each call adds one step to m_tempTime, so it must run once per step. A zero duration fails the
// comparison and yields the end value without dividing.
FP BattleCameraEntity::Ramp(FP from, FP to, FP duration) {
  m_tempTime += Context().deltaTime;
  return m_tempTime < duration ? FP::Lerp(from, to, m_tempTime / duration) : to;
}

void BattleCameraEntity::UpdateViewChange() {
  if (m_curViewChgStateType == ViewChgStateType::End) return;
  const ViewChgParam& p = m_curViewChgParam;
  FP t = Context().time;
  FP t0 = m_viewStartChgTime;
  ViewChgStateType phase = ViewChgStateType::End;
  // Phases follow from the time since the start. With times 1, 2 and 1 begun at 10, Start lasts
  // until 11, Keep until 13 and Revert until 14, then End. The comparisons are strict, so a phase
  // of zero length is skipped.
  if (t0 + p.ChgTime > t) {
    phase = ViewChgStateType::Start;
  } else if (t0 + p.ChgTime + p.KeepTime > t) {
    phase = ViewChgStateType::Keep;
  } else if (t0 + p.ChgTime + p.KeepTime + p.RevertTime > t) {
    phase = ViewChgStateType::Revert;
  }
  // Start and Revert share m_tempTime; without the reset Revert would begin with the time that
  // Start had used up.
  if (phase != m_curViewChgStateType) m_tempTime = FP::Zero;
  m_curViewChgStateType = phase;
  FP v;
  switch (phase) {
    case ViewChgStateType::Start:
      v = Ramp(m_lastViewChgVal, p.ViewChgValue, p.ChgTime);
      break;
    case ViewChgStateType::Keep:
      v = p.ViewChgValue;
      break;
    case ViewChgStateType::Revert:
      v = Ramp(p.ViewChgValue, m_viewChgDefVal, p.RevertTime);
      break;
    case ViewChgStateType::End:
      // The last ramp value stays on the box.
      m_tempViewChgVal = FP::One;
      m_curViewChgParam.Clear();
      return;
  }
  // The factor is constant during Keep, so after the phase's first step the box is left alone.
  if (v == m_tempViewChgVal) return;
  m_tempViewChgVal = v;
  ChangeViewInfo(v);
}

void BattleCameraEntity::ChangeViewInfo(FP newVal) {
  // A factor cut by the boundary can give the same size step after step, and then no event is
  // sent.
  if (!m_cameraBox->ChangeViewInfo(newVal)) return;
  SendVisualEvent(EntityVisualEvent::ACTOR_CAMERA_VIEW_CHG, m_cameraBox->m_orthographicSize, true, true);
}

bool BattleCameraEntity::CheckPosInBox(const TSVector& pos, bool containBoundary) {
  if (!m_cameraBox) return false;
  // Both corners are copied by value because the getters share one buffer. The test uses x and z
  // and ignores height; a point on the edge counts only with containBoundary.
  TSVector min = m_cameraBox->GetMinPos();
  TSVector max = m_cameraBox->GetMaxPos();
  if (containBoundary) return min.x <= pos.x && pos.x <= max.x && min.z <= pos.z && pos.z <= max.z;
  return min.x < pos.x && pos.x < max.x && min.z < pos.z && pos.z < max.z;
}

// ---- manager

BattleCameraMgr::BattleCameraMgr() = default;
BattleCameraMgr::~BattleCameraMgr() = default;

void BattleCameraMgr::Start(BattleLevelLogic* logic, const BoundaryBoxData* viewBoxData) {
  // The boundary is held as a pointer, so it must outlive its use by the cameras.
  m_logic = logic;
  m_viewBoxData = viewBoxData;
}

void BattleCameraMgr::AddCameraBox(ActorEntity* actor) {
  // A null actor, or one that already has a camera, is ignored, so an actor never gets two.
  if (!actor || m_cameraEntityDic.contains(actor->ActorID())) return;
  auto box = std::make_unique<CameraBox>();
  box->Init(*this, *actor);
  auto camera = std::make_unique<BattleCameraEntity>(Context());
  camera->Init(std::move(box));
  // Called directly because BoxChg is still false on a new box, and UpdateCameraPos would publish
  // nothing for an unmoved centre.
  camera->UpdateCameraFollowPos();
  // The list holds plain pointers in the order of adding, which fixes the update order; the map
  // owns the entities.
  m_cameraEntityList.push_back(camera.get());
  m_cameraEntityDic.emplace(actor->ActorID(), std::move(camera));
}

void BattleCameraMgr::RemCameraBox(uint32_t actorId) {
  auto it = m_cameraEntityDic.find(actorId);
  if (it == m_cameraEntityDic.end()) return;
  // The plain pointer has to leave the list before the map entry is erased, since that erase frees
  // the entity.
  std::erase(m_cameraEntityList, it->second.get());
  it->second->Destroy();
  m_cameraEntityDic.erase(it);
}

BattleCameraEntity* BattleCameraMgr::GetBattleCameraEntity(uint32_t actorId) const {
  auto it = m_cameraEntityDic.find(actorId);
  return it == m_cameraEntityDic.end() ? nullptr : it->second.get();
}

bool BattleCameraMgr::GetCurScreenViewMinPos(uint32_t curActorId, TSVector2& minPos) const {
  BattleCameraEntity* camera = GetBattleCameraEntity(curActorId);
  // Without a camera the output is still overwritten with zero, so callers need the returned flag
  // to tell this from a real corner at zero.
  minPos = camera ? camera->Box().GetMinPos().ToPlane() : TSVector2::zero;
  return camera != nullptr;
}

bool BattleCameraMgr::GetCurScreenViewMaxPos(uint32_t curActorId, TSVector2& maxPos) const {
  BattleCameraEntity* camera = GetBattleCameraEntity(curActorId);
  maxPos = camera ? camera->Box().GetMaxPos().ToPlane() : TSVector2::zero;
  return camera != nullptr;
}

void BattleCameraMgr::ChangeLevelView(const ViewChangeConfig* cfg) {
  if (!cfg || !Context().actorMgr) return;
  for (PlayerEntity* player : Context().actorMgr->GetPlayerEntityList()) ChangeActorView(*cfg, player->ActorID());
}

void BattleCameraMgr::ChangeLevelView(uint32_t viewChgId) {
  // A null lookup result is dropped by the pointer overload.
  ChangeLevelView(LevelCfgMgr::Instance().GetViewChangeCfg(viewChgId));
}

void BattleCameraMgr::ChangeActorView(const ViewChangeConfig& cfg, uint32_t actorId) {
  if (BattleCameraEntity* camera = GetBattleCameraEntity(actorId)) camera->StartChangeView(cfg);
}

void BattleCameraMgr::FixedUpdate() {
  if (!m_viewBoxData) return;
  // All zooms are applied before any move, because the follow clamps with the box's width and
  // height; the other order would use the previous step's size.
  for (size_t i = 0; i < m_cameraEntityList.size(); ++i) m_cameraEntityList[i]->UpdateViewChange();
  for (size_t i = 0; i < m_cameraEntityList.size(); ++i) UpdateCameraPos(*m_cameraEntityList[i]);
}

namespace {

// One axis of the follow: the lag behind the target decays smoothly and never exceeds the largest lag; then the
// boundary holds the box inside it (at 0 when the box is wider than the boundary).
FP FollowAxis(FP center, FP target, FP& velocity, FP smoothTime, FP maxDelta, FP dt, FP size, bool limitLow, FP low,
              bool limitHigh, FP high, FP boundSize) {
  // The offset from the target is damped towards zero, and velocity carries over between steps.
  // With a target at 10, a damped lag of -1.6 and a largest lag of 0.5, the lag is held at -0.5
  // and the position is 9.5.
  FP lag = TSMath::SmoothDamp(center - target, FP::Zero, velocity, smoothTime, FP::MaxValue, dt);
  FP pos = target + FP::Clamp(lag, -maxDelta, maxDelta);
  FP lower = -FP::MaxValue;
  FP upper = FP::MaxValue;
  // The limits apply to the centre, so they lie half a box inside the boundary: from -10 to 10
  // with a box of 8, the centre stays within -6 and 6. A side without a limit keeps the extreme
  // value.
  if (limitLow) lower = size < boundSize ? low + size / FP(2) : FP::Zero;
  if (limitHigh) upper = size < boundSize ? high - size / FP(2) : FP::Zero;
  return FP::Clamp(pos, lower, upper);
}

}  // namespace

void BattleCameraMgr::UpdateCameraPos(BattleCameraEntity& camera) {
  CameraBox& box = camera.Box();
  const BoundaryBoxData& bound = *m_viewBoxData;
  TSVector f = box.FollowPos();
  TSVector c = box.CameraPos();
  FP dt = Context().deltaTime;
  // Each axis keeps its own velocity on the camera, m_currVelX for x and m_currVel for z, so
  // damping one does not disturb the other.
  FP x = FollowAxis(c.x, f.x, camera.m_currVelX, m_smoothTime, m_maxDeltaDistance, dt, box.m_width, bound.IsLimitLeft(),
                    bound.m_leftX, bound.IsLimitRight(), bound.m_rightX, bound.m_width());
  // The boundary's down and up sides limit z, the axis along which the box height lies.
  FP z = FollowAxis(c.z, f.z, camera.m_currVel, m_smoothTime, m_maxDeltaDistance, dt, box.m_height, bound.IsLimitDown(),
                    bound.m_downY, bound.IsLimitUp(), bound.m_upY, bound.m_height());
  camera.UpdateCameraPos(TSVector(x, FP::Zero, z));
}

// The loop ends because each call takes the front camera out of the list; this relies on the box's
// ActorId being the key under which the map holds it.
void BattleCameraMgr::OnDestroy() {
  while (!m_cameraEntityList.empty()) RemCameraBox(m_cameraEntityList.front()->Box().ActorId);
}

}  // namespace BattleCore
