#include "GameLogic/shop/ShopDataMgr.h"

#include <algorithm>

namespace LumoGame {

void ShopDataMgr::AddHasBuyIndex(int32_t index) {
  if (!CheckHasBuyByIndex(index)) m_hasBuyGoodIndexList.push_back(index);
}

bool ShopDataMgr::CheckHasBuyByIndex(int32_t index) const {
  return std::ranges::find(m_hasBuyGoodIndexList, index) != m_hasBuyGoodIndexList.end();
}

}  // namespace LumoGame
