/*
 * Turns the level logic's events into window calls, run data updates and server reports, and
 * passes player data the other way into the level logic. SetOwner ties it to a level;
 * OnEntityEvent then reads the event's parameter from that owner and picks a handler. Handlers
 * check the parameter's type and look up the battle host and the window interfaces when they need
 * them, dropping the work if one is missing. UpdateMiJing is a second source of events: it works
 * out the realm's score from a snapshot of the field and feeds the same handler as the kernel
 * does.
 */
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/TeamGainCmpt.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/PvpPlayerInfoParam.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/logic/NormalLevelLogic.h"
#include "BattleCore/levels/logic/WuJinLevelLogic.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/levels/random/LevelSkillShopParam.h"
#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelEvents.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IMiJingUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/modes/mijing/MiJingTipsType.h"

namespace LumoGame {

namespace {

using BattleCore::EntityVisualEvent;
using BattleCore::VisualEventParam;

// Row ids in the common effect table. A relive plays both effects, each with a slot of its own.
constexpr uint32_t kReviveEffectId = 1;
constexpr uint32_t kRevive2EffectId = 36;

// The parameter as the object type it must be, or null for a missing or mistyped one.
template <class T>
const T* ObjectAs(const VisualEventParam& param) {
  // An object can arrive as a raw, a shared or a pooled pointer. A variant holds one alternative
  // at a time, so at most one of these tests matches and their order does not matter. With no
  // match the pointer stays null, and casting null gives null. The result is borrowed: ownership
  // stays with the parameter.
  const BattleCore::VisualParamObject* object = nullptr;
  if (auto* raw = std::get_if<const BattleCore::VisualParamObject*>(&param)) object = *raw;
  if (auto* shared = std::get_if<std::shared_ptr<const BattleCore::VisualParamObject>>(&param)) object = shared->get();
  if (auto* pooled = std::get_if<BattleCore::PooledVisualParam>(&param)) object = pooled->obj;
  return dynamic_cast<const T*>(object);
}

// Null covers a parameter of another kind, a null entity and an entity that is not an actor, so
// callers need one test for all three.
BattleCore::ActorEntity* ActorOf(const VisualEventParam& param) {
  auto* entity = std::get_if<BattleCore::Entity*>(&param);
  return entity ? dynamic_cast<BattleCore::ActorEntity*>(*entity) : nullptr;
}

// Empty for a parameter of another kind, which lets callers tell a real 0 from a missing value.
std::optional<int32_t> IntOf(const VisualEventParam& param) {
  if (auto* value = std::get_if<int32_t>(&param)) return *value;
  return std::nullopt;
}

// The player role of an actor entity: its creation data's player parameter.
uint64_t RoleIdOf(const BattleCore::ActorEntity* actor) {
  // 0 comes back for a null actor, for one without creation data and for one without a player
  // parameter, such as a null main player.
  const auto* data = actor ? actor->CreateData() : nullptr;
  return data && data->m_playerParam ? data->m_playerParam->roleId : 0;
}

// Null both before a host is installed and while no battle runs. Handlers that need just the host,
// such as OnLevelEnd, call GetLevelBattleHost instead.
ILevelBattleHost* RunningHost() {
  ILevelBattleHost* host = GetLevelBattleHost();
  return host && host->IsInBattle() ? host : nullptr;
}

// The offer as the record the kernel keeps: the controller tells a resent offer by its identity.
template <class T>
std::shared_ptr<const T> SharedAs(const VisualEventParam& param) {
  // A shared parameter is returned with its ownership shared, so the address stays that of the
  // kernel's record. If it is of another type the result is null, with no attempt to copy.
  if (auto* shared = std::get_if<std::shared_ptr<const BattleCore::VisualParamObject>>(&param))
    return std::dynamic_pointer_cast<const T>(*shared);
  // A raw or pooled object gives no ownership to hold on to, so it is copied and the result can
  // outlive the event. The copy has an address of its own.
  const T* object = ObjectAs<T>(param);
  return object ? std::make_shared<const T>(*object) : nullptr;
}

std::vector<uint32_t> SkillIds(const std::vector<int32_t>& list) { return {list.begin(), list.end()}; }

}  // namespace

// An entity that is not a level logic leaves the owner null, and the visual then stays idle. The
// realm's score starts afresh so that nothing counted in an earlier level runs on into this one.
void LevelLogicVisual::SetOwner(BattleCore::Entity& entity) {
  m_owner = dynamic_cast<BattleCore::BattleLevelLogic*>(&entity);
  m_miJing.Reset();
}

// The level logic frees its visual as it goes: from then on the visual answers as if no battle ran.
void LevelLogicVisual::Destroy() {
  // Clearing the owner makes Param return null and the getters give 0, null or an empty list. The
  // effect ids are set to 0 below, so a second call destroys nothing twice.
  m_owner = nullptr;
  if (m_effReviveGoID != 0) EffectSys::Instance().DestroyEffect(m_effReviveGoID, false);
  if (m_effRevive2GoID != 0) EffectSys::Instance().DestroyEffect(m_effRevive2GoID, false);
  m_effReviveGoID = 0;
  m_effRevive2GoID = 0;
}

// One revive effect on the actor's root point, in place of the slot's last one; no row, no effect.
void LevelLogicVisual::CreateReviveEffect(GameActor* actor, uint32_t effectId, uint64_t& slot) {
  // The row is looked up before the old effect is destroyed, so a missing row leaves the slot and
  // its running effect as they were.
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
  if (!row) return;
  EffectSys& effects = EffectSys::Instance();
  // A slot of 0 holds no effect. The slot is a reference to the member, so the new id written
  // below is what Destroy and the next relive will find.
  if (slot != 0) effects.DestroyEffect(slot, false);
  BattleCore::SkillDummyParam root;
  root.m_pos = BattleCore::DummyPoint::DM_ACTOR_S_ROOT;
  EffectPos* pos = EffectUtil::NewActorEffectPos(actor, root, false);
  slot = EffectUtil::KeepEffectPos(effects.CreateFollowingEffect(
      row->EffectPath, pos, actor->Forward(), row->Scale, row->DurTime, row->DelayDestroyTime, true,
      SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, EffectNumLimitParam::GetNoNumLimitParam(), false));
}

// Gives the address of the owner's own parameter, not a copy, and null when there is no owner.
const VisualEventParam* LevelLogicVisual::Param(int32_t eventId) const {
  return m_owner ? &m_owner->EventParam().GetCurrentParam(eventId) : nullptr;
}

// The event brings just its id; the value is fetched from the owner. Without an owner the event is
// dropped here, before a handler runs.
void LevelLogicVisual::OnEntityEvent(int32_t eventId) {
  const VisualEventParam* param = Param(eventId);
  if (!param) return;
  switch (eventId) {
    case EntityVisualEvent::LEVEL_SHOW_RELIVE:
      return OnShowRelive(*param);
    case EntityVisualEvent::LEVEL_END:
      return OnLevelEnd(*param);
    case EntityVisualEvent::LEVEL_MAIN_ENTITY_DECREASE_AUTORELIVE:
      return OnDecreaseAutoRelive(*param);
    case EntityVisualEvent::LEVEL_PLAYER_ENTITY_RELIVE:
      return OnPlayerRelive(*param);
    case EntityVisualEvent::LEVEL_PLAYER_LV_EXP_CHANGE:
      return OnExpChange(*param);
    case EntityVisualEvent::LEVEL_SHOW_BEGIN_COUNT_DOWN:
      // A countdown of 0 seconds is not announced.
      if (auto seconds = IntOf(*param); seconds && *seconds != 0) {
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnEnterStageLeftTime(static_cast<uint32_t>(*seconds), false);
      }
      return;
    // One handler takes all three, so the id goes along to tell a single learn, a batch and a
    // removal apart.
    case EntityVisualEvent::LEVEL_PLAYER_LEARN_SKILL:
    case EntityVisualEvent::LEVEL_PLAYER_LEARN_SKILLS:
    case EntityVisualEvent::LEVEL_PLAYER_REMOVE_LEARN_SKILL:
      return OnLearnSkill(eventId, *param);
    // The template argument names the type the parameter must have, and the member pointer names
    // the controller method that takes the offer. The next case differs in these two alone.
    case EntityVisualEvent::LEVEL_PLAYER_LEARN_BOX_SKILL:
      return OnSkillOffer<BattleCore::LevelBoxEventParam>(*param, &BattleLearnSkillCtrl::OnLearnBoxSkillEvent);
    case EntityVisualEvent::LEVEL_START_LEVEL_EVENT:
      return OnSkillOffer<BattleCore::LevelEventParam>(*param, &BattleLearnSkillCtrl::OnLearnRandomSkillEvent);
    // A monster that reaches the end position loses the battle for the player: it is stopped with
    // the same reason as the player's death.
    case EntityVisualEvent::LEVEL_MONSTER_GOTO_END_POS:
      if (ILevelBattleHost* host = GetLevelBattleHost())
        host->StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_Dead));
      return;
    case EntityVisualEvent::LEVEL_PPTT_SCORE_CHANGE:
      if (auto* ui = GameEvent::Get<IPPTuTengUI>()) ui->RefreshBattlePPTTScore(0);
      return;
    case EntityVisualEvent::LEVEL_START_ROLL_SKILL:
      return OnRollSkill(*param);
    case EntityVisualEvent::LEVEL_WAVE_COUNT_REFRESH:
      return OnWaveCount(*param);
    case EntityVisualEvent::LEVEL_WORLD_BOSS_SYNC_HP:
      return OnWorldBossHp(*param);
    case EntityVisualEvent::LEVEL_XIANDAOXUNDAN_BUY_SKILL_SHOP:
      return OnSkillShop(*param);
    case EntityVisualEvent::LEVEL_MIJING_SCORE_CHANGE:
    case EntityVisualEvent::LEVEL_MIJING_REMAIN_MONSTER_CNT:
    case EntityVisualEvent::LEVEL_MIJING_TIPS_CHANGE:
      return OnMiJingEvent(eventId, *param);
    // The guard blitz is never on (IsGuardBlitz is false), so its score events reach no window.
    case EntityVisualEvent::ACTOR_TEAM_GAIN_EFFECT:
      if (const auto* gain = ObjectAs<BattleCore::BattleTeamGainParam>(*param)) OnTeamGainStateChanged(*gain);
      return;
    case EntityVisualEvent::LEVEL_SHOW_MONSTER_WAVE:
      if (const auto* wave = ObjectAs<BattleCore::LevelMonsterWaveParam>(*param)) {
        // The wave goes to the realm's score before the interface is looked up, so it is counted
        // even when no window listens.
        m_miJing.OnWave(wave->curWave);
        if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->ShowMonsterWaveInfo(*wave);
      }
      return;
    case EntityVisualEvent::LEVEL_BOSS_SHOW_POS:
      if (const auto* boss = ObjectAs<BattleCore::LevelShowBossPosData>(*param)) {
        if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->ShowMonsterBossTips(*boss);
      }
      return;
    case EntityVisualEvent::PVP_BATTLE_PLAYER_KDDATE_CHANGE:
      if (const auto* info = ObjectAs<BattleCore::BattlePvpPlayerInfoParam>(*param)) {
        if (auto* ui = GameEvent::Get<IPvpUI>()) ui->SendBattlePvpPlayerInfo(info->Info);
      }
      return;
    case EntityVisualEvent::LEVEL_WUGUANZHENGBA_SET_RANDOM_WAVE:
      // The rival's units in wave order, 0 for a fence wave.
      WuGuanDataMgr::Instance().SetBattleUnitCfgList(std::get_if<std::vector<int32_t>>(param));
      return;
    // Events without a case here are ignored.
    default:
      return;
  }
}

