#include <glm/gtc/epsilon.hpp>

#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.w, w, 0.01f);
  EXPECT_NEAR(r.h, h, 0.01f);
}

struct ScreenCase {
  glm::ivec2 screen;
  float match;
  float scale;
};

class CanvasScreens : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScreens, AnchorsAndPivotsPlaceRectanglesOnAScaledCanvas) {
  const ScreenCase& c = GetParam();
  UiScreen::SetSize(c.screen);
  canvas->SetMatchWidthOrHeight(c.match);
  canvas->Prepare(true);
  ASSERT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
  Vec2 size = RectTransform::Of(*canvasNode).Size();
  EXPECT_NEAR(size.x, c.screen.x / c.scale, 0.01f);
  EXPECT_NEAR(size.y, c.screen.y / c.scale, 0.01f);

  // Pinned to the top-right corner by its own top-right corner, 10 left and 20 down.
  auto& corner = RectTransform::Of(Make("corner", nullptr, {100, 50}));
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetAnchoredPosition({-10, -20});
  float s = c.scale;
  ExpectRect(corner.WorldRect(), c.screen.x - 110 * s, c.screen.y - 70 * s, 100 * s, 50 * s);

  // Stretched with insets, and a child centred in it by a pivot of (0, 0) at the anchor (0.5, 0.5).
  auto& panel = RectTransform::Of(Make("panel"));
  panel.SetAnchors({0, 0}, {1, 1});
  panel.SetOffsetMin({10, 20});
  panel.SetOffsetMax({-30, -40});
  ExpectRect(panel.GetRect(), -(size.x - 40) / 2, -(size.y - 60) / 2, size.x - 40, size.y - 60);
  auto& child = RectTransform::Of(Make("child", &panel.GetNode(), {20, 20}));
  child.SetPivot({0, 0});
  Vec2 panelCentre = panel.WorldRect().Center();
  ExpectRect(child.WorldRect(), panelCentre.x, panelCentre.y, 20 * s, 20 * s);

  // Collected vertices are screen pixels with y down.
  auto& image = corner.GetNode().AddComponent<Image>();
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), c.screen, {}};
  image.Collect(context);
  ASSERT_EQ(list.Vertices().size(), 4u);
  EXPECT_NEAR(list.Vertices()[0].position.x, c.screen.x - 110 * s, 0.01f);  // bottom-left
  EXPECT_NEAR(list.Vertices()[0].position.y, 70 * s, 0.01f);
  EXPECT_TRUE(list.Runs()[0].state.screenSpace);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScreens,
                         ::testing::Values(ScreenCase{{750, 1334}, 0, 1}, ScreenCase{{1080, 2400}, 0, 1.44f},
                                           ScreenCase{{1080, 2400}, 1, 2400.0f / 1334}));

TEST_F(UiTest, NestedCanvasesSortByTheirOwnAbsoluteOrder) {
  canvas->SetSortingOrder(10);
  auto& back = MakeImage("back");
  Node& popup = Make("popup");
  auto& inner = popup.AddComponent<Canvas>();
  inner.SetOverrideSorting(true);
  inner.SetSortingOrder(5);  // below the parent's 10: absolute, not relative
  auto& popupImage = popup.AddComponent<Image>();
  auto& front = MakeImage("front");

  // Collected in any order, the runs' keys give the draw order.
  DrawList probe;
  DrawContext c2{probe, Mat4(1), Mat4(1), Vec3(0), UiScreen::Size(), {}};
  for (Graphic* g : std::initializer_list<Graphic*>{&front, &popupImage, &back}) {
    g->Collect(c2);
  }
  std::vector<SortKey> keys;
  for (const auto& run : probe.Runs()) {
    keys.push_back(run.key);
  }
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_TRUE(SortKey::Before(keys[1], keys[2]));  // popup (order 5) before back (order 10)
  EXPECT_TRUE(SortKey::Before(keys[2], keys[0]));  // back before front, in hierarchy order
  EXPECT_EQ(Canvas::SortingCanvases().front(), canvas);
}

TEST_F(UiTest, MasksClipAndNestedMasksIntersect) {
  Node& outer = Make("outer", nullptr, {200, 200});
  outer.AddComponent<RectMask2D>();
  auto& innerRect = RectTransform::Of(Make("inner", &outer, {200, 200}));
  innerRect.SetAnchoredPosition({100, 100});
  innerRect.GetNode().AddComponent<RectMask2D>();
  auto& image = MakeImage("image", &innerRect.GetNode(), {400, 400});
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), UiScreen::Size(), {}};
  image.Collect(context);
  ASSERT_EQ(list.Runs().size(), 1u);
  // Outer covers x 275..475, y (down) 567..767; inner is shifted 100 right and up: the overlap is 100 x 100.
  EXPECT_EQ(list.Runs()[0].state.clip, (RectI{375, 567, 100, 100}));
  // Pointers outside the clip pass through.
  EXPECT_EQ(EventSystem::Current().Raycast({400, 700}), &image);
  EXPECT_EQ(EventSystem::Current().Raycast({300, 700}), nullptr);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(UiTest, GroupsFadeTheirGraphicsAndMeshEffectsRewriteVertices) {
  Node& panel = Make("panel");
  panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  auto& image = MakeImage("image", &panel);
  image.SetColor({1, 0, 0, 1});
  int calls = 0;
  image.GetNode().AddComponent<MeshModifier>().SetModifier([&calls](UiMesh& mesh) {
    ++calls;
    for (UiVertex& v : mesh.vertices) {
      v.position *= 2.0f;
    }
  });
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), UiScreen::Size(), {}};
  image.Collect(context);
  image.Collect(context);
  EXPECT_EQ(calls, 1);  // the mesh is kept between draws
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Vertices()[0].color, (Color32{255, 0, 0, 128}));
  EXPECT_FLOAT_EQ(list.Vertices()[2].position.x - list.Vertices()[0].position.x, 200);
}

}  // namespace
}  // namespace engine::ui
