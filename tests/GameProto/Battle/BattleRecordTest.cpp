// The battle's start data, recorded input and result snapshot: the server re-runs battles from these bytes,
// so their layout is checked against hand-written images and not only by round trips.

#include <gtest/gtest.h>

#include "../WireBytes.h"
#include "GameProto/net/Battle.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"

namespace {

using wire::Bytes;
using wire::Writer;

// Shifting by 32 leaves 32 fraction bits, so 3 * kOne is 3.0 and -kOne / 2 is -0.5, stored as
// -2147483648.
constexpr int64_t kOne = int64_t{1} << 32;  // 1.0 as a raw fixed-point value

// Start data without players, with values in all five mode records and flags that do not match
// them: 0 for three, 1 and 2 for the others. A packer that skipped a record behind a 0 flag would
// drop bytes the image expects. LevelDiffcult and a few record fields keep their defaults, so the
// image shows them as 0.
net::CSBattleLevelStartParam ModeOnlyStart() {
  net::CSBattleLevelStartParam p{.LevelID = 1201, .Fps = 30, .RandomSeed = -7, .IsAutoFin = 0, .BattleType = 4};
  p.HasWuJing = 0;
  p.WuJingData = {.BeginWave = 3, .WJReRandSkillNum = 1};
  p.HasWorldBoss = 1;
  p.WorldBossData = {.HpMaxRecordCnt = 2,
                     .HP = 900,
                     .MaxHpMaxRecordCnt = 5,
                     .MaxHP = 1000,
                     .Damage = 40,
                     .DamageReduce = 3,
                     .WorldBossBuyReRandSkillCnt = 1,
                     .WorldBossStartSkillCnt = 2,
                     .BattleTime = 65,
                     .SkillList = {{.SkillID = 77, .Level = 2}}};
  p.HasWuGuan = 0;
  p.WuGuanData = {.RivalRoleID = 9, .BattleList = {{.SlotID = 1, .SlotType = 2, .ID = 3}}, .AtkAddRatio = 0.5f};
  p.HasMysticalGrotto = 2;  // any nonzero flag counts as set; none is an error
  p.MysticalGrottoData = {.Tier = 4, .BuffList = {11, 0}, .SkillList = {{.SkillID = 5, .Level = 1}}};
  p.HasGodTree = 0;
  p.GodTreeData = {.HPRatio = 1.5f, .PlanID = 8};
  return p;
}

// The same record as ModeOnlyStart, written field by field in wire order. The two must be changed
// together, and VerifyRecordIsTheBattleFile also uses this image's length to find its slice.
// Counts that ModeOnlyStart never assigns, such as PlayerCount and SkillCount, have to be spelled
// out here.
Bytes ModeOnlyStartImage() {
  return Writer()
      .u32(1201)  // LevelID
      .u32(0)     // LevelDiffcult
      .i32(30)    // Fps
      .i32(-7)    // RandomSeed
      .i32(0)     // PlayerCount
      .u8(0)      // IsAutoFin, between the count and its players
      .i32(4)     // BattleType
      .u8(0)      // HasWuJing: the record follows all the same
      .i32(3)
      .i32(1)
      .u8(1)  // HasWorldBoss
      .i32(2)
      .i32(900)
      .i32(5)
      .i32(1000)
      .i32(40)
      .i64(3)  // DamageReduce is a whole number, not a raw value
      .i32(1)
      .i32(2)
      .u32(65)
      .i32(1)  // SkillCount
      .i32(77)
      .i32(2)
      .u8(0)  // HasWuGuan
      .u64(9)
      .i32(1)
      .i32(1)
      .i32(2)
      .i32(3)
      .f32(0.5f)
      .f32(0)
      .f32(0)
      .u8(2)  // HasMysticalGrotto
      .u32(4)
      .u32(0)
      .u32(0)
      .u32(2)  // BuffCnt
      .u32(11)
      .u32(0)
      .u32(1)  // SkillCnt
      .i32(5)
      .i32(1)
      .u8(0)  // HasGodTree
      .f32(0)
      .f32(1.5f)
      .f32(0)
      .u32(0)
      .u32(8);
}

// Fills many of the nested lists, so that round trips cross counts, strings and records inside
// records. Two players made here differ in RoleID alone.
net::CSBattleLevelPlayData Player(uint64_t roleId) {
  net::CSBattleLevelPlayData p;
  auto& base = p.BaseData;
  base.RoleID = roleId;
  base.RoleName = "hero";
  base.BodyType = static_cast<uint8_t>(net::RoleBodyType::ROLE_BODY_FEMALE);
  base.EquipBuffList = {101, 102};
  base.ZhaoShiSkillList = {{.ZhaoShiID = 7, .Level = 3, .Pos = 1, .SkillID = 70}};
  base.PetData = {{.PetID = 2, .AttrData = {.MaxHP = 500, .Damage = 3 * kOne}}};
  base.HeadURL = "http://h/1.png";
  base.SummonData = {.StoveLevel = 2, .FightList = {{.SummonID = 5, .SkillList = {{.SkillType = 1, .Level = 2}}}}};
  base.ZhaoShiTotalList = {{.ZhaoShiID = 7, .Pos = 0}, {.ZhaoShiID = 8, .Pos = 0}};
  base.BianShenList = {{.BianShenType = 1, .StarLevel = 2, .BianShenSkillList = {31, 32}}};
  base.SpiritData = {.IsWear = 1, .Spirit = {.SpiritID = 4}, .SkillList = {{.SkillID = 9}}, .FormatIdList = {12}};
  base.TianGongData.CurTianGongData.TianGongID = 6;
  base.ScreenData = {.Width = 1080, .Height = 2340};
  base.SkillGroupList = {1, 2, 3};
  base.FaBaoList = {{.FaBaoID = 40, .Star = 1}};
  // 255 needs the full range of an unsigned byte; read as a signed one it would come back as -1
  // and fail in FullStartDataRoundTrips.
  base.ShenJiData.ShenJiList = {{.ShenJiID = 3, .RefitStarLevel = 255}};
  p.ActorRunData = {.Hp = 1200, .Mp = 50 * kOne, .AutoReliveNum = 1, .BianShenSkillList = {31}};
  p.AttrData = {.MaxHP = 1000, .Damage = kOne, .SkillDamageRatio = -kOne / 2};
  p.SkillList = {1001, 1002};
  p.WorldBossSkillData.WorldBossSkillList = {{.SkillID = 3, .SkillLevel = 1}};
  p.GodTreePlayerData = {.TeamIndex = 1, .SkillList = {{.SkillID = 8, .Level = 1}}, .ShenJiList = {{.ShenJiID = 2}}};
  return p;
}

}  // namespace