// The secret realm's score, monsters left and tips, while a secret-realm battle runs; a score or tip of 0 is none.
void LevelLogicVisual::OnMiJingEvent(int32_t eventId, const VisualEventParam& param) {
  const std::optional<int32_t> value = IntOf(param);
  auto* ui = GameEvent::Get<IMiJingUI>();
  ILevelBattleHost* host = RunningHost();
  // Checked here as well as in UpdateMiJing, because kernel events reach this handler directly
  // through OnEntityEvent.
  if (!value || !ui || !host || !host->IsMiJing()) return;
  // Handled before the zero test, since 0 monsters left is a result to show: a count of 0 still
  // reaches the window, while a score change of 0 stops at the next line.
  if (eventId == EntityVisualEvent::LEVEL_MIJING_REMAIN_MONSTER_CNT) return ui->ShowRemainMonsterCnt(*value);
  if (*value == 0) return;
  if (eventId == EntityVisualEvent::LEVEL_MIJING_SCORE_CHANGE) return ui->ShowMiJingScoreChange(*value);
  ui->ShowTipsChange(static_cast<MiJingTipsType>(*value));
}

// The kernel keeps no score of the realm: the visual counts it from the hero's kills and the field, and raises
// the realm's events as the level would, through the same checks.
void LevelLogicVisual::UpdateMiJing() {
  ILevelBattleHost* host = RunningHost();
  // MiJingFrame reads the owner's context without testing it, so an owner with a context must be
  // assured before the call.
  if (!m_owner || !m_owner->HasContext() || !host || !host->IsMiJing()) return;
  for (const auto& [eventId, value] : m_miJing.Update(MiJingFrame(*host))) OnMiJingEvent(eventId, value);
}

