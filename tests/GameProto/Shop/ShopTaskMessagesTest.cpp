// Shop, charge, exchange shop, red dot, gift code, task and achievement messages.

#include <gtest/gtest.h>

#include "../WireBytes.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Task.h"

namespace {

using wire::Bytes;
using wire::Writer;

}  // namespace

// Hand-written bytes are needed for the order here: a round trip alone would also pass if pack and
// unpack agreed on a wrong one.
TEST(ShopMessages, GoodsCarryFivePlatformIds) {
  net::CSGoodsInfoEntry empty;
  Bytes bytes = wire::Pack(empty);
  // An empty string is a length word of 1 and its closing zero, five bytes, so five of them take
  // 25 after the four-byte GoodsID. No count stands in between.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4 + 25),
            Writer().u32(0).str("").str("").str("").str("").str("").bytes());

  net::CSQueryGoodsInfoRes list;
  list.GoodsList.push_back({.GoodsID = 6, .PlatformID = {"a", "b", "", "", "e"}, .Name = "pack", .Price = 600});
  list.GoodsList[0].BootyList.AwardItem = {{.AwardItemType = 3, .AwardItemCnt = 60}};
  EXPECT_EQ(wire::RoundTrip(list), list);
  list.GoodsList[0].PlatformID[4] = std::string(128, 'x');
  // Pack's second argument is the result code it expects, so this call is itself the check and its
  // bytes are dropped. The long text sits in the last of the five slots, so the refusal must come
  // from that element.
  wire::Pack(list, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(ShopMessages, QuickBuyAnswerHasItsRewardsFirst) {
  // Ret is 5 and not 0 so that it can be told from the zero word that goes before it.
  net::CSQuickBuyRes res{.Result = {.Ret = 5}};
  EXPECT_EQ(wire::Pack(res), Writer().i32(0).i32(5).u8(0).bytes());
}

TEST(ShopMessages, RecordsRoundTrip) {
  net::CSGetShopItemRes page{.ShopType = static_cast<uint8_t>(net::ShopTypeEnum::SHOP_TYPE_MYSTICAL)};
  page.ShopItemList = {{.ShopID = 1, .ItemID = 2, .CurrencyType = 3, .CurrencyNum = 25, .Discount = 8, .IsRare = 1}};
  EXPECT_EQ(wire::RoundTrip(page), page);

  net::CSNotifyTargetGiftData gifts{.IsLogIn = 1, .IsTodayFirst = 1};
  gifts.TargetGiftList = {{.Type = 2, .ReachTime = 100, .DelayTime = -1, .Name = "gift", .DiscountRate = 300}};
  Bytes bytes = wire::Pack(gifts);
  EXPECT_EQ(bytes.back(), 1);  // IsTodayFirst comes after the list
  EXPECT_EQ(wire::RoundTrip(gifts), gifts);

  net::CSQueryExchangeShopRes shop{.Type = 15, .RefreshTime = 9};
  shop.ExchangeShopData = {.RefreshCount = 2, .AllItemData = {.ExchangeShopItemData = {{.ExchangeShopItemNO = 4}}}};
  EXPECT_EQ(wire::RoundTrip(shop), shop);

  net::CSNotifyChargeSucc charge{.GoodID = 6, .OrderID = "o-1", .GoodName = "pack", .CurrencyType = "USD"};
  // The value fills all eight bytes: a codec that kept only the low 32 bits would give back
  // 0x55667788 and fail the comparison.
  charge.OrderNo = 0x1122334455667788;
  EXPECT_EQ(wire::RoundTrip(charge), charge);
}

TEST(TaskMessages, GiftCodeAndTaskLists) {
  // 29 characters and the closing zero make 30 bytes, the most Seq may take; the character added
  // below makes 31.
  net::CSGetChannelGiftReq code{.Seq = std::string(29, '7')};
  EXPECT_EQ(wire::RoundTrip(code), code);
  code.Seq += '7';
  wire::Pack(code, PbError::PB_ERR_STR_LEN_TOO_BIG);

  EXPECT_EQ(wire::Pack(net::CSFetchGuaJiAwardReq{}), Bytes(4, 0));  // a four-byte reserved word

  net::CSNotifyTaskData tasks{.IsAll = 1};
  tasks.StageList = {{.TaskType = 1, .TaskStage = 2}};
  tasks.TaskData = {{.TaskID = 5, .TaskType = 2, .HaveDrawn = 1}};
  EXPECT_EQ(wire::RoundTrip(tasks), tasks);

  net::CSAchieveNotifyRes achieve{.FullList = 1};
  achieve.ArrAchieve.resize(350);
  // AchieveCnt is asked of the record read back, so 350 shows that the full list passed both pack
  // and unpack.
  EXPECT_EQ(wire::RoundTrip(achieve).AchieveCnt(), 350);
  achieve.ArrAchieve.resize(351);
  wire::Pack(achieve, PbError::PB_ERR_REF_LEN_TOO_BIG);

  net::CSNotifyRedNodeData red;
  red.RedNodeList = {{.RedNodeType = static_cast<int32_t>(net::RedNodeType::RedNodeTypeClickFreeRename)}};
  // One entry: the count 1, the type, then a zero word. Writing the type as 4 also pins the
  // enumerator's number, which a round trip would not notice.
  EXPECT_EQ(wire::Pack(red), Writer().i32(1).i32(4).i32(0).bytes());
}

TEST(ShopTaskMessages, CountLimits) {
  const int tooBig = PbError::PB_ERR_REF_LEN_TOO_BIG, tooSmall = PbError::PB_ERR_REF_LEN_TOO_SMALL;
  // Answers that begin with a result need a valid one in front, or the reader would not reach the
  // count under test.
  const Bytes ok = wire::Pack(net::ProtoResult{});
  // Apart from the full list of 200 records of 17 bytes, the rows stop right after the count, so
  // the code must come from the count itself and not from the entries. Earlier lists need a zero
  // count first, as the stages do in "tasks 513". 0xFFFF is refused as too small because the
  // two-byte count is read as signed, giving -1.
  wire::ExpectResults({
      {"charge data 200", Writer().i32(0).u16(200).zeros(200 * 17), wire::UnpackAs<net::CSChargeDataRes>, 0},
      {"charge data 201", Writer().i32(0).u16(201), wire::UnpackAs<net::CSChargeDataRes>, tooBig},
      {"charge data -1", Writer().i32(0).u16(0xFFFF), wire::UnpackAs<net::CSChargeDataRes>, tooSmall},
      {"goods 129", Writer().raw(ok).u32(129), wire::UnpackAs<net::CSQueryGoodsInfoRes>, tooBig},
      {"shop items 513", Writer().raw(ok).u8(1).i32(513), wire::UnpackAs<net::CSGetShopItemRes>, tooBig},
      {"shop items -1", Writer().raw(ok).u8(1).i32(-1), wire::UnpackAs<net::CSGetShopItemRes>, tooSmall},
      {"quick config 129", Writer().u32(129), wire::UnpackAs<net::CSQuickBuyConfigNotify>, tooBig},
      {"quick bought 129", Writer().u32(129), wire::UnpackAs<net::CSQuickBuyData>, tooBig},
      {"target gifts 51", Writer().u8(0).u32(51), wire::UnpackAs<net::CSNotifyTargetGiftData>, tooBig},
      {"exchange items 513", Writer().u16(513), wire::UnpackAs<net::CSExchangeShopAllItemData>, tooBig},
      {"red dots 1025", Writer().i32(1025), wire::UnpackAs<net::CSNotifyRedNodeData>, tooBig},
      {"activities 65", Writer().i32(65), wire::UnpackAs<net::CSNotifyActivityOpenConfig>, tooBig},
      {"stages 11", Writer().u8(0).u32(11), wire::UnpackAs<net::CSNotifyTaskData>, tooBig},
      {"tasks 513", Writer().u8(0).u32(0).u32(513), wire::UnpackAs<net::CSNotifyTaskData>, tooBig},
      {"task config -1", Writer().u8(0).i32(-1), wire::UnpackAs<net::CSTaskConfigData>, tooSmall},
      {"achievements 351", Writer().u8(1).i32(351), wire::UnpackAs<net::CSAchieveNotifyRes>, tooBig},
  });
}
