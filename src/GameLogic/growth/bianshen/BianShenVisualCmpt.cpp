/*
 * Turns three entity events of a battle actor into a model change, a burst effect and messages for
 * the battle UI. Awake subscribes the handlers, which receive only an event id and read the
 * payload from the entity's current event parameter. A start swaps the model, plays the burst and
 * then tells the UI; an end rebuilds the normal model and then tells the UI. The component stores
 * no form of its own, so each event is handled from the actor as it stands.
 */
#include "GameLogic/growth/bianshen/BianShenVisualCmpt.h"

#include "BattleCore/actors/ActorEntity.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"

namespace LumoGame {

namespace {

// The common effects this component plays.
enum class CommonEffectID : uint32_t { EffectBianShen = 1203 };

// The call is dropped when nothing provides IBianShenUI, so the model and effect work without a
// battle screen.
template <class Fn>
void SendUI(Fn fn) {
  if (auto* ui = GameEvent::Get<IBianShenUI>()) fn(*ui);
}

}  // namespace

void BianShenVisualCmpt::Awake() {
  using Handler = void (BianShenVisualCmpt::*)(int32_t);
  const std::pair<int32_t, Handler> events[] = {
      {BattleCore::ACTOR_BIANSHEN_START, &BianShenVisualCmpt::OnActorBianShenStart},
      {BattleCore::ACTOR_BIANSHEN_END, &BianShenVisualCmpt::OnActorBianShenEnd},
      {BattleCore::ACTOR_BIANSHEN_LEFT_COUNT_CHANGE, &BianShenVisualCmpt::OnBianShenLeftCountChange},
  };
  for (const auto& [id, handler] : events) AddEntityEventListener(id, lumo::Callback<void(int32_t)>(this, handler));
}

bool BianShenVisualCmpt::CanShow() {
  if (!BattleSys::HasInstance() || !BattleSys::Instance().IsInBattle()) return false;
  GameActor* actor = OwnActor();
  return !GameActor::IsNull(actor) && actor->BindEntity() != nullptr && !actor->BindEntity()->IsDied();
}

// The payload may hold the form as unsigned or signed, so both are tried. Without an entity, or
// with another payload type, the result is 0, which the start handler takes as an end.
uint32_t BianShenVisualCmpt::FormTypeOf(int32_t eventId) {
  GameActor* actor = OwnActor();
  if (GameActor::IsNull(actor) || !actor->BindEntity()) return 0;
  const BattleCore::VisualEventParam& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  if (const auto* value = std::get_if<uint32_t>(&param)) return *value;
  if (const auto* value = std::get_if<int32_t>(&param)) return static_cast<uint32_t>(*value);
  return 0;
}

void BianShenVisualCmpt::OnActorBianShenStart(int32_t eventId) {
  const uint32_t type = FormTypeOf(eventId);
  if (!CanShow()) return;
  // A start with form 0 means there is no form to show, so the normal model comes back and the UI
  // hears an end with type 0.
  if (type == 0) {
    BianShenEnd(0);
    return;
  }
  GameActor* actor = OwnActor();
  BianShenVisualChg(*actor, BianShenConfigMgr::Instance().GetBianShenBaseConfig(type));
  CreateShowEffect();
  const uint32_t actorId = actor->BindEntity()->ActorID();
  SendUI([&](IBianShenUI& ui) { ui.BianShenStart(type, actorId); });
}

void BianShenVisualCmpt::OnActorBianShenEnd(int32_t eventId) { BianShenEnd(FormTypeOf(eventId)); }

void BianShenVisualCmpt::BianShenEnd(uint32_t bianShenType) {
  if (!CanShow()) return;
  auto* player = dynamic_cast<GamePlayer*>(OwnActor());
  // Only a GamePlayer has its model rebuilt; for another kind of actor the UI is still told of the
  // end.
  if (player) player->CreateModel(*player->BindEntity());
  SendUI([&](IBianShenUI& ui) { ui.BianShenEnd(bianShenType); });
}

void BianShenVisualCmpt::BianShenVisualChg(GameActor& actor, const ResDef::BianShenBaseConfig* row) {
  if (actor.Display()) actor.Display()->BianShenVisualChg(row);
}

void BianShenVisualCmpt::CreateShowEffect() {
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(CommonEffectID::EffectBianShen));
  GameActor* actor = OwnActor();
  if (!row || GameActor::IsNull(actor) || !EffectSys::HasInstance()) return;
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->ForceCreate = false;
  limit->LimitType = EffectNumLimitType::NotLimit;
  EffectSys::Instance().CreateWorldPosEffect(row->EffectPath, actor->Position(), actor->Forward(), row->Scale,
                                             row->DurTime, static_cast<SkillEffectSortlayer>(row->SortlayerType),
                                             row->DelayDestroyTime, limit);
}

void BianShenVisualCmpt::OnBianShenLeftCountChange(int32_t eventId) {
  GameActor* actor = OwnActor();
  // Looser than CanShow: the entity need not be alive for its count to be relayed.
  if (GameActor::IsNull(actor) || !actor->BindEntity() || !BattleSys::HasInstance()) return;
  const BattleCore::VisualEventParam& param = actor->BindEntity()->EventParam().GetCurrentParam(eventId);
  const auto* entity = std::get_if<BattleCore::Entity*>(&param);
  BattleCore::ActorEntity* mainPlayer = BattleSys::Instance().GetMainPlayerEntity();
  // The null test matters before the comparison: with no main player, a null payload would
  // otherwise equal the null mainPlayer and pass.
  if (!entity || *entity == nullptr || *entity != static_cast<BattleCore::Entity*>(mainPlayer)) return;
  SendUI([](IBianShenUI& ui) { ui.BianShenLeftCountChange(); });
}

}  // namespace LumoGame
