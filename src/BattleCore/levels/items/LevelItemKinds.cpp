/*
 * Turns contact with a map item into an effect: a timer drives Step in traps, ice, grass and
 * linked teleporter pads, and Step overlaps the item's box with actors of the wanted sides, then
 * adds buffs, sends visual events or teleports. OnInit starts the timer and OnDestroy must stop
 * it, because the callback is bound to the item. An item can ask the level logic to destroy it in
 * the middle of its own Step, and the loops then carry on, so they rely on the object staying
 * alive until Step returns. Beds have no timer and just answer who may use a build slot.
 */
#include "BattleCore/levels/items/LevelItemKinds.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/ActorPhysics.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffState.h"

namespace BattleCore {

namespace {

// The AutoDestroy value in the item's config that removes it once it has acted on an actor; any
// other value keeps it.
constexpr uint32_t kAutoDestroy = 1;
// Interval of 0.1 shared by ice and grass, which are checked less often than the traps and pads on
// frame timers.
const FP kGrassStep = FP::EN1;

bool Contains(const std::vector<uint32_t>& list, uint32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

ActorEntitySideFilter SideOnly(ActorEntitySide side) { return ActorEntitySideFilter(side, false); }

// A buff id of 0 in the config means no buff. The promote value carries a trap's computed damage;
// ice and grass leave it at zero.
void AddItemBuff(ActorEntity& actor, uint32_t buffId, FP promote = FP::Zero) {
  if (buffId != 0 && actor.BuffMgr) actor.BuffMgr->AddBuff(static_cast<int32_t>(buffId), nullptr, false, 0, promote);
}

}  // namespace

// The item's position is the centre of its first unit cell; the box covers Width × Height cells from there.
TSVector LevelItemBoxEntity::CornerBoxCenter() const {
  // A width of 3 with the item at x = 4 gives 4 + (1.5 - 0.5) = 5, so the box spans 3.5 to 6.5. A
  // 1 × 1 item keeps its own position.
  const TSVector& pos = transform->position();
  return TSVector(pos.x + (m_itemCfg->Width * FP::Half - FP::Half), pos.y,
                  pos.z + (m_itemCfg->Height * FP::Half - FP::Half));
}

// Without physics the list stays empty, so callers loop over nothing instead of the hits of an
// earlier step.
void LevelItemBoxEntity::SearchBox(const TSVector& center, const ActorEntitySideFilter& filter, ActorList& hits) {
  hits.clear();
  if (ActorPhysics* physics = Context().actorMgr->Physics())
    physics->BoxOverlapActor(center, m_itemCfg->Width, m_itemCfg->Height, transform->forward(), hits, filter, false);
}

// Every side but none and the defenders: the players' side, the PvP sides and NPCs.
ActorEntitySideFilter LevelItemBoxEntity::NotDefSide() { return ActorEntitySideFilter(ActorEntitySide::SideDef, true); }

// A derived trap that overrides this must set its own state first and then call it, or it never
// steps.
void TrapEntity::OnInit() {
  Context().timerMgr->CreateLoopFrameTimer(m_updateTimer, "trap update timer", FTimerAction(this, &TrapEntity::Step));
}

// The delayed removal is cancelled too, so it cannot fire for an item that its piece has already
// removed.
void TrapEntity::OnDestroy() {
  Context().timerMgr->DestroyTimer(m_updateTimer);
  Context().timerMgr->DestroyTimer(m_delayDestroyTimer);
}

// OnUpdate comes before the collision check, so spikes hit in the same step that raises them and a
// wheel is tested where it has just moved.
void TrapEntity::Step() {
  FlushVisualEvent();
  OnUpdate();
  CheckCollision();
}

void TrapEntity::CheckCollision() {
  if (!m_itemCfg || !NeedCheckCollision()) return;
  SearchBox(CornerBoxCenter(), NotDefSide(), m_listHit);
  for (size_t i = 0; i < m_listHit.size(); ++i) {
    ActorEntity* actor = m_listHit[i];
    // Actors in this buff state are passed over entirely: they take no buff, show no hit effect
    // and do not trigger the trap's auto-destroy.
    if (actor->CheckSetBuffStateId(static_cast<int32_t>(BuffStateID::BUFF_STATE_NO_TRAP_DAMAGE))) continue;
    DoTrapDamage(*actor);
  }
}

FP TrapEntity::CalcDamage() const {
  const LevelBaseConfig* level = Logic() ? Logic()->GetCurLevelBaseCfg() : nullptr;
  return level ? m_itemCfg->Atk * (FP::One + level->AttackAddRate) : m_itemCfg->Atk;
}

// The trap does not touch health itself; the damage travels as the promote value of the buff. This
// runs for each actor hit in each step, so how often damage lands is up to the buff.
void TrapEntity::DoTrapDamage(ActorEntity& actor) {
  if (!m_itemCfg) return;
  const FP promote = m_itemCfg->Atk != FP::Zero ? CalcDamage() : FP::Zero;
  AddItemBuff(actor, m_itemCfg->BuffId, promote);
  BattleLevelLogic* logic = Logic();
  if (m_itemCfg->DotEff != 0 && logic && logic->GetLogicInfo()) {
    const TSVector& pos = transform->position();
    // Snaps the effect to a whole cell offset from the item and keeps it from falling before the
    // first cell. With the item at x = 4, an actor at 6.3 gives floor(2.3) = 2 and the effect
    // shows at 6; an actor at 3.8 gives -1, raised to 0.
    FP dx = FP::Floor(actor.Position().x - pos.x), dz = FP::Floor(actor.Position().z - pos.z);
    if (dx <= FP::Zero) dx = FP::Zero;
    if (dx >= m_itemCfg->Width) dx = m_itemCfg->Width;
    if (dz <= FP::Zero) dz = FP::Zero;
    if (dz >= m_itemCfg->Height) dz = m_itemCfg->Height;
    SendVisualEvent(LEVEL_TRAP_DOT_EFF, pos + TSVector(dx, FP::Zero, dz), true, false);
  }
  if (m_itemCfg->AutoDestroy != kAutoDestroy || !logic) return;
  // With a delay the trap goes on stepping, and hitting, until the timer fires. The callback
  // fetches the logic again at that moment instead of keeping the pointer from now.
  if (m_itemCfg->AutoDestroyDelayTime > FP::Zero) {
    m_delayDestroyTimer = Context().timerMgr->CreateOnceTimer(
        "trap AutoDestroyDelayTime", m_itemCfg->AutoDestroyDelayTime, FTimerAction(this, [this] {
          if (BattleLevelLogic* owner = Logic()) owner->DestroyItem(*this);
        }));
  } else {
    logic->DestroyItem(*this);
  }
}

void JianciTrapEntity::OnInit() {
  m_chgInterval = FP(2);
  TrapEntity::OnInit();
}

void JianciTrapEntity::OnUpdate() {
  const FP now = Context().time;
  // Zero means no change is scheduled yet, so the first step raises the spikes at once. Raised at
  // 10, they drop at 12 and rise again at 14. The next change counts from the current time, so a
  // late step shifts the ones after it.
  if (m_nextChgTime != FP::Zero && now < m_nextChgTime) return;
  m_nextChgTime = now + m_chgInterval;
  m_isVisible = !m_isVisible;
  SendVisualEvent(LEVEL_JIANCI_TRAP_VISIBLE_CHG, m_isVisible, true, false);
}

// The start position is read here, so the item must be placed before Init; every later position is
// computed from it. The base call comes last because it starts the timer that uses these fields.
void WheelTrapEntity::OnInit() {
  m_direct = FP::One;
  m_curVal = FP::Zero;
  m_speed = FP::EN1;
  m_isHoriz = m_itemCfg->Width > FP::One;
  m_maxVal = m_isHoriz ? m_itemCfg->Width : m_itemCfg->Height;
  m_initPos = transform->position();
  TrapEntity::OnInit();
}

void WheelTrapEntity::OnUpdate() {
  // Speed is a distance per step, not per second: a width of 3 takes about 30 steps out and 30
  // back.
  m_curVal += m_speed * m_direct;
  // Clamping to the end along with the turn matters: an overshoot left in place could still be
  // past the end on the next step and flip the direction again.
  if (m_curVal >= m_maxVal) {
    m_direct = -m_direct;
    m_curVal = m_maxVal;
  }
  if (m_curVal <= FP::Zero) {
    m_direct = -m_direct;
    m_curVal = FP::Zero;
  }
  const TSVector& init = m_initPos;
  transform->position(m_isHoriz ? TSVector(init.x + m_curVal, init.y, init.z)
                                : TSVector(init.x, init.y, init.z - m_curVal));
}

void IceEntity::OnInit() {
  Context().timerMgr->CreateLoopTimer(m_updateTimer, "grass update timer", kGrassStep,
                                      FTimerAction(this, &IceEntity::Step));
}

void IceEntity::OnDestroy() { Context().timerMgr->DestroyTimer(m_updateTimer); }

// The buff is added again on every step for each actor on the ice, with no wait per actor and no
// check for trap immunity.
void IceEntity::Step() {
  FlushVisualEvent();
  OnUpdate();
  if (!m_itemCfg || !NeedCheckCollision()) return;
  SearchBox(CornerBoxCenter(), NotDefSide(), m_listHit);
  for (size_t i = 0; i < m_listHit.size(); ++i) {
    AddItemBuff(*m_listHit[i], m_itemCfg->BuffId);
    if (m_itemCfg->AutoDestroy == kAutoDestroy && Logic()) Logic()->DestroyItem(*this);
  }
}

void GrassEntity::OnInit() {
  Context().timerMgr->CreateLoopTimer(m_updateTimer, "grass update timer", kGrassStep,
                                      FTimerAction(this, &GrassEntity::Step));
}

void GrassEntity::OnDestroy() { Context().timerMgr->DestroyTimer(m_updateTimer); }

// The order makes leaving visible without tracking who left. If a player was inside last step, all
// players on the attacking side are first sent intensity 1, and PlayerPass then sends 0 to those
// still inside. A player who stays ends the step at 0, one who stepped out ends at 1.
void GrassEntity::Step() {
  FlushVisualEvent();
  OnUpdate();
  if (!m_itemCfg || !NeedCheckCollision()) return;
  MonsterPass();
  if (m_havePlayerEnter) {
    if (const ActorList* attackers = Context().actorMgr->GetAllActorsBySide(ActorEntitySide::SideAtk)) {
      for (size_t i = 0; i < attackers->size(); ++i) {
        ActorEntity* actor = (*attackers)[i];
        if (actor->ActorType() != ActorEntityType::eGamePlayer) continue;
        actor->SendVisualEvent(ACTOR_GRASS_INTENSITY, int32_t{1}, true, false);
        // Cleared here and set again by PlayerPass while someone is still inside, so an empty
        // patch stops sending events after one reset.
        m_havePlayerEnter = false;
      }
    }
  }
  PlayerPass();
}

// Slows each monster at most once per DotTime: with DotTime 1, a hit at 5.0 blocks further ones
// until 6.0. The times are kept after an actor leaves, so stepping out and back does not shorten
// the wait.
void GrassEntity::MonsterPass() {
  const FP now = Context().time;
  SearchBox(CornerBoxCenter(), SideOnly(ActorEntitySide::SideDef), m_listHit);
  for (size_t i = 0; i < m_listHit.size(); ++i) {
    ActorEntity* actor = m_listHit[i];
    if (actor->IsDied()) continue;
    auto last = m_dotActorDic.find(actor->ActorID());
    if (last != m_dotActorDic.end() && now - last->second < m_itemCfg->DotTime) continue;
    m_dotActorDic[actor->ActorID()] = now;
    // Other defenders get no buff, yet they still start a wait and can use up an auto-destroy
    // patch.
    if (actor->ActorType() == ActorEntityType::eMonster) AddItemBuff(*actor, m_itemCfg->ForMonsterBuffId);
    if (m_itemCfg->AutoDestroy == kAutoDestroy && Logic()) Logic()->DestroyItem(*this);
  }
}

void GrassEntity::PlayerPass() {
  SearchBox(CornerBoxCenter(), SideOnly(ActorEntitySide::SideAtk), m_listPlayerHit);
  for (size_t i = 0; i < m_listPlayerHit.size(); ++i) {
    ActorEntity* actor = m_listPlayerHit[i];
    if (actor->ActorType() != ActorEntityType::eGamePlayer) continue;
    actor->SendVisualEvent(ACTOR_GRASS_INTENSITY, int32_t{0}, true, false);
    m_havePlayerEnter = true;
    if (m_itemCfg->AutoDestroy == kAutoDestroy && Logic()) Logic()->DestroyItem(*this);
  }
}

// Takes the target's config id from param[0] and the loading time from param[1]. If either is zero
// no timer starts and the pad sends nobody away, but other pads can still use it as a target.
void TeleporterPos::OnInit() {
  if (!m_itemCfg) return;
  m_targetPosId = static_cast<uint32_t>(m_itemCfg->param[0].AsInt());
  m_castTime = m_itemCfg->param[1];
  if (m_targetPosId == 0 || m_castTime == FP::Zero) return;
  Context().timerMgr->CreateLoopFrameTimer(m_updateTimer, "TeleporterPos update timer",
                                           FTimerAction(this, &TeleporterPos::Step));
}

void TeleporterPos::OnDestroy() { Context().timerMgr->DestroyTimer(m_updateTimer); }

FP TeleporterPos::GetLoadingBeginTime(uint32_t actorId) const {
  auto it = m_beginTimeDic.find(actorId);
  return it == m_beginTimeDic.end() ? FP::Zero : it->second;
}

bool TeleporterPos::IsLoading(uint32_t actorId) const { return Contains(m_loadingActorId, actorId); }

// Called on the destination pad when an actor arrives. Without the mark, two pads that target each
// other would send a waiting player back and forth.
void TeleporterPos::SetTeleporterEndState(uint32_t actorId) {
  if (!Contains(m_teleporterEndIdList, actorId)) m_teleporterEndIdList.push_back(actorId);
}

// Collisions come first, so a player who has just stepped off is dropped before the loading times
// are tested.
void TeleporterPos::Step() {
  FlushVisualEvent();
  CheckCollision();
  CheckTeleport();
}

// Keeps the id list and the begin times in step. It erases from m_loadingActorId, so it must not
// be called inside a range loop over that list.
void TeleporterPos::StopLoading(uint32_t actorId) {
  std::erase(m_loadingActorId, actorId);
  m_beginTimeDic.erase(actorId);
  SendVisualEvent(LEVEL_TELEPORTER_POS_LOADING_CHG, {}, true, false);
}

void TeleporterPos::CheckCollision() {
  m_listHit.clear();
  if (ActorPhysics* physics = Context().actorMgr->Physics())
    physics->BoxOverlapActor(GetCenterPos(), m_itemCfg->Width, m_itemCfg->Height, transform->forward(), m_listHit,
                             SideOnly(ActorEntitySide::SideAtk), false);
  // An actor that arrived here is ignored until it steps off the pad.
  m_tmpIdList.clear();
  // Walks backwards because erasing shifts the later entries. m_tmpIdList collects the arrived
  // actors still standing here, and the marks of the others are dropped just after.
  for (size_t i = m_listHit.size(); i-- > 0;) {
    const uint32_t id = m_listHit[i]->ActorID();
    if (!Contains(m_teleporterEndIdList, id)) continue;
    m_listHit.erase(m_listHit.begin() + static_cast<std::ptrdiff_t>(i));
    m_tmpIdList.push_back(id);
  }
  std::erase_if(m_teleporterEndIdList, [this](uint32_t id) { return !Contains(m_tmpIdList, id); });
  // Also backwards, since StopLoading removes the id from the list being walked. Stepping off
  // loses all progress; coming back starts from zero.
  for (size_t i = m_loadingActorId.size(); i-- > 0;) {
    const uint32_t id = m_loadingActorId[i];
    const bool onPad =
        std::any_of(m_listHit.begin(), m_listHit.end(), [id](ActorEntity* a) { return a->ActorID() == id; });
    if (!onPad) StopLoading(id);
  }
  for (ActorEntity* actor : m_listHit) {
    if (IsLoading(actor->ActorID())) continue;
    m_loadingActorId.push_back(actor->ActorID());
    m_beginTimeDic[actor->ActorID()] = Context().time;
    SendVisualEvent(LEVEL_TELEPORTER_POS_LOADING_CHG, {}, true, false);
  }
}

void TeleporterPos::CheckTeleport() {
  const FP now = Context().time;
  m_tmpIdList.clear();
  for (uint32_t id : m_loadingActorId) {
    auto begin = m_beginTimeDic.find(id);
    // With a loading time of 1, a player who stepped on at 5.0 leaves on the first step at or
    // after 6.0.
    if (begin == m_beginTimeDic.end() || now - begin->second < m_castTime) continue;
    // Recorded before the target is looked up, so with no target the loading still ends, and the
    // next step starts it again if the player has not moved.
    m_tmpIdList.push_back(id);
    ActorEntity* actor = Context().actorMgr->GetActorById(id);
    LevelItemEntity* target = Logic() ? Logic()->GetItemEntityByCfgId(m_targetPosId) : nullptr;
    if (!actor || !target) continue;
    const TSVector center = target->GetCenterPos();
    // Height and facing stay the actor's own; only x and z come from the target.
    actor->transform->SetInitPos(TSVector(center.x, actor->Position().y, center.z), actor->transform->forward());
    if (auto* pad = dynamic_cast<TeleporterPos*>(target)) pad->SetTeleporterEndState(id);
  }
  // The removals wait until the loop above has ended, because StopLoading changes the list it
  // iterates.
  const std::vector<uint32_t> finished = m_tmpIdList;
  for (uint32_t id : finished) StopLoading(id);
}

// The bed's index is the first placement parameter, or 0 without one. Beds register themselves
// only when the level runs the god-tree logic.
void MapItemBedEntity::OnInit() {
  if (!m_data.m_Params.empty()) m_index = m_data.m_Params[0].AsInt();
  if (auto* godTree = dynamic_cast<BattleGodTreeLevelLogic*>(Logic())) godTree->AddMapItemBedEntity(this);
}

void MapItemBedEntity::UpdateDataInfo(GodTreePositionPlanType planType, GodTreePositionPlayerType playerType) {
  m_positionPlanType = planType;
  m_positionPlayerType = playerType;
  UpdateOwnEntity();
}

// A bed goes to the player of its seat. A battle of one player makes every bed public, and every bed is then that
// player's, whatever seat the plan gives it: a seat of nobody would leave the bed closed to the only player.
void MapItemBedEntity::UpdateOwnEntity() {
  // A nonpublic plan leaves the current owner as it is, which is nobody until one is set.
  if (m_positionPlanType == GodTreePositionPlanType::GODTREE_PLAN_NONPUBLIC) return;
  const auto& players = Context().actorMgr->GetPlayerEntityList();
  BattleLevelLogic* logic = Logic();
  if (players.size() == 1 && logic && !logic->IsMultiPlayer()) {
    m_ownEntity = players[0];
    return;
  }
  for (size_t i = 0; i < players.size(); ++i) {
    const ActorEntityCreateData* data = players[i]->CreateData();
    if (!data || !data->m_playerParam) continue;
    // TeamIndex counts from 0 and the seat types from 1, so index 0 is the captain's seat and
    // index 1 the first member's. If no player matches, the previous owner stays.
    if (data->m_playerParam->GodTreeData.TeamIndex + 1 == static_cast<int32_t>(m_positionPlayerType))
      m_ownEntity = players[i];
  }
}

// A nonpublic bed answers to its owner with or without a building, a public one only once
// something is built on it. An empty public bed is refused here to everyone, owner included.
bool MapItemBedEntity::CheckCanOperate(ActorEntity* actor) const {
  if (m_positionPlanType == GodTreePositionPlanType::GODTREE_PLAN_NONPUBLIC ||
      (m_positionPlanType == GodTreePositionPlanType::GODTREE_PLAN_PUBLIC && m_haveBuilding))
    return CheckIsOwnActor(actor);
  return false;
}

// Compares role ids, not pointers, so another entity of the same role still counts as the owner.
// The type checks must precede the casts, which are valid only for players.
bool MapItemBedEntity::CheckIsOwnActor(ActorEntity* actor) const {
  ActorEntity* own = m_ownEntity.Get();
  if (!actor || !own || actor->ActorType() != ActorEntityType::eGamePlayer ||
      own->ActorType() != ActorEntityType::eGamePlayer)
    return false;
  return static_cast<PlayerEntity*>(actor)->m_roleId == static_cast<PlayerEntity*>(own)->m_roleId;
}

}  // namespace BattleCore