// Packing and unpacking are held against the image separately. A round trip alone would still pass
// if both sides swapped the same two fields.
TEST(BattleRecords, StartDataMatchesItsImage) {
  EXPECT_EQ(wire::Pack(ModeOnlyStart()), ModeOnlyStartImage());
  net::CSBattleLevelStartParam back;
  EXPECT_EQ(wire::Unpack(ModeOnlyStartImage(), back), 0);
  EXPECT_EQ(back, ModeOnlyStart());
}

// In a default record the lists add nothing but their counts, so the size is a plain sum of field
// widths. The head, from LevelID to BattleType, takes 25 bytes.
TEST(BattleRecords, ModeRecordsTravelWhateverTheirFlags) {
  // Two i32; the world boss with its count; the martial hall with its count and three floats; the grotto with
  // two counts; the god tree: each behind its flag, also when every flag is 0.
  const size_t head = 4 + 4 + 4 + 4 + 4 + 1 + 4;
  // Each bracket is one flag byte plus its record: 9 + 45 + 25 + 21 + 21 = 121, which makes 146
  // bytes with the head. The 44 of the world boss are seven i32, one i64, one u32 and the list's
  // count.
  const size_t modes = (1 + 8) + (1 + 44) + (1 + 24) + (1 + 20) + (1 + 20);
  EXPECT_EQ(wire::Pack(net::CSBattleLevelStartParam{}).size(), head + modes);
}

