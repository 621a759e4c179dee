// A co-op battle's end in the real client: the result window lists the team's kills between the result and the
// rewards, each panel on the canvas and clear of the others and of the buttons, and each player's name whole.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../social/team/SampleInvitation.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/LevelFlow.h"
#include "Support/Utf8.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

// The invitation, its acceptance, the level start and the scripted result all carry this one id,
// so the reply matches the battle that was played.
constexpr int32_t kCoopLevel = 1011;
constexpr int32_t kGoldMask = 4;  // a sample head of sex 0

// True only when the rectangles share more than half a unit on both axes, so panels that merely
// touch count as clear. With a spanning 0 to 100, a b that starts at 99.7 is clear (100.2 is not
// below 100), while one that starts at 99 overlaps on that axis (99.5 is).
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kSlack = 0.5f;
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

// The canvas is taken as 750 by 1334 with its corner at the origin. Each edge may stick out by
// half a unit for rounding: x = -0.4 passes, x = -0.6 fails.
bool OnCanvas(const engine::Rect& r) {
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= 750 + kSlack && r.y + r.h <= 1334 + kSlack;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// These names go only into the scripted reply. The login name stays Kai whatever self says, so a
// test can show names without registering a role under them.
struct TeamNames {
  std::string self = "Kai";
  std::string other = "Iron Willow";
};

// The server settles the team's report with a win whose kill list names both players.
void AnswerWithTheTeam(Game& game, uint64_t inviter, const TeamNames& names) {
  // The handler runs when the client's report arrives, after this function has returned, so it
  // holds its own copies of the names and the inviter's id.
  game.Server().Game().Script(net::CSFinLevelReq::kCmd, [names, inviter](devserver::GameContext& context) {
    net::CSFinLevelRes res;
    res.LevelID = kCoopLevel;
    res.IsWin = 1;
    res.BootyList.AwardItem.push_back(
        {.AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD), .AwardItemCnt = 100});
    // A head that fits either body, and a photo, which the kill row cannot draw: the body's default head.
    res.PlayerStatDataList = {{.RoleID = context.connection.roleId,
                               .RoleName = names.self,
                               .BodyType = static_cast<uint8_t>(net::RoleBodyType::ROLE_BODY_MALE),
                               .Head = kGoldMask,
                               .KillMonsterNum = 7},
                              {.RoleID = inviter,
                               .RoleName = names.other,
                               .BodyType = static_cast<uint8_t>(net::RoleBodyType::ROLE_BODY_MALE),
                               .HeadURL = "photo/iron-willow.png",
                               .KillMonsterNum = 4}};
    context.Reply(res);
  });
}

// Plays a co-op battle to its won result, which names the team so.
void WinACoopBattle(Game& game, const std::string& account, const TeamNames& names = {}) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  RaiseToTheSampleFriends(game.Server().Game(), game.Server().Accounts());
  const uint64_t inviter = InviteFromASample(game.Server().Game(), kCoopLevel, 1);
  // A fatal assertion leaves only this helper, not the test that called it; each test therefore
  // checks that the result window exists before it uses it.
  ASSERT_NE(inviter, 0u) << "a sample friend near the player's level";
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(inviter, kCoopLevel, 1, 1);
  // Joining takes a reply from the server, so the level is asked for only once the client reports
  // the team. The IsMulti check below then confirms that the battle started as a shared one.
  game.WaitFor([] { return TeamSys::Instance().IsInTeam(); }, "the team");
  LevelNetMsgMgr::Instance().StartLevelReq(kCoopLevel, 1);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleMainUI>() && BattleSys::Instance().IsLevelLoaded(); },
               "the co-op battle");
  ASSERT_TRUE(BattleSys::Instance().IsMulti());
  // The answer has to be in place before the battle stops, because the stop is what leads the
  // client to report its result.
  AnswerWithTheTeam(game, inviter, names);
  // Ends the battle at once with the reason for a full clear, so no fighting is needed. The names,
  // kills and award come from the scripted reply.
  BattleSys::Instance().StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleResultUI>(); }, "the result window");
  game.WaitForNode("BattleResultUI/m_btnClose");
  game.Step(10);
}

// The rows of the kill list that show.
std::vector<engine::Node*> KillRows(BattleResultUI& window) {
  std::vector<engine::Node*> rows;
  engine::Node* root = window.Lookup("m_rectKillInfo/m_rectKillRoot");
  // Without the root the list is empty, so a caller's check on the number of rows fails instead of
  // a null node being read.
  if (root == nullptr) return rows;
  for (engine::Transform* row : root->GetTransform().Children()) {
    if (row->GetNode().ActiveSelf()) rows.push_back(&row->GetNode());
  }
  return rows;
}

