// The god tree's build page on a screen whose pixels are not the UI's units: the operate widget, placed over a bed
// away from the middle, keeps its reset catcher over the whole screen, so a tap anywhere beside the panels closes them.

#include <gtest/gtest.h>

#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battleui/BattleGodTreePage.h"
#include "GameLogic/combat/battleui/BattlePageHostTest.h"

namespace LumoGame::testing {
namespace {

class BattleGodTreePageTest : public BattlePageHostTest<BattleGodTreePage> {
 protected:
  BattleGodTreePageTest() {
    engine::Screen::Set({518, 921}, 96);  // a phone narrower than the design: the canvas scales
    MakePage("m_goPvpNode");
  }
  ~BattleGodTreePageTest() override { engine::Screen::Set({750, 1334}, 96); }
};

TEST_F(BattleGodTreePageTest, TheResetCatcherCoversTheWholeScreenWhereverTheWidgetIsPlaced) {
  ASSERT_NE(page, nullptr);
  BattleShenJiOperateWidget* widget = page->OperateWidget();
  ASSERT_NE(widget, nullptr);
  widget->gameObject()->SetActive(true);
  for (const engine::Vec2 offset : {engine::Vec2(0, 0), engine::Vec2(200, -300), engine::Vec2(-200, 400)}) {
    engine::ui::RectTransform::Of(*widget->gameObject()).SetAnchoredPosition(offset);
    widget->CoverTheScreen();
    driver.Step();
    const engine::ui::Canvas* canvas = widget->gameObject()->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const engine::Rect screen =
        engine::ui::RectTransform::Of(const_cast<engine::ui::Canvas*>(canvas)->RootCanvas().GetNode()).WorldRect();
    const engine::Rect catcher = engine::ui::RectTransform::Of(widget->Require("m_btnReset")).WorldRect();
    EXPECT_LE(catcher.x, screen.x + 1) << offset.x << "," << offset.y;
    EXPECT_LE(catcher.y, screen.y + 1) << offset.x << "," << offset.y;
    EXPECT_GE(catcher.x + catcher.w, screen.x + screen.w - 1) << offset.x << "," << offset.y;
    EXPECT_GE(catcher.y + catcher.h, screen.y + screen.h - 1) << offset.x << "," << offset.y;
  }
}

}  // namespace
}  // namespace LumoGame::testing
