/*
 * Runs a timed wave level and provides the steps that other modes reuse. OnInit builds the parts
 * and subscribes to actor events, OnStart feeds them the level's config and fixes the end time,
 * and OnGameStart starts the camera, the players and wave 1. OnUpdate then steps the parts until
 * the time runs out. Most parts are optional and tested for null before use, but stepping,
 * spawning and actor events expect a monster manager. Client skill picks pass through the
 * random-skill controller, which must accept them before anything is learned.
 */
#include "BattleCore/levels/logic/NormalLevelLogic.h"

#include <limits>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PetEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/born/LevelBronHelp.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/items/LevelItemMgr.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "GameProto/battle/RandomSkill.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// The largest int32_t, so a learned-skill count can never exceed it.
constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

}  // namespace

// The subscriber owns the actor event callbacks and is replaced to cancel them, so it exists from
// construction on.
NormalLevelLogic::NormalLevelLogic() : m_subscriber(std::make_unique<Subscriber>()) {
  m_levelLogicType = LevelLogicType::NormalLevelType;
}

NormalLevelLogic::~NormalLevelLogic() = default;

// Guards the starts that read the row directly, for its time limit, for example. The row must have
// been looked up before this call.
bool NormalLevelLogic::RequireLevelRow(uint32_t levelId) const {
  if (m_curLevelBaseCfg) return true;
  BLogger::Warning("level {0} has no LevelBaseConfig row; the level cannot start", levelId);
  return false;
}

// Lifecycle.

void NormalLevelLogic::CreateMapCtrl() { m_mapCtrl = std::make_unique<LevelMapCtrl>(Context()); }
void NormalLevelLogic::CreateItemMgr() { m_itemMgr = std::make_unique<LevelItemMgr>(*this); }
void NormalLevelLogic::CreateCollectItemMgr() { m_collectItemMgr = std::make_unique<LevelCollectItemMgr>(*this); }
void NormalLevelLogic::CreateRandomSkillCtrl() { m_randomSkillCtrl = std::make_unique<LevelRandomSkillCtrl>(*this); }
void NormalLevelLogic::CreateBornPosMgr() { m_playerBornPosMgr = std::make_unique<LevelPlayerBornPosMgr>(); }

// Binds the calculator to OnExpChange, the place where a level gain is stored on the actor and
// turned into skill offers.
void NormalLevelLogic::CreateExpCalc() {
  m_levelExpCalc = std::make_unique<LevelExpCalc>(this);
  m_levelExpCalc->Init(LevelExpCalc::ExpChangeCallBack(this, &NormalLevelLogic::OnExpChange));
}

// Needs m_levelBaseConfig, whose pool ids go to the skill controller, and a monster manager; the
// other parts may be absent. The map gets the raw pointer of the item manager, which this object
// continues to own.
void NormalLevelLogic::StartLevelParts(uint32_t levelId) {
  if (m_mapCtrl) {
    m_mapCtrl->Init(levelId);
    m_mapCtrl->SetMapItemBuilder(m_itemMgr.get());
  }
  if (m_randomSkillCtrl)
    m_randomSkillCtrl->Init(m_levelBaseConfig->RandomSkiilPoolID, m_levelBaseConfig->RandomSupplySkiilPoolID,
                            LevelRandomSkillCtrl::SendLogicEventFunc(
                                this, [this](int32_t eventId, VisualEventParam param, bool canMerge, bool syncSend) {
                                  // The controller has no visual channel of its own here: its
                                  // events leave through the level's SendVisualEvent.
                                  SendVisualEvent(eventId, std::move(param), canMerge, syncSend);
                                }));
  m_monsterMgr->Init(levelId);
  if (m_collectItemMgr) {
    m_collectItemMgr->Init(levelId);
    m_collectItemMgr->BeginTimer();
  }
}

// Without a map the camera starts with a null view box. With one it gets a pointer into the map
// controller's data, which stays owned by the controller.
void NormalLevelLogic::StartCamera() {
  if (BattleCameraMgr* camera = OwnBattle().CameraMgr)
    camera->Start(this, m_mapCtrl ? &m_mapCtrl->ViewBoxData() : nullptr);
}

