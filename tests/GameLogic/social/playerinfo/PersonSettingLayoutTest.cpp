// The settings window's profile as drawn: the sect and the chapter stand on their labels' lines, and the chapter's
// name and count read apart.

#include <gtest/gtest.h>

#include <cmath>

#include "../../windows/WindowTableSupport.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame {
namespace {

// In English, as the packaged client shows it, the sect and the chapter move right of their longer labels.
class PersonSettingLayoutTest : public testing::UITest {
 protected:
  void TearDown() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  testing::AreaScope area{LocalAreaType::US};
};

float MiddleOf(const engine::Node& node) {
  const engine::Rect rect = node.GetComponent<engine::ui::RectTransform>()->WorldRect();
  return rect.y + rect.h / 2;
}

TEST_F(PersonSettingLayoutTest, TheSectAndTheChapterStandOnTheirLabelsLines) {
  window_table::SampleRoleInChapter102();
  PersonSettingUI* window = Open<PersonSettingUI>();
  ASSERT_NE(window, nullptr);
  driver.Step(3);
  const engine::Node* info = window->gameObject()->FindByName("goPersonInfo");
  ASSERT_NE(info, nullptr);
  const auto node = [&](const char* name) {
    const engine::Node* found = info->FindByName(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  const engine::Node* chapter = node("m_textChapter");
  ASSERT_TRUE(chapter != nullptr && node("chapterLabel") != nullptr && node("m_textMenPai") != nullptr);
  // No River town stage is won yet, so the line counts the chapter before it.
  EXPECT_EQ(chapter->GetComponent<engine::ui::Text>()->GetText(), "Bamboo road 4/4");
  // The label says what the line counts, so that a chapter behind home's current one reads as its cleared stages.
  EXPECT_EQ(node("chapterLabel")->GetComponent<engine::ui::Text>()->GetText(), "Cleared:");
  EXPECT_NEAR(MiddleOf(*chapter), MiddleOf(*node("chapterLabel")), 2.0f);
  EXPECT_NEAR(MiddleOf(*node("m_textMenPai")), MiddleOf(*node("sectLabel")), 2.0f);
}

}  // namespace
}  // namespace LumoGame
