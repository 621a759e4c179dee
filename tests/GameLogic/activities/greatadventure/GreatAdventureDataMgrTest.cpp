// The dice board's state as its pushes build it: the marker's move, the tier unlock bookkeeping and its saved red
// tiers, the purchase and lock queries, the shown activity tasks, the red points, the currency push and the
// logout.

#include <gtest/gtest.h>

#include <vector>

#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureRedSaveData.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// Feeds hand-built pushes to GreatAdventureDataMgr and reads back its queries, red points and
// saved tiers. Limits and unlock rules sit in a second manager, GreatAdventureConfigMgr, which a
// test fills before it asks a question that weighs the role's counts against them. Both managers
// and the client save data are shared by all the tests, so the fixture resets them around each
// one. Marker moves are announced by an event, so this listener records them for as long as it
// lives and has to exist before the push under test.
struct MoveListener : lumo::Tracked {
  MoveListener() { GameEvent::AddListener(IGreatAdventureUI_Event::GreatAdventureMove.Id(), this, &MoveListener::On); }
  ~MoveListener() override {
    GameEvent::RemoveListener(IGreatAdventureUI_Event::GreatAdventureMove.Id(), this, &MoveListener::On);
  }
  void On(uint32_t steps) { moves.push_back(steps); }
  std::vector<uint32_t> moves;
};

// The cells are left at their defaults because only their number matters here: it is the length of
// the ring that the marker runs round.
net::CSJiangHuChessboardData Board(uint32_t step, int32_t cells = 20) {
  net::CSJiangHuChessboardData board{.CurStep = step};
  board.ChessboardData.resize(static_cast<size_t>(cells));
  return board;
}

// The full flag matters as much as the tiers: only a partial push marks newly unlocked tiers red,
// while a full one just sets the state that later pushes are compared with.
net::CSJiangHuExchangeShopData Shop(bool full, std::vector<int32_t> tiers,
                                    std::vector<net::CSJHExchangeShopCommodityEntry> bought = {}) {
  net::CSJiangHuExchangeShopData data{.bIsAll = static_cast<uint8_t>(full ? 1 : 0), .CommodityData = bought};
  for (int32_t tier : tiers) data.UnlockFloosData.push_back({.Floos = tier});
  return data;
}

class GreatAdventureDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    data.OnRoleLogout();
    cfg.Clear();
    // The saved tiers live in the client save data, apart from both managers, so they are emptied
    // separately; leftovers would upset the exact comparisons below.
    Saved().LastChooseIndexs.clear();
  }
  void TearDown() override {
    data.OnRoleLogout();
    cfg.Clear();
  }

  // Returns a reference to the stored object itself, so clearing its list changes what the
  // manager's code reads.
  static GreatAdventureRedSaveData& Saved() {
    return ClientSaveData::Instance().GetSaveData<GreatAdventureRedSaveData>();
  }

  // Three goods in each of tiers 1 to 3, five purchases allowed each; tier 3 opens at 10 in tier 2.
  void ThreeTiers() {
    net::CSSendJHExchangeShopCfg goods;
    for (int32_t tier = 1; tier <= 3; ++tier) {
      for (int32_t k = 1; k <= 3; ++k) {
        // The id carries its tier in the tens: tier 2 holds goods 21, 22 and 23. The tests below
        // rely on this when they name goods by number.
        goods.CommodityData.push_back({.floos = tier, .ExchangeID = tier * 10 + k, .LimitBuyCnt = 5});
      }
    }
    cfg.UpdateSendJHExchangeShopCfg(goods);
    // Only tiers 2 and 3 get an unlock row. Tier 1 has none and is open all the same, while tier 4
    // has none and stays shut. Tier 2 opens at 3 purchases in tier 1.
    cfg.UpdateSendJHExchangeShopUnlockCfg(
        {.FoolsUnlockData = {{.floos = 2, .UnlockCurFoolsBuyCnt = 3, .ExtraBootyNeedBuyCnt = 5},
                             {.floos = 3, .UnlockCurFoolsBuyCnt = 10, .ExtraBootyNeedBuyCnt = 5}}});
  }

  GreatAdventureDataMgr& data = GreatAdventureDataMgr::Instance();
  GreatAdventureConfigMgr& cfg = GreatAdventureConfigMgr::Instance();
};

