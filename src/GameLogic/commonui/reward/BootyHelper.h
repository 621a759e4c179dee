#pragma once

// Builds the display record of a reward: from a server award entry, or from an item id, count and booty type.

#include "GameLogic/commonui/reward/BootyBaseShowData.h"

namespace net {
struct CSBootyAwardItem;
}

namespace LumoGame {

class BootyHelper {
 public:
  static BootyBaseShowData GetBaseShowData(const net::CSBootyAwardItem& award);
  static BootyBaseShowData GetBaseShowData(int32_t itemId, int32_t num, int32_t bootyType);
  // The item that stands for a booty type's own reward (gold, jade, stamina and the like).
  static int32_t GetItemIdByBootyItemType(int32_t type);
  // TODO(booty): the booty-row forms read the booty tables, which come with the booty configuration.
};

}  // namespace LumoGame
