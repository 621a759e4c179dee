#include "GameLogic/homeroad/road/RoadSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "Engine/core/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameBase/util/ZTransform.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"
#include "GameLogic/combat/battleresult/ReliveUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/combat/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/combat/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/combat/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelPagePath.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"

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

// The battle's kernel has found its end; the result follows a moment later.
bool Finished() { return Ended() || BattleCoreSys::Instance().IsCurrBattleFinish(); }

template <class T>
bool Shown() {
  T* window = UISys::HasMgr() ? UISys::Mgr().GetWindow<T>() : nullptr;
  return window != nullptr && window->gameObject() != nullptr && window->gameObject()->ActiveInHierarchy();
}

glm::vec2 OnTheGround(const BattleCore::ActorEntity& actor) {
  return {actor.Position().x.AsFloat(), actor.Position().z.AsFloat()};
}

// The ground (x, z) that the hero's screen shows, by the battle camera's box.
struct View {
  glm::vec2 low{0};
  glm::vec2 high{0};
  bool Shows(glm::vec2 at) const { return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y; }
};

std::optional<View> HerosView(const BattleCore::ActorEntity& hero) {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  if (battle == nullptr || battle->CameraMgr == nullptr) return std::nullopt;
  BattleCore::TSVector2 low, high;
  if (!battle->CameraMgr->GetCurScreenViewMinPos(hero.ActorID(), low) ||
      !battle->CameraMgr->GetCurScreenViewMaxPos(hero.ActorID(), high)) {
    return std::nullopt;
  }
  return View{{low.x.AsFloat(), low.y.AsFloat()}, {high.x.AsFloat(), high.y.AsFloat()}};
}

// Whether a point lies inside the field's walls, by the level's map border: a monster thrown against or past a wall
// stands where the hero cannot strike it, so the player leaves it.
bool InTheField(glm::vec2 at) {
  constexpr float kWall = 0.5f;  // world units from the border to where the hero's strike still lands
  const BattleCore::LevelBaseConfig* level =
      BattleCore::LevelCfgMgr::Instance().GetLevelBaseCfg(BattleSys::Instance().CurLevelID());
  if (level == nullptr) return true;
  const auto& border = level->MapBorderParam;  // left, right, up, down; 0 is no border
  auto inside = [&](float value, BattleCore::FP low, BattleCore::FP high) {
    return (low == BattleCore::FP::Zero || value > low.AsFloat() + kWall) &&
           (high == BattleCore::FP::Zero || value < high.AsFloat() - kWall);
  };
  return inside(at.x, border[0], border[1]) && inside(at.y, border[3], border[2]);
}

// Where the hero stands and the monster the player goes for, on the ground (x, z): the boss once it is there, on the
// screen or pointed at by its arrow, else the nearest on the screen inside the field.
struct Sight {
  glm::vec2 hero{0};
  std::optional<glm::vec2> monster;
};

std::optional<Sight> Look() {
  BattleCore::BattleContext* context = BattleCoreSys::Instance().Context();
  BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (context == nullptr || context->actorMgr == nullptr || hero == nullptr) return std::nullopt;
  const std::optional<View> view = HerosView(*hero);
  if (!view) return std::nullopt;
  Sight sight{.hero = OnTheGround(*hero)};
  bool boss = false;
  for (BattleCore::ActorEntity* actor : context->actorMgr->Actors()) {
    if (actor == nullptr || actor->IsDied() || actor->ActorType() != BattleCore::ActorEntityType::eMonster) continue;
    const glm::vec2 at = OnTheGround(*actor);
    // The boss is fought wherever it stands, even pressed against a wall: off the screen, or under the HUD's
    // strips, its arrow shows the way. A lesser monster is fought once it is in sight, and left at a wall.
    if (!actor->IsBoss() && (!view->Shows(at) || boss || !InTheField(at))) continue;
    const bool nearer = !sight.monster || glm::distance(at, sight.hero) < glm::distance(*sight.monster, sight.hero);
    if (nearer || (actor->IsBoss() && !boss)) sight.monster = at;
    boss = boss || actor->IsBoss();
  }
  return sight;
}

