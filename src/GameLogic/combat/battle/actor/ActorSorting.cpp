/*
 * Sets the draw order of plain objects and effects, restarts actor ordering when it overflows, and
 * maps actor sides and bullet hit masks to engine layers. An overflow moves the shared base
 * position to the actor that raised it and has the actors of ActorManager reset their order.
 * Objects take their order from their current position, effects from the orders recorded for their
 * renderers. Side layers are returned as layer numbers, hit masks as a set of bits.
 */
#include "GameLogic/combat/battle/actor/ActorSorting.h"

#include <cmath>

#include "BattleCore/skills/SkillElemData.h"
#include "Engine/effects/TrailRenderer.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SortingLayers.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/ui/effect/EffectOrderRecordBehaviour.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kSidePvp1 = 3;
constexpr int32_t kSidePvpLast = 18;

// The remainder keeps the shift below 32, since a wider one is undefined. Layer 9 gives 512; layer
// 32 would wrap round to bit 0.
uint32_t LayerBit(int layer) { return 1u << (static_cast<uint32_t>(layer) % 32u); }

void ReportMissingRenderer(const engine::Node& effect) {
  const std::string message = lumo::Format("effect name:{0}", effect.Name());
  ZCrashReport::ReportException("invalid renderer Record", message, ZLogger::StackTrace());
  ZLogger::Warning("invalid renderer Record. effect name:{0}", effect.Name());
}

}  // namespace

void ActorSortingMgr::HandelOverstep(GameActor& actor) {
  // ResetOrder may report an overflow itself. Returning here prevents endless recursion and keeps
  // the base from moving halfway through, which would leave actors ordered against different
  // bases.
  if (m_renumbering) return;
  m_renumbering = true;
  // Stored before the loop, so that an order computed from CurBasePos() during it already uses the
  // new base.
  m_curBasePos = actor.Position();
  for (GameActor* other : ActorManager::Instance().GetAllActor()) other->ResetOrder();
  m_renumbering = false;
}

int32_t ActorSortingHelper::GetBeginOrder(const engine::Node& obj) {
  return GetBeginOrder(obj.GetTransform().Position());
}

void ActorSortingHelper::InitActorModelSorting(engine::Node* obj, int32_t sortingLayerId) {
  if (obj) SetOrder(obj, GetBeginOrder(*obj), sortingLayerId);
}

void ActorSortingHelper::RefreshActorModelSorting(engine::Node* obj, int32_t sortingLayerId) {
  // The order comes from the position at this moment, so an object that moves needs another call.
  if (obj) SetOrder(obj, GetBeginOrder(*obj), sortingLayerId);
}

void ActorSortingHelper::SetOrder(engine::Node* obj, int32_t order, int32_t sortingLayerId) {
  if (obj == nullptr) return;
  // A sorting group makes the renderers below the object sort as one unit against others, so their
  // own orders matter only inside it.
  auto& group = obj->GetOrAddComponent<engine::SortingGroup>();
  group.SetSortingLayerId(sortingLayerId);
  group.SetSortingOrder(order);
}

void ActorSortingHelper::RefreshEffectOrder(engine::Node* effect, int32_t sortLayer) {
  if (effect == nullptr) return;
  auto& record = effect->GetOrAddComponent<EffectOrderRecordBehaviour>();
  const auto layer = static_cast<BattleCore::SkillEffectSortlayer>(sortLayer);
  for (EffectSoringInfo& info : record.OriginalSoringInfos) {
    if (!info.Renderer) {
      // The entry stays in the record, so the report is repeated on each refresh of this effect.
      ReportMissingRenderer(*effect);
      continue;
    }
    // A trail that removed itself after fading would leave an empty entry here for the next
    // refresh.
    if (auto* trail = dynamic_cast<engine::TrailRenderer*>(info.Renderer.Get())) trail->SetAutodestruct(false);
    if (layer == BattleCore::SkillEffectSortlayer::SORTLAYER_ACTOR_TOP ||
        layer == BattleCore::SkillEffectSortlayer::SORTLAYER_ACTOR) {
      info.Renderer->SetSortingLayerId(engine::SortingLayers::IdOf("Default"));
      // Written from the recorded order, not added to the current one, so refreshing twice gives
      // the same result. Sort layers other than the three handled here leave the renderer's layer
      // and order alone.
      info.Renderer->SetSortingOrder(info.OriginalOrder);
    } else if (layer == BattleCore::SkillEffectSortlayer::SORTLAYER_ACTOR_BACK) {
      info.Renderer->SetSortingLayerId(engine::SortingLayers::IdOf("Shadow"));
      info.Renderer->SetSortingOrder(info.OriginalOrder);
    }
  }
}

int32_t ActorLayer::GetActorLayerBySide(int32_t side) {
  if (side == 0) return GameLayer::ActorNoneLayer();
  // Sides 3 to 18 count as attackers along with side 1, both ends included: 18 gives the attacker
  // layer, 19 reaches the assert. If the assert returns, an unknown side gets the defender layer.
  if (side == 1 || (side >= kSidePvp1 && side <= kSidePvpLast)) return GameLayer::ActorAtkLayer();
  if (side != 2) ZLogger::Assert(false, "no actor layer for side {0}", side);
  return GameLayer::ActorDefLayer();
}

uint32_t ActorLayer::GetSceneColliderLayerMask(const BattleCore::SkillBulletHitLayerMask& mask) {
  // Each flag adds its bit independently; a mask with no flag set gives 0, which selects no layer.
  uint32_t bits = 0;
  if (mask.m_maskGround) bits |= LayerBit(GameLayer::WalkerLayer());
  if (mask.m_maskWall) bits |= LayerBit(GameLayer::BounderLayer());
  if (mask.m_maskItem) bits |= LayerBit(GameLayer::ColliderSceneBoxLayer());
  return bits;
}

}  // namespace LumoGame
