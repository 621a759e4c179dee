/*
 * Runs small battles on hand-made table rows for the level tests. A global test environment loads
 * the tables from the shared file map before the tests run. Each LevelTestBattle then registers
 * its own driver, starts a battle with LevelTestLogic as its logic, and puts the former driver
 * back when it is destroyed. That logic creates the players and the level parts, updates the parts
 * each frame, and records experience changes, skill events and box requests for the tests to read.
 */
#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/levels/booty/BootyCfgMgr.h"
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/buff/BuffConfigMgr.h"

namespace BattleCore::test {

// The map is built at the first call, so static initialisers in other source files can fill it
// whatever order they run in. Rows must be in place before the environment's SetUp reads them.
std::map<std::string, std::vector<uint8_t>>& LevelTestFiles() {
  static std::map<std::string, std::vector<uint8_t>> files;
  return files;
}

std::map<std::string, std::shared_ptr<LevelData>>& LevelTestMaps() {
  static std::map<std::string, std::shared_ptr<LevelData>> maps;
  return maps;
}

std::shared_ptr<LevelData> LevelTestDriver::LoadLevelData(const std::string& path) {
  auto it = LevelTestMaps().find(path);
  return it == LevelTestMaps().end() ? nullptr : it->second;
}

namespace {

// The actors' movement files them in the collision grid; these tests do it themselves, so that the items' box
// searches find them.
void FileInGrid(ActorEntity& actor) {
  actor.transform->EnableGridRecord(TSVector2(FP::Half, FP::Half), FP::Zero, BattleLayer::ColliderDefBox(), 0);
}

// Loads every table the level parts read while the test rows are served; the buff samples come along, as the
// process's buff tables may first load here.
void LoadLevelTables() {
  LevelTestDriver driver;
  driver.files = LevelTestFiles();
  InstallBuffTables(driver.files);
  // The new driver lives on this stack frame, so the previous one has to be back in place before
  // the function returns.
  IBattleCoreDriver* previous = BattleContext::Driver();
  BattleContext::Driver(&driver);
  auto& level = LevelCfgMgr::Instance();
  // The results are dropped: these getters are called only for the table loading they set off.
  level.GetLevelBaseCfg(0), level.GetLevelWaves(0), level.GetWavePoolConfig(0), level.GetWaveMonsterList(0);
  level.GetViewChangeCfg(0), level.GetWuJinStartLv(0), level.GetWuJinParam(0), level.GetMapCfg(0);
  level.GetMapGroupCfgs(0), level.GetBronPoolConfig(0), level.GetLvUpConfig(0, 0), level.GetPlayerBornPosConfig(0, 0);
  auto& collect = CollectItemCfgMgr::Instance();
  collect.GetItemCfg(0), collect.GetCollectPoolsCfgs(0), collect.GetAllCollectItemWaveCfgs(0);
  collect.GetSkillBoxWidgetCfgs(0), collect.GetTieFuncConfig(0);
  BootyCfgMgr::Instance().GetBootyConfigByBootyID(0);
  MonsterCfgMgr::Instance().GetSceneItemCfg(0);
  ItemConfigMgr::Instance().GetGoodsConfig(0);
  auto& skills = SkillConfigMgr::Instance();
  skills.GetRandomSkillLibraryConfigById(0, 0), skills.GetRandomSkillLibrarysById(0), skills.GetRandomSkillCfgList(0);
  skills.GetSkillLibGroupConfig(0);
  BuffConfigMgr::Instance().GetBuffConfig(0);
  auto& spirits = SpiritConfigMgr::Instance();
  spirits.GetSpiritUpStarLvConfig(0, 0), spirits.GetSpiritSkillLvUpConfig(0, 0), spirits.GetSpiritSkillEffectConfig(0);
  BattleContext::Driver(previous);
}

class LevelTablesEnvironment : public testing::Environment {
 public:
  void SetUp() override { LoadLevelTables(); }
};

// Initialising this pointer registers the environment before main runs; nothing reads the pointer,
// and GoogleTest owns and deletes the object.
[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new LevelTablesEnvironment);

}  // namespace

// Moves the actor so that the low x, low z corner of its collision box lands on the point. With
// radius 0.5, height 1 and collide offset 0.25, the offset is 0.25 - 0.5 = -0.25, so the point (3,
// 4) puts the actor at x 3.5, z 4.25. The sizes are read now, so a later change of size moves the
// corner.
void PlaceCornerAt(ActorEntity& actor, TSVector2 point) {
  ActorConfigData& config = actor.ConfigData();
  const FP offset = config.CollideOffset() - config.RuntimeCapusHegiht * FP::Half;
  actor.SetPosition(TSVector(point.x + config.RuntimeCapusRadius, FP::Zero, point.y - offset));
}

int32_t LevelEventVisual::Count(int32_t eventId) const {
  int32_t n = 0;
  for (const auto& event : events) n += event.first == eventId;
  return n;
}

// Creates the players first, then the parts, then joins them: the map receives the item builder
// and the players after its own Init. A level without a base row still starts, but its random
// skill part is left without Init.
bool LevelTestLogic::OnStart(uint32_t levelId, const StartLevelParam& startParam) {
  BattleContext& context = Context();
  for (size_t i = 0; i < builds.size(); ++i) {
    auto build = std::make_shared<PlayerCreateParam>();
    build->HP = 1000;
    // Role ids follow the order of the builds from 100, so the second player is 101; skill
    // requests name players by this id.
    build->roleId = 100 + i;
    build->playerLv = builds[i].level;
    build->m_baseAttrData.AddExpRatio = builds[i].addExpRatio;
    auto data = ActorEntityCreateData::CreatePlayerCreateData(context, build, ActorEntitySide::SideAtk);
    data->SetBornPos(builds[i].pos, TSVector::forward);
    auto* player = static_cast<PlayerEntity*>(context.actorMgr->CreateActorEntity(std::move(data), true));
    context.input->CreatePlayerCmdMgr(player->ActorID());
    FileInGrid(*player);
    players.push_back(player);
  }
  map = std::make_unique<LevelMapCtrl>(context);
  items = std::make_unique<LevelItemMgr>(*this);
  collect = std::make_unique<LevelCollectItemMgr>(*this);
  random = std::make_unique<LevelRandomSkillCtrl>(*this);
  exp = std::make_unique<LevelExpCalc>(this);
  exp->Init(LevelExpCalc::ExpChangeCallBack(this, &LevelTestLogic::OnExpChange));
  map->Init(levelId);
  map->SetMapItemBuilder(items.get());
  for (PlayerEntity* player : players) map->BindPlayer(player);
  collect->Init(levelId);
  collect->BeginTimer();
  if (const LevelBaseConfig* row = GetCurLevelBaseCfg())
    random->Init(row->RandomSkiilPoolID, row->RandomSupplySkiilPoolID,
                 LevelRandomSkillCtrl::SendLogicEventFunc(this, [this](int32_t id, VisualEventParam param, bool, bool) {
                   skillEvents.emplace_back(id, std::move(param));
                 }));
  return true;
}

void LevelTestLogic::OnUpdate() {
  map->Update();
  items->Update();
  collect->OnUpdate();
  random->OnUpdate();
}

// Clears what the parts hold, with the timer stopped before the collected items are destroyed. The
// part objects themselves stay until the logic is freed.
void LevelTestLogic::OnDestroy() {
  collect->StopTimer();
  collect->DestroyAll();
  items->DestroyAll();
  map->Destroy();
}

void LevelTestLogic::OnExpChange(ActorEntity& actor, const ExpParam& param) {
  expChanges.push_back(param);
  actor.Data().SetExpLevel(param.newLv);
  actor.Data().SetExp(param.newExp);
  // One skill request for each level gained: going from 3 to 5 makes two, and a change within one
  // level makes none. The new level and experience are stored before the first request.
  for (int32_t lv = param.oldLv; lv < param.newLv; ++lv) TriggerRandomSkillEvent(param.roleId);
}

void LevelTestLogic::TriggerRandomSkillEvent(uint64_t roleID) {
  random->RequestRandomSkill(roleID, RandomSkillParam{.Type = RandomSkillEventType::RandomSkillNormal, .boxParam = {}});
}

void LevelTestLogic::TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) {
  // Noted before it is passed on, so tests can see the request itself apart from what the skill
  // part makes of it.
  boxRequests.emplace_back(roleID, learnNum);
  random->RequestRandomSkill(roleID, RandomSkillParam{.Type = RandomSkillEventType::RandomSkillBox,
                                                      .boxParam = {.learnNum = static_cast<int32_t>(learnNum)}});
}

