// The grotto data against the built sample tables: which cells may be tapped, how a push applies its parts, the
// buff notices, the owned skills by family, the day of the reset dot, the free gift's dot, the bag's sums and a
// logout that leaves nothing of the role.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/core/CoreTestSupport.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GrottoSamples.h"

namespace LumoGame {
namespace {

using testing::GrottoCell;
using testing::GrottoRun;

// These are values for the third argument of GrottoCell, the type of the cell; the fourth is its
// state.
constexpr uint32_t kEmpty = 7;
constexpr uint32_t kBuff = 6;
constexpr uint32_t kBooty = 4;

MysticalGrottoDataMgr& Data() { return MysticalGrottoDataMgr::Instance(); }

void Apply(const net::CSNotifyMysticalGrottoData& push) { Data().UpdateDataFromSrv(&push); }

// Sorts a copy, so the checks don't depend on the order in which a push marks the cells and the
// manager's own list stays as it was.
std::vector<int32_t> Clickable() {
  std::vector<int32_t> cells = Data().m_grottoClickItems;
  std::sort(cells.begin(), cells.end());
  return cells;
}

class GrottoDataMgrTest : public ::testing::Test {
 protected:
  testing::HeldServerClock clock;  // a boundary second reads as the second it is
  // The manager is a singleton, so a grid pushed by one test would still be there in the next. The
  // logout makes each test's first push count as the first after a login, which the buff notices
  // depend on.
  void SetUp() override {
    testing::OpenGrottoActivity();
    Data().OnRoleLogout();
  }
};

// A cell's index is (y - 1) * 5 + x, counted from 1. Cell (1, 2) is 6 and opens 1, 7 and 11, but
// not 5, which is next in number yet ends the row above. Cell (5, 2) is 10 and leaves out 11 for
// the same reason. Cell (3, 4) is 18, and 23 would lie below the last row.
TEST_F(GrottoDataMgrTest, AnOpenedCellMakesItselfAndItsNeighboursInTheGridTappable) {
  struct Case {
    int32_t x, y;
    std::vector<int32_t> tappable;
  };
  // Five columns and four rows: index 6 starts row 2, index 10 ends it, index 18 lies in the last row.
  for (const Case& c : {Case{1, 2, {1, 6, 7, 11}}, Case{5, 2, {5, 9, 10, 15}}, Case{3, 4, {13, 17, 18, 19}}}) {
    // Each push replaces the marks of the one before, so the expected list holds this case's cells
    // alone.
    Apply(GrottoRun({GrottoCell(c.x, c.y, kEmpty, 1, 91008)}));
    EXPECT_EQ(Clickable(), c.tappable) << c.x << "," << c.y;
  }
  // The last case is still applied here: 18 is its own cell, and 1 was tappable only in the first
  // case.
  EXPECT_TRUE(Data().CheckGridCanClick(18));
  EXPECT_FALSE(Data().CheckGridCanClick(1));
}

TEST_F(GrottoDataMgrTest, ObstaclesAndCellsOpenedByAnItemOrAnObstacleOpenNoNeighbour) {
  for (auto [type, state] : {std::pair{8u, 1}, std::pair{kEmpty, -1}, std::pair{kEmpty, -2}}) {
    Apply(GrottoRun({GrottoCell(3, 2, type, state, 91008)}));
    EXPECT_TRUE(Clickable().empty()) << "type " << type << " state " << state;
  }
  EXPECT_EQ(Data().m_listMysticalGrottoGrid.size(), 1u) << "the cell itself is still kept";
}

TEST_F(GrottoDataMgrTest, UndecidedCellsAreDroppedAndAPositionWithoutContentMarksNothing) {
  // Type 0 is the undecided cell and is dropped. The cell at (9, 9) is kept although it lies
  // outside the five by four grid; its index reads 0, which is no cell since indices start at 1,
  // so neither it nor a neighbour is marked.
  Apply(GrottoRun({GrottoCell(2, 2, 0, 1, 91008), GrottoCell(9, 9, kEmpty, 1, 91008)}));
  ASSERT_EQ(Data().m_listMysticalGrottoGrid.size(), 1u);
  EXPECT_EQ(Data().m_listMysticalGrottoGrid[0].PosX, 9);
  EXPECT_EQ(Data().GetGridIndex(Data().m_listMysticalGrottoGrid[0]), 0);
  EXPECT_TRUE(Clickable().empty());
}

TEST_F(GrottoDataMgrTest, APushAppliesOnlyTheScalarsWithoutDirtyBits) {
  Apply(GrottoRun(testing::SampleGrottoCells()));
  // The second argument holds the dirty bits. With 0, the empty grid in this push must not be
  // taken for a cleared one, while stamina and crystals are applied regardless.
  net::CSNotifyMysticalGrottoData later = GrottoRun({}, 0);
  later.Stma = 3;
  later.Crystal = 77;
  Apply(later);
  EXPECT_EQ(Data().m_mysticalGrottoData.m_stma, 3u);
  EXPECT_EQ(Data().m_mysticalGrottoData.m_crystal, 77u);
  EXPECT_EQ(Data().m_listMysticalGrottoGrid.size(), testing::SampleGrottoCells().size()) << "the grid stays";
  EXPECT_EQ(Data().m_listMysticalGrottoGift.size(), 1u) << "the gifts stay";
}

TEST_F(GrottoDataMgrTest, AFullPushAnnouncesNothingAndALaterGridNoticesOnlyTheNewBuffs) {
  Apply(GrottoRun(testing::SampleGrottoCells()));
  EXPECT_FALSE(Data().isShowSkill) << "the second skill pass of a full push shows nothing";
  EXPECT_TRUE(Data().TempShowBuff.empty()) << "the first grid after login announces no buff";
  EXPECT_EQ(Data().GetGridAllBuff().size(), 2u);

  std::vector<net::CSMysticalGrottoGridEntry> cells = testing::SampleGrottoCells();
  cells.push_back(GrottoCell(2, 3, kBuff, 1, 91003));  // 91003 is no buff row's twin: a new buff id
  // Bit 2 applies the grid. The sample's two buffs are known from the first push, so 91003 alone
  // is announced.
  Apply(GrottoRun(cells, 2));
  ASSERT_EQ(Data().TempShowBuff.size(), 1u);
  EXPECT_EQ(Data().TempShowBuff[0]->ID, 91003u);

  // Clearing forgets which buffs were known, so the same cells count as a first grid again and not
  // even 91003 is announced.
  Data().CleanData();
  Apply(GrottoRun(cells, 2));
  EXPECT_TRUE(Data().TempShowBuff.empty()) << "the first grid after clearing announces none";
}

TEST_F(GrottoDataMgrTest, SkillsAreKeptByFamilyAndATierThatResetsEmptiesThem) {
  Apply(GrottoRun({}, 1));
  EXPECT_EQ(Data().GetSkillList().Size(), 3u);
  // 6202 is the sword wave's second level: it replaces 6201 in the same family.
  Data().UpdateSkillData({6202}, 1, 0, 1, 1, false);
  EXPECT_EQ(Data().GetSkillList().Size(), 3u);
  // The list is keyed by family, here 10, and holds one skill for each, so a higher level takes
  // the place of the lower one and the size stays 3.
  EXPECT_EQ(*Data().GetSkillList().Find(10), 6202u);
  // Tier 1 resets the skills when the run enters it from another tier; tier 2 does not.
  Data().UpdateSkillData({6211}, 1, 0, 1, 2, false);
  EXPECT_EQ(Data().GetSkillList().Size(), 3u);
  // The fifth argument is the tier. The step through tier 2 above matters: coming from tier 2,
  // this call empties the list and then adds 6211, which leaves 1, whereas the earlier call within
  // tier 1 kept all three.
  Data().UpdateSkillData({6211}, 1, 0, 1, 1, false);
  EXPECT_EQ(Data().GetSkillList().Size(), 1u);
  EXPECT_EQ(Data().m_tier, 1);
}

TEST_F(GrottoDataMgrTest, TheResetDayBeginsAtNoonServerTime) {
  constexpr int64_t kNoon = 1798718400;  // 2026-12-31 12:00:00 UTC, with no server offset
  struct Case {
    int64_t saved, now;
    bool newDay;
  };
  // One second before noon belongs to the previous day, and 86399 seconds after noon is the last
  // second of the same one. A saved time of 0 counts as a new day.
  for (const Case& c : {Case{kNoon - 1, kNoon, true}, Case{kNoon, kNoon + 86399, false}, Case{0, kNoon, true}}) {
    // IsNewDay takes only the saved time and reads the present from the server clock, so the clock
    // must be set before each call.
    TimeUtil::SetServerTime(static_cast<uint64_t>(c.now), 0);
    EXPECT_EQ(MysticalGrottoDataMgr::IsNewDay(c.saved), c.newDay) << c.saved << " -> " << c.now;
  }
}

TEST_F(GrottoDataMgrTest, TheFreeGiftLightsTheDotWhileUnclaimedInAStartedRun) {
  net::CSNotifyMysticalGrottoData run = GrottoRun({});
  Apply(run);
  EXPECT_TRUE(Data().isMysticalGrottoRed) << "the free gift 91101 is not claimed";
  EXPECT_TRUE(Data().IsHaveRed());
  // The claim reaches the manager only with the next push, which works out the dot afresh.
  run.GiftList.push_back({.GoodsID = 91101, .BuyCnt = 1});
  Apply(run);
  EXPECT_FALSE(Data().isMysticalGrottoRed);
  EXPECT_EQ(Data().GetMysticalGrottoGiftBuyCount(91101), 1u);
  EXPECT_EQ(Data().GetMysticalGrottoGiftBuyCount(4242), 0u);
}

TEST_F(GrottoDataMgrTest, TheBagSumsTheSameItemsOfEveryOpenedBootyCell) {
  // The closed third cell has the same content as the opened two, so a sum that ignored the state
  // would give 2400 gold and three buns.
  Apply(GrottoRun(
      {GrottoCell(1, 1, kBooty, 1, 91002), GrottoCell(2, 1, kBooty, 1, 91002), GrottoCell(3, 1, kBooty, 0, 91002)}));
  const std::vector<std::shared_ptr<GoodsInfo>> goods = Data().GetGridAllAward();
  ASSERT_EQ(goods.size(), 2u) << "gold and the bun, once each";
  EXPECT_EQ(goods[0]->ItemNum(), 1600u) << "two opened cells of 800 gold; the closed one gives nothing";
  EXPECT_EQ(goods[1]->ItemNum(), 2u);
}

TEST_F(GrottoDataMgrTest, ALogoutLeavesNoCrystalsGiftsFlagsOrRewardsOfTheRole) {
  testing::FillGrottoSample();
  // Both flags are set by hand so that the logout has something to clear.
  Data().isReset = true;
  Data().isReSetRedNode = true;
  // Without crystals beforehand, the zero expected after the logout would prove nothing.
  ASSERT_GT(Data().m_mysticalGrottoData.m_crystal, 0u);
  // The pending booty rewards are kept by the net manager, apart from the run's data, so both
  // managers have to be logged out.
  MysticalGrottoNetMgr::Instance().OnRoleLogout();
  Data().OnRoleLogout();
  EXPECT_EQ(Data().m_mysticalGrottoData.m_crystal, 0u);
  EXPECT_FALSE(Data().m_mysticalGrottoData.m_isStart);
  EXPECT_TRUE(Data().m_listMysticalGrottoGift.empty());
  EXPECT_TRUE(Data().m_listMysticalGrottoGrid.empty());
  EXPECT_TRUE(Data().GetSkillList().Empty());
  EXPECT_FALSE(Data().IsHaveRed());
  EXPECT_EQ(Data().m_tier, -1);
  EXPECT_TRUE(MysticalGrottoNetMgr::Instance().GetTempBootyAwardList().empty());
}

TEST_F(GrottoDataMgrTest, UnknownParametersReadAsZero) {
  MysticalGrottoConfigMgr& cfg = MysticalGrottoConfigMgr::Instance();
  EXPECT_EQ(cfg.GetMysticalGrottoParamcfgByID(ResDef::MysticalGrottoParam::MYSTICAL_GROTTO_PARAM_DAY_BUY_STMA_NUM), 5);
  EXPECT_EQ(cfg.GetMysticalGrottoParamcfgByID(ResDef::MysticalGrottoParam::MYSTICAL_GROTTO_PARAM_BROADCAST_RANK), 0);
  // An unknown content id gives a null pointer rather than an empty list, so a caller has to check
  // before reading it.
  EXPECT_EQ(cfg.GetGrottoGridContentCfgByID(4242), nullptr);
  ASSERT_NE(cfg.GetGrottoGridContentCfgByID(9101), nullptr);
  // Twenty entries, one for each cell of the five by four grid.
  EXPECT_EQ(cfg.GetGrottoGridContentCfgByID(9101)->size(), 20u);
}

}  // namespace
}  // namespace LumoGame