TEST(BattleRecords, FullStartDataRoundTrips) {
  net::CSBattleLevelStartParam start = ModeOnlyStart();
  start.PlayerData = {Player(11), Player(12)};
  start.IsAutoFin = 1;
  // The count follows the size of PlayerData; nothing here sets it.
  EXPECT_EQ(start.PlayerCount(), 2);
  auto back = wire::RoundTrip(start);
  EXPECT_EQ(back, start);
  EXPECT_EQ(back.PlayerData[1].AttrData.SkillDamageRatio, -kOne / 2);  // raw values pass unchanged
  EXPECT_EQ(back.PlayerData[0].BaseData.ShenJiData.ShenJiList[0].RefitStarLevel, 255);
}

// Six players are accepted and seven refused. When packing, the excess is noticed after part of
// the record is already in the buffer, so the bytes left by a failed pack are not a usable record.
TEST(BattleRecords, PlayerCountIsCheckedWhereThePlayersBegin) {
  net::CSBattleLevelStartParam six;
  six.PlayerData.resize(6);
  EXPECT_EQ(wire::RoundTrip(six).PlayerCount(), 6);

  net::CSBattleLevelStartParam seven;
  seven.IsAutoFin = 1;
  seven.PlayerData.resize(7);
  auto written = wire::Pack(seven, PbError::PB_ERR_REF_LEN_TOO_BIG);
  // The 16 zeros are LevelID, LevelDiffcult, Fps and RandomSeed. With 4 bytes of count and 1 of
  // IsAutoFin the output stops at 21 bytes, before any player data.
  EXPECT_EQ(written, Writer().zeros(16).i32(7).u8(1).bytes());  // the count and IsAutoFin went out first

  struct Case {
    int32_t count;
    int result;
  };
  // The count is a signed i32, so it can miss the range on either side, and each side has its own
  // error code.
  for (const Case c : {Case{-1, PbError::PB_ERR_REF_LEN_TOO_SMALL}, Case{7, PbError::PB_ERR_REF_LEN_TOO_BIG}}) {
    net::CSBattleLevelStartParam rec;
    EXPECT_EQ(wire::Unpack(Writer().zeros(16).i32(c.count).u8(1), rec), c.result) << c.count;
  }
}

