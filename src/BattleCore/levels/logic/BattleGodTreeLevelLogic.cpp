/*
 * Runs a wave level in which players spend spirit energy on NPC machines during rest waves. OnInit
 * builds the parts, OnGameStart creates the players, teaches their skills and starts the first
 * wave, and OnUpdate then drives the managers. Player orders arrive through HandelActorOperate,
 * which lets them pass only in a rest wave and only from a living actor. Two maps keyed by the
 * same slot index hold the state: m_dictMapItemBedEntity the slots, m_dictCreateNpcData the
 * machines on them. The energy itself is kept in each player's ActorBootyCmpt, so every payment
 * goes through Purse.
 */
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/items/LevelItemMgr.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// Gives null both for a null actor and for one that is not a player, so callers need only the one
// check.
ActorBootyCmpt* Purse(ActorEntity* actor) {
  auto* player = dynamic_cast<PlayerEntity*>(actor);
  return player ? player->GetBootyMgr() : nullptr;
}

}  // namespace

BattleGodTreeLevelLogic::BattleGodTreeLevelLogic() { m_levelLogicType = LevelLogicType::GodTreeLevelType; }

// Defined here because the header only forward-declares ShenJiEntry, and destroying
// m_systemEntries needs the full type.
BattleGodTreeLevelLogic::~BattleGodTreeLevelLogic() = default;

bool BattleGodTreeLevelLogic::OnInit() {
  m_dictMapItemBedEntity.clear();
  m_battleLogicData.HavePvpLevelData = false;
  m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
  CreateItemMgr();
  CreateMapCtrl();
  CreateCollectItemMgr();
  CreateBornPosMgr();
  SubscribeActorEvents();
  return true;
}

bool BattleGodTreeLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  return StartTimedLevel(levelId);
}

// The order matters: players must exist before skills can be given to them, and the skills are
// given before the first wave is started.
void BattleGodTreeLevelLogic::OnGameStart() {
  m_dictCreateNpcData.clear();
  StartCamera();
  CreatePlayers(true, true);
  AddAllPlayMoney(0);
  if (BattleCameraMgr* camera = OwnBattle().CameraMgr) {
    const int32_t view = GodTreeConfigMgr::Instance().GetIntParam(GodTreeFuncID::DEF_RAISE_VIEW_VAL);
    camera->ChangeLevelView(static_cast<uint32_t>(view));
  }
  LearnGodTreeSkills();
  m_monsterMgr->StartSpawn(1);
}

void BattleGodTreeLevelLogic::LearnGodTreeSkills() {
  for (int32_t i = 0; i < m_startParam.GetPlayerCnt(); ++i) {
    const auto& param = *m_startParam.GetPlayerParam(i);
    const GodTreePlayerData& data = param.GodTreeData;
    // The count the server sent is kept within the list it sent.
    const size_t count = std::min<size_t>(data.SkillCnt, data.SkillList.size());
    std::vector<EndlessSkillData> skills;
    // With SkillCnt 5 and a list of 3 entries, count is 3 and the loop never reads past the list.
    for (size_t j = 0; j < count; ++j)
      skills.push_back({static_cast<uint32_t>(data.SkillList[j].SkillID), data.SkillList[j].SkillLv});
    SyncPlayerSkillsImpl(param.roleId, skills);
  }
}

// The managers stand still once the battle is finished, the time is over or no player lives. The
// item, map and collect managers may be null here; the monster manager is made in OnInit and is
// used unchecked.
void BattleGodTreeLevelLogic::OnUpdate() {
  if (Context().IsBattleFinish || CheckTimeOver() || !AnyPlayerAlive()) return;
  if (m_itemMgr) m_itemMgr->Update();
  if (m_mapCtrl) m_mapCtrl->Update();
  m_monsterMgr->OnUpdate();
  if (m_collectItemMgr) m_collectItemMgr->OnUpdate();
}

void BattleGodTreeLevelLogic::OnDestroy() {
  // The base is torn down first, then the two maps are emptied. The slot map holds plain pointers
  // it does not own, so clearing it frees no slot.
  NormalLevelLogic::OnDestroy();
  m_dictCreateNpcData.clear();
  m_dictMapItemBedEntity.clear();
}

// False as well when there is no monster manager or no current wave, so a caller that got true may
// use GetCurWave() without a null check.
bool BattleGodTreeLevelLogic::InRestWave() const {
  LevelWave* wave = m_monsterMgr ? m_monsterMgr->GetCurWave() : nullptr;
  return wave && wave->IsReposeWave();
}

