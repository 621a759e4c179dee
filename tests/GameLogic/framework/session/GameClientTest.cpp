#include "GameLogic/framework/session/GameClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/session/SentCommands.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// Without a transport installed the session has no connection, so every admitted send fails as a failed send.
TEST(GameClientTest, TheStatusAdmitsRequestsAndAFailedSendTellsTheHandlerThenTheCommandHandlers) {
  GameClient& client = GameClient::Instance();
  std::vector<std::string> calls;
  client.RegCmdHandle(net::CSActLoginRes::kCmd, [&](int32_t result, net::CSPkg* msg) {
    calls.push_back("command " + std::to_string(result) + (msg ? " pkg" : ""));
  });
  auto handler = [&](int32_t result, net::CSPkg* msg) {
    calls.push_back("response " + std::to_string(result) + (msg ? " pkg" : ""));
  };

  const GameClientStatus refusing[] = {GameClientStatus::StatusInit, GameClientStatus::StatusReconnect,
                                       GameClientStatus::StatusClose};
  for (GameClientStatus status : refusing) {
    client.SetStatus(status);
    EXPECT_FALSE(client.SendCSMsg(ProtoUtil::BuildCSMsg(net::CSActLoginReq{}), 2002, handler, true));
  }
  client.SetStatus(GameClientStatus::StatusLogin);
  EXPECT_FALSE(client.SendCSMsg(ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{}), 2006, handler, true));
  EXPECT_TRUE(calls.empty());  // refused requests call nobody

  const net::CSPkg unsent = ProtoUtil::BuildCSMsg(net::CSActLoginReq{});
  EXPECT_FALSE(client.SendCSMsg(unsent, 2002, handler, true));
  EXPECT_EQ(calls, (std::vector<std::string>{"response 2", "command 2"}));
  EXPECT_FALSE(SentCommands::SentAs(unsent.Head.Echo, unsent.Head.Cmd)) << "a failed send went out";
  client.SetStatus(GameClientStatus::StatusInit);
}

// A late answer applies what the server did, but what its handler would start towards a spend is not sent: the
// player was told that request had failed. Other requests go on (here to the failed send of a session without a
// transport, which tells their handlers).
TEST(GameClientTest, ALateAnswerStartsNoRequestThatLeadsToASpend) {
  constexpr int32_t kAnswer = net::CSRoleCreateRes::kCmd;
  constexpr int32_t kFollowUp = net::CSRoleLoginRes::kCmd;
  GameClient& client = GameClient::Instance();
  client.SetStatus(GameClientStatus::StatusEnter);
  std::vector<std::string> calls;
  auto told = [&](std::string name) { return [&calls, name](int32_t, net::CSPkg*) { calls.push_back(name); }; };
  auto sendsOn = [&](int32_t, net::CSPkg* msg) {
    if (msg == nullptr) return;  // its time-out
    calls.push_back(client.AppliesLateAnswer() ? "late answer" : "answer");
    const net::CSPkg check = ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{});
    EXPECT_FALSE(client.SendCSMsg(check, kFollowUp, told("spend told"), true, LateAnswer::Drop));
    EXPECT_FALSE(SentCommands::SentAs(check.Head.Echo, check.Head.Cmd));
    client.SendCSMsg(ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{}), kFollowUp, told("query told"), true);
  };
  MsgDispatcher& dispatcher = client.Dispatcher();
  constexpr uint32_t kEcho = 70001;
  dispatcher.RegSeqHandle(kEcho, kAnswer, sendsOn, true);
  dispatcher.RegSeqHandle(kEcho + MsgDispatcher::kSlotCount, kAnswer, told("newer"));  // gives the first up
  net::CSPkg late;
  late.Head.create();
  late.Head.Cmd = kAnswer;
  late.Head.Echo = kEcho;
  dispatcher.NotifyMsg(late);
  EXPECT_EQ(calls, (std::vector<std::string>{"late answer", "query told"}));
  EXPECT_FALSE(client.AppliesLateAnswer());

  late.Head.Echo = kEcho + MsgDispatcher::kSlotCount;
  dispatcher.NotifyMsg(late);  // frees the slot
  calls.clear();
  client.SendCSMsg(ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{}), kFollowUp, told("spend told"), true, LateAnswer::Drop);
  EXPECT_EQ(calls, (std::vector<std::string>{"spend told"})) << "asked by the player, it goes";
  client.SetStatus(GameClientStatus::StatusInit);
}

