// What a role without the price hears: the modes that sell battles and items answer one whole sentence, with no
// place left to fill in; the growth features name the item their cost lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/MartialHall.h"
#include "GameProto/net/Mount.h"
#include "GameProto/net/Pill.h"
#include "GameProto/net/RotatingLevel.h"
#include "GameProto/net/Soul.h"
#include "GameProto/net/TianGong.h"
#include "GameProto/res/DanYao.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/Wing.h"
#include "RecordingConnection.h"
#include "devserver/AccountStore.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"

namespace {

using devserver::AccountStore;
using devserver::StoredRole;
using LumoGame::TextConfigMgr;

// Logs the veteran in through the real login handler, then empties the purse, so that a test
// starts with a role that can pay neither gold nor diamonds. Requests skip the framing and go
// straight to their handlers, while answers are decoded from the frames that the connection
// recorded.
class ShortageRefusalsTest : public ::testing::Test {
 protected:
  ShortageRefusalsTest() {
    connection_->uin = accounts_.Authenticate(AccountStore::kVeteran, "veteran")->uin;
    Send(net::CSRoleLoginReq{.RoleID = Role().roleId});
    StoredRole role = Role();
    role.gold = 0;
    role.diamond = 0;
    role.elementModes.cellar.items = 0;
    accounts_.UpdateRole(connection_->uin, role);
    // Drops what the login sent, so that only answers to the test's own requests are searched.
    connection_->Clear();
  }

  StoredRole Role() const { return *accounts_.RoleOf(connection_->uin, 1); }
  // Edits a copy and writes it back; the stored role changes only at the update, so a Role() taken
  // earlier stays as a snapshot to compare with.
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
  template <class Res>
  int32_t Answer() const {
    return Result<Res>().Ret;
  }
  // Takes the latest answer of this type since the constructor's clear. Nothing is cleared between
  // requests, so a second request of one type that went unanswered would show the first one's
  // result; the cases here each use an answer type of their own. No answer at all gives -1, which
  // matches no expected text id.
  template <class Res>
  net::ProtoResult Result() const {
    const auto found = connection_->Received<Res>();
    return found.empty() ? net::ProtoResult{.Ret = -1} : found.back().Result;
  }

  // The order matters: the service is built on the store and the connection on the service, and
  // destruction runs the other way round.
  AccountStore accounts_{{}, AccountStore::kVeteran};
  devserver::GameService service_{accounts_, "LumoDevFrameKey!", [](const std::string&) {}};
  std::shared_ptr<devserver::testing::RecordingConnection> connection_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

struct Purchase {
  const char* what;
  // Sends the request and returns the code of its answer, which hides the differing answer types
  // so that one loop can run all the modes.
  std::function<int32_t()> buy;
};

TEST_F(ShortageRefusalsTest, EveryModeRefusesAnUnpaidPurchaseWithOneWholeSentence) {
  const Purchase purchases[] = {
      {"a rotating level's challenge",
       [this] {
         Send(net::CSXianDaoBuyChallengeCntReq{.BuyCnt = 1});
         return Answer<net::CSXianDaoBuyChallengeCntRes>();
       }},
      {"a martial hall battle",
       [this] {
         Send(net::CSWuGuanBuyChallengeCntReq{.BuyCnt = 1});
         return Answer<net::CSWuGuanBuyChallengeCntRes>();
       }},
      {"the cellar's explore items",
       [this] {
         Send(net::CSBuyWXDungeonExploreItemReq{.BuyCount = 1});
         return Answer<net::CSBuyWXDungeonExploreItemRes>();
       }},
      {"an endless waves run",
       [this] {
         Send(net::CSBuyChallengeWJNumReq{});
         return Answer<net::CSBuyChallengeWJNumRes>();
       }},
  };
  // The expected text comes from the text table by its id, so rewording the sentence does not
  // break the test, but adding a place to fill in does.
  const std::string sentence = TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH);
  ASSERT_FALSE(sentence.empty());
  EXPECT_EQ(sentence.find('{'), std::string::npos);
  for (const Purchase& purchase : purchases) {
    const int32_t ret = purchase.buy();
    EXPECT_EQ(ret, static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH)) << purchase.what;
    EXPECT_EQ(TextConfigMgr::Instance().GetText(ret), sentence) << purchase.what;
  }
}

// A growth step whose cost holds `item`: the role is left without any of it before asking.
struct ItemCost {
  const char* what;
  // A function of the role rather than a fixed id, because the mount's cost depends on the level
  // the role has when the loop reaches the case.
  std::function<uint32_t(const StoredRole&)> item;
  std::function<net::ProtoResult()> ask;
};

