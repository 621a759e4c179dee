#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <thread>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/input/EventPump.h"
#include "Engine/net/HttpClient.h"
#include "Engine/net/Poll.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Platform.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/storage/CredentialStore.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiInputBridge.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/framework/boot/BootScenes.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/ReleaseConfirmBehaviour.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/ServerSelectorUI.h"
#include "GameLogic/framework/login/UserPrivacyUI.h"
#include "GameLogic/framework/login/WaitingUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/LoginSaveData.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/session/ProtoUtil.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "Package.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderVariable = "LUMO_GAME_TEST_FOLDER";
// The address of the first process's server, for a second client.
constexpr const char* kServerVariable = "LUMO_GAME_TEST_SERVER";
// The first process's clock offset, which its child processes keep.
constexpr const char* kClockVariable = "LUMO_GAME_TEST_CLOCK_OFFSET";
// "HH:MM:SS": each game test's server clock starts at the next such time of day (UTC), so that a run can be made
// to meet a day's turn on purpose.
constexpr const char* kStartVariable = "LUMO_GAME_TEST_START";
constexpr int kWidth = 750;
constexpr int kHeight = 1334;

fs::path BuiltContent() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }

// The built content packaged and published, as the program's run script does.
struct Packaged {
  fs::path package;
  fs::path publish;
};

// Names the built content by every file's path, size and time, so that a new content build gets a new package.
std::string ContentStamp(const fs::path& built) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    if (!entry.is_regular_file()) continue;
    files.push_back(fs::relative(entry.path(), built).generic_string() + " " + std::to_string(entry.file_size()) + " " +
                    std::to_string(entry.last_write_time().time_since_epoch().count()));
  }
  std::sort(files.begin(), files.end());
  std::string all;
  for (const std::string& line : files) all += line + "\n";
  char stamp[17];
  std::snprintf(stamp, sizeof stamp, "%016zx", std::hash<std::string>{}(all));
  return stamp;
}

// Holds an exclusive lock on the file for as long as it lives.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + file.string());
  }
  ~FileLock() { ::close(m_fd); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int m_fd;
};

// Packing and publishing takes a while, and every game test runs in a process of its own: the first process
// to need a build's content makes it, while those started beside it wait for it, and all use that one copy.
// The client and the server only read it.
const Packaged& PackagedContent() {
  static const Packaged packaged = [] {
    const fs::path cache = BuiltContent().parent_path() / "game-content";
    fs::create_directories(cache);
    const std::string stamp = ContentStamp(BuiltContent());
    const fs::path made = cache / stamp;
    FileLock lock(cache / "lock");
    if (!fs::exists(made)) {
      for (const auto& older : fs::directory_iterator(cache)) {
        if (older.path().filename() != "lock") fs::remove_all(older.path());
      }
      // Made beside its place and moved in whole, so that a process killed on the way leaves no half copy.
      const fs::path part = cache / (stamp + ".part");
      lumo::content::WritePackage(BuiltContent(), part / "package", lumo::content::PackageOptions{});
      lumo::content::PublishPackage(part / "package", part / "publish");
      fs::rename(part, made);
    }
    return Packaged{made / "package", made / "publish"};
  }();
  return packaged;
}

template <class T>
bool WindowOpen() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

std::string WindowPath(std::string_view path) { return "UIRoot/Canvas/" + std::string(path); }

// The node of the topmost graphic that a press at this window point (y down) would hit.
engine::Node* HitAtPoint(glm::vec2 window) {
  engine::ui::Graphic* hit = engine::ui::EventSystem::Current().Raycast(
      {window.x, static_cast<float>(engine::ui::UiScreen::Size().y) - window.y});
  return hit != nullptr ? &hit->GetNode() : nullptr;
}

// The root of the window that holds the node, which carries the window's tap shield.
const engine::Node* WindowOf(const engine::Node& node) {
  for (const engine::Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n->GetComponent<engine::ui::TapShield>() != nullptr) return n;
  }
  return nullptr;
}

// How many frames a tap waits for its node to show and be uncovered, besides those spent waiting on the server.
constexpr int kTapPatience = 600;

// Whether the node and all its parents are active.
bool ActiveInTree(const engine::Node& node) {
  for (const engine::Node* n = &node; n != nullptr; n = n->Parent()) {
    if (!n->ActiveSelf()) return false;
  }
  return true;
}

