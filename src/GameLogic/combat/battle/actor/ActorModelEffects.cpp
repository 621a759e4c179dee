/*
 * Creates and destroys the effect objects a model carries. Both create functions look up config
 * rows and pass each to AddEffect, which places one effect on the model. The returned list is the
 * caller's handle on them and goes back to DestroyEffect when the effects are no longer wanted.
 */
#include "GameLogic/combat/battle/actor/ActorModelEffects.h"

#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameProto/res/Fashion.h"

namespace LumoGame {

namespace {

// An empty or unknown attach point falls back to the model's own transform. A scale of 0 or less
// keeps the scale the effect was made with, and an effect that cannot be allocated is skipped
// without ending the group.
void AddEffect(ModelEffectList& made, engine::Node& model, const std::string& path, const std::string& dummy,
               float scale, int layer) {
  engine::Transform* parent = dummy.empty() ? nullptr : model.GetTransform().Find(dummy);
  engine::Node* effect = ZResources::AllocGameObject(path, parent ? parent : &model.GetTransform());
  if (effect == nullptr) return;
  if (scale > 0) effect->GetTransform().SetLocalScale(engine::Vec3(scale));
  ZavUtil::SetLayer(effect, layer);
  made.emplace_back(effect);
}

}  // namespace

ModelEffectList ActorModelEffects::CreateFashionKindEffectByEffID(engine::Node& model, uint32_t effectId, int layer,
                                                                  bool inBattle) {
  ModelEffectList made;
  if (effectId == 0) return made;
  auto rows = ModelConfigMgr::Instance().GetFashionKindEffectCfg(effectId, inBattle);
  if (!rows) return made;
  for (const ResDef::FashionKindEffectConfig* row : *rows)
    AddEffect(made, model, row->Path, row->Dummy, row->Scale, layer);
  return made;
}

ModelEffectList ActorModelEffects::CreateFaBaoEffect(engine::Node& model, uint32_t faBaoId, int layer) {
  ModelEffectList made;
  const ResDef::FaBaoBaseConfig* base = ActorConfigs::GetFaBaoBaseConfig(faBaoId);
  if (!base) return made;
  for (uint32_t id : base->EffectID) {
    const ResDef::FaBaoEffectConfig* row = ModelConfigMgr::Instance().GetFabaoEffectCfg(id);
    // With ids 4, 9 and 6 where 9 has no row, only the effect of 4 is made.
    if (!row) break;
    AddEffect(made, model, row->Path, row->Dummy, row->Scale, layer);
  }
  return made;
}

// Skips entries that are already null and empties the list, so a second call does nothing.
void ActorModelEffects::DestroyEffect(ModelEffectList& list) {
  for (lumo::Ref<engine::Node>& effect : list) {
    if (effect) engine::Destroy(*effect);
  }
  list.clear();
}

}  // namespace LumoGame
