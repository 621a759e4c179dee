// The co-op team's buttons read alike in every window with a team panel: the waiting invitations as "Invites (1)",
// the count a space after the word, and leaving the team as "Leave team", whole on its button; and every seat of
// the panels shows the longest names whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../../modes/teamboss/TeamBossSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"
#include "Support/Utf8.h"

namespace LumoGame {
namespace {

class TeamPanelButtonsTest : public testing::UITest {
 protected:
  TeamPanelButtonsTest() { TeamSys::Instance().ClearData(); }
  ~TeamPanelButtonsTest() override { TeamSys::Instance().ClearData(); }

  // A window's template on the UI canvas, laid out as the window shows it.
  engine::Node& Place(const std::string& name) {
    engine::Node* canvas = world.Find("UIRoot/Canvas");
    EXPECT_NE(canvas, nullptr);
    return library().Instantiate(name, canvas == nullptr ? nullptr : &canvas->GetTransform());
  }

  // The button's text of this name, or for an empty name its first other text that has letters; null without one.
  static engine::ui::Text* TextOf(const engine::Node& button, std::string_view name = {}) {
    for (engine::ui::Text* text : button.GetComponentsInChildren<engine::ui::Text>(true)) {
      const std::string& node = text->GetNode().Name();
      if (name.empty() ? node != "m_textTeamInviteNum" && !text->GetText().empty() : node == name) return text;
    }
    ADD_FAILURE() << button.Name() << " has no text " << name;
    return nullptr;
  }
};

TEST_F(TeamPanelButtonsTest, EveryTeamPanelReadsItsInvitationsAndItsLeaveAlike) {
  testing::AddInvite(900001, "Jade Lotus", testing::kWarlordsFirst);
  for (const char* window : {"MainLevelPage", "GodTreeMainUI", "ExperienceHellUI"}) {
    engine::Node& root = Place(window);
    engine::Node* invites = root.FindByName("m_btnTeamInvite");
    engine::Node* leave = root.FindByName("m_btnLeave");
    ASSERT_NE(invites, nullptr) << window;
    ASSERT_NE(leave, nullptr) << window;
    engine::ui::Text* count = TextOf(*invites, "m_textTeamInviteNum");
    const engine::ui::Text* word = TextOf(*invites);
    const engine::ui::Text* leaveLabel = TextOf(*leave);
    ASSERT_TRUE(count != nullptr && word != nullptr && leaveLabel != nullptr) << window;
    TeamPanelActions::ShowInvites(*invites, *count);
    // A member's buttons, as the window shows them in a team.
    leave->Parent()->SetActive(true);
    leave->SetActive(true);
    driver.Step(2);
    ASSERT_TRUE(invites->ActiveInHierarchy()) << window;
    EXPECT_EQ(testing::ReadSideBySide(*word, *count), "Invites (1)") << window;
    EXPECT_EQ(leaveLabel->GetText(), "Leave team") << window;
    EXPECT_TRUE(testing::TextFitsItsRect(*leaveLabel)) << window;
    driver.Screenshot(std::string("team-panel-buttons-") + window);
    world.Destroy(root);
    driver.Step();
  }
}

// The seats name the player and his world, "Old Hand [S1]": the longest names a role may take (twelve narrow letters,
// or six wide ones) read whole on one line inside the seat's plate, where they ran past it, cut.
TEST_F(TeamPanelButtonsTest, EveryTeamPanelSeatShowsTheLongestNamesWhole) {
  for (const char* window : {"MainLevelPage", "GodTreeMainUI", "ExperienceHellUI"}) {
    engine::Node& root = Place(window);
    std::vector<engine::ui::Text*> names;
    for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(true)) {
      const std::string& node = text->GetNode().Name();
      if (node == "m_textSelfName" || (node == "m_textName" && text->GetNode().Parent()->Name() == "m_goNamePlate")) {
        names.push_back(text);
      }
    }
    EXPECT_GE(names.size(), 2u) << window << ": the player's own seat and a teammate's";
    for (const char* name : {"WWWWWWWWWWWW", "龍虎風雲劍俠"}) {
      for (engine::ui::Text* text : names) {
        text->SetText(UITextFormatHelper::SetPlayerNameFormat(name, 1));
        for (engine::Node* up = &text->GetNode(); up != &root; up = up->Parent()) up->SetActive(true);
      }
      driver.Step(2);
      for (const engine::ui::Text* text : names) {
        const engine::ui::TextLayout& layout = text->Layout();
        EXPECT_EQ(layout.lines.size(), 1u) << window << ": " << text->GetText() << " breaks into lines";
        EXPECT_EQ(layout.glyphs.size(), lumo::utf8::Length(text->GetText())) << window << ": " << text->GetText();
        EXPECT_TRUE(testing::TextFitsItsRect(*text)) << window << ": " << text->GetText() << " runs past its plate";
      }
    }
    driver.Screenshot(std::string("team-panel-seats-long-names-") + window);
    world.Destroy(root);
    driver.Step();
  }
}

// A member's urge and leave buttons take the place of the enter button on the level page: whole above the home's
// chat bar, which they ran under.
TEST_F(TeamPanelButtonsTest, TheMembersButtonsOnTheLevelPageStandClearOfTheChatBar) {
  engine::Node& home = Place("GameMainUI");
  engine::Node& page = Place("MainLevelPage");
  engine::Node* chat = home.FindByName("m_btnhomeChatMsg");
  engine::Node* teammate = page.FindByName("m_goTeammate");
  ASSERT_TRUE(chat != nullptr && teammate != nullptr);
  chat->SetActive(true);
  teammate->SetActive(true);
  driver.Step(2);
  const engine::Rect bar = engine::ui::RectTransform::Of(*chat).WorldRect();
  for (const char* button : {"m_btnUrge", "m_btnLeave", "m_btnEnter"}) {
    engine::Node* node = page.FindByName(button);
    ASSERT_NE(node, nullptr) << button;
    EXPECT_FALSE(testing::RectsOverlap(engine::ui::RectTransform::Of(*node).WorldRect(), bar)) << button;
  }
  driver.Screenshot("level-page-member-buttons");
  world.Destroy(page);
  world.Destroy(home);
  driver.Step();
}

}  // namespace
}  // namespace LumoGame
