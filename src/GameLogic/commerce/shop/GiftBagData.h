#pragma once

// The client's own copies of the goods sold for money: a gift bag (also a super-value or target gift, and the
// festival shops' goods) and a diamond pack, each made from one entry of the server's goods list.

#include <cstdint>
#include <string>

#include "GameProto/net/Shop.h"

namespace LumoGame {

struct GiftBagData {
  uint32_t GoodsID = 0;
  int32_t SortVal = 0;
  std::string Name;
  std::string Desc;
  int32_t Price = 0;
  int32_t GreatValue = 0;  // the value rate; shown divided by 10
  net::CSBootyAwardList BootyList;
  int32_t DailyLimitNum = 0;
  int32_t HisLimitNum = 0;
  int32_t UnlockChapter = 0;
  std::string BGIconName;
  std::string ShowPrice1;
  std::string ShowPrice2;
  int32_t DiscountRate = 0;

  GiftBagData() = default;
  explicit GiftBagData(const net::CSGoodsInfoEntry& entry);
  // Copies every field but DiscountRate.
  static void Copy(GiftBagData& dst, const GiftBagData& src);
};

struct DiamondGoodsData {
  uint32_t GoodsID = 0;
  int32_t SortVal = 0;
  std::string Name;
  int32_t Price = 0;
  std::string FirstTimeDesc;
  std::string IconName;
  int32_t DiamondNum = 0;
  int32_t FirstTimeExtraDiamond = 0;
  std::string ShowPrice1;
  std::string ShowPrice2;

  DiamondGoodsData() = default;
  explicit DiamondGoodsData(const net::CSGoodsInfoEntry& entry);
};

}  // namespace LumoGame
