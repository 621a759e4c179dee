/*
 * Builds an endlessly scrolling background from several side-by-side copies of one scene. Create
 * makes a root node and loads the scene under it; when the load arrives, OnCreateScrollSceneGo
 * clones it, lines the copies up and groups the same layer of every copy into a ring. FixedUpdate
 * then turns the camera's x movement into two steps: first rings move a tile to the other end
 * where the view is running out, then each copy shifts its layers at their own speeds. OnDestroy
 * takes everything down, including a load still under way.
 */
#include "GameLogic/combat/battle/level/ScrollSceneSys.h"

#include <string>

#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

namespace {

// Turns sprite pixels into world units: a sprite 2000 pixels wide gives a SceneGoWidth of 20.
constexpr float kPixelToWorld = 0.01f;
constexpr int kMaxLayers = 3;

void SetWorldX(engine::Transform& t, float x) {
  engine::Vec3 p = t.Position();
  p.x = x;
  t.SetPosition(p);
}

}  // namespace

void ScrollSceneGoData::Init(engine::Node* obj) {
  m_obj = obj;
  m_moveLayerList.clear();
  SceneGoWidth = 0;
  if (!obj) return;
  // Names run from layer_1 to layer_3 and a missing one is skipped, so a layer's index is its
  // place among those found. The first one found supplies the width for the whole copy, which
  // stays 0 if it has no sprite.
  for (int i = 1; i <= kMaxLayers; ++i) {
    if (engine::Node* layer = obj->FindByName("layer_" + std::to_string(i))) {
      m_moveLayerList.push_back(&layer->GetTransform());
    }
  }
  if (m_moveLayerList.empty()) return;
  auto* renderer = m_moveLayerList.front()->GetNode().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (renderer && renderer->GetSprite()) SceneGoWidth = renderer->GetSprite()->region.w * kPixelToWorld;
}

void ScrollSceneGoData::Clone(const ScrollSceneGoData& data, engine::Transform* parent) {
  engine::Node* original = data.Obj();
  if (!original) return;
  engine::Node& copy = original->GetWorld().Clone(*original, parent);
  copy.GetTransform().SetLocalPosition({0, 0, 0});
  copy.GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  // Looks the layers up again in the clone, so its list points at its own nodes and not at the
  // original's.
  Init(&copy);
}

void ScrollSceneGoData::SetPosition(float x, float y, float z) {
  if (engine::Node* obj = Obj()) obj->GetTransform().SetLocalPosition({x, y, z});
}

engine::Transform* ScrollSceneGoData::GetLayerTrans(size_t i) const {
  return i < m_moveLayerList.size() ? m_moveLayerList[i] : nullptr;
}

// The last layer moves exactly with the camera; the nearer ones fall behind it by their proportion.
void ScrollSceneGoData::OnUpdateXPos(float forwardX) {
  if (!Obj()) return;
  for (size_t i = 0; i < m_moveLayerList.size(); ++i) {
    const bool last = i + 1 == m_moveLayerList.size();
    // forwardX is the old camera x minus the new one, so subtracting it moves a layer along with
    // the camera. Example with three layers, m_speedProp 2, m_speedAddVal 0.5 and the camera going
    // 3 to the right (forwardX = -3): the layers move 1, 1.2 and 3.
    const float shift = last ? forwardX : forwardX / (m_speedProp + 1 - m_speedAddVal * static_cast<float>(i));
    engine::Transform& t = *m_moveLayerList[i];
    SetWorldX(t, t.Position().x - shift);
  }
}

void ScrollSceneGoData::Destroy() {
  if (engine::Node* obj = Obj()) ZavUtil::SafeDestroy(*obj);
  m_obj = nullptr;
  m_moveLayerList.clear();
  SceneGoWidth = 0;
  m_speedProp = 0;
  m_speedAddVal = 0;
}

void ScrollSceneLayerData::AddTrans(engine::Transform* t) {
  if (t) m_allLayerTrans.push_back(t);
}

void ScrollSceneLayerData::CheckNeedDisplaceLayer(float forward) {
  // A ring needs at least two tiles, otherwise a tile would be its own neighbour and be pushed
  // away by its own width.
  if (!m_cameraVisual || forward == 0 || m_allLayerTrans.size() < 2) return;
  std::optional<float> target = m_cameraVisual->TargetActorX();
  if (!target) return;
  const float a = *target;
  const float s = m_cameraVisual->GetScreenWidth();
  const float w = SingleSpriteWidth;
  const size_t n = m_allLayerTrans.size();
  for (size_t i = 0; i < n; ++i) {
    const float x = m_allLayerTrans[i]->Position().x;
    if (forward > 0) {
      // The camera went left. Once a tile's left edge is no longer beyond the view's left edge by
      // more than 0.5, the previous tile in the ring is set directly to its left. Example: target
      // at 0, screen width 10, tile width 8: a tile at x = -1 has its left edge at -5, which is
      // past the limit of -5.5, so its neighbour goes to -9. The other branch mirrors this on the
      // right.
      if (x - w * 0.5f >= a - s * 0.5f - 0.5f) SetWorldX(*m_allLayerTrans[(i + n - 1) % n], x - w);
    } else if (x + w * 0.5f <= a + s * 0.5f + 0.5f) {
      SetWorldX(*m_allLayerTrans[(i + 1) % n], x + w);
    }
  }
}

void ScrollSceneLayerData::Destroy() {
  // Only the pointers are dropped; the nodes are destroyed through the copies and the root.
  m_allLayerTrans.clear();
  m_cameraVisual = nullptr;
}

