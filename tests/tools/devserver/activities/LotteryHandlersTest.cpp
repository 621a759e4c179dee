// The carnival's and the theme shop's answers on the veteran's stored role: what each request pays, and that a
// refusal (a day not missed, a pack without its picks, too few tickets, a limit or a price not met) pays and
// takes nothing. Each test plays a role of its own, since the server keeps these events' state per role; the
// sample tickets and score are on unless a test says otherwise.

#include <gtest/gtest.h>

#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityTribalCarnival.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

constexpr uint32_t kLantern = 87001, kRattle = 87002, kMask = 87003;

class LotteryHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  LotteryHandlersTest() {
    static uint64_t nextRole = 870000;
    connection_->roleId = ++nextRole;
    devserver::SetLotterySamples(true);
  }
  ~LotteryHandlersTest() override {
    devserver::SetLotterySamples(false);
    devserver::SetClockOffset(0);
  }
  uint32_t Diamonds() const { return Role().diamond; }
  uint32_t Held(uint32_t item) const { return devserver::ItemCount(Role(), item); }
  // Everything a carnival prize can add.
  std::vector<uint32_t> Wealth() const {
    const devserver::StoredRole role = Role();
    return {role.gold, role.diamond, Held(kLantern), Held(kRattle), Held(kMask)};
  }
};

// Without the samples a role meets both events with nothing earned: no ticket to draw with, no score to exchange.
TEST_F(LotteryHandlersTest, ARoleMeetsTheEventsWithNoTicketAndNoScore) {
  devserver::SetLotterySamples(false);
  devserver::testing::RecordingConnection player(service_);
  player.uin = uin_;
  player.roleId = connection_->roleId;
  net::CSPkg pkg = net::BuildCSMsg(net::CSRoleLoginReq{}, 1);
  devserver::GameContext login{player, accounts_, pkg};
  devserver::PushLotteryAtLogin(login);
  ASSERT_FALSE(player.Received<net::CSNotifyTribalCarnivalData>().empty());
  const auto carnival = player.Received<net::CSNotifyTribalCarnivalData>().back();
  EXPECT_EQ(carnival.LotteryData.LotteryTicket, 0);
  EXPECT_EQ(carnival.LotteryData.AllLotteryCnt, 0);
  EXPECT_EQ(carnival.ExchangeBootyData.ExchangeScore, 0);
  ASSERT_FALSE(player.Received<net::CSThemeExchangeMallData>().empty());
  EXPECT_EQ(player.Received<net::CSThemeExchangeMallData>().back().Score, 0u);

  const std::vector<uint32_t> before = Wealth();
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 1});
  Send(net::CSTribalCarnivalExchangeReq{.iBootyID = 4});               // 20 score
  Send(net::CSThemeExchangeReq{.ExchangeID = 4, .ExchangeCount = 1});  // 20 score
  EXPECT_EQ(Wealth(), before);
}

TEST_F(LotteryHandlersTest, AMissedDayIsSignedForDiamondsAndThenClaimedOnce) {
  const uint32_t diamonds = Diamonds();
  const uint32_t lanterns = Held(kLantern);
  Send(net::CSTribalCarnivalRecvSignReq{.LoginDay = 2});  // tomorrow
  EXPECT_EQ(Held(kLantern), lanterns) << "a role meets the carnival on its first day";
  devserver::MoveClockToWorldDay(3);
  Send(net::CSTribalCarnivalRecvSignReq{.LoginDay = 2});  // missed: not claimable yet
  EXPECT_EQ(Held(kLantern), lanterns);
  Send(net::CSTribalCarnivalSuppSignReq{.LoginDay = 3});  // ready, not missed
  EXPECT_EQ(Diamonds(), diamonds);
  Send(net::CSTribalCarnivalSuppSignReq{.LoginDay = 2});
  EXPECT_EQ(Diamonds(), diamonds - 50);
  Send(net::CSTribalCarnivalRecvSignReq{.LoginDay = 2});
  EXPECT_EQ(Held(kLantern), lanterns + 2);
  Send(net::CSTribalCarnivalRecvSignReq{.LoginDay = 2});
  Send(net::CSTribalCarnivalRecvSignReq{.LoginDay = 5});  // a later day
  EXPECT_EQ(Held(kLantern), lanterns + 2);
}

TEST_F(LotteryHandlersTest, APackWithChoiceBoxesIsSoldOnlyOnceEachBoxHoldsAValidPick) {
  const uint32_t diamonds = Diamonds();
  Send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 2});
  EXPECT_EQ(Diamonds(), diamonds) << "no picks yet";
  Send(net::CSTribalCarnivalSetBootyBoxReq{.GiftID = 2, .BootyBoxID = 21, .BootyID = 9});  // no such prize
  Send(net::CSTribalCarnivalSetBootyBoxReq{.GiftID = 1, .BootyBoxID = 22, .BootyID = 1});  // not that pack's box
  Send(net::CSTribalCarnivalSetBootyBoxReq{.GiftID = 2, .BootyBoxID = 22, .BootyID = 1});
  Send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 2});
  EXPECT_EQ(Diamonds(), diamonds) << "box 21 still without a pick";
  Send(net::CSTribalCarnivalSetBootyBoxReq{.GiftID = 2, .BootyBoxID = 21, .BootyID = 2});
  const uint32_t masks = Held(kMask);
  const uint32_t lanterns = Held(kLantern);
  Send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 2});
  EXPECT_EQ(Diamonds(), diamonds - 180);
  EXPECT_EQ(Held(kMask), masks + 1);
  EXPECT_EQ(Held(kLantern), lanterns + 10);
  Send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 2});
  Send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 2});  // the limit is two
  EXPECT_EQ(Diamonds(), diamonds - 360);
}

