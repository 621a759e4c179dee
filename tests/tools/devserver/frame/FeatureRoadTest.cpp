// The activity push, the co-op team, costume and martial-art requests against the development server over real
// loopback, with the game's own session: the answers reach the team state and the costume windows' events, and a
// refused request changes nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../../../GameLogic/framework/platform/RecordingNativeHost.h"
#include "../../../GameLogic/framework/testing/BuiltTables.h"
#include "../../../GameLogic/social/team/SampleInvitation.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/net/Poll.h"
#include "Engine/scene/World.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameBase/transport/GameClient.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/martial/martialarts/WuXueNetMgr.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameNative/transport/GameClientImp.h"
#include "GameNative/transport/HttpConnection.h"
#include "GameProto/net/Account.h"
#include "devserver/start/DevServer.h"
#include "tools/devserver/LoopbackClient.h"

namespace {

namespace fs = std::filesystem;
using namespace LumoGame;
using namespace lumo::loopback;

// The client reads the built content's tables; each table loads once, on its first lookup.
void InstallBuiltTables();

class LoginRoadTeamTest : public LoopbackClientTest {
 protected:
  static void SetUpTestSuite() {
    LoopbackClientTest::SetUpTestSuite();
    static bool once = (InstallBuiltTables(), true);
    (void)once;
  }
};

TEST_F(LoginRoadTeamTest, AnAcceptedInvitationFormsATeamThatTheRequestsChange) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  TeamSys& team = TeamSys::Instance();
  TeamNetMsgMgr& net = TeamNetMsgMgr::Instance();
  constexpr uint64_t kNobody = 777001;

  int left = 0;
  net.LeaveBattleTeamReq([&] { ++left; });  // no team yet: fails, and the callback is not called
  Step(60);
  EXPECT_EQ(left, 0);

  net.InviteFriendBattleReq(kNobody, 1011, 1, 1, 1);
  ASSERT_TRUE(WaitForServer([&] { return team.GetInviteCoolTime(kNobody) != 0; }));

  const uint64_t inviter = LumoGame::testing::InviteFromASample(server_.Game(), 1011, 1);
  ASSERT_NE(inviter, 0u);
  ASSERT_TRUE(WaitForServer([&] { return !team.GetAllInviteList().empty(); }));
  constexpr uint64_t kNowhere = 987654321;  // a role of no world, which invited nobody: refused before the real one
  net.AccpetInviteBattleReq(kNowhere, 1011, 77, 1);
  net.AccpetInviteBattleReq(inviter, 1011, 1, 1);
  ASSERT_TRUE(WaitForServer([&] { return team.IsInTeam(); }));
  EXPECT_FALSE(team.IsTeammate(kNowhere));
  EXPECT_TRUE(team.IsTeammate(inviter));
  EXPECT_FALSE(team.IsSelfCaptain());
  EXPECT_EQ(team.getmySelfSeatID(), 1);
  EXPECT_EQ(team.LevelID(), 1011);
  EXPECT_EQ(team.GetInviteCoolTime(kNobody), 0);  // joining clears the wait

  // A member removes nobody, the captain least of all; the answers come in order, the refusal before the leave's.
  int kicked = 0;
  net.KickBattleTeamPlayerReq(inviter, [&] { ++kicked; });
  net.LeaveBattleTeamReq([&] { ++left; });
  ASSERT_TRUE(WaitForServer([&] { return left == 1 && !team.IsInTeam(); }));
  EXPECT_EQ(kicked, 0);
  EXPECT_TRUE(team.IsSelfCaptain());  // an empty team push

  // Out of the team, the player joins again only by a new invitation.
  ASSERT_EQ(LumoGame::testing::InviteFromASample(server_.Game(), 1011, 1), inviter);
  net.AccpetInviteBattleReq(inviter, 1011, 1, 1);
  ASSERT_TRUE(WaitForServer([&] { return team.IsInTeam(); }));
  net.LeaveBattleTeamReq([&] { ++left; });
  ASSERT_TRUE(WaitForServer([&] { return left == 2 && !team.IsInTeam(); }));
}

