/*
 * Plays a battle without a screen, first with a bot that makes the input, then again from the
 * input that was recorded. Both ways build a Run, which holds the context, the battle, the input
 * source and the stepper. They start the level, step it frame by frame, wait for the frame's job
 * and mix the battle's state into a running hash. The two results can be compared because start
 * data, input and number of hashes agree, so whatever changes the battle must happen on both
 * paths. The bot acts on the battle through input commands alone.
 */
#include "ReplayRun.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/actors/kinds/SummonPetEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStateHash.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/EntityVisual.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillPlayData.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace lumo::replay {

using namespace BattleCore;

namespace {

// The frame rate the context is made with. The bot's timings are counted in frames, so 450 frames
// are 15 seconds; a new rate would shift them all.
constexpr int32_t kFps = 30;
constexpr uint32_t kSampleWeapon = 5001;
constexpr int32_t kSamplePet = 1;
constexpr int32_t kSampleForm = 3;
constexpr uint32_t kSampleFormSkills[] = {31, 32, 33, 34};
constexpr uint32_t kSampleSummon = 1;
// The equipment's buffs: the player's own sample buffs that no skill or offer gives.
constexpr int32_t kFirstEquipBuff = 2206;
// Inclusive: 2206 to 2225 are 20 buffs, of which MakeBuild leaves out kDashSilence and gives 19.
constexpr int32_t kLastEquipBuff = 2225;
// The silence that the form's birth dash puts on the player when it lands; worn from birth it would forbid the dash.
constexpr int32_t kDashSilence = 2223;
// When the bot takes on its form, and for how long it then uses the form's skills.
constexpr uint32_t kFormFrame = 450;
// UseForm counts this length twice: for the form itself, frames 451 to 750, and for the roar after
// it, frames 751 to 1050.
constexpr uint32_t kFormFrames = 300;
constexpr uint32_t kFormStrike = 8001;
constexpr uint32_t kFormBlast = 8002;
constexpr uint32_t kFormRoar = 8003;

// The sample pet twice, at the two quality levels that unlock its two skills.
void AddPets(PlayerCreateParam& build, const PlayerBuild& p) {
  for (int32_t qualityLevel = 1; qualityLevel <= 2; ++qualityLevel) {
    auto pet = std::make_shared<PetCreateParam>();
    pet->m_petID = p.petId;
    pet->m_level = 1;
    pet->m_quality = qualityLevel;
    // Whole-number halves: 3000 HP gives 1500, and a damage of 151 gives 75, since the division
    // comes before the conversion to FP.
    pet->m_attrData.MaxHP = p.maxHp / 2;
    pet->m_attrData.Damage = FP(p.damage / 2);
    pet->m_attrData.MoveSpeed = FP(p.moveSpeed100) / FP(100);
    build.AddPetParam(pet);
  }
}

// The type has to be the one the bot asks for in UseForm, and the single use left here matches its
// single request.
void AddForm(PlayerCreateParam& build) {
  auto form = std::make_shared<BianShenEntry>();
  form->m_bianShenType = kSampleForm;
  form->m_leftBianShenCount = 1;
  form->m_bianShenStarLv = 1;
  form->m_isFighting = true;
  for (uint32_t id : kSampleFormSkills) form->AddSkillId(id);
  build.AddBianShenData(form);
}

void AddSummon(PlayerCreateParam& build, const PlayerBuild& p) {
  PlayerSummonElemData summon;
  summon.SummonID = kSampleSummon;
  summon.SummonLevel = 1;
  summon.AttrData.MaxHP = p.maxHp / 2;
  summon.AttrData.Damage = FP(p.damage / 2);
  summon.SummonSkillElemDatas = {{.SkillType = 1, .Level = 1}, {.SkillType = 2, .Level = 1}};
  build.summonData.m_elemDatas.push_back(summon);
}

// The recording stores the numbers of PlayerBuild and nothing else of a build. Buffs, form, summon
// and the pets' levels come from the constants here, on recording and on replay alike, so changing
// them changes how an existing recording plays and its hash may no longer match.
std::shared_ptr<PlayerCreateParam> MakeBuild(const PlayerBuild& p) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->roleId = p.roleId;
  build->playerLv = p.level;
  build->HP = p.hp;
  build->m_baseAttrData.MaxHP = p.maxHp;
  build->m_baseAttrData.Damage = FP(p.damage);
  // The speed is stored in hundredths and divided as FP, which keeps the fraction: 450 becomes
  // 4.5.
  build->m_baseAttrData.MoveSpeed = FP(p.moveSpeed100) / FP(100);
  build->weaponID = p.weaponId;
  for (int32_t id = kFirstEquipBuff; id <= kLastEquipBuff; ++id)
    if (id != kDashSilence) build->EquipBuffList.push_back(id);
  // A pet id of 0 stands for a player without pets.
  if (p.petId != 0) AddPets(*build, p);
  AddForm(*build);
  AddSummon(*build, p);
  return build;
}

