/*
 * Runs the relay battle manager against a local socket that never replies, and its window
 * controller against a client finished by hand. Time comes from a fake driver clock that the test
 * moves forward, so timeouts of several seconds pass without waiting. A fake session records which
 * levels are entered or given up, and a probe logs the prompts in the order they are raised.
 * Starting a level, stepping frames and pressing the dialog's button by hand cover the path from
 * login to giving up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/IBattleCoreDriver.h"
#include "Engine/net/Poll.h"
#include "Engine/net/UdpSocket.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
#include "GameLogic/combat/battle/relay/RelayBattleUIController.h"
#include "GameLogic/combat/battle/relay/ZBattleSocket.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IRelayBattleUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using BattleCore::BattleClient;
using BattleCore::BattleClientStatus;

// Supplies the battle kernel with a clock the test controls and with no assets. Both time readings
// return the same field, so moving it forward moves engine time and real time together.
class ClockDriver : public BattleCore::IBattleCoreDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string&) override { return std::nullopt; }
  std::shared_ptr<BattleCore::SkillDispData> LoadSkillDispData(const std::string&) override { return nullptr; }
  std::shared_ptr<BattleCore::LevelData> LoadLevelData(const std::string&) override { return nullptr; }
  float GetEngineTime() override { return time; }
  float GetEngineRealTime() override { return time; }
  int32_t GetEngineFrameCount() override { return 0; }
  int32_t NameToLayer(const std::string&) override { return 1; }
  void ReportException(const std::string&, const std::string&) override {}
  void OnFatalError(const std::string&) override {}
  float time = 100;
};

// Stands in for the session the manager reports to. It records the sequence numbers instead of
// loading or leaving a level, and lets a test switch on the wait for the way home.
struct FakeSession : IRelayBattleSession {
  void EnterLevelFromRelay(uint32_t battleSeq, uint32_t, const BattleParam&, bool,
                           std::shared_ptr<RelayBattleStartParam> param) override {
    entered.push_back(battleSeq);
    enteredParam = std::move(param);
  }
  void CancelLevelByRelay(uint32_t battleSeq) override { cancelled.push_back(battleSeq); }
  bool IsWaitingExitHome() const override { return waitingExitHome; }
  uint64_t RelayRoleId() const override { return 700; }

  std::vector<uint32_t> entered;
  std::vector<uint32_t> cancelled;
  std::shared_ptr<RelayBattleStartParam> enteredParam;
  bool waitingExitHome = false;
};

// What the manager and the state windows raise, as the windows would see it.
struct Prompts : lumo::Tracked {
  void OnShowWait(uint32_t id) { log.push_back("wait " + std::to_string(id)); }
  void OnShowWaitTip(uint32_t id, const std::string&) { log.push_back("wait-tip " + std::to_string(id)); }
  void OnFinWait(uint32_t id) { log.push_back("fin " + std::to_string(id)); }
  void OnDialog(const ButtonTipTitleConfirmUIParam& param) {
    log.push_back("dialog");
    // The parameters are copied, so a test can run the button's action later, after the event is
    // over.
    dialog = param;
  }
  void OnReset() { log.push_back("reset"); }
  std::vector<std::string> log;
  std::optional<ButtonTipTitleConfirmUIParam> dialog;
};

// Installs the fake clock and the socket factory globally for each test and takes both out again
// afterwards, so other tests do not run on them.
class RelayBattleMgrTest : public testing::UITest {
 protected:
  void SetUp() override {
    testing::UITest::SetUp();
    m_previous = BattleCore::BattleContext::Driver();
    BattleCore::BattleContext::Driver(&driver);
    ZBattleSocket::Install();
    // Port 0 lets the system pick a free port, which Start reads back. The socket stays bound but
    // is never read, so the join is delivered and gets no answer.
    ASSERT_FALSE(silentRelay.Bind({"127.0.0.1", 0}));
    AddEventListener(ICommUI_Event::ShowWaitUI, &prompts, &Prompts::OnShowWait);
    AddEventListener(ICommUI_Event::FinWaitUI, &prompts, &Prompts::OnFinWait);
    AddEventListener(IConfirmUI_Event::ShowTipTitleConfirmUI, &prompts, &Prompts::OnDialog);
    AddEventListener(IRelayBattleUI_Event::Reset, &prompts, &Prompts::OnReset);
  }
  void TearDown() override {
    RemoveEventListener(ICommUI_Event::ShowWaitUI, &prompts, &Prompts::OnShowWait);
    RemoveEventListener(ICommUI_Event::FinWaitUI, &prompts, &Prompts::OnFinWait);
    RemoveEventListener(IConfirmUI_Event::ShowTipTitleConfirmUI, &prompts, &Prompts::OnDialog);
    RemoveEventListener(IRelayBattleUI_Event::Reset, &prompts, &Prompts::OnReset);
    // The listeners are removed first, so this reset is not logged. It runs before the driver is
    // restored, while the fake clock is still in place.
    mgr.Reset();
    BattleCore::BattleSockectFactory::SetCreateFunc(nullptr);
    BattleCore::BattleContext::Driver(m_previous);
    testing::UITest::TearDown();
  }
  bool Start(uint32_t seq, const std::string& host = "127.0.0.1") {
    return mgr.StartRelayLevel(seq, 1011, BattleParam(5, 1), false, host, silentRelay.LocalEndpoint()->port, 9, 1);
  }
  // A tenth of a second of frames.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the sockets and the manager are pumped, so each pass sees the new
      // time. One pass is 0.1 s, which makes 75 passes 7.5 s.
      driver.time += 0.1f;
      engine::net::Poll();
      mgr.OnLateUpdate();
      mgr.Update();
    }
  }

  ClockDriver driver;
  // Declared before the manager that takes it by reference, so it is built first and destroyed
  // last.
  FakeSession session;
  RelayBattleMgr mgr{session};
  engine::net::UdpSocket silentRelay;
  Prompts prompts;

 private:
  BattleCore::IBattleCoreDriver* m_previous = nullptr;
};

TEST_F(RelayBattleMgrTest, ARelayThatNeverAnswersGivesTheLevelUpThroughTheDialog) {
  ASSERT_TRUE(Start(4));
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusLogining);
  EXPECT_TRUE(mgr.IsInRelayBattle());
  Frames(75);  // the join and three resends, two seconds apart
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusLogining);
  // With sends at 0, 2, 4 and 6 s, the last wait ends at about 8 s. The 75 passes stop at 7.5 s,
  // still logging in, and ten more reach 8.5 s.
  Frames(10);
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusLoadingErr);
  EXPECT_FALSE(mgr.IsInRelayBattle());
  ASSERT_TRUE(prompts.dialog);
  EXPECT_EQ(prompts.dialog->m_content,
            TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_ERROR_RELAY_CONNECT_TIMEOUT));
  EXPECT_TRUE(session.entered.empty());
  // The wait window is closed under the id it was opened with, and before the dialog appears, so
  // the two do not overlap.
  EXPECT_EQ(prompts.log, (std::vector<std::string>{"reset", "wait 1000007", "fin 1000007", "dialog"}));

  // Pressing the button is what gives the level up: until then the manager stays in the error
  // state, and afterwards it is back at its initial one with no client.
  prompts.dialog->m_arrBtnAction[0]();
  EXPECT_EQ(session.cancelled, std::vector<uint32_t>{4});
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusInit);
  EXPECT_EQ(mgr.Client(), nullptr);
  EXPECT_EQ(prompts.log.back(), "reset");
}

TEST_F(RelayBattleMgrTest, ARelayThatCannotBeReachedFailsAtOnceAndShowsNothing) {
  // An empty host makes the start itself fail. The reset is still logged because it comes before
  // the connection attempt, but no wait window is opened.
  EXPECT_FALSE(Start(2, ""));
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusInit);
  EXPECT_FALSE(mgr.IsInRelayBattle());
  EXPECT_EQ(prompts.log, std::vector<std::string>{"reset"});
}

TEST_F(RelayBattleMgrTest, AStartDuringALoginDropsTheOldConnection) {
  ASSERT_TRUE(Start(4));
  // Kept only for comparing addresses; the second start drops this client, so the pointer must not
  // be followed after that.
  BattleClient* first = mgr.Client();
  ASSERT_TRUE(Start(5));
  EXPECT_NE(mgr.Client(), first);
  EXPECT_EQ(mgr.RelayBattleSeq(), 5u);
  // 90 passes are 9 s, past the timeout of about 8 s, so a first connection that was still pumped
  // would add a second dialog.
  Frames(90);  // only the second connection times out: one dialog
  EXPECT_EQ(std::ranges::count(prompts.log, std::string("dialog")), 1);
}

TEST_F(RelayBattleMgrTest, NoPumpOnceTheFinishAnswerHasCome) {
  ASSERT_TRUE(Start(4));
  session.waitingExitHome = true;
  // These 12 s would be more than enough for the login to time out; the unchanged status shows
  // that the manager stood still.
  Frames(120);
  EXPECT_EQ(mgr.Status, RelayBattleStatus::StatusLogining);
  EXPECT_FALSE(prompts.dialog);
}

// The finish dialog opens once when the relay has closed the room, stays while it holds, and gives the level up.
TEST_F(RelayBattleMgrTest, TheFinishStateOpensItsDialogOnceAndGivesUp) {
  int giveUps = 0;
  RelayBattleUIController ui([&] { ++giveUps; });
  ui.RegUIMessage();
  BattleClient client;
  ui.OnUpdateRelayUI(client);
  EXPECT_EQ(ui.CurrStatus(), RelayBattleUICtrlStatus::RelayUiIdle);
  // Ends the client directly with the room-closed reason, so the controller is tested without a
  // relay or a manager.
  client.Finish(BattleCore::BattleClientFinishReason::SvrRoomStatusFinish);
  ui.OnUpdateRelayUI(client);
  ui.OnUpdateRelayUI(client);
  EXPECT_EQ(ui.CurrStatus(), RelayBattleUICtrlStatus::RelayBattleFinish);
  EXPECT_EQ(std::ranges::count(prompts.log, std::string("dialog")), 1);
  ASSERT_TRUE(prompts.dialog);
  EXPECT_EQ(prompts.dialog->m_content,
            TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_RELAY_BATTLE_FINISH));
  prompts.dialog->m_arrBtnAction[0]();
  EXPECT_EQ(giveUps, 1);

  ui.OnReset();
  EXPECT_EQ(ui.CurrStatus(), RelayBattleUICtrlStatus::RelayUiIdle);
  EXPECT_EQ(prompts.log.back(), "fin 1000007");
}

}  // namespace
}  // namespace LumoGame
