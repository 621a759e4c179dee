#include <algorithm>
#include <set>

#include "Engine/ui/LoopListView.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

class LoopListTest : public UiTest {
 protected:
  LoopListTest() {
    Node& view = MakeImage("list", nullptr, {400, 1000}).GetNode();
    view.AddComponent<RectMask2D>();
    scroll = &view.AddComponent<ScrollRect>();
    Node& content = Make("content", &view);
    scroll->SetContent(&RectTransform::Of(content));
    for (const char* name : {"short", "tall"}) {
      Make(name, &content, {400, 50}).AddComponent<Text>();
    }
    list = &view.AddComponent<LoopListView>();
  }

  static float HeightOf(int index) { return 40.0f + static_cast<float>((index * 37) % 90); }

  // Rows of uneven height from two templates; null from `end` on.
  Node* Row(LoopListView& view, int index) {
    if (index >= end) {
      return nullptr;
    }
    Node* row = view.NewListViewItem(index % 3 == 0 ? "tall" : "short");
    row->GetComponent<Text>()->SetText("row " + std::to_string(index));
    RectTransform::Of(*row).SetSizeDelta({0, HeightOf(index)});
    made.insert(row->InstanceId());
    return row;
  }

  // Drags the list up (towards later rows) by `pixels` of screen, then lets it coast.
  void Fling(float pixels, int coastFrames = 30) {
    Drag({375, 1100}, {375, 1100 - pixels}, 8);
    for (int i = 0; i < coastFrames; ++i) {
      world.Step();
      maxShown = std::max(maxShown, list->ShownItemCount());
    }
  }

  int LastShownIndex() const {
    int last = -1;
    for (Node* n : list->ShownItems()) {
      last = std::max(last, n->GetComponent<LoopListItem>()->ItemIndex());
    }
    return last;
  }

  // The bottom of the last row, measured from the viewport's bottom (0: flush).
  float GapBelowLastRow() const {
    Node* last = list->ShownItemByIndex(LastShownIndex());
    return RectTransform::Of(*last).WorldRect().y - RectTransform::Of(scroll->GetNode()).WorldRect().y;
  }

  ScrollRect* scroll = nullptr;
  LoopListView* list = nullptr;
  int end = INT32_MAX;
  int maxShown = 0;
  std::set<int64_t> made;
};

TEST_F(LoopListTest, DraggingThroughAThousandUnevenRowsKeepsLiveRowsBoundedAndStopsAtTheLast) {
  list->InitListView(1000, [this](LoopListView& v, int i) { return Row(v, i); });
  ASSERT_NE(list->ShownItemByIndex(0), nullptr);
  // Rows span the view across.
  EXPECT_FLOAT_EQ(RectTransform::Of(*list->ShownItemByIndex(0)).WorldRect().w,
                  RectTransform::Of(scroll->GetNode()).WorldRect().w);
  for (int i = 0; i < 200 && LastShownIndex() < 999; ++i) {
    Fling(900);
  }
  ASSERT_EQ(LastShownIndex(), 999);
  Fling(900, 120);  // past the end: the elastic edge brings it back
  EXPECT_EQ(LastShownIndex(), 999);
  EXPECT_NEAR(GapBelowLastRow(), 0, 1);
  // Rows of at least 40 in a view of 1000: never more than 25 in sight plus one at each edge.
  EXPECT_LE(maxShown, 27);
  EXPECT_LE(made.size(), 40u);  // rows are reused, not made anew
  // Back to the top by a jump.
  list->MovePanelToItemIndex(0);
  EXPECT_NE(list->ShownItemByIndex(0), nullptr);
  EXPECT_NEAR(RectTransform::Of(*list->ShownItemByIndex(0)).WorldRect().Max().y,
              RectTransform::Of(scroll->GetNode()).WorldRect().Max().y, 0.5f);
}

