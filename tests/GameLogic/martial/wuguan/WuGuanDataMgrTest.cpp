// The martial hall's data against the built sample tables: the ladder push and the default line-up, ranks and
// robots, the one-key deploy, the battle's wave list, a logout that leaves nothing of the role, the configuration's
// bands, the season's turn, the quick-battle rule, the records' ages and the exchange order.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/core/CoreTestSupport.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/homeroad/home/activity/MainActivityPage.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {
namespace {

// The sample hall: slots 1 to 3 open from the start (guardian, disciple, guardian), 4 to 6 locked; units 1 to 3
// of the default line-up (guardian, disciple, guardian), 9001 to 9004 to unlock; 20 ranked places.
constexpr int32_t kPlaces = 20;

// Builds a push with fixed counters that the tests compare against, so changing one here means
// changing the expectations too. A unit's type comes from its configuration row; an id without a
// row gets type 0, which lets a test send an unknown unit.
net::CSNotifyWuGuanData Push(std::vector<net::CSBattleUnitEntry> slots, std::vector<int32_t> units = {1, 2, 3}) {
  net::CSNotifyWuGuanData push{.WuGuanRank = 7,
                               .TodayCanChallengeCnt = 3,
                               .TodayModifyBattleListCnt = 2,
                               .WuGuanBattleCnt = 4,
                               .TodayCanBuyChallengeCnt = 1,
                               .WuGuanScore = 80};
  for (int32_t id : units) {
    const auto* row = WuGuanCfgMgr::Instance().GetWuGuanUnitCfg(static_cast<uint32_t>(id));
    push.UnlockUnitList.push_back({.ID = id, .Type = row ? row->UnitType : 0});
  }
  push.BattleList = std::move(slots);
  return push;
}

// Each entry holds the slot id, the slot's type, the placed unit and the open flag. Types
// alternate 1, 2 as in the sample hall, and a unit of 0 leaves the slot empty, so the default
// arguments give three open, empty slots and three locked ones.
std::vector<net::CSBattleUnitEntry> OpenSlots(int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  return {{1, 1, a, 1}, {2, 2, b, 1}, {3, 1, c, 1}, {4, 2, 0, 0}, {5, 1, 0, 0}, {6, 2, 0, 0}};
}

// Empty slots stay in the result as 0, so an index in the list is still a slot position.
std::vector<int32_t> UnitIds(const std::vector<WuGuanSlotData>& slots) {
  std::vector<int32_t> ids;
  for (const WuGuanSlotData& slot : slots) ids.push_back(slot.UnitId);
  return ids;
}

class WuGuanDataMgrTest : public ::testing::Test {
 protected:
  // The manager is a singleton shared by the tests, so the logout clears what an earlier one
  // pushed for the role. The robots' bound survives a logout, as a test below shows, so do not
  // count on this step to reset it.
  void SetUp() override {
    data.OnInit();
    data.OnRoleLogout();
  }
  WuGuanDataMgr& data = WuGuanDataMgr::Instance();
};

TEST_F(WuGuanDataMgrTest, APushPlacingNoUnitDefendsWithTheDefaultLineUp) {
  // The raw rank is 0 before a push, while MyWuGuanRank turns that into 21, one past the 20
  // places, so that an unranked role compares as worse than a ranked one.
  EXPECT_EQ(data.GetWuGuanRank(), 0) << "before the first push";
  EXPECT_EQ(data.MyWuGuanRank(), kPlaces + 1);
  data.UpdateWuGuanData(Push(OpenSlots()));
  EXPECT_EQ(data.GetWuGuanRank(), 7);
  EXPECT_EQ(data.TotalWuGuanBattleCnt, 4);
  EXPECT_EQ(data.TotalWuGuanChangeUnitCnt, 2);
  EXPECT_EQ(data.TodayCanBuyChallengeCnt(), 1);
  EXPECT_EQ(data.WuGuanScore(), 80u);
  // With 0 in the three open slots the default units 1, 2 and 3 are placed there; the locked slots
  // 4 to 6 stay at 0. The checks after it make sure the slot list and the units' own state agree.
  EXPECT_EQ(UnitIds(data.GetMyWuGuanSlotDatas()), (std::vector<int32_t>{1, 2, 3, 0, 0, 0}));
  EXPECT_TRUE(data.CheckUnitInBattleInMySlotDatas(3, false));
  EXPECT_TRUE(data.GetWuGuanUnitData(3)->IsInBattle());
  EXPECT_FALSE(data.GetWuGuanUnitData(9001)->IsUnLock());

  // Once a unit is placed the saved line-up is the role's own.
  data.UpdateWuGuanData(Push(OpenSlots(0, 2, 0)));
  // One placed unit is enough to switch the default off: the gaps in slots 1 and 3 stay 0 and are
  // not topped up with units 1 and 3.
  EXPECT_EQ(UnitIds(data.GetMyWuGuanSlotDatas()), (std::vector<int32_t>{0, 2, 0, 0, 0, 0}));
  EXPECT_FALSE(data.CheckUnitInBattleInMySlotDatas(1, false));
}

TEST_F(WuGuanDataMgrTest, UnknownUnitsAndSlotsOfAPushAreSkipped) {
  std::vector<net::CSBattleUnitEntry> slots = OpenSlots(1);
  // This entry also places unit 1, which slot 1 already holds. If the unknown slot were taken, the
  // unit could end up pointing at 77, so the SlotId check below guards against a half-skipped
  // entry.
  slots.push_back({77, 1, 1, 1});
  data.UpdateWuGuanData(Push(slots, {1, 555}));
  EXPECT_EQ(data.GetWuGuanSlotData(77), nullptr);
  EXPECT_TRUE(data.GetWuGuanUnitData(1)->IsUnLock());
  EXPECT_EQ(data.GetWuGuanUnitData(1)->SlotId, 1);
}

TEST_F(WuGuanDataMgrTest, RanksWithinThePlacesShowTheirDigitsAndOthersReadUnranked) {
  // Both ends of the range are covered: 1 and 20 print as digits, while 21 and the raw 0 read as
  // unranked. GetRankVal maps 0 to 21 and leaves a real rank such as 5 alone.
  const struct {
    int32_t rank;
    const char* shown;
  } cases[] = {{1, "1"}, {kPlaces, "20"}, {kPlaces + 1, "Unranked"}, {0, "Unranked"}};
  for (const auto& c : cases) EXPECT_EQ(WuGuanDataMgr::GetRankStr(c.rank, false), c.shown) << c.rank;
  EXPECT_EQ(WuGuanDataMgr::GetRankVal(0), kPlaces + 1);
  EXPECT_EQ(WuGuanDataMgr::GetRankVal(5), 5);
}

TEST_F(WuGuanDataMgrTest, RobotsAreTheRoleIdsUpToTheLargerBound) {
  EXPECT_FALSE(data.CheckIsRobotByRoleId(0));
  // Role id 0 is no robot, and the upper bound is inclusive. Without a push the 20 places set it;
  // a pushed maximum of 50 raises it, so 50 is a robot and 51 is not.
  EXPECT_TRUE(data.CheckIsRobotByRoleId(kPlaces)) << "the places bound the robots without a push";
  data.UpdateWuGuanRobotData({.RobotMaxRoleID = 50});
  EXPECT_TRUE(data.CheckIsRobotByRoleId(50));
  EXPECT_FALSE(data.CheckIsRobotByRoleId(51));
}

TEST_F(WuGuanDataMgrTest, OneKeyDeployFillsOnlyTheGapsOfAnUnfinishedLineUp) {
  // Slot 3 is the one open gap and wants a guardian. Guardian 1 is already in slot 1, which leaves
  // unit 3, so the outcome is certain even where a draw is involved. The result is read from the
  // temporary list, not from the saved line-up.
  data.UpdateWuGuanData(Push(OpenSlots(1, 2, 0)));
  data.SetUnitListByEasyShuttle();
  EXPECT_EQ(UnitIds(data.TempSlotDatalist), (std::vector<int32_t>{1, 2, 3, 0, 0, 0}))
      << "the guardian slot left open takes the one guardian not yet placed";

  // A full line-up is drawn anew from all unlocked units of each slot's type, never one unit twice.
  data.UpdateWuGuanData(Push(OpenSlots(1, 2, 3)));
  data.SetUnitListByEasyShuttle();
  const std::vector<int32_t> drawn = UnitIds(data.TempSlotDatalist);
  // The draw may put guardians 1 and 3 into slots 1 and 3 either way round, so the test checks
  // membership and difference rather than a fixed order. Unit 2 is the one unlocked disciple, so
  // slot 2 is certain.
  EXPECT_NE(drawn[0], drawn[2]);
  EXPECT_TRUE((drawn[0] == 1 || drawn[0] == 3) && (drawn[2] == 1 || drawn[2] == 3));
  EXPECT_EQ(drawn[1], 2);
}

// The set-slot request has room for six: a shorter line-up is padded with empty entries, a longer one cut.
TEST_F(WuGuanDataMgrTest, TheSavedLineUpAlwaysTravelsAsSixEntries) {
  data.UpdateWuGuanData(Push(OpenSlots(1, 2, 3)));
  std::vector<WuGuanSlotData> slots = data.GetMyWuGuanSlotDatas();
  ASSERT_EQ(slots.size(), 6u);
  const std::vector<WuGuanSlotData> seven = [&] {
    std::vector<WuGuanSlotData> longer = slots;
    longer.push_back(slots.front());
    return longer;
  }();
  // Four slots fill entries 0 to 3 and the rest are padding, so the last entry has slot 0. Of
  // seven, the first six are kept and the last is slot 6; the extra copy of slot 1 is dropped.
  // Entry 5 has no unit in either case, as slot 6 is empty.
  for (const auto& [list, lastSlot] :
       {std::pair{std::vector(slots.begin(), slots.begin() + 4), 0}, std::pair{seven, 6}}) {
    const auto entries = WuGuanDataMgr::BattleSlotEntries(list);
    EXPECT_EQ(entries[0].SlotID, 1);
    EXPECT_EQ(entries[0].ID, 1);
    EXPECT_EQ(entries[2].ID, 3);
    EXPECT_EQ(entries[5].SlotID, lastSlot);
    EXPECT_EQ(entries[5].ID, 0);
  }
}

// A ladder player keeps its own copy: the rival's answer, or the ranking a podium place drew, stays as it came.
TEST_F(WuGuanDataMgrTest, ALadderPlayerKeepsItsOwnCopyOfTheShowData) {
  net::CSWuGuanSetBattleRivalRes rival{.ullRoleID = 8};
  rival.ShowData = {.RoleID = 8, .RoleName = "Robot", .FightVal = 1200};
  data.HandelBattleMatchPlayerEvent(rival);
  // The source is changed after the call on purpose: reading 1200 instead of 1 shows that the
  // manager does not refer back to the caller's message. Role 8 counts as a robot because it lies
  // within the 20 places.
  rival.ShowData.FightVal = 1;
  EXPECT_EQ(data.CurBattleMatchPlayerData().FightVal(), 1200u);
  EXPECT_TRUE(data.CurBattleMatchPlayerData().IsRobot());

  net::CSRoleBaseShowData entry{.RoleID = 900001, .WingID = 0};
  WuGuanInfoData shown;
  // The same rule for data passed by pointer: the later WingID of 77 must not show through. A null
  // pointer clears the player's data, yet the copy made earlier keeps its own, so the two must not
  // share storage.
  shown.RefreshData(&entry, 3, false, false);
  WuGuanInfoData copy = shown;
  entry.WingID = 77;
  EXPECT_EQ(shown.ShowData()->WingID, 0);
  shown.RefreshData(nullptr, 0, false, false);
  EXPECT_EQ(shown.ShowData(), nullptr);
  EXPECT_EQ(copy.ShowData()->RoleID, 900001u) << "a copy of the player is its own";
}

TEST_F(WuGuanDataMgrTest, TheBattleWaveListKeepsEmptyPositions) {
  // A 0 marks an empty position and becomes a null entry, so later units keep their place in the
  // wave; code that walks the list has to expect nulls. The unknown 999 is dropped, which makes
  // three entries out of four. A null list empties the stored one.
  const std::vector<int32_t> waves{1, 0, 2, 999};
  data.SetBattleUnitCfgList(&waves);
  ASSERT_EQ(data.BattleUnitCfgList().size(), 3u) << "an unknown unit adds nothing";
  EXPECT_EQ(data.BattleUnitCfgList()[0]->UnitID, 1u);
  EXPECT_EQ(data.BattleUnitCfgList()[1], nullptr);
  data.SetBattleUnitCfgList(nullptr);
  EXPECT_TRUE(data.BattleUnitCfgList().empty());
}

TEST_F(WuGuanDataMgrTest, ALogoutLeavesNoRankCountScoreOrUnitOfTheRole) {
  data.UpdateWuGuanRobotData({.RobotMaxRoleID = 50});
  // Unit 9001 is not part of the default line-up, so finding it locked after the logout proves
  // that the unlock from this push was taken back.
  data.UpdateWuGuanData(Push(OpenSlots(1), {1, 2, 3, 9001}));
  const std::vector<int32_t> waves{1};
  data.SetBattleUnitCfgList(&waves);
  data.OnRoleLogout();
  EXPECT_EQ(data.GetWuGuanRank(), 0);
  EXPECT_EQ(data.MyWuGuanRank(), kPlaces + 1);
  EXPECT_EQ(data.MyTodayBattleCnt(), 0);
  EXPECT_EQ(data.TotalWuGuanBattleCnt, 0);
  EXPECT_EQ(data.WuGuanScore(), 0u);
  EXPECT_FALSE(data.GetWuGuanUnitData(9001)->IsUnLock());
  EXPECT_TRUE(data.BattleUnitCfgList().empty());
  EXPECT_EQ(data.CurBattleMatchPlayerData().ShowData(), nullptr);
  EXPECT_TRUE(data.CheckIsRobotByRoleId(50)) << "the robots' bound is the server's and stays";
}

TEST_F(WuGuanDataMgrTest, TheMatchListLeavesOutNoOneWithoutARoleAndSortsByRank) {
  net::CSWuGuanGetMatchListRes res;
  // The ranks arrive as 9, 3, 5 and must come out as 3, 5, 9, so checking both ends of the list
  // shows the sort. Each role id equals its rank and is not 0.
  for (int32_t rank : {9, 3, 5})
    res.MatchList.push_back({.ShowData = {.RoleID = static_cast<uint64_t>(rank)}, .Rank = rank});
  data.UpdateWuGuanMatchPlayerData(res);
  ASSERT_EQ(data.WuGuanMatchPlayerList().size(), 3u);
  EXPECT_EQ(data.WuGuanMatchPlayerList()[0].Rank(), 3);
  EXPECT_EQ(data.WuGuanMatchPlayerList()[2].Rank(), 9);
}

TEST_F(WuGuanDataMgrTest, TheDefaultLineUpOfAnotherHallTakesUnitsInOrderPastTheCursor) {
  // Slot 1 takes guardian 1, slot 2 disciple 2, and slot 3, a guardian slot again, takes 3 and not
  // 1 a second time.
  EXPECT_EQ(WuGuanLineupUI::DefaultUnitIds(), (std::vector<int32_t>{1, 2, 3}));
}

TEST(WuGuanCfgMgrTest, BandsParametersAndUnitTypes) {
  WuGuanCfgMgr& cfg = WuGuanCfgMgr::Instance();
  EXPECT_EQ(cfg.GetIntParam(ResDef::WuGuanFuncID::HangBootyCycleTime), 600);
  EXPECT_FLOAT_EQ(cfg.GetFloatParam(ResDef::WuGuanFuncID::HangMaxTime), 28800.f);
  // An id without a parameter row reads as 0 rather than failing, so callers cannot tell a missing
  // parameter from one set to 0.
  EXPECT_EQ(cfg.GetIntParam(static_cast<ResDef::WuGuanFuncID>(99)), 0);
  // Rank 0 is treated as the worst rank, not the best: it earns the last band's 2, while rank 1
  // earns 10. A rank beyond the bands gets no band at all, so the count is 0 and the UI row is
  // null, which callers must check.
  EXPECT_EQ(cfg.GetWuGuanBaseHangCurrencyCnt(0), 2) << "unranked takes the last band";
  EXPECT_EQ(cfg.GetWuGuanBaseHangCurrencyCnt(1), 10);
  EXPECT_EQ(cfg.GetWuGuanBaseHangCurrencyCnt(100000), 0) << "above every band";
  EXPECT_EQ(cfg.GetWuGuanUICfg(100000), nullptr);
  ASSERT_NE(cfg.GetWuGuanUICfg(0), nullptr);
  EXPECT_EQ(cfg.GetWuGuanUICfg(0)->RankMin, 11);
  EXPECT_EQ(cfg.GetWuGuanSettlementCfg(0), nullptr) << "no band of the top three holds 0";
  EXPECT_EQ(cfg.GetAllWuGuanUnitType(), (std::vector<int32_t>{1, 2}));
}

// The weekly reset on Sunday (0) at one hour past midnight; 2026-12-27 was a Sunday.
TEST(WuGuanSeasonTest, TheSeasonTurnsAtTheWeeklyResetMoment) {
  constexpr double kSunday = 1798329600;  // 2026-12-27 00:00 server-local
  // At 00:30 on Sunday the 01:00 reset is 1800 seconds away, so the running season still began on
  // the Sunday before, 20 December.
  const auto before = WuGuanMainUI::SeasonAt(kSunday + 1800, 0, 3600);
  EXPECT_EQ(before.countdown, 1800) << "the reset moment of today is still ahead";
  EXPECT_EQ(before.startDate, 20261220);
  // At 02:00 the reset is an hour past, so the countdown aims at next Sunday: 604800 - 3600 =
  // 601200 seconds, and the season starts today.
  const auto after = WuGuanMainUI::SeasonAt(kSunday + 7200, 0, 3600);
  EXPECT_EQ(after.countdown, 7 * 86400 - 3600);
  EXPECT_EQ(after.startDate, 20261227);
}

// The Challenges card's "Resets in" and the hall's "Season ends" count down to one weekly reset of the sample
// parameters: the card reads the reset day as a float, the hall as a whole day of the week.
TEST(WuGuanSeasonTest, TheChallengesCardAndTheHallCountDownToOneWeeklyReset) {
  ParamConfigMgr& params = ParamConfigMgr::Instance();
  const auto day = static_cast<int32_t>(ResDef::FuncIdDef::WeekResetWDay);
  const auto offset = static_cast<int32_t>(ResDef::FuncIdDef::WeekResetTimeOffset);
  constexpr double kSunday = 1798329600;  // 2026-12-27 00:00 server-local
  // The moments are Sunday 00:30, Wednesday noon and Friday 23:45, so the two calculations are
  // compared near midnight and in mid-week as well as on a Sunday. They are checked against each
  // other, not against a fixed number, so new sample parameters need no change here.
  for (const double now : {kSunday + 1800, kSunday + 3 * 86400 + 43200, kSunday + 5 * 86400 + 85500}) {
    EXPECT_EQ(MainChallengeItemBase::WeekResetLeft(now, params.GetFloatParam(day), params.GetFloatParam(offset)),
              WuGuanMainUI::SeasonAt(now, params.GetIntParam(day), params.GetIntParam(offset)).countdown)
        << "at " << static_cast<int64_t>(now);
  }
}

// The hall's day, whose first visit lights the dot, turns when the server's day turns and its battles count anew
// (21:00 UTC, with no server offset), not at midnight.
TEST(WuGuanDayTest, TheHallsDayTurnsWithTheServerDay) {
  constexpr int32_t kTurn = 1798750800;  // 2026-12-31 21:00:00 UTC
  testing::HeldServerClock clock;
  struct Case {
    int32_t saved, now;
    bool newDay;
  };
  // In order: the last second of the old day against the turn itself; the first and last second of
  // one day; 23:00 to 00:30 UTC, which crosses midnight but stays within one hall day; and a saved
  // time of 0, which counts as a new day.
  for (const Case& c : {Case{kTurn - 1, kTurn, true}, Case{kTurn, kTurn + 86399, false},
                        Case{kTurn + 7200, kTurn + 12600, false}, Case{0, kTurn, true}}) {
    TimeUtil::SetServerTime(static_cast<uint64_t>(c.now), 0);
    EXPECT_EQ(WuGuanDataMgr::IsNewDay(c.saved), c.newDay) << c.saved << " -> " << c.now;
  }
}

TEST(WuGuanChallengeTest, TheQuickBattleIsOfferedFromTheParametersPercentOfTheRivalsPower) {
  // The sample parameter puts the limit at 90 percent, and the limit is inclusive: 900 against
  // 1000 is enough, 899 is not. Against a power of 0 the limit is 0 too, which a role of no power
  // also meets.
  EXPECT_TRUE(WuGuanChallengeItem::OffersQuickBattle(900, 1000));
  EXPECT_FALSE(WuGuanChallengeItem::OffersQuickBattle(899, 1000));
  EXPECT_TRUE(WuGuanChallengeItem::OffersQuickBattle(0, 0)) << "a rival of no power always gives the offer";
}

TEST(WuGuanRecordTest, ARecordsAgeReadsInWholeMinutesThenWholeHours) {
  // Ages are in seconds and round down: 61 gives one minute and 3601 one hour. A negative age,
  // from a record dated ahead of the current time, reads like a fresh one instead of showing
  // negative minutes.
  const struct {
    int64_t age;
    const char* shown;
  } cases[] = {{59, "Just now"}, {-30, "Just now"}, {61, "1 min ago"}, {3601, "1 h ago"}};
  for (const auto& c : cases) EXPECT_EQ(WuGuanRecordUIItem::AgeText(c.age), c.shown) << c.age;
}

TEST(WuGuanExchangeTest, TheGoodsOrderIsAStrictOrderByNumberWithPurchasesLeftFirstInShopEleven) {
  using Goods = net::CSExchangeShopItemData;
  // Item 1 still has two purchases left, while 2 and 3 have used up their limits. In shop 11 item
  // 1 therefore leads, and the exhausted ones follow by number.
  std::vector<Goods> goods{{.ExchangeShopItemNO = 3, .BuyCnt = 1, .BuyLimitCnt = 1},
                           {.ExchangeShopItemNO = 1, .BuyCnt = 0, .BuyLimitCnt = 2},
                           {.ExchangeShopItemNO = 2, .BuyCnt = 2, .BuyLimitCnt = 2}};
  // Standard sorting needs a strict order, so comparing an item with itself must give false; a
  // comparer that answered true for equal goods would make the sort's behaviour undefined.
  const WuGuanExchangeUI::ArrayComparer byNumber{4};
  EXPECT_FALSE(byNumber(goods[1], goods[1])) << "equal goods are not before each other";
  std::stable_sort(goods.begin(), goods.end(), WuGuanExchangeUI::ArrayComparer{11});
  EXPECT_EQ(goods[0].ExchangeShopItemNO, 1u);
  EXPECT_EQ(goods[1].ExchangeShopItemNO, 2u);
  // Shop 15 trades in currency 21; a shop with no currency of its own here, such as 2, gives 0.
  EXPECT_EQ(WuGuanExchangeUI::CurrencyOfShop(15), 21);
  EXPECT_EQ(WuGuanExchangeUI::CurrencyOfShop(2), 0);
}

}  // namespace
}  // namespace LumoGame