// A heartbeat that cannot be sent (here, without a transport) counts as missed: a session whose every send fails is
// given up after as many heartbeats as the miss limit, instead of standing entered while the server hears nothing.
TEST(GameClientTest, HeartbeatsThatCannotBeSentGiveTheSessionUp) {
  GameClient& client = GameClient::Instance();
  client.SetStatus(GameClientStatus::StatusEnter);
  const float before = GameTime::unscaledTime;
  const float start = before + 1000;
  GameTime::unscaledTime = start;
  while (client.IsEntered() && GameTime::unscaledTime - start < 60) {
    client.OnUpdate();
    GameTime::unscaledTime += 0.5f;
  }
  const float given = GameTime::unscaledTime - start;
  EXPECT_EQ(client.Status(), GameClientStatus::StatusClose) << "still entered after " << given << " s";
  EXPECT_LE(given, client.HeartBeatDurTime() * static_cast<float>(client.HeatBeatTimeoutMaxCount()) + 1);
  GameTime::unscaledTime = before;
  client.SetStatus(GameClientStatus::StatusInit);
}

// The record of what went out tells a request by its echo and command, until a request as many echoes later as it
// keeps takes its place.
TEST(GameClientTest, TheRecordOfSentRequestsTellsTheirCommandsForItsLastEchoes) {
  SentCommands::Record(1000, net::CSActLoginReq::kCmd);
  EXPECT_TRUE(SentCommands::SentAs(1000, net::CSActLoginReq::kCmd));
  EXPECT_FALSE(SentCommands::SentAs(1000, net::CSRoleLoginReq::kCmd));
  EXPECT_FALSE(SentCommands::SentAs(1001, net::CSActLoginReq::kCmd));
  SentCommands::Record(1000 + SentCommands::kKept, net::CSRoleLoginReq::kCmd);
  EXPECT_FALSE(SentCommands::SentAs(1000, net::CSActLoginReq::kCmd));
  EXPECT_TRUE(SentCommands::SentAs(1000 + SentCommands::kKept, net::CSRoleLoginReq::kCmd));
}

// The log line of a request that cannot be packed names the field that failed, and the handler is told.
TEST(GameClientTest, ARequestThatCannotBePackedNamesItsFieldInTheLog) {
  auto log = testing::InstallRecordingLog();  // warnings and fatal lines, as the logic entry sets them
  GameClient& client = GameClient::Instance();
  client.SetStatus(GameClientStatus::StatusEnter);
  std::vector<int32_t> results;
  auto handler = [&](int32_t result, net::CSPkg*) { results.push_back(result); };
  const auto tooLong = ProtoUtil::BuildCSMsg(net::CSRoleCreateReq{.RoleName = std::string(80, 'x')});
  EXPECT_FALSE(client.SendCSMsg(tooLong, 2004, handler, true));
  EXPECT_EQ(results, (std::vector<int32_t>{static_cast<int32_t>(CSMsgResult::InternalError)}));
  EXPECT_TRUE(log->Contains("pkg encode failed, CmdId[2003] Err[-3] Stack[Body.RoleCreateReq.RoleName]"));
  client.SetStatus(GameClientStatus::StatusInit);
}

TEST(ProtoUtilTest, EchoNumbersIncreaseAndWrapAndCopiesAreDeep) {
  ProtoUtil::SetSequeue(0xFFFFFFFEu);
  EXPECT_EQ(ProtoUtil::GetNextSequeue(), 0xFFFFFFFFu);
  EXPECT_EQ(ProtoUtil::GetNextSequeue(), 0u);
  EXPECT_EQ(ProtoUtil::GetNextSequeue(), 1u);

  net::CSActLogoutRes res{.GameReason = 3, .GameReasonStr = "bye"};
  auto copy = ProtoUtil::Copy(res);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GameReason, 3);
  EXPECT_EQ(copy->GameReasonStr, "bye");
}

