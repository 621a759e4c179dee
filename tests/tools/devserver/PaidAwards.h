#pragma once

// What a settled battle's answer lists as paid.

#include <cstdint>

#include "GameProto/net/Common.h"
#include "GameProto/net/LevelFlow.h"

namespace devserver::testing {

// The gold an answer lists as paid, over all its gold entries.
inline int32_t PaidGold(const net::CSFinLevelRes& paid) {
  int32_t gold = 0;
  for (const auto& item : paid.BootyList.AwardItem) {
    if (item.AwardItemType == static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD)) gold += item.AwardItemCnt;
  }
  return gold;
}

}  // namespace devserver::testing
