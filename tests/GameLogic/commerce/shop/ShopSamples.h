#pragma once

// A role with shop data as the development server sends it, for the shop's window tests: diamond packs of 6,
// 30 and 30 (the second bought), a gift bag, box state, quick-buy entries and the advertisement rows.

#include <string>

#include "GameProto/net/Shop.h"

namespace LumoGame::testing {

void FillShopSamples();

// A goods sold for money as the development server lists it: its price shown in dollars and in the local
// edition's currency.
inline net::CSGoodsInfoEntry Priced(net::CSGoodsInfoEntry goods) {
  goods.ShowPrice1 = "$" + std::to_string(goods.Price);
  goods.ShowPrice2 = "\u00a5" + std::to_string(goods.Price);
  return goods;
}

}  // namespace LumoGame::testing
