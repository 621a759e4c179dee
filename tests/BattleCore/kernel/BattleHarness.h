#pragma once

// One battle on its own context with a player and a small level logic whose rules draw from the generator and run
// timers, so that two runs can be compared frame by frame.

#include <memory>
#include <thread>
#include <vector>

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/BattleInput.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"

namespace BattleCore::test {

class TestLevelLogic : public BattleLevelLogic {
 public:
  void Update() override {
    BattleLevelLogic::Update();
    BattleContext& context = Context();
    draws.push_back(context.random.Next(0, 1000));
    if (finishFrame != 0 && OwnBattle().CurrFrameId() == finishFrame)
      OwnBattle().BattleFinsh(BattleEndReason::Reason_KillAllMonster);
  }
  void OnCmdSkill(ActorEntity& actor, uint32_t skillId) override {
    skills.push_back(skillId);
    draws.push_back(Context().random.Next(0, 1000) + static_cast<int32_t>(skillId));
  }

  uint32_t finishFrame = 0;
  std::vector<int32_t> draws;
  std::vector<uint32_t> skills;
  PlayerEntity* player = nullptr;
  FTimerSlot tick;

 protected:
  bool OnStart(uint32_t levelId, const StartLevelParam& startParam) override {
    auto build = std::make_shared<PlayerCreateParam>();
    build->HP = 1000;  // a build without HP starts dead
    build->roleId = 1000 + levelId;
    auto* actor = Context().actorMgr->CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(Context(), build, ActorEntitySide::SideAtk), true);
    player = static_cast<PlayerEntity*>(actor);
    Context().input->CreatePlayerCmdMgr(actor->ActorID());
    Context().timerMgr->CreateLoopTimer(tick, "tick", FP::Half,
                                        FTimerAction([this] { draws.push_back(-Context().random.Next(0, 1000)); }));
    return true;
  }
};

// A battle of level 1011 run by a level logic of the test's own; the live input and stepper unless the test
// replays.
template <class Input = BattleRuntimeInput, class Step = BattleStep, class Logic = TestLevelLogic>
struct BattleHarness {
  explicit BattleHarness(int32_t seed, bool record = true, std::shared_ptr<IBattleJobExecutor> executor = nullptr) {
    context = BattleCoreMgr::CreateContext(30, seed);
    if (executor) context->SetJobExecutor(std::move(executor));
    battle = BattleCoreMgr::CreateBattle(*context);
    StartLevelParam param;
    param.LevelType = LevelLogicType::NormalLevelType;
    param.m_levelID = 1011;
    param.m_needRecordInputSet = record;
    auto made = std::make_unique<Logic>();
    logic = made.get();
    started = battle->StartLevel(param, input, step, std::move(made));
  }
  ~BattleHarness() {
    if (battle) BattleCoreMgr::DestroyBattle(battle);
  }
  void WaitJob() {
    while (step.IsNeedWaitPrevFrameJob()) std::this_thread::yield();
  }

  Input input;
  Step step;
  std::unique_ptr<BattleContext> context;
  Battle* battle = nullptr;
  Logic* logic = nullptr;
  bool started = false;
};

}  // namespace BattleCore::test
