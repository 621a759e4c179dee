// The role's own data, items with their detail union, and equipment messages.

#include <gtest/gtest.h>

#include "../WireBytes.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"
#include "GameProto/net/RoleDetail.h"

namespace {

using wire::Bytes;
using wire::Writer;

// ItemType 2 and the equipment detail belong together, as the type decides which detail is packed.
// One hole stone and one extra attribute make both inner lists non-empty.
net::CSItemData Equipment(uint32_t gid) {
  net::CSItemData item{.ItemGID = gid, .ItemID = 2001, .StackCnt = 1, .ItemType = 2, .CreateTime = 100};
  net::CSEquipDetail detail{.Level = 3, .Quality = 4, .InitQuality = 2, .StarLv = 5, .IsNew = 1};
  detail.EquipHoleStone = {{.HoleID = 1, .StoneID = 501}};
  detail.ExtraAttrData.ExtraAttrList = {{.ZhaoShiID = 9, .AttrID = 2, .AddType = 1, .AttrValue = 0.5f}};
  item.Detail.Member = detail;
  return item;
}

// The goods counterpart: ItemType 1 with a detail that holds only LastUseTime.
net::CSItemData Goods(uint32_t gid) {
  net::CSItemData item{.ItemGID = gid, .ItemID = 3001, .StackCnt = 7, .ItemType = 1};
  item.Detail.Member = net::CSGoodsDetail{.LastUseTime = 42};
  return item;
}

}  // namespace

