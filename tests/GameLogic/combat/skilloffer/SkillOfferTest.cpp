// The skill offer queue and windows without a battle: the queue's answers from its stores and its recovery from a
// failed delay, the chest wheel's stop patterns and fresh state for each chest, and the windows' single hold on
// the battle's pause count.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "Engine/core/Time.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "SkillOfferSamples.h"

namespace LumoGame::testing {
namespace {

void RestoreRandomRange() {
  BattleUIHelper::SetRandomRange([](int32_t min, int32_t max) {
    static std::mt19937 engine{std::random_device{}()};
    return max <= min ? min : std::uniform_int_distribution<int32_t>(min, max - 1)(engine);
  });
}

// Counts the queue's window requests, the way the battle UI controller receives them.
struct ScreenLog : lumo::Tracked {
  int levelUps = 0;
  int wheels = 0;
  void OnLevelUp(const BattleCore::LevelEventParam&) { ++levelUps; }
  void OnWheel(const BattleCore::LevelBoxEventParam&) { ++wheels; }
};

class SkillOfferTest : public UITest {
 protected:
  SkillOfferTest() {
    driver.Step();  // the game clock takes this world's time before any timer is armed
    UseBuiltSkillTables();
    GameEvent::AddListener(IBattleUI_Event::ShowRandomSkillUI.Id(), &log, &ScreenLog::OnLevelUp);
    GameEvent::AddListener(IBattleUI_Event::ShowBattleTurnTable.Id(), &log, &ScreenLog::OnWheel);
    queue.Init();
    queue.OnStartLevel();
  }
  ~SkillOfferTest() override {
    queue.OnLeaveLevel();
    RestoreRandomRange();
  }

  void CloseLevelUp() {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnLvUpRandomSkillUIClose();
  }
  // The chest's wheel has gone and its result closed, as in a battle: the level-up that waited may show.
  void CloseChest() {
    mgr().CloseWindow<BattleTurnTableUI>();
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnMiJiResultUIClose();
  }

  ScreenLog log;
  BattleLearnSkillCtrl queue;
};

TEST_F(SkillOfferTest, AnsweredOffersAreAnsweredFromTheStoreAndOpenNoWindow) {
  auto offer = LevelUpOffer(7);
  queue.OnLearnRandomSkillEvent(offer);
  driver.Step(90);
  ASSERT_EQ(log.levelUps, 1);
  queue.OnSendRandomSkillCmd(7, 11);
  CloseLevelUp();
  queue.OnLearnRandomSkillEvent(offer);  // the kernel asks again
  auto rerolled = LevelUpOffer(8);
  queue.OnSendReRandomSkillCmd(8);
  queue.OnLearnRandomSkillEvent(rerolled);
  auto box = BoxOffer(9);
  queue.OnSendBoxSkillCmd(9);
  queue.OnLearnBoxSkillEvent(box);
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 1);
  EXPECT_EQ(log.wheels, 0);
  EXPECT_FALSE(queue.IsShowing());
}

TEST_F(SkillOfferTest, AResentOfferOnScreenOrQueuedIsNotQueuedTwice) {
  auto first = LevelUpOffer(1);
  auto second = LevelUpOffer(2);
  queue.OnLearnRandomSkillEvent(first);
  queue.OnLearnRandomSkillEvent(second);
  queue.OnLearnRandomSkillEvent(first);
  queue.OnLearnRandomSkillEvent(second);
  EXPECT_EQ(queue.WaitingCount(), 1u);
}

// An offer that cannot be shown opens no window, and so no window will close: the queue must move on by itself.
TEST_F(SkillOfferTest, AFailedDelayDoesNotHoldBackLaterOffers) {
  auto broken = LevelUpOffer(1);
  broken->canLearnNum = 2;
  queue.OnLearnRandomSkillEvent(broken);
  queue.OnLearnRandomSkillEvent(LevelUpOffer(2));
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 0);
  EXPECT_TRUE(queue.IsShowing()) << "the next offer waits out its own delay";
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 1);
  EXPECT_TRUE(queue.IsShowing());
}