// A client on the wall clock counts a slow frame as up to a third of a second; a client on the stepped clock counts
// every frame as 1/45 s, however long it lasts. Its heartbeat, due each 5 s of its clock, then comes every 225
// frames: drawn each frame under the sanitizers on a loaded machine, those lasted over a minute, the server's limit
// of silence, which closed the connection under the test (the reconnect's tip then covered a window). The server
// bears as many heartbeats missed as it does of a client on the wall clock, at the slowest frame that such a client
// counts whole: fifteen times its silence.
void BearTheSteppedClocksSilence(devserver::GameService& service) {
  constexpr int kSteppedFramesPerSecond = 45;
  const double slowdown = engine::Time::MaximumDeltaTime() * kSteppedFramesPerSecond;
  devserver::ConnectionLimits limits = service.Limits();
  limits.silence = std::chrono::duration_cast<std::chrono::milliseconds>(limits.silence * slowdown);
  service.SetConnectionLimits(limits);
}

// The offset from the machine's clock to the next time of day that `LUMO_GAME_TEST_START` names; none when unset.
int64_t OffsetToTheChosenStart(int64_t now) {
  const char* start = std::getenv(kStartVariable);
  if (start == nullptr || *start == '\0') return 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  char rest = 0;
  if (std::sscanf(start, "%d:%d:%d%c", &hours, &minutes, &seconds, &rest) != 3 || hours < 0 || hours > 23 ||
      minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    throw std::runtime_error(std::string(kStartVariable) + " is not a time of day HH:MM:SS: " + start);
  }
  constexpr int64_t kDay = devserver::kDaySeconds;
  const int64_t secondOfDay = hours * 3600 + minutes * 60 + seconds;
  int64_t at = now - now % kDay + secondOfDay;
  if (at < now) at += kDay;
  return at - now;
}

// A start at `at`, or a minute past the first of the features' daily turns (the server day's, the calendar day's and
// the others that `DailyResetsBefore` counts; the weeks turn with the calendar day) that a test starting then could
// run into: what a test stores for today and reads after a battle then stays on one day. A game test runs for at
// most CTest's ten minutes; a test that moves the clock itself a minute on into another day stays clear too.
uint32_t ClearOfTheDaysTurns(uint32_t at) {
  constexpr uint32_t kLongestRun = 15 * 60;
  constexpr uint32_t kPastTheTurn = 60;
  const uint32_t turns = devserver::DailyResetsBefore(at);
  for (uint32_t second = at + 1; second <= at + kLongestRun; ++second) {
    if (devserver::DailyResetsBefore(second) != turns) return second + kPastTheTurn;
  }
  return at;
}

// The server's clock for the test, held clear of the days' turns unless the test sets its own: a child process keeps
// its first process's; the first process starts on the machine's clock, or at the chosen time of day.
void StartTheTestsClock() {
  if (const char* inherited = std::getenv(kClockVariable); inherited != nullptr && *inherited != '\0') {
    devserver::StartClockAt(std::stoll(inherited));
    return;
  }
  const int64_t now = std::time(nullptr);
  const int64_t start = now + OffsetToTheChosenStart(now);
  devserver::StartClockAt(ClearOfTheDaysTurns(static_cast<uint32_t>(start)) - now);
}

// The question that the start-up screen asks while its dialog stands open: a boot step that failed (the unpacking,
// the version check) stops the boot there until the player answers, which no test does.
std::optional<std::string> BootsQuestion(engine::World& world) {
  engine::Node* node = world.Find(std::string("Canvas/") + DIrevStartup::kTemplate);
  auto* screen = node != nullptr ? node->GetComponent<DIrevStartup>() : nullptr;
  const ReleaseConfirmBehaviour* dialog = screen != nullptr ? screen->Confirm() : nullptr;
  if (dialog == nullptr || !dialog->IsShown()) return std::nullopt;
  return dialog->Content();
}

std::string ClockSetting() { return std::string(kClockVariable) + "=" + std::to_string(devserver::ClockOffset()); }

}  // namespace

// What the desktop program sets up around its world, without the window. Frames are drawn only for screenshots.
struct Game::Program {
  Program() : pump(world, nullptr), net(world), uiInput(world), triggers(world), driver(world) {}

  engine::World world;
  engine::EventPump pump;
  engine::net::NetPump net;
  engine::ui::UiInputBridge uiInput;
  engine::TriggerSystem triggers;
  engine::testing::UiDriver driver;
};

Game::Game(fs::path folder) : m_folder(std::move(folder)) {
  fs::create_directories(m_folder / "client");
  // The first-charge window opens by itself on a new role's home screen; only the welfare tests want it.
  devserver::SetFirstChargeOffered(false);
  devserver::SetTimeLimitBootyOffered(false);
  m_logSubscription = engine::Log::Subscribe(
      {this, [this](engine::LogLevel level, std::string_view message) { OnLog(static_cast<int>(level), message); }});
}