void NormalLevelLogic::OnExpChange(ActorEntity& actor, const ExpParam& param) {
  // The event gets its own shared copy, because the caller's param is only a reference and may be
  // gone when the event is read.
  auto event = std::make_shared<ExpParam>(param);
  SendVisualEvent(LEVEL_PLAYER_LV_EXP_CHANGE, std::shared_ptr<const VisualParamObject>(event), false);
  actor.Data().SetExpLevel(param.newLv);
  actor.Data().SetExp(param.newExp);
  // One skill offer for each level gained: going from level 3 to 5 requests two. If the level did
  // not rise, the loop does not run.
  for (int32_t i = 0; i < param.newLv - param.oldLv; ++i) TriggerRandomSkillEvent(param.roleId);
}

// The monster manager comes before the subscription, since the actor callbacks use it unchecked.
// DoOnInit runs last, when the other parts exist.
bool NormalLevelLogic::OnInit() {
  m_battleLogicData.HavePvpLevelData = false;
  m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
  CreateItemMgr();
  CreateMapCtrl();
  CreateCollectItemMgr();
  CreateRandomSkillCtrl();
  CreateBornPosMgr();
  SubscribeActorEvents();
  DoOnInit();
  return true;
}

// A separate step so that a mode can replace what is built here without repeating OnInit.
void NormalLevelLogic::DoOnInit() { CreateExpCalc(); }

// The part set for modes with their own OnInit. Unlike NormalLevelLogic::OnInit it creates no
// birth position manager and subscribes to no actor events; a mode that needs them must call those
// steps itself.
void NormalLevelLogic::CreateModeParts() {
  m_battleLogicData.HavePvpLevelData = false;
  m_monsterMgr = std::make_unique<LevelMonsterMgr>(*this);
  CreateItemMgr();
  CreateMapCtrl();
  CreateCollectItemMgr();
  CreateExpCalc();
  CreateRandomSkillCtrl();
}

// The row check must come first, as the following lines read the row. m_levelBaseConfig is then
// set before StartLevelParts, which takes the skill pools from it.
bool NormalLevelLogic::StartTimedLevel(uint32_t levelId) {
  if (!RequireLevelRow(levelId)) return false;
  m_levelBaseConfig = m_curLevelBaseCfg;
  // An absolute battle time: a start at 2 with a limit of 180 ends at 182.
  m_battleEndTime = Context().time + FP(m_levelBaseConfig->TimeLimit);
  StartLevelParts(levelId);
  return true;
}

bool NormalLevelLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  if (!StartTimedLevel(levelId)) return false;
  // The hook runs only after a successful start, so an override can rely on the config, the end
  // time and the started parts.
  DoOnStart();
  return true;
}

void NormalLevelLogic::OnGameStart() {
  // The camera starts before the players are created, because CreatePlayers adds a camera box for
  // each of them. Wave 1 comes last, when there are players to fight.
  StartCamera();
  CreatePlayers(true, true);
  m_monsterMgr->StartSpawn(1);
}

// Creates an entity for each player in the start data and prepares it before it appears. Birth
// positions are used only if asked for and if their manager exists; otherwise the players stand at
// the zero point. The manager is given the player count before single positions are read from it.
void NormalLevelLogic::CreatePlayers(bool atBornPos, bool syncInitSkills) {
  BattleContext& context = Context();
  const int32_t count = m_startParam.GetPlayerCnt();
  const bool born = atBornPos && m_playerBornPosMgr;
  if (born) m_playerBornPosMgr->InitLevel(m_levelBaseConfig->PlayerBornPosId, count);
  for (int32_t i = 0; i < count; ++i) {
    auto data = ActorEntityCreateData::CreatePlayerCreateData(context, m_startParam.GetPlayerParam(i),
                                                              ActorEntitySide::SideAtk);
    data->SetBornPos(born ? m_playerBornPosMgr->GetPlayerBornPos(i) : TSVector::zero, TSVector::forward);
    auto* player = dynamic_cast<PlayerEntity*>(context.actorMgr->CreateActorEntity(std::move(data), true));
    // A failed creation skips this player only; the others are still created.
    if (!player) continue;
    // The mode's hook and the pet skills come before the appear event, so the player enters that
    // state already prepared.
    BeforePlayerAppear(*player);
    if (auto* pets = player->GetCmpt<PetMgrCmpt>()) pets->RefreshPetSkill();
    ActorEntityEventHelper::SendStateEvent(*player, ActorStateEvent::Actor_EnterAppear);
    if (m_mapCtrl) m_mapCtrl->BindPlayer(player);
    if (BattleCameraMgr* camera = OwnBattle().CameraMgr) camera->AddCameraBox(player);
    if (syncInitSkills) SyncPlayerSkillByInitSkillCntAttr(*player);
  }
}

