// The co-op team's buttons read alike in every window with a team panel: the waiting invitations as "Invites (1)",
// the count a space after the word, and leaving the team as "Leave team", whole on its button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "../../modes/teamboss/TeamBossSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Text.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"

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

}  // namespace
}  // namespace LumoGame