Game::~Game() {
  engine::Log::Unsubscribe(m_logSubscription);
  Stop();
}

void Game::Stop() {
  if (SecondClientRunning()) {
    ::kill(m_secondClient, SIGTERM);
    FinishSecondClient();
  }
  m_program.reset();
  m_server.reset();
}

fs::path Game::InheritedFolder() {
  const char* folder = std::getenv(kFolderVariable);
  return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::path();
}

bool TipShows(const std::string& text) {
  UIWindow* tip = UISys::Mgr().GetUIWindowByType("TipUI");
  if (tip == nullptr || !tip->IsCreated()) return false;
  for (auto* label : tip->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    // A long tip breaks at a space, which the break replaces, or inside a word without spaces.
    std::string spaced = label->GetText();
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    std::string joined = label->GetText();
    std::erase(joined, '\n');
    if (spaced == text || joined == text) return true;
  }
  return false;
}

void ExpectTipStands(Game& game, const std::string& text, const std::string& screenshot) {
  game.WaitFor([&] { return TipShows(text); }, text);
  game.StepFor(0.45);
  game.Screenshot(screenshot);
  game.StepFor(0.45);
  EXPECT_TRUE(TipShows(text)) << "the tip \"" << text << "\" went before it could be read";
}

void Game::OnLog(int level, std::string_view message) {
  // Warnings and worse stay visible in the test's output.
  if (level >= static_cast<int>(engine::LogLevel::Warning)) {
    std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(static_cast<engine::LogLevel>(level)),
                 static_cast<int>(message.size()), message.data());
  }
  if (level == static_cast<int>(engine::LogLevel::Exception)) m_exceptions.emplace_back(message);
}

void Game::UseContent(fs::path package, fs::path publish) {
  m_package = std::move(package);
  m_publish = std::move(publish);
}

void Game::Start() {
  const Packaged content = m_package.empty() ? PackagedContent() : Packaged{m_package, m_publish};
  std::string serverUrl;
  if (IsSecondClient()) {
    serverUrl = std::getenv(kServerVariable);
  } else {
    m_serverPublish = content.publish;
    StartServer(0);
    serverUrl = m_server->Http().BaseUrl();
  }

  // As the program's options set them: the data folder, the package and the services' address.
  engine::platform::SetDataFolder(m_folder / "client");
  ReleaseUtil::SetDataDir((m_folder / "client").generic_string());
  ReleaseUtil::SetStreamingAssetsDir(content.package.generic_string());
  PlatformConfigMgr::UseServiceOrigin(serverUrl);
  // No secret service runs here; a child process starts without the remembered password, as a new device would.
  QuickAuthSaveData::SetCredentials(
      std::make_shared<engine::storage::CredentialStore>(engine::storage::CredentialBackend::Memory));

  engine::SortingLayers::Set({"MapBackground", "Shadow", "Actor", "Default"});
  engine::Screen::Set({kWidth, kHeight}, 96);
  m_program = std::make_unique<Program>();
  RegisterBootScenes(m_program->world);
  m_program->world.LoadScene(DIrevStartup::kSceneName);
  std::optional<std::string> question;
  WaitForServer(
      [&] {
        question = BootsQuestion(m_program->world);
        return question.has_value() || WindowOpen<MainLoginUI>();
      },
      "the main login window");
  if (question.has_value()) {
    Screenshot("boot-question");
    throw engine::testing::DriverError("the boot stopped at its question \"" + *question + "\"");
  }
}

void Game::StartServer(std::uint16_t webPort) {
  devserver::DevServerOptions options;
  options.publishFolder = m_serverPublish;
  options.dataFolder = m_folder / "server";
  options.port = webPort;
  m_server = std::make_unique<devserver::DevServer>(options, [](const std::string&) {});
  BearTheSteppedClocksSilence(m_server->Game());
  m_server->Http().Start();
}

void Game::RestartServer() { RestartServer({}); }

void Game::RestartServer(const std::function<void()>& whileDown) {
  const std::uint16_t webPort = m_server->Http().Port();
  m_server.reset();
  if (whileDown) whileDown();
  StartServer(webPort);
  // The features' memory outlives a server of this process; a new process starts without it.
  devserver::GameService& game = m_server->Game();
  for (int32_t world : {devserver::DirService::kWorldId, devserver::DirService::kWebWorldId}) {
    for (const auto& [uin, role] : m_server->Accounts().RolesOfWorld(world)) {
      for (const devserver::RoleStateKeeper& keeper : game.RoleStateKeepers()) keeper.load(role.roleId, nullptr);
    }
  }
}