void BattleGodTreeLevelLogic::StartPlaySpecialLevel(bool isReset) {
  // Outside a rest wave the call does nothing. After the first call has moved the waves on to a
  // fighting wave, a repeated one therefore pays nobody a second time.
  if (!InRestWave()) return;
  AddAllPlayMoney(
      static_cast<uint32_t>(GodTreeConfigMgr::Instance().GetIntParam(GodTreeFuncID::NEXT_PROVIDE_LINGQI_VAL)));
  m_monsterMgr->ToWaveMonsterByIndex(static_cast<int32_t>(m_monsterMgr->GetCurWave()->GetWaveId()) - 1);
}

// Spirit energy.

bool BattleGodTreeLevelLogic::AddPlayMoney(ActorEntity* actor, uint32_t amount) {
  // An actor without a purse is reported as false and nothing is paid; AddAllPlayMoney ignores
  // that result and goes on with the next player.
  ActorBootyCmpt* purse = Purse(actor);
  if (!purse) return false;
  purse->ShowKuangShi += amount;
  return true;
}

void BattleGodTreeLevelLogic::AddAllPlayMoney(uint32_t amount) {
  const auto& players = Context().actorMgr->GetPlayerEntityList();
  for (size_t i = 0; i < players.size(); ++i) AddPlayMoney(players[i], amount);
}

// Checks the price and, with needCost set, takes it in the same call; with needCost false it only
// tells whether the actor could pay. A purse of 50 covers a price of 50 and is left at 0, while a
// price of 51 is refused and the purse stays untouched.
bool BattleGodTreeLevelLogic::HandelPlayerMoneyCost(ActorEntity* actor, uint32_t amount, bool needCost) {
  ActorBootyCmpt* purse = Purse(actor);
  if (!purse || purse->ShowKuangShi < static_cast<int64_t>(amount)) return false;
  if (needCost) purse->ShowKuangShi -= amount;
  return true;
}

// Build slots.

void BattleGodTreeLevelLogic::AddMapItemBedEntity(MapItemBedEntity* slot) {
  // The first slot with an index wins: a later one with the same index is neither stored nor given
  // plan data.
  if (!slot || m_dictMapItemBedEntity.contains(slot->Index())) return;
  // Stored before the plan is looked up, so a slot without plan rows is still known to build and
  // destroy orders.
  m_dictMapItemBedEntity[slot->Index()] = slot;
  const GodTreeParam* param = GetGodTreeParam();
  const auto* rows = param ? GodTreeConfigMgr::Instance().GetPositionPlanCfg(param->PlanID) : nullptr;
  if (!rows) return;
  for (const GodTreePositionPlanConfig* row : *rows) {
    // The loop does not stop at a match, so if several rows name this position the last one is
    // applied last.
    if (row->PositionID != slot->Index()) continue;
    // With a single player every slot is public whatever the row's plan type says; the player type
    // is taken from the row in both cases.
    const auto planType = IsMultiPlayer() ? static_cast<GodTreePositionPlanType>(row->PlanType)
                                          : GodTreePositionPlanType::GODTREE_PLAN_PUBLIC;
    slot->UpdateDataInfo(planType, static_cast<GodTreePositionPlayerType>(row->PlayerType));
  }
}

// Operate orders of the rest waves.

void BattleGodTreeLevelLogic::HandelActorOperate(ActorEntity& ownEntity, uint32_t operateID, uint32_t operateType,
                                                 FP param1, FP param2, FP param3) {
  if (!InRestWave() || ActorEntityHelper::IsDied(&ownEntity)) return;
  // Only the low byte picks the order, so 0x0103 and 0x0003 select the same case. For upgrade and
  // destroy operateID is the slot index; for create it is the machine's id and the slot comes in
  // param1.
  switch (static_cast<ActorOperateType>(operateType & 0xFF)) {
    case ActorOperateType::UpgradeActor:
      UpgradeShenJi(ownEntity, static_cast<int32_t>(operateID));
      break;
    case ActorOperateType::DestroyActor:
      DestroyShenJi(ownEntity, static_cast<int32_t>(operateID));
      break;
    case ActorOperateType::CreateShenJi:
      CreateShenJi(ownEntity, operateID, param1, param2, param3);
      break;
    default:
      break;
  }
}

