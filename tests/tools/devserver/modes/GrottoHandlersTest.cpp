// The grotto answers on the veteran's stored role: a run's start, smashing only reachable cells for stamina, the
// bomb's area, the stamina purchases up to the day's limit, re-rolls while draws are left, the free gift once, a
// reset, and the boss battle's start block for the run's found boss only.

#include <gtest/gtest.h>

#include "GameProto/net/Grotto.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/modes/GrottoHandlers.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::StoredGrotto;
using devserver::StoredGrottoCell;

// Cell states as the grotto stores them. A cell missing from the list has not been uncovered,
// while a listed cell with state 0 is known but still closed, as the boss is from the start.
constexpr int32_t kCommonOpen = 1;
constexpr int32_t kItemNotUse = 2;
constexpr int32_t kItemUsed = 3;
constexpr int32_t kBombOpen = 4;
constexpr uint32_t kGrottoBoss = 9101;

// Returns null when the grotto lists no cell at that position, which the tests read as "nothing
// opened there". The result points into the grotto passed in, so a caller that keeps it must keep
// that grotto alive too.
const StoredGrottoCell* CellAt(const StoredGrotto& g, int32_t x, int32_t y) {
  for (const auto& c : g.cells) {
    if (c.x == x && c.y == y) return &c;
  }
  return nullptr;
}

// Each test gets a fresh fixture whose run has already begun on tier 1 with 1000 diamonds in the
// role. Requests go through Send and their effect is read back from the stored role, so a refusal
// shows as a value that did not change.
class GrottoHandlersTest : public devserver::testing::VeteranHandlerFixture {
 public:
  GrottoHandlersTest() {
    Change([](devserver::StoredRole& role) { role.diamond = 1000; });
    Send(net::CSMysticalGrottoStartReq{});
  }
  // The clock offset is set through a free function and not held by the fixture, so a test that
  // moved the clock must not leave it moved for the next one.
  ~GrottoHandlersTest() override { devserver::SetClockOffset(0); }
  void Smash(int32_t x, int32_t y) { Send(net::CSMysticalGrottoSmashGridReq{.PosX = x, .PosY = y}); }
};

TEST_F(GrottoHandlersTest, AStartLaysTheFirstTierWithItsEntranceOpenAndItsBossClosed) {
  const StoredGrotto g = Role().grotto;
  EXPECT_TRUE(g.started);
  EXPECT_EQ(g.tier, 1u);
  EXPECT_EQ(g.stma, 10u);
  EXPECT_EQ(g.skills.size(), 3u) << "tier 1 resets the skills and draws an offer";
  // The null checks are ASSERTs because the lines after them dereference the cell.
  ASSERT_NE(CellAt(g, 3, 4), nullptr);
  EXPECT_EQ(CellAt(g, 3, 4)->state, kCommonOpen);
  ASSERT_NE(CellAt(g, 1, 1), nullptr);
  EXPECT_EQ(CellAt(g, 1, 1)->state, 0);
  EXPECT_EQ(g.levelId, 0);
}

TEST_F(GrottoHandlersTest, OnlyACellNextToAnOpenedOneIsSmashedAndEachCostsAStamina) {
  Smash(1, 1);  // the boss, far from the entrance
  EXPECT_EQ(Role().grotto.stma, 10u);
  Smash(3, 4);  // already open
  EXPECT_EQ(Role().grotto.stma, 10u);
  Smash(9, 9);  // outside the grid
  EXPECT_EQ(Role().grotto.stma, 10u);
  // Read before the smash, so that the check below measures only what this cell pays.
  const uint32_t gold = Role().gold;
  Smash(4, 4);  // a booty cell beside the entrance
  const devserver::StoredRole role = Role();
  EXPECT_EQ(role.grotto.stma, 9u);
  EXPECT_EQ(CellAt(role.grotto, 4, 4)->state, kCommonOpen);
  EXPECT_EQ(role.gold, gold + 800);
  EXPECT_EQ(role.grotto.crystal, 10u);
  Change([](devserver::StoredRole& r) { r.grotto.stma = 0; });
  // The cell borders the one just opened at (4, 4), so only the empty stamina can be the reason it
  // stays shut.
  Smash(5, 4);
  EXPECT_EQ(CellAt(Role().grotto, 5, 4), nullptr) << "no stamina, nothing opened";
}