// 204800 elements are accepted and one more is refused, in both directions. An empty input is
// valid and packs to its count alone, 4 bytes.
TEST(BattleRecords, RecordedInputUpToItsLimit) {
  struct Case {
    size_t size;
    int result;
  };
  for (const Case c : {Case{0, 0}, Case{204800, 0}, Case{204801, PbError::PB_ERR_REF_LEN_TOO_BIG}}) {
    net::CSBattlePackData input;
    input.Data.resize(c.size);
    // The cast keeps the low byte, so index 37 gives 259 and stores 3. As 7 is odd, the pattern
    // runs through all 256 byte values before it repeats, and a shifted or lost element shows.
    for (size_t i = 0; i < c.size; ++i) input.Data[i] = static_cast<uint8_t>(i * 7);
    auto bytes = wire::Pack(input, c.result);
    // A refused input has no complete image, so neither its size nor a round trip can be checked.
    if (c.result != 0) continue;
    EXPECT_EQ(bytes.size(), 4 + c.size);  // the count, then one byte per element
    EXPECT_EQ(wire::RoundTrip(input), input);
  }
  net::CSBattlePackData negative;
  // Both images stop after the count, so the refusal has to come from the count itself and not
  // from missing elements.
  EXPECT_EQ(wire::Unpack(Writer().i32(-1), negative), PbError::PB_ERR_REF_LEN_TOO_SMALL);
  EXPECT_EQ(wire::Unpack(Writer().i32(204801), negative), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(BattleRecords, ResultSnapshotMatchesItsImage) {
  net::CSBattlePlayerRunCheckData check{.MonsterCount = 3};
  // The reference points into the vector and holds until PlayerRunData grows; adding a second
  // player before the last use of run could leave it dangling.
  net::CSBattlePlayerRunData& run = check.PlayerRunData.emplace_back();
  // Eight different bytes, so that swapped bytes or halves cannot go unnoticed.
  run.RoleID = 0x0102030405060708;
  run.HP = 10;
  run.MP = kOne;
  run.BootyAwardList.AwardItem = {{.AwardItemType = 1, .AwardItemID = 3001, .AwardItemCnt = 5}};
  run.AutoReliveNum = 1;
  run.TotalReliveNum = 2;
  run.MaxDamageCount = 1;
  run.Damage = 77;
  run.WuJingData = {.Wave = 6, .WJReRandSkillNum = 2, .CurBattleWaveCnt = 4};
  run.KillMonsterNum = 123;
  // Sets the middle one of three floats: in the image 0.25 stands between two zeros, so a shift by
  // one float fails.
  run.WuGuanData.HPAddRatio = 0.25f;

  // The counts are not assigned above but come from the vector sizes: one player, one award item,
  // no boss skills. Fields left unset still take their full width, which is why the image has runs
  // of zeros.
  Bytes image = Writer()
                    .i32(3)  // MonsterCount
                    .i32(1)  // PlayerCount
                    .u64(0x0102030405060708)
                    .i32(10)
                    .i64(kOne)
                    .i32(1)  // AwardItemCnt of the list
                    .i32(1)
                    .i32(3001)
                    .i32(5)
                    .zeros(5 * 4)  // three configured and two rolled parameters
                    .i32(1)
                    .i32(2)
                    .i32(1)
                    .i32(77)
                    .i32(6)
                    .i32(2)
                    .i32(4)
                    .u64(123)
                    .i32(0)  // WorldBossSkillCnt
                    .u64(0)
                    .i32(0)
                    .f32(0)
                    .f32(0.25f)
                    .f32(0)
                    .i32(0)      // XianDaoData
                    .zeros(12);  // GodTreeData
  EXPECT_EQ(wire::Pack(check), image);
  net::CSBattlePlayerRunCheckData back;
  EXPECT_EQ(wire::Unpack(image, back), 0);
  EXPECT_EQ(back, check);
}

// Four lists stand among the plain fields, each with its count directly before its elements. The
// image is 23 four-byte values and the eight bytes of Mp, 100 bytes in all. Packing is checked
// here; reading this type back happens in the tests that use Player.
TEST(BattleRecords, RunningStateMatchesItsImage) {
  net::CSLevelActorRunData run{.Hp = 5, .Mp = -kOne, .AutoReliveNum = 1, .Shield = 2, .NoDeathCount = 3};
  run.ZhaoShiCdDataList = {{.ZhaoShiID = 4, .ZhaoShiCd = 5}};
  run.BianShenList = {{.BianShenType = 1, .LeftBianShenCount = 2, .AddBianShenCount = 3}};
  run.BianShenSkillList = {9};
  run.ZhaoShiTotalUseCount = 6;
  run.FiveElemActiveSkillList = {21, 22};
  run.SummonUseIndex = 1;
  run.SummonUseTime = 2;
  run.SummonFightTime = 3;
  run.WJReRandSkillCnt = 4;
  run.ShenJiUseCnt = 5;
  run.ShenJiUseTime = 6;
  Bytes image = Writer()
                    .i32(5)
                    .i64(-kOne)
                    .i32(1)
                    .i32(2)
                    .i32(3)
                    .i32(1)
                    .i32(4)
                    .i32(5)
                    .i32(1)
                    .i32(1)
                    .i32(2)
                    .i32(3)
                    .i32(1)
                    .u32(9)
                    .i32(6)
                    .i32(2)
                    .u32(21)
                    .u32(22)
                    .i32(1)
                    .i32(2)
                    .i32(3)
                    .i32(4)
                    .i32(5)
                    .i32(6);
  EXPECT_EQ(wire::Pack(run), image);
}

// Pins both ends of the record: MaxHP and Damage fill the first 12 bytes and SkillDamageRatio the
// last 8. The fields between them are covered by the total size.
TEST(BattleRecords, AttributesKeepTheKernelOrderWithoutItsThreeLocalFields) {
  net::CSActorBattleAttrData attr{.MaxHP = 1000, .Damage = kOne, .InitSkillCount = 2, .HpCount = 3};
  attr.SkillDamageRatio = 7;
  Bytes bytes = wire::Pack(attr);
  // 12 bytes of four-byte fields and 344 of eight-byte ones, 356 together; a field added to the
  // wire or dropped from it changes this sum.
  EXPECT_EQ(bytes.size(), 3 * 4 + 43 * 8u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), Writer().i32(1000).i64(kOne).bytes());
  EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), Writer().i64(7).bytes());
}

