// The small requests around the role and its battles, on the veteran's role: the signature, the box chances, the
// shop's goods pages, the emotes, the PvP battle's relives, leaving and going on, and the level left unfinished. Each
// is checked, paid and kept as the client expects, and a refusal pays nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/Pvp.h"
#include "GameProto/net/PvpMatch.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/Shop.h"
#include "devserver/frame/GameService.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/RecordingConnection.h"
#include "tools/devserver/ServerProcessState.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;

constexpr uint32_t kBoxGoods = 3101;    // the sample random box
constexpr uint32_t kPlainGoods = 1003;  // the rename card: no box
constexpr uint32_t kItemEmote = 3;      // opened by holding a jade token
constexpr uint32_t kJadeToken = 40001;
constexpr int32_t kRoadLevel = 1011;
constexpr uint8_t kMysticalTab = 7;
constexpr int32_t kTwoBunsOffer = 701;  // two stamina buns, free once
constexpr uint32_t kStaminaBun = 1001;

class SideRequestHandlersTest : public ::testing::Test {
 protected:
  SideRequestHandlersTest() {
    connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    process_.Enter(Role());
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
    connection_->Clear();
  }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  void Change(const std::function<void(StoredRole&)>& edit) {
    StoredRole role = Role();
    edit(role);
    accounts_.UpdateRole(connection_->uin, role);
  }
  template <class Req>
  void Send(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*connection_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  template <class T>
  T Last() const {
    const auto found = connection_->Received<T>();
    EXPECT_FALSE(found.empty()) << T::kName;
    return found.empty() ? T{} : found.back();
  }
  template <class T>
  size_t Count() const {
    return connection_->Received<T>().size();
  }

  AccountStore accounts_{{}, "veteran"};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
  devserver::testing::ServerProcessState process_{service_};
};

// A page's goods show the count a purchase pays, not the purchase limit.
TEST_F(SideRequestHandlersTest, AShopPagesGoodsCarryTheCountTheirPurchasePays) {
  Change([](StoredRole& role) { role.shop.mysticalPage = {kTwoBunsOffer}; });
  Send(net::CSGetShopItemReq{.ShopType = kMysticalTab});
  const auto page = Last<net::CSGetShopItemRes>().ShopItemList;
  const auto offer = std::find_if(page.begin(), page.end(), [](const auto& e) { return e.ShopID == kTwoBunsOffer; });
  ASSERT_NE(offer, page.end());
  EXPECT_EQ(offer->ItemCount, 2);

  const uint32_t buns = devserver::ItemCount(Role(), kStaminaBun);
  Send(net::CSBuyShopItemReq{.ShopID = kTwoBunsOffer, .Idx = static_cast<uint32_t>(offer - page.begin())});
  EXPECT_EQ(Last<net::CSBuyShopItemRes>().Result.Ret, 0);
  EXPECT_EQ(devserver::ItemCount(Role(), kStaminaBun), buns + offer->ItemCount);
}

// The mystical tab shows a full page of six different offers, drawn from its larger pool: a refresh draws the page
// again, and an offer bought is one of the page shown, at its place there.
TEST_F(SideRequestHandlersTest, TheMysticalTabShowsSixOffersDrawnAnewFromItsPoolAtEachRefresh) {
  Change([](StoredRole& role) { role.diamond = 100000; });
  std::set<uint32_t> seen;
  std::vector<uint32_t> first;
  for (int refresh = 0; refresh < 6; ++refresh) {
    if (refresh > 0) Send(net::CSShopRefreshItemReq{.ShopType = kMysticalTab});
    Send(net::CSGetShopItemReq{.ShopType = kMysticalTab});
    const auto page = Last<net::CSGetShopItemRes>().ShopItemList;
    ASSERT_EQ(page.size(), 6u) << "refresh " << refresh;
    std::set<uint32_t> ids;
    for (const auto& entry : page) ids.insert(entry.ShopID);
    EXPECT_EQ(ids.size(), 6u) << "no offer twice on a page";
    seen.insert(ids.begin(), ids.end());
    if (refresh == 0) {
      for (const auto& entry : page) first.push_back(entry.ShopID);
      Send(net::CSGetShopItemReq{.ShopType = kMysticalTab});
      std::vector<uint32_t> again;
      for (const auto& entry : Last<net::CSGetShopItemRes>().ShopItemList) again.push_back(entry.ShopID);
      EXPECT_EQ(again, first) << "the page stays until a refresh";
    }
  }
  EXPECT_GT(seen.size(), 6u) << "the refreshes draw from more offers than a page holds";
  const auto page = Last<net::CSGetShopItemRes>().ShopItemList;
  const uint32_t diamonds = Role().diamond;
  Send(net::CSBuyShopItemReq{.ShopID = static_cast<int32_t>(page[1].ShopID), .Idx = 0});
  EXPECT_NE(Last<net::CSBuyShopItemRes>().Result.Ret, 0) << "an offer is bought at its own place";
  EXPECT_EQ(Role().diamond, diamonds);
}

TEST_F(SideRequestHandlersTest, TheSignatureIsKeptAndShownInTheRoleDataAndAnEmptyOneIsRefused) {
  Send(net::CSSetPersonalSignReq{.Sign = "Wind over the lake"});
  EXPECT_EQ(Last<net::CSSetPersonalSignRes>().Result.Ret, 0);
  EXPECT_EQ(Role().sign, "Wind over the lake");
  EXPECT_EQ(Last<net::CSNotifyRoleDataDirty>().RoleData.BaseData->Sign, "Wind over the lake");

  Send(net::CSSetPersonalSignReq{.Sign = ""});
  EXPECT_NE(Last<net::CSSetPersonalSignRes>().Result.Ret, 0);
  EXPECT_EQ(Role().sign, "Wind over the lake");
}

TEST_F(SideRequestHandlersTest, BoxChancesAreAnsweredForABoxOnly) {
  Send(net::CSClickBoxItemReq{.ItemID = kBoxGoods});
  const auto box = Last<net::CSClickBoxItemRes>();
  EXPECT_EQ(box.Result.Ret, 0);
  EXPECT_EQ(box.ItemID, kBoxGoods);

  Send(net::CSClickBoxItemReq{.ItemID = kPlainGoods});
  EXPECT_NE(Last<net::CSClickBoxItemRes>().Result.Ret, 0);
}

TEST_F(SideRequestHandlersTest, AnEmoteOpensWhileItsItemsAreHeldAndStaysOpen) {
  Change([](StoredRole& r) {
    r.items.erase(std::remove_if(r.items.begin(), r.items.end(), [](const auto& i) { return i.itemId == kJadeToken; }),
                  r.items.end());
  });
  Send(net::CSUnlockGifReq{.GifID = kItemEmote});
  EXPECT_NE(Last<net::CSUnlockGifRes>().Result.Ret, 0);
  EXPECT_TRUE(Role().gifs.empty());

  Change([](StoredRole& r) { devserver::GiveItems(r, kJadeToken, 1); });
  Send(net::CSUnlockGifReq{.GifID = kItemEmote});
  EXPECT_EQ(Last<net::CSUnlockGifRes>().Result.Ret, 0);
  EXPECT_EQ(devserver::ItemCount(Role(), kJadeToken), 1u) << "held, not spent";
  const auto pushed = Last<net::CSNotifyGifData>();
  ASSERT_EQ(pushed.GifList.size(), 1u);
  EXPECT_EQ(pushed.GifList[0].GifID, kItemEmote);
  EXPECT_EQ(pushed.GifList[0].IsActive, 1);

  Send(net::CSUnlockGifReq{.GifID = 99});
  EXPECT_NE(Last<net::CSUnlockGifRes>().Result.Ret, 0) << "no such emote";
  connection_->Clear();
  Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
  EXPECT_EQ(Last<net::CSNotifyGifData>().GifList.size(), 1u) << "pushed at login";
}

TEST_F(SideRequestHandlersTest, PvpRelivesArePaidStepByStepOnlyInABattleWhichCanBeEnteredAgainAndLeft) {
  Send(net::CSPvpReliveReq{});
  EXPECT_NE(Last<net::CSPvpReliveRes>().Result.Ret, 0) << "no battle";
  Send(net::CSPvpStartMatchReq{});
  Send(net::CSPvpConfirmMatchReq{});
  const auto enter = Last<net::CSPvpNotifyEnterBattle>();
  EXPECT_TRUE(service_.Relay().IsRoomOpen(enter.RelayRoomInfo.RoomID));

  const uint32_t diamonds = Role().diamond;
  Send(net::CSPvpReliveReq{});
  EXPECT_EQ(Last<net::CSPvpReliveRes>().Result.Ret, 0);
  Send(net::CSPvpReliveReq{});
  EXPECT_EQ(Role().diamond, diamonds - 20 - 40) << "the relive ladder's first two steps";
  Change([](StoredRole& r) { r.diamond = 10; });
  Send(net::CSPvpReliveReq{});
  EXPECT_NE(Last<net::CSPvpReliveRes>().Result.Ret, 0);
  EXPECT_EQ(Role().diamond, 10u);

  Send(net::CSContinuePvpBattleReq{});
  EXPECT_EQ(Last<net::CSContinuePvpBattleRes>().Result.Ret, 0);
  EXPECT_EQ(Count<net::CSPvpNotifyEnterBattle>(), 2u);
  EXPECT_EQ(Last<net::CSPvpNotifyEnterBattle>().RelayRoomInfo.RoomID, enter.RelayRoomInfo.RoomID);
  Send(net::CSPvpBattleLeaveReq{});
  EXPECT_EQ(Last<net::CSPvpBattleLeaveRes>().Result.Ret, 0);
  EXPECT_FALSE(service_.Relay().IsRoomOpen(enter.RelayRoomInfo.RoomID)) << "its room closes with the battle";
  Send(net::CSContinuePvpBattleReq{});
  EXPECT_NE(Last<net::CSContinuePvpBattleRes>().Result.Ret, 0) << "left";
}

TEST_F(SideRequestHandlersTest, AnUnfinishedLevelIsReportedEnteredAgainAndGivenUpUnpaid) {
  // The server's battles outlive a test: those the veteran left in earlier ones are given up first.
  for (int i = 0; i < 20; ++i) {
    connection_->Clear();
    Send(net::CSQueryUnFinishLevelData{});
    if (Count<net::CSNotifyUnFinishLevelData>() == 0) break;
    Send(net::CSRefuseReconnectLevelReq{.LevelID = Last<net::CSNotifyUnFinishLevelData>().LevelID});
  }
  connection_->Clear();
  Send(net::CSQueryUnFinishLevelData{});
  EXPECT_EQ(Count<net::CSNotifyUnFinishLevelData>(), 0u) << "no battle runs";
  Send(net::CSReportLevelRunDataReq{});
  EXPECT_NE(Last<net::CSReportLevelRunDataRes>().Result.Ret, 0);

  Send(net::CSStartLevelReq{.LevelID = kRoadLevel, .LevelDiffclut = 1});
  const auto enter = Last<net::CSNotifyEnterLevel>();
  ASSERT_EQ(enter.LevelID, kRoadLevel);
  Send(net::CSReportLevelRunDataReq{});
  EXPECT_EQ(Last<net::CSReportLevelRunDataRes>().Result.Ret, 0);
  Send(net::CSQueryUnFinishLevelData{});
  EXPECT_EQ(Last<net::CSNotifyUnFinishLevelData>().LevelID, kRoadLevel);
  Send(net::CSForceEnterLevelReq{});
  EXPECT_EQ(Count<net::CSNotifyEnterLevel>(), 2u);
  EXPECT_EQ(Last<net::CSNotifyEnterLevel>().BattleGID, enter.BattleGID);

  Send(net::CSRefuseReconnectLevelReq{.LevelID = kRoadLevel + 1});
  EXPECT_NE(Last<net::CSRefuseReconnectLevelRes>().Result.Ret, 0) << "another level";
  const uint32_t gold = Role().gold;
  Send(net::CSRefuseReconnectLevelReq{.LevelID = kRoadLevel});
  EXPECT_EQ(Last<net::CSRefuseReconnectLevelRes>().Result.Ret, 0);
  EXPECT_EQ(Last<net::CSRefuseReconnectLevelRes>().LevelID, kRoadLevel);
  EXPECT_EQ(Role().gold, gold);
  Send(net::CSFinLevelReq{.BattleGID = enter.BattleGID});
  EXPECT_NE(Last<net::CSFinLevelRes>().Result.Ret, 0) << "the battle given up is over";
  EXPECT_EQ(Role().gold, gold);
}

// A new battle replaces the one the role started before: giving the new one up leaves no battle running.
TEST_F(SideRequestHandlersTest, ABattleStartedReplacesTheRolesEarlierOne) {
  Send(net::CSStartLevelReq{.LevelID = kRoadLevel, .LevelDiffclut = 1});
  const uint64_t first = Last<net::CSNotifyEnterLevel>().BattleGID;
  Send(net::CSStartLevelReq{.LevelID = kRoadLevel, .LevelDiffclut = 1});
  ASSERT_NE(Last<net::CSNotifyEnterLevel>().BattleGID, first);
  Send(net::CSRefuseReconnectLevelReq{.LevelID = kRoadLevel});
  ASSERT_EQ(Last<net::CSRefuseReconnectLevelRes>().Result.Ret, 0);

  EXPECT_EQ(devserver::RunningBattleOf(accounts_, Role().roleId), std::nullopt);
  connection_->Clear();
  Send(net::CSQueryUnFinishLevelData{});
  EXPECT_EQ(Count<net::CSNotifyUnFinishLevelData>(), 0u) << "the replaced battle is gone";
}

}  // namespace

