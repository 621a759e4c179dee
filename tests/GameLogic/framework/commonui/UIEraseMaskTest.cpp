/*
 * These tests scratch a small cover with a brush and check which pixels turn clear, when the
 * scratch counts as finished and how the cover is restored. Points go in as screen positions
 * through CheckPoint, and the results are read from the working texture's alpha. SetCleanRect
 * comes first, as it names the area whose clearing is judged.
 */
#include "GameLogic/framework/commonui/UIEraseMask.h"

#include <gtest/gtest.h>

#include "Engine/ui/UiTest.h"

namespace LumoGame {
namespace {

class UIEraseMaskTest : public engine::ui::testing::UiTest {
 protected:
  UIEraseMaskTest() {
    cover = &Make("cover", nullptr, {20, 10});
    cover->AddComponent<engine::ui::RawImage>();
    auto pristine = std::make_shared<engine::Texture>(20, 10, std::vector<engine::Color32>(200, {200, 180, 90, 255}));
    mask.InitMaskParam(*cover, engine::ui::RectTransform::Of(*cover), 20, 10, pristine, 3, 0, 0, 50,
                       [this] { ++overs; });
    canvas->Prepare(true);
  }
  // A point of the cover's local space as a screen point (pixels, y up).
  engine::Vec2 At(engine::Vec2 local) const {
    engine::Vec2 window = Screen(local);
    return {window.x, static_cast<float>(engine::ui::UiScreen::Size().y) - window.y};
  }
  // Counts fully transparent pixels only; a partly faded one does not add to it.
  int Clear() const {
    int n = 0;
    for (const auto& p : mask.WorkingTexture()->Pixels()) n += p.a == 0;
    return n;
  }

  engine::Node* cover = nullptr;
  UIEraseMask mask;
  int overs = 0;
};

TEST_F(UIEraseMaskTest, TheBrushClearsAroundTheFingerAndStopsAtTheTexturesEdge) {
  mask.SetCleanRect({{0, 0, 20, 10}});
  EXPECT_EQ(mask.CheckEraseState(), UIEraseMaskStateEnum::ToBeStarted);
  mask.CheckPoint(At({0, 0}));
  int centre = Clear();
  EXPECT_GT(centre, 10);
  EXPECT_EQ(mask.CheckEraseState(), UIEraseMaskStateEnum::NotFinished);

  // Next to the right and top edges the brush reaches past the texture: those pixels are skipped.
  mask.CheckPoint(At({9.5f, 4.5f}));
  EXPECT_GT(Clear(), centre);
  EXPECT_EQ(mask.WorkingTexture()->Pixels().size(), 200u);
}

TEST_F(UIEraseMaskTest, ClearingEnoughEndsTheScratchOnce) {
  mask.SetCleanRect({{0, 0, 10, 6}});
  // Six touches, two units apart from -5 to 5, run along the middle of the rect.
  for (float x = -5; x <= 5; x += 2) mask.CheckPoint(At({x, 0}));
  EXPECT_GT(mask.CheckRectClean({0, 0, 10, 6}), 50);
  // The second check finds the scratch already finished and must not report it again.
  mask.CheckEraseProgress();
  mask.CheckEraseProgress();
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(mask.CheckEraseState(), UIEraseMaskStateEnum::Finished);

  mask.RefreshShow();  // a fresh cover
  EXPECT_EQ(Clear(), 0);
  EXPECT_TRUE(cover->ActiveSelf());
}

}  // namespace
}  // namespace LumoGame