// Each case overfills one list of an otherwise empty player, so the error can come from that list
// alone. Default elements are enough because the count is what is refused. The lists sit at
// different depths, and the error code has to pass out through the enclosing records unchanged.
TEST(BattleRecords, ListLimitsOfThePlayerSnapshot) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing, and its signature
    // settles what their auto& stands for.
    void (*fill)(net::CSBattleLevelPlayData&);
  };
  const Case cases[] = {
      {"SkillList", [](auto& p) { p.SkillList.resize(101); }},
      {"EquipBuffList", [](auto& p) { p.BaseData.EquipBuffList.resize(7); }},
      {"ZhaoShiSkillList", [](auto& p) { p.BaseData.ZhaoShiSkillList.resize(3); }},
      {"PetData", [](auto& p) { p.BaseData.PetData.resize(3); }},
      {"ZhaoShiTotalList", [](auto& p) { p.BaseData.ZhaoShiTotalList.resize(129); }},
      {"BianShenList", [](auto& p) { p.BaseData.BianShenList.resize(21); }},
      {"SkillGroupList", [](auto& p) { p.BaseData.SkillGroupList.resize(33); }},
      {"FaBaoList", [](auto& p) { p.BaseData.FaBaoList.resize(5); }},
      {"ShenJiList", [](auto& p) { p.BaseData.ShenJiData.ShenJiList.resize(5); }},
      {"FightList", [](auto& p) { p.BaseData.SummonData.FightList.resize(11); }},
      {"BianShenSkillList", [](auto& p) { p.ActorRunData.BianShenSkillList.resize(257); }},
      {"FiveElemActiveSkillList", [](auto& p) { p.ActorRunData.FiveElemActiveSkillList.resize(51); }},
      {"WorldBossSkillList", [](auto& p) { p.WorldBossSkillData.WorldBossSkillList.resize(51); }},
      {"GodTree SkillList", [](auto& p) { p.GodTreePlayerData.SkillList.resize(5); }},
  };
  for (const auto& c : cases) {
    net::CSBattleLevelPlayData p;
    c.fill(p);
    PbWriteBuf w(1 << 16);
    EXPECT_EQ(p.pack(w), PbError::PB_ERR_REF_LEN_TOO_BIG) << c.what;
  }
}

TEST(BattleRecords, TruncatedStartData) {
  net::CSBattleLevelStartParam start = ModeOnlyStart();
  start.PlayerData = {Player(1)};
  // For the first cut, 21 bytes lead up to the player (four fields, the count and IsAutoFin), then
  // come 8 of RoleID, 4 of string length and 2 letters, so the bytes end after "he".
  Bytes bytes = wire::Pack(start);

  // Cut inside the player's name: a string that runs out fails.
  Bytes inName(bytes.begin(), bytes.begin() + 21 + 8 + 4 + 2);
  net::CSBattleLevelStartParam rec;
  EXPECT_EQ(wire::Unpack(inName, rec), PbError::PB_ERR_STR_LEN_TOO_SMALL);

  // Cut in the last mode record: short numbers read as 0 and the package still decodes.
  Bytes inTail(bytes.begin(), bytes.end() - 6);
  PbReadBuf r(inTail);
  // rec still holds what the failed read left in it, so this decode also has to replace that.
  EXPECT_EQ(rec.unpack(r), 0);
  // The result is 0 in spite of the missing bytes; ranShort is what tells a caller that some
  // numbers were not really there.
  EXPECT_TRUE(r.ranShort());
  // The cut takes the 4 bytes of PlanID and 2 of the field before it. PlanID was 8 in the source,
  // so 0 is not a leftover.
  EXPECT_EQ(rec.GodTreeData.PlanID, 0u);
  EXPECT_EQ(rec.PlayerData, start.PlayerData);
}