TEST_F(GreatAdventureDataMgrTest, TheFirstBoardMovesNothingAndALaterOneMovesByTheStepsRoundTheRing) {
  // Created before the first board, so that a move wrongly announced by that board would be
  // caught.
  MoveListener listener;
  data.UpadateGreatAdventureData(Board(18));
  EXPECT_TRUE(listener.moves.empty()) << "the first board after login only places the marker";
  // On a ring of 20 cells, going from 18 to 3 passes the end: 3 - 18 + 20 = 5 steps. The next
  // board goes from 3 to 7, a plain 4.
  data.UpadateGreatAdventureData(Board(3));
  data.UpadateGreatAdventureData(Board(7));
  EXPECT_EQ(listener.moves, (std::vector<uint32_t>{5, 4}));
  EXPECT_EQ(data.GetCurrTotalStep(), 7u);
  // Grids are numbered from 1, so grid 20 is the entry at index 19, and both 0 and 21 give null.
  EXPECT_EQ(data.GetGridEntryData(20), &data.Board()->ChessboardData[19]);
  EXPECT_EQ(data.GetGridEntryData(21), nullptr) << "no cell past the board's";
  EXPECT_EQ(data.GetGridEntryData(0), nullptr);
}

TEST_F(GreatAdventureDataMgrTest, APartialShopPushMarksTheNewlyUnlockedTiersAndSavesThem) {
  // Sets the starting point at tier 2 without a red mark; the partial push that follows is
  // measured against it, which leaves 3 and 4 as new.
  data.UpadateGreatAdventureShopData(Shop(true, {1, 2}));
  EXPECT_TRUE(data.UnlockRedTiers().empty()) << "a full push adds no red tier";
  data.UpadateGreatAdventureShopData(Shop(false, {1, 2, 3, 4}));
  EXPECT_EQ(data.UnlockRedTiers(), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(Saved().LastChooseIndexs, (std::vector<int32_t>{3, 4}));
  // A full push that repeats the known tiers neither adds red marks nor removes those still
  // waiting to be acknowledged.
  data.UpadateGreatAdventureShopData(Shop(true, {1, 2, 3, 4}));
  EXPECT_EQ(data.UnlockRedTiers().size(), 2u);
  // Acknowledging one tier also rewrites the saved list, so the mark does not come back from the
  // save.
  data.GreatAdventureClearUnlockShopRed(3);
  EXPECT_EQ(Saved().LastChooseIndexs, (std::vector<int32_t>{4}));
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventureShopPage)) << "tier 4 is still unacknowledged";
}

TEST_F(GreatAdventureDataMgrTest, TheSavedRedTiersReadBackSkippingPiecesThatAreNoNumbers) {
  EXPECT_EQ(GreatAdventureRedSaveData::Join({3, 4, 12}), "3,4,12");
  EXPECT_EQ(GreatAdventureRedSaveData::Join({}), "");
  // A piece has to be a number from end to end: x and the empty piece are skipped, and 5a is
  // dropped whole instead of being read as 5. A negative number is kept.
  EXPECT_EQ(GreatAdventureRedSaveData::Split("3,x,,4,-2,5a"), (std::vector<int32_t>{3, 4, -2}));
  EXPECT_TRUE(GreatAdventureRedSaveData::Split("").empty());
}