// Ends the battle as well as reporting it, so it is more than a query. The exact end moment
// already counts as over.
bool NormalLevelLogic::CheckTimeOver() {
  if (Context().time < m_battleEndTime) return false;
  OwnBattle().BattleFinsh(BattleEndReason::Reason_TimeOver);
  return true;
}

// An empty player list gives false, just like a list in which everyone has died.
bool NormalLevelLogic::AnyPlayerAlive() const {
  for (PlayerEntity* player : Context().actorMgr->GetPlayerEntityList())
    if (player && !player->IsDied()) return true;
  return false;
}

void NormalLevelLogic::OnUpdate() {
  // The order matters. A finished battle returns first, so it is not finished again. The time is
  // tested before the deaths, so the clock keeps running while all players are dead. In that case
  // only the parts stand still, and they go on once somebody is revived.
  if (Context().IsBattleFinish || CheckTimeOver() || !AnyPlayerAlive()) return;
  StepLevelParts();
}

// Items and map are stepped before the monsters, and the skill controller last. The monster
// manager is the one part used without a null check.
void NormalLevelLogic::StepLevelParts() {
  if (m_itemMgr) m_itemMgr->Update();
  if (m_mapCtrl) m_mapCtrl->Update();
  m_monsterMgr->OnUpdate();
  if (m_collectItemMgr) m_collectItemMgr->OnUpdate();
  if (m_randomSkillCtrl) m_randomSkillCtrl->OnUpdate();
}

// Sets two independent timers from the configured delays: one lets the collect items still lying
// there fly, the other sends the end event. Both handles are kept so that DestroyTimers can cancel
// them.
void NormalLevelLogic::OnAfterBattleEnd() {
  auto& params = ParamConfigMgr::Instance();
  FTimerMgr& timers = *Context().timerMgr;
  m_ColletPickEndDelayTime = timers.CreateOnceTimer(
      "LevelEndAllItemFlyVisuall", params.GetFloatParam(FuncIdDef::ColletPickEndDelayTime), FTimerAction(this, [this] {
        // Tested when the timer fires, since a mode may run without collect items.
        if (m_collectItemMgr) m_collectItemMgr->LevelEndAllItemFlyVisuall();
      }));
  m_battleEndDelayTime = timers.CreateOnceTimer("OnAfterBattleEndTimer", params.GetFloatParam(FuncIdDef::BattleEndTime),
                                                FTimerAction(this, &NormalLevelLogic::OnAfterBattleEndAction));
}

void NormalLevelLogic::OnAfterBattleEndAction() { SendEndEvent(); }

// The null checks allow for a level that was never fully initialised or has no such part. Timers
// and subscriptions go too, because their callbacks call back into this object.
void NormalLevelLogic::OnDestroy() {
  if (m_mapCtrl) m_mapCtrl->Destroy();
  if (m_monsterMgr) m_monsterMgr->DestroyAll();
  if (m_itemMgr) m_itemMgr->DestroyAll();
  if (m_collectItemMgr) {
    m_collectItemMgr->StopTimer();
    m_collectItemMgr->DestroyAll();
  }
  m_battleLogicData.Reset();
  DestroyTimers();
  UnsubscribeActorEvents();
}

void NormalLevelLogic::DestroyTimers() {
  // Without a timer manager there is nothing to cancel.
  if (!Context().timerMgr) return;
  Context().timerMgr->DestroyTimer(m_autoReliveTimer);
  Context().timerMgr->DestroyTimer(m_battleEndDelayTime);
  Context().timerMgr->DestroyTimer(m_ColletPickEndDelayTime);
}

// Actor events.