TEST(BattleRecords, DecodingOverAnEarlierRecordLeavesNothingOfIt) {
  net::CSBattleLevelStartParam two = ModeOnlyStart();
  two.PlayerData = {Player(1), Player(2)};
  net::CSBattleLevelStartParam one = ModeOnlyStart();
  one.PlayerData = {Player(3)};
  // The record decoded over has one pet in this place, so a count of 0 must empty the old list.
  // The second player has to disappear in the same way, through the smaller player count.
  one.PlayerData[0].BaseData.PetData.clear();
  net::CSBattleLevelStartParam reused = two;
  EXPECT_EQ(wire::Unpack(wire::Pack(one), reused), 0);
  EXPECT_EQ(reused, one);
}

TEST(LevelMessages, EnterLevelRelayRoomAndLimits) {
  net::CSNotifyEnterLevel push{.LevelID = 5, .BattleGID = 99, .RandSeed = 3, .BattleStatus = 2};
  push.PlayerData = {{.PlayerData = Player(1), .ActorLevel = 4, .ReliveCnt = 1, .Gold = 30}};
  // Measured without a relay room. The presence byte is written in both cases and cancels out of
  // the difference below.
  const size_t without = wire::Pack(push).size();
  push.RelayRoomInfo = net::CSRoomInfo{.RoomID = 1, .RoomSeq = 2, .RelaySvrHost = "relay", .RelaySvrPort = 9000};
  // RoomID and RoomSeq take 4 each, the host 4 of length and 6 for "relay" with its terminating
  // zero, and the port 4: 22 bytes.
  EXPECT_EQ(wire::Pack(push).size(), without + 4 + 4 + (4 + 6) + 4);
  EXPECT_EQ(wire::RoundTrip(push), push);

  // The presence byte follows the players; PlayerCnt 0 puts it right after the count.
  Bytes head = wire::Pack(net::ProtoResult{});
  Writer prefix;
  prefix.raw(head).i32(0).i32(0).u64(0).i32(0).i32(0);
  net::CSNotifyEnterLevel rec;
  // A presence byte of 2 is refused and reported like an oversized count. The mode flags of the
  // start data differ: HasMysticalGrotto is 2 there and decodes.
  EXPECT_EQ(wire::Unpack(Writer(prefix).u8(2), rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
  Writer four;
  four.raw(head).i32(0).i32(0).u64(0).i32(0).i32(4);
  EXPECT_EQ(wire::Unpack(four, rec), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(LevelMessages, FinishReportCarriesTheWholeBattle) {
  net::CSFinLevelReq report{.IsFin = 1, .IsWin = 1, .BattleGID = 99};
  auto& client = report.ClientData;
  client.StartParam = ModeOnlyStart();
  client.StartParam.PlayerData = {Player(1)};
  // The input is at its full accepted size, so the whole report runs to more than 200 KB and still
  // has to pass through one buffer.
  client.InputData.Data.assign(204800, 0x5A);
  client.PlayerRunCheckData.PlayerRunData.resize(1);
  client.BattleVersion = 12;
  client.LastTime = 95;
  client.SkillData.resize(50);
  EXPECT_EQ(wire::RoundTrip(report), report);
  client.SkillData.resize(51);
  // The second argument is the result expected from packing; the bytes it returns are not needed.
  wire::Pack(report, PbError::PB_ERR_REF_LEN_TOO_BIG);
}

TEST(LevelMessages, VerifyRecordIsTheBattleFile) {
  net::CSLevelVerifyBattleReq file{.RoleID = 11, .LevelID = 1201, .BattleVersion = 3};
  file.StartParam = ModeOnlyStart();
  file.InputData.Data = {1, 0, 0, 0, 2};
  Bytes bytes = wire::Pack(file);
  // 4 + 8 + 4 + 4 = 20 bytes stand before the start data. The two zeros are fields that file
  // leaves unset.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 20), Writer().i32(0).u64(11).u32(0).i32(1201).bytes());
  // The start data is embedded without a length or marker, byte for byte as it stands alone. A
  // field inserted before StartParam would move this offset.
  EXPECT_EQ(Bytes(bytes.begin() + 20, bytes.begin() + 20 + ModeOnlyStartImage().size()), ModeOnlyStartImage());
  EXPECT_EQ(wire::RoundTrip(file), file);
}

// The images stop at the count under test, with filler for the fields before it: 40 bytes for the
// world boss, three u32 for the grotto. An i32 count can be too small or too big, while a u8 count
// has no negative values, so 255 is too big.
TEST(LevelMessages, CountLimits) {
  const int tooBig = PbError::PB_ERR_REF_LEN_TOO_BIG, tooSmall = PbError::PB_ERR_REF_LEN_TOO_SMALL;
  // A packed default result, which CSFinLevelRes begins with. Packing it here keeps that row valid
  // if the layout of ProtoResult changes.
  const Bytes ok = wire::Pack(net::ProtoResult{});
  wire::ExpectResults({
      {"attr players 4", Writer().i32(4), wire::UnpackAs<net::CSNotifyLevelAttrKvData>, tooBig},
      {"attr players -1", Writer().i32(-1), wire::UnpackAs<net::CSNotifyLevelAttrKvData>, tooSmall},
      {"attr items 65", Writer().u64(1).u8(65), wire::UnpackAs<net::CSNotifyLevelAttrKvDataEntry>, tooBig},
      {"team 4", Writer().i32(0).i32(0).u8(4), wire::UnpackAs<net::CSNotifyTeamPlayerData>, tooBig},
      {"team 255, unsigned", Writer().i32(0).i32(0).u8(255), wire::UnpackAs<net::CSNotifyTeamPlayerData>, tooBig},
      {"learnt skills 51", Writer().u64(1).i32(51), wire::UnpackAs<net::CSNotifyLearnSkill>, tooBig},
      {"invited 101", Writer().i32(101), wire::UnpackAs<net::CSInviteFriendBattleReq>, tooBig},
      {"emotes 101", Writer().u32(101), wire::UnpackAs<net::CSNotifyGifData>, tooBig},
      {"bosses 13", Writer().i32(0).i32(0).i32(13), wire::UnpackAs<net::CSNotifyWorldBossData>, tooBig},
      {"result players 7", Writer().raw(ok).u32(0).u8(0).u32(0).i32(0).i32(7), wire::UnpackAs<net::CSFinLevelRes>,
       tooBig},
      {"boss skills 21", Writer().zeros(40).i32(21), wire::UnpackAs<net::CSBattleLevelWorldBossData>, tooBig},
      {"hall units 7", Writer().u64(0).i32(7), wire::UnpackAs<net::CSBattleLevelWuGuanData>, tooBig},
      {"grotto buffs 11", Writer().zeros(12).u32(11), wire::UnpackAs<net::CSBattleLevelMysticalGrottoData>, tooBig},
      {"snapshot players 7", Writer().i32(0).i32(7), wire::UnpackAs<net::CSBattlePlayerRunCheckData>, tooBig},
      {"snapshot players -1", Writer().i32(0).i32(-1), wire::UnpackAs<net::CSBattlePlayerRunCheckData>, tooSmall},
  });
}