// Takes one snapshot of the field for the score: kills, living enemy monsters and items still to
// collect. The caller must have checked that the owner and its context exist. A part that cannot
// be read, such as the kills without a player entity, keeps the frame's default.
MiJingBattleScore::Frame LevelLogicVisual::MiJingFrame(const ILevelBattleHost& host) const {
  MiJingBattleScore::Frame frame;
  if (const auto* hero = dynamic_cast<const BattleCore::PlayerEntity*>(host.GetMainPlayerEntity()))
    frame.kills = hero->killMonsterNumber();
  for (BattleCore::ActorEntity* actor : m_owner->Context().actorMgr->Actors()) {
    const auto* monster = dynamic_cast<const BattleCore::MonsterEntity*>(actor);
    // Dead and destroyed actors can still be in the manager's list, so they are filtered out along
    // with actors that are not monsters or not real ones.
    if (!monster || monster->IsDestroyed() || monster->IsDied() || !monster->IsRealMonster()) continue;
    // Monsters on another side than the defenders', such as any fighting for the player, stay out
    // of the count.
    if (monster->Side() != BattleCore::ActorEntitySide::SideDef) continue;
    const ResDef::MonsterCfg* row = MonsterCfgMgr::Instance().GetMonsterCfg(monster->MonsterID());
    const BattleCore::ActorData& data = monster->Data();
    // Health is the sum over all bars: MaxHP times HpCount, plus the HP of the current bar. The
    // first factor is widened to 64 bits before multiplying, as the product can pass the 32-bit
    // range: 1,000,000,000 times 3 plus 500 gives 3,000,000,500. Without a table row the monster
    // is not elite.
    frame.monsters.push_back({.actorId = monster->ActorID(),
                              .boss = monster->IsBoss(),
                              .elite = row != nullptr && row->ShowEliteIcon == 1,
                              .casting = monster->CurrState() == BattleCore::ActorStateID::Skill,
                              .health = int64_t{data.AttrData().MaxHP} * data.HpCount() + data.HP()});
  }
  // Other level kinds, and normal levels without a collection manager, leave the item count at its
  // default.
  if (const auto* level = dynamic_cast<const BattleCore::NormalLevelLogic*>(m_owner.Get())) {
    if (const BattleCore::LevelCollectItemMgr* items = level->CollectItems())
      frame.collectItems = static_cast<int32_t>(
          std::ranges::count_if(items->Items(), [](const auto& item) { return !item->IsFinish(BattleCore::FP()); }));
  }
  return frame;
}

