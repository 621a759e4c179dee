// Table records of levels, monsters, companions, modes and player growth: row images, round trips and refusals.

#include <gtest/gtest.h>

#include "../WireBytes.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GameProto/res/Grotto.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/MartialArt.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/Seal.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/SpiritSummon.h"
#include "GameProto/res/Wing.h"
#include "GameProto/res/WorldBoss.h"
#include "GameProto/res/XianDao.h"

namespace {

using wire::Bytes;
using wire::ExpectRoundTrip;
using wire::Pack;
using wire::Unpack;
using wire::UnpackFresh;

void BigEndian(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void BigEndianFloat(Bytes& out, float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  BigEndian(out, bits);
}

struct SizeCase {
  const char* name;
  std::function<size_t()> packedSize;
  size_t expected;
};

template <class T>
SizeCase Size(size_t expected) {
  return {T::kName.data(), [] { return Pack(T{}).size(); }, expected};
}

}  // namespace

// Rows without strings have one length, whatever their values: nested records and fixed arrays travel whole,
// with no count or marker. An empty string takes its length word and the closing zero.
TEST(ModeTableRecord, RowsTakeTheirFixedLength) {
  const std::vector<SizeCase> cases = {
      Size<ResDef::LevelBaseConfig>(173),
      Size<ResDef::LevelActorMatParamConfig>(69),
      Size<ResDef::MapGroupConfig>(12),
      Size<ResDef::LevelPos>(8),
      Size<ResDef::ItemComposeConfig>(12),
      Size<ResDef::ShopConfig>(58),
      Size<ResDef::SoundSkillHitMatConfig>(16),
      Size<ResDef::SubSkillAttrConfig>(20),
      Size<ResDef::MenPaiWuXueConfig>(12),
      Size<ResDef::MenPaiNpcModelConfig>(20),
      Size<ResDef::StoveCollectConfig>(16),
      Size<ResDef::SpiritSkillEffectConfig>(12),
      Size<ResDef::SpiritDisplayConfig>(19),
      Size<ResDef::SpiritParamConfig>(8),
      Size<ResDef::SpiritSkillSlotUnlockConfig>(8),
      Size<ResDef::SummonFightConfig>(8),
      Size<ResDef::SummonParamConfig>(8),
      Size<ResDef::SpiritUpStarCostItemCfg>(8),
      Size<ResDef::SoulItemCntConfig>(16),
      Size<ResDef::ShenJiFetterUpLvInfo>(8),
      Size<ResDef::RandomSkillDependEntry>(9),
      Size<ResDef::ItemAttributeData>(13),
      Size<ResDef::LevelHangDropCurrency>(5),
      // Four requirements of 8 bytes and two attribute bonuses of 7 after the id, an empty name and two small fields.
      Size<ResDef::ShenJiFetterConfig>(4 + 5 + 4 + 1 + 1 + 4 * 8 + 2 * 7),
      // Level, twenty cost columns, then the empty iOS text.
      Size<ResDef::QiYuanQiHunLvUpConfig>(4 + 80 + 5),
  };
  for (const auto& c : cases) EXPECT_EQ(c.packedSize(), c.expected) << c.name;
}

// A spirit's colour set: the colour's three bytes stand in place between the id and the floats.
TEST(ModeTableRecord, NestedColourIsCodedInPlace) {
  ResDef::SpiritDisplayConfig rec{.ColorID = 7,
                                  .RimColor = {.ColorR = 255, .ColorG = 128, .ColorB = 1},
                                  .RimRange = 0.5f,
                                  .RimScale = 2,
                                  .Alpha = 1};
  Bytes want;
  BigEndian(want, 7);
  want.insert(want.end(), {255, 128, 1});
  for (float f : {0.5f, 2.0f, 1.0f}) BigEndianFloat(want, f);
  EXPECT_EQ(Pack(rec), want);
  ExpectRoundTrip(rec);
}

// A map row ends with the four floats of its two sizes; its path arrays are three strings each, always.
TEST(ModeTableRecord, MapRowEndsWithItsTwoSizes) {
  ResDef::MapConfig map{.MapID = 12,
                        .LevelCfgPath = "Level/12",
                        .BackgroundPaths = {"bg0", "", "bg2"},
                        .Width = 2048,
                        .MapLoopScenePath = {"", "loop1", ""},
                        .ViewSize = {.X = 1.5f, .Y = -2},
                        .LevelMapSize = {.X = 30, .Y = 40}};
  auto bytes = Pack(map);
  Bytes tail;
  for (float f : {1.5f, -2.0f, 30.0f, 40.0f}) BigEndianFloat(tail, f);
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(Bytes(bytes.end() - 16, bytes.end()), tail);
  ExpectRoundTrip(map);
}

// Both elements of CostItemID go before both of CostItemCnt; the count-like name counts nothing.
TEST(ModeTableRecord, ParallelArraysAreNotInterleaved) {
  ResDef::ShenJiRefitUpStarConfig rec{.RefitID = 1, .RefitStar = 2, .CostItemID = {10, 11}, .CostItemCnt = {3, 4}};
  auto bytes = Pack(rec);
  Bytes want;
  for (uint32_t v : {1u, 2u, 10u, 11u, 3u, 4u}) BigEndian(want, v);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 24), want);
  ExpectRoundTrip(rec);
}

