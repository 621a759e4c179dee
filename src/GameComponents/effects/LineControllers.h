#pragma once

// Components that drive an object's line renderer: a polyline through given points or between two followed
// objects, a curved or jagged beam between two points, and a fading trail behind a followed object.

#include <cstdint>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "Support/Ref.h"

namespace engine {
class LineRenderer;
}

namespace LumoGame {

class LineRenderController : public engine::Component, public ILineRenderController {
 public:
  void Start() override;
  void LateUpdate() override;

  void SetPosition(const engine::Vec3& head, const engine::Vec3& tail) override;
  void BeginSetPoint() override { m_listPoint.clear(); }
  void AddPoint(const engine::Vec3& pos) override { m_listPoint.push_back(pos); }
  void EndSetPoint() override { ApplyRender(); }

  lumo::Ref<engine::Node> Head;
  lumo::Ref<engine::Node> Tail;

 private:
  void ApplyRender();

  engine::LineRenderer* m_lineRender = nullptr;
  bool m_started = false;
  std::vector<engine::Vec3> m_listPoint;
};

// A beam between two points: a wave of the chosen shape in the vertical plane, or a new random jagged line at
// every render.
class ComplexLineRenderController : public engine::Component, public ILineRenderController {
 public:
  enum class CurveType : int32_t { Ctan = 0, Sin = 1, Cos = 2, Tan = 3 };
  enum class LineType : int32_t { TwoD = 0, ThreeD = 1 };

  void Start() override;

  void SetPosition(const engine::Vec3& head, const engine::Vec3& tail) override;
  void BeginSetPoint() override { m_startValid = m_endValid = false; }
  // Only the first two points after BeginSetPoint count.
  void AddPoint(const engine::Vec3& pos) override;
  void EndSetPoint() override;

  float lineRenderInsideCount = 10;
  int32_t LineRenderCOunt = 2;
  float scaleCircla = 1;
  float circlaNum = 1;
  CurveType typeCurve = CurveType::Ctan;
  LineType typeLine = LineType::TwoD;
  bool UpdatePos = false;
  engine::Vec3 StartPointOffset{0};
  engine::Vec3 EndPointOffset{0};

 private:
  void RenderLine();
  float Curve(float t) const;

  static constexpr float m_pai = 3.1415927f;
  engine::LineRenderer* m_lineRender = nullptr;
  engine::Vec3 m_startPoint{0};
  engine::Vec3 m_endPoint{0};
  bool m_startValid = false;
  bool m_endValid = false;
  bool m_started = false;
};

// A trail that fades from its oldest end, optionally in the local space of an anchor so that it moves with a
// carrier.
class LocalTrailRender : public engine::Component, public ILocalTrailRender {
 public:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void SetAnchorTransform(engine::Transform* trans) override;

  lumo::Ref<engine::Node> objToFollow;
  float m_time = 0.3f;
  float distIncrement = 0.1f;
  bool limitTrailLength = true;
  int32_t maxPositions = 10;

 private:
  void RefreshLineSpaceMode();
  void SyncAnchorPostion();
  void Reset();
  void RefreshFadeSpeed();
  void AddPoint(const engine::Vec3& p);
  void TruncatePositions(int n);
  void Fade();
  engine::Vec3 CurrentPoint() const;

  lumo::Ref<engine::Node> m_anchorTrans;
  engine::Quat m_anchorRotate{1, 0, 0, 0};
  engine::LineRenderer* myLine = nullptr;
  engine::Vec3 m_lastPosition{0};
  float m_fadeSpeed = 0;
};

}  // namespace LumoGame