// The stick's drag, in window pixels (y down), that walks the hero along a world direction: the battle turns a
// drag by the camera's yaw, so the drag is the direction turned back.
glm::vec2 DragFor(glm::vec2 world) {
  float sin = 0;
  float cos = 1;
  if (engine::Camera* camera = BattleSys::Instance().BattleCamera()) {
    std::tie(sin, cos) = ZTransform::GetTransformEularRotation(&camera->GetNode().GetTransform());
  }
  const glm::vec2 drag(cos * world.x - sin * world.y, sin * world.x + cos * world.y);
  const float length = glm::length(drag);
  return length > 0 ? glm::vec2(drag.x, -drag.y) / length : glm::vec2(0, -1);
}

// Where the player walks the hero, or none to stand: at the nearest monster on the screen, standing once it is
// close, since the hero strikes what it faces; with none in sight, back to the field's middle.
std::optional<glm::vec2> WhereTo() {
  constexpr float kStrikeReach = 2.5f;  // world units
  constexpr float kMiddle = 2.0f;
  const std::optional<Sight> sight = Look();
  if (!sight || OfferShown()) return std::nullopt;
  const std::optional<glm::vec2> monster = sight->monster;
  if (monster) {
    if (glm::distance(*monster, sight->hero) < kStrikeReach) return std::nullopt;
    return *monster - sight->hero;
  }
  if (glm::length(sight->hero) > kMiddle) return -sight->hero;
  return std::nullopt;
}

// A drag from the stick's area in the lower left, held for a moment, where the player means to go; every
// fourth walk goes by the keys instead, on the axis nearest the way.
void Walk(DesktopInput& input, Game& game, int turn) {
  constexpr int kHold = 30;  // frames; every let-go is a stop command of the battle's record
  const std::optional<glm::vec2> way = WhereTo();
  if (!way) {
    game.Step(kHold);
    return;
  }
  const glm::vec2 drag = DragFor(*way);
  if (turn % 4 == 3) {
    const bool across = std::abs(drag.x) > std::abs(drag.y);
    input.HoldKey(across ? (drag.x > 0 ? SDLK_d : SDLK_a) : (drag.y > 0 ? SDLK_s : SDLK_w), kHold);
    return;
  }
  const glm::vec2 size = engine::Screen::Size();
  const glm::vec2 origin(size.x * 0.3f, size.y * 0.78f);  // window pixels, y down
  const glm::vec2 to = origin + drag * (size.x * 0.12f);
  input.Press(origin);
  for (int i = 1; i <= 4; ++i) input.MoveTo(origin + (to - origin) * (static_cast<float>(i) / 4.0f));
  game.Step(kHold);
  input.Release(to);
}