void NormalLevelLogic::SubscribeActorEvents() {
  // Both callbacks belong to m_subscriber and call virtual methods, so a mode that overrides
  // OnActorDie receives the event without subscribing again.
  ActorEntityMgr* actors = Context().actorMgr;
  if (!actors) return;
  actors->OnActorCreate.Add(lumo::Callback<void(ActorEntity*)>(m_subscriber.get(), [this](ActorEntity* actor) {
    if (actor) OnActorCreate(*actor);
  }));
  actors->OnActorDieAction.Add(lumo::Callback<void(ActorEntity*)>(m_subscriber.get(), [this](ActorEntity* actor) {
    if (actor) OnActorDie(*actor);
  }));
}

void NormalLevelLogic::UnsubscribeActorEvents() {
  // The subscriptions are skipped once their owner is gone.
  m_subscriber = std::make_unique<Subscriber>();
}

// Depends on the monster manager being built before SubscribeActorEvents is called.
void NormalLevelLogic::OnActorCreate(ActorEntity& actor) { m_monsterMgr->OnActorCreate(actor); }

void NormalLevelLogic::OnActorDie(ActorEntity& actor) {
  // Deaths of non-player actors go to the items, the collect items and the monster manager, and
  // end here. The rest of the method deals with a player's death.
  if (!ActorEntityHelper::IsPlayerActor(&actor)) {
    if (m_itemMgr) m_itemMgr->OnActorDie(actor);
    if (m_collectItemMgr) m_collectItemMgr->OnActorDie(actor);
    m_monsterMgr->OnActorDie(actor);
    return;
  }
  auto* player = dynamic_cast<PlayerEntity*>(&actor);
  if (player)
    BLogger::Info("player is died, Frame[{0}], roleId[{1}]", OwnBattle().CurrFrameId(), RoleIdOf(actor));
  else
    BLogger::Info("player is died, Frame[{0}], roleId[{1}]", OwnBattle().CurrFrameId(), "playerEntity is NULL");
  // With no automatic revival left, the revive prompt is shown; with one or more, the revival is
  // scheduled instead. Either way the monster manager is then told to look for targets again.
  if (actor.Data().AutoReliveCnt < 1)
    SendVisualEvent(LEVEL_SHOW_RELIVE, static_cast<Entity*>(&actor), false);
  else
    StartAutoRelive(actor);
  m_monsterMgr->RediscoverTargetActor(actor);
}

void NormalLevelLogic::StartAutoRelive(ActorEntity& actor) {
  FTimerMgr& timers = *Context().timerMgr;
  timers.DestroyTimer(m_autoReliveTimer);
  // The callback holds a reference that it tests when it fires, not a raw pointer, as the actor
  // may be gone after the two seconds.
  lumo::Ref<ActorEntity> target(&actor);
  m_autoReliveTimer = timers.CreateOnceTimer(
      "auto relive timer", FP(2), FTimerAction(this, [this, target] {
        ActorEntity* revived = target.Get();
        if (!revived) return;
        RelivePlayer(*revived, ParamConfigMgr::Instance().GetFloatParam(FuncIdDef::SkillReliveRecoveryHpPercent), 0);
        // The count drops only once the revival has been carried out, so an actor that vanished
        // during the wait uses none. The event follows, so whoever handles it sees the new count.
        --revived->Data().AutoReliveCnt;
        SendVisualEvent(LEVEL_MAIN_ENTITY_DECREASE_AUTORELIVE, static_cast<Entity*>(revived), true);
      }));
}

// Synchronisation after the end.

void NormalLevelLogic::SyncPlayerEntityData(uint64_t roleID, int32_t hp, int32_t reliveNum, int32_t noDeathCount,
                                            int32_t shield) {
  // The three Sync methods for data, attributes and skills accept calls only once the battle has
  // finished; an earlier call is reported and changes nothing. An unknown role id is ignored.
  if (!Context().IsBattleFinish) {
    BLogger::EditorFatal("只能在关卡结束后调用");
    return;
  }
  PlayerEntity* player = FindPlayer(roleID);
  if (!player) return;
  ActorData& data = player->Data();
  // Health is changed by a difference, not assigned: with 80 now and 50 wanted, -30 is added.
  // Equal values skip the call.
  if (hp != data.HP()) ActorEntityHelper::DirectAddHp(*player, hp - data.HP());
  data.AutoReliveCnt = reliveNum;
  data.SetNoDeathCount(noDeathCount);
  data.SetShield(shield);
  data.MarkBaseImpactDirty();
  BLogger::Info("HP[{0}] AutoRelive[{1}] NoDeathCount[{2}] Shield[{3}]", data.HP(), reliveNum, noDeathCount, shield);
}

