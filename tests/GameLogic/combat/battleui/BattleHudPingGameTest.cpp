// The battle HUD's latency badge in a co-op battle over the loopback relay: it shows the frames that the battle holds
// back to even out the relay's bursts, at the frame interval, fitted to its slot; a slow heartbeat does not move it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "../../social/team/SampleInvitation.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/login/PingNodeUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Heartbeat.h"
#include "devserver/frame/GameConnection.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kPing = "BattleMainUI/m_rectContainer/m_goPing";

// A co-op battle of level 1011 over the relay: an invitation accepted at home, then the level started in the team.
void EnterCoopBattle(Game& game) {
  game.Start();
  game.LoginAs("coop-ping", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  RaiseToTheSampleFriends(game.Server().Game(), game.Server().Accounts());
  const uint64_t inviter = InviteFromASample(game.Server().Game(), 1011, 1);
  ASSERT_NE(inviter, 0u) << "a sample friend near the player's level";
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(inviter, 1011, 1, 1);
  game.WaitFor([] { return TeamSys::Instance().IsInTeam(); }, "the team");
  LevelNetMsgMgr::Instance().StartLevelReq(1011, 1);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleMainUI>() && BattleSys::Instance().IsLevelLoaded(); },
               "the co-op battle's HUD");
  ASSERT_TRUE(BattleSys::Instance().IsMulti());
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The server answers each heartbeat only after `delay`, as a slow link does.
void DelayHeartbeats(Game& game, std::chrono::milliseconds delay) {
  devserver::GameService& service = game.Server().Game();
  service.Script(net::CSHeatBeatReq::kCmd, [&service, delay](devserver::GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSHeatBeatReq>();
    auto answer = std::make_shared<net::CSPkg>(
        devserver::MakePackage(net::CSHeatBeatRes{.HeatEchoTime = req ? req->HeatEchoTime : 0, .ClientIp = "127.0.0.1"},
                               context.request.Head.Echo));
    std::shared_ptr<devserver::GameConnection> connection = context.connection.shared_from_this();
    context.answered = true;
    service.Offload([delay] { std::this_thread::sleep_for(delay); },
                    [connection, answer] { connection->SendAtOnce(*answer); });
  });
}

TEST_F(GameTest, TheCoopHudShowsTheFramesTheRelayHoldsBackNotTheHeartbeat) {
  EnterCoopBattle(game);
  // Five frames in six are held back and go with the sixth, so the battle holds more frames back to run them evenly.
  std::atomic<uint32_t> sent{0};
  devserver::RelayServer& relay = game.Server().Game().Relay();
  relay.SetLinkHook([&sent](const devserver::RelayDatagram&) {
    return ++sent % 6 == 0 ? devserver::RelayLinkAction::Send : devserver::RelayLinkAction::HoldBack;
  });
  // Longer than the most frames the battle ever holds back, nine at 30 a second: the badge must stay below it.
  constexpr int32_t kRoundTripMs = 400;
  constexpr int32_t kMostHeldBackMs = 9 * 1000 / 30;
  DelayHeartbeats(game, std::chrono::milliseconds(kRoundTripMs));
  game.WaitForServer([] { return BattleCoreSys::Instance().SmoothWindowCount() >= 4; }, "the frames held back");
  game.WaitForServer([] { return GameClient::Instance().Ping() >= kRoundTripMs; }, "a slow heartbeat's answer");
  EXPECT_GE(BattleCoreSys::Instance().BattlePing(), 4 * 1000 / 30) << "four frames held back at 30 a second";
  EXPECT_LE(BattleCoreSys::Instance().BattlePing(), kMostHeldBackMs) << "not the heartbeat's round trip";
  // The badge refreshes every five seconds of the game's clock; it shows above its threshold of 100 ms only.
  game.StepFor(5.5);
  ASSERT_TRUE(game.Shown(kPing)) << "the latency badge";
  auto* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->PingBadge(), nullptr);
  const std::string text = game.Text(std::string(kPing) + "/PingNodeUI/m_imgBkg/m_textPing");
  EXPECT_TRUE(text.ends_with("ms</color>")) << text;
  const int32_t shown = std::stoi(text.substr(text.find('>') + 1));
  EXPECT_GT(shown, 100) << text;
  EXPECT_LE(shown, kMostHeldBackMs) << text;
  engine::Node* slot = hud->Lookup("m_goPing");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(Inside(engine::ui::RectTransform::Of(*hud->PingBadge()->gameObject()).WorldRect(),
                     engine::ui::RectTransform::Of(*slot).WorldRect()))
      << "the badge fits its slot";
  game.Screenshot("battle-hud-ping");
  relay.SetLinkHook({});
  game.Server().Game().ClearScripts();
}

}  // namespace
}  // namespace LumoGame::testing