void CastSkills(Game& game) {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  if (hud == nullptr) return;
  for (BattleSkillItem* skill : {hud->LeftSkill(), hud->RightSkill()}) {
    if (Finished() || !Open<BattleMainUI>() || OfferShown()) return;
    // A player taps a skill once it shows ready, not while it cools down.
    if (skill != nullptr && skill->SkillID() != 0 && skill->CdLeftTime() <= 0 && !skill->IconGrey() &&
        game.Shown(PathIn(*hud, *skill->gameObject())) && !Open<ReliveUI>() && !Open<PauseUI>()) {
      try {
        game.Tap(PathIn(*hud, *skill->gameObject()));
      } catch (const engine::testing::DriverError& error) {
        // An offer that was still opening covers the button: the player answers it first. Or the battle ended while
        // the finger came down, and its result covers the button: a relay battle ends by the others' play too.
        const bool covered = std::string_view(error.what()).find(" is covered by ") != std::string_view::npos;
        if (!OfferShown() && !(Finished() && covered)) throw;
        return;
      }
    }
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

// Taps a node of an offer's window while the offer stands, once the node shows: a battle whose kernel ended with the
// offer open ends for the player once the server has answered its end report, at the server's pace, and its result
// closes every window of the battle, the offer's with it. An offer gone needs no answer. False when it went.
bool TapWhileOffered(Game& game, const std::string& path, const std::function<bool()>& offered) {
  game.WaitFor([&] { return game.Shown(path) || !offered(); }, path);
  if (!offered()) return false;
  try {
    game.Tap(path);
  } catch (const engine::testing::DriverError&) {
    if (offered()) throw;
    return false;
  }
  return true;
}

}  // namespace

void AnswerOffers(Game& game) {
  for (int offer = 0; offer < 10 && !Ended(); ++offer) {
    if (Shown<NewLevelUpRandomSkillUI>()) {
      if (!TapWhileOffered(game, "NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill",
                           Shown<NewLevelUpRandomSkillUI>)) {
        return;
      }
      game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    } else if (Shown<BattleTurnTableUI>() || Shown<RandomChestSkillUI>()) {
      const auto turning = [] { return Shown<BattleTurnTableUI>() || Shown<RandomChestSkillUI>(); };
      game.WaitFor([&] { return Shown<RandomChestSkillUI>() || !turning(); }, "the chest result", 1200);
      if (!TapWhileOffered(game, "RandomChestSkillUI/m_btnClose", Shown<RandomChestSkillUI>)) return;
    } else {
      return;
    }
    game.Step(2);
  }
}

bool OfferShown() {
  return Shown<NewLevelUpRandomSkillUI>() || Shown<BattleTurnTableUI>() || Shown<RandomChestSkillUI>();
}

bool AChoiceIsOnItsWay() { return OfferShown() || BattleSys::Instance().GetLevelMgr().LearnSkillCtrl().IsShowing(); }

void TapOnceTheChoicesAreAnswered(Game& game, const engine::Node& button, const std::function<bool()>& opened,
                                  std::string_view what) {
  constexpr int kTaps = 10;
  constexpr int kFrames = 3000;
  for (int tap = 0; tap < kTaps && !opened() && !Finished(); ++tap) {
    for (int frame = 0; frame < kFrames && AChoiceIsOnItsWay() && !Ended(); ++frame) {
      AnswerOffers(game);
      game.Step();
    }
    game.TapNode(button);
    game.WaitFor([&] { return opened() || AChoiceIsOnItsWay() || Finished(); }, what);
  }
  ASSERT_TRUE(opened()) << what;
}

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

uint32_t StageWinsOf(Game& game, uint32_t stage) {
  const std::map<uint32_t, uint32_t> wins = StoredRoleOf(game).stageWins;
  const auto found = wins.find(stage);
  return found == wins.end() ? 0 : found->second;
}

void TapTheEnterButton(Game& game) {
  game.WaitFor([] { return LevelPage() != nullptr; }, "the home screen's level page");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  game.Tap(PathIn(*home, *LevelPage()->gameObject()) + "/TopLayer/m_btnEnter");
}

void EnterSelectedStage(Game& game) {
  TapTheEnterButton(game);
  WaitForBattle(game);
}

void WaitForBattle(Game& game) {
  game.WaitFor([] { return Open<BattleMainUI>(); }, "the battle HUD");
  game.WaitFor(
      [] { return BattleCoreSys::Instance().GetCurrCtrlEntity() != nullptr && BattleSys::Instance().IsLevelLoaded(); },
      "the hero in the loaded level");
}

namespace {

// Holds the key until the hero stands still against the field's wall, answering the offers that pause the battle.
void WalkToTheWall(Game& game, DesktopInput& input, SDL_Keycode key) {
  constexpr int kHold = 60;        // frames
  constexpr int kMaxHolds = 20;    // more than the widest field takes at the hero's pace
  constexpr float kStill = 0.05f;  // world units
  std::optional<glm::vec2> last;
  for (int hold = 0; hold < kMaxHolds; ++hold) {
    AnswerOffers(game);
    input.HoldKey(key, kHold);
    if (OfferShown()) continue;
    BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
    if (hero == nullptr) return;
    const glm::vec2 at = OnTheGround(*hero);
    if (last && glm::distance(*last, at) < kStill) return;
    last = at;
  }
  ADD_FAILURE() << "the hero never reached the wall of key " << key;
}

}  // namespace

void WalkToEdge(Game& game, DesktopInput& input, SDL_Keycode key, const std::string& screenshot) {
  constexpr float kBody = 0.4f;  // world units from the hero's middle to its side
  constexpr float kHead = 2.5f;  // world units from the hero's feet to the top of its head, on the screen
  WalkToTheWall(game, input, key);
  BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  ASSERT_NE(hero, nullptr);
  const std::optional<View> view = HerosView(*hero);
  ASSERT_TRUE(view.has_value());
  const glm::vec2 at = OnTheGround(*hero);
  EXPECT_GE(at.x - kBody, view->low.x) << "key " << key;
  EXPECT_LE(at.x + kBody, view->high.x) << "key " << key;
  EXPECT_GE(at.y - kBody, view->low.y) << "key " << key;
  EXPECT_LE(at.y + kHead, view->high.y) << "key " << key;
  if (!screenshot.empty()) game.Screenshot(screenshot);
}

void WalkToEachEdge(Game& game, DesktopInput& input) {
  for (SDL_Keycode key : {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN}) WalkToEdge(game, input, key);
}

namespace {

// The battle's own clock, in seconds: the kernel's time, which a solo battle's frames move and a relay battle's
// frames, as the relay makes them, move alike; none without a kernel battle.
std::optional<double> BattleTime() {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle ? std::optional<double>(battle->TimeFloat()) : std::nullopt;
}

// How long the battle may run on its own clock: the level's time limit, at which the kernel ends it whatever the
// fight, and a margin for its start and its last frames.
double BattleTimeBound() {
  constexpr double kMargin = 30;        // seconds of battle time
  constexpr double kNoLimit = 30 * 60;  // seconds of battle time, for a level without a row
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(BattleSys::Instance().CurLevelID());
  return (level != nullptr && level->TimeLimit > 0 ? level->TimeLimit : kNoLimit) + kMargin;
}

// How long the battle's clock may stand while the client could move it, on the wall clock.
std::chrono::milliseconds g_standstill = std::chrono::minutes(3);

// Watches the battle's clock while a bot plays: the battle must end by its own time, and its clock must go on.
class BattleClock {
 public:
  explicit BattleClock(const Game& game)
      : m_game(game), m_lastMoved(std::chrono::steady_clock::now()), m_onTheServer(game.TimeOnTheServer()) {}

  // Whether the bot plays on: false, with a failure, once the battle has run past its time bound without an end,
  // or its clock has stood still for a long while of the wall clock (a relay that sends no frames, a pause the bot
  // does not answer), however fast or slow the client's frames come. The frames spent waiting on the server or a
  // load, which a loaded machine makes long and which stop the battle's clock by design, count only against the
  // longest wait on the server.
  bool Runs() {
    const std::optional<double> now = BattleTime();
    if (!now) return true;  // the kernel battle is made a moment after the HUD
    if (*now > m_bound) {
      ADD_FAILURE() << "the battle ran " << *now << " s of its own time, past its limit, without an end";
      return false;
    }
    if (*now != m_last) {
      m_last = *now;
      m_lastMoved = std::chrono::steady_clock::now();
      m_onTheServer = m_game.TimeOnTheServer();
      return true;
    }
    const auto waited = m_game.TimeOnTheServer() - m_onTheServer;
    if (std::chrono::steady_clock::now() - m_lastMoved - waited > g_standstill) {
      ADD_FAILURE() << "the battle's clock stood at " << *now << " s while the bot played";
      return false;
    }
    if (waited > m_game.LongestWait()) {
      ADD_FAILURE() << "the battle's clock stood at " << *now << " s while the client waited on the server";
      return false;
    }
    return true;
  }

 private:
  const Game& m_game;
  double m_bound = BattleTimeBound();
  double m_last = -1;
  // When the clock last moved, and the time the client had waited on the server or a load by then.
  std::chrono::steady_clock::time_point m_lastMoved;
  std::chrono::steady_clock::duration m_onTheServer;
};

}  // namespace

std::string_view Describe(PlayStop stop) {
  switch (stop) {
    case PlayStop::Goal:
      return "its goal";
    case PlayStop::BattleEnd:
      return "the battle's end";
    case PlayStop::Exception:
      return "an exception of the game";
    case PlayStop::Clock:
      return "the battle's clock";
  }
  return "?";
}

void SetBattleStandstill(std::chrono::milliseconds longest) { g_standstill = longest; }

PlayStop PlayUntilOrTheEnd(Game& game, DesktopInput& input, const std::function<bool()>& stop) {
  BattleClock clock(game);
  for (int round = 0;; ++round) {
    if (Finished()) return PlayStop::BattleEnd;
    if (stop()) return PlayStop::Goal;
    if (!game.Exceptions().empty()) return PlayStop::Exception;
    if (!clock.Runs()) return PlayStop::Clock;
    AnswerRelive(game);
    AnswerOffers(game);
    if (Ended()) return PlayStop::BattleEnd;
    Walk(input, game, round);
    AnswerOffers(game);
    CastSkills(game);
  }
}

bool PlayUntil(Game& game, DesktopInput& input, const std::function<bool()>& goal, std::string_view what) {
  const PlayStop stop = PlayUntilOrTheEnd(game, input, goal);
  // A goal met in the round the battle ended is met.
  if (stop == PlayStop::Goal || goal()) return true;
  const std::optional<double> time = BattleTime();
  ADD_FAILURE() << "the bot's play ended by " << Describe(stop) << " at " << time.value_or(0)
                << " s of battle time, before " << what;
  return false;
}

void PlayToTheEnd(Game& game, DesktopInput& input) {
  // The result follows the kernel's end after the battle's end delay, seconds of the battle's clock (a relay's frames
  // come at its pace, which the wait's least real time covers), and the server's re-run, whose frames do not count.
  constexpr int kEndFrames = 3000;
  PlayUntilOrTheEnd(game, input, [] { return false; });
  // A level-up found in the last moment still offers its skills, and the result waits until one is taken.
  game.WaitFor(
      [&game] {
        AnswerOffers(game);
        return Ended();
      },
      "the end of the battle", kEndFrames);
}

namespace {

// The report's stage, time and kills, written to the run's output: a stage's figures move with the content.
void LogTheReport() {
  auto text = [](std::string_view name) {
    engine::Node* node = UISys::Mgr().GetWindow<BattleResultUI>()->Lookup(name);
    auto* label = node ? node->GetComponent<engine::ui::Text>() : nullptr;
    return label ? label->GetText() : std::string("?");
  };
  std::printf("report: %s in %s, %s kills\n", text("m_textStage").c_str(), text("m_textTime").c_str(),
              text("m_textKillNum").c_str());
}

}  // namespace

MainLevelPage& ElitePage() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return *dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
}

