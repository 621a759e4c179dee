// The desktop program: options, the window (or a headless target), and the frame loop.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "Desktop/DemoScene.h"
#include "Engine/core/Log.h"
#include "Engine/image/Image.h"
#include "Engine/input/EventPump.h"
#include "Engine/net/Poll.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UiInputBridge.h"
#include "Engine/window/Screen.h"
#include "Engine/window/Window.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  int width = 750;
  int height = 1334;
  // TODO(boot): the version check asks this server, and content downloads come from the address it answers.
  std::string server;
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

int RunFrames(engine::World& world, engine::RenderSystem& render, const Options& options) {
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

int Run(const Options& options) {
  std::string reason;
  if (!options.headless && !engine::Window::DisplayAvailable(&reason)) {
    std::fprintf(stderr, "lumo: %s. Run under a display (for example xvfb-run), or pass --headless.\n", reason.c_str());
    return 2;
  }
  engine::SortingLayers::Set({"MapBackground", "Shadow", "Actor", "Default"});
  engine::World world;
  Target target = OpenTarget(options);
  engine::EventPump pump(world, target.window.get());
  engine::net::NetPump net(world);
  engine::ui::UiInputBridge uiInput(world);
  engine::TriggerSystem triggers(world);
  engine::RenderSystem render(world, *target.device);
  lumo::desktop::BuildDemoScene(world);
  return RunFrames(world, render, options);
}

}  // namespace

int main(int argc, char** argv) {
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
                 "The address of the game's services, such as the development server's (http://127.0.0.1:PORT)");
  CLI11_PARSE(app, argc, argv);
  try {
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lumo: %s\n", e.what());
    return 1;
  }
}
