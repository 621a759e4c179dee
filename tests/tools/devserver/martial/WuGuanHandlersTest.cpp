// The martial hall's requests on the development server, against the client's own hall tables: battles bought
// within the day's limit and paid, a line-up checked slot by slot and a change a time, the idle income by whole
// cycles and never early, units and slots unlocked by their rule or price, and battles settled without a fight.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/Rank.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/rules/RoleFight.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace devserver::testing {
namespace {

uint32_t Today() { return (Now() - 75600) / 86400; }

class WuGuanHandlersTest : public VeteranHandlerFixture {
 protected:
  WuGuanHandlersTest() {
    Change([](StoredRole& role) {
      role.wuGuan = {.day = Today()};
      role.diamond = 1000;
      role.gold = 1000;
    });
  }

  static std::array<net::CSBattleSlotEntry, 6> Lineup(int32_t a, int32_t b, int32_t c) {
    return {{{1, a}, {2, b}, {3, c}, {4, 0}, {5, 0}, {6, 0}}};
  }
};

TEST_F(WuGuanHandlersTest, BattlesAreBoughtWithinTheDaysLimitAtTheFlatPrice) {
  Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 4});
  EXPECT_EQ(Role().wuGuan.bought, 0) << "three can be bought a day";
  Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 0});
  EXPECT_EQ(Role().wuGuan.bought, 0);
  Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 2});
  EXPECT_EQ(Role().wuGuan.bought, 2);
  EXPECT_EQ(Role().diamond, 1000u - 2 * 20);
  Change([](StoredRole& role) { role.diamond = 10; });
  Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 1});
  EXPECT_EQ(Role().wuGuan.bought, 2) << "a purchase the role cannot pay is refused";
}