std::string ElitePagePath(std::string_view below) {
  return PathIn(*UISys::Mgr().GetWindow<GameMainUI>(), *ElitePage().gameObject()) + "/" + std::string(below);
}

const ResDef::ChapterConfig* ShownChapter() {
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(SelectedStage());
  return level == nullptr ? nullptr : LevelCfgMgr::Instance().GetChapterCfg(level->ChapterID);
}

void TapStageCircle(Game& game, size_t index) {
  const engine::Transform* content =
      ElitePage().gameObject()->GetTransform().Find("TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent");
  ASSERT_NE(content, nullptr);
  // The circles follow the progress bar and the hidden template.
  game.TapNode(content->GetChild(index + 2)->GetNode());
}

void ChooseEliteChapter(Game& game, int32_t chapterId, const std::string& screenshot) {
  game.Tap(ElitePagePath("TopLayer/m_rectTitle/m_btnInfo"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SelectChapterUI>(); }, "the chapter window");
  game.Step(20);
  const std::vector<const ResDef::ChapterConfig*> chapters = SelectChapterUI::GetChapterInfoWithoutGuide(2);
  auto centred = [&chapters] {
    const auto index = static_cast<size_t>(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx());
    return index < chapters.size() ? chapters[index]->ChapterID : 0;
  };
  size_t target = 0;
  while (target < chapters.size() && chapters[target]->ChapterID != chapterId) ++target;
  ASSERT_LT(target, chapters.size()) << "chapter " << chapterId << " among the elite chapters";
  for (int moves = 0; centred() != chapterId && moves < 6; ++moves) {
    const auto index = static_cast<size_t>(UISys::Mgr().GetWindow<SelectChapterUI>()->CurSelectIdx());
    game.Tap(index > target ? "SelectChapterUI/m_rectContainer/m_btnLeft"
                            : "SelectChapterUI/m_rectContainer/m_btnRight");
    game.Step(20);
  }
  ASSERT_EQ(centred(), chapterId);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.Tap("SelectChapterUI/m_rectContainer/m_btnSelect");
  game.WaitFor([chapterId] { return ShownChapter() != nullptr && ShownChapter()->ChapterID == chapterId; },
               "the chosen chapter at home");
}

