// The role page's "More" list as drawn: every line's label reads whole inside its row.

#include <gtest/gtest.h>

#include "../../framework/ui/UITextChecks.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

namespace LumoGame {
namespace {

class RoleMoreLayoutTest : public testing::UITest {};

TEST_F(RoleMoreLayoutTest, EveryLabelFitsItsRowOnTwoLinesAtMost) {
  RoleMoreUI* window = Open<RoleMoreUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  const auto labels = testing::ShownTexts(*window->gameObject(), "m_textName");
  ASSERT_GE(labels.size(), 20u) << "the lines that always show";
  for (const engine::ui::Text* label : labels) {
    const engine::ui::TextLayout& drawn = label->Layout();
    EXPECT_TRUE(testing::TextFitsItsRect(*label)) << label->GetText();
    EXPECT_LE(drawn.lines.size(), 2u) << label->GetText();
    EXPECT_GE(drawn.fontSize, 22) << label->GetText();
  }
}

}  // namespace
}  // namespace LumoGame
