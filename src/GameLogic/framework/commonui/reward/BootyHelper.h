#pragma once

// Builds the display record of a reward: from a server award entry, or from an item id, count and booty type.

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"

#include <memory>
#include <vector>

namespace net {
struct CSBootyAwardItem;
struct CSBootyAwardList;
struct CSBootyConfigEntry;
}  // namespace net

namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

class BootyHelper {
 public:
  static BootyBaseShowData GetBaseShowData(const net::CSBootyAwardItem& award);
  // A reward-group row, from the table or as the server sends it.
  static BootyBaseShowData GetBaseShowData(const ResDef::BootyConfig& row);
  static BootyBaseShowData GetBaseShowData(const net::CSBootyConfigEntry& row);
  static BootyBaseShowData GetBaseShowData(int32_t itemId, int32_t num, int32_t bootyType);
  // One record per award in order; experience awards only when isShowExp. Null for a null list.
  static std::unique_ptr<BootyBaseShowDataList> GetBootyBaseShowDataList(const net::CSBootyAwardList* list,
                                                                         bool isShowExp);
  // The item that stands for a booty type's own reward (gold, jade, stamina and the like).
  static int32_t GetItemIdByBootyItemType(int32_t type);
};

}  // namespace LumoGame