// What a window asks as it opens while the game is not connected is kept by the session and asked again once the
// session is back, for the windows that still stand; a tap's request, one before a spend and one made outside any
// window are not kept.

constexpr const char* kTemplates = R"(
template LookUpWinA +Canvas
  m_btnAct "Act"
template LookUpWinB : LookUpWinA
)";

std::vector<std::string>* g_told = nullptr;

// As it opens, a window asks for what fills it, twice over (kept once), and for something before a spend; a tap
// on its button asks for the same as its opening.
template <const char* Name>
class LookUpWindow : public UIWindow {
 public:
  static constexpr const char* kName = Name;

  static void Ask(LateAnswer late) {
    const net::CSPkg request = ProtoUtil::BuildCSMsg(net::CSRoleLoginReq{.RoleID = 7});
    GameClient::Instance().SendCSMsg(request, net::CSRoleLoginRes::kCmd, Told(late), true, late);
  }

 protected:
  void ScriptGenerator() override {
    OnClick("m_btnAct", [] { Ask(LateAnswer::Apply); });
  }
  void OnCreate() override {
    Ask(LateAnswer::Apply);
    Ask(LateAnswer::Apply);
    Ask(LateAnswer::Drop);
  }

 private:
  static CSMsgDelegate Told(LateAnswer late) {
    const std::string what = std::string(Name) + (late == LateAnswer::Drop ? " before a spend" : " look-up");
    return [what](int32_t, net::CSPkg*) {
      if (g_told != nullptr) g_told->push_back(what);
    };
  }
};

constexpr char kA[] = "LookUpWinA";
constexpr char kB[] = "LookUpWinB";
using WinA = LookUpWindow<kA>;
using WinB = LookUpWindow<kB>;

class WindowLookUpsTest : public testing::UITest {
 protected:
  WindowLookUpsTest() {
    AddTemplatesOnce(kTemplates, "WindowLookUpsTest");
    g_told = &told;
    GameClient::Instance().OnRoleLogout();
    GameClient::Instance().SetStatus(GameClientStatus::StatusReconnect);
  }
  ~WindowLookUpsTest() override {
    g_told = nullptr;
    GameClient::Instance().OnRoleLogout();
    GameClient::Instance().SetStatus(GameClientStatus::StatusInit);
  }

  std::vector<std::string> told;
};

// Without a transport an admitted request fails as a failed send, which tells its handler: that is how a request
// asked again shows here.
TEST_F(WindowLookUpsTest, TheStandingWindowsAskAgainOnceTheSessionIsBackAndAClosedOneAsksNothing) {
  const GameClient& client = GameClient::Instance();
  mgr().ShowWindow<WinA>();
  mgr().ShowWindow<WinB>();
  WinA::Ask(LateAnswer::Apply);  // outside any window's code
  driver.Step(2);
  driver.Tap(PathOf("LookUpWinB", "m_btnAct"));
  EXPECT_TRUE(told.empty()) << "a refused request tells nobody";
  EXPECT_EQ(client.LookUps().Count(), 2u) << "one look-up a window";

  mgr().CloseWindow<WinA>();
  GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
  GameClient::Instance().AskAgainForWindows();
  EXPECT_EQ(told, (std::vector<std::string>{"LookUpWinB look-up"}));
  EXPECT_EQ(client.LookUps().Count(), 0u);
  told.clear();
  GameClient::Instance().AskAgainForWindows();
  EXPECT_TRUE(told.empty()) << "asked again once";
}

// A logout forgets what the role's windows found no connection for.
TEST_F(WindowLookUpsTest, ALogoutForgetsTheLookUps) {
  mgr().ShowWindow<WinA>();
  EXPECT_EQ(GameClient::Instance().LookUps().Count(), 1u);
  GameClient::Instance().OnRoleLogout();
  GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
  GameClient::Instance().AskAgainForWindows();
  EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace LumoGame
