/*
 * Draws beams and trails by writing points to a LineRenderer. The two line controllers take a
 * start and an end: the plain one passes its points on, the complex one spreads points between the
 * ends on a curve or scatters them at random. LocalTrailRender instead records where objToFollow
 * goes: each LateUpdate places the trail at its anchor, adds a point after enough movement and
 * then shortens the oldest end. The renderer is fetched in Start, and the line controllers draw
 * there what they were given earlier.
 */
#include "GameComponents/effects/LineControllers.h"

#include <cmath>
#include <random>

#include <glm/geometric.hpp>

#include "Engine/core/Time.h"
#include "Engine/effects/LineRenderer.h"
#include "Engine/scene/Node.h"

namespace LumoGame {
namespace {

// Presentation only: the jagged beams never feed anything that must repeat.
std::mt19937& BeamRandom() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

float Jag() { return std::uniform_real_distribution<float>(-10.0f, 10.0f)(BeamRandom()); }

}  // namespace

void LineRenderController::Start() {
  m_started = true;
  m_lineRender = GetNode().GetComponent<engine::LineRenderer>();
  ApplyRender();
}

void LineRenderController::LateUpdate() {
  if (Head && Tail) SetPosition(Head->GetTransform().Position(), Tail->GetTransform().Position());
}

void LineRenderController::SetPosition(const engine::Vec3& head, const engine::Vec3& tail) {
  BeginSetPoint();
  AddPoint(head);
  AddPoint(tail);
  ApplyRender();
}

void LineRenderController::ApplyRender() {
  if (m_lineRender != nullptr) m_lineRender->SetPositions(m_listPoint);
}

void ComplexLineRenderController::Start() {
  m_started = true;
  m_lineRender = &GetNode().GetOrAddComponent<engine::LineRenderer>();
  RenderLine();
}

void ComplexLineRenderController::SetPosition(const engine::Vec3& head, const engine::Vec3& tail) {
  BeginSetPoint();
  AddPoint(head);
  AddPoint(tail);
  // RenderLine uses m_lineRender unchecked, and only Start sets it; earlier points are just
  // stored.
  if (m_started) RenderLine();
}

void ComplexLineRenderController::AddPoint(const engine::Vec3& pos) {
  // The first point after the flags are cleared is the start and the second the end; further ones
  // are ignored.
  if (!m_startValid) {
    m_startPoint = pos + StartPointOffset;
    m_startValid = true;
  } else if (!m_endValid) {
    m_endPoint = pos + EndPointOffset;
    m_endValid = true;
  }
}

void ComplexLineRenderController::EndSetPoint() {
  if (m_started) RenderLine();
}

float ComplexLineRenderController::Curve(float t) const {
  switch (typeCurve) {
    case CurveType::Ctan:
      // Despite its name this case is a cosine: 1 in the middle of the line, where t is 0, while
      // sine and tangent give 0 there.
      return std::cos(t * m_pai / 2);
    case CurveType::Cos:
      return std::cos((t + 0.5f) * m_pai);
    case CurveType::Tan:
      return std::tan(t * m_pai);
    default:
      return std::sin(t * m_pai);
  }
}

void ComplexLineRenderController::RenderLine() {
  const engine::Vec3 s = m_startPoint, e = m_endPoint;
  const float total = lineRenderInsideCount + static_cast<float>(LineRenderCOunt);
  const float length = glm::length(e - s);
  const engine::Vec3 u = length > 0 ? (e - s) / length : engine::Vec3(0);
  // The floor keeps the divisions by d and alpha finite when both ends meet; u is then zero.
  const float d = std::max(length, 0.001f);
  const float alpha = d * 0.5f;
  // The points split d into total - 1 steps, so total must be at least 2. With d = 10 and 11
  // points, block is 1 and alpha 5.
  const float block = d / (total - 1);
  const float rise = e.y - s.y;
  const int count = static_cast<int>(total);
  m_lineRender->SetPositionCount(count);
  for (int i = 0; i < count; ++i) {
    if (typeLine == LineType::ThreeD) {
      const float r1 = Jag();
      const float r2 = Jag();
      m_lineRender->SetPosition(i, {s.x + r1, s.y + r2, s.z + u.z * static_cast<float>(i) * block});
      continue;
    }
    const float b = block * static_cast<float>(i);
    // With d = 10, b = 0, 5 and 10 give t = -circlaNum, 0 and circlaNum, so a larger circlaNum
    // fits more waves between the ends.
    const float t = circlaNum * (b - alpha) / alpha;
    const float h = Curve(t) * scaleCircla + rise * b / d;
    const float k = -rise * h / d;
    m_lineRender->SetPosition(i, s + u * (b + k) + engine::Vec3(0, h, 0));
  }
}

void LocalTrailRender::Start() {
  myLine = GetNode().GetComponent<engine::LineRenderer>();
  RefreshLineSpaceMode();
  Reset();
  RefreshFadeSpeed();
}

void LocalTrailRender::SetAnchorTransform(engine::Transform* trans) {
  m_anchorTrans = trans != nullptr ? &trans->GetNode() : nullptr;
  // Taken before Reset, which already turns the trail to this rotation.
  if (trans != nullptr) m_anchorRotate = trans->Rotation();
  RefreshLineSpaceMode();
  // Points stored in the former space would be misread in the new one, so the trail starts over.
  Reset();
}

void LocalTrailRender::RefreshLineSpaceMode() {
  if (myLine != nullptr) myLine->SetUseWorldSpace(!m_anchorTrans);
}

// The trail keeps the rotation the anchor had when it was set, so it does not swing as its carrier turns.
void LocalTrailRender::SyncAnchorPostion() {
  if (!m_anchorTrans) return;
  engine::Transform& own = GetNode().GetTransform();
  own.SetPosition(m_anchorTrans->GetTransform().Position());
  own.SetRotation(m_anchorRotate);
}

void LocalTrailRender::Reset() {
  if (myLine == nullptr) return;
  myLine->SetPositionCount(0);
  // Must precede CurrentPoint, which with an anchor converts into the space of this transform.
  SyncAnchorPostion();
  if (objToFollow) m_lastPosition = CurrentPoint();
}

engine::Vec3 LocalTrailRender::CurrentPoint() const {
  const engine::Vec3 world = objToFollow->GetTransform().Position();
  return m_anchorTrans ? GetNode().GetTransform().InverseTransformPoint(world) : world;
}

void LocalTrailRender::RefreshFadeSpeed() {
  const int count = myLine != nullptr ? myLine->PositionCount() : 0;
  // The speed covers count steps of distIncrement in m_time: 10 points at 0.5 over 2 s give 2.5
  // units a second. A time near zero gives speed 0.
  m_fadeSpeed = m_time > 0.00001f ? distIncrement * static_cast<float>(count) / m_time : 0;
}

void LocalTrailRender::AddPoint(const engine::Vec3& p) {
  m_lastPosition = p;
  myLine->SetPositionCount(myLine->PositionCount() + 1);
  myLine->SetPosition(myLine->PositionCount() - 1, p);
  if (limitTrailLength && myLine->PositionCount() > maxPositions) TruncatePositions(maxPositions);
  RefreshFadeSpeed();
}

void LocalTrailRender::TruncatePositions(int n) {
  const std::vector<engine::Vec3>& all = myLine->Positions();
  // Drops from the front, where the oldest points are: 12 points with n = 10 lose 2, and a
  // negative n keeps none.
  const int drop = std::max(0, static_cast<int>(all.size()) - std::max(n, 0));
  std::vector<engine::Vec3> kept(all.begin() + drop, all.end());
  myLine->SetPositions(kept);
}

void LocalTrailRender::LateUpdate() {
  if (myLine == nullptr) return;
  SyncAnchorPostion();
  if (!objToFollow) return;
  const engine::Vec3 current = CurrentPoint();
  const engine::Vec3 moved = current - m_lastPosition;
  // m_lastPosition moves only when a point is added or the trail is reset, so slow movement adds
  // up until it passes distIncrement.
  if (glm::dot(moved, moved) > distIncrement * distIncrement) AddPoint(current);
  Fade();
}

// The oldest end advances towards the next point at the fade speed; a point it reaches is dropped.
void LocalTrailRender::Fade() {
  if (myLine->PositionCount() < 2) return;
  const engine::Vec3 p0 = myLine->GetPosition(0);
  const engine::Vec3 d = myLine->GetPosition(1) - p0;
  const float step = m_fadeSpeed * engine::Time::DeltaTime();
  const float length = glm::length(d);
  // Coinciding points have length 0 and end here, so the division below never meets a zero.
  if (length <= step) {
    TruncatePositions(myLine->PositionCount() - 1);
    RefreshFadeSpeed();
  } else {
    myLine->SetPosition(0, p0 + d * step / length);
  }
}

void LocalTrailRender::OnDisable() { Reset(); }

}  // namespace LumoGame