// An id without a goods row gives an empty name; the test asserts against that first, so that an
// empty parameter cannot pass for a match.
std::string GoodsName(uint32_t itemId) {
  const auto* row = devserver::FindRow<ResDef::GoodsConfig>([&](const auto& r) { return r.ItemID == itemId; });
  return row == nullptr ? std::string() : std::string(row->Name);
}

// The first row serves as the sample, so the test depends on no particular id. The reference is
// kept by the cases' lambdas and relies on the table outliving them.
template <class Row>
const Row& FirstRow() {
  const auto& rows = devserver::ClientTable<Row>();
  EXPECT_FALSE(rows.empty());
  return rows.front();
}

// Skips the unused slots, whose id is 0: slots of 0, 7 and 9 give 7. A recipe without ingredients
// gives 0, which the test rejects before it asks for anything.
uint32_t FirstIngredient(const ResDef::DanYaoConfig& pill) {
  for (const auto& part : pill.DanYaoComposeItemList) {
    if (part.ItemID != 0) return part.ItemID;
  }
  return 0;
}

// Reduces the bag to ids and counts in stored order, so that two bags can be compared whole: an
// item taken, added or moved makes them differ.
std::vector<std::pair<uint32_t, uint32_t>> Bag(const StoredRole& role) {
  std::vector<std::pair<uint32_t, uint32_t>> bag;
  for (const auto& item : role.items) bag.emplace_back(item.itemId, item.count);
  return bag;
}

TEST_F(ShortageRefusalsTest, AGrowthStepShortOfAnItemNamesItAndTakesNothing) {
  const ResDef::TianGongTypeConfig& art = FirstRow<ResDef::TianGongTypeConfig>();
  const ResDef::DanYaoConfig& pill = FirstRow<ResDef::DanYaoConfig>();
  const ResDef::SoulBaseConfig& soul = FirstRow<ResDef::SoulBaseConfig>();
  const ItemCost costs[] = {
      {"a mount level",
       [](const StoredRole& role) {
         // The price of the next level stands in the row of the current one. A level without a row
         // gives 0, which stops the test at its check of the item.
         const auto* row =
             devserver::FindRow<ResDef::HorseLevelConfig>([&](const auto& r) { return r.Level == role.mount.level; });
         return row == nullptr ? 0u : row->CostItemID;
       },
       [this] {
         Send(net::CSHorseLevelUpReq{});
         return Result<net::CSHorseLevelUpRes>();
       }},
      {"a heavenly art's activation", [&art](const StoredRole&) { return art.ActivateItemID; },
       [this, &art] {
         Send(net::CSActivateTianGongReq{.TianGongType = art.TianGongID});
         return Result<net::CSActivateTianGongRes>();
       }},
      {"a pill's cooking", [&pill](const StoredRole&) { return FirstIngredient(pill); },
       [this, &pill] {
         Send(net::CSDanYaoStartComposeReq{.DanYaoItemID = pill.DanYaoItemID, .ItemCnt = 1});
         return Result<net::CSDanYaoStartComposeRes>();
       }},
      {"a soul's feeding", [&soul](const StoredRole&) { return static_cast<uint32_t>(soul.ItemID); },
       [this, &soul] {
         Send(net::CSSoulUseItemReq{.SoulID = soul.SoulID, .ItemCnt = 1});
         return Result<net::CSSoulUseItemRes>();
       }},
  };
  // An art already activated or a batch of the same pill already cooking could be refused on that
  // ground, so both are removed to leave the missing item as the reason.
  Change([&](StoredRole& role) {
    std::erase_if(role.cultivation.tianGongs, [&](const auto& t) { return t.id == art.TianGongID; });
    std::erase_if(role.pills.cooking, [&](const auto& b) { return b.itemId == pill.DanYaoItemID; });
  });
  for (const ItemCost& cost : costs) {
    const uint32_t item = cost.item(Role());
    ASSERT_NE(item, 0u) << cost.what;
    // Takes the whole count held, for example 7 of 7. The removal lasts, so later cases also run
    // without the items of the earlier ones and must still name their own.
    Change([item](StoredRole& role) { devserver::TakeItems(role, item, devserver::ItemCount(role, item)); });
    // Taken after the removal, so that any difference found below comes from the request itself.
    const StoredRole before = Role();
    const net::ProtoResult result = cost.ask();
    EXPECT_EQ(result.Ret, static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH)) << cost.what;
    ASSERT_FALSE(GoodsName(item).empty()) << cost.what;
    // The name must be the only parameter: it fills the place in this answer's text, unlike the
    // modes' sentence, which has none.
    EXPECT_EQ(result.Params, std::vector<std::string>{GoodsName(item)}) << cost.what;
    EXPECT_EQ(Bag(Role()), Bag(before)) << cost.what;
    // The fixture left the gold at 0, so the refusal names the item even though the role has no
    // gold either.
    EXPECT_EQ(Role().gold, before.gold) << cost.what;
  }
}

}  // namespace
