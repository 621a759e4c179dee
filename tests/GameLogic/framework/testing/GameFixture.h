#pragma once

// The game test fixture: the real client, booted from the packaged content exactly as the program starts it,
// against the real development server on loopback, on a stepped clock and without a window. Tests act as a
// player does, by tapping nodes found by path or by their text.
//
// The client's singletons live for the process, as in the game, so each game test runs in a process of its own.
// A second start of the program is a child process on the same data folder (`RunSecondStart`); a second player is
// a child process beside this one, a client of this server with a data folder of its own (`StartSecondClient`).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Support/Ref.h"

namespace engine {
class Node;
class Texture;
class World;
namespace testing {
class UiDriver;
}
}  // namespace engine

namespace devserver {
class DevServer;
}

namespace LumoGame::testing {

class Game : public lumo::Tracked {
 public:
  // `folder` holds the client's data and the server's accounts; kept after the test when `keep` is set.
  explicit Game(std::filesystem::path folder);
  ~Game() override;
  // Ends the program and the server, whose threads may still write into the folder.
  void Stop();

  // Boots on this package, with the server on this publish folder, instead of the build's content packaged.
  void UseContent(std::filesystem::path package, std::filesystem::path publish);
  // Boots the program up to the open main login window; a boot that stops at its question to the player (a boot step
  // failed) fails at once, naming the question, which no test answers.
  void Start();
  void Step(int frames = 1);
  // Runs one frame that lasted `seconds` on the game's clocks, as a slow frame of a loaded machine does.
  void StepLasting(float seconds);
  // Steps frames until `seconds` have passed on the game's unscaled clock, however many frames that takes.
  void StepFor(double seconds);
  // Steps until `done`; fails the test, naming `what`, when it has not come after `maxFrames`, however long they
  // last. Frames spent waiting on the server or a load do not count; the wall clock bounds them.
  void WaitFor(const std::function<bool()>& done, std::string_view what, int maxFrames = 3000);
  // How long a wait may stand on the server or a load, on the wall clock: beside other builds short of memory, one
  // answer or one window's load has taken over two minutes, and an answer that never comes still ends the wait well
  // before the test's own time-out. A test of the waits themselves shortens it.
  void SetLongestWait(std::chrono::milliseconds longest) { m_longestWait = longest; }
  std::chrono::milliseconds LongestWait() const { return m_longestWait; }
  // Steps until `done`, for what the server, a download or the boot's loading brings: how long that takes
  // depends on the machine's load, so only the wall clock bounds it.
  void WaitForServer(const std::function<bool()>& done, std::string_view what);
  // Steps until the client waits for no answer of the server: the login's last requests, say.
  void WaitForAnswers();
  // Whether the client now waits on the server: an answer, its waiting window, a web request, or a battle's re-run.
  static bool AwaitsTheServer();
  // Whether the client now waits on what the machine's load paces: the server, or a resource read on a loader's thread.
  static bool WaitsOnTheMachine();
  // The wall-clock time of all the frames stepped so far while the client waited on the server or a resource's
  // load, which the machine's load paces: a wait on the wall clock for what the game's clock decides leaves it out.
  std::chrono::steady_clock::duration TimeOnTheServer() const { return m_onTheServer; }
  void WaitForNode(std::string_view path, int maxFrames = 600);
  void WaitForText(std::string_view path, std::string_view text, int maxFrames = 600);

  // Paths start at a window: "MainLoginUI/m_rectContainer/m_btnStart". Every tap waits, as a player does, until
  // its node shows, its window takes presses and nothing covers it (the waiting window, a passing pop-up).
  void Tap(std::string_view path);
  // The same for a node that may go by itself while the tap waits (an announcement that flies off on its own timer
  // while the waiting window covers it): answers whether the node was tapped before it went.
  bool TapUnlessGone(std::string_view path);
  // Taps the active, reachable node showing exactly this text (its button, when it is a button's label).
  void TapText(std::string_view text);
  // Holds a press on the node for `frames` frames; with a `drag`, the finger moves that far (screen pixels, y up)
  // while it holds.
  void Hold(std::string_view path, int frames, glm::vec2 drag = {0, 0});
  // The shop refuses a charge check within two seconds of the last one, and the first counts from the start,
  // which a fast build reaches before its first charge: this waits the guard out.
  void WaitOutTheChargeGuard();
  // Taps a button of the role page's strip of growth buttons, paging the strip on with its right arrow until the
  // button lies between the arrows, where a player sees it.
  void TapStripButton(std::string_view text);
  // Taps the node and then the same point again, `times` taps in all, a tenth of a second apart, as a player
  // tapping quickly does: the later taps wait for nothing that the first one opens.
  void TapQuickly(std::string_view path, int times);
  // Taps a node found by the test where it is drawn, for rows of a list that share their names.
  void TapNode(const engine::Node& node);
  // Taps inside the node of this path, a little above the middle of its bottom edge: for a window, its shade
  // below a panel centred in it, where a player taps to leave.
  void TapNearTheBottomOf(std::string_view path);
  // Scrolls the list that holds a node, when the node lies outside its view, until the node stands in the middle of
  // the view, as a player's drag would; a tap does so first.
  void ScrollIntoView(const engine::Node& node);
  // The node a press at the centre of the node of this path would hit: the topmost graphic drawn there.
  engine::Node* HitAt(std::string_view path);
  void Type(std::string_view path, std::string_view text);
  std::string Text(std::string_view path);
  bool Shown(std::string_view path);
  // Saves <screens>/<name>.png; the frame's pixels, for checks of what it shows.
  std::shared_ptr<engine::Texture> Screenshot(const std::string& name);