TEST_F(GameTest, ACoopResultListsTheTeamClearOfTheOtherPanelsAndOnTheCanvas) {
  WinACoopBattle(game, "coop-result");
  game.Screenshot("game-coop-result");

  auto* window = UISys::Mgr().GetWindow<BattleResultUI>();
  ASSERT_NE(window, nullptr);
  engine::Node* kills = window->Lookup("m_rectKillInfo");
  ASSERT_NE(kills, nullptr);
  EXPECT_TRUE(kills->ActiveInHierarchy());
  int shownRows = 0;
  engine::Node* root = window->Lookup("m_rectKillInfo/m_rectKillRoot");
  ASSERT_NE(root, nullptr);
  // The order follows the reply's player list: the player with a head id first, then the inviter,
  // who has only a photo.
  const char* heads[] = {"head/head_gold_mask", "head/head_novice_m"};  // the gold mask, the male body's default head
  for (const engine::Transform* row : root->GetTransform().Children()) {
    if (!row->GetNode().ActiveSelf()) continue;
    const engine::Node* iconNode = row->GetNode().Find("m_imgIcon");
    ASSERT_NE(iconNode, nullptr);
    const auto* icon = iconNode->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(icon != nullptr && icon->GetSprite() != nullptr);
    // Keeps a surplus row from reading past the two expected heads; it is still counted, and the
    // check after the loop reports it.
    if (shownRows < 2) {
      EXPECT_EQ(icon->GetSprite()->name, heads[shownRows]);
    }
    ++shownRows;
    const engine::Rect rect = engine::ui::RectTransform::Of(const_cast<engine::Node&>(row->GetNode())).WorldRect();
    EXPECT_TRUE(OnCanvas(rect)) << "a kill row lies off the canvas";
  }
  EXPECT_EQ(shownRows, 2) << "both players";
  std::vector<std::pair<std::string, engine::Rect>> panels;
  for (const char* path : {"m_tongGuanAni", "m_rectKillInfo", "m_rectRewardNode", "m_btnClose"}) {
    engine::Node* node = window->Lookup(path);
    ASSERT_NE(node, nullptr) << path;
    // A hidden panel takes part in neither the canvas check nor the overlap check. The kill list
    // cannot slip out this way unnoticed, since it was expected to be active above.
    if (!node->ActiveInHierarchy()) continue;
    panels.emplace_back(path, engine::ui::RectTransform::Of(*node).WorldRect());
  }
  for (size_t i = 0; i < panels.size(); ++i) {
    EXPECT_TRUE(OnCanvas(panels[i].second)) << panels[i].first << " lies off the canvas";
    // Starting at i + 1 compares each pair once and no panel with itself: four shown panels make
    // six pairs.
    for (size_t j = i + 1; j < panels.size(); ++j) {
      EXPECT_FALSE(Overlap(panels[i].second, panels[j].second)) << panels[i].first << " overlaps " << panels[j].first;
    }
  }
}

// The longest names a role may take (twelve narrow letters, or six wide ones) show whole on one line, inside their
// row, and every row lies inside the kill list.
TEST_F(GameTest, ACoopResultShowsTheLongestNamesWholeInsideTheKillList) {
  const TeamNames names{.self = "龍虎風雲劍俠", .other = "WWWWWWWWWWWW"};
  WinACoopBattle(game, "coop-long-names", names);
  game.Screenshot("game-coop-result-long-names");
  auto* window = UISys::Mgr().GetWindow<BattleResultUI>();
  ASSERT_NE(window, nullptr);
  engine::Node* list = window->Lookup("m_rectKillInfo");
  ASSERT_NE(list, nullptr);
  const engine::Rect listRect = engine::ui::RectTransform::Of(*list).WorldRect();
  const std::vector<engine::Node*> rows = KillRows(*window);
  // Fixes the count first, as the loop below would pass without checking anything on an empty
  // list.
  ASSERT_EQ(rows.size(), 2u) << "both players";
  for (engine::Node* row : rows) {
    const engine::Rect rowRect = engine::ui::RectTransform::Of(*row).WorldRect();
    EXPECT_TRUE(Inside(rowRect, listRect)) << "a kill row runs past the list: " << rowRect.x << "+" << rowRect.w
                                           << " in " << listRect.x << "+" << listRect.w;
    for (const engine::Transform* part : row->GetTransform().Children()) {
      // Hidden parts may lie anywhere, so only the row's active direct children are measured.
      if (!part->GetNode().ActiveSelf()) continue;
      EXPECT_TRUE(
          Inside(engine::ui::RectTransform::Of(const_cast<engine::Node&>(part->GetNode())).WorldRect(), rowRect))
          << part->GetNode().Name() << " runs past its row";
    }
    engine::Node* nameNode = row->Find("m_textName");
    ASSERT_NE(nameNode, nullptr);
    const auto* name = nameNode->GetComponent<engine::ui::Text>();
    ASSERT_NE(name, nullptr);
    const engine::ui::TextLayout& layout = name->Layout();
    const engine::Rect nameRect = engine::ui::RectTransform::Of(*nameNode).GetRect();
    // The three checks cover each other's gaps: a cut name can also fit on one line, and a whole
    // name on one line can still run past its field.
    EXPECT_EQ(layout.lines.size(), 1u) << name->GetText() << " breaks into lines";
    // Length counts characters, not bytes: the six wide ones take 18 bytes in UTF-8 but must give
    // 6 glyphs, and the twelve letters 12.
    EXPECT_EQ(layout.glyphs.size(), lumo::utf8::Length(name->GetText())) << name->GetText() << " is cut";
    EXPECT_LE(layout.size.x, nameRect.w + 0.5f) << name->GetText() << " runs past its field";
  }
}

}  // namespace
}  // namespace LumoGame::testing
