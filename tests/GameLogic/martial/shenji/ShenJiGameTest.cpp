// The ShenJi as the veteran meets them, by taps against the development server: the role page's ShenJi button
// opens the collection, a level is bought, a refit activated and raised, and a logout leaves nothing behind; in a
// battle the summon button calls the ShenJi one after another, they strike the monsters, and the server's re-run
// of that battle agrees.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include "../../homeroad/road/RoadSteps.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/kernel/BattleContext.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/shenji/ShenJiActiveUI.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiJiBanUI.h"
#include "GameLogic/martial/shenji/ShenJiMainUI.h"
#include "GameLogic/martial/shenji/ShenJiRefitPage.h"
#include "GameLogic/martial/shenji/ShenJiUpStarUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/LevelFlow.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kGolem = 1;
constexpr uint32_t kThunder = 101;
constexpr uint32_t kStorm = 103;
constexpr uint32_t kGear = 9161;
constexpr uint32_t kStormPrint = 9165;
constexpr uint32_t kSpring = 9166;
constexpr uint32_t kLevel = 1011;
constexpr const char* kPower = "ShenJiMainUI/m_tfLayout/TopLayout/FightNode/m_textPower";

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

void EnterHome(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
}

const ShenJiDataMgr& ShenJi() { return ShenJiDataMgr::Instance(); }

void TapTab(Game& game, ShenJiTabType tab) {
  game.TapNode(*Window<ShenJiMainUI>()->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(tab))->gameObject());
  game.Step(10);
}

TEST_F(GameTest, AShenJiIsLevelledAndARefitActivatedAndRaisedByTapsAndALogoutKeepsNone) {
  EnterHome(game);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip");
  game.Step(30);
  game.TapStripButton("War machines");  // the role page's button of function 245
  game.WaitFor([] { return Window<ShenJiMainUI>() != nullptr; }, "the ShenJi window");
  // Three ShenJi of the veteran's level (690), the two refits' three stars (240) and a fetter (120).
  game.WaitForText(kPower, "1050");
  game.Step(20);
  game.Screenshot("shenji-game-main");

  game.TapText("Level up");  // level 2 -> 3 costs two gears and 200 gold
  game.WaitFor([] { return ShenJi().GetShenJiData(kGolem)->StrongLv() == 3; }, "the golem's new level");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kGear) == 18; }, "the gears paid");
  game.WaitForText(kPower, "1110");

  TapTab(game, ShenJiTabType::Refit);
  game.Screenshot("shenji-game-refits");
  game.TapText("Activate");  // the storm blueprint in the bag
  game.WaitFor([] { return Window<ShenJiActiveUI>() != nullptr; }, "the activation window");
  game.WaitFor([] { return ShenJi().CheckCurRefitIsActive(kStorm); }, "the storm frame's entry");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kStormPrint) == 0; }, "the blueprint used");
  game.Step(20);
  game.Screenshot("shenji-game-activated");
  game.Tap("ShenJiActiveUI/Content/m_btnMask");
  game.WaitFor([] { return Window<ShenJiActiveUI>() == nullptr; }, "the activation window closed");

  // The worn Thunder Frame at star 2: two springs or four bolts raise it.
  ShenJiRefitItem* thunder = nullptr;
  for (ShenJiRefitItem* item : Window<ShenJiMainUI>()->PageMgr()->GetChildPage<ShenJiRefitPage>()->RefitItems()) {
    if (item->RefitId() == kThunder) thunder = item;
  }
  ASSERT_NE(thunder, nullptr);
  game.TapNode(thunder->gameObject()->GetTransform().Find("Bg/BtnLayout/m_btnUpStar")->GetNode());
  game.WaitFor([] { return Window<ShenJiUpStarUI>() != nullptr; }, "the refit star window");
  game.Step(20);
  // The damage rate of star 2 and of star 3 read one way on both sides of the arrow.
  std::vector<std::string> shown;
  for (auto* text : Window<ShenJiUpStarUI>()->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    shown.push_back(text->GetText());
  }
  for (const char* rate : {"2.00%", "3.00%"}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), rate), shown.end()) << rate;
  }
  game.Tap("ShenJiUpStarUI/imgBg/btnNode/m_btnUpStar");
  game.WaitFor([] { return ShenJi().GetRefitEntry(kThunder)->StarLevel == 3; }, "the third star");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kSpring) == 1; }, "the springs paid");
  game.Step(20);
  game.Screenshot("shenji-game-up-star");
  game.Tap("ShenJiUpStarUI/imgBg/topNode/m_btnClose");
  game.WaitFor([] { return Window<ShenJiUpStarUI>() == nullptr; }, "the refit star window closed");

  TapTab(game, ShenJiTabType::Base);  // the fetters button belongs to the level tab
  game.TapText("Fetters");
  game.WaitFor([] { return Window<ShenJiJiBanUI>() != nullptr; }, "the fetters window");
  game.Step(20);
  game.Screenshot("shenji-game-fetters");
  game.Tap("ShenJiJiBanUI/bkg/m_btnClose");
  game.Tap("ShenJiMainUI/m_tfLayout/m_btnClose");
  game.WaitFor([] { return Window<ShenJiMainUI>() == nullptr; }, "the ShenJi window closed");

  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return Window<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return Window<MainLoginUI>() != nullptr; }, "the login window");
  EXPECT_EQ(ShenJi().TotalFightVal(), 0u);
  EXPECT_TRUE(ShenJi().GetAllShenJiUnLockData().empty());
  EXPECT_EQ(ShenJi().GetRefitEntry(kThunder), nullptr);
}

