// The collection events as the veteran meets them, by taps: the achievement button opens the window on its first
// tab and a claim pays and moves the chain on; the gathering's icon opens its window, where a ticket touched twice
// before its card arrives sends one request.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "../../framework/testing/GameFixture.h"
#include "Engine/scene/Node.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHMainUI.h"
#include "GameLogic/activities/gathering/QYSHScratchPage.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAchieveUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/net/Task.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/GameServicePrivate.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;

engine::Node* HomeIcon(const char* name) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  return home == nullptr ? nullptr : home->gameObject()->FindByName(name);
}

void LoginVeteranWithTickets(Game& game) {
  game.Start();
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  devserver::GiveItems(*role, devserver::kScratchTicket, 2);
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
}

// Counts the requests of one command that reach the server, which still answers them as before.
void CountRequests(Game& game, uint16_t cmd, std::atomic<int>& count) {
  const devserver::GameHandler handler = game.Server().Game().HandlerOf(cmd);
  game.Server().Game().Script(cmd, [&count, handler](devserver::GameContext& context) {
    ++count;
    handler(context);
  });
}

TEST_F(GameTest, TheAchievementButtonOpensTheFirstTabAndAClaimPaysAndMovesTheChainOn) {
  LoginVeteranWithTickets(game);
  game.WaitFor([] { return AchieveInfoMgr::Instance().IsQuickGetAward(); }, "the achievement push");
  std::atomic<int> claims = 0;
  CountRequests(game, net::CSDrawnAchieveAwardReq::kCmd, claims);
  game.WaitFor(
      [] { return HomeIcon("FUNC_TYPE_ACHIEVE") != nullptr && HomeIcon("FUNC_TYPE_ACHIEVE")->ActiveInHierarchy(); },
      "the achievement button");
  game.TapNode(*HomeIcon("FUNC_TYPE_ACHIEVE"));
  game.WaitFor([] { return UISys::Mgr().GetWindow<AchieveUI>() != nullptr; }, "the achievements window");
  game.Step(20);
  EXPECT_EQ(UISys::Mgr().GetWindow<AchieveUI>()->PageMgr()->GetCurShowType(), 1);
  game.Screenshot("achieve-game-levels");

  const uint32_t diamonds = CurPlayerData()->Diamond();
  game.TapText("Personal");
  game.Step(20);
  game.TapText("Claim");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the reward window");
  game.WaitFor([] { return AchieveInfoMgr::Instance().Find(89011)->HaveDrawn(); }, "the claimed push");
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(CurPlayerData()->Diamond(), diamonds + 20);
  auto* shown = AchieveInfoMgr::Instance().AchieveInfos(ResDef::ResAchieveClassType::ACHIEVE_CLASS_PERSONAL);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->front()->BaseConfig().ID, 89012u) << "the chain's next row";
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(30);
  game.Screenshot("achieve-game-claimed");
}

bool ClaimAllGrey() {
  auto* window = UISys::Mgr().GetWindow<AchieveUI>();
  engine::Node* button = window == nullptr ? nullptr : window->gameObject()->FindByName("m_btnQuickGet");
  auto* effect = button == nullptr ? nullptr : button->GetComponent<UIImageEffect>();
  return effect != nullptr && effect->IsGray();
}