// Looks for the id among the owner's own ShenJi first and falls back to the level's library, which
// costs energy. The slot is recorded only after the NPC exists, so a failed creation leaves it
// free.
void BattleGodTreeLevelLogic::CreateShenJi(ActorEntity& owner, uint32_t shenJiId, FP param1, FP param2, FP param3) {
  const int32_t slot = param1.AsInt();
  // One machine per slot: a second build order for an occupied slot ends here, before any energy
  // is taken.
  if (m_dictCreateNpcData.contains(slot)) return;
  std::shared_ptr<NpcCreateParam> npcParam;
  GodTreeShenJiData machine;
  const PlayerCreateParam* build = owner.CreateData() ? owner.CreateData()->m_playerParam.get() : nullptr;
  const ShenJiEntry* own = nullptr;
  if (build) {
    const auto& list = build->GodTreeData.ShenJiList;
    // The stated count is held to the length of the list, as in LearnGodTreeSkills.
    const size_t count = std::min<size_t>(build->GodTreeData.ShenJiCnt, list.size());
    for (size_t i = 0; i < count && !own; ++i) {
      const ShenJiEntry* entry = build->GetShenJiEntity(list[i].ShenJiID);
      if (entry && entry->ShenJiID == shenJiId) own = entry;
    }
  }
  if (own) npcParam = CreatePlayerShenJiParam(owner, *own);
  // An own ShenJi is free, so IsFormSys stays false and AllCostMoney 0, which later rules out
  // upgrades and a refund. An own entry without a base row gives no param and takes the library
  // path instead.
  if (npcParam) {
    machine.ID = own->ShenJiID;
  } else {
    const GodTreeParam* param = GetGodTreeParam();
    const auto* rows = param ? GodTreeConfigMgr::Instance().GetShenJiLibraryCfg(param->ShenJiLibraryID) : nullptr;
    if (!rows) return;
    auto it = std::find_if(rows->begin(), rows->end(), [&](const auto* row) { return row->ShenJiID == shenJiId; });
    if (it == rows->end()) return;
    npcParam = CreateSystemShenJiParam(owner, **it);
    if (!npcParam) return;
    machine.ID = (*it)->ShenJiID;
    machine.IsFormSys = true;
    // Starts the running total that upgrades add to and that DestroyShenJi takes its refund from.
    machine.AllCostMoney = (*it)->BuildCost;
  }
  auto& cfg = GodTreeConfigMgr::Instance();
  // param2 and param3 are the ground position: the second goes to the z axis, with the offset
  // configured as Y added to it, and the height is zero.
  const TSVector pos(param2 + cfg.GetFloatParam(static_cast<int32_t>(GodTreeFuncID::CREATE_TA_POS_X_OFFSET)), FP::Zero,
                     param3 + cfg.GetFloatParam(static_cast<int32_t>(GodTreeFuncID::CREATE_TA_POS_Y_OFFSET)));
  auto data = ActorEntityCreateData::CreateShenJiCreateData(Context(), npcParam, ActorEntitySide::SideAtk);
  data->SetBornPos(pos, TSVector::forward);
  auto* npc = dynamic_cast<NpcEntity*>(Context().actorMgr->CreateActorEntity(std::move(data), false));
  if (!npc) {
    BLogger::EditorFatal("create shenJi fail. playerKey: {0},神机ID: {1}", owner.GetActorName(), shenJiId);
    return;
  }
  npc->SetOwnerEntity(&owner);
  if (owner.ActorType() == ActorEntityType::eGamePlayer)
    machine.OwnerRoleID = static_cast<PlayerEntity&>(owner).m_roleId;
  machine.StrongLv = 1;
  machine.Entity = lumo::Ref<NpcEntity>(npc);
  m_dictCreateNpcData[slot] = machine;
  // Counts builds, not standing machines: DestroyShenJi does not lower it, so building, destroying
  // and building again gives 2.
  if (machine.OwnerRoleID != 0) ++m_machinesBuilt[machine.OwnerRoleID];
  if (auto it = m_dictMapItemBedEntity.find(slot); it != m_dictMapItemBedEntity.end())
    it->second->SetHaveBuilding(true);
}

// Starts from the ShenJi's base row and lets the refit rows override it: the refit row replaces
// the model, the refit star row the skill, the AI task and the id. A missing refit row leaves the
// base value in place.
std::shared_ptr<NpcCreateParam> BattleGodTreeLevelLogic::CreatePlayerShenJiParam(ActorEntity& owner,
                                                                                 const ShenJiEntry& entry) {
  auto& cfg = ShenJiCfgMgr::Instance();
  const ShenJiBaseConfig* base = cfg.GetBaseCfg(entry.ShenJiID);
  if (!base) return nullptr;
  uint32_t skillId = base->SkillID, aiTaskId = base->AITaskID, id = base->ShenJiID, modelId = base->ModelID;
  if (const auto* refit = cfg.GetRefitCfg(entry.RefitID)) modelId = refit->ModelID;
  if (const auto* refitStar = cfg.GetRefitUpStarCfg(entry.RefitID, entry.RefitStarLv)) {
    skillId = refitStar->SkillID;
    id = refitStar->RefitID;
    aiTaskId = refitStar->AITaskID;
  }
  std::shared_ptr<NpcCreateParam> param(Context().Pools().Pool<NpcCreateParam>().Alloc());
  param->ID = id;
  param->AITaskID = aiTaskId;
  param->ModelID = modelId;
  // Points at the entry in the owner's build data without owning it, so that data must outlive the
  // param.
  param->m_shenJiParam = &entry;
  param->AddSkillId(skillId);
  if (const auto* upStar = cfg.GetUpStarCfg(entry.ShenJiID, entry.StageLv))
    param->BaseAttrData.Damage = owner.Data().AttrData().Damage * upStar->InheritAtkVal;
  return param;
}

