#include "GameLogic/road/RoadSteps.h"

#include <array>

#include "Engine/core/Log.h"
#include "Engine/window/Screen.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battleresult/BattleResultUI.h"
#include "GameLogic/battleresult/PauseUI.h"
#include "GameLogic/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/battleresult/ReliveUI.h"
#include "GameLogic/battleui/BattleMainUI.h"
#include "GameLogic/battleui/BattleSkillItem.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/home/level/LevelPagePath.h"
#include "GameLogic/home/level/MainLevelPage.h"
#include "GameLogic/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {

namespace {

template <class T>
bool Open() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

MainLevelPage* LevelPage() {
  GameMainUI* home = UISys::HasMgr() ? UISys::Mgr().GetWindow<GameMainUI>() : nullptr;
  return home ? dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge)) : nullptr;
}

bool Ended() { return Open<BattleResultUI>() || !BattleSys::Instance().IsInBattle(); }

// A drag from the stick's area in the lower left, held for a moment, in one of eight directions.
void Walk(DesktopInput& input, Game& game, int turn) {
  const glm::vec2 size = engine::Screen::Size();
  const glm::vec2 origin(size.x * 0.3f, size.y * 0.78f);  // window pixels, y down
  constexpr std::array<glm::vec2, 8> kDirs = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
  const glm::vec2 to = origin + kDirs[static_cast<size_t>(turn) % kDirs.size()] * (size.x * 0.12f);
  input.Press(origin);
  for (int i = 1; i <= 4; ++i) input.MoveTo(origin + (to - origin) * (static_cast<float>(i) / 4.0f));
  game.Step(150);  // a player holds the stick a while; every let-go is a stop command of the battle's record
  input.Release(to);
}

void CastSkills(Game& game) {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  if (hud == nullptr) return;
  for (BattleSkillItem* skill : {hud->LeftSkill(), hud->RightSkill()}) {
    if (Ended() || !Open<BattleMainUI>()) return;
    // A player taps a skill once it shows ready, not while it cools down.
    if (skill != nullptr && skill->SkillID() != 0 && skill->CdLeftTime() <= 0 && !skill->IconGrey() &&
        game.Shown(PathIn(*hud, *skill->gameObject())) && !Open<ReliveUI>() && !Open<PauseUI>()) {
      game.Tap(PathIn(*hud, *skill->gameObject()));
    }
  }
}

template <class T>
bool Shown() {
  T* window = UISys::HasMgr() ? UISys::Mgr().GetWindow<T>() : nullptr;
  return window != nullptr && window->gameObject() != nullptr && window->gameObject()->ActiveInHierarchy();
}

// A level-up takes the first skill it offers; a chest's wheel is let turn, and its result closed.
void AnswerOffers(Game& game) {
  for (int offer = 0; offer < 10 && !Ended(); ++offer) {
    if (Shown<NewLevelUpRandomSkillUI>()) {
      game.Step(10);
      game.Tap("NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill");
      game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    } else if (Shown<BattleTurnTableUI>() || Shown<RandomChestSkillUI>()) {
      game.WaitFor([] { return Shown<RandomChestSkillUI>(); }, "the chest result", 1200);
      game.Tap("RandomChestSkillUI/m_btnClose");
    } else {
      return;
    }
    game.Step(2);
  }
}

// A fallen hero is revived while the window offers it; once it does not, the player gives up.
void AnswerRelive(Game& game) {
  if (!Open<ReliveUI>()) return;
  game.Step(30);
  for (const char* button : {"ReliveUI/m_goFree/m_btnFree", "ReliveUI/m_goCost/m_btnCost", "ReliveUI/m_btnClose"}) {
    if (game.Shown(button)) {
      game.Tap(button);
      return;
    }
  }
}

}  // namespace

ErrorLog::ErrorLog() {
  // The game's own lines carry their level first, whatever level the engine's log gives them: a fatal line
  // of the game is written at the engine's warning level.
  m_subscription = engine::Log::Subscribe({this, [this](engine::LogLevel level, std::string_view message) {
                                             if (message.starts_with("ERROR|") || message.starts_with("FATAL|") ||
                                                 message.find("[Exception]") != std::string_view::npos ||
                                                 level == engine::LogLevel::Exception) {
                                               m_lines.emplace_back(message);
                                             }
                                           }});
}

ErrorLog::~ErrorLog() { engine::Log::Unsubscribe(m_subscription); }

uint32_t SelectedStage() {
  MainLevelPage* page = LevelPage();
  return page ? page->SelectLevelID() : 0;
}

void EnterSelectedStage(Game& game) {
  game.WaitFor([] { return LevelPage() != nullptr; }, "the home screen's level page");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  game.Tap(PathIn(*home, *LevelPage()->gameObject()) + "/TopLayer/m_btnEnter");
  WaitForBattle(game);
}

void WaitForBattle(Game& game) {
  game.WaitFor([] { return Open<BattleMainUI>(); }, "the battle HUD");
  game.WaitFor(
      [] { return BattleCoreSys::Instance().GetCurrCtrlEntity() != nullptr && BattleSys::Instance().IsLevelLoaded(); },
      "the hero in the loaded level");
}

void PlayToTheEnd(Game& game, DesktopInput& input) {
  constexpr int kMaxRounds = 200;
  for (int round = 0; round < kMaxRounds && !Ended() && game.Exceptions().empty(); ++round) {
    AnswerRelive(game);
    AnswerOffers(game);
    if (Ended()) break;
    if (round % 3 == 2) {
      input.HoldKey(round % 2 == 0 ? SDLK_d : SDLK_LEFT, 120);
    } else {
      Walk(input, game, round);
    }
    AnswerOffers(game);
    CastSkills(game);
  }
  game.WaitFor(Ended, "the end of the battle", 600);
}

void LeaveThroughTheResult(Game& game, const std::string& screenshot) {
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");  // shown a moment after the result
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>() && !Open<BattleResultUI>(); },
               "home after the result", 3000);
}

void QuitThroughPause(Game& game) {
  game.Tap("BattleMainUI/m_rectContainer/m_goGold/m_btnPause");
  game.WaitFor([] { return Open<PauseUI>(); }, "the pause window");
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
}

}  // namespace LumoGame::testing