// Claim all takes every claimable feat; once none is left its button turns grey and a tap sends nothing.
TEST_F(GameTest, ClaimAllTurnsGreyOnceNothingIsLeftToClaim) {
  LoginVeteranWithTickets(game);
  game.WaitFor([] { return AchieveInfoMgr::Instance().IsQuickGetAward(); }, "the achievement push");
  std::atomic<int> claims = 0;
  CountRequests(game, net::CSAchieveAllAwardReq::kCmd, claims);
  GameEvent::Get<IAchieveUI>()->ShowAchieveUI();
  game.WaitFor([] { return UISys::Mgr().GetWindow<AchieveUI>() != nullptr; }, "the achievements window");
  game.Step(20);
  EXPECT_FALSE(ClaimAllGrey());
  game.Tap("AchieveUI/BtnNode/m_btnQuickGet");
  game.WaitFor([] { return !AchieveInfoMgr::Instance().IsQuickGetAward(); }, "every feat claimed");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GetRewardUI") != nullptr; }, "the reward window");
  UISys::Mgr().CloseWindow("GetRewardUI");
  game.Step(30);
  EXPECT_TRUE(ClaimAllGrey());
  game.Screenshot("achieve-game-all-claimed");
  const SentRequests moreClaims(net::CSAchieveAllAwardReq::kCmd);
  game.Tap("AchieveUI/BtnNode/m_btnQuickGet");
  game.Step(30);
  EXPECT_EQ(moreClaims.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(claims, 1);
}

// Keeps every request of one command unanswered, as a server still busy with it, until the test answers them with
// the server's own handler, on the role's connection as a request's turn would.
class HeldRequests {
 public:
  HeldRequests(Game& game, uint16_t cmd) : m_game(game), m_handler(game.Server().Game().HandlerOf(cmd)) {
    // The server's thread may still be in the script as the test ends: what it writes outlives the holder.
    game.Server().Game().Script(cmd, [held = m_held](devserver::GameContext& context) {
      std::lock_guard lock(held->mutex);
      held->packages.push_back(std::make_shared<const devserver::LaterPackage>(context.request));
    });
  }
  ~HeldRequests() { m_game.Server().Game().ClearScripts(); }

  int Count() const {
    std::lock_guard lock(m_held->mutex);
    return static_cast<int>(m_held->packages.size());
  }

  // Answers the requests held so far, in their order.
  void AnswerAll(uint32_t uin, uint64_t roleId) {
    std::vector<std::shared_ptr<const devserver::LaterPackage>> packages;
    {
      std::lock_guard lock(m_held->mutex);
      packages = m_held->packages;
    }
    for (const auto& package : packages) {
      const bool delivered = m_game.Server().Game().WithRoleConnection(uin, roleId, [&](devserver::GameConnection& c) {
        package->Use([&](const net::CSPkg& request) {
          devserver::GameContext context{c, m_game.Server().Accounts(), request};
          m_handler(context);
        });
      });
      ASSERT_TRUE(delivered) << "the role's connection";
    }
  }

 private:
  struct Held {
    std::mutex mutex;
    std::vector<std::shared_ptr<const devserver::LaterPackage>> packages;
  };

  Game& m_game;
  devserver::GameHandler m_handler;
  std::shared_ptr<Held> m_held = std::make_shared<Held>();
};

QYSHScartchTicketPage* OpenScratchPage(Game& game) {
  game.WaitFor([] { return HomeIcon("FUNC_TYPE_398") != nullptr && HomeIcon("FUNC_TYPE_398")->ActiveInHierarchy(); },
               "the gathering icon");
  game.TapNode(*HomeIcon("FUNC_TYPE_398"));
  game.WaitFor([] { return UISys::Mgr().GetWindow<QYSHMainUI>() != nullptr; }, "the gathering window");
  // The window asks for its data as it opens; on a loaded machine the answers come late.
  game.WaitForAnswers();
  game.Step(20);
  game.Screenshot("gathering-game-picture");
  game.TapText("Scratch");
  game.WaitForAnswers();
  game.Step(20);
  return UISys::Mgr().GetWindow<QYSHMainUI>()->PageMgr()->GetChildPage<QYSHScartchTicketPage>();
}

// A touch of a ticket while its scratch is out sends nothing: at once, before the waiting window covers the ticket,
// and once the request has timed out while its answer is still to come. The answer then brings one card for one
// ticket.
TEST_F(GameTest, ATicketTouchedTwiceBeforeItsCardArrivesSpendsOneTicket) {
  LoginVeteranWithTickets(game);
  const uint64_t roleId = game.Server().Accounts().RoleOf(kVeteranUin, kWorld)->roleId;
  QYSHScartchTicketPage* page = OpenScratchPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Tickets()[1]->gameObject()->ActiveSelf());
  EXPECT_FALSE(page->Tickets()[2]->gameObject()->ActiveSelf()) << "two tickets, two slots";

  HeldRequests scratches(game, net::CSUseScratchCardReq::kCmd);
  QYSHScratchTicketItem& ticket = *page->Tickets()[0];
  engine::Node* cover = ticket.gameObject()->FindByName("m_rectTopSTBG");
  ASSERT_NE(cover, nullptr);
  game.TapNode(*cover);
  game.TapNode(*cover);
  game.WaitForServer([&scratches] { return scratches.Count() >= 1; }, "the first touch's request");
  game.WaitFor([&ticket] { return !ticket.IsDrawing(); }, "the time-out");
  game.TapNode(*cover);
  EXPECT_FALSE(ticket.IsDrawing()) << "a touch after the time-out, its answer still to come, drew again";

  scratches.AnswerAll(kVeteranUin, roleId);
  game.WaitFor([] { return QYSHDataMgr::Instance().CheckCurrScratchTicketIsStart(0); }, "the card");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(devserver::kScratchTicket) == 1; }, "one ticket spent");
  // A second scratch sent meanwhile would still be held, and awaited until its own time-out.
  game.WaitForAnswers();
  EXPECT_EQ(scratches.Count(), 1) << "scratch requests for one card";
  game.Screenshot("gathering-game-scratch");
}