// Hands a skill offer to the learn controller if it is meant for the local player. It works on a
// shared pointer because the controller takes the offer as one and can keep it after the event is
// over.
template <class T>
void LevelLogicVisual::OnSkillOffer(const VisualEventParam& param,
                                    void (BattleLearnSkillCtrl::*take)(std::shared_ptr<const T>)) {
  ILevelBattleHost* host = RunningHost();
  std::shared_ptr<const T> offer = SharedAs<T>(param);
  if (m_isVisitMode || !host || !offer) return;
  // The role is compared before the offer is moved on below, since the move leaves the pointer
  // empty.
  if (offer->RoleId != RoleIdOf(host->GetMainPlayerEntity())) return;
  (host->GetLevelMgr().LearnSkillCtrl().*take)(std::move(offer));
}

// The rotating level's skill shop opens for the local player's own offers.
void LevelLogicVisual::OnSkillShop(const VisualEventParam& param) {
  ILevelBattleHost* host = RunningHost();
  // The window gets the offer by reference for the length of the call, so a borrowed pointer is
  // enough and no shared record is needed, unlike in OnSkillOffer.
  const auto* offer = ObjectAs<BattleCore::LevelSkillShopEventParam>(param);
  if (m_isVisitMode || !host || !offer) return;
  if (offer->RoleId != RoleIdOf(host->GetMainPlayerEntity())) return;
  if (auto* ui = GameEvent::Get<IXDXDUI>()) ui->ShowXDXDSkillShopUI(*offer);
}

