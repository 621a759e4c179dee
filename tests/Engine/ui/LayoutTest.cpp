/*
 * Checks where the layout groups put their children and when that work is done. The tests build
 * small node trees, and most force a rebuild at once and compare sizes and positions with sums
 * worked out by hand. Other changes wait until the canvas is prepared or the world steps, and the
 * last test counts passes to show that an unchanged screen costs none. Padding is given as left,
 * right, top, bottom.
 */
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

TEST_F(UiTest, HorizontalGroupSharesSurplusByFlexibleWeightAfterAnImmediateRebuild) {
  Node& row = Make("row", nullptr, {500, 80});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({10, 20, 5, 5});
  group.SetSpacing(10);
  // Without forced expansion the flexible weights alone share the surplus, so the child of weight
  // 0 stays at its preferred 100.
  group.SetChildForceExpandWidth(false);
  auto addChild = [&](const char* name, float preferred, float flexible) -> RectTransform& {
    Node& child = Make(name, &row);
    auto& element = child.AddComponent<LayoutElement>();
    element.SetPreferredWidth(preferred);
    element.SetFlexibleWidth(flexible);
    return RectTransform::Of(child);
  };
  auto& fixed = addChild("fixed", 100, 0);
  auto& one = addChild("one", 50, 1);
  auto& three = addChild("three", 50, 3);

  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
  // 500 - 30 padding - 20 spacing - 200 preferred = 250 surplus, shared 1 : 3.
  EXPECT_FLOAT_EQ(fixed.Size().x, 100);
  EXPECT_FLOAT_EQ(one.Size().x, 50 + 62.5f);
  EXPECT_FLOAT_EQ(three.Size().x, 50 + 187.5f);
  EXPECT_FLOAT_EQ(one.Size().y, 70);  // controlled and expanded across: 80 - 10 padding
  // Left edges relative to the row's left edge: 10, 120, 242.5.
  float left = RectTransform::Of(row).WorldRect().x;
  EXPECT_FLOAT_EQ(fixed.WorldRect().x - left, 10);
  EXPECT_FLOAT_EQ(one.WorldRect().x - left, 120);
  // Each edge is the one before plus that child's width and a gap of 10: 10 + 100 + 10 = 120, then
  // 120 + 112.5 + 10 = 242.5.
  EXPECT_FLOAT_EQ(three.WorldRect().x - left, 242.5f);

  // Hiding a child gives its space to the others at the next rebuild.
  fixed.GetNode().SetActive(false);
  // The hidden child gives up its width of 100 and also one gap of 10, so the surplus grows from
  // 250 to 360.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
  EXPECT_FLOAT_EQ(one.Size().x, 50 + 90);  // 500 - 30 - 10 - 100 = 360, a quarter each
}

TEST_F(UiTest, VerticalGroupWithFitterSizesToWrappedTextAtTheGivenWidth) {
  Node& column = Make("column", nullptr, {200, 10});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(4);
  group.SetChildForceExpandHeight(false);
  // The column's own height of 10 is only a start: the fitter replaces it with the height its
  // children prefer.
  column.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto& title = Make("title", &column).AddComponent<Text>();
  title.SetFontSize(20);                               // 10 px a letter: 20 letters a line
  title.SetText("one two three four five six seven");  // wraps to two lines at 200
  Node& icon = Make("icon", &column);
  icon.AddComponent<LayoutElement>().SetPreferredHeight(30);

  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(column));
  EXPECT_FLOAT_EQ(title.Rect().Size().x, 200);
  // The height depends on the width: at 200 px "one two three four" takes 180, and "five" no
  // longer fits beside it.
  EXPECT_FLOAT_EQ(title.Rect().Size().y, 50);  // two lines of 25
  EXPECT_FLOAT_EQ(RectTransform::Of(column).Size().y, 50 + 4 + 30);

  // A longer text is laid out lazily before the next draw, not at once.
  title.SetText("one two three four five six seven eight nine ten eleven");
  // Still the old 50 + 4 + 30, since setting the text only leaves the layout to be done later.
  EXPECT_FLOAT_EQ(RectTransform::Of(column).Size().y, 84);
  canvas->Prepare(true);
  // Three lines of 25 now: "five six seven eight" is 20 letters and fills the 200 px exactly,
  // which leaves the rest for a third line.
  EXPECT_FLOAT_EQ(RectTransform::Of(column).Size().y, 75 + 4 + 30);
}

TEST_F(UiTest, GridPlacesCellsRowByRowWithAFixedColumnCount) {
  Node& grid = Make("grid", nullptr, {400, 400});
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize({80, 60});
  layout.SetSpacing({10, 5});
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Four columns would fit, as 4 + 4 * 80 + 3 * 10 = 354 is under 400, so the fifth cell lands in
  // the second column only if this count is obeyed.
  layout.SetConstraintCount(3);
  layout.SetPadding({4, 0, 6, 0});
  grid.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) {
    cells.push_back(&RectTransform::Of(Make("cell" + std::to_string(i), &grid)));
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(grid));
  engine::Rect g = RectTransform::Of(grid).WorldRect();
  // Five cells in threes make two rows: 6 + 120 + 5 = 131, in place of the 400 given at the start.
  EXPECT_FLOAT_EQ(g.h, 6 + 60 * 2 + 5);
  engine::Rect fifth = cells[4]->WorldRect();
  EXPECT_FLOAT_EQ(fifth.w, 80);
  EXPECT_FLOAT_EQ(fifth.x - g.x, 4 + 90);                    // second column
  // World y grows upwards, so the distance from the top is taken between the two top edges: 6 + 60
  // + 5 = 71.
  EXPECT_FLOAT_EQ(g.y + g.h - (fifth.y + fifth.h), 6 + 65);  // second row
}

TEST_F(UiTest, AnUnchangedScreenDoesNoLayoutOrTextWork) {
  Node& column = Make("column", nullptr, {300, 300});
  column.AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 5; ++i) {
    Make("label" + std::to_string(i), &column).AddComponent<Text>().SetText("label " + std::to_string(i));
  }
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), UiScreen::Size(), {}};
  auto texts = column.GetComponentsInChildren<Text>();
  // One frame: the step, then a collection into an emptied list, without which the triangles of
  // earlier frames would add up.
  auto frame = [&] {
    world.Step();
    list.Clear();
    for (Text* t : texts) {
      t->Collect(context);
    }
  };
  frame();
  // A glyph is two triangles and the space draws none, so five labels make 60.
  EXPECT_EQ(list.TriangleCount(), 5u * 6 * 2);  // "label N": six glyphs and a space
  // The first frame has to lay everything out, so counting starts after it.
  UiStats::Reset();
  for (int i = 0; i < 10; ++i) {
    frame();
  }
  EXPECT_EQ(UiStats::Get().layoutPasses, 0);
  EXPECT_EQ(UiStats::Get().textLayouts, 0);
  EXPECT_EQ(UiStats::Get().meshRebuilds, 0);
  // A single changed label must move the counters again, which shows that the zeros above come
  // from idle frames and not from counters that never run.
  texts[0]->SetText("changed");
  frame();
  EXPECT_GT(UiStats::Get().layoutPasses, 0);
  EXPECT_GT(UiStats::Get().textLayouts, 0);
}

}  // namespace
}  // namespace engine::ui
