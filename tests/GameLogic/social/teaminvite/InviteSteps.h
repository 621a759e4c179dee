#pragma once

// The two sides of a team invitation between two clients, as the players tap them: the inviter picks the other
// player among the online players of the open invitation window, and the invited player takes the invitation from
// the level page. Shared by the game tests where two players team up.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/animation/Skeleton.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"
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

// Whether a player has been this client's teammate since the watch began, as each team push left the team. The
// other player's test may end as soon as her own client is in the team, and the server then ends the team: a
// client that stalled handles the push that formed the team and the one that ended it in the same frame, and a
// look between frames never sees her in it.
class TeammateWatch : public lumo::Tracked {
 public:
  explicit TeammateWatch(uint64_t roleId)
      : m_roleId(roleId), m_handler(this, [this](int32_t, net::CSPkg*) { m_seen = m_seen || Now(); }) {
    // After the team's own handler, which registered at the start: the push has been taken in.
    GameClient::Instance().RegCmdHandle(net::CSNotifyTeamPlayerData::kCmd, m_handler);
  }
  ~TeammateWatch() override { GameClient::Instance().RmvCmdHandle(net::CSNotifyTeamPlayerData::kCmd, m_handler); }
  TeammateWatch(const TeammateWatch&) = delete;
  TeammateWatch& operator=(const TeammateWatch&) = delete;

  bool Seen() const { return m_seen || Now(); }

 private:
  bool Now() const { return TeamSys::Instance().IsTeammate(m_roleId); }

  uint64_t m_roleId;
  bool m_seen = false;
  CSMsgDelegate m_handler;
};

// From a team panel's empty first seat: the invitation window, the other player among the online players, and the
// wait until the server has put them in the team (seen in a push, though her test may end the team right after);
// the invitation window is then closed, and the panel's own check of the team state (once a second) has run. False
// when the other player's test failed.
inline bool InviteFromTheEmptySeat(Game& game, const LevelPageMakeTeamUI& panel, uint64_t roleId) {
  engine::Node* seat = panel.gameObject()->FindByName("m_btnInvite_1");
  EXPECT_NE(seat, nullptr);
  if (seat == nullptr) return false;
  game.WaitFor([&] { return seat->ActiveInHierarchy(); }, "the empty team seat");
  game.TapNode(*seat);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InviteTeammateUI>(); }, "the invitation window");
  const TeammateWatch watch(roleId);
  InviteOnlinePlayer(game, roleId);
  if (!game.WaitForTheSecondPlayersDeed([&] { return watch.Seen(); }, "the other player in the team")) {
    return false;
  }
  if (UISys::Mgr().CheckWindowValid<InviteTeammateUI>()) {
    game.TapNode(*UISys::Mgr().GetWindow<InviteTeammateUI>()->gameObject()->FindByName("m_btnClose"));
    game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<InviteTeammateUI>(); }, "the invitation window closed");
  }
  game.Step(40);
  return true;
}

// A tap at the middle of the node reaches the node itself, not a graphic of its own window or another drawn over it
// (the test's taps see only another window over the point). The waiting window of a request still on its way passes
// over everything: the look waits for the answers first.
inline void ExpectATapReaches(Game& game, const engine::Node& node) {
  game.WaitForAnswers();
  std::string path = node.GetTransform().Path();
  path.erase(0, path.find('/', path.find('/') + 1) + 1);  // the path below the UI root's canvas
  const engine::Node* hit = game.HitAt(path);
  const std::string top = hit == nullptr ? "nothing" : hit->GetTransform().Path();
  while (hit != nullptr && hit != &node) hit = hit->Parent();
  EXPECT_EQ(hit, &node) << "a tap on " << node.Name() << " reaches " << top;
}

// The level page's invitation button takes a tap where it shows: no graphic of its window lies over its middle (a new
// role's guide task, drawn over what stands under it, once did in an elite chapter), and it covers not the stage row,
// nor on the road the chapter picture (an elite chapter's seats take the room under it, so there it stands in the
// picture's corner).
inline void ExpectTheInvitationButtonInSight(Game& game, engine::Node& button) {
  const auto rectOf = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  engine::Node* page = button.Parent()->Parent();
  engine::Node* seats = page->FindByName("m_itemMakeTeam");
  const bool elite = seats != nullptr && seats->ActiveInHierarchy();
  const engine::Rect own = rectOf(button);
  for (const char* name : {"m_btnSelectChapter", "m_goSectionScrollView"}) {
    engine::Node* other = page->FindByName(name);
    ASSERT_NE(other, nullptr) << name;
    if (elite && other->Name() == "m_btnSelectChapter") continue;
    EXPECT_FALSE(overlap(own, rectOf(*other))) << "the invitation button lies over " << name;
  }
  ExpectATapReaches(game, button);
}