namespace {

// The world boss's board carries a damage as the result does, in record units of 10 and the rest, so that the
// client reads the board's 4,605 as 4,605 and not ten times over.
TEST_F(SideRequestHandlersTest, TheWorldBossBoardSplitsTheDamageInRecordUnitsAsTheResultDoes) {
  Change([](StoredRole& role) { role.worldBoss.totalDamage = 4605; });
  Send(net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_WORLD_BOSS),
                               .TopCnt = 20});
  const auto res = Last<net::CSGetPlayerRankRes>();
  EXPECT_EQ(res.SelfData.SpecParam, (std::vector<int32_t>{460, 5}));
  for (const net::CSPlayerRankData& row : res.RankList) EXPECT_EQ(row.SpecParam.size(), 2u);
  Send(net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_LEVEL),
                               .TopCnt = 20});
  EXPECT_EQ(Last<net::CSGetPlayerRankRes>().SelfData.SpecParam.size(), 1u) << "other boards keep their one value";
}

// The spending boards rank the diamonds spent, not the fight value that the other boards fall back on.
TEST_F(SideRequestHandlersTest, TheSpendingBoardsCountTheDiamondsSpent) {
  Change([](StoredRole& role) { role.diamondsSpent = 4321; });
  for (const auto board : {net::CSRankIDCommonList::RANKID_PLAYER_CONSUME_ACT,
                           net::CSRankIDCommonList::RANKID_PLAYER_CROSS_SVR_CONSUME_ACT}) {
    Send(net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(board), .TopCnt = 20});
    const auto res = Last<net::CSGetPlayerRankRes>();
    EXPECT_EQ(res.SelfData.SpecParam, (std::vector<int32_t>{4321}));
    for (size_t i = 1; i < res.RankList.size(); ++i) {
      EXPECT_GE(res.RankList[i - 1].SpecParam.at(0), res.RankList[i].SpecParam.at(0)) << "by the amount spent";
    }
  }
}

