/*
 * Picks and plays the effect for a ShenJi that enters or leaves battle, and reads the bar length.
 * An effect id comes from the refit or base row, is resolved to an effect row, and is then placed
 * beside the actor by offsets from the function parameters.
 */
#include "GameLogic/martial/shenji/ShenJiBattleLook.h"

#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameProto/res/Effect.h"

namespace LumoGame {

namespace {

using ResDef::ShenJiFuncID;

uint32_t EffectIdOf(uint32_t shenJiId, uint32_t refitId, ShenJiEffectKind kind) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  const bool enter = kind == ShenJiEffectKind::Enter;
  // A refit with a row decides alone: if its effect id is 0, the base row's effect is not used
  // instead. Only a refit id of 0 or one without a row falls through to the base.
  if (const ResDef::ShenJiRefitConfig* refit = refitId == 0 ? nullptr : cfg.GetRefitCfg(refitId))
    return enter ? refit->CreateEffectID : refit->DestroyEffectID;
  const ResDef::ShenJiBaseConfig* base = cfg.GetShenJiBaseCfg(shenJiId);
  if (base == nullptr) return 0;
  return enter ? base->CreateEffectID : base->DestroyEffectID;
}

}  // namespace

void PlayShenJiEffect(GameActor& actor, uint32_t shenJiId, uint32_t refitId, ShenJiEffectKind kind) {
  // Tested first, since a refit id alone would otherwise still find an effect.
  if (shenJiId == 0) return;
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(EffectIdOf(shenJiId, refitId, kind));
  if (row == nullptr) return;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  const bool enter = kind == ShenJiEffectKind::Enter;
  // The parameters' Y offset moves the effect along the ground's z.
  const float x = cfg.GetShenJiFuncParam(enter ? ShenJiFuncID::SHENJI_FUNC_CREATE_EFFECT_X_OFFSET
                                               : ShenJiFuncID::SHENJI_FUNC_DESTROY_EFFECT_X_OFFSET);
  const float z = cfg.GetShenJiFuncParam(enter ? ShenJiFuncID::SHENJI_FUNC_CREATE_EFFECT_Y_OFFSET
                                               : ShenJiFuncID::SHENJI_FUNC_DESTROY_EFFECT_Y_OFFSET);
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->ForceCreate = false;
  limit->LimitType = EffectNumLimitType::BronEffect;
  // The actor's height is kept: offsets 1.5 and -2 at position (10, 0, 5) place the effect at
  // (11.5, 0, 3).
  EffectSys::Instance().CreateWorldPosEffect(
      row->EffectPath, actor.Position() + engine::Vec3(x, 0, z), engine::Vec3(0, 0, 1), row->Scale, row->DurTime,
      static_cast<SkillEffectSortlayer>(row->SortlayerType), row->DelayDestroyTime, limit);
}

std::optional<float> ShenJiHpBarLength() {
  const float length = ShenJiCfgMgr::Instance().GetShenJiFuncParam(ShenJiFuncID::SHENJI_FUNC_HP_LENGTH);
  // A parameter without a row reads as 0, so missing, zero and negative lengths all end here.
  if (length <= 0) return std::nullopt;
  return length;
}

}  // namespace LumoGame