// The two talent pieces end in different orders: read with the other's layout, a float lands in an integer.
TEST(ModeTableRecord, TalentPiecesKeepTheirOwnFieldOrder) {
  ResDef::QiHunConfig hun{.QiHunID = 1, .TiLianBackRate = 0.5f, .AttrCfgType = 3, .AttrQiangHuaRate = 1.25f};
  ResDef::QiYuanConfig yuan{.QiYuanID = 1, .TiLianBackRate = 0.5f, .AttrQiangHuaRate = 1.25f, .AttrCfgType = 3};
  auto hunTail = Pack(hun);
  auto yuanTail = Pack(yuan);
  Bytes want;
  BigEndianFloat(want, 0.5f);
  BigEndian(want, 3);
  BigEndianFloat(want, 1.25f);
  EXPECT_EQ(Bytes(hunTail.end() - 12, hunTail.end()), want);
  want.clear();
  BigEndianFloat(want, 0.5f);
  BigEndianFloat(want, 1.25f);
  BigEndian(want, 3);
  EXPECT_EQ(Bytes(yuanTail.end() - 12, yuanTail.end()), want);
}

// Nested records, arrays of records holding strings, string arrays, a field named as its type, and counts that
// count nothing: each survives a round trip unchanged.
TEST(ModeTableRecord, FilledRowsRoundTrip) {
  ResDef::ResAttrImpactData bonus{.DataType = 1, .AddType = 2, .Value = 0.05f};

  ResDef::MenPaiQiYuConfig qiyu{.QiYuID = 3, .ParamList = {1, 2}, .Dialogue = "hello"};
  qiyu.Options[0] = {.Desc = "left", .NeedItemID = 5, .NeedItemCnt = 1, .BootyID = 9};
  qiyu.Options[1] = {.Desc = "right", .NeedMoneyType = 3, .NeedMoneyCnt = 100, .HaoGanDu = 4};
  ExpectRoundTrip(qiyu);

  ResDef::WeaponClothModelConfig cloth{
      .ModelID = 8, .ModelFileUI = "ui", .ModelData = {.ModelFile = "m", .DummyPoint = "hand", .EffectID = 2}};
  ExpectRoundTrip(cloth);

  ResDef::TitleConfig title{
      .TitleID = 4, .FontUpColor = "ffffff", .ActiveParam = {1, 2, 3, 4}, .MailParam = {"a", "b"}};
  title.AttrList[3] = bonus;
  ExpectRoundTrip(title);

  ResDef::SpiritUpStarLvConfig star{.SpiritID = 1, .StarLv = 2, .StarName = "two"};
  star.UpStarCostList[1] = {.ItemID = 77, .ItemCnt = 5};
  star.RoleAttrList[0] = bonus;
  ExpectRoundTrip(star);

  ResDef::XianYuanRankConfig rank{.XianYuanID = 1, .XianYuanRank = 3, .MonsterName = "boss"};
  rank.InheritValList[7] = {.ID = -2, .percent = 0.25f};
  rank.EnhanceValList[6] = {.ID = 5, .percent = 1.5f};
  ExpectRoundTrip(rank);

  ResDef::RandomSkillLibraryConfig lib{.ID = 9, .Level = 2, .SkillIDVisual = 4, .IsPetUse = 1, .Name = "n"};
  lib.DependSkills[1] = {.ID = 8, .Lv = 1, .IsRemove = 1};
  ExpectRoundTrip(lib);

  ResDef::ModelConfig model{.ModelID = 2, .ModelFile = "f", .BronEffect = {.Path = "born", .DurTime = 1}};
  model.DummyPoint[1] = {.DummyPointName = "DM_ACTOR_HEAD", .PosX = 1, .PosY = 2};
  ExpectRoundTrip(model);

  ResDef::LevelActorMatParamConfig mat{.ChapterID = -1, .RimColor = {.ColorR = 9}, .RimShadowPos = 0.75f};
  ExpectRoundTrip(mat);

  ResDef::PetHuanHuaUpStarConfig petStar{.CurrencyType = -3, .CurrencyCnt = -100};
  petStar.RoleAttr[2] = bonus;
  ExpectRoundTrip(petStar);

  ResDef::MysticalGrottoCostConfig cell{.ID = 5, .Param = {1, 0, 3, 4}};
  ExpectRoundTrip(cell);
}