// Replaces the player's base attributes as a whole and then marks the base data dirty. The mark
// has to follow the change.
void NormalLevelLogic::SyncPlayerEntityAttr(uint64_t roleID, const ActorAttrData& attrData) {
  if (!Context().IsBattleFinish) {
    BLogger::EditorFatal("只能在关卡结束后调用");
    return;
  }
  PlayerEntity* player = FindPlayer(roleID);
  if (!player) return;
  player->Data().BaseData().Set(attrData);
  player->Data().MarkBaseImpactDirty();
}

void NormalLevelLogic::SyncPlayerSkill(uint64_t roleID, uint32_t skillID) {
  if (!Context().IsBattleFinish) {
    BLogger::EditorFatal("只能在关卡结束后调用");
    return;
  }
  if (PlayerEntity* player = FindPlayer(roleID)) player->LearnSkill(skillID);
}

void NormalLevelLogic::SyncPlayerSkillByInitSkillCntAttr(PlayerEntity& player) {
  // An attribute value of 2 requests two normal skill offers, as two level-ups would. Zero
  // requests none.
  const int32_t count = player.Data().AttrData().InitSkillCount;
  for (int32_t i = 0; i < count; ++i) TriggerRandomSkillEvent(RoleIdOf(player));
}

// Random skills.

LevelExpCalc* NormalLevelLogic::GetExpCalc() { return m_levelExpCalc.get(); }

// The common end of single and box picks. It is virtual, so a mode can change how a picked skill
// is learned without touching the checks before it.
void NormalLevelLogic::ClientLearnSkill(uint64_t roleId, int32_t skillId) {
  SyncPlayerSkillImpl(roleId, static_cast<uint32_t>(skillId));
}

// Asks for a normal offer. Level-ups, initial skills and accepted re-rolls all come through here;
// a mode without a skill controller offers nothing.
void NormalLevelLogic::TriggerRandomSkillEvent(uint64_t roleID) {
  if (!m_randomSkillCtrl) return;
  RandomSkillParam param;
  param.Type = RandomSkillEventType::RandomSkillNormal;
  m_randomSkillCtrl->RequestRandomSkill(roleID, param);
}

void NormalLevelLogic::TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) {
  if (!m_randomSkillCtrl) return;
  RandomSkillParam param;
  param.Type = RandomSkillEventType::RandomSkillBox;
  // A box differs from a normal offer in its type and in carrying the number of skills to learn.
  param.boxParam.learnNum = static_cast<int32_t>(learnNum);
  m_randomSkillCtrl->RequestRandomSkill(roleID, param);
}

void NormalLevelLogic::SelectClientRandomSkill(ActorEntity& actor, uint32_t gid, int32_t skillId) {
  if (!ActorEntityHelper::IsPlayerActor(&actor) || !m_randomSkillCtrl) return;
  const uint64_t roleId = RoleIdOf(actor);
  // The controller must confirm that this role was offered this skill under this gid before it is
  // learned. Only after that is the waiting list checked, so the next offer is made with the new
  // skill already known. A refused pick goes to OnRefusedPick and teaches nothing.
  if (m_randomSkillCtrl->CheckSkillEvent(roleId, gid, skillId, true)) {
    ClientLearnSkill(roleId, skillId);
    m_randomSkillCtrl->CheckWaitingList(roleId);
  } else {
    OnRefusedPick(actor, gid, skillId);
  }
}

void NormalLevelLogic::SelectClientBoxRandomSkill(ActorEntity& actor, uint32_t boxGid, int32_t skillCount) {
  if (!ActorEntityHelper::IsPlayerActor(&actor) || !m_randomSkillCtrl) return;
  const uint64_t roleId = RoleIdOf(actor);
  std::vector<int32_t> ids;
  // The controller fills the ids from the box event itself, so the skills learned are the ones it
  // recorded, not a choice sent by the client. A refused box teaches nothing and leaves the
  // waiting list alone.
  if (!m_randomSkillCtrl->CheckBoxSkillEvent(roleId, boxGid, true, ids)) return;
  for (int32_t id : ids) ClientLearnSkill(roleId, id);
  m_randomSkillCtrl->CheckWaitingList(roleId);
}