TEST_F(SkillOfferTest, LevelUpsComeBeforeChestsWhateverTheirOrder) {
  queue.OnLearnBoxSkillEvent(BoxOffer(1));
  queue.OnLearnRandomSkillEvent(LevelUpOffer(2));
  queue.OnLearnBoxSkillEvent(BoxOffer(3));
  EXPECT_EQ(log.wheels, 1);
  CloseChest();
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 1);
  EXPECT_EQ(log.wheels, 1);
  CloseLevelUp();
  EXPECT_EQ(log.wheels, 2);
}

TEST_F(SkillOfferTest, LeavingTheLevelEmptiesTheQueueAndItsStores) {
  queue.OnLearnRandomSkillEvent(LevelUpOffer(1));
  queue.OnLearnRandomSkillEvent(LevelUpOffer(2));
  queue.OnSendRandomSkillCmd(3, 10);
  queue.OnLeaveLevel();
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 0);
  queue.OnStartLevel();
  queue.OnLearnRandomSkillEvent(LevelUpOffer(3));  // answered in the last level only
  driver.Step(90);
  EXPECT_EQ(log.levelUps, 1);
}

// The rows of the chest result, each its name and description, in order.
std::vector<std::pair<std::string, std::string>> ChestRows(const RandomChestSkillUI& chest) {
  std::vector<std::pair<std::string, std::string>> rows;
  const engine::Node& cells = chest.Require("m_tfRoot");
  for (size_t i = 0; i < cells.ChildCount(); ++i) {
    const engine::Node& cell = *cells.Child(i);
    if (!cell.ActiveSelf()) continue;
    rows.emplace_back(cell.FindByName("m_textSkillName")->GetComponent<engine::ui::Text>()->GetText(),
                      cell.FindByName("m_textSkillDes")->GetComponent<engine::ui::Text>()->GetText());
  }
  return rows;
}

// The wheel of a chest, with the stop slot fixed.
class TurnTableTest : public UITest {
 protected:
  TurnTableTest() {
    driver.Step();
    UseBuiltSkillTables();
  }

  BattleTurnTableUI& Open(int32_t target, std::vector<int32_t> skills) {
    BattleUIHelper::SetRandomRange([target](int32_t, int32_t) { return target; });
    BattleTurnTableUI* shown = nullptr;
    mgr().ShowWindowAsync<BattleTurnTableUI>([&, skills](BattleTurnTableUI* window) {
      window->Init(*BoxOffer(1, skills));
      shown = window;
    });
    driver.Step(3);
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  ~TurnTableTest() override { RestoreRandomRange(); }

  // The wheel hands its hold on the battle to the chest result, which the player then closes.
  void ExpectHandedToTheResult(const char* what) {
    driver.Step(3);
    auto* result = mgr().GetWindow<RandomChestSkillUI>();
    ASSERT_NE(result, nullptr) << what;
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << what;
    result->CloseWindow();
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 0) << what;
  }
};

TEST_F(TurnTableTest, ThreeSkillsBlinkFiveSlotsApartAndFiveBlinkBackwardsFromTheTarget) {
  struct Case {
    int32_t target;
    std::vector<int32_t> skills;
    std::vector<int32_t> blinking;
  };
  for (const Case& c : {Case{12, {10, 13, 14}, {2, 7, 12}}, Case{1, {10, 11, 13, 14, 16}, {0, 1, 13, 14, 15}}}) {
    BattleTurnTableUI& wheel = Open(c.target, c.skills);
    wheel.OnJump();
    EXPECT_EQ(wheel.TargetIndex(), c.target);
    auto lit = wheel.LitSlots();
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, c.blinking) << "target " << c.target;
    driver.Step(60);
    ExpectHandedToTheResult("a skipped wheel");
  }
}

