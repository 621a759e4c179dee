// The role page's "More" list as drawn: every line's label reads whole inside its row, in sentence case like the
// rest of the list.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "../../framework/ui/UITextChecks.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

namespace LumoGame {
namespace {

class RoleMoreLayoutTest : public testing::UITest {};

// Two words or more, each of them capitalised.
bool InTitleCase(const std::string& label) {
  std::istringstream words(label);
  int count = 0;
  for (std::string word; words >> word; ++count) {
    if (!std::isupper(static_cast<unsigned char>(word[0]))) return false;
  }
  return count > 1;
}

TEST_F(RoleMoreLayoutTest, EveryLabelFitsItsRowOnTwoLinesAtMostInSentenceCase) {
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
    EXPECT_FALSE(InTitleCase(label->GetText())) << label->GetText();
  }
}

}  // namespace
}  // namespace LumoGame