// The realm id is two signed bytes in one file and one unsigned byte in the other.
TEST(ModeTableRecord, RealmIdWidthsDiffer) {
  ResDef::JingJieExpConfig exp{.Level = 1, .JingJieID = -2};
  auto bytes = Pack(exp);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 6), (Bytes{0xFF, 0xFE}));
  ResDef::JingJieStateConfig state{.JingJieID = 200, .StatusID = 1};
  bytes = Pack(state);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{200, 1}));
}

// A bound of N admits N - 1 bytes of text, in both directions.
TEST(ModeTableRecord, StringBounds) {
  ResDef::MapConfig atBound{.LevelCfgPath = std::string(127, 'p')};
  ExpectRoundTrip(atBound);

  ResDef::MapConfig over{.LevelCfgPath = std::string(128, 'p')};
  Pack(over, PbError::PB_ERR_STR_LEN_TOO_BIG);

  // A row whose length word claims more than the bound is refused while reading.
  Bytes bytes = Pack(atBound);
  bytes[7] = 129;  // the length word of LevelCfgPath follows the 4-byte MapID
  ResDef::MapConfig back;
  EXPECT_EQ(Unpack(bytes, back), PbError::PB_ERR_STR_LEN_TOO_BIG);

  ResDef::TitleConfig colour{.FontUpColor = "1234567"};
  ExpectRoundTrip(colour);
  colour.FontUpColor = "12345678";
  Pack(colour, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

// A cut row: a missing string fails, a missing number reads as 0 but marks the reader short, which the table
// reader refuses.
TEST(ModeTableRecord, TruncatedRowsAreSeen) {
  ResDef::WaveMonsterConfig wave{.PoolID = 1, .MonsterID = 2, .DropItemPoolID = 3, .DropItemCount = 4};
  auto bytes = Pack(wave);
  bytes.resize(bytes.size() - 3);
  PbReadBuf r(bytes);
  ResDef::WaveMonsterConfig back;
  EXPECT_EQ(back.unpack(r), 0);
  EXPECT_TRUE(r.ranShort());
  EXPECT_EQ(back.DropItemRatio, 0.0f);

  ResDef::LevelWaveConfig level{.LevelID = 5, .WaveShowIcon = "icon"};
  bytes = Pack(level);
  bytes.resize(bytes.size() - 2);  // into the icon's text
  ResDef::LevelWaveConfig cut;
  EXPECT_EQ(Unpack(bytes, cut), PbError::PB_ERR_STR_LEN_TOO_SMALL);
}

// Decoding into a record read before leaves nothing of the earlier row.
TEST(ModeTableRecord, ReusedRecordTakesTheNewRow) {
  ResDef::MenPaiQiYuConfig first{.QiYuID = 1, .Dialogue = "long text of the first row"};
  first.Options[1].Desc = "kept?";
  ResDef::MenPaiQiYuConfig second{.QiYuID = 2, .Dialogue = "b"};
  ResDef::MenPaiQiYuConfig reused = first;
  ASSERT_EQ(Unpack(Pack(second), reused), 0);
  EXPECT_EQ(reused, second);
}
