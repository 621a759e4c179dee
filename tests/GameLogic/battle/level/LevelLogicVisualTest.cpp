#include "GameLogic/battle/level/LevelLogicVisual.h"

#include <gtest/gtest.h>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "FakeLevelHost.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IBattleLogic.h"
#include "GameLogic/events/IBattleUI.h"

namespace LumoGame {
namespace {

struct Screens : lumo::Tracked {
  void OnKillAny() { ++kills; }
  void OnLeftTime(uint32_t seconds, bool) { leftTimes.push_back(seconds); }
  int kills = 0;
  std::vector<uint32_t> leftTimes;
};

class LevelLogicVisualTest : public ::testing::Test {
 protected:
  LevelLogicVisualTest() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    host.levelMgr = &levelMgr;
    SetLevelBattleHost(&host);
    visual.SetOwner(logic);
    AddEventListener(IBattleLogic_Event::OnKillAny, &screens, &Screens::OnKillAny);
    AddEventListener(IBattleUI_Event::OnEnterStageLeftTime, &screens, &Screens::OnLeftTime);
  }
  ~LevelLogicVisualTest() override { SetLevelBattleHost(nullptr); }

  void Send(int32_t eventId, BattleCore::VisualEventParam param) {
    logic.EventParam().BeginDispatchEvent(eventId, param);
    visual.OnEntityEvent(eventId);
  }
  static std::shared_ptr<const BattleCore::VisualParamObject> End(BattleCore::BattleEndReason reason) {
    auto end = std::make_shared<BattleCore::BattleEndReasonParam>();
    end->m_endReason = reason;
    return end;
  }

  testing::FakeLevelHost host;
  LevelMgr levelMgr;
  BattleCore::BattleLevelLogic logic;
  LevelLogicVisual visual;
  Screens screens;
};

TEST_F(LevelLogicVisualTest, TheLevelEndStartsTheFinishAndOnlyAWinCountsAKill) {
  Send(BattleCore::LEVEL_END, End(BattleCore::BattleEndReason::Reason_TimeOver));
  Send(BattleCore::LEVEL_END, End(BattleCore::BattleEndReason::Reason_KillAllMonster));
  Send(BattleCore::LEVEL_END, int32_t{1});  // a parameter of another type is ignored
  EXPECT_EQ(host.levelEnds, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(screens.kills, 1);
}

TEST_F(LevelLogicVisualTest, ACountDownOfZeroAndAReplaysReliveRaiseNothing) {
  Send(BattleCore::LEVEL_SHOW_BEGIN_COUNT_DOWN, int32_t{0});
  Send(BattleCore::LEVEL_SHOW_BEGIN_COUNT_DOWN, int32_t{3});
  EXPECT_EQ(screens.leftTimes, std::vector<uint32_t>{3});

  visual.Init(true);
  Send(BattleCore::LEVEL_SHOW_RELIVE, static_cast<BattleCore::Entity*>(nullptr));
  Send(BattleCore::LEVEL_MONSTER_GOTO_END_POS, {});
  EXPECT_EQ(host.stops, std::vector<int32_t>{2});
}

}  // namespace
}  // namespace LumoGame