// The server answers on its own threads: while the client waits for an answer (behind its waiting window or not),
// for a web request (the login's, whose tries outlast the waiting window that closes by itself after ten seconds)
// or for the answer to a battle's finish report, which the server re-runs first, it is waiting on the server.
namespace {
bool AwaitingTheServer() {
  auto* waiting = UISys::HasMgr() ? UISys::Mgr().GetWindow<WaitingUI>() : nullptr;
  if (waiting != nullptr && waiting->Visible()) return true;
  if (AwaitingAnAnswer() || engine::net::HttpRequestsInFlight() > 0) return true;
  return BattleSys::HasInstance() && BattleSys::Instance().IsInBattle() &&
         BattleSys::Instance().GetLevelMgr().Status() == LevelStatus::StatusWaitFinLevel;
}

// Whether a resource is being read on a loader's thread, which the machine's load paces rather than the frames.
bool LoadingResources() {
  using ZavGame::AssetBundleLoader;
  return AssetBundleLoader::HasInstance() && AssetBundleLoader::Instance()->IsHaveLoadingTask();
}

std::chrono::microseconds FrameDuration() {
  const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
  return std::chrono::microseconds(1000000 / fps);
}
}  // namespace

void Game::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    m_program->world.Step();
    // While the client waits on the server, a frame lasts at least as long as it does in the game: the client's
    // own limits on the server (an answer's time-out, the waiting window's, the heartbeat's) then run out in the
    // real time they stand for, and a loaded machine's slow answer is not given up on after a fraction of it.
    // Otherwise a frame lasts at least half a millisecond: what moves by the clock (a scroll's inertia, a tween) and
    // what the server's threads push by themselves then keep pace with a count of frames, as in the release build.
    const bool onTheServer = AwaitingTheServer();
    if (onTheServer) {
      std::this_thread::sleep_until(start + FrameDuration());
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (onTheServer || LoadingResources()) m_onTheServer += std::chrono::steady_clock::now() - start;
  }
}

// A frame of a given length: while an answer is awaited (a heartbeat's included) it lasts as long in real time, so
// that the client's time-outs on the server mean the real time they stand for, as in `Step`.
void Game::StepFor(double seconds) {
  const double until = engine::Time::UnclampedTime() + seconds;
  while (engine::Time::UnclampedTime() < until) Step();
}

void Game::StepLasting(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  m_program->world.Tick(seconds);
  const bool onTheServer = AwaitingTheServer();
  if (onTheServer) {
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<float>(seconds)));
  }
  if (onTheServer || LoadingResources()) m_onTheServer += std::chrono::steady_clock::now() - start;
}

// Frames spent waiting on the server or on a resource's load do not count against `maxFrames`: how long a re-run,
// an answer or a window's load takes depends on the machine's load, not on the game. A wall-clock bound still ends a
// wait for an answer that never comes; it bounds only that part of a wait for the game, whose frames bound the rest
// however slowly a loaded machine runs them. `done` is asked once a frame. A test's frames run faster than the
// game's, so a wait is not given up before its frames would have lasted as long in the game: what the server's
// threads push by themselves (a match found, a timer's end) comes at their pace, not the frames'.
void Game::WaitFor(const std::function<bool()>& done, std::string_view what, int maxFrames) {
  using Clock = std::chrono::steady_clock;
  const bool forTheServer = maxFrames == std::numeric_limits<int>::max();
  const auto begin = Clock::now();
  const auto earliestGiveUp =
      begin + std::min<Clock::duration>(FrameDuration() * static_cast<int64_t>(maxFrames), m_longestWait);
  Clock::duration onTheServer{};  // the wall-clock time of the frames that did not count
  for (int frames = 0;;) {
    const bool finished = done();
    if (!m_exceptions.empty())
      throw engine::testing::DriverError("exception while waiting for " + std::string(what) + ": " +
                                         m_exceptions.front());
    if (finished) return;
    const auto now = Clock::now();
    if ((frames >= maxFrames && now >= earliestGiveUp) || (forTheServer ? now - begin : onTheServer) >= m_longestWait) {
      Screenshot("gave-up-waiting");  // what the player would have seen
      throw engine::testing::DriverError("gave up waiting for " + std::string(what));
    }
    const bool counts = !AwaitingTheServer() && !LoadingResources();
    Step();
    if (counts) {
      ++frames;
    } else {
      onTheServer += Clock::now() - now;
    }
  }
}

void Game::WaitForServer(const std::function<bool()>& done, std::string_view what) {
  WaitFor(done, what, std::numeric_limits<int>::max());
}

bool Game::AwaitsTheServer() { return AwaitingTheServer(); }

bool Game::WaitsOnTheMachine() { return AwaitingTheServer() || LoadingResources(); }