namespace {

// The boss's rise and its standing are timed on the battle's clock: a relay battle's frames come at the relay's pace,
// and a slow client runs several of them in one of its own frames.
constexpr float kBandSlack = 12;   // a model's smoothing behind its kernel place, in pixels
constexpr double kBornTime = 0.5;  // seconds of battle time, while the boss rises from its landing point
// Seconds of battle time its place has held: the kernel moves it every other frame.
constexpr double kStandingTime = 0.1;

// The band's rows in screen pixels from the bottom: the HUD's strips are canvas units of the design width.
std::pair<float, float> BandRows() {
  const auto h = static_cast<float>(UISys::ScreenHeight);
  const float pixels = h / BattleScreenFrame::CanvasHeight(UISys::ScreenWidth, UISys::ScreenHeight);
  return {BattleScreenFrame::kBottomControls * pixels, h - BattleScreenFrame::kTopStrip * pixels};
}

// Whether the boss fights another player than this client's hero: it stands where that teammate stands, which this
// client's camera does not follow, past the screen's sides or its top strip.
bool FightsATeammate(const BattleCore::ActorEntity& boss) {
  const BattleCore::ActorEntity* target = boss.Target();
  return target != nullptr && target->ActorType() == BattleCore::ActorEntityType::eGamePlayer &&
         target != BattleCoreSys::Instance().GetCurrCtrlEntity();
}

engine::Vec3 OnScreen(const engine::Vec3& at) {
  return BattleSys::Instance().BattleCamera()->WorldToScreenPoint(at, {UISys::ScreenWidth, UISys::ScreenHeight});
}

std::string Place(const engine::Vec3& shown) {
  return "(" + std::to_string(std::lround(shown.x)) + ", " + std::to_string(std::lround(shown.y)) + ")";
}

std::string Hundredths(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", value);
  return text.data();
}

// Whom the boss fights, as this client's kernel has it.
std::string Whom(const BattleCore::ActorEntity& boss) {
  const BattleCore::ActorEntity* target = boss.Target();
  if (target == nullptr) return "no one";
  const std::string id = " " + std::to_string(target->ActorID()) + (target->IsDied() ? ", fallen," : "");
  if (target == BattleCoreSys::Instance().GetCurrCtrlEntity()) return "this hero" + id;
  return "kind " + std::to_string(static_cast<int32_t>(target->ActorType())) + id;
}

// The kernel's camera entity of this client's hero, the box its screen shows; none without a hero.
BattleCore::BattleCameraEntity* HerosCamera() {
  const BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  if (hero == nullptr || battle == nullptr || !battle->CameraMgr) return nullptr;
  return battle->CameraMgr->GetBattleCameraEntity(hero->ActorID());
}

// The square of the reach within which the boss's AI strikes its target, as its tree has it; none for a tree that
// does not choose by the distance.
std::optional<BattleCore::FP> StrikingReachSquared(const BattleCore::AIBaseTask& task) {
  if (const auto* choice = dynamic_cast<const BattleCore::AIBasedPlayerDistanceTask*>(&task)) return choice->m_Distance;
  for (const auto& child : task.Children()) {
    if (const std::optional<BattleCore::FP> reach = child ? StrikingReachSquared(*child) : std::nullopt) return reach;
  }
  return std::nullopt;
}

// Whether the boss stands beyond its striking reach of this client's hero. It strikes from within that reach, its
// blow once begun plays out where it stands, and then it waits a moment facing her before it rushes at her again:
// a hero who steps out of the blow leaves it standing farther off, where the view's pull-out does not promise its
// head under the top strip.
bool BeyondItsReach(const BattleCore::ActorEntity& boss) {
  const BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  const auto* ai = boss.GetCmpt<BattleCore::AICmpt>();
  if (hero == nullptr || ai == nullptr || ai->Root() == nullptr) return false;
  const std::optional<BattleCore::FP> reach = StrikingReachSquared(*ai->Root());
  return reach && BattleCore::TSVector::DistanceSquare(boss.Position(), hero->Position()) > *reach;
}

// Whether this client's view is pulling out, or back, as a boss wave's view change asks: the pull takes a second of
// battle time, in which a boss that stands still moves on the screen, and the view frames the fight once it holds.
bool ViewPulling() {
  const BattleCore::BattleCameraEntity* camera = HerosCamera();
  if (camera == nullptr) return false;
  const BattleCore::ViewChgStateType phase = camera->ViewChgState();
  return phase == BattleCore::ViewChgStateType::Start || phase == BattleCore::ViewChgStateType::Revert;
}

// Where this client's hero shows, and how far the shown camera trails the kernel's box of that hero, in world units.
std::string HeroAndCamera() {
  const BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (hero == nullptr) return ", no hero";
  std::string seen = ", the hero at " + Place(OnScreen(TsToVec(hero->Position())));
  CameraMgr* cameras = BattleSys::Instance().GetCameraMgr();
  BattleCore::BattleCameraEntity* box = HerosCamera();
  if (box == nullptr || cameras == nullptr || cameras->Root() == nullptr) return seen;
  const engine::Vec3 lag = cameras->Root()->GetTransform().Position() - TsToVec(box->Box().CameraPos());
  return seen + ", the camera " + Hundredths(glm::length(glm::vec2(lag.x, lag.z))) + " behind its box";
}

}  // namespace

