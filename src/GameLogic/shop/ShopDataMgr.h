#pragma once

// The shop's client state. A boss event's shop in battle sells each of its offers once: the offers bought so far,
// by their position in that shop.
// TODO(shop): the shop pages, boxes, quick buy and charge data, and the module's place in the data center.

#include <cstdint>
#include <vector>

#include "GameLogic/core/Singleton.h"

namespace LumoGame {

class ShopDataMgr : public Singleton<ShopDataMgr> {
 public:
  void AddHasBuyIndex(int32_t index);
  bool CheckHasBuyByIndex(int32_t index) const;
  // True while `count` differs from the number of offers bought.
  bool CheckCanBuyByCount(size_t count) const { return count != m_hasBuyGoodIndexList.size(); }
  void ClearHasBuyGoodIndexList() { m_hasBuyGoodIndexList.clear(); }

 private:
  std::vector<int32_t> m_hasBuyGoodIndexList;
};

}  // namespace LumoGame