void Game::WaitForAnswers() {
  WaitForServer([] { return !AwaitingTheServer(); }, "the server's answers");
}

void Game::WaitForNode(std::string_view path, int maxFrames) {
  WaitFor(
      [&] {
        engine::Node* node = m_program->world.Find(WindowPath(path));
        return node != nullptr && ActiveInTree(*node);
      },
      path, maxFrames);
}

void Game::WaitForText(std::string_view path, std::string_view text, int maxFrames) {
  WaitFor(
      [&] {
        engine::Node* node = m_program->world.Find(WindowPath(path));
        auto* label = node ? node->GetComponent<engine::ui::Text>() : nullptr;
        return label != nullptr && label->GetText() == text;
      },
      std::string(path) + " showing \"" + std::string(text) + "\"", maxFrames);
}

// A player waits while the waiting indicator or a passing pop-up covers what they want to tap; so does the test.
bool Game::WhenUncovered(std::string_view path, const std::function<void()>& act, bool mayGo) {
  if (!mayGo) WaitForNode(path);
  std::string covered;
  bool acted = false;
  try {
    WaitFor(
        [&] {
          if (mayGo && !Shown(path)) return true;
          try {
            act();
            acted = true;
            return true;
          } catch (const engine::testing::DriverError& error) {
            // The frames a tap settles in may be the ones in which the node goes by itself.
            if (mayGo && !Shown(path)) return true;
            if (std::string_view(error.what()).find(" is covered by ") == std::string_view::npos) throw;
            covered = error.what();
            return false;
          }
        },
        std::string(path) + " to be uncovered", kTapPatience);
  } catch (const engine::testing::DriverError& error) {
    if (covered.empty()) throw;
    throw engine::testing::DriverError(std::string(error.what()) + ": " + covered);
  }
  return acted;
}

void Game::Tap(std::string_view path) {
  WhenUncovered(path, [&] { m_program->driver.Tap(WindowPath(path)); });
}

bool Game::TapUnlessGone(std::string_view path) {
  return WhenUncovered(path, [&] { m_program->driver.Tap(WindowPath(path)); }, true);
}

void Game::Hold(std::string_view path, int frames, glm::vec2 drag) {
  WhenUncovered(path, [&] {
    if (drag == glm::vec2(0, 0)) {
      m_program->driver.Hold(WindowPath(path), frames);
    } else {
      m_program->driver.Drag(WindowPath(path), drag, frames);
    }
  });
}

engine::Node* Game::HitAt(std::string_view path) {
  return HitAtPoint(m_program->driver.WindowPoint(m_program->driver.Find(WindowPath(path))));
}

void Game::TapQuickly(std::string_view path, int times) {
  glm::vec2 point{0};
  WhenUncovered(path, [&] {
    point = m_program->driver.WindowPoint(m_program->driver.Find(WindowPath(path)));
    m_program->driver.Tap(WindowPath(path));
  });
  const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
  auto& events = engine::ui::EventSystem::Current();
  for (int tap = 1; tap < times; ++tap) {
    Step(std::max(1, fps / 10));
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
  }
  Step();
}

engine::Node* Game::FindText(engine::Node& root, std::string_view text) const {
  if (!root.ActiveSelf()) return nullptr;
  if (auto* label = root.GetComponent<engine::ui::Text>(); label != nullptr && label->GetText() == text) return &root;
  auto& transform = root.GetTransform();
  for (size_t i = transform.ChildCount(); i-- > 0;) {  // the last drawn is on top
    if (engine::Node* found = FindText(transform.GetChild(i)->GetNode(), text)) return found;
  }
  return nullptr;
}

engine::Node* Game::TextTarget(std::string_view text) const {
  engine::Node* root = m_program->world.Find("UIRoot");
  engine::Node* found = root ? FindText(*root, text) : nullptr;
  for (engine::Node* n = found; n != nullptr; n = n->Parent()) {
    if (n->GetComponent<engine::ui::Button>() != nullptr) return n;
  }
  return found;
}

void Game::TapText(std::string_view text) {
  // A list that redraws while the test waits replaces its rows: the text is looked for again then.
  constexpr int kLookups = 5;
  for (int lookup = 1;; ++lookup) {
    engine::Node* target = nullptr;
    WaitFor([&] { return (target = TextTarget(text)) != nullptr; }, "a node showing \"" + std::string(text) + "\"",
            600);
    if (std::optional<glm::vec2> point = AwaitTappable(*target); point.has_value()) {
      Press(*point);
      return;
    }
    if (lookup == kLookups)
      throw engine::testing::DriverError("the node showing \"" + std::string(text) + "\" kept going away");
  }
}

