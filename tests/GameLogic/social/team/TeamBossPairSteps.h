#pragma once

// The veteran and Mira, each in a client of its own, in one team on the team boss's third level: the steps of the
// game tests where the two fight its battle together.

#include <cstdint>

#include "../../modes/endless/PveGameSteps.h"
#include "../../modes/teamboss/TeamBossSamples.h"
#include "../teaminvite/InviteSteps.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {

inline constexpr uint32_t kVeteranAccount = 10001;
inline constexpr uint32_t kStamina = 100;
inline constexpr uint32_t kThirdWarlord = kWarlordsFirst + 2;
inline constexpr const char* kUrged = "Your teammate is ready and urges you to start the battle.";

inline void WonTwoWarlords(devserver::StoredRole& role) {
  role.stageWins[kWarlordsFirst] = 1;
  role.stageWins[kWarlordsFirst + 1] = 1;
  role.stamina = kStamina;
}

inline devserver::StoredRole Stored(Game& game, uint32_t uin) { return *game.Server().Accounts().RoleOf(uin, 1); }

inline ExperienceHellUI* TeamBossWindow() { return UISys::Mgr().GetWindow<ExperienceHellUI>(); }

// The teammates the team-boss window's seats show.
inline int SeatedTeammates() {
  ExperienceHellUI* window = TeamBossWindow();
  const LevelPageMakeTeamUI* panel = window == nullptr ? nullptr : window->MakeTeamPanel();
  if (panel == nullptr) return 0;
  int seated = 0;
  for (const InvitePlayerItem* item : panel->InviteItems()) seated += item->Data().has_value() ? 1 : 0;
  return seated;
}

// Whether the team's battle runs over the relay on this client, in step with it.
inline bool FightingOverTheRelay() {
  if (!BattleSys::Instance().IsInBattle() || !BattleSys::Instance().IsLevelLoaded()) return false;
  const BattleCore::BattleClient* client = BattleSys::Instance().GetRelayMgr().Client();
  return client != nullptr && client->Status() == BattleCore::BattleClientStatus::StatusBattle;
}

// The frames of the relay battle that this client has run.
inline uint32_t RelayFramesRun() {
  const BattleCore::BattleClient* client = BattleSys::Instance().GetRelayMgr().Client();
  return client == nullptr ? 0 : client->ClientRunFrameId();
}

inline bool AtHome() { return !BattleSys::Instance().IsInBattle() && UISys::Mgr().CheckWindowValid<GameMainUI>(); }

// The veteran and Mira (the second client, running `teammate`) in one team on the third level of the team boss,
// both in its window: the veteran invites her from the empty seat, and waits until her urge shows that her client
// holds the team too. Answers Mira; no role when her client ended first.
inline SecondPlayer TheVeteranAndMiraInATeam(Game& game, const char* teammate) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, WonTwoWarlords);
  devserver::StoredRole veteran = Stored(game, kVeteranAccount);
  WonTwoWarlords(veteran);
  game.Server().Accounts().UpdateRole(kVeteranAccount, veteran);
  LoginVeteranByTaps(game);
  game.StartSecondClient(teammate);
  if (!WaitForTheSecondPlayer(game, mira)) return {};
  TapChallenge(game, 113);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team-boss chapters");
  game.WaitFor([] { return TeamBossWindow()->SelectLevelID() == kThirdWarlord && TeamBossWindow()->MakeTeamPanel(); },
               "the first chapter's third level and its seats");
  if (!InviteFromTheEmptySeat(game, *TeamBossWindow()->MakeTeamPanel(), mira.roleId)) return {};
  game.WaitForServer([&] { return TipShows(kUrged) || !game.SecondClientRunning(); }, "Mira's urge");
  if (!game.SecondClientRunning()) return {};
  game.WaitFor([] { return SeatedTeammates() == 1; }, "Mira in her seat");
  return mira;
}

// Mira's side: the veteran's invitation taken from her level page, the team-boss window with the team's seats, and
// her urge, which tells the veteran that she is in his team.
inline void MiraInTheVeteransTeam(Game& game) {
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  TakeTheInvitationFromTheLevelPage(game);
  game.WaitFor([] { return Open<ExperienceHellUI>(); }, "the team boss of the team");
  game.WaitFor([] { return SeatedTeammates() == 1; }, "the veteran in his seat");
  game.Tap("ExperienceHellUI/m_rectContainer/m_goTeammate/m_btnUrge");
}

}  // namespace LumoGame::testing
