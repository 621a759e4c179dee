#pragma once

// The one weighted draw of the level logic over table rows, and the drop-table draws built on it. A battle re-run
// from its input must draw exactly the same, so the procedure's edge cases are part of the battle's rules: the
// total of every pass is the last cumulative weight, a pass may select nothing, and a row taken without put-back
// lowers only the later entries.

#include <cstdint>
#include <functional>
#include <vector>

#include "BattleCore/kernel/BattleContext.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Booty.h"

namespace BattleCore {

// A copy of one drop row, kept by a treasure collectible.
struct CollectBootyEntry {
  static CollectBootyEntry GenBooty(const BootyConfig& row) { return CollectBootyEntry{row}; }
  BootyConfig Row;
};

class LevelBootyHelper {
 public:
  // Drop tables nest through items at most this deep; a deeper (cyclic) table is cut and logged.
  static constexpr int32_t kMaxBootyDepth = 8;

  // Appends the drawn rows to result, in draw order.
  template <class T, class Weight, class PutBack>
  static void RandomItem(BattleContext& context, const std::vector<T>& randomList, uint32_t randomNum,
                         const Weight& weight, const PutBack& putBack, std::vector<T>& result);
  template <class T, class Weight, class PutBack>
  static std::vector<T> RandomItem(BattleContext& context, const std::vector<T>& randomList, uint32_t randomNum,
                                   const Weight& weight, const PutBack& putBack) {
    std::vector<T> result;
    RandomItem(context, randomList, randomNum, weight, putBack, result);
    return result;
  }

  static std::vector<const BootyConfig*> RandomBooty(BattleContext& context, int32_t level, int32_t bootyId);
  // Replaces every row whose item is itself a drop table by ItemCnt draws of that table, appended at the end.
  static std::vector<const BootyConfig*>* CheckBootyItem(BattleContext& context, int32_t level,
                                                         std::vector<const BootyConfig*>* bootyList);

 private:
  // The index a pass selects, or -1.
  static int32_t SelectIndex(BattleContext& context, const std::vector<uint32_t>& sums);
  static void TakeOut(std::vector<uint32_t>& sums, size_t index, uint32_t w);
  static std::vector<uint32_t>& Sums();
  static void CheckBootyItem(BattleContext& context, int32_t level, std::vector<const BootyConfig*>& bootyList,
                             int32_t depth);
};

template <class T, class Weight, class PutBack>
void LevelBootyHelper::RandomItem(BattleContext& context, const std::vector<T>& randomList, uint32_t randomNum,
                                  const Weight& weight, const PutBack& putBack, std::vector<T>& result) {
  std::vector<uint32_t>& sums = Sums();
  sums.clear();
  uint32_t sum = 0;
  for (const T& row : randomList) {
    sum += static_cast<uint32_t>(weight(row));  // wraps, as the tables were tuned with
    sums.push_back(sum);
  }
  if (randomList.empty()) return;
  for (uint32_t pass = 0; pass < randomNum; ++pass) {
    const int32_t index = SelectIndex(context, sums);
    if (index < 0) continue;
    const T& row = randomList[index];
    result.push_back(row);
    if (putBack(row)) continue;
    TakeOut(sums, static_cast<size_t>(index), static_cast<uint32_t>(weight(row)));
  }
}

}  // namespace BattleCore
