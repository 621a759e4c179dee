#pragma once

// A lightning chain drawn as one line per jump. Each jump is a node whose start is fixed and whose end the kernel
// moves toward the next target; the node's line stretches after it within one smoothing period.

#include <cstdint>
#include <memory>
#include <vector>

#include "FixedMath/TSVector.h"
#include "GameLogic/combat/battle/visual/BulletVisual.h"
#include "GameLogic/combat/battle/visual/LineRenderTransformBinder.h"

namespace BattleCore {
class LightChainBullet;
}

namespace LumoGame {

class LightChainNodeVisual : public IMemPoolObject {
 public:
  void InitFromPool() override {}
  void Destroy() override;

  void Init(uint32_t nodeId, engine::Node& go, const engine::Vec3& startPos, const engine::Vec3& endPos);
  void SetEndPostion(const engine::Vec3& endPos) { m_lineRenderBinder.SetTargetDestPos(endPos); }

  uint32_t NodeId() const { return m_nodeId; }
  engine::Node* Go() const { return m_go.Get(); }
  LineRenderTransformBinder& Binder() { return m_lineRenderBinder; }

 private:
  uint32_t m_nodeId = 0;
  lumo::Ref<engine::Node> m_go;
  LineRenderTransformBinder m_lineRenderBinder;
};

class LightChainBulletVisual : public BulletVisual<BattleCore::LightChainBullet> {
 public:
  void CreateLightNode(uint32_t nodeId, BattleCore::TSVector startPos);
  void CreateStartEffect() {}
  void UpdateNodePos(uint32_t nodeId, BattleCore::TSVector endPos);
  // The newest node with the id, or null.
  LightChainNodeVisual* FindNode(uint32_t nodeId) const;
  size_t NodeCount() const { return m_listNode.size(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<LightChainNodeVisual>> m_listNode;
};

}  // namespace LumoGame
