#pragma once

// A battle without a level, whose frames the tests step by hand, and a kind of actor whose components the tests
// choose, with visuals that record the events they receive.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"

namespace BattleCore::test {

// The events each visual received, as "entity name:event id".
struct VisualLog {
  std::vector<std::string> lines;
  std::vector<int32_t> IdsOf(const std::string& name) const {
    std::vector<int32_t> ids;
    for (const auto& line : lines)
      if (line.rfind(name + ":", 0) == 0) ids.push_back(std::stoi(line.substr(name.size() + 1)));
    return ids;
  }
};

class RecordingVisual : public IEntityVisual {
 public:
  RecordingVisual(Entity& entity, VisualLog& log) : m_entity(entity), m_log(log) {}
  void OnEntityEvent(int32_t eventId) override {
    m_log.lines.push_back(m_entity.name() + ":" + std::to_string(eventId));
  }

 private:
  Entity& m_entity;
  VisualLog& m_log;
};

inline constexpr int32_t kTestActorTypeId = 99;

struct ActorBattle {
  explicit ActorBattle(bool withVisuals = false) {
    context = BattleCoreMgr::CreateContext(30, 7);
    if (withVisuals) {
      for (int32_t typeId : {static_cast<int32_t>(EntityTypeDefine::EntityHero),
                             static_cast<int32_t>(EntityTypeDefine::EntityMonster), kTestActorTypeId}) {
        context->visualFactory.RegVisualFactory(
            typeId,
            [this](int32_t, Entity& entity) -> IEntityVisual* {
              visuals.push_back(std::make_unique<RecordingVisual>(entity, log));
              return visuals.back().get();
            },
            [](int32_t, IEntityVisual*) {});
      }
    }
    battle = BattleCoreMgr::CreateBattle(*context);
  }
  ~ActorBattle() { BattleCoreMgr::DestroyBattle(battle); }

  ActorEntityMgr& Mgr() const { return *context->actorMgr; }
  // Runs one frame of every battle system at battle time frame × step.
  void Step(uint32_t frameId) {
    context->time = context->deltaTime * FP(static_cast<int32_t>(frameId));
    battle->FixedUpdate(frameId);
  }
  ActorEntity* Monster(ActorEntitySide side = ActorEntitySide::SideDef) {
    return Mgr().CreateActorEntity(ActorEntityCreateData::CreateMonsterCreateData(*context, 100, side), false);
  }
  PlayerEntity* Player(uint64_t roleId = 1) {
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = roleId;
    build->HP = 1000;  // a build without HP starts dead
    return static_cast<PlayerEntity*>(Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*context, build, ActorEntitySide::SideAtk), true));
  }

  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  VisualLog log;
  std::vector<std::unique_ptr<RecordingVisual>> visuals;
};

// An actor whose OnEnterMap runs the test's recipe.
class TestActor : public ActorEntity {
 public:
  explicit TestActor(BattleContext& context, ActorEntityType type = ActorEntityType::eMonster)
      : ActorEntity(context), m_type(type) {}
  ActorEntityType ActorType() const override { return m_type; }
  int32_t GetTypeId() const override { return kTestActorTypeId; }
  std::string GetActorName() const override { return "test"; }
  bool OnEnterMap() override { return enterMap ? enterMap(*this) : true; }
  bool OnInitActorAttr() override {
    Data().BaseData().MaxHP = maxHp;
    return true;
  }

  // Created outside a manager, from a fresh description.
  bool Build() {
    return Create(ActorEntityCreateData::CreateMonsterCreateData(Context(), 0, ActorEntitySide::SideDef));
  }

  std::function<bool(TestActor&)> enterMap;
  int32_t maxHp = 1000;

 private:
  ActorEntityType m_type;
};

}  // namespace BattleCore::test
