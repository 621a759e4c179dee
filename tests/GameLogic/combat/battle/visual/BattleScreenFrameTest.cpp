// The band a battle is framed in: the screen less the HUD's top strip and its bottom controls, on the design
// screen, a tall phone, a desktop window wider than the design, a notch and an inset that would leave too little.

#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"

#include <gtest/gtest.h>

namespace LumoGame {
namespace {

struct BandCase {
  const char* screen;
  int32_t width;
  int32_t height;
  float inset;
  int32_t bandHeight;
  float centreRise;
};

class BattleScreenFrameTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BattleScreenFrameTest, TheBandIsTheScreenLessTheHudsStrips) {
  const BandCase& c = GetParam();
  const BattleScreenBand band = BattleScreenFrame::Band(c.width, c.height, c.inset);
  EXPECT_EQ(band.width, c.width) << c.screen;
  EXPECT_EQ(band.height, c.bandHeight) << c.screen;
  EXPECT_NEAR(band.centreRise, c.centreRise, 1e-4) << c.screen;
}

// The design screen: 1334 - 230 - 520 = 584, its centre (520 - 230) / 2 = 145 over the screen's. A phone taller
// than the design keeps the design width, so its canvas is 750 × 2340 / 1080 = 1625 high and the strips take
// less of it; a desktop window wider than the design keeps the design height.
INSTANTIATE_TEST_SUITE_P(Screens, BattleScreenFrameTest,
                         ::testing::Values(BandCase{"design", 750, 1334, 0, 584, 145.0f / 1334},
                                           BandCase{"phone", 1080, 2340, 0, 1260, 145.0f / 1625},
                                           BandCase{"window", 1280, 1024, 0, 448, 145.0f / 1334},
                                           BandCase{"notch", 750, 1334, 50, 534, 120.0f / 1334},
                                           // A mini-game inset of 300 would leave a fifth open: a third stays open, and
                                           // the strips keep their ratio (530 to 520).
                                           BandCase{"deep inset", 750, 1334, 300, 445, (520.0f - 530.0f) / 1050 / 3}));

TEST(BattleScreenFrame, AScreenOfNoSizeHasNoBand) {
  const BattleScreenBand band = BattleScreenFrame::Band(0, 0, 0);
  EXPECT_EQ(band.width, 0);
  EXPECT_EQ(band.height, 0);
}

}  // namespace
}  // namespace LumoGame
