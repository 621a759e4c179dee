#pragma once

// What one reward icon shows: the item to show, its picture, name, count, quality and quality frame.

#include <cstdint>
#include <string>
#include <vector>

namespace ResDef {
struct EquipBootyConfig;
}

namespace LumoGame {

// Quality levels of items, as the quality colours and frames are indexed.
enum class ColorQuality : int32_t {
  None = 0,
  White = 1,
  Green = 2,
  Blue = 3,
  Purple = 4,
  Orange = 5,
  Red = 6,
  Gold = 7,
};

struct BootyBaseShowData {
  int32_t ItemId = 0;
  std::string Icon;
  std::string ItemName;
  int32_t Num = 0;
  std::string QualityIconName;
  int32_t Quality = 0;
  std::string Des;
  int32_t type = 0;
  int32_t Pinjie = 0;
  // The equipment booty row of a fixed-attribute equipment reward.
  const ResDef::EquipBootyConfig* EqBtyCfg = nullptr;
};

struct BootyBaseShowDataList {
  std::vector<BootyBaseShowData> List;
};

}  // namespace LumoGame
