/*
 * These tests move a scroll view's content to centre one of its pages, at once, by gliding or
 * after a swipe, and check the darkened look of an image. The fixture wires the aid to a
 * three-page view and records the indices from its two callbacks. Each test calls Init first,
 * since that ties the aid to the view and sets the swipe threshold; Glide and Swipe then stand in
 * for frames and fingers.
 */
#include "GameLogic/framework/commonui/UICenterOnChild.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/UiTest.h"
#include "GameLogic/framework/commonui/UIImageCucoloris.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {
namespace {

// A 300-wide view over three pages whose centres sit at -200, 0 and 200 in the content.
class UICenterOnChildTest : public engine::ui::testing::UiTest {
 protected:
  UICenterOnChildTest() {
    engine::Node& view = Make("view", nullptr, {300, 100});
    scroll = &view.AddComponent<engine::ui::ScrollRect>();
    engine::Node& contentNode = Make("content", &view, {600, 100});
    content = &engine::ui::RectTransform::Of(contentNode);
    scroll->SetContent(content);
    for (float x : {-200.0f, 0.0f, 200.0f}) {
      engine::ui::RectTransform::Of(Make("page", &contentNode, {100, 100})).SetAnchoredPosition({x, 0});
    }
    aid.SetCallback([this](int32_t index) { targets.push_back(index); });
    aid.SetOnEndMovingCallback([this](int32_t index) { ended.push_back(index); });
  }
  // The frame time is shared by the whole process, so the value that Glide sets must not reach
  // later tests.
  ~UICenterOnChildTest() override { GameTime::deltaTime = 0; }

  // Updates the aid by hand at 30 frames a second. The cap of 300 steps, ten seconds, ends the
  // loop even if a glide never settles.
  void Glide() {
    GameTime::deltaTime = 1.0f / 30;
    for (int i = 0; i < 300 && aid.IsMoving(); ++i) aid.Update();
  }
  // The pointer data stays at its defaults, so the swipe shows only in how far the content moved
  // between start and end.
  void Swipe(float dx) {
    engine::ui::PointerEventData data;
    aid.OnStartDrag(data);
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vec2(dx, 0));
    aid.OnDrag(data);
    aid.OnEndDrag(data);
  }

  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RectTransform* content = nullptr;
  UICenterOnChild aid;
  std::vector<int32_t> targets, ended;
};

TEST_F(UICenterOnChildTest, CentringMovesAtOnceOrGlidesAndIgnoresMissingChildren) {
  aid.Init(*scroll, 50);
  aid.CenterOnChild(2, true);
  // Page 2 sits at +200 in the content, so the content has to stand at -200 to bring it to the
  // middle.
  EXPECT_NEAR(content->AnchoredPosition().x, -200, 1e-3);
  aid.CenterOnChild(3, true);  // one past the last child
  EXPECT_EQ(targets, (std::vector<int32_t>{2}));

  aid.CenterOnChild(0, false);
  EXPECT_TRUE(aid.IsMoving());
  Glide();
  EXPECT_FALSE(aid.IsMoving());
  EXPECT_NEAR(content->AnchoredPosition().x, 200, 1);
  // The jump to page 2 reported a target but no end of movement; only the glide adds an entry
  // here.
  EXPECT_EQ(ended, (std::vector<int32_t>{0}));
}

TEST_F(UICenterOnChildTest, SwipesPageWithinTheChildrenAndSnapFindsTheClosest) {
  aid.Init(*scroll, 50);
  aid.CenterOnChild(0, true);
  Swipe(80);  // to the right on the first page: stays, glides back
  EXPECT_EQ(aid.TargetIndex(), 0);
  Glide();
  EXPECT_NEAR(content->AnchoredPosition().x, 200, 1);
  Swipe(-80);
  EXPECT_EQ(aid.TargetIndex(), 1);
  // No Glide runs since the last swipe, so the content stands near 200 - 80 - 20 = 100, between
  // pages 0 and 1, and the target must still hold.
  Swipe(-20);  // below the threshold
  EXPECT_EQ(aid.TargetIndex(), 1);
  Glide();
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 1);

  UICenterOnChild snap;
  snap.Init(*scroll, 0);
  content->SetAnchoredPosition({-140, 0});  // page 2 is 60 from the centre, page 1 is 140
  engine::ui::PointerEventData data;
  // The drag ends without a start, so the page is chosen from where the content stands.
  snap.OnEndDrag(data);
  EXPECT_EQ(snap.TargetIndex(), 2);
}

TEST_F(UICenterOnChildTest, TheShadowLookDarkensAnImageAndGivesItsColourBack) {
  auto& image = Make("cell", nullptr, {40, 40}).AddComponent<engine::ui::Image>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<engine::Texture>(4, 4);
  sprite->region = {0, 0, 4, 4};
  image.SetSprite(sprite);
  image.SetColor({1, 0.5f, 1, 1});
  UIImageCucoloris shadow(image);
  shadow.ApplyChange(true);
  shadow.ApplyChange(true);  // twice keeps the image's own colour to go back to
  EXPECT_TRUE(image.Grey());
  // Green starts at 0.5, so this tells a scaled own colour from a fixed shadow colour; darkening
  // twice would multiply by the brightness again.
  EXPECT_NEAR(image.GetColor().g, 0.5f * UIImageCucoloris::CucolorisMat().brightness, 1e-5);
  shadow.ApplyChange(false);
  EXPECT_FALSE(image.Grey());
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0.5f, 1, 1}));
  EXPECT_EQ(UIImageCucoloris::GetMat(false), nullptr);
}

}  // namespace
}  // namespace LumoGame
