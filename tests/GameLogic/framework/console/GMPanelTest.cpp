// The console window: an entered line runs through the line rule and goes into the history; its quick buttons
// are found by their labels' text ids and read the text table's words.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

class GMPanelTest : public testing::UITest {};

TEST_F(GMPanelTest, AnEnteredLineRunsEachOfItsLinesAndIsKeptWhole) {
  ClientGm::Instance().Init();
  GMPanel* panel = mgr().ShowWindow<GMPanel>();
  driver.Step(2);
  auto& input = panel->Require("center/InputText");
  driver.Type(PathOf("GMPanel", "center/InputText"), "  $addbuff 1 2");
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  driver.Step();
  const auto& lines = BattleSys::Instance().GetBattleGMList();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "addbuff 1 2");
  EXPECT_EQ(input.GetComponent<engine::ui::InputField>()->GetText(), "");
  int32_t at = 0;
  std::string newest;
  ClientGm::Instance().GetCommendByIndex(at, newest);
  EXPECT_EQ(newest, "  $addbuff 1 2");  // the history keeps what was typed
}

// True for a text with a character of the CJK ideograph block (three UTF-8 bytes from E4 80 80 to E9 BF BF).
bool HasIdeograph(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE4 && byte <= 0xE9;
  });
}

TEST_F(GMPanelTest, EachQuickButtonIsFoundByItsTextIdAndReadsItsTableText) {
  ClientGm::Instance().Init();
  GMPanel* panel = mgr().ShowWindow<GMPanel>();
  driver.Step(2);
  const std::pair<const char*, const std::vector<QuickGmButton>*> lists[] = {
      {"center/LeftQuickList/", &panel->LeftButtons()}, {"center/RightQuickList/", &panel->RightButtons()}};
  for (const auto& [list, buttons] : lists) {
    ASSERT_FALSE(buttons->empty());
    for (const QuickGmButton& button : *buttons) {
      const std::string path = list + GMPanel::ButtonName(button.m_textId);
      engine::Node* text = panel->Require(path).Find("Text");
      ASSERT_NE(text, nullptr) << path;
      const std::string shown = text->GetComponent<engine::ui::Text>()->GetText();
      EXPECT_FALSE(shown.empty() || shown.starts_with("id:") || HasIdeograph(shown)) << path << ": " << shown;
    }
  }
  // The switches read what a tap does next, in the table's words too.
  for (const std::string& label : {GMPanel::LogLabel(), GMPanel::IgnoreLearnSkillLabel(), GMPanel::BattleGmLabel()}) {
    EXPECT_FALSE(label.starts_with("id:") || HasIdeograph(label)) << label;
  }
}

}  // namespace
}  // namespace LumoGame
