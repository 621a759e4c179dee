// The hell trial as the veteran meets it, by taps: the role page's "More" line enters the hell level, whose battle
// screen keeps the hell page and hides the hero's level. The level opens with the server's skill offer and holds
// the battle still; a re-roll is paid on the server at the ladder's price and keeps the countdown; start takes the
// offer into the battle, which the player leaves to a re-run that agrees and a result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "../endless/PveGameSteps.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/pages/BattleHellLevelPage.h"
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HeldAnswer.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameLogic/modes/hell/HellLevelDataMgr.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"
#include "GameLogic/modes/hell/HellTrial.h"
#include "GameProto/CSPkg.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kDiamonds = 100;

struct Settled {
  std::mutex mutex;
  bool seen = false;
  int32_t ret = -1;
};

uint32_t StoredDiamonds(Game& game) { return game.Server().Accounts().RoleOf(kVeteranUin, 1)->diamond; }

size_t ShownRows(const HellLevelLearnSkillUI& window) {
  const auto& rows = window.SkillItems();
  return static_cast<size_t>(std::count_if(
      rows.begin(), rows.end(), [](const PauseUISkillItem* row) { return row->gameObject()->ActiveSelf(); }));
}

// Each shown row names a skill that can be taken: no reward or supply, whose name would read "Empty", and no
// template text left over.
void ExpectNamedSkills(const HellLevelLearnSkillUI& window) {
  for (const PauseUISkillItem* row : window.SkillItems()) {
    if (!row->gameObject()->ActiveSelf()) continue;
    const std::string name = row->gameObject()->FindByName("m_textName")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_NE(name, "Empty");
    EXPECT_NE(name, "Skill");
  }
}

// The role page's "More" line into the first hell level, up to its skill offer.
void EnterTheHellLevel(Game& game) {
  ASSERT_EQ(HellTrial::FirstLevel(), 8611u);
  RoleMoreUI::Show();
  game.WaitFor([] { return Open<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.TapText("Hell trial");
  game.WaitForServer([] { return BattleSys::Instance().IsInBattle() && BattleSys::Instance().CurLevelID() == 8611; },
                     "the hell level");
  game.WaitFor([] { return Open<HellLevelLearnSkillUI>(); }, "the hell level's skill offer");
  game.Step(10);
}

TEST_F(GameTest, TheHellTrialOffersTheServersSkillsAndTakesThemIntoTheBattle) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.diamond = kDiamonds; });
  auto settled = std::make_shared<Settled>();
  game.Server().Game().Script(net::CSFinLevelReq::kCmd, [settled](devserver::GameContext& context) {
    net::CSFinLevelRes res = devserver::SettleFinLevel(context);
    std::lock_guard lock(settled->mutex);
    settled->seen = true;
    settled->ret = res.Result.Ret;
    context.Reply(res);
  });
  EnterTheHellLevel(game);
  EXPECT_TRUE(BattleSys::Instance().IsHellLevel());
  EXPECT_FALSE(BattleSys::Instance().IsMiJing());

  // The offer waits for the level's start, and the battle stands still from its first frame.
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  auto* window = UISys::Mgr().GetWindow<HellLevelLearnSkillUI>();
  ASSERT_TRUE(HellLevelDataMgr::Instance().PendingOffer().has_value());
  const std::vector<int32_t> offered = HellLevelDataMgr::Instance().PendingOffer()->SkillList;
  EXPECT_EQ(offered.size(), 3u) << "parameter 3 skills";
  EXPECT_EQ(ShownRows(*window), offered.size()) << "each offered skill at the level its pick teaches";
  EXPECT_GT(window->LeftTime(), 0);
  EXPECT_LE(window->LeftTime(), 30) << "counted from the level's start";
  EXPECT_EQ(window->Cost(), 10u);
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->HellLevelPage(), nullptr);
  EXPECT_FALSE(hud->HellLevelPage()->gameObject()->ActiveSelf()) << "the hell page is kept hidden";
  EXPECT_FALSE(hud->MiJingPage()->gameObject()->ActiveSelf());
  EXPECT_FALSE(hud->gameObject()->FindByName("m_goHeroLv")->ActiveSelf()) << "a hell level shows no hero level";
  game.Screenshot("hell-game-offer");
  ExpectNamedSkills(*window);

  // A re-roll: confirmed, paid on the server at the first step, a new offer with the countdown going on.
  // The count goes down by the clock meanwhile, however long the server takes to answer on a loaded machine.
  const int32_t left = window->LeftTime();
  const float asked = GameTime::unscaledTime;
  game.Tap("HellLevelLearnSkillUI/m_btnRerandom");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the spend confirmation");
  game.Step(5);
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitForServer([&] { return StoredDiamonds(game) == kDiamonds - 10; }, "the re-roll paid");
  game.WaitFor([&] { return window->Cost() == 20u; }, "the next step's price");
  game.WaitFor([] { return CurPlayerData()->Diamond() == kDiamonds - 10; }, "the wallet shown after the re-roll");
  EXPECT_LE(window->LeftTime(), left);
  const auto passed = static_cast<int32_t>(std::ceil(GameTime::unscaledTime - asked));
  EXPECT_GE(window->LeftTime(), left - passed - 1) << "the countdown is not restarted, nor run faster";
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  const std::vector<int32_t> rolled = HellLevelDataMgr::Instance().PendingOffer()->SkillList;
  EXPECT_EQ(ShownRows(*window), rolled.size());
  game.Screenshot("hell-game-rerolled");
  ExpectNamedSkills(*window);

  // Start: the offer is the player's in the battle, which goes on.
  game.Tap("HellLevelLearnSkillUI/m_btnStart");
  game.WaitForServer([] { return !Open<HellLevelLearnSkillUI>(); }, "the skills taken");
  EXPECT_FALSE(BattleSys::Instance().IsPause());
  EXPECT_FALSE(HellLevelDataMgr::Instance().IsHolding());
  const std::vector<uint32_t>& learnt = BattleSys::Instance().RunDatas().GetRunData(0)->GetSkillList();
  for (int32_t skill : rolled) {
    EXPECT_NE(std::find(learnt.begin(), learnt.end(), static_cast<uint32_t>(skill)), learnt.end()) << skill;
  }
  const BossBirthWatch birth;
  game.Step(120);
  game.Screenshot("hell-game-battle");
  // The level is fought to its end by taps, the skills taken among the hero's; its boss is born whole in view
  // beside her.
  {
    DesktopInput input(game);
    if (!PlayUntil(game, input, [] { return ShownBossAndHero().first != nullptr; }, "the boss's body")) return;
  }
  ExpectTheBossBornWholeInTheBandBesideTheHero(game, birth);
  PlayToResult(game);
  EXPECT_TRUE(UISys::Mgr().GetWindow<BattleResultUI>()->IsWin());
  game.Step(90);
  game.Screenshot("hell-game-result");
  std::lock_guard lock(settled->mutex);
  EXPECT_TRUE(settled->seen);
  EXPECT_EQ(settled->ret, 0) << "the re-run, with the skills taken, agrees";
  EXPECT_EQ(StoredDiamonds(game), kDiamonds - 10);
}

