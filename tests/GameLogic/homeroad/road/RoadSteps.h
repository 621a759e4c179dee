#pragma once

// Steps of the new player's road as a player takes them, by mouse and keyboard: the home screen's stage, the
// battle with its stick and skill buttons, the result, the pause window. Shared by the road's game tests.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "Support/Ref.h"

namespace ResDef {
struct ChapterConfig;
}

namespace LumoGame {
class MainLevelPage;
}

namespace LumoGame::testing {

// The game's own log lines of its error and fatal levels, and the exceptions it caught and logged, as they come.
class ErrorLog : public lumo::Tracked {
 public:
  ErrorLog();
  ~ErrorLog() override;
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
  int m_subscription = 0;
};

// The stage the home screen's level page has selected, or 0 without one.
uint32_t SelectedStage();
// The wins of the stage in the server's stored record of the logged-in role.
uint32_t StageWinsOf(Game& game, uint32_t stage);
// Taps the home screen's enter button.
void TapTheEnterButton(Game& game);
// Taps the home screen's enter button and waits for the loaded battle with its HUD and hero.
void EnterSelectedStage(Game& game);
void WaitForBattle(Game& game);
// Plays the running battle as a player does until it ends: walks at the nearest monster on the screen with the
// stick and the keys and stands to strike it (with none in sight, back to the field's middle), taps the skill
// buttons once they are ready, takes the first skill of every offer, and revives when the relive window allows it.
// A battle ends by its own clock, the level's time limit at the latest, which a relay battle's frames move at the
// relay's pace: the bot plays as many rounds as that takes, on a fast client or a slow one, and fails the test once
// the battle runs past its limit or its clock stands still.
void PlayToTheEnd(Game& game, DesktopInput& input);
// What ended a bot's play: the goal it played for; the battle's end, which the kernel found, or the battle left;
// an exception the game logged (a failure of the test); or the battle's clock run past its limit or stood still (a
// failure of the test, which the bot reports).
enum class PlayStop { Goal, BattleEnd, Exception, Clock };
std::string_view Describe(PlayStop stop);
// Plays as `PlayToTheEnd` does until the battle's kernel finds its end or stop() holds, which it asks once a round;
// answers which of its stops ended the play. For a play that may run to the battle's end.
PlayStop PlayUntilOrTheEnd(Game& game, DesktopInput& input, const std::function<bool()>& stop);
// How long the bot bears the battle's clock standing, on the wall clock less the time the client waited on the server
// or a load: three minutes, which a test of the bound itself shortens.
void SetBattleStandstill(std::chrono::milliseconds longest);
// Plays until `goal` holds, and answers whether it does: a play that another stop ended first (the battle's end
// before the goal came, say) fails the test, naming that stop and `what`.
bool PlayUntil(Game& game, DesktopInput& input, const std::function<bool()>& goal, std::string_view what);
// Whether a level-up's or a chest's offer covers the battle until it is answered.
bool OfferShown();
// Answers the offers shown, one after another: a level-up takes the first skill it offers; a chest's wheel is let
// turn, and its result closed.
void AnswerOffers(Game& game);
// Whether a level-up's or a chest's choice holds the battle, or is about to: a level-up's choice shows a moment
// after the level-up.
bool AChoiceIsOnItsWay();
// Taps a button of the battle screen that opens a window over the battle (the pause button, the door) once no
// choice is on its way, answering the choices as they show, until `opened` holds: a tap that a level-up came just
// before is not taken, and the player taps again once the choice is answered.
void TapOnceTheChoicesAreAnswered(Game& game, const engine::Node& button, const std::function<bool()>& opened,
                                  std::string_view what);
// Holds the arrow key until the hero stands against the field's wall, and checks that the hero ends with its whole
// body, head included, inside the battle camera's view; with a name, takes a screenshot there.
void WalkToEdge(Game& game, DesktopInput& input, SDL_Keycode key, const std::string& screenshot = "");
// The same for each of the four arrow keys.
void WalkToEachEdge(Game& game, DesktopInput& input);
// The home screen's level page, the path of a node under it, and the chapter of the stage it has selected (or null).
MainLevelPage& ElitePage();
std::string ElitePagePath(std::string_view below);
const ResDef::ChapterConfig* ShownChapter();
// Taps the stage circle at `index` of the shown chapter's row.
void TapStageCircle(Game& game, size_t index);
// Opens the chapter window from the title's map button and moves its carousel with the arrows to `chapterId`,
// then takes "Go": home shows that chapter once the server has taken the choice.
void ChooseEliteChapter(Game& game, int32_t chapterId, const std::string& screenshot = "");

// Where the battle's boss stands still to fight and where each drop first comes to rest, as this client's screen
// shows them: the boss clear of the HUD's top strip and its bottom controls while it fights this client's hero within
// its striking reach, once the view has pulled out as its wave asks (beyond that reach it finishes a blow she stepped
// out of and waits; beside a teammate it may stand past the screen's side, and while it fights the teammate, where
// the teammate stands), and every drop of a monster felled in view in the band, inside the screen's sides.
// Looks at every frame of the game's world while it lives.
class BandWatch : public lumo::Tracked {
 public:
  BandWatch();
  ~BandWatch() override;
  BandWatch(const BandWatch&) = delete;
  BandWatch& operator=(const BandWatch&) = delete;
  void Look();
  // The bosses seen on this screen, whether or not a team felled them before they had risen; and the looks at a
  // boss standing still past its rise, timed on the battle's clock.
  int32_t Bosses() const { return static_cast<int32_t>(m_bosses.size()); }
  int32_t StandingLooks() const { return m_standing; }
  int32_t Drops() const { return m_drops; }
  // What stood or lay outside the band, with its place in screen pixels from the bottom left: a boss with whom it
  // fights, where this client's hero shows, how far the camera trails, and the looks and battle times it stood so.
  std::string Outside() const;

 private:
  // Where the boss stood at the last look, and the battle times of its first look and of the look since which it
  // has stood there.
  struct Boss {
    float x = 0, z = 0;
    double seen = 0;
    double still = 0;
  };
  // A thing seen outside the band, and for a boss, the looks that saw it so on end.
  struct Seen {
    std::string what;
    double from = 0;
    double until = 0;
    int32_t looks = 0;
  };
  void LookAtTheBosses();
  void LookAtTheDrops();
  void Note(const std::string& what, double now);

  int m_hook = 0;
  std::map<uint32_t, Boss> m_bosses;
  std::set<uint32_t> m_dropsSeen;
  int32_t m_standing = 0;
  int32_t m_drops = 0;
  std::vector<Seen> m_outside;
};

// Waits for the result's close button, taps it and waits for home.
void LeaveThroughTheResult(Game& game, const std::string& screenshot);
// The pause button, then quit and confirm.
void QuitThroughPause(Game& game);
// A new role's first win greets it at home with the level-up window: waits for it and takes its close button.
void CloseTheLevelUpWindow(Game& game, const std::string& screenshot);

}  // namespace LumoGame::testing
