/*
 * Feeds level events to a LevelLogicVisual and checks what comes out on two sides: calls recorded
 * by the fake host, and game events recorded by Screens. The visual takes the level logic as its
 * owner, and each event passes through both: the logic holds the parameter while the visual is
 * told only the event id. Nothing is drawn, so every expectation reads a recorded list or a
 * counter.
 */
#include "GameLogic/battle/level/LevelLogicVisual.h"

#include <gtest/gtest.h>

#include "BattleCore/kernel/PvpPlayerInfoParam.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "FakeLevelHost.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/IBattleLogic.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/events/IPvpUI.h"

namespace LumoGame {
namespace {

struct Screens : lumo::Tracked {
  void OnKillAny() { ++kills; }
  void OnLeftTime(uint32_t seconds, bool) { leftTimes.push_back(seconds); }
  void OnPvpInfo(const BattleCore::BattlePvpPlayerInfo& info) { pvpKills.push_back(info.BattleRecore.KillCnt); }
  int kills = 0;
  std::vector<uint32_t> leftTimes;
  std::vector<int32_t> pvpKills;
};

class LevelLogicVisualTest : public ::testing::Test {
 protected:
  LevelLogicVisualTest() {
    // The event manager outlives a single test while the fixture is built anew for each, so Init
    // runs only when no entries are registered yet.
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    host.levelMgr = &levelMgr;
    SetLevelBattleHost(&host);
    visual.SetOwner(logic);
    AddEventListener(IBattleLogic_Event::OnKillAny, &screens, &Screens::OnKillAny);
    AddEventListener(IBattleUI_Event::OnEnterStageLeftTime, &screens, &Screens::OnLeftTime);
    AddEventListener(IPvpUI_Event::SendBattlePvpPlayerInfo, &screens, &Screens::OnPvpInfo);
  }
  // The host is a member of the fixture, so the global pointer to it is cleared here, before the
  // members are destroyed.
  ~LevelLogicVisualTest() override { SetLevelBattleHost(nullptr); }

  void Send(int32_t eventId, BattleCore::VisualEventParam param) {
    // The parameter has to be in the logic first, since OnEntityEvent is handed nothing but the
    // id.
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
  // The time-out gives 0 and the kill-all gives 1; the bare integer adds no third entry.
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
  // The relive and the monster event together leave a single stop, 2.
  EXPECT_EQ(host.stops, std::vector<int32_t>{2});
}

TEST_F(LevelLogicVisualTest, APlayersKillsAndDeathsReachThePvpPanel) {
  auto info = std::make_shared<BattleCore::BattlePvpPlayerInfoParam>();
  info->Info.RoleId = 7;
  info->Info.BattleRecore.KillCnt = 3;
  Send(BattleCore::PVP_BATTLE_PLAYER_KDDATE_CHANGE, info);
  // This 3 equals the KillCnt sent above, so only a second entry in the list would show that it
  // had been taken.
  Send(BattleCore::PVP_BATTLE_PLAYER_KDDATE_CHANGE, int32_t{3});  // a parameter of another type is ignored
  EXPECT_EQ(screens.pvpKills, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace LumoGame
