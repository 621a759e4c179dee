#pragma once

// The battle HUD covers a strip at the top of the screen (gold, kills, clock, progress, the boss bar and the
// buttons beside them) and the controls at its bottom (the move stick, the skills, the summon, the forms and the MP
// bar). The fight is framed in the open band between them: a battle's screen record is the band, so the kernel's
// camera box, the rectangle in which the hero finds what she fights, is what the player sees clear of the HUD, and
// the battle camera shows that box in the band.

#include <cstdint>

namespace LumoGame {

struct BattleScreenBand {
  // The band in screen pixels; the screen record a battle carries.
  int32_t width = 0;
  int32_t height = 0;
  // The height of the band's centre above the screen's centre, as a part of the screen's height.
  float centreRise = 0;
};

class BattleScreenFrame {
 public:
  // The HUD's strips in canvas units of the design screen (750 wide, 1334 tall). The top strip ends under the
  // world boss's damage panel, the lowest of its widgets; the bottom controls end over the forms' buttons and the
  // move stick's base.
  static constexpr float kTopStrip = 230;
  static constexpr float kBottomControls = 520;
  static constexpr float kDesignWidth = 750;
  static constexpr float kDesignHeight = 1334;

  // The band of a screen of the given pixels, whose top strip is pushed down by the notch inset (canvas units).
  static BattleScreenBand Band(int32_t screenWidth, int32_t screenHeight, float topInset);
  // The band of the game's screen as it stands.
  static BattleScreenBand CurrentBand();
  // The canvas's height in its own units: the canvas keeps the design width on a screen taller than the design
  // screen and the design height on a wider one.
  static float CanvasHeight(int32_t screenWidth, int32_t screenHeight);
  // The notch or mini-game inset at the top of the battle screens, in canvas units.
  static float TopInset();
};

}  // namespace LumoGame