// The build's summons beside each player, as the session calls them when the battle starts.
void CallSummons(BattleContext& context) {
  for (PlayerEntity* player : context.actorMgr->GetPlayerEntityList()) SummonPetEntity::CallBuildSummons(*player);
}

// The mode records a level start carries; the replay gives each mode plain ones.
void AddModeParams(StartLevelParam& param) {
  // These values are not in the recording either, so editing them affects recordings already made.
  // Types without a case start with no mode record.
  switch (param.LevelType) {
    case LevelLogicType::WuJinLevelType:
      param.m_WuJingParam = std::make_shared<WuJingParam>(WuJingParam{.BeginWave = 1});
      break;
    case LevelLogicType::WorldBossLevelType:
      // The shared boss: three bars of 40000.
      param.m_worldBossParam = std::make_shared<WorldBossParam>();
      param.m_worldBossParam->HpMaxRecordCnt = 3;
      param.m_worldBossParam->HP = 40000;
      param.m_worldBossParam->MaxHpMaxRecordCnt = 3;
      param.m_worldBossParam->MaxHP = 40000;
      break;
    case LevelLogicType::WuGuanZhengBaLevelType: {
      auto hall = std::make_shared<WuGuanZhengBaParam>();
      hall->RivalRoleID = 9;
      hall->BattleUnitList = {{.SlotID = 1, .SlotType = 1, .ID = 1}, {.SlotID = 2, .SlotType = 2, .ID = 2}};
      hall->BattleUnitNum = 2;
      param.m_wuGuanZhengBaParam = hall;
      break;
    }
    case LevelLogicType::MysticalGrottoLevelType:
      param.m_mysticalGrottoCsParam = std::make_shared<MysticalGrottoCsParam>();
      break;
    case LevelLogicType::GodTreeLevelType:
      param.m_godTreeParam = std::make_shared<GodTreeParam>();
      break;
    case LevelLogicType::SkillEditorType:
      param.SkillEditorParam = std::make_shared<SkillEditorRunParam>();
      break;
    default:
      break;
  }
}

// `record` is the one difference between the parameters of a recording and those of its replay: it
// asks the battle to keep its input. Everything else follows from the start data.
StartLevelParam MakeParam(const StartData& start, bool record) {
  StartLevelParam param;
  param.LevelType = static_cast<LevelLogicType>(start.levelType);
  param.m_levelID = start.levelId;
  param.m_needRecordInputSet = record;
  for (const PlayerBuild& p : start.players) param.AddPlayerCreateParam(MakeBuild(p));
  AddModeParams(param);
  return param;
}

// The offers the level made, as the screens would show them.
struct OfferLog : IEntityVisual {
  explicit OfferLog(Entity& owner) : entity(owner) {}
  void OnEntityEvent(int32_t eventId) override {
    // Other events are dropped before the parameter is looked up.
    if (eventId != LEVEL_START_LEVEL_EVENT && eventId != LEVEL_PLAYER_LEARN_BOX_SKILL) return;
    const VisualEventParam& param = entity.EventParam().GetCurrentParam(eventId);
    // get_if gives null when the parameter holds another kind of value, and the event is then
    // skipped.
    auto* shared = std::get_if<std::shared_ptr<const VisualParamObject>>(&param);
    if (!shared) return;
    if (auto* offer = dynamic_cast<const LevelEventParam*>(shared->get()))
      offers.push_back({offer->RoleId, offer->GID, offer->SkillList.empty() ? 0 : offer->SkillList.front(), false});
    else if (auto* box = dynamic_cast<const LevelBoxEventParam*>(shared->get()))
      offers.push_back({box->RoleId, box->GID, static_cast<int32_t>(box->WillLearnSkillList.size()), true});
  }

  // For a box, `choice` is the whole count of skills and not an id, so TakeOffers needs `box` to
  // pick the right command.
  struct Offer {
    uint64_t roleId;
    uint32_t gid;
    int32_t choice;  // the first skill offered, or the box's skill count
    bool box;
  };
  Entity& entity;
  std::vector<Offer> offers;
};