void Game::WaitOutTheChargeGuard() {
  constexpr float kGuardSeconds = 2.1f;
  constexpr int kFrames = 1 << 20;
  WaitFor([] { return GameTime::realtimeSinceStartup() > kGuardSeconds; }, "the charge guard's first seconds", kFrames);
}

void Game::TapStripButton(std::string_view text) {
  constexpr int kPages = 4;
  for (int page = 0; page < kPages; ++page) {
    engine::Node* root = m_program->world.Find("UIRoot");
    engine::Node* strip = root ? root->FindByName("funcBtns") : nullptr;
    engine::Node* label = strip ? FindText(*strip, text) : nullptr;
    engine::Node* right = strip ? strip->Find("m_btnRight") : nullptr;
    if (label == nullptr || right == nullptr || !right->ActiveInHierarchy()) break;
    const float x = m_program->driver.WindowPoint(*label).x;
    const float left = m_program->driver.WindowPoint(*strip->Find("m_btnLeft")).x;
    if (x > left && x < m_program->driver.WindowPoint(*right).x) break;
    TapNode(*right);
    Step(10);
  }
  TapText(text);
}

// Rows of a list share their names, so the node is tapped where it is drawn rather than looked up again.
void Game::TapNode(const engine::Node& node) {
  const std::string path = node.GetTransform().Path();
  std::optional<glm::vec2> point = AwaitTappable(node);
  if (!point.has_value()) throw engine::testing::DriverError("'" + path + "' went away before it could be tapped");
  Press(*point);
}

void Game::TapNearTheBottomOf(std::string_view path) {
  constexpr float kAboveTheEdge = 12;
  const engine::Node& node = m_program->driver.Find(WindowPath(path));
  const float x = m_program->driver.WindowPoint(node).x;  // settles the layouts first
  const engine::Rect rect = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect();
  Press({x, static_cast<float>(engine::ui::UiScreen::Size().y) - (rect.y + kAboveTheEdge)});
}

std::optional<glm::vec2> Game::AwaitTappable(const engine::Node& node) {
  const lumo::Ref<engine::Node> alive(const_cast<engine::Node*>(&node));
  const std::string path = node.GetTransform().Path();
  ScrollIntoView(node);
  // A player touches what shows, once its window has shown, and waits while something passes over it.
  std::string why;
  glm::vec2 point{0};
  try {
    WaitFor(
        [&] {
          if (!alive) return true;
          why = WhyUntappable(*alive, point);
          return why.empty();
        },
        "'" + path + "' to take a tap", kTapPatience);
  } catch (const engine::testing::DriverError& error) {
    if (why.empty()) throw;
    throw engine::testing::DriverError(std::string(error.what()) + ": " + why);
  }
  if (!alive) return std::nullopt;
  return point;
}

std::string Game::WhyUntappable(const engine::Node& node, glm::vec2& point) const {
  if (!node.ActiveInHierarchy()) return "hidden";
  // A window that has just opened does not take the taps that opened it: a player sees it first.
  if (!engine::ui::TapBursts::Current().TakesPress(node)) return "its window has only just opened";
  point = m_program->driver.WindowPoint(node);
  // Tests tap some nodes where they are drawn for what lies under them in the same window; only another window
  // over the point covers them.
  const engine::Node* hit = HitAtPoint(point);
  if (hit != nullptr && WindowOf(*hit) != WindowOf(node)) return "covered by '" + hit->GetTransform().Path() + "'";
  return "";
}

// A press and its release, as a quick tap makes them.
void Game::Press(glm::vec2 point) {
  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, point);
  events.Pointer(0, engine::ui::PointerPhase::Up, point);
  Step();
}

void Game::ScrollIntoView(const engine::Node& node) {
  const engine::Node* parent = node.Parent();
  auto* scroll = parent == nullptr ? nullptr : parent->GetComponentInParent<engine::ui::ScrollRect>();
  if (scroll == nullptr || scroll->Content() == nullptr) return;
  const engine::Rect item = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldRect();
  const engine::Rect content = scroll->Content()->WorldRect();
  const engine::Rect view = scroll->Viewport().WorldRect();
  if (view.Contains(item.Min()) && view.Contains(item.Max())) return;
  // y grows upwards: how far the item's middle lies below the content's top, or right of its left edge.
  if (scroll->Vertical() && content.h > view.h) {
    const float fromTop = content.y + content.h - item.Center().y;
    scroll->SetVerticalNormalizedPosition(1 - std::clamp((fromTop - view.h / 2) / (content.h - view.h), 0.0f, 1.0f));
  }
  if (scroll->Horizontal() && content.w > view.w) {
    const float fromLeft = item.Center().x - content.x;
    scroll->SetHorizontalNormalizedPosition(std::clamp((fromLeft - view.w / 2) / (content.w - view.w), 0.0f, 1.0f));
  }
  Step(3);
}

