// The battle's skill offers in the real client in level 1011: offers that arrive together are shown one window at
// a time, level-ups first, and the battle runs on unpaused once the last one is answered.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ui/RectTransform.h"
#include "Engine/window/Screen.h"

#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "SkillOfferSamples.h"

namespace LumoGame::testing {
namespace {

template <class T>
bool Shown() {
  T* window = UISys::Mgr().GetWindow<T>();
  return window != nullptr && window->gameObject() != nullptr && window->gameObject()->ActiveInHierarchy();
}

int ShownChoices() {
  return static_cast<int>(Shown<NewLevelUpRandomSkillUI>()) + static_cast<int>(Shown<BattleTurnTableUI>()) +
         static_cast<int>(Shown<RandomChestSkillUI>());
}

// Logs the veteran in and starts level 1011 with the hero in it.
void EnterLevel(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  LevelNetMsgMgr::Instance().StartLevelReq(1011, 1);
  game.WaitFor([] { return BattleSys::Instance().GetMainPlayerEntity() != nullptr; }, "the hero in level 1011");
  game.Step(30);
}

class SkillOfferGameTest : public GameTest {
 protected:
  void EnterLevel() { ::LumoGame::testing::EnterLevel(game); }

  // Waits for the next choice window, checks that it is alone and holds the battle once.
  template <class T>
  void ExpectAlone(const char* what) {
    game.WaitFor([] { return Shown<T>(); }, what);
    EXPECT_EQ(ShownChoices(), 1) << what;
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << what;
  }
};

TEST_F(SkillOfferGameTest, TwoLevelUpsAndTwoChestsAtOnceShowOneWindowAtATimeAndEndUnpaused) {
  EnterLevel();
  BattleUIHelper::SetRandomRange([](int32_t min, int32_t) { return min; });
  const uint64_t role = BattleSys::Instance().RunDatas().GetRunDataByIdx(0).GetRoleID();
  BattleLearnSkillCtrl& queue = BattleSys::Instance().GetLevelMgr().LearnSkillCtrl();
  auto lvA = LevelUpOffer(9001);
  auto lvB = LevelUpOffer(9002);
  auto boxA = BoxOffer(9003, {10});
  auto boxB = BoxOffer(9004, {13});
  for (auto* offer : {lvA.get(), lvB.get()}) offer->RoleId = role;
  for (auto* offer : {boxA.get(), boxB.get()}) offer->RoleId = role;
  queue.OnLearnBoxSkillEvent(boxA);
  queue.OnLearnRandomSkillEvent(lvA);
  queue.OnLearnBoxSkillEvent(boxB);
  queue.OnLearnRandomSkillEvent(lvB);

  // The battle's own level-ups may join the queue meanwhile; whatever comes next is answered, one at a time.
  int levelUps = 0;
  int chests = 0;
  while (queue.IsShowing() || queue.WaitingCount() > 0) {
    game.WaitFor([] { return ShownChoices() > 0; }, "the next choice", 1200);
    EXPECT_EQ(ShownChoices(), 1);
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
    if (Shown<NewLevelUpRandomSkillUI>()) {
      if (++levelUps == 1) game.Screenshot("skilloffer-game-level-up");
      game.Tap("NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill");
      game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    } else {
      if (Shown<BattleTurnTableUI>())
        game.WaitFor([] { return Shown<RandomChestSkillUI>(); }, "the chest result", 1200);
      EXPECT_EQ(ShownChoices(), 1);
      EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
      if (++chests == 1) game.Screenshot("skilloffer-game-chest-result");
      game.Tap("RandomChestSkillUI/m_btnClose");
    }
    game.Step(2);
  }
  EXPECT_GE(levelUps, 2);
  EXPECT_EQ(chests, 2);
  game.Step(5);
  EXPECT_EQ(ShownChoices(), 0);
  EXPECT_FALSE(queue.IsShowing());
  EXPECT_EQ(queue.WaitingCount(), 0u);
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  EXPECT_FALSE(BattleSys::Instance().IsPause());
}

// The right skill's button lies under the third card's "Take". A player tapping it as fast as it recovers when an
// offer comes up has not seen the cards: none of that stream of taps picks one, however long it goes on; a tap
// after a pause picks the card under it.
TEST_F(SkillOfferGameTest, ASkillTappedSteadilyAsTheOfferComesUpPicksNoCardUntilThePlayerPauses) {
  EnterLevel();
  DesktopInput input(game);
  engine::Node* button = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_goRightSkill");
  const glm::vec2 centre = engine::ui::RectTransform::Of(*button).WorldRect().Center();
  const glm::vec2 skill{centre.x, static_cast<float>(engine::Screen::Height()) - centre.y};
  auto tapSteadily = [&](int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      input.Click(skill);
      game.StepFor(0.7);
    }
  };
  const uint64_t role = BattleSys::Instance().RunDatas().GetRunDataByIdx(0).GetRoleID();
  auto offer = LevelUpOffer(9001);
  offer->RoleId = role;
  tapSteadily(2);
  BattleSys::Instance().GetLevelMgr().LearnSkillCtrl().OnLearnRandomSkillEvent(offer);
  for (int tap = 0; tap < 250 && !Shown<NewLevelUpRandomSkillUI>(); ++tap) tapSteadily(1);
  ASSERT_TRUE(Shown<NewLevelUpRandomSkillUI>()) << "the offer never showed";
  const auto& cells = UISys::Mgr().GetWindow<NewLevelUpRandomSkillUI>()->Cells();
  ASSERT_EQ(cells.size(), 3u);
  ASSERT_TRUE(engine::ui::RectTransform::Of(*cells[2]->gameObject()).ContainsScreenPoint(centre))
      << "the third card does not lie over the right skill";
  tapSteadily(6);
  EXPECT_TRUE(Shown<NewLevelUpRandomSkillUI>()) << "a tap meant for the skill picked a card";
  game.Screenshot("skilloffer-game-over-the-right-skill");