TEST_F(LotteryHandlersTest, DrawsNeedTicketsAndMilestonesNeedTheirDrawCount) {
  const uint32_t rattles = Held(kRattle);
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 4});  // three tickets held
  Send(net::CSTribalCarnivalMilestoneReq{.Milestone = 5});
  EXPECT_EQ(Held(kRattle), rattles);
  const std::vector<uint32_t> before = Wealth();
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 3});
  EXPECT_NE(Wealth(), before) << "three prizes";
  const std::vector<uint32_t> drawn = Wealth();
  Send(net::CSTribalCarnivalLotteryReq{.LotteryCnt = 1});  // no ticket left
  EXPECT_EQ(Wealth(), drawn);
  const uint32_t lanterns = Held(kLantern);
  Send(net::CSTribalCarnivalExchangeReq{.iBootyID = 1});  // 40 score needed, the three draws' 30 held
  EXPECT_EQ(Held(kLantern), lanterns);
  const uint32_t gold = Role().gold;
  Send(net::CSTribalCarnivalExchangeReq{.iBootyID = 4});  // 20 of the 30: the gold
  EXPECT_EQ(Role().gold, gold + 10000);
  Send(net::CSTribalCarnivalExchangeReq{.iBootyID = 4});  // 10 left
  EXPECT_EQ(Role().gold, gold + 10000);
}

TEST_F(LotteryHandlersTest, TheThemeShopSellsWithinTheLimitAndTheScore) {
  const uint32_t rattles = Held(kRattle);
  Send(net::CSThemeExchangeReq{.ExchangeID = 1, .ExchangeCount = 6});  // the limit is 5
  Send(net::CSThemeExchangeReq{.ExchangeID = 1, .ExchangeCount = -1});
  EXPECT_EQ(Held(kRattle), rattles);
  Send(net::CSThemeExchangeReq{.ExchangeID = 1, .ExchangeCount = 1});
  EXPECT_EQ(Held(kRattle), rattles + 1);
  const uint32_t masks = Held(kMask);
  Send(net::CSThemeExchangeReq{.ExchangeID = 7, .ExchangeCount = 1});  // 500 score, 150 left
  EXPECT_EQ(Held(kMask), masks);
}

// Every 100 diamonds spent earn a carnival ticket and every 10 a point of its score and of the theme shop's, wherever
// they are spent, while the events run; the events' state is pushed after the request that spent them.
TEST_F(LotteryHandlersTest, DiamondsSpentAnywhereEarnTicketsAndScoreWhileTheEventsRun) {
  devserver::testing::RecordingConnection player(service_);
  player.uin = uin_;
  player.roleId = connection_->roleId;
  const auto send = [&](auto req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{player, accounts_, pkg};
    service_.HandlerOf(decltype(req)::kCmd)(context);
  };
  const auto carnival = [&] { return player.Received<net::CSNotifyTribalCarnivalData>().back().LotteryData; };
  const auto score = [&] { return player.Received<net::CSNotifyTribalCarnivalData>().back().ExchangeBootyData; };

  uint32_t before = Diamonds();
  send(net::CSBuyStmaReq{});  // the shop's stamina, outside the events
  const uint32_t stamina = before - Diamonds();
  ASSERT_GT(stamina, 0u);
  ASSERT_FALSE(player.Received<net::CSNotifyTribalCarnivalData>().empty()) << "pushed after the purchase";
  EXPECT_EQ(carnival().LotteryTicket, 3 + static_cast<int32_t>(stamina / 100));
  EXPECT_EQ(score().ExchangeScore, static_cast<int32_t>(stamina / 10));

  send(net::CSTribalCarnivalBuyGiftReq{.GiftID = 1});  // the carnival's own pack: 60 diamonds
  const uint32_t spent = stamina + 60;
  EXPECT_EQ(carnival().LotteryTicket, 3 + static_cast<int32_t>(spent / 100));
  EXPECT_EQ(score().ExchangeScore, static_cast<int32_t>(spent / 10));
  ASSERT_FALSE(player.Received<net::CSThemeExchangeMallData>().empty());
  EXPECT_EQ(player.Received<net::CSThemeExchangeMallData>().back().Score, 250 + spent / 10);

  devserver::MoveClockToWorldDay(9);  // the week is over
  player.Clear();
  before = Diamonds();
  send(net::CSBuyStmaReq{});
  ASSERT_LT(Diamonds(), before);
  EXPECT_TRUE(player.Received<net::CSNotifyTribalCarnivalData>().empty()) << "nothing earned after the events";
}

}  // namespace