  // Types the account into the account panel and logs in; ends once the world button shows and the login's
  // texts are closed.
  void Authenticate(const std::string& account, const std::string& password);
  // After an authentication the login shows the user agreement (on a device's first start) and then the notice:
  // waits for them and closes each without accepting, which leaves the agreement's toggle as it was.
  void CloseLoginTexts();
  // Opens the world list and taps the world of that name.
  void ChooseWorld(const std::string& worldName);
  // The whole road of a new player by taps: account, world, privacy, role creation, loading. Ends in the game.
  void LoginAs(const std::string& account, const std::string& password, const std::string& worldName,
               const std::string& roleName);

  // A new role's opening story: waits for it and takes the desktop's skip-battle button, which leads home.
  void SkipOpeningStoryAndBattle();

  // Stops the server, as a SIGTERM does, and starts another over the same data folder and the same web address,
  // as a new process: what the features held of the roles in memory is gone. The client is not told; it finds its
  // connection closed.
  void RestartServer();
  // The same, running `whileDown` once the old server has stopped and before the new one starts: what the clients do
  // while no server answers them.
  void RestartServer(const std::function<void()>& whileDown);

  // Runs the named test of this executable in a child process on this game's data folder, with this server
  // still running; true when it passed.
  bool RunSecondStart(const std::string& testName);

  // Starts the named test of this executable in a child process beside this one, as a second player on another
  // device: its client has a folder of its own and boots against this game's server, which a second client never
  // starts. `FinishSecondClient` waits for it and answers whether it passed; a game that ends first stops it.
  void StartSecondClient(const std::string& testName);
  bool FinishSecondClient();
  // Ends the second client at once, as a SIGKILL ends a game: its connections close with no logout and no word to
  // the server. A test that follows may start another second client on the same folder.
  void KillSecondClient();
  // Whether the second client still runs; a wait on what it does gives up once it has ended.
  bool SecondClientRunning();
  // Waits for what this client sees only after the second player acted; true once `done`. The second player's test
  // may rightly end as soon as its own client has its answer, before this one has read the push: only a second
  // player's test that failed ends the wait early.
  bool WaitForTheSecondPlayersDeed(const std::function<bool()>& done, std::string_view what);
  // Whether this process is such a second client.
  static bool IsSecondClient();

  devserver::DevServer& Server() { return *m_server; }
  const std::filesystem::path& Folder() const { return m_folder; }
  // Logged exceptions, each a failure of the test.
  const std::vector<std::string>& Exceptions() const { return m_exceptions; }

  // The folder a child process was given to start on, or empty in the first process.
  static std::filesystem::path InheritedFolder();

 private:
  // Runs `act` once the node is in the tree and nothing covers it; with `mayGo`, gives up without running it once the
  // node has gone (hidden or out of the tree), and answers whether it ran.
  bool WhenUncovered(std::string_view path, const std::function<void()>& act, bool mayGo = false);
  // Waits until a tap would reach the node, and answers the point to tap; none when the node went away meanwhile.
  std::optional<glm::vec2> AwaitTappable(const engine::Node& node);
  // Empty when a tap now would reach the node (and `point` is where), else why not.
  std::string WhyUntappable(const engine::Node& node, glm::vec2& point) const;
  void Press(glm::vec2 point);
  engine::Node* TextTarget(std::string_view text) const;
  struct Program;
  // The server over the test's data folder, its web side on `webPort` (0: a free one).
  void StartServer(std::uint16_t webPort);
  void OnLog(int level, std::string_view message);
  engine::Node* FindText(engine::Node& root, std::string_view text) const;

  std::filesystem::path m_folder;
  std::filesystem::path m_package;
  std::filesystem::path m_publish;
  std::unique_ptr<devserver::DevServer> m_server;
  std::filesystem::path m_serverPublish;  // the folder the server serves
  std::unique_ptr<Program> m_program;
  std::vector<std::string> m_exceptions;
  int m_logSubscription = 0;
  std::chrono::milliseconds m_longestWait = std::chrono::minutes(8);
  std::chrono::steady_clock::duration m_onTheServer{};
  int m_secondClient = 0;  // the process id of a second client still running
  bool m_secondClientPassed = false;
};

// True once the floating tip shows the text, which it breaks into lines when long (at a space or inside a word).
bool TipShows(const std::string& text);
// Waits for the floating tip to show the text and checks that it stands long enough to be read: still shown most
// of a second after it came. The shot `screenshot` is taken half way.
void ExpectTipStands(Game& game, const std::string& text, const std::string& screenshot);

// Fails the test on any logged exception, and removes the game's folder unless a child process still needs it.
class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;
  void SetUp() override;
  void TearDown() override;

  Game game;
};

}  // namespace LumoGame::testing