// The wheel brings on a recycling list's rows a notch at a time, as far as its last row, where it stretches no
// further than the rubber band lets it and springs back to show the last row at the bottom.
TEST_F(LoopListTest, TheWheelRunsThroughTheRowsToTheLastAndSpringsBackThere) {
  end = 60;
  list->InitListView(60, [this](LoopListView& v, int i) { return Row(v, i); });
  scroll->SetScrollSensitivity(40);
  world.Step();
  float furthest = 0;
  for (int i = 0; i < 200; ++i) {
    EventSystem::Current().Scroll({375, 667}, {0, -1});
    world.Step();
    if (LastShownIndex() == 59) furthest = std::max(furthest, GapBelowLastRow());
  }
  ASSERT_EQ(LastShownIndex(), 59) << "the wheel brought on every row";
  EXPECT_LT(furthest, 0.8f * 1000) << "stretched past the last row no further than the rubber band";
  world.Step(60);
  EXPECT_NEAR(GapBelowLastRow(), 0, 1) << "back with the last row at the bottom";
  for (int i = 0; i < 200; ++i) {
    EventSystem::Current().Scroll({375, 667}, {0, 1});
    world.Step();
  }
  world.Step(60);
  ASSERT_NE(list->ShownItemByIndex(0), nullptr) << "and back to the first";
  EXPECT_NEAR(RectTransform::Of(*list->ShownItemByIndex(0)).WorldRect().y + HeightOf(0),
              RectTransform::Of(scroll->GetNode()).WorldRect().y + 1000, 1);
}

TEST_F(LoopListTest, AHugeCountEndsAtTheFirstNullRow) {
  end = 50;
  list->InitListView(INT32_MAX, [this](LoopListView& v, int i) { return Row(v, i); });
  for (int i = 0; i < 20; ++i) {
    Fling(900);
  }
  Fling(900, 120);
  EXPECT_EQ(list->KnownEnd(), 50);
  EXPECT_EQ(LastShownIndex(), 49);
  EXPECT_NEAR(GapBelowLastRow(), 0, 1);
  list->MovePanelToItemIndex(1000000);
  EXPECT_EQ(LastShownIndex(), 49);
  EXPECT_NEAR(GapBelowLastRow(), 0, 1);
}

TEST_F(LoopListTest, JumpAndRefreshShowTheRequestedRows) {
  list->InitListView(300, [this](LoopListView& v, int i) { return Row(v, i); });
  list->MovePanelToItemIndex(120, 30);
  Node* row = list->ShownItemByIndex(120);
  ASSERT_NE(row, nullptr);
  float viewTop = RectTransform::Of(scroll->GetNode()).WorldRect().Max().y;
  EXPECT_NEAR(viewTop - RectTransform::Of(*row).WorldRect().Max().y, 30, 0.5f);
  EXPECT_NE(list->ShownItemByIndex(119), nullptr);  // the gap above is filled
  EXPECT_EQ(row->GetComponent<Text>()->GetText(), "row 120");
  list->SetListItemCount(121, false);
  EXPECT_EQ(LastShownIndex(), 120);
  EXPECT_NEAR(GapBelowLastRow(), 0, 1);
}

TEST_F(LoopListTest, AGrowingViewIsFilledOnTheNextFrame) {
  list->InitListView(300, [this](LoopListView& v, int i) { return Row(v, i); });
  RectTransform& view = RectTransform::Of(scroll->GetNode());
  auto bottomOfRows = [&] { return RectTransform::Of(*list->ShownItemByIndex(LastShownIndex())).WorldRect().y; };
  ASSERT_LE(bottomOfRows(), view.WorldRect().y);
  int shown = list->ShownItemCount();
  view.SetSizeDelta({400, 2400});
  world.Step();
  EXPECT_GT(list->ShownItemCount(), shown);
  EXPECT_LE(bottomOfRows(), view.WorldRect().y);
}

}  // namespace
}  // namespace engine::ui
