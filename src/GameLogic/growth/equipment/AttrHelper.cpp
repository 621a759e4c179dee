/*
 * Turns an attribute modifier into a name and a value text. Both lookups end in the three-argument
 * form, which finds the attribute's config row, and ValueText then picks the percentage or the
 * whole number. CopyAttrImpactData stands apart from that path and fills a slot that the caller
 * owns.
 */
#include "GameLogic/growth/equipment/AttrHelper.h"

#include <charconv>
#include <cmath>

#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"

namespace LumoGame {

namespace {

constexpr uint32_t kAbsoluteVal = 1;  // ActorAttrAddType.ABSOLUTE_VAL

// value x 100 in single precision, rounded to 4 decimals with halves away from zero, in its shortest form.
std::string PercentText(float value) {
  float percent = value * 100.0f;
  // The rounding runs in double and drops single-precision noise: 0.3f gives 30.000002, which
  // scales to about 300000.02, rounds to 300000 and prints as 30%.
  auto rounded = static_cast<float>(std::round(static_cast<double>(percent) * 10000.0) / 10000.0);
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  return std::string(buffer, end) + "%";
}

}  // namespace

std::string AttrHelper::ValueText(uint32_t addType, bool isShowPercent, float value) {
  // Only the low byte of addType counts, so 0x101 is still absolute.
  if ((addType & 0xFFu) != kAbsoluteVal || isShowPercent) {
    return PercentText(value);
  }
  return std::to_string(ZavMath::FloorToInt(value));
}

std::optional<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(const ResDef::ResAttrImpactData* attrImpactData) {
  if (attrImpactData == nullptr) return std::nullopt;
  return GetAttrDisplayInfo(attrImpactData->DataType, attrImpactData->AddType, attrImpactData->Value);
}

std::optional<AttrDisplayInfo> AttrHelper::GetAttrDisplayInfo(int32_t attrType, uint32_t addType, float value) {
  const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrType);
  if (row == nullptr) return std::nullopt;
  return AttrDisplayInfo{.attrName = row->AttrName, .strVal = ValueText(addType, row->IsShowPercent == 1, value)};
}

ResDef::ResAttrImpactData* AttrHelper::CopyAttrImpactData(const ResDef::ResAttrImpactData* origin,
                                                          std::optional<ResDef::ResAttrImpactData>& target) {
  if (origin == nullptr) return nullptr;
  // An existing target is reused, so fields other than the three below keep their values.
  if (!target) target.emplace();
  target->AddType = origin->AddType;
  target->DataType = origin->DataType;
  target->Value = origin->Value;
  // Points into the optional's own storage, so it dangles once the caller resets or destroys
  // target.
  return &*target;
}

}  // namespace LumoGame
