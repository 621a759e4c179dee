#include <gtest/gtest.h>

#include "../WireBytes.h"

#include <functional>
#include <string>
#include <vector>

#include "GameProto/res/Booty.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/Card.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/FaBaoNew.h"
#include "GameProto/res/FaBaoTemper.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/SharedSub.h"
#include "GameProto/res/SkillGroup.h"
#include "GameProto/res/TextDefine.h"

namespace {

using wire::Pack;
using wire::Unpack;

std::vector<uint8_t> Be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

ResDef::EquipConfig SampleEquip() {
  ResDef::EquipConfig e{.ItemID = 1001, .Name = "Jade sword", .Icon = "icon_sword", .PinJie = 3, .Type = 1};
  e.ImpactData[3] = {.DataType = 2, .AddType = 1, .Value = 12.5f, .LvAddValue = 0.5f};
  e.WeaponType = 1;
  e.OpenHoleList[5] = {.OpenLevel = 40, .StoneType = 4};
  return e;
}

// One case a record kind: a sample, the size of its row, and the sample's whole round trip.
struct Case {
  const char* name;
  std::function<std::vector<uint8_t>()> pack;
  size_t size;
  std::function<bool(const std::vector<uint8_t>&)> roundTrips;
};

template <class T>
Case Make(const char* name, T sample, size_t size) {
  return {name, [sample] { return Pack(sample); }, size,
          [sample](const std::vector<uint8_t>& bytes) {
            T back;
            PbReadBuf r(bytes);
            return back.unpack(r) == 0 && r.getLeftSize() == 0 && !r.ranShort() && back == sample;
          }};
}

std::vector<Case> Cases() {
  const size_t attr = 2 + 1 + 4;  // DataType, AddType, Value
  return {
      // Fixed arrays of records and of numbers travel whole, with no count in front.
      Make("EquipConfig", SampleEquip(),
           4 + (4 + 11) + (4 + 11) + (4 + 1) + 4 + 2 * (4 + 1) + 4 + 4 + 4 + 4 + 4 * (attr + 4) + 4 + 1 + 4 + 4 + 4 +
               6 * 8),
      Make("ResBehaviorRule", ResDef::ResBehaviorRule{.ID = 1, .Type = 2, .Param = {3, 4, 5}}, 4 + 4 + 3 * 4),
      // A head's condition holds three numbers, a frame's two.
      Make("HeadActiveConditionData", ResDef::HeadActiveConditionData{.ArrConditionParam = {3, 9}}, 2 * 4),
      Make("ActiveConditionData", ResDef::ActiveConditionData{.ArrConditionParam = {3, 9, 1}}, 3 * 4),
      // 32 bytes of numbers, then four entries of 2 + 1 + 4 x 4 bytes.
      Make("FaBaoTemperConfig", ResDef::FaBaoTemperConfig{.Type = 1, .TemperItemCnt = 2}, 108),
      // Every card carries its hundred bond ids, however many are 0.
      Make("CardConfig", ResDef::CardConfig{.CardId = 9, .YuanfenIDList = {4}},
           4 + 5 + 1 + 5 + 4 + 4 + 12 + 5 + 5 + 400),
      // Four demands of a UInt32 and a UInt8, then three attribute records.
      Make("FaBaoNewSuitConfig",
           ResDef::FaBaoNewSuitConfig{.SuitID = 2, .UpNeedDemand = {{{.FaBaoID = 7, .FaBaoStar = 3}}}},
           4 + 5 + 1 + 4 + 1 + 4 * 5 + 3 * attr),
      Make("FashionYuanfenConfig", ResDef::FashionYuanfenConfig{.YuanfenID = 2, .ImpactType = 1},
           4 + 5 + 1 + 4 + 4 + 4 * 5 + 1 + 3 * attr),
      // An amount named like a count before a fixed array counts nothing.
      Make("BootyConfig", ResDef::BootyConfig{.BootyID = 5, .ItemType = 2, .ItemCnt = 900, .ItemParam = {1, 2, 3}},
           9 * 4 + 3 * 4 + 4),
      // Two-element arrays between scalar fields.
      Make("GroupSkillBankConfig",
           ResDef::GroupSkillBankConfig{.GroupSetID = 1,
                                        .GroupID = 2,
                                        .Sort = 3,
                                        .SkillBankID = {4, 5},
                                        .ActiveType = 2,
                                        .ActiveParam = {6, 7},
                                        .UltimateSkillName = "u"},
           3 * 4 + 2 * 4 + 1 + 2 * 4 + 3 * (1 + 4 + 5) + 1),
  };
}

}  // namespace

