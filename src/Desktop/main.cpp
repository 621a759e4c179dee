// The desktop program: options, the window (or a headless target), and the frame loop.

#include <CLI/CLI.hpp>

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/core/Memory.h"
#include "Engine/image/Image.h"
#include "Engine/input/EventPump.h"
#include "Engine/net/Poll.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Platform.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UiInputBridge.h"
#include "Engine/window/Screen.h"
#include "Engine/window/Window.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/framework/boot/BootScenes.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/boot/GameMain.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"
#include "GameLogic/framework/platform/voice/VoiceCapture.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  int width = 750;
  int height = 1334;
  // The version check and the account services ask this server; content downloads come from the address it answers.
  std::string server;
  std::string dataDir;
  std::string packageDir;
  std::string voiceInput;
};

// Headless runs without --frames stop after this many.
constexpr int kDefaultHeadlessFrames = 60;

struct Target {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderDevice> device;
};

Target OpenTarget(const Options& options) {
  Target target;
  if (options.headless) {
    target.device = engine::RenderDevice::Offscreen(options.width, options.height);
    engine::Screen::Set({options.width, options.height}, 96);
    return target;
  }
  engine::WindowOptions windowOptions;
  windowOptions.size = {options.width, options.height};
  target.window = engine::Window::Open(windowOptions);
  target.device = engine::RenderDevice::ForWindow(*target.window);
  return target;
}

int SaveScreenshot(engine::RenderSystem& render, const std::string& path);

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// Ctrl-C and a polite kill end the game at the next frame, as closing its window does. The handlers are set
// whatever the game was started with: a shell starts its background commands with Ctrl-C ignored, and a terminal
// sends it to every process of the group, the development server beside the game included.
void QuitOnStopSignals(engine::World& world) {
  struct sigaction action{};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  world.AddHook(engine::Phase::BeginFrame, [&world] {
    if (g_stopSignal != 0) world.Quit();
  });
}

// Every few seconds, the pages that freed memory leaves inside the heap go back to the system.
void ReturnFreePagesNowAndThen(engine::World& world) {
  constexpr int kFrames = 300;
  auto frame = std::make_shared<int>(0);
  world.AddHook(engine::Phase::EndFrame, [frame] {
    if (++*frame % kFrames == 0) engine::ReturnFreePages();
  });
}

int RunFrames(engine::World& world, engine::RenderSystem& render, const Options& options) {
  ReturnFreePagesNowAndThen(world);
  int frames = options.frames > 0 ? options.frames : (options.headless ? kDefaultHeadlessFrames : 0);
  if (frames == 0) {
    if (!options.screenshot.empty()) {
      // The frame in which quitting was asked for is still drawn: that one is the last.
      world.AddHook(engine::Phase::BeginFrame, [&world, &render] {
        if (world.QuitRequested()) {
          render.RequestCapture();
        }
      });
    }
    world.Run();
  } else {
    for (int i = 0; i < frames && !world.QuitRequested(); ++i) {
      if (i == frames - 1 && !options.screenshot.empty()) {
        render.RequestCapture();
      }
      world.Step();
    }
  }
  return options.screenshot.empty() ? 0 : SaveScreenshot(render, options.screenshot);
}

int SaveScreenshot(engine::RenderSystem& render, const std::string& path) {
  auto frame = render.TakeCapture();
  if (!frame) {
    std::fprintf(stderr, "lumo: the run ended before the last frame; no screenshot\n");
    return 1;
  }
  if (auto error = engine::SavePng(*frame, path)) {
    std::fprintf(stderr, "lumo: %s\n", error->message.c_str());
    return 1;
  }
  std::printf("lumo: screenshot saved to %s\n", path.c_str());
  return 0;
}

// The boot's folders, and the server that the version check and the account services ask, from the options.
void ConfigureBoot(const Options& options, const std::filesystem::path& programDir) {
  std::filesystem::path data =
      options.dataDir.empty() ? engine::platform::DataFolder() : std::filesystem::path(options.dataDir);
  std::filesystem::path package =
      options.packageDir.empty() ? programDir.parent_path() / "package" : std::filesystem::path(options.packageDir);
  // The client's saved settings and device token live in the same folder as its content.
  if (!options.dataDir.empty()) engine::platform::SetDataFolder(std::filesystem::absolute(data));
  LumoGame::ReleaseUtil::SetDataDir(std::filesystem::absolute(data).generic_string());
  LumoGame::ReleaseUtil::SetStreamingAssetsDir(std::filesystem::absolute(package).generic_string());
  if (options.server.empty()) return;
  LumoGame::PlatformConfigMgr::UseServiceOrigin(options.server);
}

int Run(const Options& options) {
  std::string reason;
  if (!options.headless && !engine::Window::DisplayAvailable(&reason)) {
    std::fprintf(stderr, "lumo: %s. Run under a display (for example xvfb-run), or pass --headless.\n", reason.c_str());
    return 2;
  }
  LumoGame::BattleSortingLayers::Install();
  engine::World world;
  Target target = OpenTarget(options);
  engine::EventPump pump(world, target.window.get());
  engine::net::NetPump net(world);
  engine::ui::UiInputBridge uiInput(world);
  engine::TriggerSystem triggers(world);
  engine::RenderSystem render(world, *target.device);
  LumoGame::RegisterBootScenes(world);
  world.LoadScene(LumoGame::DIrevStartup::kSceneName);
  // After the window and the event system, which would otherwise put their own in place.
  QuitOnStopSignals(world);
  int status = RunFrames(world, render, options);
  if (g_stopSignal != 0) return 128 + g_stopSignal;  // as the shell reports a command that a signal ended
  return LumoGame::GameMain::s_exitCode != 0 ? LumoGame::GameMain::s_exitCode : status;
}

}  // namespace

int main(int argc, char** argv) {
  engine::ReturnLargeBlocksToTheSystem();
  CLI::App app{"Lumo: the game client"};
  Options options;
  app.add_flag("--headless", options.headless, "Draw off-screen with the software renderer; no window");
  app.add_option("--frames", options.frames,
                 "Run this many frames on a stepped clock, then exit (headless default: 60)")
      ->check(CLI::Range(1, 100000000));
  app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
  app.add_option("--width", options.width, "Window width (scaled down to fit the display)")
      ->check(CLI::Range(16, 8192));
  app.add_option("--height", options.height, "Window height (scaled down to fit the display)")
      ->check(CLI::Range(16, 8192));
  app.add_option("--server", options.server,
                 "The address of the game's services, such as the development server's (http://127.0.0.1:PORT); "
                 "by default the addresses of the packaged configuration");
  app.add_option("--data", options.dataDir,
                 "The writable data folder, where updated content and saved settings are kept (default: the "
                 "user's XDG data folder, lumo)");
  app.add_option("--voice-input", options.voiceInput,
                 "A WAV file that voice messages record in place of a microphone (16-bit PCM, any rate)")
      ->check(CLI::ExistingFile);
  app.add_option("--package", options.packageDir,
                 "The packaged files: the configuration Config.bytes, the start-up texts and the packaged content "
                 "(default: package beside the program's bin folder)");
  CLI11_PARSE(app, argc, argv);
  try {
    ConfigureBoot(options, std::filesystem::absolute(argv[0]).parent_path());
    if (!options.voiceInput.empty()) {
      LumoGame::DesktopVoiceService::Instance().SetCapture(
          std::make_unique<LumoGame::FileVoiceCapture>(std::filesystem::absolute(options.voiceInput).string()));
    }
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumo: %s\n", e.what());
    return 1;
  }
}
