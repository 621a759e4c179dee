/*
 * Builds the goods records by copying fields straight out of one server goods entry, unchecked and
 * unconverted.
 */
#include "GameLogic/commerce/shop/GiftBagData.h"

namespace LumoGame {

// GreatValue and DiscountRate both start from the entry's DiscountRate.
GiftBagData::GiftBagData(const net::CSGoodsInfoEntry& entry)
    : GoodsID(entry.GoodsID),
      SortVal(entry.SortID),
      Name(entry.Name),
      Desc(entry.Desc),
      Price(entry.Price),
      GreatValue(entry.DiscountRate),
      BootyList(entry.BootyList),
      DailyLimitNum(entry.DailyLimitNum),
      HisLimitNum(entry.HisLimitNum),
      UnlockChapter(entry.ChapterLimit),
      BGIconName(entry.BG),
      ShowPrice1(entry.ShowPrice1),
      ShowPrice2(entry.ShowPrice2),
      DiscountRate(entry.DiscountRate) {}

void GiftBagData::Copy(GiftBagData& dst, const GiftBagData& src) {
  // Saved first because the whole-struct assignment overwrites it: copying a bag with rate 80 onto
  // one with 50 gives GreatValue 80 and DiscountRate 50.
  const int32_t discountRate = dst.DiscountRate;
  dst = src;
  dst.DiscountRate = discountRate;
}

DiamondGoodsData::DiamondGoodsData(const net::CSGoodsInfoEntry& entry)
    : GoodsID(entry.GoodsID),
      SortVal(entry.SortID),
      Name(entry.Name),
      Price(entry.Price),
      FirstTimeDesc(entry.FirstTimeDesc),
      IconName(entry.Icon),
      DiamondNum(entry.Param1),
      FirstTimeExtraDiamond(entry.Param2),
      ShowPrice1(entry.ShowPrice1),
      ShowPrice2(entry.ShowPrice2) {}

}  // namespace LumoGame