LevelTestBattle::LevelTestBattle(uint32_t levelId, std::vector<LevelTestPlayer> builds, int32_t seed) {
  previousDriver = BattleContext::Driver();
  driver.files = LevelTestFiles();
  BattleContext::Driver(&driver);
  context = BattleCoreMgr::CreateContext(30, seed);
  battle = BattleCoreMgr::CreateBattle(*context);
  // The recorders must be registered before StartLevel, since the players and the map are created
  // during the start and would otherwise get no recorder.
  for (auto type : {EntityTypeDefine::EntityLevelMapCtrl, EntityTypeDefine::EntityMapItem,
                    EntityTypeDefine::EntityMapCollectItem, EntityTypeDefine::EntityHero})
    Record(type);
  StartLevelParam param;
  param.LevelType = LevelLogicType::NormalLevelType;
  param.m_levelID = levelId;
  auto made = std::make_unique<LevelTestLogic>();
  // Ownership moves into the battle below, so this plain pointer is good only while the battle
  // keeps the logic. The builds are set first because OnStart reads them.
  logic = made.get();
  logic->builds = std::move(builds);
  started = battle->StartLevel(param, input, step, std::move(made));
}

LevelTestBattle::~LevelTestBattle() {
  // The battle is taken down while the test driver is still registered; the driver is a member and
  // outlives this body.
  if (battle) BattleCoreMgr::DestroyBattle(battle);
  BattleContext::Driver(previousDriver);
}

