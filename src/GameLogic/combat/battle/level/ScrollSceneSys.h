#pragma once

// The endless side-scrolling background of some maps: a scene template of up to three depth layers, copied three
// times side by side, whose layers scroll at their own speeds as the battle camera moves and whose pieces wrap
// around so that the background never ends.

#include <cstdint>
#include <memory>
#include <vector>

#include <optional>
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace ResDef {
struct MapConfig;
}

namespace LumoGame {

// What the scrolling scene reads of the battle camera and the actor it follows.
class IScrollSceneCamera {
 public:
  virtual ~IScrollSceneCamera() = default;
  // The camera's transform, or null while there is none.
  virtual engine::Transform* CameraTrans() const = 0;
  virtual float GetScreenWidth() const = 0;
  // The x of the followed actor's logic transform, or nothing without one.
  virtual std::optional<float> TargetActorX() const = 0;
};

// One copy of the template.
class ScrollSceneGoData {
 public:
  void Init(engine::Node* obj);
  void Clone(const ScrollSceneGoData& data, engine::Transform* parent);
  void SetPosition(float x, float y, float z);
  engine::Transform* GetLayerTrans(size_t i) const;
  void OnUpdateXPos(float forwardX);
  void Destroy();

  engine::Node* Obj() const { return m_obj.Get(); }
  size_t CurLayerNum() const { return m_moveLayerList.size(); }
  float SceneGoWidth = 0;
  float m_speedProp = 0;
  float m_speedAddVal = 0;

 private:
  lumo::Ref<engine::Node> m_obj;
  std::vector<engine::Transform*> m_moveLayerList;
};

// One depth layer across all copies.
class ScrollSceneLayerData {
 public:
  void Create(IScrollSceneCamera* cameraVisual) { m_cameraVisual = cameraVisual; }
  void AddTrans(engine::Transform* t);
  void CheckNeedDisplaceLayer(float forward);
  void Destroy();
  size_t TransCount() const { return m_allLayerTrans.size(); }

  float SingleSpriteWidth = 0;

 private:
  std::vector<engine::Transform*> m_allLayerTrans;
  IScrollSceneCamera* m_cameraVisual = nullptr;
};

class ScrollSceneSys {
 public:
  static constexpr int kCopies = 3;

  void Create(uint32_t mapGroupId);
  void Init();
  void OnCreateScrollSceneGo(engine::Node* go);
  void FixedUpdate();
  void OnDestroy();

  // The battle camera's visual; without one the scene stands still.
  void SetCameraVisual(IScrollSceneCamera* camera) { m_ctrCameraVisuall = camera; }
  engine::Node* Root() const { return m_scrollSceneRootTrans.Get(); }
  const std::vector<std::unique_ptr<ScrollSceneGoData>>& Copies() const { return m_scrollSceneGoList; }
  const std::vector<std::unique_ptr<ScrollSceneLayerData>>& Layers() const { return m_scrollSceneLayerList; }

 private:
  lumo::Ref<engine::Node> m_scrollSceneRootTrans;
  BAsyncOper m_oper;
  std::vector<std::unique_ptr<ScrollSceneGoData>> m_scrollSceneGoList;
  size_t m_needSceneLayerNum = 0;
  std::vector<std::unique_ptr<ScrollSceneLayerData>> m_scrollSceneLayerList;
  IScrollSceneCamera* m_ctrCameraVisuall = nullptr;
  const ResDef::MapConfig* m_curMapCfg = nullptr;
  float m_scrollBaseProp = 0;
  float m_scrollLayerAddVal = 0;
  float m_lastVec_x = 0;
  float m_lastVec_y = 0;
  float m_lastVec_z = 0;
};

}  // namespace LumoGame