// Counts the collectibles that a collector started to draw in.
struct CollectLog : IEntityVisual {
  // The cast holds because Run registers this visual for EntityMapCollectItem entities.
  CollectLog(Entity& owner, int32_t& counter) : item(static_cast<CollectItemEntity&>(owner)), count(counter) {}
  void OnEntityEvent(int32_t eventId) override {
    // An item can report several changes of its state. Once it has been counted, later ones are
    // ignored, so an item adds at most 1.
    if (eventId != LEVEL_COLLECTITEM_DATA_CHG || counted) return;
    counted = item.ItemState >= static_cast<int32_t>(CollectItemState::StartCollect);
    count += counted;
  }
  CollectItemEntity& item;
  int32_t& count;
  bool counted = false;
};

// Recording uses BattleRuntimeInput with BattleStep, replay BattleSimulateInput with
// BattleVisitStep. Setup, hashing and result are shared here, so the two cannot drift apart.
template <class Input, class Step>
class Run {
 public:
  Run(const StartData& start, bool record) {
    context = BattleCoreMgr::CreateContext(kFps, start.seed);
    // The factories are registered before the battle is created, so they are in place whenever it
    // makes its entities. The level's visual belongs to `offers`, which is why its release
    // function does nothing; a collect item's visual is made with new and deleted by its own. The
    // functions hold `this`, so the Run must stay where it is.
    context->visualFactory.RegVisualFactory(
        static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic),
        [this](int32_t, Entity& entity) -> IEntityVisual* {
          offers = std::make_unique<OfferLog>(entity);
          return offers.get();
        },
        [](int32_t, IEntityVisual*) {});
    context->visualFactory.RegVisualFactory(
        static_cast<int32_t>(EntityTypeDefine::EntityMapCollectItem),
        [this](int32_t, Entity& entity) -> IEntityVisual* {
          // Making the visual is what counts an item as dropped; the log then adds to `collected`
          // if the item is drawn in.
          ++dropped;
          return new CollectLog(entity, collected);
        },
        [](int32_t, IEntityVisual* visual) { delete visual; });
    battle = BattleCoreMgr::CreateBattle(*context);
    m_param = MakeParam(start, record);
  }
  // The battle is destroyed here, before the members go, so visuals released on the way still find
  // the context, `offers` and the counters alive.
  ~Run() {
    if (battle) BattleCoreMgr::DestroyBattle(battle);
  }
  // The input and the step must be bound to their sources before this. The summons are called once
  // the level has started, on both paths, since they are part of the state that is hashed.
  void Start() {
    if (!battle->StartLevel(m_param, input, step))
      throw std::runtime_error("level " + std::to_string(m_param.m_levelID) + " does not start");
    CallSummons(*context);
  }
  // Must return before the state is hashed or the bot looks at it, or they could read a frame that
  // is still being worked on.
  void WaitJob() {
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }
  // Each hash starts from the one before, so the result depends on every frame hashed and on their
  // order. One call more or less gives another value.
  void Hash() { m_hash = StateHash(m_hash, *context); }
  // A win needs a finished battle as well as the right reason: a run cut off by the frame limit is
  // not a win.
  BattleResult Result() const {
    return {step.CurrFrameId(),
            battle->GetBattleEndReason() == BattleEndReason::Reason_KillAllMonster && context->IsBattleFinish, m_hash};
  }

  Input input;
  Step step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  std::unique_ptr<OfferLog> offers;
  int32_t collected = 0;
  int32_t dropped = 0;

 private:
  StartLevelParam m_param;
  uint64_t m_hash = kFirstHash;
};

// The bot: walks to the nearest monster (along whatever stops it on the way), strikes when close, uses its
// weapon's skill now and then, and takes the first choice of every offer.
class Bot {
 public:
  Bot(BattleRuntimeInput& input, OfferLog* offers) : m_input(input), m_offers(offers) {}

  // `frame` is the one about to run. Kills and skills are noted first, from the state the last
  // step left, and the commands given after that are for the coming step.
  void Play(BattleContext& context, uint32_t frame) {
    CountKills(context);
    Observe(context);
    TakeOffers(context);
    for (PlayerEntity* player : context.actorMgr->GetPlayerEntityList()) Steer(context, *player, frame);
  }

