// The battle HUD's latency badge in a co-op battle over the loopback relay: when the relay holds frames back and
// lets them go in bursts, the badge shows the latency, fitted to its slot.

#include <gtest/gtest.h>

#include <atomic>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/login/PingNodeUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kPing = "BattleMainUI/m_rectContainer/m_goPing";

// A co-op battle of level 1011 over the relay: an invitation accepted at home, then the level started in the team.
void EnterCoopBattle(Game& game) {
  constexpr uint64_t kInviter = 777005;
  game.Start();
  game.LoginAs("coop-ping", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(kInviter, 1011, 1, 1);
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

TEST_F(GameTest, TheCoopHudShowsTheLatencyBadgeFittedToItsSlotWhenFramesLag) {
  EnterCoopBattle(game);
  // Five frames in six are held back and go with the sixth, so the battle keeps a longer queue.
  std::atomic<uint32_t> sent{0};
  devserver::RelayServer& relay = game.Server().Game().Relay();
  relay.SetLinkHook([&sent](const devserver::RelayDatagram&) {
    return ++sent % 6 == 0 ? devserver::RelayLinkAction::Send : devserver::RelayLinkAction::HoldBack;
  });
  // The latency is the relay's, on the wall clock.
  game.WaitForServer([] { return BattleCoreSys::Instance().BattlePing() > 100; }, "the latency to grow");
  game.WaitForServer([this] { return game.Shown(kPing); }, "the latency badge");
  game.Step(5);
  auto* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->PingBadge(), nullptr);
  const std::string text = game.Text(std::string(kPing) + "/PingNodeUI/m_imgBkg/m_textPing");
  EXPECT_TRUE(text.ends_with("ms</color>")) << text;
  engine::Node* slot = hud->Lookup("m_goPing");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(Inside(engine::ui::RectTransform::Of(*hud->PingBadge()->gameObject()).WorldRect(),
                     engine::ui::RectTransform::Of(*slot).WorldRect()))
      << "the badge fits its slot";
  game.Screenshot("battle-hud-ping");
  relay.SetLinkHook({});
}

}  // namespace
}  // namespace LumoGame::testing
