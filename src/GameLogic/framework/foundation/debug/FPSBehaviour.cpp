/*
 * Measures the frame rate over short windows of real time and draws it with other runtime figures.
 * Update adds to accum and frames on each frame; RefreshLoop, started once in Start, lets Refresh
 * turn them into the cached line sFPS and zero them. OnGUI draws that cached line, so the memory,
 * resource and pool figures are gathered once per refresh and not on each draw.
 */
#include "GameLogic/framework/foundation/debug/FPSBehaviour.h"

#include <algorithm>

#include "Engine/core/Memory.h"
#include "Engine/core/QualitySettings.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/tasks/TaskHost.h"
#include "Engine/window/Screen.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "Support/Format.h"

namespace LumoGame {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

std::string MemoryText() {
  // Whole mebibytes, rounded down: 5,000,000 bytes shows as 4.
  int64_t mib = engine::HeapBytesInUse() / 1048576;
  if (GameCoreConfig::RunScriptMode) {
    return lumo::Format("L{0}-{1}:{2}", mib, ZResources::GetScriptMemUsed() / 1024, ZResources::IsScriptGcRunning());
  }
  return lumo::Format("C{0}", mib);
}

std::string ResourceText() {
  // Asset bundles take precedence over the WebGL figure; when neither applies, the empty text adds
  // nothing to the line.
  if (ZResources::IsUseAssetBundle()) {
    return lumo::Format("A({0}-{1}-{2})", ZResources::GetAllAssetBundleCount(), ZWebGLHelper::GetPreloadResourceCount(),
                        ZResources::GetAssetBundleLoadingStackCount());
  }
  if (ZPlatform::IsWebGLMode()) {
    return lumo::Format("P({0})", ZWebGLHelper::GetPreloadResourceCount());
  }
  return "";
}

std::string PoolText() {
  return lumo::Format("GP({0}-{1}-{2}-{3})", ZResources::GetGoPoolObjectCount(), ZResources::GetCacheResourceCount(),
                      ZResources::GetDelayFreeObjectCount(), ZResources::GetFreedDelayCount());
}

}  // namespace

void FPSBehaviour::Start() {
  GetNode().GetOrAddComponent<engine::TaskHost>().StartTask("FPS", RefreshLoop(lumo::Ref<FPSBehaviour>(this)));
}

void FPSBehaviour::Update() {
  // The frame's real duration. Scaled time divided by the time scale is the same figure, but 0 / 0 while the
  // game is paused, which would leave the panel at NaN.
  accum += engine::Time::UnscaledDeltaTime();
  ++frames;
}

// The reference is tested again after each wait, so the loop ends once the component is gone.
engine::Task FPSBehaviour::RefreshLoop(lumo::Ref<FPSBehaviour> self) {
  while (self) {
    // Until some time has been counted, Refresh would divide by zero or by almost nothing, so the
    // loop checks again on the next frame.
    if (self->accum < 0.01f) {
      co_await engine::NextFrame();
      continue;
    }
    self->Refresh();
    // Real time as well: a paused game still has a frame rate to show.
    co_await engine::WaitUnscaledSeconds(self->frequency);
  }
}

void FPSBehaviour::Refresh() {
  // 30 frames in 0.5 seconds give 60.
  float fps = static_cast<float>(frames) / accum;
  std::string number = lumo::FormatValue(fps, "F" + std::to_string(std::clamp(nbDecimal, 0, 10)));
  // Placeholders go by index, not position: the target frame rate is argument 6 but stands third
  // inside Q(...). An argument inserted in the middle shifts the later ones.
  sFPS = lumo::Format("{0}Q({1}-{2}-{6})M({3}){4}{5}{7}", number, engine::QualitySettings::GetQualityLevel(),
                      engine::QualitySettings::VSyncCount(), MemoryText(), ResourceText(), PoolText(),
                      engine::Time::TargetFrameRate(), m_customText);
  color = fps > 20 ? kGrey : kRed;
  // Both reset together, so the next rate covers only its own window.
  accum = 0;
  frames = 0;
}

std::string FPSBehaviour::ShownText() const {
  float delta = engine::Time::DeltaTime();
  // A paused game has a delta of 0, which gives 10000 here instead of a division by zero; a delta
  // of 0.0625 gives 16.
  int current = delta > 0.00001f ? static_cast<int>(1 / delta) : 10000;
  return sFPS + "/" + std::to_string(current);
}

void FPSBehaviour::OnGUI() {
  if (!style) {
    style = engine::gui::Gui::Skin().label;
    style->textColor = engine::colors::White;
    style->alignment = engine::TextAnchor::MiddleCenter;
    style->fontSize = 12;
  }
  engine::gui::Gui::SetColor(color);
  // The returned rectangle is stored, so a drag carries over to the next draw.
  startRect = engine::gui::Gui::Window(0, startRect, [this](int) { DrawWindow(); }, "");
}

void FPSBehaviour::DrawWindow() {
  engine::gui::Gui::Label({0, 0, startRect.w, startRect.h}, ShownText(), *style);
  if (allowDrag) {
    auto screen = engine::Screen::Size();
    // The drag area is as large as the screen, so the window can be gripped anywhere on it.
    engine::gui::Gui::DragWindow({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)});
  }
}

}  // namespace LumoGame