TEST_F(LoginRoadTeamTest, ALevelStartedInATeamRunsOverARelayRoom) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  const uint64_t inviter = LumoGame::testing::InviteFromASample(server_.Game(), 1011, 1);
  ASSERT_NE(inviter, 0u);
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(inviter, 1011, 1, 1);
  ASSERT_TRUE(StepUntil([&] { return TeamSys::Instance().IsInTeam(); }));
  devserver::RelayServer& relay = server_.Game().Relay();
  EXPECT_EQ(relay.OpenRoomCount(), 0u);
  LevelNetMsgMgr::Instance().StartLevelReq(1011, 1);
  ASSERT_TRUE(StepUntil([&] { return relay.OpenRoomCount() == 1; }));
  TeamNetMsgMgr::Instance().LeaveBattleTeamReq([] {});
  ASSERT_TRUE(StepUntil([&] { return !TeamSys::Instance().IsInTeam(); }));
  // Its one member online has left: the room closes.
  ASSERT_TRUE(StepUntil([&] { return relay.OpenRoomCount() == 0; }));
}

TEST_F(LoginRoadTeamTest, AFoundMatchIsConfirmedAtOnceAndEntersABattleOverARelayRoom) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  PvpSys& pvp = PvpSys::Instance();
  static bool registered = (pvp.OnInit(), true);
  (void)registered;
  devserver::RelayServer& relay = server_.Game().Relay();
  const size_t rooms = relay.OpenRoomCount();
  // The client never asks to match: the request stands in for the server deciding it.
  Client().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSPvpStartMatchReq{}));
  ASSERT_TRUE(WaitForServer([&] { return pvp.GetBattlePlayerData(probe_.roleId) != nullptr; }));
  EXPECT_EQ(pvp.GetMatchPlayerData(probe_.roleId)->Status(),
            static_cast<int32_t>(net::MatchTeamPlayerStatus::MATCH_TEAM_PLAYER_STATUS_TEAM_CONFIRMED));
  EXPECT_EQ(relay.OpenRoomCount(), rooms + 1);
  ASSERT_TRUE(StepUntil([&] { return pvp.MatchState == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_FREE; }));
  EXPECT_EQ(pvp.GetPvpMatchAddTime(), 0);
}

TEST_F(LoginRoadTeamTest, AnInvitationOfNobodyIsRefused) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  TeamNetMsgMgr::Instance().InviteFriendBattleReq(0, 1011, 1, 1, 1);
  TeamNetMsgMgr::Instance().OneInviteAllFriendBattleReq({{.RoleID = 55}, {.RoleID = probe_.roleId}}, 1011, 2, 1);
  Step(120);
  EXPECT_EQ(TeamSys::Instance().GetInviteCoolTime(0), 0);
  EXPECT_EQ(TeamSys::Instance().GetInviteCoolTime(55), 0);  // the list held the player: the whole request failed
  TeamNetMsgMgr::Instance().OneInviteAllFriendBattleReq({{.RoleID = 55}, {.RoleID = probe_.roleId}}, 1011, 1, 1);
  ASSERT_TRUE(WaitForServer([&] { return TeamSys::Instance().GetInviteCoolTime(55) != 0; }));
}

struct WuXueProbe : lumo::Tracked {
  void OnActive(bool ok) { events.push_back(ok ? "learnt" : "learn refused"); }
  void OnLvUp(bool ok) { events.push_back(ok ? "level up" : "level refused"); }
  void OnInstall() { events.push_back("installed"); }
  std::vector<std::string> events;
};

struct CostumeProbe : lumo::Tracked {
  void OnShowActive(uint32_t id) { events.push_back("show active " + std::to_string(id)); }
  void OnActiveSuccess(uint32_t id) { events.push_back("active " + std::to_string(id)); }
  void OnWear(uint32_t id) { events.push_back("wear " + std::to_string(id)); }
  void OnUpQuality(uint32_t id, bool success) {
    events.push_back("star " + std::to_string(id) + (success ? " ok" : " refused"));
  }
  std::vector<std::string> events;
};

void InstallBuiltTables() { ResBinUtil::SetSource(std::make_shared<LumoGame::testing::BuiltGameTables>()); }