TEST_F(GreatAdventureDataMgrTest, TiersUnlockByPurchasesInTheTierBelowAndGoodsCountTheirPurchasesLeft) {
  ThreeTiers();
  // Tier 1 has 3 purchases, exactly what tier 2 asks. Tier 2 has 5 + 1 = 6, which passes the 5
  // needed for its extra award but not the 10 that tier 3 asks.
  data.UpadateGreatAdventureShopData(
      Shop(true, {1, 2},
           {{.ExchangeID = 11, .BuyCnt = 3}, {.ExchangeID = 21, .BuyCnt = 5}, {.ExchangeID = 22, .BuyCnt = 1}}));
  EXPECT_FALSE(data.GetGreatAdventrueShopItemIsUnlock(0));
  EXPECT_TRUE(data.GetGreatAdventrueShopItemIsUnlock(1));
  EXPECT_TRUE(data.GetGreatAdventrueShopItemIsUnlock(2));
  EXPECT_EQ(data.GetGreatAdventureShopItemBuyNum(2), 6u);
  EXPECT_FALSE(data.GetGreatAdventrueShopItemIsUnlock(3)) << "6 of the 10 that tier 3 asks";
  EXPECT_FALSE(data.GetGreatAdventrueShopItemIsUnlock(4)) << "no unlock row";
  EXPECT_TRUE(data.GetGreatAdventrueExtraShopItemIsUnlock(2));
  // This query gives the purchases left, not those made: goods 21 were bought 5 times out of 5, so
  // 0 remain.
  EXPECT_EQ(data.GetGreatAdventureShopItemBuyCntByID(21), 0);
  EXPECT_EQ(data.GetGreatAdventureShopItemBuyCntByID(31), 5) << "never bought: the whole limit";
  EXPECT_EQ(data.GetGreatAdventureShopItemBuyCntByID(99), 0) << "unknown goods";
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventureShopPage)) << "tier 2's extra award is ready";
}

TEST_F(GreatAdventureDataMgrTest, EachActivityChainShowsOneTaskMovingOnOnceTheShownOneIsTaken) {
  // Tasks with the same type and subtype form a chain. Tasks 1 and 2 are one chain, task 3 is
  // another, and task 5 belongs to the other task type and never enters the shown activity list.
  cfg.UpdateSendJHActivityTaskCfg({.TaskData = {{.TaskID = 1, .TaskType = 2, .TaskSubType = 7, .MaxProgress = 10},
                                                {.TaskID = 2, .TaskType = 2, .TaskSubType = 7, .MaxProgress = 20},
                                                {.TaskID = 3, .TaskType = 2, .TaskSubType = 8, .MaxProgress = 1},
                                                {.TaskID = 5, .TaskType = 1, .MaxProgress = 3}}});
  data.UpadateGreatAdventureTaskData({.bIsAll = 1,
                                      .TaskType = 2,
                                      .TaskData = {{.TaskID = 1, .Progress = 12, .IsGetAward = 1, .MaxProgress = 10},
                                                   {.TaskID = 2, .Progress = 12, .MaxProgress = 20},
                                                   {.TaskID = 9, .Progress = 1, .MaxProgress = 1}}});
  // The shown list is read after this refresh, which picks one task for each chain: task 1 is
  // taken, so its chain moves on to 2, and task 3 stands in although no push has named it.
  data.RefreshGreatAdventrueTaskData();
  std::vector<uint32_t> shown;
  for (const auto& row : data.ShownActTasks()) shown.push_back(row.TaskID);
  EXPECT_EQ(shown, (std::vector<uint32_t>{2, 3})) << "task 9 has no configuration; task 3 is a placeholder";
  // Nothing shown can be claimed: task 2 stands at 12 of 20 and task 3 has no progress. Task 9 is
  // complete but has no configuration, so it must not light the point.
  EXPECT_FALSE(data.CountRed(GreatAdventurePageEnum::GreatAdventureTaskPage));
  data.UpadateGreatAdventureTaskData({.TaskType = 1, .TaskData = {{.TaskID = 5, .Progress = 3, .MaxProgress = 3}}});
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventureTaskPage));
  data.UpadateGreatAdventureTaskData({.bIsAll = 1, .TaskType = 1});
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventureTaskPage)) << "an empty full push clears nothing";
}