// A role's row dresses its model as the role does: the worn coat costume and the worn wing's look, on the endless
// board's top three as on every board.
TEST_F(SideRequestHandlersTest, ABoardsRowOfARoleWearsItsWornLook) {
  Change([](StoredRole& role) {
    role.fashions = {{.id = 805, .worn = true}};  // the crimson coat
    role.wing.stage = 2;
    role.wing.worn = true;
  });
  Send(net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUJING)});
  const auto res = Last<net::CSGetPlayerRankRes>();  // the whole board, the role's row wherever it stands
  const auto own = std::find_if(res.RankList.begin(), res.RankList.end(),
                                [&](const net::CSPlayerRankData& row) { return row.BaseData.RoleName == Role().name; });
  ASSERT_NE(own, res.RankList.end());
  EXPECT_EQ(own->BaseData.ClothID, 805);
  EXPECT_EQ(own->BaseData.WingID, 822u);  // the second stage's look
}

// The endless board's first rows are the mode's top three in its window: a sample player there is named as the
// sample it is, beside the world's roles under their own names.
TEST_F(SideRequestHandlersTest, TheEndlessBoardNamesItsSamplePlayersAsSamples) {
  Send(net::CSGetPlayerRankReq{.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUJING),
                               .TopCnt = 3});
  const auto res = Last<net::CSGetPlayerRankRes>();
  ASSERT_EQ(res.RankList.size(), 3u);
  for (const net::CSPlayerRankData& row : res.RankList) {
    const std::string& name = row.BaseData.RoleName;
    if (row.BaseData.RoleID == Role().roleId) {
      EXPECT_EQ(name, Role().name);
    } else {
      EXPECT_TRUE(name.ends_with(" (sample)")) << name;
    }
  }
}