TEST(ItemTableRecord, RowsHaveTheirLayoutAndRoundTrip) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto bytes = c.pack();
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_TRUE(c.roundTrips(bytes));
  }
}

TEST(ItemTableRecord, FieldsLieWhereTheFileHasThem) {
  // A god-tree achievement begins with its sort number; its id is the second field.
  auto achieve = Pack(ResDef::GodTreeAchieveConfig{.SortNO = 7, .ID = 0x01020304});
  EXPECT_EQ(std::vector(achieve.begin(), achieve.begin() + 8), (std::vector<uint8_t>{0, 0, 0, 7, 1, 2, 3, 4}));

  // A mount stage ends with MaxSkillNum, two bytes wide.
  auto stage = Pack(ResDef::HorseStageConfig{.MaxSkillNum = 0x0102});
  EXPECT_EQ(std::vector(stage.end() - 2, stage.end()), (std::vector<uint8_t>{1, 2}));

  // The highlight of a buff's visuals is coded whatever HaveHighLight holds.
  ResDef::BuffVisualConfig visual{.HaveHighLight = 0, .HighLight = {.HitFlashColorR = 0.5f, .HitFlashBias = 2}};
  ResDef::BuffVisualConfig back;
  EXPECT_EQ(Unpack(Pack(visual), back), 0);
  EXPECT_EQ(back.HighLight.HitFlashColorR, 0.5f);
}

TEST(ItemTableRecord, TruncatedRowsAreSeen) {
  auto bytes = Pack(SampleEquip());
  ResDef::EquipConfig back;
  // Cut inside a string: the codec fails.
  EXPECT_EQ(Unpack(std::vector(bytes.begin(), bytes.begin() + 10), back), PbError::PB_ERR_STR_LEN_TOO_SMALL);
  // Cut after the fifth gem hole: the numbers read as 0 as the codec does for peers, and the reader is told that
  // the bytes ran out, which makes the table loader reject the file.
  std::vector cut(bytes.begin(), bytes.end() - 8);
  PbReadBuf r(cut);
  EXPECT_EQ(back.unpack(r), 0);
  EXPECT_TRUE(r.ranShort());
  EXPECT_EQ(back.OpenHoleList[5].OpenLevel, 0);
}

TEST(ItemTableRecord, StringsKeepTheirBounds) {
  ResDef::EquipConfig e = SampleEquip();
  e.Icon = std::string(64, 'x');  // Icon holds at most 63 bytes of text and its zero
  PbWriteBuf w(4096);
  EXPECT_EQ(e.pack(w), PbError::PB_ERR_STR_LEN_TOO_BIG);

  auto bytes = Pack(ResDef::BuffEffectDef{.EffectDummy = "d"});
  auto at = bytes.begin() + 5;  // after the empty Effect: EffectDummy's length
  auto big = Be32(65);
  std::copy(big.begin(), big.end(), at);
  ResDef::BuffEffectDef back;
  EXPECT_EQ(Unpack(bytes, back), PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(TextDefine, IdsAreBlockTimesTenThousandPlusSerial) {
  using T = ResDef::TextDefine;
  const std::vector<std::pair<T, int32_t>> ids = {
      {T::ID_LABEL_COMM_CONFIRM, 20010001},
      {T::ID_LABEL_ZERO, 20010030},
      {T::ID_LABEL_TEN, 20010040},
      {T::ID_ERR_KICKOUT_CODE_END, 20080050},  // after a gap in the numbering
      {T::ID_LABEL_LOGIN_LOGINING_TIPS, 20080063},
      {T::ID_LABEL_RANK_SCHEDULE, 20250022},
      {T::ID_LABEL_RANK_TITLE_PROGRESS, 20250022},
      {T::LabelId21180001, 21180001},
      {T::LabelId21180388, 21180388},
      {T::ID_LABEL_ZHENFA_WAKEUP_PAGE_TITLE, 21320005},
  };
  for (auto [id, value] : ids) EXPECT_EQ(static_cast<int32_t>(id), value);
}