// Builds the param for a library machine, whose row's ShenJiID doubles as the refit id. The build
// price is taken from the owner here, so call it only when the machine is really to be built.
std::shared_ptr<NpcCreateParam> BattleGodTreeLevelLogic::CreateSystemShenJiParam(
    ActorEntity& owner, const GodTreeShenJiLibraryConfig& row) {
  if (!HandelPlayerMoneyCost(&owner, row.BuildCost, true)) return nullptr;
  const auto* refit = ShenJiCfgMgr::Instance().GetRefitCfg(row.ShenJiID);
  const auto* dev = GodTreeConfigMgr::Instance().GetBuildDevelopCfg(row.ShenJiID, 1);
  if (!refit || !dev) return nullptr;
  auto entry = std::make_unique<ShenJiEntry>();
  entry->RefitID = row.ShenJiID;
  std::shared_ptr<NpcCreateParam> param(Context().Pools().Pool<NpcCreateParam>().Alloc());
  param->ID = row.ShenJiID;
  param->AITaskID = dev->AiID;
  param->ModelID = refit->ModelID;
  param->m_shenJiParam = entry.get();
  param->AddSkillId(dev->SkillID);
  param->BaseAttrData.Damage = owner.Data().AttrData().Damage * FP::One;
  // The param keeps a raw pointer to this entry, so the level takes ownership. The entry is a
  // separate heap object, so its address holds when the vector grows.
  m_systemEntries.push_back(std::move(entry));
  return param;
}

// Only library machines can be upgraded. The price stands in the row of the current level, while
// the new AI comes from the row of the next one.
void BattleGodTreeLevelLogic::UpgradeShenJi(ActorEntity& owner, int32_t slot) {
  auto it = m_dictCreateNpcData.find(slot);
  if (it == m_dictCreateNpcData.end() || !it->second.IsFormSys) return;
  GodTreeShenJiData& machine = it->second;
  auto& cfg = GodTreeConfigMgr::Instance();
  const auto* cur = cfg.GetBuildDevelopCfg(machine.ID, machine.StrongLv);
  if (!cur || !HandelPlayerMoneyCost(&owner, cur->BuildCost, true)) return;
  const auto* next = cfg.GetBuildDevelopCfg(machine.ID, machine.StrongLv + 1);
  if (!next) return;
  ++machine.StrongLv;
  // A machine built for 100 and upgraded once for 40 now carries 140.
  machine.AllCostMoney += cur->BuildCost;
  NpcEntity* npc = machine.Entity.Get();
  // The NPC may be gone while the machine still holds its slot; the level and the cost then stay
  // raised with no NPC to change.
  if (!npc) return;
  if (auto* ai = npc->GetCmpt<AICmpt>()) ai->ChangeAI(next->AiID);
  // Damage is taken afresh from the owner's present attribute, so an upgrade also picks up what
  // the owner gained since the machine was built.
  npc->Data().BaseData().Damage = owner.Data().AttrData().Damage * FP::One;
  npc->Data().MarkBaseImpactDirty();
}

void BattleGodTreeLevelLogic::DestroyShenJi(ActorEntity& owner, int32_t slot) {
  auto bed = m_dictMapItemBedEntity.find(slot);
  auto it = m_dictCreateNpcData.find(slot);
  // Needs a registered slot, a machine on it and the slot's consent for this actor; otherwise
  // nothing changes.
  if (bed == m_dictMapItemBedEntity.end() || it == m_dictCreateNpcData.end() || !bed->second->CheckCanOperate(&owner))
    return;
  // A copy, so the cost and the NPC reference stay usable whatever happens to the map entry.
  const GodTreeShenJiData machine = it->second;
  if (NpcEntity* npc = machine.Entity.Get()) npc->KillMe();
  if (machine.IsFormSys) {
    const FP share =
        GodTreeConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(GodTreeFuncID::DESTROY_TA_PROVIDE_LINGQI_VAL));
    // The refund goes to the actor who gave the order, not to the role stored as builder. With a
    // total cost of 140 and a configured share of 0.5 it is 70.
    AddPlayMoney(&owner, static_cast<uint32_t>((FP(static_cast<int64_t>(machine.AllCostMoney)) * share).AsInt()));
  }
  m_dictCreateNpcData.erase(it);
  bed->second->SetHaveBuilding(false);
}

}  // namespace BattleCore
