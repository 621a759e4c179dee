#pragma once

// The two sides of a team invitation between two clients, as the players tap them: the inviter picks the other
// player among the online players of the open invitation window, and the invited player takes the invitation from
// the level page. Shared by the game tests where two players team up.

#include <cstdint>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"

namespace LumoGame::testing {

// With the invitation window open: its online tab, the player's row once it is invitable, and its invite button;
// with a name, a screenshot of the row before the tap.
inline void InviteOnlinePlayer(Game& game, uint64_t roleId, const std::string& screenshot = "") {
  game.TapText("Online");
  InviteTeammateUI* invite = UISys::Mgr().GetWindow<InviteTeammateUI>();
  InviteTeammateUIItem* row = nullptr;
  game.WaitForServer(
      [&] {
        for (InviteTeammateUIItem* item : invite->Items()) {
          if (item->Data() != nullptr && item->Data()->roleId == roleId) row = item;
        }
        return row != nullptr && row->State() == InviteTeammateUIState::eInvite;
      },
      "the player among the online players, invitable");
  game.Step(10);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  game.TapNode(*row->gameObject()->FindByName("m_btnOperation"));
}

// The level page's invitation button covers neither the chapter picture nor the stage row.
inline void ExpectClearOfTheChapter(engine::Node& button) {
  const auto rectOf = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  engine::Node* page = button.Parent()->Parent();
  const engine::Rect own = rectOf(button);
  for (const char* name : {"m_btnSelectChapter", "m_goSectionScrollView"}) {
    engine::Node* other = page->FindByName(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_FALSE(overlap(own, rectOf(*other))) << "the invitation button lies over " << name;
  }
}

// At home, once an invitation has come: the level page's invitation button, the invitation's row and its accept
// button, then the wait for the team; with a name, a screenshot of the row before the tap. The invitation's line
// stands on its title band, which ends before the row's buttons.
inline void ExpectTheLineOnItsBand(TeamInviteInfoUIItem& row) {
  const auto rect = [&row](const char* name) {
    return row.gameObject()->FindByName(name)->GetComponent<engine::ui::RectTransform>()->WorldRect();
  };
  const engine::Rect band = rect("m_imgHead"), line = rect("m_textMission"), accept = rect("m_btnAccept");
  EXPECT_FALSE(row.MissionText().empty());
  EXPECT_TRUE(line.x >= band.x && line.x + line.w <= band.x + band.w && line.y >= band.y - 1 &&
              line.y + line.h <= band.y + band.h + 1)
      << "the invitation's line leaves its band";
  EXPECT_LE(band.x + band.w, accept.x) << "the band runs under the buttons";
}

inline void TakeTheInvitationFromTheLevelPage(Game& game, const std::string& screenshot = "") {
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  engine::Node* button = nullptr;
  game.WaitFor(
      [&] {
        UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
        button = home == nullptr ? nullptr : home->gameObject()->FindByName("m_btnTeamInvite");
        return button != nullptr && button->ActiveInHierarchy();
      },
      "the level page's invitation button");
  ExpectClearOfTheChapter(*button);
  game.TapNode(*button);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  TeamInviteInfoUIItem* row = UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  ExpectTheLineOnItsBand(*row);
  game.TapNode(*row->gameObject()->FindByName("m_btnAccept"));
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the inviter's team");
}

}  // namespace LumoGame::testing
