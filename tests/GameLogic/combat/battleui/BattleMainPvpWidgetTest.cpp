// The PvP score panel: its ranking by kills and time, folding, and the kill-streak broadcast.

#include <gtest/gtest.h>

#include <memory>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battleui/BattlePageHostTest.h"
#include "GameLogic/combat/battleui/pages/BattleMainPvpWidget.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame::testing {
namespace {

constexpr uint64_t kSelf = 11;
constexpr uint64_t kRival = 22;
constexpr uint64_t kThird = 33;

// The counts are the player's running totals for the battle, not the gain since the last record: a
// player with 2 kills who gets one more is recorded with 3.
BattleCore::BattlePvpPlayerInfo Record(uint64_t roleId, int32_t kills, int32_t deaths) {
  BattleCore::BattlePvpPlayerInfo info;
  info.RoleId = roleId;
  info.BattleRecore.KillCnt = kills;
  info.BattleRecore.DiedCnt = deaths;
  return info;
}

class BattleMainPvpWidgetTest : public BattlePageHostTest<BattleMainPvpWidget> {
 protected:
  // The tables, the current player and the battle's roster are all set up before MakePage, so the
  // page is built with them already in place.
  BattleMainPvpWidgetTest() {
    UseBuiltTables();
    CreateCurPlayerData().roleid = kSelf;
    BattleRunDataList& runs = BattleSys::Instance().RunDatas();
    // BattleSys is a singleton that outlives a single case, so its run data is emptied here before
    // filling and again in the destructor.
    runs.Clear();
    runs.m_ownRoleId = kSelf;
    // The element type is deduced from the first entry alone; the bare braces after it convert to
    // that same pair.
    for (auto [id, name] : {std::pair{kSelf, "Lin Feng"}, {kRival, "Su Yan"}, {kThird, "Mo Qi"}}) {
      auto run = std::make_unique<BattleRunData>();
      run->m_roleID = id;
      run->m_createParam = std::make_shared<BattleCore::PlayerCreateParam>();
      run->m_createParam->roleId = id;
      run->m_createParam->roleName = name;
      // The list takes ownership, and `run` is null from here on.
      runs.Add(std::move(run));
    }
    MakePage("m_goPvpNode");
  }
  ~BattleMainPvpWidgetTest() override {
    BattleSys::Instance().RunDatas().Clear();
    DropCurPlayerData();
  }
  std::string Text(const std::string& path) { return page->Require(path).GetComponent<engine::ui::Text>()->GetText(); }
  // Reads the widget's list as it stands, without sorting, so a comparison checks the widget's own
  // ranking.
  std::vector<uint64_t> Order() const {
    std::vector<uint64_t> ids;
    for (const BattlePvpPlayer& p : page->Players()) ids.push_back(p.RoleId);
    return ids;
  }
};

TEST(BattleMainPvpRankTest, MoreKillsRankHigherAndAtEqualKillsWhoGotThereFirst) {
  // Equal kills fall back to the time: 4000 comes before 9000. Kills count first, so 6 kills at
  // 20000 still beat 5 at 4000.
  const BattlePvpPlayer early{.RoleId = 1, .KillCnt = 5, .Time = 4000};
  const BattlePvpPlayer late{.RoleId = 2, .KillCnt = 5, .Time = 9000};
  const BattlePvpPlayer more{.RoleId = 3, .KillCnt = 6, .Time = 20000};
  EXPECT_TRUE(BattleMainPvpWidget::RanksAbove(early, late));
  EXPECT_FALSE(BattleMainPvpWidget::RanksAbove(late, early));
  EXPECT_TRUE(BattleMainPvpWidget::RanksAbove(more, early));
  // The order is strict: a player never ranks above itself, as a strict weak ordering requires.
  EXPECT_FALSE(BattleMainPvpWidget::RanksAbove(early, early));
}

TEST_F(BattleMainPvpWidgetTest, ThePanelRanksEveryPlayerAndFoldsToTheLeader) {
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text("BattleResult/m_textKillCount"), "0");
  page->HandBattlePvpPlayerInfo(Record(kThird, 2, 0));
  page->HandBattlePvpPlayerInfo(Record(kSelf, 5, 1));
  // The records arrive as 2 kills, then 5, and are reordered. The rival has no record yet but is
  // still listed, last.
  EXPECT_EQ(Order(), (std::vector<uint64_t>{kSelf, kThird, kRival}));
  // The totals at the top are the current player's own, not sums over the panel.
  EXPECT_EQ(Text("BattleResult/m_textKillCount"), "5");
  EXPECT_EQ(Text("BattleResult/m_textDieCount"), "1");

  // Folded the panel shows the leader only; unfolded everyone, in rank order; moving the stick folds it again.
  ASSERT_EQ(page->RankItems().size(), 1u);
  EXPECT_FALSE(page->IsOpen());
  page->OnClickPanelBtn();
  ASSERT_EQ(page->RankItems().size(), 3u);
  // Ranks count from 1, so the row at index 1 holds rank 2.
  EXPECT_EQ(page->RankItems()[1]->CurRank(), 2);
  const UIWindowBase& leader = *page->RankItems()[0];
  EXPECT_EQ(leader.Require("PlayerNameNode/m_textName_1").GetComponent<engine::ui::Text>()->GetText(), "Lin Feng");
  EXPECT_FALSE(leader.Require("PlayerNameNode/m_textName_4").ActiveSelf());
  driver.Step(2);
  EXPECT_NE(driver.Screenshot("battle-pvp-panel", {750, 1334}), nullptr);
  EXPECT_TRUE(page->Require("m_tfBattleRank/m_imgShangla").ActiveSelf());
  // Folds through the page's own call; no stick input is simulated here.
  page->ClosePage();
  EXPECT_EQ(page->RankItems().size(), 1u);
  EXPECT_TRUE(page->Require("m_tfBattleRank/m_imgXiala").ActiveSelf());
}

TEST_F(BattleMainPvpWidgetTest, AStreakBroadcastsForThreeSecondsAndADeathRestartsIt) {
  ASSERT_NE(page, nullptr);
  page->HandBattlePvpPlayerInfo(Record(kRival, 2, 0));
  EXPECT_EQ(page->Streak(kRival), 2);
  EXPECT_TRUE(page->Require("m_goPvpBroadcast").ActiveSelf());
  EXPECT_EQ(Text("m_goPvpBroadcast/m_textPvpBroadcast"), "Su Yan is on a double knock-out!");

  // Dying and killing in one update: the kills of that update do not count toward the new streak.
  page->HandBattlePvpPlayerInfo(Record(kRival, 4, 1));
  // The death moves the streak's starting point to the new total of 4 kills, so the next record's
  // 5 gives a streak of 1.
  EXPECT_EQ(page->Streak(kRival), 0);
  page->HandBattlePvpPlayerInfo(Record(kRival, 5, 1));
  EXPECT_EQ(page->Streak(kRival), 1);
  // An id outside the roster gives no value, which keeps it apart from a known player whose streak
  // is 0.
  EXPECT_EQ(page->Streak(99), std::nullopt);

  // At 60 frames a second this is over six seconds, well past the broadcast's three.
  driver.Step(400);
  EXPECT_FALSE(page->Require("m_goPvpBroadcast").ActiveSelf());
}

}  // namespace
}  // namespace LumoGame::testing
