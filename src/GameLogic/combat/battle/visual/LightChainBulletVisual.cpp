/*
 * Hooks the kernel bullet's VisualInter callbacks to this visual, so that the kernel drives the
 * drawing: one callback allocates a pooled node with its line effect, a later one steers that
 * line's end. The nodes stay in m_listNode until OnDestroy frees them together. Each listed node
 * holds one LineSkillEffect count in the limit kept by EffectSys, taken on creation and given back
 * on destruction.
 */
#include "GameLogic/combat/battle/visual/LightChainBulletVisual.h"

#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/bullet/LightChainBullet.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/LineEffectSetup.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

void LightChainNodeVisual::Init(uint32_t nodeId, engine::Node& go, const engine::Vec3& startPos,
                                const engine::Vec3& endPos) {
  m_nodeId = nodeId;
  m_go = &go;
  m_lineRenderBinder.Create(startPos, endPos, SmoothDeltaTime());
  // In free mode AddTrans lists the line without placing it; the ends first reach it through
  // SetTargetDestPos.
  m_lineRenderBinder.AddTrans(go.GetTransform());
}

void LightChainNodeVisual::Destroy() {
  // The binder drops its pointers to the line controllers before the node that carries them is
  // destroyed.
  m_lineRenderBinder.Destroy();
  if (engine::Node* go = m_go.Get()) ZavUtil::SafeDestroy(*go);
  m_go = nullptr;
  m_nodeId = 0;
}

void LightChainBulletVisual::OnCreate() {
  auto& inter = m_typed->VisualInter;
  inter.CreateLightNode =
      lumo::Callback<void(uint32_t, BattleCore::TSVector)>(this, &LightChainBulletVisual::CreateLightNode);
  inter.UpdateNodePos =
      lumo::Callback<void(uint32_t, BattleCore::TSVector)>(this, &LightChainBulletVisual::UpdateNodePos);
  inter.CreateStartEffect = lumo::Callback<void()>(this, &LightChainBulletVisual::CreateStartEffect);
}

void LightChainBulletVisual::CreateLightNode(uint32_t nodeId, BattleCore::TSVector startPos) {
  EffectNumLimitCtrl& limit = EffectSys::Instance().NumLimitCtrl();
  // At the limit the jump gets no node, and UpdateNodePos ignores an id it cannot find.
  if (!limit.CheckCnt(EffectNumLimitType::LineSkillEffect)) return;
  engine::Vec3 start = TsToVec(startPos);
  const auto& effect = m_typed->ElemData().m_chainData->m_lightingEffect;
  std::string path = effect ? effect->m_templatePath : std::string();
  engine::Node* go = path.empty() ? nullptr : ZResources::AllocGameObject(path, nullptr);
  if (!go) {
    ZLogger::EditorFatal("SkillId[{0}] invalid light chain path: {1}", m_skillId, path);
    return;
  }
  // The line controller is looked up among active objects, so the node binds it before the object hides.
  LineEffectSetup::AddControllers(*go);
  std::unique_ptr<LightChainNodeVisual> node = GameMemPool<LightChainNodeVisual>::Instance().Alloc();
  // Both ends begin at the start point; the first UpdateNodePos shows the node and gives the line
  // its length.
  node->Init(nodeId, *go, start, start);
  go->SetActive(false);
  m_listNode.push_back(std::move(node));
  // Counted once the node is listed, because OnDestroy gives back one count per listed node; the
  // early returns above must leave the count alone.
  limit.AddCnt(EffectNumLimitType::LineSkillEffect);
}

void LightChainBulletVisual::UpdateNodePos(uint32_t nodeId, BattleCore::TSVector endPos) {
  LightChainNodeVisual* node = FindNode(nodeId);
  if (!node) return;
  if (engine::Node* go = node->Go()) go->SetActive(true);
  node->Binder().SetTargetDestPos(TsToVec(endPos));
}

LightChainNodeVisual* LightChainBulletVisual::FindNode(uint32_t nodeId) const {
  for (size_t i = m_listNode.size(); i-- > 0;) {
    if (m_listNode[i]->NodeId() == nodeId) return m_listNode[i].get();
  }
  return nullptr;
}

void LightChainBulletVisual::OnDestroy() {
  // Cleared first, so that the callbacks no longer lead here while the nodes are being freed.
  if (m_typed) m_typed->VisualInter.Clear();
  EffectNumLimitCtrl& limit = EffectSys::Instance().NumLimitCtrl();
  for (auto& node : m_listNode) {
    GameMemPool<LightChainNodeVisual>::Instance().Free(std::move(node));
    limit.DecCnt(EffectNumLimitType::LineSkillEffect);
  }
  m_listNode.clear();
}

}  // namespace LumoGame