TEST_F(TurnTableTest, TheTrailStopsOnTheTargetAfterFiveLapsAndASecondChestStartsAfresh) {
  for (int32_t target : {0, 15}) {
    BattleTurnTableUI& wheel = Open(target, {10});
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
    driver.WaitFor([&] { return wheel.LitSlots() == std::vector<int32_t>{target}; }, 3000, "the target slot");
    driver.WaitFor([&] { return !wheel.gameObject()->ActiveSelf(); }, 300, "the wheel to hide");
    ExpectHandedToTheResult("a wheel that ran its course");
  }
}

TEST_F(TurnTableTest, ASecondDoubleTapAfterASkipDoesNothing) {
  BattleTurnTableUI& wheel = Open(4, {10});
  wheel.OnJump();
  wheel.OnJump();
  EXPECT_EQ(wheel.LitSlots(), std::vector<int32_t>{4});
  driver.Step(60);
  ExpectHandedToTheResult("a wheel tapped twice");
}

// A chest's skill without a row at the level it would reach is neither listed by the result nor learnt: the speech
// counts what the result lists, and the wheel's slot of that skill, like any slot without a skill, stays empty
// rather than keep the icon it showed for the chest before.
TEST_F(TurnTableTest, TheSpeechCountsWhatTheResultListsAndASlotWithoutASkillIsEmpty) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  const auto speech = [](const BattleTurnTableUI& wheel) {
    return wheel.Require("m_textTalkContext").GetComponent<engine::ui::Text>()->GetText();
  };
  const auto iconShown = [](const BattleTurnTableUI& wheel, int32_t slot) {
    return wheel.Require("m_tfItemNode").Child(static_cast<size_t>(slot))->FindByName("m_imgIcon")->ActiveSelf();
  };
  BattleTurnTableUI& first = Open(3, {14, 13});
  EXPECT_EQ(speech(first), "Skills in the chest: 2!");
  EXPECT_TRUE(iconShown(first, 3) && iconShown(first, 2));
  first.OnJump();
  driver.Step(60);
  ExpectHandedToTheResult("the first chest");

  BattleTurnTableUI& second = Open(3, {99, 13});  // no skill 99 in the library
  EXPECT_EQ(speech(second), "Skills in the chest: 1!");
  EXPECT_FALSE(iconShown(second, 3)) << "the slot of a skill without a row";
  EXPECT_TRUE(iconShown(second, 2));
  EXPECT_FALSE(iconShown(second, 8)) << "a slot without a skill";
  second.OnJump();
  driver.WaitFor([&] { return !second.gameObject()->ActiveSelf(); }, 300, "the wheel to hide");
  EXPECT_EQ(ChestRows(*mgr().GetWindow<RandomChestSkillUI>()), (Rows{{"Iron skin", "Takes less damage."}}));
  ExpectHandedToTheResult("the second chest");
}

// Shown twice without a hide between, or hidden twice, a window holds the pause count once.
TEST_F(SkillOfferTest, RepeatedShowsAndHidesHoldThePauseOnce) {
  RandomChestSkillUI* chest = nullptr;
  mgr().ShowWindowAsync<RandomChestSkillUI>([&](RandomChestSkillUI* window) { chest = window; });
  NewLevelUpRandomSkillUI* levelUp = nullptr;
  mgr().ShowWindowAsync<NewLevelUpRandomSkillUI>([&](NewLevelUpRandomSkillUI* window) { levelUp = window; });
  driver.Step(3);
  ASSERT_TRUE(chest && levelUp);
  const int32_t before = BattleSys::Instance().PauseCount();
  chest->Init(ChestWinnings());
  chest->Init(ChestWinnings());
  levelUp->Init(*LevelUpOffer(1, {10, 13}));
  levelUp->Init(*LevelUpOffer(2, {10, 13}));
  EXPECT_EQ(BattleSys::Instance().PauseCount(), before + 2);
  EXPECT_EQ(levelUp->CellCount(), 2u);  // an offer of two skills shows two cells
  chest->Hide();
  chest->Hide();
  levelUp->Hide();
  levelUp->Hide();
  EXPECT_EQ(BattleSys::Instance().PauseCount(), before);
}

