/*
 * Checks how events of the battle kernel's level logic are turned into calls on the battle host
 * and events for the screens. Each test sends an event through the fixture, which stores the
 * parameter in the logic and then calls the visual side directly. The results are read from two
 * recorders: the fake host for stops and level ends, and a listener for the UI events. Parameters
 * of a wrong type and replays are covered as cases that must leave no trace.
 */
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/TeamGainCmpt.h"
#include "BattleCore/kernel/PvpPlayerInfoParam.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "FakeLevelHost.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IPvpUI.h"

namespace LumoGame {
namespace {

// Listens to the UI events under test and keeps what they carried, in order of arrival, so that a
// missing, extra or misdirected event shows up in the comparison.
struct Screens : lumo::Tracked {
  void OnKillAny() { ++kills; }
  void OnLeftTime(uint32_t seconds, bool) { leftTimes.push_back(seconds); }
  void OnPvpInfo(const BattleCore::BattlePvpPlayerInfo& info) { pvpKills.push_back(info.BattleRecore.KillCnt); }
  void OnEndlessRoll(const BattleCore::BattleRollSkillEventParam& roll) {
    // The two windows have separate events but share one list; the tag tells which one was raised.
    rolls.emplace_back("endless", roll.RollSkillEventGID);
  }
  void OnWorldBossRoll(const BattleCore::BattleRollSkillEventParam& roll) {
    rolls.emplace_back("boss", roll.RollSkillEventGID);
  }
  void OnTeamGain(uint64_t roleId, bool gain) { gains.emplace_back(roleId, gain); }
  int kills = 0;
  std::vector<std::pair<std::string, uint64_t>> rolls;
  std::vector<std::pair<uint64_t, bool>> gains;
  std::vector<uint32_t> leftTimes;
  std::vector<int32_t> pvpKills;
};

// Connects a level logic, its visual side, the fake host and the listener. No level is started, so
// each test sees only the events it sends.
class LevelLogicVisualTest : public ::testing::Test {
 protected:
  LevelLogicVisualTest() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    host.levelMgr = &levelMgr;
    SetLevelBattleHost(&host);
    // The visual side reads event parameters from its owner, so this has to come before the first
    // Send.
    visual.SetOwner(logic);
    AddEventListener(IBattleLogic_Event::OnKillAny, &screens, &Screens::OnKillAny);
    AddEventListener(IBattleUI_Event::OnEnterStageLeftTime, &screens, &Screens::OnLeftTime);
    AddEventListener(IPvpUI_Event::SendBattlePvpPlayerInfo, &screens, &Screens::OnPvpInfo);
    AddEventListener(IBattleUI_Event::ShowEndlessStartSkillUI, &screens, &Screens::OnEndlessRoll);
    AddEventListener(IBattleUI_Event::ShowWorldBossLearnSkill, &screens, &Screens::OnWorldBossRoll);
    AddEventListener(IBattleUI_Event::OnActorTeamGainStateChg, &screens, &Screens::OnTeamGain);
  }
  // The registered host is a member of this fixture, so the global pointer must be cleared before
  // it goes.
  ~LevelLogicVisualTest() override { SetLevelBattleHost(nullptr); }

  // OnEntityEvent receives only the ID and looks up the parameter in the logic, so the parameter
  // has to be stored first.
  void Send(int32_t eventId, BattleCore::VisualEventParam param) {
    logic.EventParam().BeginDispatchEvent(eventId, param);
    visual.OnEntityEvent(eventId);
  }
  // Wraps a reason in the parameter object that LEVEL_END is expected to carry.
  static std::shared_ptr<const BattleCore::VisualParamObject> End(BattleCore::BattleEndReason reason) {
    auto end = std::make_shared<BattleCore::BattleEndReasonParam>();
    end->m_endReason = reason;
    return end;
  }