// The invitation's line stands on its title band, which ends before the row's buttons.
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

// The highest point a model draws, in world units: the top of every skeleton it is made of (body, wings), in the
// pose it rests in.
inline float DrawnTopOf(engine::Node& model) {
  float top = model.GetTransform().Position().y;
  for (const auto* renderer : model.GetComponentsInChildren<engine::SkeletonRenderer>()) {
    const engine::Skeleton* live = renderer->GetSkeleton();
    if (live == nullptr || !renderer->GetNode().ActiveInHierarchy()) continue;
    engine::Skeleton rest(live->DataPtr());
    if (const engine::Skin* skin = live->CurrentSkin()) rest.SetSkin(skin->name);
    top = std::max(top, renderer->SkeletonToWorld({0, rest.DrawnTop()}).y);
  }
  return top;
}

// Every model shown in a team panel's seats stands on its seat: its feet above the name under them, inside the
// seat's sides, and its top below the seat's top edge. Returns how many models were looked at.
inline int ExpectEachSeatsModelOnItsSeat(const LevelPageMakeTeamUI& panel) {
  std::vector<UIActorWidget*> widgets{panel.SelfModel()};
  for (const InvitePlayerItem* item : panel.InviteItems()) widgets.push_back(item->InviteModel());
  int seen = 0;
  for (UIActorWidget* widget : widgets) {
    engine::Node* model = widget != nullptr && widget->UIActor() != nullptr ? widget->UIActor()->LogicObj() : nullptr;
    if (model == nullptr || !model->ActiveInHierarchy()) continue;
    engine::Node* item = widget->gameObject()->Parent()->Parent();  // the model's rectangle, then the seat's item
    engine::Node* name = item->FindByName("m_textSelfName");
    if (name == nullptr) name = item->FindByName("m_goNamePlate");
    if (name == nullptr || item->Parent() == nullptr) {
      ADD_FAILURE() << item->Name() << " has no seat or no name under its model";
      continue;
    }
    const engine::Rect seat = engine::ui::RectTransform::Of(*item->Parent()).WorldRect();
    const engine::Rect nameRect = engine::ui::RectTransform::Of(*name).WorldRect();
    const engine::Vec3 feet = widget->GoModelTrans()->Position();
    const std::string where = item->Parent()->Name();
    EXPECT_GE(feet.y + 1, nameRect.y + nameRect.h) << where << ": the feet stand on the name";
    EXPECT_TRUE(feet.x > seat.x && feet.x < seat.x + seat.w) << where << ": the model beside its seat";
    EXPECT_LE(DrawnTopOf(*model), seat.y + seat.h) << where << ": the model stands above its seat";
    ++seen;
  }
  return seen;
}

// At home, once an invitation has come: the level page's invitation button and the invitation's row, whose line
// stands on its band; with a name, a screenshot of the row. Taking it: its accept button, then the wait for the team.
inline TeamInviteInfoUIItem& OpenTheInvitationFromTheLevelPage(Game& game, const std::string& screenshot = "") {
  game.WaitForServer([] { return !TeamSys::Instance().GetAllInviteList().empty(); }, "the invitation");
  engine::Node* button = nullptr;
  game.WaitFor(
      [&] {
        UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
        button = home == nullptr ? nullptr : home->gameObject()->FindByName("m_btnTeamInvite");
        return button != nullptr && button->ActiveInHierarchy();
      },
      "the level page's invitation button");
  ExpectTheInvitationButtonInSight(game, *button);
  game.TapNode(*button);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<TeamInviteInfoUI>(); }, "the invitations");
  game.WaitFor([] { return !UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().empty(); }, "the invitation row");
  game.Step(10);
  if (!screenshot.empty()) game.Screenshot(screenshot);
  TeamInviteInfoUIItem* row = UISys::Mgr().GetWindow<TeamInviteInfoUI>()->Items().front();
  ExpectTheLineOnItsBand(*row);
  return *row;
}

inline void TakeTheInvitationFromTheLevelPage(Game& game, const std::string& screenshot = "") {
  TeamInviteInfoUIItem& row = OpenTheInvitationFromTheLevelPage(game, screenshot);
  game.TapNode(*row.gameObject()->FindByName("m_btnAccept"));
  game.WaitForServer([] { return TeamSys::Instance().IsInTeam(); }, "the inviter's team");
}

}  // namespace LumoGame::testing