// The development server keeps no costumes, so the test scripts the server's answers.
TEST_F(LoginRoadTeamTest, CostumeRepliesRaiseTheirEventsAndARefusedStarTellsTheWindows) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  CostumeProbe costume;
  AddEventListener(IFashionUI_Event::ShowFashionActiveUI, &costume, &CostumeProbe::OnShowActive);
  AddEventListener(IFashionUI_Event::ActiveFashionSuccessResult, &costume, &CostumeProbe::OnActiveSuccess);
  AddEventListener(IFashionUI_Event::WearFashionSuccessResult, &costume, &CostumeProbe::OnWear);
  AddEventListener(IFashionUI_Event::UpQualityFashionResult, &costume, &CostumeProbe::OnUpQuality);
  auto& game = server_.Game();
  auto answer = [&game](uint16_t cmd, auto reply) {
    game.Script(cmd, [reply](devserver::GameContext& context) { context.Reply(reply(context)); });
  };
  auto idOf = [](devserver::GameContext& context, auto* req) { return req ? req->FashionID : 0; };
  answer(net::CSActiveFashionReq::kCmd, [&](devserver::GameContext& c) {
    return net::CSActiveFashionRes{.FashionID = idOf(c, c.request.Body.Get<net::CSActiveFashionReq>())};
  });
  answer(net::CSWearFashionReq::kCmd, [&](devserver::GameContext& c) {
    return net::CSWearFashionRes{.FashionID = idOf(c, c.request.Body.Get<net::CSWearFashionReq>())};
  });
  int stars = 0;
  answer(net::CSUpFashionQualityReq::kCmd, [&](devserver::GameContext& c) {
    net::CSUpFashionQualityRes res{.FashionID = idOf(c, c.request.Body.Get<net::CSUpFashionQualityReq>())};
    res.Result.Ret = stars++ == 0 ? 0 : 5;  // the second step is refused
    return res;
  });

  FashionNetMgr& net = FashionNetMgr::Instance();
  net.ActiveFashionReq(801);
  net.ActiveFashionReq(802);  // a mount skin opens no activation window
  net.WearFashionReq(801);
  net.UpQualityFashionReq(801);
  net.UpQualityFashionReq(801);
  ASSERT_TRUE(WaitForServer([&] { return costume.events.size() == 5; }));
  EXPECT_EQ(costume.events,
            (std::vector<std::string>{"show active 801", "active 802", "wear 801", "star 801 ok", "star 0 refused"}));
  // The development server's own answer for a costume the role does not own: a failing result, and no event.
  game.ClearScripts();
  net.UnWearFashionReq(804);
  Step(120);
  EXPECT_EQ(costume.events.size(), 5u);
}

TEST_F(LoginRoadTeamTest, TheServerKeepsTheCostumesAndRefusesWhatTheRoleCannotPay) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  PlayerFashionData& fashion = CurPlayerData()->FashionData();
  ASSERT_TRUE(WaitForServer([&] { return fashion.CheckFashionActive(801); }));
  EXPECT_EQ(fashion.GetWearingClothFashion(), 801u);
  EXPECT_FALSE(fashion.CheckFashionActive(804));  // known from the table, not owned

  FashionNetMgr& net = FashionNetMgr::Instance();
  net.ActiveFashionReq(804);  // pays one of the two rings held
  ASSERT_TRUE(WaitForServer([&] { return fashion.CheckFashionActive(804); }));
  ASSERT_TRUE(WaitForServer([] { return CurPlayerData()->GetItemNum(4001) == 1u; }));
  net.UpQualityFashionReq(801);  // two robe fragments of three
  ASSERT_TRUE(WaitForServer([&] { return fashion.GetFashionInfoByFashionId(801)->FashionStar() == 2; }));
  net.UpQualityFashionReq(801);  // three fragments short: the iron ore pays
  ASSERT_TRUE(WaitForServer([&] { return fashion.GetFashionInfoByFashionId(801)->FashionStar() == 3; }));
  net.UnWearFashionReq(801);
  ASSERT_TRUE(WaitForServer([&] { return fashion.GetWearingClothFashion() == 0; }));

  // Refused: the highest star, a costume already owned, one without a row, a bond whose costumes are not all owned.
  // The server answers in order, so once the purchase that follows shows, every refusal has been answered.
  net.UpQualityFashionReq(801);
  net.ActiveFashionReq(801);
  net.WearFashionReq(999);
  net.ReqFashionYuanFenUpLv(31);
  net.ActiveFashionReq(802);  // bought with diamonds; the bond's two costumes are now owned
  ASSERT_TRUE(WaitForServer([&] { return fashion.CheckFashionActive(802); }));
  EXPECT_EQ(fashion.GetFashionInfoByFashionId(801)->FashionStar(), 3u);
  EXPECT_EQ(fashion.GetFashionYuanFenLv(31), 0);
  ASSERT_TRUE(WaitForServer([] { return CurPlayerData()->Diamond() == 5000u - 300u; }));
  net.ReqFashionYuanFenUpLv(31);
  ASSERT_TRUE(WaitForServer([&] { return fashion.GetFashionYuanFenLv(31) == 1; }));
  EXPECT_FALSE(fashion.CheckYuanFenElemRed(31));  // level 2 also needs the sword look
}