// Numbers go out with the high byte first. A string is a four-byte length that counts the closing
// zero, then the characters and that zero: "abc" has length 4, and an empty string has length 1
// and a single zero byte.
TEST(AccountMessages, ByteImages) {
  EXPECT_EQ(wire::Pack(net::CSRoleLoginReq{.RoleID = 5}), (Bytes{0, 0, 0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(wire::Pack(net::CSRoleRenameReq{.RoleName = "abc"}), (Bytes{0, 0, 0, 4, 0x61, 0x62, 0x63, 0}));
  EXPECT_EQ(wire::Pack(net::CSRoleRenameReq{}), (Bytes{0, 0, 0, 1, 0}));

  // A field named as its type, then the result second.
  net::CSActLoginRes res{.UinInfo = {.Uin = 7, .RoleID = 9}, .SvrTime = 1, .SimpleEncKey = 0xA1B2C3D4};
  // The u32 and u64 are UinInfo, and the i32 and u8 after them are the default result, five bytes
  // in all. SvrTime follows as u32(1).
  EXPECT_EQ(wire::Pack(res),
            Writer().u32(7).u64(9).i32(0).u8(0).u32(1).u8(0).u8(0).u32(0xA1B2C3D4).u8(0).u32(0).bytes());
}

// 32 characters are accepted and the 33rd makes packing fail with the error given as the second
// argument.
TEST(AccountMessages, LoginKeyLimit) {
  net::CSActLoginReq login;
  login.LoginKey = std::string(32, 'k');
  EXPECT_EQ(wire::RoundTrip(login), login);
  login.LoginKey += 'k';
  wire::Pack(login, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(AccountMessages, RoleDataBlocksArePresenceGated) {
  EXPECT_EQ(wire::Pack(net::CSRoleData{}), Bytes(10, 0));  // ten absent blocks, one byte each

  // One goods and one equipment item in the same list make the reader choose the detail anew for
  // each item.
  net::CSRoleData bagOnly;
  bagOnly.BagData = net::CSBagData{.IsAll = 0, .ItemData = {Goods(1), Equipment(2)}};
  Bytes bytes = wire::Pack(bagOnly);
  EXPECT_EQ(bytes[0], 0);  // HaveBaseData
  EXPECT_EQ(bytes[1], 1);  // HaveBagData, then the bag
  EXPECT_EQ(wire::RoundTrip(bagOnly), bagOnly);

  // Fills the nine blocks other than the bag, which was covered above, so that each of the ten has
  // been sent as present at least once.
  net::CSRoleData full;
  full.BaseData = net::CSRoleBaseData{.RoleID = 1, .RoleName = "me", .BodyType = 2, .Level = 30, .TitleID = 4};
  full.EquipData = net::CSEquipData{.IsOpen = 1, .EquipList = {Equipment(3)}, .FightVal = 900};
  full.LevelData = net::CSLevelData{.UnlockList = {{.ChapterID = 1, .UnlockLevelList = {{.LevelID = 11}}}}};
  full.BuyBoxData = net::CSBuyBoxData{.BuyBoxDataList = {{.BoxType = 1, .IsFree = 1}}};
  full.GuaJiData = net::CSGuaJiData{.IsOpen = 1, .LastFetchTime = 5};
  full.AttrData = net::CSActorAttrData{.MaxHP = 100, .SkillDamageRatio = 0.5f};
  full.KvAttrData = net::CSActorAttrKvData{.AttrItem = {{1, 5}}, .AttrFloatItem = {{2, 0.25f}}};
  full.FashionData = net::CSFashionData{.FashionList = {{.FashionID = 8, .IsWear = 1}}};
  full.H5GameData = net::CSH5GameData{.Url = "https://example.invalid/start"};
  EXPECT_EQ(wire::RoundTrip(full), full);

  // Decoding "nothing present" over a full record drops every block.
  net::CSRoleData reused = full;
  // Ten zero bytes are ten absent flags. The comparison with an empty record shows that unpacking
  // clears old blocks and doesn't merge into them.
  EXPECT_EQ(wire::Unpack(Bytes(10, 0), reused), 0);
  EXPECT_EQ(reused, net::CSRoleData{});

  net::CSRoleData rec;
  // The first flag, 0, skips the base data. The second is 2, and a presence flag may only be 0 or
  // 1, so it is refused like a count that is too big.
  EXPECT_EQ(wire::Unpack({0, 2}, rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

// Each attribute takes four bytes whether it is whole or a float. 0x3F800000 is 1.0f, so the first
// eight bytes show MaxHP followed directly by Damage.
TEST(AccountMessages, AttributeBlockHoldsFortyNineAttributes) {
  EXPECT_EQ(wire::Pack(net::CSActorAttrData{}).size(), 49 * 4u);
  net::CSActorAttrData attr{.MaxHP = 1, .Damage = 1.0f};
  Bytes bytes = wire::Pack(attr);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0, 0, 0, 1, 0x3F, 0x80, 0, 0}));
}

// The fixed part is four 4-byte fields and the one-byte ItemType, 17 bytes. Type 1 adds the goods
// detail and type 2 the equipment detail; the other types tried here add nothing.
TEST(ItemMessages, DetailFollowsItemType) {
  EXPECT_EQ(wire::Pack(Goods(1)).size(), 17u + 4);  // the five fields, then LastUseTime alone
  for (uint8_t type : {0, 3, 9}) {
    net::CSItemData item{.ItemType = type};
    EXPECT_EQ(wire::Pack(item).size(), 17u) << int(type);  // no detail
  }
  // A type that needs a detail can't be packed without one. create() makes the detail that fits
  // ItemType, so the type has to be set before the call.
  net::CSItemData missing{.ItemType = 2};
  wire::Pack(missing, PbError::PB_ERR_ARG_IS_NULL);
  missing.create();
  ASSERT_NE(missing.Detail.EquipDetail(), nullptr);

  auto back = wire::RoundTrip(Equipment(4));
  ASSERT_NE(back.Detail.EquipDetail(), nullptr);
  EXPECT_EQ(back, Equipment(4));

  // Unpacking equipment over goods holds only the equipment afterwards.
  net::CSItemData reused = Goods(5);
  EXPECT_EQ(wire::Unpack(wire::Pack(Equipment(6)), reused), 0);
  EXPECT_EQ(reused.Detail.GoodsDetail(), nullptr);
  EXPECT_EQ(reused, Equipment(6));
}

// The flag byte is part of both sizes. Setting the block adds 11 bytes: one for the attribute
// count and 10 for the single attribute.
TEST(ItemMessages, RerolledAttributesArePresenceGated) {
  net::CSEquipDetail detail;
  const size_t without = wire::Pack(detail).size();
  detail.XiLianTmpExtraAttrData = net::CSExtraAttrData{.ExtraAttrList = {{.AttrID = 3}}};
  EXPECT_EQ(wire::Pack(detail).size(), without + 1 + 10);
  EXPECT_EQ(wire::RoundTrip(detail), detail);

  // Level, StoneCnt 0, Quality, InitQuality, Prefix, InitPrefix, ExtraAttrCount 0, then HaveXiLianTmpData 2.
  Bytes two = Writer().u32(0).i32(0).i32(0).u8(0).i32(0).u8(0).u8(0).u8(2);
  net::CSEquipDetail rec;
  EXPECT_EQ(wire::Unpack(two, rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

// The row is 52 bytes, and its last 16 are the three 4-byte parameters followed by BootyQuality.
TEST(ItemMessages, BootyRowAlwaysCarriesThreeParameters) {
  net::CSBootyConfigEntry row{.BootyID = 1, .ItemCnt = 2, .ItemParam = {7, 8, 9}, .BootyQuality = 3};
  Bytes bytes = wire::Pack(row);
  EXPECT_EQ(bytes.size(), 4u + 8 * 4 + 3 * 4 + 4);
  EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), Writer().i32(7).i32(8).i32(9).u32(3).bytes());
}

// The answer sends all 64 id slots, 256 bytes, even when EquipCnt says 3. The request sends a
// counted list whose EquipCnt() follows from the list's size, so 64 ids pass and 65 are refused.
TEST(EquipMessages, DecomposeListsFixedAndCounted) {
  net::CSEquipDecomposeRes res{.EquipCnt = 3};
  res.EquipList[0] = 10;
  EXPECT_EQ(wire::Pack(res).size(), 5u + 4 + 4 + 64 * 4);  // Result, an empty booty list, the count, 64 ids
  net::CSEquipDecomposeRes hundred{.EquipCnt = 100};
  EXPECT_EQ(wire::RoundTrip(hundred), hundred);  // the count sizes nothing and has no range test

  net::CSEquipDecomposeReq req;
  req.EquipList.resize(64);
  EXPECT_EQ(wire::RoundTrip(req).EquipCnt(), 64);
  req.EquipList.resize(65);
  wire::Pack(req, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

// Here the blocks are plain members with no presence flags, so a default block is sent as well.
// The FaBaoList takes two entries but refuses 33.
TEST(RoleDetailMessages, PublicRoleDataBlocksAreAlwaysPresent) {
  net::CSPublicRoleData data;
  data.EquipData.EquipList = {Equipment(1)};
  data.AttrData.MaxHP = 10;
  data.WingData.WingID = 3;
  data.FaBaoData.FaBaoList.resize(2);
  data.FaBaoData.FaBaoList[1].FaBaoType = 40;
  auto back = wire::RoundTrip(data);
  EXPECT_EQ(back, data);
  EXPECT_EQ(back.FaBaoData.FaBaoList[1].FaBaoType, 40u);
  data.FaBaoData.FaBaoList.resize(33);
  wire::Pack(data, PbError::PB_ERR_REF_LEN_TOO_BIG);
  EXPECT_EQ(wire::Pack(net::CSJingMaiData{.Score = 3, .IsOpen = 1}), Writer().i32(3).u8(1).bytes());
}

// A signed count below zero is too small, while the same bits in an unsigned count are a huge
// number and so too big: 0xFFFFFFFF gives either result, depending on the field's type. The 16-bit
// sell count reads 0xFFFF as -1.
TEST(AccountMessages, CountLimits) {
  const int tooBig = PbError::PB_ERR_REF_LEN_TOO_BIG, tooSmall = PbError::PB_ERR_REF_LEN_TOO_SMALL;
  // Each input stops right after the count under test, with zeros or a packed default result
  // filling the fields before it. The error therefore comes from the count itself and not from an
  // element behind it.
  wire::ExpectResults({
      {"privileges 65", Writer().u32(65), wire::UnpackAs<net::CSNotifyPrivilegeData>, tooBig},
      {"privileges unsigned", Writer().u32(0xFFFFFFFF), wire::UnpackAs<net::CSNotifyPrivilegeData>, tooBig},
      {"bag 1025", Writer().u8(0).i32(1025), wire::UnpackAs<net::CSBagData>, tooBig},
      {"bag -1", Writer().u8(0).i32(-1), wire::UnpackAs<net::CSBagData>, tooSmall},
      {"equip 7", Writer().u8(0).i32(7), wire::UnpackAs<net::CSEquipData>, tooBig},
      {"chapters 51", Writer().i32(51), wire::UnpackAs<net::CSLevelData>, tooBig},
      {"chapter levels 51", Writer().i32(1).u8(0).i32(51), wire::UnpackAs<net::CSUnLockChapterInfo>, tooBig},
      {"boxes 9", Writer().i32(9), wire::UnpackAs<net::CSBuyBoxData>, tooBig},
      {"kv items 101", Writer().u8(101), wire::UnpackAs<net::CSActorAttrKvData>, tooBig},
      {"kv floats 101", Writer().u8(0).u8(101), wire::UnpackAs<net::CSActorAttrKvData>, tooBig},
      {"costumes 201", Writer().i32(201), wire::UnpackAs<net::CSFashionData>, tooBig},
      {"functions 151", Writer().i32(151), wire::UnpackAs<net::CSGuideFuncOpenedRes>, tooBig},
      {"functions -1", Writer().i32(-1), wire::UnpackAs<net::CSGuideFuncOpenedRes>, tooSmall},
      {"use params 11", Writer().u32(0).u32(0).u32(0).u32(11), wire::UnpackAs<net::CSItemUseReq>, tooBig},
      {"sell 33", Writer().u16(33), wire::UnpackAs<net::CSItemSellReq>, tooBig},
      {"sell -1 (i16)", Writer().u16(0xFFFF), wire::UnpackAs<net::CSItemSellReq>, tooSmall},
      {"stones 9", Writer().u32(0).i32(9), wire::UnpackAs<net::CSEquipDetail>, tooBig},
      {"stones -1", Writer().u32(0).i32(-1), wire::UnpackAs<net::CSEquipDetail>, tooSmall},
      {"extra attrs 5", Writer().u8(5), wire::UnpackAs<net::CSExtraAttrData>, tooBig},
      {"box rates 21", Writer().raw(wire::Pack(net::ProtoResult{})).u32(0).u32(21),
       wire::UnpackAs<net::CSClickBoxItemRes>, tooBig},
      {"booty rows 31", Writer().raw(wire::Pack(net::ProtoResult{})).u32(31), wire::UnpackAs<net::CSGetBootyCfgRes>,
       tooBig},
      {"decompose 65", Writer().i32(65), wire::UnpackAs<net::CSEquipDecomposeReq>, tooBig},
  });
}