BandWatch::BandWatch()
    : m_hook(engine::World::Current().AddHook(engine::Phase::LateUpdate,
                                              lumo::Callback<void()>(this, &BandWatch::Look))) {}

BandWatch::~BandWatch() { engine::World::Current().RemoveHook(m_hook); }

void BandWatch::Look() {
  if (!BattleCoreSys::Instance().Context() || !BattleSys::Instance().BattleCamera()) return;
  LookAtTheBosses();
  LookAtTheDrops();
}

void BandWatch::LookAtTheBosses() {
  const auto [low, high] = BandRows();
  const std::optional<double> now = BattleTime();
  if (!now) return;
  const bool pulling = ViewPulling();
  for (BattleCore::ActorEntity* actor : BattleCoreSys::Instance().Context()->actorMgr->Actors()) {
    if (!actor || !actor->IsBoss() || actor->IsDied()) continue;
    GameActor* shown = ActorManager::Instance().GetActorByID(actor->ActorID());
    if (GameActor::IsNull(shown) || !shown->Display()) continue;
    const engine::Vec3 feet = TsToVec(actor->Position());
    auto [found, first] = m_bosses.try_emplace(actor->ActorID(), Boss{.x = feet.x, .z = feet.z, .seen = *now});
    Boss& boss = found->second;
    if (first || boss.x != feet.x || boss.z != feet.z) boss.still = *now;
    boss.x = feet.x;
    boss.z = feet.z;
    if (*now - boss.seen < kBornTime || *now - boss.still < kStandingTime || pulling || FightsATeammate(*actor) ||
        BeyondItsReach(*actor)) {
      continue;
    }
    ++m_standing;
    const engine::Vec3 foot = OnScreen(feet);
    const engine::Vec3 head = OnScreen(feet + engine::Vec3(0, 0, shown->Display()->GetHpBarHeight()));
    if (foot.y > low - kBandSlack && head.y < high + kBandSlack) continue;
    Note(" boss feet " + Place(foot) + " head " + Place(head) + " fighting " + Whom(*actor) + HeroAndCamera(), *now);
  }
}