// A paid re-roll answered after the client's time-out: the server paid and rolled, and its answer comes late. The
// client tells of the missing answer meanwhile, then shows the offer, the price and the wallet that the server
// kept, and the re-roll is paid once.
TEST_F(GameTest, AReRollAnsweredAfterItsTimeOutShowsWhatTheServerKeptAndIsPaidOnce) {
  LoginVeteran(game, [](devserver::StoredRole& role) { role.diamond = kDiamonds; });
  devserver::GameService& service = game.Server().Game();
  // The server pays and rolls when the re-roll comes; its answer is held back, as a loaded machine's late one.
  std::shared_ptr<HeldAnswer> held = HoldAnswers(service, net::CSHellLevelReRandSkillReq::kCmd);
  EnterTheHellLevel(game);
  auto* window = UISys::Mgr().GetWindow<HellLevelLearnSkillUI>();
  ASSERT_EQ(window->Cost(), 10u);

  game.Tap("HellLevelLearnSkillUI/m_btnRerandom");
  game.WaitFor([] { return Open<ButtonTipTitleConfirmUI>(); }, "the spend confirmation");
  game.Step(5);
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitForServer([&] { return StoredDiamonds(game) == kDiamonds - 10; }, "the re-roll paid on the server");
  const std::string noAnswer = ZavUtil::NoResponseTip();
  game.WaitForServer([&] { return TipShows(noAnswer); }, "the time-out's tip");
  game.Screenshot("hell-game-reroll-timed-out");

  std::optional<net::CSHellLevelReRandSkillRes> answer;
  uint32_t echo = 0;
  {
    std::lock_guard lock(held->mutex);
    ASSERT_NE(held->sent, nullptr);
    const auto replies = held->sent->Received<net::CSHellLevelReRandSkillRes>();
    ASSERT_EQ(replies.size(), 1u);
    answer = replies.front();
    echo = held->echo;
  }
  ASSERT_EQ(answer->Result.Ret, 0);
  ASSERT_TRUE(service.WithRoleConnection(kVeteranUin, CurPlayerData()->roleid, [&](devserver::GameConnection& to) {
    to.Send(net::BuildCSMsg(*answer, echo));
    for (const auto& push : held->sent->Received<net::CSNotifyRoleDataDirty>()) to.Send(net::BuildCSMsg(push, 0));
  }));
  // Well within the pick's time, which the game's clock counts down while the test steps it.
  game.WaitFor(
      [] {
        auto* shown = UISys::Mgr().GetWindow<HellLevelLearnSkillUI>();
        return shown != nullptr && shown->Cost() == 20u;
      },
      "the next step's price, after the one re-roll paid", 150);
  ASSERT_TRUE(Open<HellLevelLearnSkillUI>());
  window = UISys::Mgr().GetWindow<HellLevelLearnSkillUI>();
  EXPECT_EQ(HellLevelDataMgr::Instance().PendingOffer()->SkillList, answer->EventData.SkillList)
      << "the offer the server rolled";
  EXPECT_EQ(ShownRows(*window), answer->EventData.SkillList.size());
  game.WaitFor([] { return CurPlayerData()->Diamond() == kDiamonds - 10; }, "the wallet the server kept", 150);
  game.Screenshot("hell-game-reroll-late");
  EXPECT_EQ(StoredDiamonds(game), kDiamonds - 10) << "paid once";
}

}  // namespace
}  // namespace LumoGame::testing