void Game::Type(std::string_view path, std::string_view text) {
  WhenUncovered(path, [&] { m_program->driver.Type(WindowPath(path), text); });
}

std::string Game::Text(std::string_view path) {
  auto* label = m_program->driver.Find(WindowPath(path)).GetComponent<engine::ui::Text>();
  if (label == nullptr) throw engine::testing::DriverError("no text on '" + std::string(path) + "'");
  return label->GetText();
}

bool Game::Shown(std::string_view path) {
  engine::Node* node = m_program->world.Find(WindowPath(path));
  return node != nullptr && ActiveInTree(*node);
}

// A second client's screenshots carry a mark of their own, so that the first client's never replace them.
std::shared_ptr<engine::Texture> Game::Screenshot(const std::string& name) {
  return m_program->driver.Screenshot(IsSecondClient() ? "second-client-" + name : name, {kWidth, kHeight});
}

void Game::Authenticate(const std::string& account, const std::string& password) {
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  Type(panel + "m_inputUser", account);
  Type(panel + "m_inputPwd", password);
  Tap(panel + "m_btnLogin");
  // The world button shows once the authentication and then the server directory have answered, each a web request
  // of three tries of ten seconds. A directory whose tries all run out (a server too loaded to answer) ends the
  // login with its dialog, which waits for the player: the wait ends there and says so.
  constexpr const char* kWorldButton = "MainLoginUI/m_rectContainer/m_btnSelectSrv";
  const auto directoryFailed = [] {
    return DataCenterSys::Instance().AuthMgr().IsAuthSuccess() &&
           DataCenterSys::Instance().DirMgr().State() == WorldDirMgr::DirState::FAILED;
  };
  WaitFor([&] { return Shown(kWorldButton) || directoryFailed(); }, kWorldButton, 600);
  if (!Shown(kWorldButton)) {
    Screenshot("directory-failed");
    throw engine::testing::DriverError("the server directory did not load: its web request ran out of its tries");
  }
  CloseLoginTexts();
}

void Game::CloseLoginTexts() {
  constexpr const char* kNotice = "MainLoginUI/m_rectContainer/m_itemNotify";
  WaitFor([&] { return WindowOpen<UserPrivacyUI>() || Shown(kNotice); }, "the user agreement or the notice");
  if (WindowOpen<UserPrivacyUI>()) {
    Tap("UserPrivacyUI/m_btnClose");
    WaitFor([&] { return Shown(kNotice); }, "the notice after the user agreement");
  }
  Tap(std::string(kNotice) + "/m_btnClose");
}

void Game::ChooseWorld(const std::string& worldName) {
  Tap("MainLoginUI/m_rectContainer/m_btnSelectSrv");
  WaitForServer([] { return WindowOpen<ServerSelectorUI>(); }, "the world list");
  Step(10);
  TapText(worldName);
  WaitForText("MainLoginUI/m_rectContainer/m_btnSelectSrv/m_textSrvName", worldName);
}

void Game::LoginAs(const std::string& account, const std::string& password, const std::string& worldName,
                   const std::string& roleName) {
  Authenticate(account, password);
  ChooseWorld(worldName);
  // A login after a logout finds the agreement still agreed to.
  constexpr const char* kAgreement = "MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy";
  auto* agreement = m_program->driver.Find(WindowPath(kAgreement)).GetComponent<engine::ui::Toggle>();
  if (agreement == nullptr || !agreement->IsOn()) Tap(kAgreement);
  Tap("MainLoginUI/m_rectContainer/m_btnStart");
  WaitForServer([] { return WindowOpen<InputRoleNameUI>(); }, "the role creation window");
  // The server offers a name first; typing before it arrives would see ours replaced.
  WaitForServer([&] { return !Text("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue").empty(); },
                "the offered name");
  // A player erases the offered name before typing a name of its own.
  const std::string nameField = "InputRoleNameUI/m_rectContainer/m_inputName";
  WhenUncovered(nameField, [&] {
    m_program->driver.Find(WindowPath(nameField)).GetComponent<engine::ui::InputField>()->SetText("");
  });
  Type(nameField, roleName);
  TapText("Create");
  // A new role's opening story may open while the last answers of the login are still on their way.
  WaitForServer([] { return DataCenterSys::Instance().IsActLoginOver() || WindowOpen<PlotUI>(); },
                "the end of loading");
}