TEST_F(LoginRoadTeamTest, TheServerKeepsTheMartialArtsAndTheirSlots) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  PlayerWuXueData& arts = CurPlayerData()->WuXueData();
  ASSERT_TRUE(StepUntil([&] { return arts.CheckIsActive(102); }));
  EXPECT_EQ(arts.GetWuXueInfoByWuXueID(101)->WuXueLevel(), 2u);
  EXPECT_EQ(arts.GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT)->WuXueID(), 102u);
  ASSERT_NE(arts.GetWuXueInfoByWuXueID(103), nullptr);
  EXPECT_FALSE(arts.CheckIsActive(103));
  EXPECT_TRUE(arts.CheckDianCangCanActive(arts.GetWuXueInfoByWuXueID(103)));

  WuXueNetMgr& net = WuXueNetMgr::Instance();
  WuXueProbe results;
  AddEventListener(IWuXueUI_Event::WuXueActiveResult, &results, &WuXueProbe::OnActive);
  AddEventListener(IWuXueUI_Event::WuXueLvUpResult, &results, &WuXueProbe::OnLvUp);
  net.StudyWuXueReq(103);  // both collected arts are learnt
  net.StudyWuXueReq(101);  // already learnt
  net.UpWuXueLvReq(101);   // gold 200 of 200000, role level 30 of 10
  net.UpWuXueLvReq(101);   // the highest level
  ASSERT_TRUE(WaitForServer([&] { return results.events.size() == 4; }));
  EXPECT_EQ(results.events, (std::vector<std::string>{"learnt", "learn refused", "level up", "level refused"}));
  ASSERT_TRUE(
      WaitForServer([&] { return arts.CheckIsActive(103) && arts.GetWuXueInfoByWuXueID(101)->WuXueLevel() == 3; }));
  EXPECT_EQ(CurPlayerData()->Gold, 200000u - 200u);

  net.InstallWuXueReq(101, net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT, 0);  // not a move: refused
  net.InstallWuXueReq(102, net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT, 0);  // moves over from the left
  ASSERT_TRUE(WaitForServer([&] {
    const WuXueInfo* right = arts.GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT);
    return right && right->WuXueID() == 102;
  }));
  EXPECT_EQ(arts.GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT), nullptr);
  net.UnInstallWuXueReq(net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT);
  ASSERT_TRUE(WaitForServer([&] {
    return arts.GetWuXueInfoByWuXueID(102)->WuXueInstallPos() == net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
  }));
}

struct ActivityProbe : lumo::Tracked {
  void OnChange() { ++changes; }
  int changes = 0;
};

