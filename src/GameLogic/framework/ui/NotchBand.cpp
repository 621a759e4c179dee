/*
 * Lays out the notch bar and the content from one offset, where the mini-game test comes first and
 * wins over the notch test.
 */
#include "GameLogic/framework/ui/NotchBand.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

constexpr int32_t kNotchOffset = 50;

}  // namespace

void FitNotchBand(engine::Node& notchTop, engine::Node& container) {
  const bool miniGame = ZavPlatform::IsMiniGameScreen();
  const int32_t notch = miniGame ? UISys::MiniGameScreenOffset() : ZavPlatform::IsNotchScreen() ? kNotchOffset : 0;
  auto& content = engine::ui::RectTransform::Of(container);
  if (notch == 0) {
    notchTop.SetActive(false);
    content.SetAnchoredPosition({0, 0});
    return;
  }
  notchTop.SetActive(!miniGame);
  // With an offset of 50 the bar becomes 750 by 50, and the content's top offset and height delta
  // both become -50.
  engine::ui::RectTransform::Of(notchTop).SetSizeDelta({750, static_cast<float>(notch)});
  content.SetOffsetMax({375, static_cast<float>(-notch)});
  content.SetSizeDelta({750, static_cast<float>(-notch)});
}

}  // namespace LumoGame