TEST_F(GameTest, OneKeyWithTwoTicketsScratchesBothShownSlotsAtOnce) {
  LoginVeteranWithTickets(game);
  QYSHScartchTicketPage* page = OpenScratchPage(game);
  ASSERT_NE(page, nullptr);

  // The request asks for the tickets held, not the three slots; this first one is refused.
  std::atomic<uint32_t> asked = 0;
  game.Server().Game().Script(net::CSUseScratchCardReq::kCmd, [&asked](devserver::GameContext& context) {
    asked = context.request.Body.Get<net::CSUseScratchCardReq>()->UseCnt;
    context.Reply(net::CSUseScratchCardRes{.Result = {.Ret = devserver::kResultNoRole}});
  });
  game.TapNode(*page->gameObject()->FindByName("m_btnOneKey"));
  game.WaitFor([&asked] { return asked != 0; }, "the one-key request");
  EXPECT_EQ(asked, 2u);
  EXPECT_EQ(QYSHDataMgr::Instance().CurrUseIndexs(), (std::vector<uint32_t>{0, 1}));

  // Granted, it spends both tickets and gives both shown slots a card.
  game.Server().Game().ClearScripts();
  game.Step(30);
  game.TapNode(*page->gameObject()->FindByName("m_btnOneKey"));
  game.WaitFor([] { return CurPlayerData()->GetItemNum(devserver::kScratchTicket) == 0; }, "both tickets spent");
  game.WaitFor([] { return QYSHDataMgr::Instance().CurrAward().Size() == 2; }, "two cards");
  game.Screenshot("gathering-game-one-key");
}

TEST_F(GameTest, TheMoreListsCaveTreasureLineBelowItsFoldOpensTheGrid) {
  LoginVeteranWithTickets(game);
  RoleMoreUI::Show();  // the role page's "More" button
  game.WaitFor([] { return UISys::Mgr().GetWindow<RoleMoreUI>() != nullptr; }, "the More list");
  game.Step(10);
  // The line lies below the list's fold: the tap scrolls the list to it first.
  game.TapText("Cave treasure");
  game.WaitFor([] { return UISys::Mgr().GetWindow<DongFuXunBaoUI>() != nullptr; }, "the cave treasure window");
  game.Step(20);
  game.Screenshot("cave-treasure-game");
}

}  // namespace
}  // namespace LumoGame::testing