TEST_F(WuGuanHandlersTest, ALineUpIsCheckedSlotBySlotAndCostsOneOfTheDaysChanges) {
  const struct {
    std::array<net::CSBattleSlotEntry, 6> lineup;
    bool saved;
    const char* why;
  } cases[] = {
      {Lineup(2, 2, 0), false, "a disciple in a guardian slot"},
      {Lineup(1, 0, 1), false, "one unit twice"},
      {Lineup(9001, 0, 0), false, "a unit not unlocked"},
      {{{{4, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}, false, "a locked slot"},
      {Lineup(3, 2, 1), true, "the default units moved round"},
  };
  for (const auto& c : cases) {
    Send(net::CSWuGuanSetBattleSlotReq{.BattleList = c.lineup});
    EXPECT_EQ(Role().wuGuan.changes, c.saved ? 1 : 0) << c.why;
  }
  EXPECT_EQ(Role().wuGuan.lineup.at(1), 3);
  Change([](StoredRole& role) { role.wuGuan.changes = 3; });
  Send(net::CSWuGuanSetBattleSlotReq{.BattleList = Lineup(1, 2, 3)});
  EXPECT_EQ(Role().wuGuan.lineup.at(1), 3) << "no change left today";
}

TEST_F(WuGuanHandlersTest, TheIdleIncomePaysWholeCyclesAndIsNeverDrawnEarly) {
  Change([](StoredRole& role) { role.wuGuan.lastDraw = Now() - 300; });
  Send(net::CSWuGuanDrawHangBootyReq{});
  EXPECT_EQ(Role().wuGuan.score, 0u) << "less than the least draw";
  Change([](StoredRole& role) { role.wuGuan.lastDraw = Now() - 3700; });
  Send(net::CSWuGuanDrawHangBootyReq{});
  EXPECT_EQ(Role().wuGuan.score, 12u) << "six cycles of the unplaced band's 2";
  EXPECT_GE(Role().wuGuan.lastDraw, Now() - 1);
  Change([](StoredRole& role) { role.wuGuan.lastDraw = 0; });
  Send(net::CSWuGuanDrawHangBootyReq{});
  EXPECT_EQ(Role().wuGuan.score, 12u + 28800 / 600 * 2) << "at most the cap of accrued time";
}

TEST_F(WuGuanHandlersTest, UnitsAndSlotsOpenByTheirRuleOrForTheirPrice) {
  Send(net::CSWuGuanUnlockUnitReq{.UnitID = 9001});
  EXPECT_TRUE(Role().wuGuan.units.empty()) << "three battles first";
  Change([](StoredRole& role) { role.wuGuan.battles = 3; });
  Send(net::CSWuGuanUnlockUnitReq{.UnitID = 9001});
  Send(net::CSWuGuanUnlockUnitReq{.UnitID = 9002});  // 500 gold
  EXPECT_EQ(Role().wuGuan.units, (std::vector<int32_t>{9001, 9002}));
  EXPECT_EQ(Role().gold, 500u);
  Send(net::CSWuGuanUnlockUnitReq{.UnitID = 9002});
  EXPECT_EQ(Role().gold, 500u) << "an unlocked unit is not paid again";

  // Slot 4 opens free after two battles (met here), slot 6 after five (bought for 150 diamonds).
  Send(net::CSWuGuanUnlockSlotReq{.SlotID = 4});
  Send(net::CSWuGuanUnlockSlotReq{.SlotID = 6});
  EXPECT_EQ(Role().wuGuan.slots, (std::vector<int32_t>{4, 6}));
  EXPECT_EQ(Role().diamond, 1000u - 150);
}

TEST_F(WuGuanHandlersTest, AQuickBattleTakesTheRivalsPlaceAndASweepNeedsAHighPlace) {
  Send(net::CSWuGuanSaoDangReq{.ullRoleID = 16});
  EXPECT_EQ(Role().wuGuan.used, 0) << "an unplaced role cannot sweep";
  // The robot of place 16 fights at 8000; the quick battle is for a role of at least 90 percent of that. The
  // veteran without its growth features' power stays below it.
  Change([](StoredRole& role) {
    role.summons.clear();
    role.treasures.list.clear();
    role.formations.clear();
    role.cultivation.tianGongs.clear();
    role.cultivation.seals.clear();
    role.cultivation.tokens.clear();
    role.shenJi = {};
    role.petCards = {};
  });
  ASSERT_LT(RoleFight(Role()), 7200u);
  Send(net::CSWuGuanQuickBattleReq{.ullRoleID = 16, .LevelID = 4001});
  EXPECT_EQ(Role().wuGuan.used, 0) << "a role too weak for the quick battle must fight";
  Change([](StoredRole& role) {
    for (StoredEquip& piece : role.equips) {
      if (piece.position != 0) piece.extras.push_back({.attrId = 1, .addType = 1, .value = 100000});
    }
  });
  ASSERT_GE(RoleFight(Role()), 7200u);
  Send(net::CSWuGuanQuickBattleReq{.ullRoleID = 3, .LevelID = 4001});
  EXPECT_EQ(Role().wuGuan.rank, 0) << "place 3 is not among the rivals of an unplaced role";
  Send(net::CSWuGuanQuickBattleReq{.ullRoleID = 16, .LevelID = 4001});
  const StoredWuGuan hall = Role().wuGuan;
  EXPECT_EQ(hall.rank, 16);
  EXPECT_EQ(hall.used, 1);
  EXPECT_EQ(hall.battles, 1);
  EXPECT_EQ(hall.score, 30u);
  ASSERT_EQ(hall.records.size(), 1u);
  EXPECT_EQ(hall.records[0].lastRank, 0);
  EXPECT_TRUE(hall.records[0].victory);

  Change([](StoredRole& role) { role.wuGuan.used = 5; });
  Send(net::CSWuGuanQuickBattleReq{.ullRoleID = 11, .LevelID = 4001});
  EXPECT_EQ(Role().wuGuan.rank, 16) << "no battle left today";
}

// The role stands on its place in what it wears, so the podium draws it so; a role that wears no weapon still shows
// one, since the client takes a hall player without a weapon for a robot.
TEST_F(WuGuanHandlersTest, TheBoardPlacesTheRoleAmongTheRobotsInWhatItWears) {
  for (const bool armed : {true, false}) {
    Change([armed](StoredRole& role) {
      role.wuGuan.rank = 2;
      if (!armed) role.equips.clear();
    });
    net::CSGetPlayerRankRes board;
    const StoredRole role = Role();
    const net::CSPkg none;
    GameContext context{*connection_, accounts_, none};
    FillWuGuanBoard(context, &role, 3, board);
    ASSERT_EQ(board.RankList.size(), 3u);
    EXPECT_EQ(board.RankList[0].BaseData.WeaponID, 0) << "a robot";
    const net::CSRoleBaseShowData& shown = board.RankList[1].BaseData;
    EXPECT_EQ(shown.RoleID, role.roleId);
    const WornLook look = WornLookOf(role);
    ASSERT_NE(look.cloth, 0u) << "the veteran wears a costume";
    EXPECT_EQ(shown.ClothID, static_cast<int32_t>(look.cloth)) << armed;
    EXPECT_EQ(shown.WingID, look.wing) << armed;
    if (armed) {
      EXPECT_EQ(shown.WeaponID, static_cast<int32_t>(look.weapon));
    }
    EXPECT_NE(shown.WeaponID, 0) << "never taken for a robot";
    EXPECT_EQ(board.SelfData.Ranking, 2);
  }
}

// Roles of one world beside the veteran, each on a connection of its own that keeps what it is sent.
class WuGuanLadderTest : public WuGuanHandlersTest {
 protected:
  struct Player {
    uint32_t uin = 0;
    uint64_t roleId = 0;
    std::shared_ptr<RecordingConnection> connection;
  };

  Player NewPlayer(const std::string& name, int32_t rank) {
    Player player{.uin = accounts_.Authenticate(name, "secret")->uin};
    StoredRole role = *accounts_.CreateRole(player.uin, 1, name, 1);
    role.wuGuan = {.rank = rank, .day = Today()};
    accounts_.UpdateRole(player.uin, role);
    player.roleId = role.roleId;
    player.connection = std::make_shared<RecordingConnection>(service_);
    player.connection->uin = player.uin;
    player.connection->roleId = role.roleId;
    process_.Enter(role);
    return player;
  }
  Player Veteran(int32_t rank) {
    Change([rank](StoredRole& role) { role.wuGuan.rank = rank; });
    auto connection = std::make_shared<RecordingConnection>(service_);
    connection->uin = uin_;
    connection->roleId = Role().roleId;
    return {.uin = uin_, .roleId = Role().roleId, .connection = connection};
  }
  int32_t RankOf(const Player& player) const { return accounts_.RoleOf(player.uin, 1)->wuGuan.rank; }
  template <class Req>
  void SendAs(const Player& player, Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    GameContext context{*player.connection, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  template <class T>
  T Last(const Player& player) const {
    const auto found = player.connection->Received<T>();
    EXPECT_FALSE(found.empty()) << T::kName;
    return found.empty() ? T{} : found.back();
  }
  static const net::CSWuGuanMatchPlayerEntry* EntryOf(const net::CSWuGuanGetMatchListRes& list, uint64_t roleId) {
    for (const auto& entry : list.MatchList) {
      if (entry.ShowData.RoleID == roleId) return &entry;
    }
    return nullptr;
  }
};

// Two roles of a world meet on one ladder: a role above is a rival as itself, a win against it swaps the two places
// in both stored roles, the loser keeps a record of its defence, and no role is ever offered itself.
TEST_F(WuGuanLadderTest, TwoRolesOfAWorldMeetOnOneLadderAndAWinSwapsTheirPlaces) {
  const Player lower = Veteran(14);
  const Player upper = NewPlayer("Upper", 12);
  // Online, so that it hears of the place it loses.
  struct Online {
    GameService& service;
    RecordingConnection& connection;
    ~Online() { service.Forget(&connection); }
  } online{service_, *upper.connection};
  service_.Attach(*upper.connection);

  SendAs(lower, net::CSWuGuanGetMatchListReq{});
  const auto list = Last<net::CSWuGuanGetMatchListRes>(lower);
  const auto* rival = EntryOf(list, upper.roleId);
  ASSERT_NE(rival, nullptr) << "the role on place 12 stands there, not its robot";
  EXPECT_EQ(rival->Rank, 12);
  EXPECT_EQ(rival->IsRobot, 0);
  EXPECT_EQ(rival->ShowData.RoleName, "Upper");
  EXPECT_EQ(EntryOf(list, lower.roleId), nullptr) << "never its own row";
  EXPECT_EQ(EntryOf(list, 12), nullptr) << "no robot beside the role on its place";

  SendAs(lower, net::CSWuGuanQuickBattleReq{.ullRoleID = upper.roleId, .LevelID = 4001});
  ASSERT_EQ(Last<net::CSWuGuanQuickBattleRes>(lower).Result.Ret, 0);
  EXPECT_EQ(RankOf(lower), 12);
  EXPECT_EQ(RankOf(upper), 14) << "the loser takes the winner's place";
  EXPECT_EQ(Last<net::CSNotifyWuGuanData>(upper).WuGuanRank, 14) << "and is told so at once";
  const StoredWuGuan loser = accounts_.RoleOf(upper.uin, 1)->wuGuan;
  ASSERT_EQ(loser.records.size(), 1u);
  EXPECT_TRUE(loser.records[0].defence);
  EXPECT_FALSE(loser.records[0].victory);
  EXPECT_EQ(loser.records[0].rivalId, lower.roleId);
  EXPECT_EQ(loser.records[0].lastRank, 12);

  SendAs(upper, net::CSWuGuanGetMatchListReq{});
  const auto upperList = Last<net::CSWuGuanGetMatchListRes>(upper);
  const auto* winner = EntryOf(upperList, lower.roleId);
  ASSERT_NE(winner, nullptr) << "the winner is now the loser's rival";
  EXPECT_EQ(winner->Rank, 12);
  SendAs(upper, net::CSWuGuanBattleRecordReq{});
  const auto records = Last<net::CSWuGuanBattleRecordRes>(upper).BattleRecordList;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].IsActiveBattle, 0) << "attacked, not attacking";
  EXPECT_EQ(records[0].RoleBaseData.RoleID, lower.roleId);

  SendAs(lower, net::CSWuGuanSaoDangReq{.ullRoleID = lower.roleId});
  EXPECT_NE(Last<net::CSWuGuanSaoDangRes>(lower).Result.Ret, 0) << "a role is never its own rival";
}

// The rival chosen for a fight is the role's for its stay: a role that left the game and came back chooses again,
// as the hall's fight button does before every start.
TEST_F(WuGuanLadderTest, TheChosenRivalLeavesTheGameWithItsRole) {
  constexpr uint32_t kHallLevel = 4001;
  const Player veteran = Veteran(14);
  const auto start = [&] {
    const net::CSPkg none;
    GameContext context{*veteran.connection, accounts_, none};
    net::CSNotifyEnterLevel push;
    return StartWuGuanBattle(context, kHallLevel, push);
  };
  SendAs(veteran, net::CSWuGuanGetMatchListReq{});
  const auto rivals = Last<net::CSWuGuanGetMatchListRes>(veteran).MatchList;
  ASSERT_FALSE(rivals.empty());
  const uint64_t rival = rivals[0].ShowData.RoleID;
  EXPECT_NE(start(), 0) << "no rival chosen yet";
  SendAs(veteran, net::CSWuGuanSetBattleRivalReq{.ullRoleID = rival});
  ASSERT_EQ(Last<net::CSWuGuanSetBattleRivalRes>(veteran).Result.Ret, 0);
  EXPECT_EQ(start(), 0);

  service_.RoleLeft(*veteran.connection);
  EXPECT_NE(start(), 0) << "the choice left with the role";
  SendAs(veteran, net::CSWuGuanSetBattleRivalReq{.ullRoleID = rival});
  EXPECT_EQ(start(), 0);
}

// Two clients that beat the same role at once, each on a thread of its own, never hold one place: the second to
// settle finds the places as the first left them.
TEST_F(WuGuanLadderTest, TwoClientsFightingAtOnceNeverTakeOnePlace) {
  const Player first = Veteran(14);
  const Player second = NewPlayer("Second", 15);
  const Player target = NewPlayer("Target", 12);
  for (int round = 0; round < 20; ++round) {
    for (const auto& [player, rank] : {std::pair{&first, 14}, std::pair{&second, 15}, std::pair{&target, 12}}) {
      StoredRole role = *accounts_.RoleOf(player->uin, 1);
      role.wuGuan = {.rank = rank, .day = Today()};
      accounts_.UpdateRole(player->uin, role);
    }
    std::thread a([&] { SendAs(first, net::CSWuGuanQuickBattleReq{.ullRoleID = target.roleId, .LevelID = 4001}); });
    std::thread b([&] { SendAs(second, net::CSWuGuanQuickBattleReq{.ullRoleID = target.roleId, .LevelID = 4001}); });
    a.join();
    b.join();
    std::set<int32_t> ranks{RankOf(first), RankOf(second), RankOf(target)};
    EXPECT_EQ(ranks, (std::set<int32_t>{12, 14, 15}))
        << "round " << round << ": " << RankOf(first) << " " << RankOf(second) << " " << RankOf(target);
  }
}

}  // namespace
}  // namespace devserver::testing
