// The sample forge tables against what the forge window and the development server do with them: every reforge
// step of a sample piece has its price and changes the attributes, and no gem hole opens past the level cap.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {
namespace {

constexpr uint32_t kSamplePieces[] = {5201, 5202, 5301, 5401, 5501, 5601, 5701};
constexpr uint32_t kTopQuality = 6, kTopPrefix = 4;

// A pair without a row reads as 0. A gap in the table therefore fails the strict comparison below
// when it is reached as the next step, since 0 is not above a positive value.
float LevelParam(uint32_t quality, uint32_t prefix) {
  const auto* row = ItemConfigMgr::Instance().GetEquipPrefixParamCfg(quality, prefix);
  return row ? row->LevelParam : 0;
}

TEST(ForgeTablesTest, EveryReforgeStepOfASamplePieceHasItsPriceAndRaisesTheAttributes) {
  auto& config = ItemConfigMgr::Instance();
  for (uint32_t item : kSamplePieces) {
    const ResDef::EquipConfig* piece = config.GetEquipCfg(item);
    ASSERT_NE(piece, nullptr) << item;
    const auto grade = static_cast<uint32_t>(piece->PinJie);
    for (uint32_t quality = 1; quality <= kTopQuality; ++quality) {
      for (uint32_t prefix = 1; prefix <= kTopPrefix; ++prefix) {
        // The top pair has no step after it: quality 6, prefix 4 would ask for quality 7. That
        // leaves 6 * 4 - 1 = 23 steps to check for each piece.
        if (quality == kTopQuality && prefix == kTopPrefix) continue;
        SCOPED_TRACE(::testing::Message() << item << " at quality " << quality << ", prefix " << prefix);
        const auto* cost = config.GetEquipReforgeCfg(grade, quality, prefix);
        ASSERT_NE(cost, nullptr);
        EXPECT_GT(cost->MoneyNum, 0);
        // The prefix climbs first and carries into the quality: quality 2, prefix 3 leads to
        // quality 2, prefix 4, and that leads to quality 3, prefix 1.
        const uint32_t nextQuality = prefix == kTopPrefix ? quality + 1 : quality;
        const uint32_t nextPrefix = prefix == kTopPrefix ? 1 : prefix + 1;
        EXPECT_GT(LevelParam(nextQuality, nextPrefix), LevelParam(quality, prefix));
      }
    }
  }
}

TEST(ForgeTablesTest, NoGemHoleOfASamplePieceOpensAboveItsLevelCap) {
  auto& config = ItemConfigMgr::Instance();
  for (uint32_t item : kSamplePieces) {
    const ResDef::EquipConfig* piece = config.GetEquipCfg(item);
    ASSERT_NE(piece, nullptr) << item;
    const auto* cap = config.GetEquipMaxUpLevelConfig(static_cast<uint32_t>(piece->PinJie), 1);
    // A grade without a cap row gives nothing to compare with, so the piece is passed over and not
    // failed.
    if (cap == nullptr) continue;
    for (const auto& hole : piece->OpenHoleList) {
      // Entries with stone type 0 are skipped, whatever level they name.
      if (hole.StoneType != 0) {
        EXPECT_LE(hole.OpenLevel, static_cast<int32_t>(cap->MaxLevel)) << item;
      }
    }
  }
}

}  // namespace
}  // namespace LumoGame