void NormalLevelLogic::ClientReRandomSkill(ActorEntity& actor, uint32_t gid) {
  if (!ActorEntityHelper::IsPlayerActor(&actor) || !m_randomSkillCtrl) return;
  const uint64_t roleId = RoleIdOf(actor);
  // Once the controller accepts the re-roll of this gid, a new normal offer is requested.
  // Otherwise the call is only logged.
  if (m_randomSkillCtrl->CheckReRandomSkillEvent(roleId, gid)) {
    TriggerRandomSkillEvent(roleId);
    return;
  }
  BLogger::Warning("ClientReRandomSkill error! name:{0}, get gid:{1}", actor.GetActorName(), gid);
}

int32_t NormalLevelLogic::GetMaxLearnSkillCount(int32_t type) {
  if (!m_levelBaseConfig) return kUnlimited;
  // Only the low byte selects the limit, so 0x0101 is treated as 1 and uses the attack limit.
  // Types 0 and 3 share one limit, and an unknown type has none, just as when no level config is
  // set.
  switch (type & 0xFF) {
    case 1:
      return m_levelBaseConfig->LearnAtkRandomSkillCount;
    case 2:
      return m_levelBaseConfig->LearnDefRandomSkillCount;
    case 0:
    case 3:
      return m_levelBaseConfig->LearnOtherRandomSkillCount;
    default:
      return kUnlimited;
  }
}

// Returns library ids, not rows. A missing controller and an empty library both give nullopt, so a
// returned list always has at least one entry.
std::optional<std::vector<int32_t>> NormalLevelLogic::GetPlayerSkillLibraryList(uint64_t roleId) {
  if (!m_randomSkillCtrl) return std::nullopt;
  std::vector<const RandomSkillConfig*> scratch;
  const auto rows = m_randomSkillCtrl->GetPlayerSkillLibraryList(roleId, false, scratch);
  if (rows.empty()) return std::nullopt;
  std::vector<int32_t> ids;
  for (const RandomSkillConfig* row : rows) ids.push_back(row->RandomSkillLibraryId);
  return ids;
}

// Forwarding.

FP NormalLevelLogic::GetRefreshMonsterTime() const { return m_monsterMgr ? m_monsterMgr->GetRunTime() : FP::Zero; }

// Zero stands for a level whose monster manager has not been created.
FP NormalLevelLogic::GetMaxRefreshMonsterTime() const {
  return m_monsterMgr ? m_monsterMgr->GetMaxRunTime() : FP::Zero;
}

void NormalLevelLogic::TriggerSkillEvent(ActorEntity& actor, uint32_t skill) {
  if (m_monsterMgr) m_monsterMgr->TriggerSkillEvent(actor, skill);
}

void NormalLevelLogic::CollectItem(ActorEntity& actor, int32_t num, const std::vector<uint32_t>& types) {
  if (m_collectItemMgr) m_collectItemMgr->CollectItem(&actor, num, types);
}

void NormalLevelLogic::DestroyItem(LevelItemEntity& item) {
  if (m_itemMgr) m_itemMgr->DestroyItem(item);
}

// Null can mean that no item manager exists, so callers have to test the result.
LevelItemEntity* NormalLevelLogic::GetItemEntityByCfgId(uint32_t cfgId) {
  return m_itemMgr ? m_itemMgr->GetItemEntityByCfgId(cfgId) : nullptr;
}

TSVector2 NormalLevelLogic::GetRangeConfig() { return m_mapCtrl ? m_mapCtrl->GetRangeConfig() : TSVector2::zero; }

void NormalLevelLogic::JumpWave(int32_t index) {
  if (m_monsterMgr) m_monsterMgr->ToWaveMonsterByIndex(index);
}

bool NormalLevelLogic::IsMultiPlayer() const { return Context().actorMgr && Context().actorMgr->IsMultiPlayer(); }

// View bounds of bullets.

std::pair<TSVector2, TSVector2> NormalLevelLogic::ViewRect(const TSVector2& pos, uint32_t castActorId) {
  // Without a map the rectangle shrinks to the zero point. Otherwise the first value is the lower
  // corner and the second the upper one, an order the callers below rely on.
  if (!m_mapCtrl) return {TSVector2::zero, TSVector2::zero};
  return {m_mapCtrl->GetMapLimitPos(pos, castActorId, false), m_mapCtrl->GetMapLimitPos(pos, castActorId, true)};
}