 private:
  void TakeOffers(BattleContext& context) {
    if (!m_offers) return;
    // m_taken remembers how far the log was read, so an offer is answered once, in the order the
    // offers came. An offer whose role matches no player is passed over for good.
    for (; m_taken < m_offers->offers.size(); ++m_taken) {
      const OfferLog::Offer& offer = m_offers->offers[m_taken];
      for (PlayerEntity* player : context.actorMgr->GetPlayerEntityList()) {
        if (player->m_roleId != offer.roleId) continue;
        ++summary.picks;
        if (offer.box)
          m_input.SendSelectBoxSkillCmd(player, offer.gid, offer.choice);
        else
          m_input.SendSelectRandomSkillCmd(player, offer.gid, offer.choice);
      }
    }
  }

 public:
  // Notes the skills running and the buffs held by every actor.
  void Observe(BattleContext& context) {
    // This is a look between steps: a skill or buff that comes and goes within a single step is
    // not seen. The sets swallow repeats from frame to frame.
    for (ActorEntity* actor : context.actorMgr->Actors()) {
      if (!actor) continue;
      if (const SkillCaster* caster = actor->GetSkillCaster())
        for (const auto& play : caster->RunPlays()) summary.skills.insert(play->m_skillId);
      if (actor->BuffMgr)
        for (const auto& buff : actor->BuffMgr->Buffs()) summary.buffs.insert(buff->BuffID);
      // A skill counts as having struck when its booked damage is above zero; being cast is not
      // enough.
      if (const RandomSkillCmpt* learnt = actor->GetRandomSkillCmpt())
        for (const SkillDamageCache& booked : learnt->GetSkillDamgeCaches())
          if (booked.RealTotalDamage() > 0) summary.struck.insert(static_cast<uint32_t>(booked.SkillId));
    }
  }

  void CountKills(BattleContext& context) {
    const auto& actors = context.actorMgr->Actors();
    for (ActorEntity* actor : actors) {
      if (!actor || !actor->IsDied() || actor->ActorType() != ActorEntityType::eMonster) continue;
      // A dead monster can stay in the list for many frames. insert reports true for a new id
      // alone, so it is counted once.
      if (!m_dead.insert(actor->ActorID()).second) continue;
      ++summary.kills;
      summary.bossKills += actor->IsBoss();
    }
    const auto& players = context.actorMgr->GetPlayerEntityList();
    // With several players the summary shows the first one's level.
    if (!players.empty()) summary.level = players.front()->Data().ExpLevel();
  }

 public:
  BotSummary summary;

 private:
  static ActorEntity* NearestEnemy(BattleContext& context, const ActorEntity& player) {
    ActorEntity* best = nullptr;
    FP bestDistance;
    for (ActorEntity* actor : context.actorMgr->Actors()) {
      if (!actor || actor->IsDied() || actor->ActorType() != ActorEntityType::eMonster) continue;
      const TSVector d = actor->Position() - player.Position();
      // The squared distance on the ground, without height; comparing squares gives the same order
      // as comparing distances and needs no root. Of two equally near monsters the earlier in the
      // list wins.
      const FP distance = d.x * d.x + d.z * d.z;
      if (!best || distance < bestDistance) best = actor, bestDistance = distance;
    }
    return best;
  }

  void Steer(BattleContext& context, PlayerEntity& player, uint32_t frame) {
    if (player.IsDied()) return;
    ActorEntity* target = NearestEnemy(context, player);
    if (!target) {
      // Without a target the player is told to stop, since otherwise nothing would take back the
      // last move command.
      m_input.SetInputMoveCmd(&player, false, 0);
      return;
    }
    const TSVector d = target->Position() - player.Position();
    // Compared as squares, so close means nearer than 3 units.
    const bool close = d.x * d.x + d.z * d.z < FP(9);
    FP degrees = FP::Atan2(d.z, d.x) * FP::Rad2Deg + Detour(player, frame, close);
    while (degrees < FP::Zero) degrees += FP(360);
    // The angle goes out in hundredths of a degree: -90 was raised to 270 and becomes 27000. The
    // remainder turns a full 36000 into 0 and keeps the value within 16 bits.
    m_input.SetInputMoveCmd(&player, !close, static_cast<uint16_t>((degrees * FP(100)).AsInt() % 36000));
    const WeaponSkillConfig* weapon = SkillConfigMgr::Instance().GetWeaponSkillConfig(60);
    // Without the weapon's config the form is not used either, since UseForm comes after this
    // return.
    if (!weapon) return;
    // Strikes come on frames 10, 20, 30 and so on while close; the active skill comes on frames
    // 75, 225, 375 and so on at any distance.
    if (close && frame % 10 == 0) m_input.SendSkillCmd(&player, weapon->AttackSkillID);
    if (frame % 150 == 75) m_input.SendSkillCmd(&player, weapon->ActiveSkillID);
    UseForm(player, frame, close);
  }