void LevelLogicVisual::OnShowRelive(const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  BattleCore::ActorEntity* actor = ActorOf(param);
  if (m_isVisitMode || !host || !actor) return;
  // Matches by role id, not by entity pointer, so the window opens for the local role whichever
  // entity object the event carries.
  if (RoleIdOf(actor) == RoleIdOf(host->GetMainPlayerEntity())) host->GetLevelMgr().ShowReliveUI();
}

// Visit mode does not stop this one: the host hears of the end of a watched battle too.
void LevelLogicVisual::OnLevelEnd(const VisualEventParam& param) {
  const auto* end = ObjectAs<BattleCore::BattleEndReasonParam>(param);
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!end || !host) return;
  host->OnLevelEnd(static_cast<int32_t>(end->m_endReason));
  // Just one end reason also raises the kill event, and it does so after the host has been told of
  // the end.
  if (end->m_endReason == BattleCore::BattleEndReason::Reason_KillAllMonster) {
    LevelEvents::OnKillAny();
  }
}

void LevelLogicVisual::OnDecreaseAutoRelive(const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  BattleCore::ActorEntity* actor = ActorOf(param);
  // Other players' relives are not reported: the entity must be the very one the host controls.
  if (m_isVisitMode || !host || !actor || actor != host->GetMainPlayerEntity()) return;
  const BattleCore::ActorData& data = actor->Data();
  // Sends the values as they stand now. MP is a fixed-point number and goes out in its raw form,
  // so no fraction is lost, but the receiver must read it as raw.
  LevelNetMsgMgr::Instance().ReportLevelRunDataReq(data.HP(), data.MP().RawValue(), data.AutoReliveCnt, data.Shield(),
                                                   data.NoDeathCount());
}

// The effects play on whichever player revived, in visit mode too, while the relive window closes
// for the controlled player alone.
void LevelLogicVisual::OnPlayerRelive(const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  BattleCore::ActorEntity* actor = ActorOf(param);
  if (!actor) return;
  if (auto* view = dynamic_cast<GameActor*>(actor->visual); view && !GameActor::IsNull(view)) {
    // The two slots belong to the level's visual and not to the actor, so a later relive replaces
    // the effects of an earlier one, even on another player.
    CreateReviveEffect(view, kReviveEffectId, m_effReviveGoID);
    CreateReviveEffect(view, kRevive2EffectId, m_effRevive2GoID);
  }
  if (host && actor == host->GetMainPlayerEntity()) {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseReliveUI();
  }
}