void BandWatch::LookAtTheDrops() {
  const auto [low, high] = BandRows();
  auto inBand = [low, high](const engine::Vec3& shown) {
    return shown.y > low - kBandSlack && shown.y < high + kBandSlack && shown.x > -kBandSlack &&
           shown.x < static_cast<float>(UISys::ScreenWidth) + kBandSlack;
  };
  for (const auto& visual : CollectItemMgr::Instance().Items()) {
    const BattleCore::CollectItemEntity* item = visual->Entity();
    if (!item || item->ItemState != 1 || !m_dropsSeen.insert(item->GID).second) continue;
    // A drop lies where its monster fell: one that a teammate felled out of this screen lies in the teammate's.
    if (!inBand(OnScreen(TsToVec(item->FromActorPos)))) continue;
    ++m_drops;
    const engine::Vec3 shown = OnScreen(TsToVec(item->transform->position()));
    if (inBand(shown)) continue;
    m_outside.push_back({.what = " item " + std::to_string(item->ItemId()) + " at " + Place(shown)});
  }
}

void BandWatch::Note(const std::string& what, double now) {
  if (m_outside.empty() || m_outside.back().what != what) m_outside.push_back({.what = what, .from = now});
  m_outside.back().until = now;
  ++m_outside.back().looks;
}

