// The invitation window's lists by taps, from the god tree's empty seat: the server's sample players are named as
// samples in the friends and the online tab, and a real player keeps its own name. From the elite page, an
// invitation names the stage whose circle the player tapped last.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "../../framework/ui/UITextChecks.h"
#include "../../homeroad/road/RoadSteps.h"
#include "../../modes/godtree/GodTreeGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"
#include "GameProto/net/Level.h"
#include "InviteSteps.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kWorld = 1;

// The name a row shows beside its head, whose own name line stays empty.
const engine::ui::Text* RowName(InviteTeammateUIItem& row) {
  const engine::Node* head = row.gameObject()->FindByName("m_tfHead");
  for (const engine::ui::Text* text : row.gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    const engine::Node* node = &text->GetNode();
    if (node->Name() != "m_textName") continue;
    while (node != nullptr && node != head) node = node->Parent();
    if (node == nullptr) return text;
  }
  return nullptr;
}

// The names the open invitation window's rows show, once it lists `count` players; each fits its place before the
// row's button or state.
std::set<std::string> ListedNames(Game& game, size_t count, const char* what) {
  InviteTeammateUI* window = UISys::Mgr().GetWindow<InviteTeammateUI>();
  std::set<std::string> names;
  game.WaitForServer(
      [&] {
        names.clear();
        for (InviteTeammateUIItem* row : window->Items()) {
          if (row->Data() == nullptr || !row->gameObject()->ActiveInHierarchy()) continue;
          const engine::ui::Text* name = RowName(*row);
          if (name != nullptr) names.insert(name->GetText());
        }
        return names.size() == count;
      },
      what);
  for (InviteTeammateUIItem* row : window->Items()) {
    const engine::ui::Text* name = RowName(*row);
    if (name != nullptr && row->gameObject()->ActiveInHierarchy()) {
      EXPECT_TRUE(TextFitsItsRect(*name)) << name->GetText();
    }
  }
  return names;
}

std::string Shown(const std::string& name) { return UITextFormatHelper::SetPlayerNameFormat(name, kWorld); }

TEST_F(GameTest, TheInviteListsNameTheSamplePlayersAsSamplesAndARealPlayerByItsName) {
  game.Start();
  const SecondPlayer mira = GiveTheSecondPlayerARole(game, [](devserver::StoredRole&) {});
  constexpr uint32_t kVeteranUin = 10001;
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  veteran.godTree = {.warShenJi = 1, .tickets = 1};
  veteran.friends.friends.push_back(mira.roleId);  // beside the sample friends Jade Sparrow and Silver Lotus
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);

  OpenGodTree(game);
  GodTreeMainUI* tree = UISys::Mgr().GetWindow<GodTreeMainUI>();
  game.WaitFor([&] { return tree->MakeTeam() != nullptr; }, "the team widget");
  engine::Node* seat = tree->MakeTeam()->gameObject()->FindByName("m_btnInvite_1");
  ASSERT_NE(seat, nullptr);
  game.WaitFor([&] { return seat->ActiveInHierarchy(); }, "the empty team seat");
  game.TapNode(*seat);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InviteTeammateUI>(); }, "the invitation window");

  EXPECT_EQ(ListedNames(game, 3, "the friends listed"),
            (std::set<std::string>{Shown("Jade Sparrow (sample)"), Shown("Silver Lotus (sample)"), Shown("Mira")}));
  game.Step(10);
  game.Screenshot("invite-lists-friends");

  game.TapText("Online");
  EXPECT_EQ(ListedNames(game, 3, "the online players listed"),
            (std::set<std::string>{Shown("Iron Willow (sample)"), Shown("Cloud Walker (sample)"),
                                   Shown("Red Lantern (sample)")}));
  game.Step(10);
  game.Screenshot("invite-lists-online");
}

// Alone on the elite page of the Mountain gate, whose two stages he has won (the page selects the second), the
// veteran taps the first stage's circle and invites a player online from the empty seat: the invitation names the
// first.
TEST_F(GameTest, AnInvitationFromTheElitePageNamesTheStageTappedLast) {
  constexpr int32_t kMountainGate = 901;
  constexpr int32_t kFirstStage = 9011;
  constexpr uint64_t kCloudWalker = 900003;  // a sample player online, within the level gap
  game.Start();
  constexpr uint32_t kVeteranUin = 10001;
  devserver::StoredRole veteran = *game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  devserver::OpenAllStages(veteran);
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  std::atomic<int32_t> invitedTo{0};
  game.Server().Game().Script(net::CSInviteFriendBattleReq::kCmd, [&invitedTo](devserver::GameContext& context) {
    if (const auto* req = context.request.Body.Get<net::CSInviteFriendBattleReq>()) invitedTo = req->LevelID;
    context.Reply(net::CSInviteFriendBattleRes{});
  });
  LoginVeteranByTaps(game);

  game.TapText("Elite");
  game.WaitFor([] { return ElitePage().MakeTeamPanel() != nullptr; }, "the team's seats");
  if (ShownChapter() == nullptr || ShownChapter()->ChapterID != kMountainGate) ChooseEliteChapter(game, kMountainGate);
  ASSERT_NE(SelectedStage(), static_cast<uint32_t>(kFirstStage)) << "the page selects the stage after the first";
  TapStageCircle(game, 0);
  EXPECT_EQ(SelectedStage(), static_cast<uint32_t>(kFirstStage));

  engine::Node* seat = ElitePage().MakeTeamPanel()->gameObject()->FindByName("m_btnInvite_1");
  ASSERT_NE(seat, nullptr);
  game.WaitFor([&] { return seat->ActiveInHierarchy(); }, "the empty team seat");
  game.TapNode(*seat);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<InviteTeammateUI>(); }, "the invitation window");
  InviteOnlinePlayer(game, kCloudWalker);
  game.WaitForServer([&] { return invitedTo != 0; }, "the invitation");
  EXPECT_EQ(invitedTo, kFirstStage) << "the stage tapped, not the one the page selected first";
  game.Server().Game().ClearScripts();
}

}  // namespace
}  // namespace LumoGame::testing