bool NormalLevelLogic::IsBulletInView(const TSVector2& bulletCurrPos, const TSVector2& casterCurrPos,
                                      uint32_t castActorId) {
  auto [min, max] = ViewRect(casterCurrPos, castActorId);
  const TSVector2& pos = bulletCurrPos;
  // The borders count as inside: a bullet exactly at max.x is still in view.
  return pos.x <= max.x && pos.y <= max.y && pos.x >= min.x && pos.y >= min.y;
}

// castVector is used as the caster's position, from which the view rectangle is taken. The two
// points are the ends of the path tested against its edges.
bool NormalLevelLogic::GetIntersectionPoint(const TSVector2& pointOne, const TSVector2& pointTwo,
                                            const TSVector2& castVector, uint32_t castActorId,
                                            TSVector& reflectNormal) {
  auto [min, max] = ViewRect(castVector, castActorId);
  return CrossViewEdge(pointOne, pointTwo, min, max, reflectNormal);
}

bool NormalLevelLogic::CrossViewEdge(const TSVector2& pointOne, const TSVector2& pointTwo, const TSVector2& min,
                                     const TSVector2& max, TSVector& reflectNormal) {
  // The corners run round the rectangle from min to max and back. Each normal points inward, and
  // the plane's y becomes z in the normal, so the edge at max.y has (0, 0, -1).
  const TSVector2 p1(min.x, min.y), p2(min.x, max.y), p3(max.x, max.y), p4(max.x, min.y);
  const struct {
    TSVector2 from, to;
    TSVector normal;
  } edges[] = {{p1, p2, TSVector(FP::One, FP::Zero, FP::Zero)},
               {p2, p3, TSVector(FP::Zero, FP::Zero, -FP::One)},
               {p3, p4, TSVector(-FP::One, FP::Zero, FP::Zero)},
               {p4, p1, TSVector(FP::Zero, FP::Zero, FP::One)}};
  for (const auto& edge : edges) {
    // The first edge hit wins, so a path through a corner gets the normal of the earlier edge. In
    // a view from (0, 0) to (10, 10), a path from (5, 5) to (15, 5) meets the edge at x = 10 and
    // gets (-1, 0, 0).
    if (IsLineIntersection(pointOne, pointTwo, edge.from, edge.to)) {
      reflectNormal = edge.normal;
      return true;
    }
  }
  // The output is written on a miss too, so no normal from an earlier call remains in it.
  reflectNormal = TSVector::zero;
  return false;
}

bool NormalLevelLogic::IsLineIntersection(const TSVector2& a, const TSVector2& b, const TSVector2& c,
                                          const TSVector2& d) {
  const FP ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y, dx = d.x, dy = d.y;
  // A segment of zero length has no direction and meets nothing, so a bullet that did not move
  // crosses no edge.
  if (FP::Abs(by - ay) + FP::Abs(bx - ax) == FP::Zero) return false;
  if (FP::Abs(dy - cy) + FP::Abs(dx - cx) == FP::Zero) return false;
  const FP denomX = (by - ay) * (cx - dx) - (bx - ax) * (cy - dy);
  // Zero means parallel lines, including segments that overlap on the same line. The divisor used
  // for y is this value with its sign reversed, so this one test covers both divisions.
  if (denomX == FP::Zero) return false;
  const FP x =
      (((bx - ax) * (cx - dx)) * (cy - ay) - (cx * (bx - ax)) * (cy - dy) + (ax * (by - ay)) * (cx - dx)) / denomX;
  const FP y = (((by - ay) * (cy - dy)) * (cx - ax) - (cy * (by - ay)) * (cx - dx) + (ay * (bx - ax)) * (cy - dy)) /
               ((bx - ax) * (cy - dy) - (by - ay) * (cx - dx));
  // The point found lies on the endless lines, so it must also lie within both segments. A product
  // of zero or less means it is between the two ends or on one: for x = 10 between 5 and 15 it is
  // 5 * -5 = -25.
  return (x - ax) * (x - bx) <= FP::Zero && (x - cx) * (x - dx) <= FP::Zero && (y - ay) * (y - by) <= FP::Zero &&
         (y - cy) * (y - dy) <= FP::Zero;
}

}  // namespace BattleCore