std::string BandWatch::Outside() const {
  std::string seen;
  for (const Seen& entry : m_outside) {
    seen += entry.what;
    if (entry.looks == 0) continue;
    seen += ", " + std::to_string(entry.looks) + " looks from " + Hundredths(entry.from) + " s to " +
            Hundredths(entry.until) + " s of battle time;";
  }
  return seen;
}

void LeaveThroughTheResult(Game& game, const std::string& screenshot) {
  game.WaitFor([] { return Open<BattleResultUI>(); }, "the result window", 3000);
  game.WaitForNode("BattleResultUI/m_btnClose");  // shown a moment after the result
  LogTheReport();
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.Tap("BattleResultUI/m_btnClose");
  game.WaitFor([] { return !BattleSys::Instance().IsInBattle() && Open<GameMainUI>() && !Open<BattleResultUI>(); },
               "home after the result", 3000);
}

void QuitThroughPause(Game& game) {
  const engine::Node* pause = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_btnPause");
  ASSERT_NE(pause, nullptr);
  TapOnceTheChoicesAreAnswered(game, *pause, Open<PauseUI>, "the pause window");
  if (::testing::Test::HasFatalFailure()) return;
  game.Tap("PauseUI/m_btnHomePage");
  game.WaitFor([] { return Open<QuitBattleMakeSureUI>(); }, "the quit confirmation");
  game.Tap("QuitBattleMakeSureUI/m_btnSure");
}

void CloseTheLevelUpWindow(Game& game, const std::string& screenshot) {
  game.WaitFor([] { return Open<LevelUpUI>(); }, "the level-up window");
  game.Step(30);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
  game.WaitFor([] { return !Open<LevelUpUI>(); }, "the level-up window to close");
}

}  // namespace LumoGame::testing