// The window shows each offer again from hiding: a burst of taps that began before the next offer showed (the
// player was tapping a skill button) picks nothing, and a tap after it picks.
TEST_F(SkillOfferTest, ATapBurstBegunBeforeTheNextOfferShowedIsNotAPick) {
  NewLevelUpRandomSkillUI* levelUp = nullptr;
  mgr().ShowWindowAsync<NewLevelUpRandomSkillUI>([&](NewLevelUpRandomSkillUI* window) { levelUp = window; });
  driver.Step(3);
  ASSERT_NE(levelUp, nullptr);
  levelUp->Init(*LevelUpOffer(1, {10, 13}));
  levelUp->Hide();
  driver.Step(30);
  auto& events = engine::ui::EventSystem::Current();
  const auto tap = [&](glm::vec2 point) {
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
    driver.Step();
  };
  tap({700, 1300});
  levelUp->Init(*LevelUpOffer(2, {10, 13}));
  driver.Step(2);
  const glm::vec2 cell = driver.WindowPoint(*levelUp->Cells().front()->gameObject());
  tap(cell);
  driver.Step(3);
  EXPECT_TRUE(levelUp->gameObject()->ActiveSelf()) << "the burst's tap picked the offer it had not seen";
  // The player stops for a moment, longer than the gap of a stream of taps, and has seen the offer.
  const double paused = engine::Time::UnclampedTime() + 1.5;
  while (engine::Time::UnclampedTime() < paused) driver.Step();
  tap(cell);
  driver.WaitFor([&] { return !levelUp->gameObject()->ActiveSelf(); }, 10, "the pick of a tap on the shown offer");
}

// A cell shows the texts of the offer it holds now, whatever it held before: a sub-skill names itself from its
// own library row.
TEST_F(SkillOfferTest, ACellReusedForASubSkillShowsTheSubSkillsOwnTexts) {
  NewLevelUpRandomSkillUI* levelUp = nullptr;
  mgr().ShowWindowAsync<NewLevelUpRandomSkillUI>([&](NewLevelUpRandomSkillUI* window) { levelUp = window; });
  driver.Step(3);
  ASSERT_NE(levelUp, nullptr);
  levelUp->Init(*LevelUpOffer(1, {14, 11, 13}));
  ASSERT_EQ(levelUp->Cells().front()->Name(), "Swift feet");
  levelUp->Hide();
  levelUp->Init(*LevelUpOffer(2, {12, 11, 13}));
  const NewLvUpSkillItem& cell = *levelUp->Cells().front();
  EXPECT_EQ(cell.Name(), "Grand wave");
  EXPECT_EQ(cell.Desc(), "The sword wave grows into a curved blade.");
  driver.Screenshot("skilloffer-sub-skill");
  levelUp->Hide();
}

// The result window and its rows are kept from one chest to the next: each showing lists its own chest's skills
// and no others, a sub-skill named from its own library row rather than by what its row showed before.
TEST_F(SkillOfferTest, EachChestResultListsItsOwnChestsSkillsOnly) {
  RandomChestSkillUI* chest = nullptr;
  mgr().ShowWindowAsync<RandomChestSkillUI>([&](RandomChestSkillUI* window) { chest = window; });
  driver.Step(3);
  ASSERT_NE(chest, nullptr);
  using Rows = std::vector<std::pair<std::string, std::string>>;
  chest->Init({{.m_skillID = 14, .m_skillLv = 1}, {.m_skillID = 13, .m_skillLv = 1}});
  EXPECT_EQ(ChestRows(*chest), (Rows{{"Swift feet", "Moves faster."}, {"Iron skin", "Takes less damage."}}));
  chest->CloseWindow();
  chest->Init({{.m_skillID = 12, .m_skillLv = 1}});
  EXPECT_EQ(ChestRows(*chest), (Rows{{"Grand wave", "The sword wave grows into a curved blade."}}));
  driver.Screenshot("skilloffer-chest-sub-skill");
  chest->CloseWindow();
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
}

