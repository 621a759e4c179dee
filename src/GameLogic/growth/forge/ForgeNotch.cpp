/*
 * Settles on one vertical offset, then applies it to the container and the bar. The mini-game
 * check comes first, so its offset wins even on a screen that also has a notch.
 */
#include "GameLogic/growth/forge/ForgeNotch.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

constexpr int32_t kNotchOffset = 50;

}  // namespace

void FitForgeNotch(engine::Node& notchTop, engine::Node& container) {
  int32_t offset = 0;
  if (ZavPlatform::IsMiniGameScreen()) {
    offset = UISys::MiniGameScreenOffset();
  } else if (ZavPlatform::IsNotchScreen()) {
    offset = kNotchOffset;
  }
  if (auto* rect = container.GetComponent<engine::ui::RectTransform>()) {
    if (offset != 0) {
      // An offset of 50 puts the container's top at -50 and takes 50 from its height. The 375 is
      // half of the 750 width.
      rect->SetOffsetMax({375, static_cast<float>(-offset)});
      rect->SetSizeDelta({750, static_cast<float>(-offset)});
    } else {
      rect->SetAnchoredPosition({0, 0});
    }
  }
  if (offset != 0) {
    if (auto* bar = notchTop.GetComponent<engine::ui::RectTransform>())
      bar->SetSizeDelta({750, static_cast<float>(offset)});
  }
  // Runs for a zero offset too, so a bar left active in the layout is hidden.
  notchTop.SetActive(offset != 0 && !ZavPlatform::IsMiniGameScreen());
}

}  // namespace LumoGame