// The boards rank every role of the world beside the sample players, not only the one asking: another player's
// level-35 role stands above the veteran's level 30, which counts it in its own place.
TEST_F(SideRequestHandlersTest, TheBoardsRankEveryRoleOfTheWorld) {
  const auto level = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_LEVEL);
  Send(net::CSGetPlayerRankReq{.RankTypeID = level, .TopCnt = 20});
  const uint16_t alone = Last<net::CSGetPlayerRankRes>().SelfData.Ranking;
  const uint32_t other = accounts_.Authenticate("kai", "kai")->uin;
  StoredRole kai = *accounts_.CreateRole(other, 1, "Kai", 2);
  kai.level = 35;
  accounts_.UpdateRole(other, kai);
  const uint32_t elsewhere = accounts_.Authenticate("mei", "mei")->uin;
  StoredRole mei = *accounts_.CreateRole(elsewhere, 2, "Mei", 2);
  mei.level = 50;
  accounts_.UpdateRole(elsewhere, mei);

  Send(net::CSGetPlayerRankReq{.RankTypeID = level, .TopCnt = 20});
  const auto res = Last<net::CSGetPlayerRankRes>();
  EXPECT_EQ(res.SelfData.Ranking, alone + 1);
  auto place = [&](const std::string& name) {
    const auto found = std::find_if(res.RankList.begin(), res.RankList.end(),
                                    [&](const net::CSPlayerRankData& row) { return row.BaseData.RoleName == name; });
    return found == res.RankList.end() ? 0 : static_cast<int>(found - res.RankList.begin()) + 1;
  };
  ASSERT_NE(place("Kai"), 0) << "another player of the world is ranked";
  EXPECT_EQ(res.RankList[static_cast<size_t>(place("Kai") - 1)].BaseData.Level, 35);
  EXPECT_EQ(place("Kai") + 1, place(Role().name));
  EXPECT_EQ(place("Mei"), 0) << "a role of another world is not";
}

}  // namespace