TEST_F(LoginRoadTeamTest, TheActivityPushReplacesTheOpenListAndTellsTheHomeScreen) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  // The role login pushes the open activities (the beginner tasks' among them) first.
  ASSERT_TRUE(StepUntil([] { return ActivityDataMgr::Instance().IsActivtyOpen(67); }));
  ActivityProbe activity;
  AddEventListener(ICommUI_Event::OnActivityOpenChg, &activity, &ActivityProbe::OnChange);
  constexpr int32_t kFireworks = 17;
  net::CSNotifyActivityOpenConfig push{.ActivityList = {{.ActivityID = 1, .ActivityType = kFireworks}}};
  server_.Game().PushToAll(net::BuildCSMsg(push, 0));
  ASSERT_TRUE(StepUntil([&] { return activity.changes == 1; }));
  EXPECT_TRUE(ActivityDataMgr::Instance().IsActivtyOpen(kFireworks));
  server_.Game().PushToAll(net::BuildCSMsg(net::CSNotifyActivityOpenConfig{}, 0));
  ASSERT_TRUE(StepUntil([&] { return activity.changes == 2; }));
  EXPECT_FALSE(ActivityDataMgr::Instance().IsActivtyOpen(kFireworks));

  server_.Game().PushToAll(net::BuildCSMsg(push, 0));
  ASSERT_TRUE(StepUntil([&] { return activity.changes == 3; }));
  Data().AuthMgr().OnLogoutSuccess(true);
  StepUntil([&] { return !Client().IsEntered(); }, 300);
  EXPECT_FALSE(ActivityDataMgr::Instance().IsActivtyOpen(kFireworks));  // the next role starts with none
}

TEST_F(LoginRoadTeamTest, MartialArtRepliesTellTheRequestingWidgetEvenOfARefusal) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  WuXueProbe arts;
  AddEventListener(IWuXueUI_Event::WuXueActiveResult, &arts, &WuXueProbe::OnActive);
  AddEventListener(IWuXueUI_Event::WuXueLvUpResult, &arts, &WuXueProbe::OnLvUp);
  AddEventListener(IWuXueUI_Event::InstallZhaoShiSuccess, &arts, &WuXueProbe::OnInstall);
  auto& game = server_.Game();
  int learns = 0;
  game.Script(net::CSStudyWuXueReq::kCmd, [&](devserver::GameContext& context) {
    net::CSStudyWuXueRes res;
    res.Result.Ret = learns++ == 0 ? 0 : 9;
    context.Reply(std::move(res));
  });
  game.Script(net::CSUpWuXueLvReq::kCmd, [](devserver::GameContext& context) {
    net::CSUpWuXueLvRes res;
    res.Result.Ret = 9;
    context.Reply(std::move(res));
  });
  game.Script(net::CSInstallWuXueReq::kCmd,
              [](devserver::GameContext& context) { context.Reply(net::CSInstallWuXueRes{}); });

  WuXueNetMgr& net = WuXueNetMgr::Instance();
  net.StudyWuXueReq(102);
  net.StudyWuXueReq(102);
  net.UpWuXueLvReq(101);
  net.InstallWuXueReq(102, net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT, 0);
  // On a running game clock a busy machine lets the replies' time-out fire first, and a timed-out reply tells
  // no widget; the stopped clock waits for the server however long it takes.
  ASSERT_TRUE(WaitForServer([&] { return arts.events.size() == 4; }));
  EXPECT_EQ(arts.events, (std::vector<std::string>{"learnt", "learn refused", "level refused", "installed"}));
  game.ClearScripts();
}

struct BoxProbe : lumo::Tracked {
  void OnRows(const net::CSGetBootyCfgRes& res) {
    std::vector<int32_t> ids;
    for (const net::CSBootyConfigEntry& entry : res.BootyConfigList) ids.push_back(entry.ItemID);
    answers.push_back(ids);
  }
  std::vector<std::vector<int32_t>> answers;
};

TEST_F(LoginRoadTeamTest, ABoxsRewardRowsComeFromTheRewardTableAndAnUnknownBoxIsRefused) {
  ASSERT_TRUE(LoginAccount("veteran", "veteran"));
  ASSERT_TRUE(EnterRole(probe_.roleId));
  BoxProbe box;
  AddEventListener(ICommUI_Event::GetBootyCfgInfo, &box, &BoxProbe::OnRows);
  ShopNetMsgMgr::Instance().GetBootyCfgReq(9999);  // refused: its reply raises nothing
  ShopNetMsgMgr::Instance().GetBootyCfgReq(9101);
  ASSERT_TRUE(WaitForServer([&] { return !box.answers.empty(); }));
  EXPECT_EQ(box.answers, (std::vector<std::vector<int32_t>>{{2001, 5201, 3002, 0}}));
}

}  // namespace