  testing::FakeLevelHost host;
  LevelMgr levelMgr;
  // Declared before the visual side that refers to it, and so destroyed after it.
  BattleCore::BattleLevelLogic logic;
  LevelLogicVisual visual;
  Screens screens;
};

TEST_F(LevelLogicVisualTest, TheLevelEndStartsTheFinishAndOnlyAWinCountsAKill) {
  Send(BattleCore::LEVEL_END, End(BattleCore::BattleEndReason::Reason_TimeOver));
  Send(BattleCore::LEVEL_END, End(BattleCore::BattleEndReason::Reason_KillAllMonster));
  Send(BattleCore::LEVEL_END, int32_t{1});  // a parameter of another type is ignored
  // Both endings reach the host as the number of their reason, 0 for time over and 1 for all
  // monsters killed. The plain integer adds no third entry.
  EXPECT_EQ(host.levelEnds, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(screens.kills, 1);
}

TEST_F(LevelLogicVisualTest, ACountDownOfZeroAndAReplaysReliveRaiseNothing) {
  // A count of 0 must not reach the screen, so only the 3 is recorded.
  Send(BattleCore::LEVEL_SHOW_BEGIN_COUNT_DOWN, int32_t{0});
  Send(BattleCore::LEVEL_SHOW_BEGIN_COUNT_DOWN, int32_t{3});
  EXPECT_EQ(screens.leftTimes, std::vector<uint32_t>{3});

  // From here on the visual side treats the battle as a replay.
  visual.Init(true);
  // The relive event carries a null entity and, in a replay, must end without a stop or a prompt.
  Send(BattleCore::LEVEL_SHOW_RELIVE, static_cast<BattleCore::Entity*>(nullptr));
  Send(BattleCore::LEVEL_MONSTER_GOTO_END_POS, {});
  // The single stop, with reason 2, belongs to the monster that reached the end, which is handled
  // in a replay too.
  EXPECT_EQ(host.stops, std::vector<int32_t>{2});
}

TEST_F(LevelLogicVisualTest, APlayersKillsAndDeathsReachThePvpPanel) {
  auto info = std::make_shared<BattleCore::BattlePvpPlayerInfoParam>();
  info->Info.RoleId = 7;
  info->Info.BattleRecore.KillCnt = 3;
  Send(BattleCore::PVP_BATTLE_PLAYER_KDDATE_CHANGE, info);
  Send(BattleCore::PVP_BATTLE_PLAYER_KDDATE_CHANGE, int32_t{3});  // a parameter of another type is ignored
  // One entry: the kill count of the first event, with nothing from the mistyped one.
  EXPECT_EQ(screens.pvpKills, std::vector<int32_t>{3});
}

TEST_F(LevelLogicVisualTest, RolledStartSkillsGoToTheirModesWindowButNotInAReplay) {
  auto roll = std::make_shared<BattleCore::BattleRollSkillEventParam>();
  roll->RollSkillEventGID = 9;
  struct Mode {
    bool endless, worldBoss;
  };
  // The mode is asked of the host for each event. The third round is neither endless nor world
  // boss and must open no window.
  for (Mode mode : {Mode{true, false}, Mode{false, true}, Mode{false, false}}) {
    host.endless = mode.endless;
    host.worldBoss = mode.worldBoss;
    Send(BattleCore::LEVEL_START_ROLL_SKILL, roll);
  }
  Send(BattleCore::LEVEL_START_ROLL_SKILL, int32_t{1});  // a parameter of another type is ignored
  visual.Init(true);
  // Endless mode would open its window for this roll; only the replay holds it back.
  host.endless = true;
  Send(BattleCore::LEVEL_START_ROLL_SKILL, roll);
  EXPECT_EQ(screens.rolls, (std::vector<std::pair<std::string, uint64_t>>{{"endless", 9}, {"boss", 9}}));
}

TEST_F(LevelLogicVisualTest, ATeammatesGainStateReachesTheBattleScreen) {
  auto gain = std::make_shared<BattleCore::BattleTeamGainParam>();
  gain->roleid = 4;
  gain->needChange = true;
  Send(BattleCore::ACTOR_TEAM_GAIN_EFFECT, gain);
  EXPECT_EQ(screens.gains, (std::vector<std::pair<uint64_t, bool>>{{4, true}}));
}

}  // namespace
}  // namespace LumoGame