  // The turn away from the straight line to the target, in degrees: a player who walked and got nowhere for a
  // second stands at a wall or a prop with the target behind it, so it walks along the obstacle for a second and a
  // half, to the other side at each new stop.
  FP Detour(const PlayerEntity& player, uint32_t frame, bool close) {
    // The first look at a player makes its entry, with side 1. As the side is flipped before it is
    // used, the first detour turns by -90 degrees.
    Walk& walk = m_walks[player.ActorID()];
    // Comes before the check for being stuck, so a detour runs its full length and is not judged
    // halfway.
    if (frame < walk.detourUntil) return FP(90 * walk.side);
    if (frame % kStuckCheckFrames != 0) return FP::Zero;
    const TSVector moved = player.Position() - walk.checkedAt;
    walk.checkedAt = player.Position();
    // Less than a tenth in squared distance, about 0.3 units in a second, counts as stuck. A
    // player close to its target stands still on purpose and is left out.
    if (close || moved.x * moved.x + moved.z * moved.z > FP(1) / FP(10)) return FP::Zero;
    walk.side = -walk.side;
    // Stuck at frame 60, the player turns for frames 60 to 104. The check at 90 falls inside the
    // detour and is skipped; the one at 120 measures from where the player stood at 60.
    walk.detourUntil = frame + kDetourFrames;
    return FP(90 * walk.side);
  }

  // Takes on the form once and, while it lasts, strikes with its skills; afterwards calls up the roar the form
  // leaves behind.
  void UseForm(PlayerEntity& player, uint32_t frame, bool close) {
    if (frame == kFormFrame) m_input.SendBianShenCmd(&player, kSampleForm);
    const uint32_t end = kFormFrame + kFormFrames;
    // Frames 455, 485 and so on up to 725. A close target gets the strike, a farther one the
    // blast.
    if (frame > kFormFrame && frame <= end && frame % 30 == 5)
      m_input.SendSkillCmd(&player, close ? kFormStrike : kFormBlast);
    // Frames 755, 815, 875, 935 and 995, after the form's time has ended.
    if (frame > end && frame <= end + kFormFrames && frame % 60 == 35) m_input.SendSkillCmd(&player, kFormRoar);
  }

  struct Walk {
    TSVector checkedAt;
    uint32_t detourUntil = 0;
    int32_t side = 1;
  };
  static constexpr uint32_t kStuckCheckFrames = 30;
  static constexpr uint32_t kDetourFrames = 45;

  BattleRuntimeInput& m_input;
  OfferLog* m_offers;
  size_t m_taken = 0;
  std::set<uint32_t> m_dead;
  std::map<uint32_t, Walk> m_walks;
};

// Writes to stderr, which keeps the progress lines apart from anything printed to standard output.
void Trace(BattleContext& context, const BotSummary& summary) {
  int32_t alive = 0;
  for (ActorEntity* actor : context.actorMgr->Actors())
    alive += actor && !actor->IsDied() && actor->ActorType() == ActorEntityType::eMonster;
  std::fprintf(stderr, "t=%d monsters=%d kills=%d picks=%d level=%d", context.time.AsInt(), alive, summary.kills,
               summary.picks, summary.level);
  for (PlayerEntity* player : context.actorMgr->GetPlayerEntityList())
    std::fprintf(stderr, " player hp=%d at (%d, %d)", player->Data().HP(), player->Position().x.AsInt(),
                 player->Position().z.AsInt());
  std::fprintf(stderr, "\n");
}

}  // namespace

StartData BotStart(uint32_t levelId, uint8_t levelType, int32_t seed, uint32_t frameLimit, int32_t players) {
  StartData start;
  start.levelId = levelId;
  start.levelType = levelType;
  start.seed = seed;
  start.frameLimit = frameLimit;
  // Role ids run from 1001 upwards, so two players are 1001 and 1002; offers are matched to
  // players by them. A recording with more than four players would be refused on loading.
  for (int32_t i = 0; i < players; ++i)
    start.players.push_back({.roleId = 1001u + static_cast<uint64_t>(i),
                             .level = 1,
                             .hp = 3000,
                             .maxHp = 3000,
                             .damage = 150,
                             .moveSpeed100 = 400,
                             .weaponId = kSampleWeapon,
                             .petId = kSamplePet});
  return start;
}