// A card's name is drawn whole inside its box and clear of the card's frame, "Healing draught" (the longest
// sample name) too, on the level-up window and on its quick twin.
template <class Window>
void ExpectCardNamesClearOfTheirFrames(UIManager& mgr, engine::testing::UiDriver& driver) {
  Window* offer = nullptr;
  mgr.ShowWindowAsync<Window>([&](Window* window) { offer = window; });
  driver.Step(3);
  ASSERT_NE(offer, nullptr);
  offer->Init(*LevelUpOffer(1, {11, 14, 16}));
  driver.Step(2);
  for (const NewLvUpSkillItem* cell : offer->Cells()) {
    const auto& text = *cell->Require("m_textName").GetComponent<engine::ui::Text>();
    SCOPED_TRACE(text.GetText());
    EXPECT_TRUE(TextFitsItsRect(text));
    const engine::Rect frame = engine::ui::RectTransform::Of(cell->Require("m_imgNormal")).WorldRect();
    const auto [left, right] = DrawnSpan(text);
    EXPECT_GE(left - frame.x, 14.f);
    EXPECT_GE(frame.x + frame.w - right, 14.f);
  }
  offer->Hide();
}

TEST_F(SkillOfferTest, TheCardsNamesStandWholeInsideTheirFrames) {
  ExpectCardNamesClearOfTheirFrames<NewLevelUpRandomSkillUI>(mgr(), driver);
  ExpectCardNamesClearOfTheirFrames<QuickNewLevelUpRandomSkillUI>(mgr(), driver);
}

TEST_F(SkillOfferTest, TheChestResultClosesItselfAfterItsCountdown) {
  RandomChestSkillUI* chest = nullptr;
  mgr().ShowWindowAsync<RandomChestSkillUI>([&](RandomChestSkillUI* window) {
    window->Init(ChestWinnings());
    chest = window;
  });
  driver.Step(3);
  ASSERT_NE(chest, nullptr);
  const int32_t seconds = chest->TimeLeft();
  ASSERT_GT(seconds, 0);
  driver.WaitFor([&] { return !chest->gameObject()->ActiveSelf(); }, 60 * (seconds + 1), "the chest result to close");
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
}

// A chest of five skills, the most a chest gives, keeps its countdown inside the panel, under the last skill.
TEST_F(SkillOfferTest, TheChestResultsCountdownStandsInsideThePanelUnderFiveSkills) {
  RandomChestSkillUI* chest = nullptr;
  mgr().ShowWindowAsync<RandomChestSkillUI>([&](RandomChestSkillUI* window) {
    std::vector<SkillItemCfg> five = ChestWinnings();
    for (int32_t id : {14, 16}) five.push_back({.m_skillID = id, .m_skillLv = 1, .m_index = int32_t(five.size())});
    window->Init(five);
    chest = window;
  });
  driver.Step(3);
  ASSERT_NE(chest, nullptr);
  driver.Screenshot("skilloffer-chest-five");
  const engine::Node& cells = chest->Require("m_tfRoot");
  const engine::Rect panel = engine::ui::RectTransform::Of(*cells.Parent()).WorldRect();
  const engine::Rect time = engine::ui::RectTransform::Of(chest->Require("m_textTime")).WorldRect();
  EXPECT_TRUE(RectHolds(panel, time)) << "the countdown falls out of the panel";
  int shown = 0;
  for (size_t i = 0; i < cells.ChildCount(); ++i) {
    engine::Node* cell = cells.Child(i);
    if (!cell->ActiveSelf()) continue;
    ++shown;
    const engine::Rect rect = engine::ui::RectTransform::Of(*cell).WorldRect();
    EXPECT_TRUE(RectHolds(panel, rect)) << "skill " << shown << " falls out of the panel";
    EXPECT_FALSE(RectsOverlap(rect, time)) << "skill " << shown << " covers the countdown";
  }
  EXPECT_EQ(shown, 5);
  chest->Hide();
}

}  // namespace
}  // namespace LumoGame::testing