// The ShenJi found in the running battle.
int ShenJiInBattle() {
  BattleCore::BattleContext* context = BattleCoreSys::Instance().Context();
  if (context == nullptr || context->actorMgr == nullptr) return 0;
  int count = 0;
  for (BattleCore::ActorEntity* actor : context->actorMgr->Actors()) {
    if (actor != nullptr && !actor->IsDied() && actor->ActorType() == BattleCore::ActorEntityType::eShenJi) ++count;
  }
  return count;
}

// The damage that the ShenJi still in the running battle have dealt so far.
int64_t ShenJiDamage() {
  BattleCore::BattleContext* context = BattleCoreSys::Instance().Context();
  if (context == nullptr || context->actorMgr == nullptr) return 0;
  int64_t dealt = 0;
  for (BattleCore::ActorEntity* actor : context->actorMgr->Actors()) {
    if (actor != nullptr && actor->ActorType() == BattleCore::ActorEntityType::eShenJi)
      dealt += actor->RealTotalDamage();
  }
  return dealt;
}

template <class T>
bool Shown() {
  T* window = UISys::Mgr().GetWindow<T>();
  return window != nullptr && window->gameObject() != nullptr && window->gameObject()->ActiveInHierarchy();
}

// A window still loading counts too: it shows a few frames later, over whatever opened meanwhile.
template <class T>
bool ShownOrLoading() {
  T* window = UISys::Mgr().GetWindow<T>();
  return window != nullptr && (window->IsInLoading() || Shown<T>());
}

// Steps the battle until `done`, taking the first skill of each level-up offer, which pauses the battle.
void PlayUntil(Game& game, const std::function<bool()>& done, std::string_view what) {
  for (int round = 0; round < 1500 && !done(); ++round) {
    AnswerOffers(game);
    game.Step(2);
  }
  ASSERT_TRUE(done()) << what;
}

// Leaves through the pause window, once the offers on their way are taken, as a player would.
void QuitThroughPauseTakingLateOffers(Game& game) {
  const engine::Node& pause = UISys::Mgr().GetWindow<BattleMainUI>()->Require("m_rectContainer/m_btnPause");
  TapOnceTheChoicesAreAnswered(game, pause, Shown<PauseUI>, "the pause window");
  if (::testing::Test::HasFatalFailure()) return;
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Shown<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
}