  game.StepFor(1.5);
  input.Click(skill);
  game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the pick after a pause");
}

// Level-ups that come together are shown one after the other: each card shows the level above the one that the
// earlier picks (and a skill learnt before them) have given its skill, and only a skill not yet learnt is marked
// new. The battle's seed is the server's, so which skills are offered varies from run to run.
TEST_F(GameTest, EachLevelUpCardShowsTheLevelAfterTheEarlierPicks) {
  EnterLevel(game);
  BattleCore::BattleContext& kernel = *BattleCoreSys::Instance().Context();
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  const uint64_t role = BattleSys::Instance().RunDatas().GetRunDataByIdx(0).GetRoleID();
  LevelLogicVisual& levels = BattleSys::Instance().LogicVisual();
  // The sword wave is learnt already, as a start skill of an endless run would have it.
  auto* player = dynamic_cast<BattleCore::PlayerEntity*>(hero);
  ASSERT_NE(player, nullptr);
  player->LearnSkill(10, 1);
  std::map<int32_t, int32_t> expected;  // library id: the level it should have now
  for (int32_t id = 10; id <= 18; ++id) expected[id] = levels.GetPlayerSkillLevel(role, static_cast<uint32_t>(id));
  BattleCore::LevelExpCalc* exp = kernel.logic ? kernel.logic->GetExpCalc() : nullptr;
  ASSERT_NE(exp, nullptr);
  exp->AddExp(hero, 5000);  // several level-ups at once

  BattleLearnSkillCtrl& queue = BattleSys::Instance().GetLevelMgr().LearnSkillCtrl();
  int32_t windows = 0;
  while (windows < 4 && (windows == 0 || queue.IsShowing() || queue.WaitingCount() > 0)) {
    game.WaitFor([] { return Shown<NewLevelUpRandomSkillUI>(); }, "the next level-up window", 1200);
    ++windows;
    const auto& cells = UISys::Mgr().GetWindow<NewLevelUpRandomSkillUI>()->Cells();
    for (const NewLvUpSkillItem* card : cells) {
      const ResDef::RandomSkillLibraryConfig* row = card->GetCfg();
      if (row == nullptr || row->ClasifyType == 3 || row->IsSuperWeapon == 1 || row->FuncType == 4) continue;
      const int32_t learnt = expected[card->SkillId()];
      EXPECT_EQ(row->Level, learnt + 1) << "window " << windows << ", skill " << card->SkillId();
      EXPECT_EQ(card->IsMarkedNew(), learnt == 0) << "window " << windows << ", skill " << card->SkillId();
    }
    if (windows == 2) game.Screenshot("skilloffer-game-second-level-up");
    ++expected[cells.front()->SkillId()];
    game.Tap("NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill");
    game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    game.Step(2);
  }
  EXPECT_GE(windows, 2);
}

// What the chests of a battle hand the screens: each chest's skills as its wheel gets them and the list that its
// result gets, in order.
struct ChestLog : lumo::Tracked {
  std::vector<std::vector<int32_t>> chests;
  std::vector<std::vector<int32_t>> results;
  void OnWheel(const BattleCore::LevelBoxEventParam& box) { chests.push_back(box.WillLearnSkillList); }
  void OnResult(const std::vector<SkillItemCfg>& won) {
    std::vector<int32_t>& ids = results.emplace_back();
    for (const SkillItemCfg& cfg : won) ids.push_back(cfg.m_skillID);
  }
};

size_t ShownChestRows() {
  const engine::Node& cells = UISys::Mgr().GetWindow<RandomChestSkillUI>()->Require("m_tfRoot");
  size_t shown = 0;
  for (size_t i = 0; i < cells.ChildCount(); ++i) shown += cells.Child(i)->ActiveSelf() ? 1 : 0;
  return shown;
}

// Answers the choices as they come, the given count of chests and level-ups, the way a player who reads each does:
// a level-up's first card taken, a chest's result closed. Each wheel says how many skills its chest holds, and the
// result that follows it lists that chest's skills, one row each, with nothing else on the screen.
void AnswerEachChoice(Game& game, const ChestLog& log, size_t chests, int32_t levelUps,
                      const std::string& screenshot = {}) {
  const size_t before = log.chests.size();
  int32_t picked = 0;
  while (log.chests.size() - before < chests || picked < levelUps || ShownChoices() > 0) {
    game.WaitFor([] { return ShownChoices() > 0; }, "the next choice", 1200);
    EXPECT_EQ(ShownChoices(), 1);
    if (Shown<NewLevelUpRandomSkillUI>()) {
      if (!screenshot.empty() && log.chests.size() > before && picked == 0) game.Screenshot(screenshot + "-level-up");
      ++picked;
      game.Tap("NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill");
      game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    } else {
      const size_t chest = log.chests.size();
      if (!Shown<BattleTurnTableUI>() || chest == 0) {
        ADD_FAILURE() << "a chest's result came without its wheel";
        return;
      }
      const std::vector<int32_t> skills = log.chests.back();
      EXPECT_EQ(game.Text("BattleTurnTableUI/Board/Speech/m_textTalkContext"),
                "Skills in the chest: " + std::to_string(skills.size()) + "!");
      if (!screenshot.empty() && chest == before + 1) game.Screenshot(screenshot + "-wheel");
      game.WaitFor([] { return Shown<RandomChestSkillUI>(); }, "the chest's result", 1200);
      EXPECT_EQ(ShownChoices(), 1);
      EXPECT_EQ(log.results.size(), chest);
      if (!log.results.empty()) {
        EXPECT_EQ(log.results.back(), skills) << "chest " << chest;
      }
      EXPECT_EQ(ShownChestRows(), skills.size()) << "chest " << chest;
      if (!screenshot.empty() && chest == before + 1) game.Screenshot(screenshot + "-result");
      game.Tap("RandomChestSkillUI/m_btnClose");
    }
    game.Step(2);
  }
  EXPECT_EQ(log.chests.size() - before, chests);
  EXPECT_EQ(picked, levelUps);
}

// Chests opened as level-ups come, in the same frame either way round, two chests one after the other, a chest
// opened while a level-up's choice is up and one opened while the battle is paused: every wheel's count agrees
// with its result, which lists its own chest's skills, and a level-up's three cards come only once that result
// has closed.
TEST_F(SkillOfferGameTest, EachChestsWheelAndResultTellItsOwnSkillsWhateverComesWithIt) {
  EnterLevel();
  BattleCore::BattleContext& kernel = *BattleCoreSys::Instance().Context();
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  const uint64_t role = BattleSys::Instance().RunDatas().GetRunDataByIdx(0).GetRoleID();
  BattleCore::LevelExpCalc* exp = kernel.logic ? kernel.logic->GetExpCalc() : nullptr;
  ASSERT_NE(exp, nullptr);
  ChestLog log;
  GameEvent::AddListener(IBattleUI_Event::ShowBattleTurnTable.Id(), &log, &ChestLog::OnWheel);
  GameEvent::AddListener(IBattleUI_Event::ShowChooseMiJiResultUI.Id(), &log, &ChestLog::OnResult);
  const auto chest = [&](uint32_t skills) { kernel.logic->TriggerBoxRandomSkillEvent(role, skills); };
  // The levels gained: one level-up offer each.
  const auto levelUp = [&] {
    const int32_t was = hero->Data().ExpLevel();
    exp->AddExp(hero, 300);
    return hero->Data().ExpLevel() - was;
  };

  int32_t levels = levelUp();
  ASSERT_GT(levels, 0);
  chest(3);
  AnswerEachChoice(game, log, 1, levels);
  chest(1);
  levels = levelUp();
  AnswerEachChoice(game, log, 1, levels, "skilloffer-game-chest-then-level-up");
  chest(3);
  chest(1);
  AnswerEachChoice(game, log, 2, 0);

  levels = levelUp();
  game.WaitFor([] { return Shown<NewLevelUpRandomSkillUI>(); }, "a level-up's choice");
  chest(5);
  AnswerEachChoice(game, log, 1, levels);

  BattleSys::Instance().TryShowPauseUI();
  game.WaitFor([] { return Shown<PauseUI>(); }, "the pause window");
  chest(1);
  game.Tap("PauseUI/m_btnContinue");
  AnswerEachChoice(game, log, 1, 0);
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
}

}  // namespace
}  // namespace LumoGame::testing
