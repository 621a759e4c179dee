#pragma once

// A small battle for the level parts: a level logic that owns the level's map, items, collectibles, random-skill
// choices and experience as the modes do, players made from simple builds, and the level tables of the tests.
// Each test file adds the rows it needs with AddLevelRows; every table loads once, before the first test.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/items/LevelItemMgr.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "BattleCore/skills/buff/BuffTables.h"

namespace BattleCore::test {

// The plain monster of the actor samples: no AI.
inline constexpr uint32_t kLevelTestMonster = 100;

std::map<std::string, std::vector<uint8_t>>& LevelTestFiles();
std::map<std::string, std::shared_ptr<LevelData>>& LevelTestMaps();

// Adds rows to a table of the run; call from a namespace-scope initialiser.
template <class T>
bool AddLevelRows(std::vector<T> rows) {
  static std::vector<T> all;
  all.insert(all.end(), rows.begin(), rows.end());
  LevelTestFiles()[std::string(T::kName)] = TableFile(all);
  return true;
}

inline bool AddLevelMap(const std::string& path, std::vector<ObstacleData> obstacles) {
  auto data = std::make_shared<LevelData>();
  data->m_Obstacles = std::move(obstacles);
  LevelTestMaps()[path] = data;
  return true;
}

// Serves the tables and the map pieces of the tests while a level test runs.
class LevelTestDriver : public FakeDriver {
 public:
  std::shared_ptr<LevelData> LoadLevelData(const std::string& path) override;
};

// A visual that keeps the ids and payloads of the events it receives.
class LevelEventVisual : public IEntityVisual {
 public:
  explicit LevelEventVisual(Entity& entity) : m_entity(entity) {}
  void OnEntityEvent(int32_t eventId) override {
    events.emplace_back(eventId, m_entity.EventParam().GetCurrentParam(eventId));
  }
  int32_t Count(int32_t eventId) const;

  std::vector<std::pair<int32_t, VisualEventParam>> events;

 private:
  Entity& m_entity;
};

// Moves the actor so that a corner of its hit box lies on the point: box searches find an actor by the corners.
void PlaceCornerAt(ActorEntity& actor, TSVector2 point);

struct LevelTestPlayer {
  static LevelTestPlayer At(const TSVector& pos) {
    LevelTestPlayer build;
    build.pos = pos;
    return build;
  }
  static LevelTestPlayer WithExpRatio(FP ratio) {
    LevelTestPlayer build;
    build.addExpRatio = ratio;
    return build;
  }

  TSVector pos;
  int32_t level = 1;
  FP addExpRatio;
};

class LevelTestLogic : public BattleLevelLogic {
 public:
  LevelExpCalc* GetExpCalc() override { return exp.get(); }
  void TriggerRandomSkillEvent(uint64_t roleID) override;
  void TriggerBoxRandomSkillEvent(uint64_t roleID, uint32_t learnNum) override;
  void DestroyItem(LevelItemEntity& item) override { items->DestroyItem(item); }
  LevelItemEntity* GetItemEntityByCfgId(uint32_t cfgId) override { return items->GetItemEntityByCfgId(cfgId); }
  void CollectItem(ActorEntity& actor, int32_t num, const std::vector<uint32_t>& types) override {
    collect->CollectItem(&actor, num, types);
  }
  void OnOnCollectSucc(ActorEntity& actor, CollectItemEntity& item) override { collected.push_back(item.GID); }
  bool CheckActorCanCollect(ActorEntity& actor, CollectItemEntity& item) override { return allowCollect; }
  int32_t GetMaxLearnSkillCount(int32_t type) override { return maxLearn; }

  std::vector<LevelTestPlayer> builds = {LevelTestPlayer{}};
  std::vector<PlayerEntity*> players;
  std::unique_ptr<LevelMapCtrl> map;
  std::unique_ptr<LevelItemMgr> items;
  std::unique_ptr<LevelCollectItemMgr> collect;
  std::unique_ptr<LevelRandomSkillCtrl> random;
  std::unique_ptr<LevelExpCalc> exp;
  std::vector<std::pair<int32_t, VisualEventParam>> skillEvents;
  std::vector<std::pair<uint64_t, uint32_t>> boxRequests;
  std::vector<ExpParam> expChanges;
  std::vector<uint32_t> collected;
  bool allowCollect = true;
  int32_t maxLearn = 3;

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnExpChange(ActorEntity& actor, const ExpParam& param);
};

// A started level on its own context, stepped frame by frame.
class LevelTestBattle {
 public:
  explicit LevelTestBattle(uint32_t levelId, std::vector<LevelTestPlayer> builds = {LevelTestPlayer{}},
                           int32_t seed = 7);
  ~LevelTestBattle();

  void Step(int32_t frames = 1);
  // Steps until the battle time reaches the given seconds.
  void StepTo(FP seconds);
  ActorEntity* AddMonster(const TSVector& pos, std::shared_ptr<MonsterCreateParam> param = nullptr);
  // The recording visuals of the map, its items, the collectibles and the players, in creation order.
  std::vector<LevelEventVisual*>& Visuals(EntityTypeDefine type) { return m_visuals[static_cast<int32_t>(type)]; }

  LevelTestDriver driver;
  IBattleCoreDriver* previousDriver = nullptr;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  LevelTestLogic* logic = nullptr;
  BattleRuntimeInput input;
  BattleStep step;
  bool started = false;

 private:
  void Record(EntityTypeDefine type);

  std::map<int32_t, std::vector<LevelEventVisual*>> m_visuals;
  std::vector<std::unique_ptr<LevelEventVisual>> m_ownedVisuals;
};

}  // namespace BattleCore::test