void LevelLogicVisual::OnExpChange(const VisualEventParam& param) {
  const auto* exp = ObjectAs<BattleCore::ExpParam>(param);
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!exp || !host) return;
  // Updates the role named in the event, which need not be the local player; a role without run
  // data is passed over.
  if (BattleRunData* run = host->RunDatas().GetRunData(exp->roleId))
    run->OnLevelResult(exp->newLv, static_cast<uint32_t>(exp->newExp));
}

void LevelLogicVisual::OnLearnSkill(int32_t eventId, const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!host) return;
  if (eventId == EntityVisualEvent::LEVEL_PLAYER_LEARN_SKILLS) {
    // Comes before the checks below, so an open pick closes even when the parameter is unusable or
    // the mode is not the endless one.
    ClosePickAsTheFightStarts(*host);
    const auto* skills = ObjectAs<BattleCore::LearnSkillsParam>(param);
    // A batch is written to the run data in a running endless battle alone; in other modes it does
    // no more than close the pick.
    if (!skills || !RunningHost() || !host->IsEndless()) return;
    std::vector<uint32_t> ids;
    for (const auto& skill : skills->SkillList) ids.push_back(static_cast<uint32_t>(skill.SkillId));
    host->RunDatas().LearnSkill(skills->RoleId, ids);
    return;
  }
  // A single learn and a removal carry the same parameter type, so the event id decides between
  // adding and removing. The batch has returned above, which leaves the removal for the else
  // branch.
  const auto* skill = ObjectAs<BattleCore::LearnSkillParam>(param);
  if (!skill) return;
  if (eventId == EntityVisualEvent::LEVEL_PLAYER_LEARN_SKILL) {
    host->RunDatas().LearnSkill(skill->RoleId, SkillIds(skill->SkillList));
  } else {
    host->RunDatas().RemoveLearnSkill(skill->RoleId, SkillIds(skill->SkillList));
  }
}

// The start skills are learned as the fight begins, whichever of the pick's two ends came first: the battle's own
// timer or the window's start. A pick still open then closes.
void LevelLogicVisual::ClosePickAsTheFightStarts(ILevelBattleHost& host) {
  auto* ui = GameEvent::Get<IBattleUI>();
  // A spectator made no pick, so there is no window to close.
  if (m_isVisitMode || !ui) return;
  if (host.IsWorldBoss()) {
    ui->CloseWorldBossLearnSkill();
  } else if (host.IsEndless()) {
    ui->CloseEndlessStartSkillUI();
  }
}

void LevelLogicVisual::OnTeamGainStateChanged(const BattleCore::BattleTeamGainParam& param) {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnActorTeamGainStateChg(param.roleid, param.needChange);
}

// The skills rolled at a mode's start go to that mode's start-skill window.
void LevelLogicVisual::OnRollSkill(const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  const auto* roll = ObjectAs<BattleCore::BattleRollSkillEventParam>(param);
  auto* ui = GameEvent::Get<IBattleUI>();
  if (m_isVisitMode || !host || !roll || !ui) return;
  // The first mode that matches takes the roll, and a roll in a mode not listed here is dropped.
  if (host->IsEndless()) {
    ui->ShowEndlessStartSkillUI(*roll);
  } else if (host->IsWorldBoss()) {
    ui->ShowWorldBossLearnSkill(*roll);
  } else if (host->IsWuGuanZhengBa()) {
    // The list is stored before the window is asked to open, so it is already in the manager when
    // the window shows.
    WuGuanDataMgr::Instance().SetBattleSkillList(roll);
    if (auto* wuGuan = GameEvent::Get<IWuGuanUI>()) wuGuan->ShowWuGuanBattleStartUI(*roll);
  }
}

void LevelLogicVisual::OnWaveCount(const VisualEventParam& param) {
  ILevelBattleHost* host = GetLevelBattleHost();
  std::optional<int32_t> wave = IntOf(param);
  if (!host || !wave) return;
  // The wave is stored before the interface is looked up, so the manager stays current even with
  // no window listening.
  if (host->IsWuGuanZhengBa()) WuGuanDataMgr::Instance().CurrBattleWave = *wave;
  if (host->IsEndless() || host->IsWuGuanZhengBa() || host->IsXianDaoXunDan()) {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshWaveCount(*wave);
  }
}