void ScrollSceneSys::Create(uint32_t mapGroupId) {
  m_curMapCfg = LevelCfgMgr::Instance().GetMapLoopScenePath(mapGroupId);
  if (!m_curMapCfg) return;
  ILevelBattleHost* host = GetLevelBattleHost();
  const int32_t index = host ? host->GetPackageMapResIndex() : 0;
  const std::string& path = LevelCfgMgr::PackageVariantPath(m_curMapCfg->MapLoopScenePath, index);
  if (path.empty()) return;
  engine::Transform* battleRoot = host ? host->TransBattleRoot() : nullptr;
  engine::Node& root = engine::World::Current().CreateNode("ScrollSceneRoot", battleRoot);
  root.GetTransform().SetLocalPosition({0, 0, 0});
  // Lays the scene's local XY plane onto the XZ plane of its parent.
  root.GetTransform().SetLocalEulerAngles({90, 0, 0});
  m_scrollSceneRootTrans = &root;
  // Ties the load to m_oper, which OnDestroy cancels.
  m_oper.Begin();
  lumo::Ref<engine::Node> rootRef = &root;
  ZResources::AllocGameObjectAsync(
      path,
      [this, rootRef](engine::Node* go) {
        // A load that outlived its scene is dropped with the scene's root.
        if (rootRef && rootRef.Get() == m_scrollSceneRootTrans.Get()) OnCreateScrollSceneGo(go);
      },
      &root.GetTransform(), Placement{}, true, &m_oper);
  Init();
}

// Has to be done before the loaded scene is set up, because OnCreateScrollSceneGo hands the speeds
// to the copies and the camera visual to the rings.
void ScrollSceneSys::Init() {
  // The battle camera's controlled visual; one handed over before stays when the camera has none.
  if (CameraMgr* cameras = BattleSys::Instance().GetCameraMgr()) {
    if (auto* visual = dynamic_cast<IScrollSceneCamera*>(cameras->GetControllTarget())) m_ctrCameraVisuall = visual;
  }
  if (m_curMapCfg) {
    m_scrollBaseProp = m_curMapCfg->MapLoopBaseProp;
    m_scrollLayerAddVal = m_curMapCfg->MapLoopLayerAddVal;
  }
}

void ScrollSceneSys::OnCreateScrollSceneGo(engine::Node* go) {
  if (!go) return;
  engine::Transform* parent = m_scrollSceneRootTrans ? &m_scrollSceneRootTrans->GetTransform() : nullptr;
  auto origin = std::make_unique<ScrollSceneGoData>();
  origin->Init(go);
  m_scrollSceneGoList.push_back(std::move(origin));
  for (int i = 1; i < kCopies; ++i) {
    auto copy = std::make_unique<ScrollSceneGoData>();
    copy->Clone(*m_scrollSceneGoList.front(), parent);
    m_scrollSceneGoList.push_back(std::move(copy));
  }
  const int n = static_cast<int>(m_scrollSceneGoList.size());
  for (int j = 0; j < n; ++j) {
    ScrollSceneGoData& copy = *m_scrollSceneGoList[j];
    copy.m_speedProp = m_scrollBaseProp;
    copy.m_speedAddVal = m_scrollLayerAddVal;
    const float w = copy.SceneGoWidth;
    // Lines the copies up from left to right: with three copies of width 10 they stand at -10, 0
    // and 10.
    copy.SetPosition(w - w * static_cast<float>(n - 1 - j), 0, 0);
  }
  m_needSceneLayerNum = m_scrollSceneGoList.front()->CurLayerNum();
  // The last layer gets no ring, since it moves exactly with the camera and never runs out of
  // view. Three layers give two rings; writing k + 1 keeps the comparison valid for zero layers.
  for (size_t k = 0; k + 1 < m_needSceneLayerNum; ++k) {
    auto layer = std::make_unique<ScrollSceneLayerData>();
    layer->Create(m_ctrCameraVisuall);
    for (const auto& copy : m_scrollSceneGoList) {
      if (engine::Transform* t = copy->GetLayerTrans(k)) {
        layer->AddTrans(t);
        layer->SingleSpriteWidth = copy->SceneGoWidth;
      }
    }
    m_scrollSceneLayerList.push_back(std::move(layer));
  }
}

void ScrollSceneSys::FixedUpdate() {
  engine::Transform* camera = m_ctrCameraVisuall ? m_ctrCameraVisuall->CameraTrans() : nullptr;
  if (!camera) return;
  const engine::Vec3 now = camera->Position();
  // Positive when the camera moves left: going from 5 to 7 gives -2.
  const float forward = m_lastVec_x - now.x;
  m_lastVec_x = now.x;
  m_lastVec_y = now.y;
  m_lastVec_z = now.z;
  if (forward == 0) return;
  for (const auto& layer : m_scrollSceneLayerList) layer->CheckNeedDisplaceLayer(forward);
  for (const auto& copy : m_scrollSceneGoList) copy->OnUpdateXPos(forward);
}

void ScrollSceneSys::OnDestroy() {
  if (engine::Node* root = m_scrollSceneRootTrans.Get()) ZavUtil::SafeDestroy(*root);
  // With the root reference cleared, a late load callback fails its comparison and adds nothing to
  // the lists emptied below.
  m_scrollSceneRootTrans = nullptr;
  m_oper.Cancel();
  for (auto& layer : m_scrollSceneLayerList) layer->Destroy();
  m_scrollSceneLayerList.clear();
  for (auto& copy : m_scrollSceneGoList) copy->Destroy();
  m_scrollSceneGoList.clear();
  m_needSceneLayerNum = 0;
}

}  // namespace LumoGame