TEST_F(GrottoHandlersTest, TheBombBreaksTheClosedCellsOfItsAreaButLeavesTheBossToBeSmashed) {
  // The order matters: from the entrance at (3, 4) each cell touches the one opened before it,
  // down to the bomb at (1, 2). In another order a smash would be refused as unreachable.
  for (auto [x, y] : {std::pair{2, 4}, std::pair{1, 4}, std::pair{1, 3}, std::pair{1, 2}}) Smash(x, y);
  ASSERT_EQ(CellAt(Role().grotto, 1, 2)->state, kItemNotUse) << "the bomb lies unused";
  Send(net::CSMysticalGrottoUseItemReq{.PosX = 1, .PosY = 2});
  const StoredGrotto g = Role().grotto;
  EXPECT_EQ(CellAt(g, 1, 2)->state, kItemUsed);
  for (auto [x, y] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{2, 3}})
    EXPECT_EQ(CellAt(g, x, y)->state, kBombOpen) << x << "," << y;
  EXPECT_EQ(CellAt(g, 1, 1)->state, 0) << "the boss is not blasted open";
  EXPECT_EQ(CellAt(g, 3, 1), nullptr) << "outside the three columns";
  // With (1, 2) open the boss is now reachable. Smashing it records its level in the run, which
  // was 0 at the start.
  Smash(1, 1);
  EXPECT_EQ(Role().grotto.levelId, static_cast<int32_t>(kGrottoBoss));
}

TEST_F(GrottoHandlersTest, StaminaIsBoughtAtEachStepOfItsLadderUpToTheDaysLimit) {
  // With two purchases already counted, the next one is the third: it costs 50 diamonds and lifts
  // the stamina from 10 to 15.
  Change([](devserver::StoredRole& r) { r.grotto.buyStma = 2; });
  const uint32_t diamonds = Role().diamond;
  Send(net::CSMysticalGrottoBuyStmaReq{});
  EXPECT_EQ(Role().grotto.stma, 15u);
  EXPECT_EQ(Role().diamond, diamonds - 50) << "step 3 of ladder 9102";
  Change([](devserver::StoredRole& r) { r.grotto.buyStma = 5; });
  Send(net::CSMysticalGrottoBuyStmaReq{});
  EXPECT_EQ(Role().grotto.stma, 15u) << "the limit of five is reached";
}

// The day's purchases start again at 12:00 UTC, where the grotto window's day begins, and not at midnight.
TEST_F(GrottoHandlersTest, TheDaysPurchasesStartAgainAtNoon) {
  const int64_t now = devserver::MachineSeconds();
  // Sets the clock relative to the coming midnight UTC. With now = 100000 and 30 past midnight,
  // the target is 2 * 86400 + 30 = 172830 and the offset 72830. All moves share the one `now`, so
  // they refer to the same midnight.
  const auto moveClock = [now](int64_t pastMidnight) {
    devserver::SetClockOffset((now / 86400 + 1) * 86400 + pastMidnight - now);
  };
  moveClock(-30);
  Send(net::CSMysticalGrottoBuyStmaReq{});  // the day as the server counts it now
  // Set only after a purchase at the moved time, so that the full count belongs to that grotto day
  // and is not dropped as an older day's.
  Change([](devserver::StoredRole& r) { r.grotto.buyStma = 5; });
  const uint32_t stamina = Role().grotto.stma;
  moveClock(30);
  Send(net::CSMysticalGrottoBuyStmaReq{});
  EXPECT_EQ(Role().grotto.stma, stamina) << "the same grotto day";
  // 43200 seconds is twelve hours, so the clock reads 12:00:30.
  moveClock(43200 + 30);
  Send(net::CSMysticalGrottoBuyStmaReq{});
  EXPECT_GT(Role().grotto.stma, stamina) << "a new grotto day";
  // The count began again from zero and holds just this purchase.
  EXPECT_EQ(Role().grotto.buyStma, 1u);
}

TEST_F(GrottoHandlersTest, AReRollWithNoneLeftIsRefused) {
  for (int i = 0; i < 3; ++i) Send(net::CSMysticalGrottoRandomSkillReq{});
  EXPECT_EQ(Role().grotto.rolls, 3u);
  // Read after the three accepted re-rolls, so an equal value later shows that the refused one
  // cost nothing.
  const uint32_t diamonds = Role().diamond;
  Send(net::CSMysticalGrottoRandomSkillReq{});
  EXPECT_EQ(Role().grotto.rolls, 3u);
  EXPECT_EQ(Role().diamond, diamonds);
}