// The list holds the boss's actor id first and the damage second. A shorter list is ignored, and
// so is an id that belongs to no actor or to one that is not a world boss.
void LevelLogicVisual::OnWorldBossHp(const VisualEventParam& param) {
  const auto* list = std::get_if<std::vector<int32_t>>(&param);
  if (!list || list->size() < 2 || !m_owner || !m_owner->HasContext()) return;
  BattleCore::ActorEntity* boss = m_owner->Context().actorMgr->GetActorById(static_cast<uint32_t>((*list)[0]));
  if (!boss || !boss->IsWorldBoss()) return;
  const BattleCore::ActorData& data = boss->Data();
  // Held in 64 bits so that the next line's product is too. With MaxHP 1000, HpCount 2 and HP 300
  // the total is 2300.
  const int64_t maxHp = data.AttrData().MaxHP;
  const int64_t hp = maxHp * data.HpCount() + data.HP();
  // isWorldBoss can be set outright, as an actor that is not one has already been turned away.
  const BossHpActor actor{.actorId = boss->ActorID(),
                          .isMonster = boss->ActorType() == BattleCore::ActorEntityType::eMonster,
                          .isBoss = boss->IsBoss(),
                          .isWorldBoss = true,
                          .maxHp = maxHp};
  BattleBossHpHelp::Add(actor, {.damage = (*list)[1]}, hp);
}

// This and the next two methods push data into the level logic. Without an owner the call is
// dropped silently, so data sent before SetOwner or after Destroy is not kept for later.
void LevelLogicVisual::SyncPlayerData(uint64_t roleID, int32_t hp, int32_t reliveNum, int32_t noDeathCount,
                                      int32_t shield) {
  if (m_owner) m_owner->SyncPlayerEntityData(roleID, hp, reliveNum, noDeathCount, shield);
}

void LevelLogicVisual::SyncPlayerAttr(uint64_t roleID, const BattleCore::ActorAttrData& attr) {
  if (m_owner) m_owner->SyncPlayerEntityAttr(roleID, attr);
}

void LevelLogicVisual::SyncPlayerSkill(uint64_t roleID, uint32_t skillID) {
  if (m_owner) m_owner->SyncPlayerSkill(roleID, skillID);
}

// 0 also stands for having no level, so it does not prove that the skill is unlearned.
int32_t LevelLogicVisual::GetPlayerSkillLevel(uint64_t roleID, uint32_t skillID) const {
  return m_owner ? m_owner->GetPlayerSkillLevel(roleID, skillID) : 0;
}

// The data belongs to the level logic and is lent out; ask again instead of keeping the pointer,
// as it is null here once the owner is gone.
BattleCore::BattleLogicData* LevelLogicVisual::GetBattleLogicData() const {
  return m_owner ? m_owner->GetBattleLogicData() : nullptr;
}

// The kernel's times are fixed-point and are turned into floats for the game side. With no owner
// this and the two getters below give 0.
float LevelLogicVisual::GetRefreshMonsterTime() const {
  return m_owner ? m_owner->GetRefreshMonsterTime().AsFloat() : 0;
}

float LevelLogicVisual::GetMaxRefreshMonsterTime() const {
  return m_owner ? m_owner->GetMaxRefreshMonsterTime().AsFloat() : 0;
}

float LevelLogicVisual::GetCurBattleLimitTime() const {
  return m_owner ? m_owner->GetCurBattleLimitTime().AsFloat() : 0;
}

// An empty list comes back both without an owner and when the level logic has no list for the
// role. The result is the caller's own copy.
std::vector<int32_t> LevelLogicVisual::GetPlayerSkillLibraryList(uint64_t roleId) const {
  if (!m_owner) return {};
  return m_owner->GetPlayerSkillLibraryList(roleId).value_or(std::vector<int32_t>{});
}

}  // namespace LumoGame
