#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {
constexpr float kNotchInset = 50;
// A band never shrinks below a third of the screen, however tall the strips of a squat window are.
constexpr float kLeastBandShare = 1.0f / 3.0f;
}  // namespace

float BattleScreenFrame::CanvasHeight(int32_t screenWidth, int32_t screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return kDesignHeight;
  const float widthMatched = kDesignWidth * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  return std::max(kDesignHeight, widthMatched);
}

BattleScreenBand BattleScreenFrame::Band(int32_t screenWidth, int32_t screenHeight, float topInset) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  const float canvas = CanvasHeight(screenWidth, screenHeight);
  const float top = kTopStrip + std::max(0.0f, topInset);
  const float share = std::max(kLeastBandShare, (canvas - top - kBottomControls) / canvas);
  // The strips keep their ratio when the band is held at its least share.
  const float covered = 1 - share;
  const float topShare = covered * top / (top + kBottomControls);
  const float bottomShare = covered - topShare;
  BattleScreenBand band;
  band.width = screenWidth;
  band.height = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(screenHeight) * share)));
  band.centreRise = (bottomShare - topShare) * 0.5f;
  return band;
}

float BattleScreenFrame::TopInset() {
  if (ZavPlatform::IsMiniGameScreen()) return static_cast<float>(UISys::MiniGameScreenOffset());
  return ZavPlatform::IsNotchScreen() ? kNotchInset : 0;
}

BattleScreenBand BattleScreenFrame::CurrentBand() { return Band(UISys::ScreenWidth, UISys::ScreenHeight, TopInset()); }

}  // namespace LumoGame