TEST_F(GrottoHandlersTest, AFreeGiftPressedTwicePaysOnceAndAPaidOneIsNotGivenHere) {
  const uint32_t gold = Role().gold;
  Send(net::CSMysticalGrottoBuyFreeGiftReq{.GoodID = 91101});
  Send(net::CSMysticalGrottoBuyFreeGiftReq{.GoodID = 91101});
  EXPECT_EQ(Role().grotto.gifts.at(91101), 1u);
  EXPECT_EQ(Role().gold, gold + 1000);
  Send(net::CSMysticalGrottoBuyFreeGiftReq{.GoodID = 91102});
  EXPECT_FALSE(Role().grotto.gifts.contains(91102));
}

TEST_F(GrottoHandlersTest, AResetLaysTheFirstTierAgainWhileOneIsLeft) {
  Smash(4, 4);
  Send(net::CSMysticalGrottoResetReq{});
  // The field counts the resets still left, so it falls to 0 with the first one.
  EXPECT_EQ(Role().grotto.resets, 0u);
  EXPECT_EQ(CellAt(Role().grotto, 4, 4), nullptr);
  EXPECT_EQ(Role().grotto.crystal, 10u) << "the crystals stay";
  // Opens the cell again so that a second reset, if it were granted, would be seen to remove it.
  Smash(4, 4);
  Send(net::CSMysticalGrottoResetReq{});
  EXPECT_NE(CellAt(Role().grotto, 4, 4), nullptr) << "no reset left";
}

TEST_F(GrottoHandlersTest, OnlyTheRunsFoundUnbeatenBossStartsWithTheGrottoBlock) {
  // The battle functions are called directly here, with an empty package, instead of through a
  // request.
  net::CSPkg none;
  devserver::GameContext context{*connection_, accounts_, none};
  net::CSNotifyEnterLevel push;
  // A nonzero result refuses the start. A level outside the grotto gets 0, so it is not held back
  // by the grotto's rules.
  EXPECT_NE(devserver::StartGrottoBattle(context, kGrottoBoss, push), 0) << "not found yet";
  EXPECT_EQ(devserver::StartGrottoBattle(context, 1011, push), 0) << "not a grotto level";
  // Puts the run in the state of a found boss without digging to it. The added open cell of type 6
  // should reach the battle as buff 91004.
  Change([](devserver::StoredRole& r) {
    r.grotto.levelId = static_cast<int32_t>(kGrottoBoss);
    r.grotto.cells.push_back({.x = 4, .y = 3, .type = 6, .state = kCommonOpen, .id = 91004});
  });
  EXPECT_EQ(devserver::StartGrottoBattle(context, kGrottoBoss, push), 0);
  EXPECT_EQ(push.HasMysticalGrotto, 1);
  EXPECT_EQ(push.MysticalGrottoData.Tier, 1u);
  EXPECT_EQ(push.MysticalGrottoData.BuffList, (std::vector<uint32_t>{91004}));
  EXPECT_EQ(push.MysticalGrottoData.SkillCnt(), 3u);
  // The run's skills go by their random-skill library ids, which the battle learns them by.
  for (const auto& skill : push.MysticalGrottoData.SkillList) {
    EXPECT_NE(devserver::FindRow<ResDef::RandomSkillLibraryConfig>(
                  [&](const auto& r) { return static_cast<int32_t>(r.ID) == skill.SkillID && r.Level == 1; }),
              nullptr)
        << skill.SkillID;
  }

  devserver::StoredRole role = Role();
  // Settling changes the role passed in, so the copy has to be stored before the next start can
  // see the boss as beaten.
  devserver::SettleGrottoBattle(context, role, true);
  EXPECT_TRUE(role.grotto.succ);
  EXPECT_EQ(role.grotto.crystal, 50u);
  accounts_.UpdateRole(uin_, role);
  net::CSNotifyEnterLevel again;
  EXPECT_NE(devserver::StartGrottoBattle(context, kGrottoBoss, again), 0) << "a beaten boss is not fought again";
  Send(net::CSMysticalGrottoNextTierReq{});
  EXPECT_EQ(Role().grotto.tier, 2u);
  EXPECT_FALSE(Role().grotto.succ);
  // The second tier digs its group's layout down to its own boss, the sect master of level 9102.
  EXPECT_EQ(Role().grotto.gridId, 9103u);
  // A named copy, because `boss` points into its cells and is used over several lines.
  const devserver::StoredRole after = Role();
  const StoredGrottoCell* boss = CellAt(after.grotto, 5, 1);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->id, 91011u);
  EXPECT_EQ(boss->state, 0) << "known but closed";
  EXPECT_TRUE(devserver::IsGrottoLevel(9102));
}

}  // namespace