Recording RecordBattle(const StartData& start, BotSummary* summary, bool trace) {
  Run<BattleRuntimeInput, BattleStep> run(start, true);
  run.Start();
  // Made after Start, because the log exists only once the level's visual has been made. The bot
  // keeps the plain pointer; with null it takes no offers.
  Bot bot(run.input, run.offers.get());
  bot.Observe(*run.context);  // what the players cast as they are born
  // The end is processed, and the record closed, in the frame that finds the battle finished.
  while (run.step.CurrFrameId() < start.frameLimit && !run.context->IsBattleFinish) {
    // The bot plays before the step, with the number of the coming frame, so that its commands are
    // in the input when that frame runs.
    bot.Play(*run.context, run.step.CurrFrameId() + 1);
    run.step.StepNext();
    run.step.SchedureFrameJob(true);
    run.WaitJob();
    run.Hash();
    // One line every 300 frames, or 10 seconds of battle.
    if (trace && run.step.CurrFrameId() % (kFps * 10) == 0) Trace(*run.context, bot.summary);
  }
  // Play looks at the state before a step, so what the last step did would be lost without this
  // final look.
  bot.CountKills(*run.context);
  bot.Observe(*run.context);
  if (summary) {
    *summary = bot.summary;
    summary->collected = run.collected;
    summary->dropped = run.dropped;
  }
  Recording recording;
  recording.start = start;
  recording.result = run.Result();
  // The input must fit into 4 MiB, or the recording fails with an exception. `moves` is there
  // because the call needs it; its value is not used.
  PbWriteBuf writer(1 << 22);
  int32_t moves = 0;
  if (!run.battle->InputSet().ToSerilizeData(writer, moves)) throw std::runtime_error("the input does not fit");
  auto used = writer.used();
  recording.input.assign(used.begin(), used.end());
  return recording;
}

StartLevelParam StartParam(const StartData& start, bool record) { return MakeParam(start, record); }

void CallBuildSummons(BattleContext& context) { CallSummons(context); }

uint64_t StateHash(uint64_t hash, BattleContext& context) {
  return StateHashMix(hash, static_cast<int64_t>(BattleStateHash(context, {})));
}

BattleResult ReplayBattle(const Recording& recording) {
  // Declared before the Run that is bound to it, so it is destroyed after it.
  InputCmdDataSet record;
  PbReadBuf reader(recording.input.data(), static_cast<int32_t>(recording.input.size()));
  if (!record.FromSerilizeData(reader)) throw std::runtime_error("the recorded input does not decode");
  Run<BattleSimulateInput, BattleVisitStep> run(recording.start, false);
  // Input and step read from the same record, and both are bound before Start, which hands them to
  // the battle.
  run.input.BindRelayData(&record);
  run.step.BindSource(&record);
  run.Start();
  while (run.step.CurrFrameId() < recording.result.frames) {
    const uint32_t before = run.step.CurrFrameId();
    run.step.UpdateStep();
    run.WaitJob();
    // A step that does not move the frame on would repeat for ever, so the replay ends there. It
    // leaves before hashing, so that no frame is mixed in twice; the result then shows fewer
    // frames than the recording.
    if (run.step.CurrFrameId() == before) break;
    run.Hash();
  }
  return run.Result();
}

// The set is sorted, so the ids come out in rising order whatever order they were met in: 31 and 5
// give "5,31".
std::string IdList(const std::set<uint32_t>& ids) {
  std::string list;
  for (uint32_t id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
  return list.empty() ? "none" : list;
}

std::string SummaryLine(const BotSummary& s) {
  return "kills=" + std::to_string(s.kills) + " bosses=" + std::to_string(s.bossKills) +
         " picks=" + std::to_string(s.picks) + " level=" + std::to_string(s.level) +
         " dropped=" + std::to_string(s.dropped) + " collected=" + std::to_string(s.collected) +
         " skills=" + IdList(s.skills) + " buffs=" + IdList(s.buffs) + " struck=" + IdList(s.struck);
}

std::string ResultLine(const BattleResult& result) {
  // Sixteen hex digits and the terminator. Leading zeros are kept, so a hash of 255 prints as
  // 00000000000000ff and lines can be compared as text.
  char hash[17];
  std::snprintf(hash, sizeof(hash), "%016llx", static_cast<unsigned long long>(result.hash));
  return "frames=" + std::to_string(result.frames) + " win=" + (result.win ? "1" : "0") + " hash=" + hash;
}

}  // namespace lumo::replay
