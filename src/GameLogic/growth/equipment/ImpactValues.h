#pragma once

// Reading one attribute out of a table row's attribute records: the last record of the attribute decides a level
// row's value, while star rows and gems add up every record of it. Header-only, so that the development server
// computes fight values and battle attributes from the client's tables by the same rule.

#include <cstdint>

namespace LumoGame {

// The value of the last record of the attribute; 0 without one.
template <class Impacts>
float LastImpactValue(const Impacts& impacts, int32_t attrId) {
  float value = 0;
  for (const auto& impact : impacts) {
    if (static_cast<int32_t>(impact.DataType) == attrId) value = impact.Value;
  }
  return value;
}

// The sum of every record of the attribute.
template <class Impacts>
float SumImpactValue(const Impacts& impacts, int32_t attrId) {
  float sum = 0;
  for (const auto& impact : impacts) {
    if (static_cast<int32_t>(impact.DataType) == attrId) sum += impact.Value;
  }
  return sum;
}

}  // namespace LumoGame