TEST_F(GreatAdventureDataMgrTest, TheGiftAndLapRedPointsAndTheNextLapAward) {
  // Gifts 1 and 2 have no price, while gift 3 costs 60. Gift 3 is never bought here, yet the red
  // point goes out once both free gifts are taken, so a priced gift does not light it.
  cfg.UpdateSendJHActivityGiftCfg(
      {.GiftData = {{.GiftID = 1, .LimitBuyCnt = 1},
                    {.GiftID = 2, .LimitBuyCnt = 1},
                    {.GiftID = 3, .CurrencyType = 3, .CurrencyCnt = 60, .LimitBuyCnt = 2}}});
  data.UpadateGreatAdventureGiftData({.GiftData = {{.GiftID = 2, .BuyCnt = 1}}});
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventureGiftPackPage)) << "free gift 1 is still to take";
  // This push names only gift 1. The red point goes out because the earlier purchase of gift 2 is
  // kept, so gift pushes add to one another.
  data.UpadateGreatAdventureGiftData({.GiftData = {{.GiftID = 1, .BuyCnt = 1}}});
  EXPECT_FALSE(data.CountRed(GreatAdventurePageEnum::GreatAdventureGiftPackPage));

  cfg.UpdateSendJHEachBootyCfg({.EachBootyData = {{.CompleteCnt = 1}, {.CompleteCnt = 3}}});
  // Two laps done lie between the awards at 1 and 3: the award at 1 can be claimed, and the one at
  // 3 is the next to aim for.
  data.UpadateGreatAdventureData({.TotalRound = 2});
  EXPECT_EQ(data.GetRecentlyGreatAdventurRoundAward()->CompleteCnt, 3);
  EXPECT_TRUE(data.CountRed(GreatAdventurePageEnum::GreatAdventurePage)) << "lap 1 reached and not taken";
  data.UpadateGreatAdventureRoundAwardData({.EachAwardData = {{.Each = 1, .IsGet = 1}}});
  EXPECT_FALSE(data.CountRed(GreatAdventurePageEnum::GreatAdventurePage));
  data.UpadateGreatAdventureData({.TotalRound = 3});
  // The next award must lie strictly above the laps done. At 3 laps none is left and the answer is
  // null, so a caller has to check before reading it.
  EXPECT_EQ(data.GetRecentlyGreatAdventurRoundAward(), nullptr);
}

TEST_F(GreatAdventureDataMgrTest, LogoutForgetsTheRolesBoardCurrencyAndTiersButKeepsTheFiveDiceToggle) {
  data.UpadateGreatAdventureData(Board(9));
  // A partial push up to tier 3 leaves both a last unlocked tier and red marks behind, so the
  // empty values after the logout show a real reset.
  data.UpadateGreatAdventureShopData(Shop(false, {1, 2, 3}));
  data.UpdateCurrency(120);
  data.isFiveDice = true;
  data.isJumpAni = true;
  data.OnRoleLogout();
  EXPECT_FALSE(data.Board());
  EXPECT_EQ(data.currencyChage, 0u);
  EXPECT_EQ(data.LastUnlockTier(), 0u);
  EXPECT_TRUE(data.UnlockRedTiers().empty());
  // The two toggles part ways here: skipping the animation ends with the role, while the five-dice
  // choice outlasts it and therefore also carries over the fixture's own logouts.
  EXPECT_FALSE(data.isJumpAni);
  EXPECT_TRUE(data.isFiveDice);
  // Had the last unlocked tier stayed at 3, tiers 1 and 2 would not count as new and no red mark
  // would appear.
  data.UpadateGreatAdventureShopData(Shop(false, {1, 2}));
  EXPECT_EQ(data.UnlockRedTiers(), (std::vector<int32_t>{1, 2})) << "the next role counts its tiers from none";
}

}  // namespace
}  // namespace LumoGame