void Game::SkipOpeningStoryAndBattle() {
  constexpr const char* kSkip = "PlotUI/m_rectLayout/btnLayout/m_btnSkipAndSkipBattle";
  WaitForNode(kSkip);
  // The loading screen fades a moment after the story opens, and the role's last requests may still be waited on.
  WaitFor(
      [] {
        auto* waiting = UISys::Mgr().GetWindow<WaitingUI>();
        return !WindowOpen<LoadingUI>() && (waiting == nullptr || !waiting->Visible());
      },
      "the loading and waiting screens to close");
  Tap(kSkip);
}

bool Game::RunSecondStart(const std::string& testName) {
  // The first program ends before the second starts on its folder.
  Stop();
  std::string command = "env " + ClockSetting() + " " + std::string(kFolderVariable) + "='" + m_folder.string() +
                        "' '" + fs::canonical("/proc/self/exe").string() +
                        "' --gtest_also_run_disabled_tests --gtest_filter='" + testName + "'";
  return std::system(command.c_str()) == 0;
}

void Game::StartSecondClient(const std::string& testName) {
  const fs::path folder = m_folder / "second-client";
  fs::create_directories(folder);
  std::vector<std::string> environment;
  // The second client runs its one named test whole: a shard of the first test's run would pick none of it.
  const auto kept = [](std::string_view line) {
    for (std::string_view name :
         {kFolderVariable, kServerVariable, kClockVariable, "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS"}) {
      if (line.starts_with(std::string(name) + "=")) return false;
    }
    return true;
  };
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (kept(*variable)) environment.emplace_back(*variable);
  }
  environment.push_back(std::string(kFolderVariable) + "=" + folder.string());
  environment.push_back(std::string(kServerVariable) + "=" + m_server->Http().BaseUrl());
  environment.push_back(ClockSetting());
  std::vector<std::string> arguments = {fs::canonical("/proc/self/exe").string(), "--gtest_also_run_disabled_tests",
                                        "--gtest_filter=" + testName};
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);
  // Spawned, not forked: the server's threads run in this process. The child takes none of this process's files
  // beyond the standard three: with the server's listening sockets it would hold the server's ports, which a
  // restarted server then could not listen on again.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start the second client");
  m_secondClient = child;
}

bool Game::SecondClientRunning() {
  if (m_secondClient == 0) return false;
  int status = 0;
  const pid_t ended = ::waitpid(m_secondClient, &status, WNOHANG);
  if (ended != m_secondClient) return true;
  m_secondClient = 0;
  m_secondClientPassed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return false;
}

bool Game::FinishSecondClient() {
  // This client plays on meanwhile, answering its server as a player waiting would.
  while (SecondClientRunning()) {
    if (m_program) {
      Step(1);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return m_secondClientPassed;
}

void Game::KillSecondClient() {
  if (m_secondClient == 0) return;
  ::kill(m_secondClient, SIGKILL);
  int status = 0;
  ::waitpid(m_secondClient, &status, 0);
  m_secondClient = 0;
  m_secondClientPassed = false;
}

bool Game::WaitForTheSecondPlayersDeed(const std::function<bool()>& done, std::string_view what) {
  WaitForServer([&] { return done() || !SecondClientRunning(); }, what);
  if (done()) return true;
  if (!m_secondClientPassed) return false;
  WaitForServer(done, what);
  return done();
}

bool Game::IsSecondClient() {
  const char* server = std::getenv(kServerVariable);
  return server != nullptr && *server != '\0';
}

GameTest::GameTest()
    : game(Game::InheritedFolder().empty()
               ? fs::temp_directory_path() / ("lumo-game-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name())
               : Game::InheritedFolder()) {
  StartTheTestsClock();
}

GameTest::~GameTest() {
  if (!Game::InheritedFolder().empty()) return;
  // The server saves its accounts from a thread of its own: it ends before its folder goes.
  game.Stop();
  std::error_code error;
  fs::remove_all(game.Folder(), error);
  if (error) std::fprintf(stderr, "the test's folder %s stays: %s\n", game.Folder().c_str(), error.message().c_str());
}

void GameTest::SetUp() {
  // CTest finds the game tests by their suite's name, to run each alone; one that it missed would never run.
  const std::string_view suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  if (!suite.ends_with("GameTest")) {
    GTEST_FAIL() << "the suite of a game test is named ...GameTest, by which CTest finds it: " << suite;
  }
  if (::testing::UnitTest::GetInstance()->test_to_run_count() != 1) {
    GTEST_SKIP() << "a game test boots the whole client and runs in a process of its own (ctest -R game.)";
  }
}

void GameTest::TearDown() {
  for (const std::string& line : game.Exceptions()) ADD_FAILURE() << "logged exception: " << line;
}

}  // namespace LumoGame::testing