struct Settled {
  std::mutex mutex;
  bool seen = false;
  int32_t ret = -1;
  size_t shenJiCarried = 0;
};

TEST_F(GameTest, SummonedShenJiFightInTheBattleAndTheServersReRunAgrees) {
  EnterHome(game);
  auto settled = std::make_shared<Settled>();
  game.Server().Game().Script(net::CSFinLevelReq::kCmd, [settled](devserver::GameContext& context) {
    const auto* req = context.request.Body.Get<net::CSFinLevelReq>();
    net::CSFinLevelRes res = devserver::SettleFinLevel(context);
    std::lock_guard lock(settled->mutex);
    settled->seen = true;
    settled->ret = res.Result.Ret;
    if (req != nullptr && !req->ClientData.StartParam.PlayerData.empty())
      settled->shenJiCarried = req->ClientData.StartParam.PlayerData[0].BaseData.ShenJiData.ShenJiList.size();
    context.Reply(res);
  });
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(kLevel), 1);
  game.WaitFor([] { return BattleSys::Instance().GetMainPlayerEntity() != nullptr; }, "the hero in the level");
  game.Step(30);

  UIWindow* hud = UISys::Mgr().GetUIWindowByType("BattleMainUI");
  ASSERT_NE(hud, nullptr);
  engine::Node* anchor = hud->gameObject()->FindByName("m_goSummonNode");
  ASSERT_NE(anchor, nullptr);
  ASSERT_TRUE(anchor->ActiveSelf());
  engine::Node& button = anchor->GetTransform().GetChild(0)->GetNode();
  engine::Node& coolDown = *button.FindByName("m_goCD");
  auto* label = button.FindByName("m_textCD")->GetComponent<engine::ui::Text>();

  game.TapNode(button);
  game.WaitFor([] { return ShenJiInBattle() == 1; }, "the first ShenJi in the battle");
  const float summoned = GameTime::time;
  EXPECT_TRUE(coolDown.ActiveSelf());
  EXPECT_EQ(label->GetText(), "10");
  game.Step(10);
  game.Screenshot("shenji-game-summoned");
  game.TapNode(button);  // cooling: nothing more comes
  PlayUntil(game, [&] { return GameTime::time - summoned > 2; }, "a while of cooling");
  EXPECT_EQ(ShenJiInBattle(), 1);
  PlayUntil(game, [&] { return !coolDown.ActiveSelf(); }, "the end of the cool-down");
  EXPECT_NEAR(GameTime::time - summoned, 10.0f, 0.25f);
  game.TapNode(button);
  PlayUntil(game, [] { return ShenJiInBattle() == 2; }, "the second ShenJi beside the first");
  const float second = GameTime::time;
  int64_t dealt = 0;
  PlayUntil(
      game,
      [&] {
        dealt = std::max(dealt, ShenJiDamage());
        return dealt > 0 && GameTime::time - second > 3;
      },
      "the ShenJi striking the monsters");
  // The ShenJi's kills bring level-ups: leave in a moment without an offer, whose window would cover the pause's.
  int calm = 0;
  PlayUntil(
      game,
      [&] {
        calm = ShownOrLoading<NewLevelUpRandomSkillUI>() || ShownOrLoading<RandomChestSkillUI>() ? 0 : calm + 1;
        return calm > 30;
      },
      "a moment without a skill offer");

  QuitThroughPauseTakingLateOffers(game);
  game.WaitFor(
      [&] {
        std::lock_guard lock(settled->mutex);
        return settled->seen;
      },
      "the server's re-run", 3000);
  {
    std::lock_guard lock(settled->mutex);
    EXPECT_EQ(settled->ret, 0) << "the re-run agrees";
    EXPECT_EQ(settled->shenJiCarried, 3u);
  }
  LeaveThroughTheResult(game, "");
}

}  // namespace
}  // namespace LumoGame::testing