void LevelTestBattle::Step(int32_t frames) {
  for (int32_t i = 0; i < frames; ++i) step.StepNext();
}

// Stops at the first frame at or past the given time, and does nothing if that time has already
// come. The loop ends only if the battle's clock keeps moving.
void LevelTestBattle::StepTo(FP seconds) {
  while (context->time < seconds) step.StepNext();
}

ActorEntity* LevelTestBattle::AddMonster(const TSVector& pos, std::shared_ptr<MonsterCreateParam> param) {
  if (!param) param = std::make_shared<MonsterCreateParam>();
  auto data =
      ActorEntityCreateData::CreateMonsterCreateData(*context, param, kLevelTestMonster, ActorEntitySide::SideDef);
  data->SetBornPos(pos, TSVector::forward);
  ActorEntity* monster = context->actorMgr->CreateActorEntity(std::move(data), false);
  // Creation can yield null, which is handed back to the caller.
  if (monster) FileInGrid(*monster);
  return monster;
}

// Gives every entity of the type a recorder, filed under the type's id in creation order. The
// release callback does nothing because m_ownedVisuals owns the recorders, so their events can
// still be read after the entity is gone. The factory captures this object, which must therefore
// stay at its address while the context can create entities.
void LevelTestBattle::Record(EntityTypeDefine type) {
  const int32_t id = static_cast<int32_t>(type);
  context->visualFactory.RegVisualFactory(
      id,
      [this, id](int32_t, Entity& entity) -> IEntityVisual* {
        m_ownedVisuals.push_back(std::make_unique<LevelEventVisual>(entity));
        m_visuals[id].push_back(m_ownedVisuals.back().get());
        return m_ownedVisuals.back().get();
      },
      [](int32_t, IEntityVisual*) {});
}

}  // namespace BattleCore::test
