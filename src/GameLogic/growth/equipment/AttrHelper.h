#pragma once

// One attribute modifier as the texts a list shows: the attribute's name and its value, as a percentage or a
// whole number.

#include <cstdint>
#include <optional>
#include <string>

#include "GameProto/res/SharedSub.h"

namespace LumoGame {

struct AttrDisplayInfo {
  std::string attrName;
  std::string strVal;
};

class AttrHelper {
 public:
  static std::optional<AttrDisplayInfo> GetAttrDisplayInfo(const ResDef::ResAttrImpactData* attrImpactData);
  // Nothing when the attribute has no definition.
  static std::optional<AttrDisplayInfo> GetAttrDisplayInfo(int32_t attrType, uint32_t addType, float value);
  // Copies the modifier into `target`, made when absent; null for no origin.
  static ResDef::ResAttrImpactData* CopyAttrImpactData(const ResDef::ResAttrImpactData* origin,
                                                       std::optional<ResDef::ResAttrImpactData>& target);
  // The value text alone: a percentage unless the amount is absolute and not shown as a percentage.
  static std::string ValueText(uint32_t addType, bool isShowPercent, float value);
};

}  // namespace LumoGame
