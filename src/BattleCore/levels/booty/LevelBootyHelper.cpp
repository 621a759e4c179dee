/*
 * Draws rows from a drop table for a level and expands rows whose item is itself a drop table.
 * RandomBooty takes the mode from the table's first row and either rolls each row by itself or
 * runs weighted passes over a per-thread list of cumulative weights. CheckBootyItem rewrites a
 * drawn list in place, calling RandomBooty again for nested tables. Random numbers come from the
 * battle context, so the number and order of draws must stay the same.
 */
#include "BattleCore/levels/booty/LevelBootyHelper.h"

#include "BattleCore/actors/kinds/GrowthCfgMgr.h"
#include "BattleCore/levels/booty/BootyCfgMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

constexpr int32_t kIndependentChances = 1;
constexpr int32_t kDrawWithPutBack = 2;
constexpr int32_t kDrawWithoutPutBack = 3;
constexpr uint8_t kFuncDropTable = 2;

// A bound below 1 is open: MinLevel 5 with MaxLevel 0 accepts level 5 and up.
bool InLevelRange(const BootyConfig& row, int32_t level) {
  return (row.MinLevel < 1 || level >= row.MinLevel) && (row.MaxLevel < 1 || row.MaxLevel >= level);
}

}  // namespace

std::vector<uint32_t>& LevelBootyHelper::Sums() {
  // One per thread: battles on separate threads draw at the same time, and no draw nests inside another.
  thread_local std::vector<uint32_t> s_tempList;
  return s_tempList;
}

// Picks the first cumulative weight above the drawn number: weights 10, 20, 30 give sums 10, 30,
// 60, and a draw of 25 selects index 1. The list must not be empty; RandomItem returns before the
// first pass if it is.
int32_t LevelBootyHelper::SelectIndex(BattleContext& context, const std::vector<uint32_t>& sums) {
  const uint32_t total = sums.back();
  const FP r = context.random.Next(FP::Zero, FP(static_cast<int64_t>(total)));
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] == 0) continue;
    if (r < FP(static_cast<int64_t>(sums[i]))) return static_cast<int32_t>(i);
  }
  return -1;
}

// Taking index 1 with weight 20 out of 10, 30, 60 leaves 10, 0, 40, so later rows keep their own
// shares.
void LevelBootyHelper::TakeOut(std::vector<uint32_t>& sums, size_t index, uint32_t w) {
  for (size_t i = index + 1; i < sums.size(); ++i)
    if (sums[i] != 0) sums[i] -= w;
  sums[index] = 0;
}

std::vector<const BootyConfig*> LevelBootyHelper::RandomBooty(BattleContext& context, int32_t level, int32_t bootyId) {
  std::vector<const BootyConfig*> result;
  const auto* rows = BootyCfgMgr::Instance().GetBootyConfigByBootyID(bootyId);
  if (!rows || rows->empty()) return result;
  const BootyConfig& first = *rows->front();
  if (first.BootyType == kIndependentChances) {
    for (const BootyConfig* row : *rows) {
      // A row out of range is skipped before the roll and uses up no random number.
      if (!InLevelRange(*row, level)) continue;
      const FP r = context.random.Next(FP::Zero, FP(BootyCfgMgr::ProbabilityBase));
      if (r < FP(row->RandParam)) result.push_back(row);
    }
  } else if (first.BootyType == kDrawWithPutBack || first.BootyType == kDrawWithoutPutBack) {
    const bool putBack = first.BootyType == kDrawWithPutBack;
    // A negative count would be some four billion passes; such a table draws nothing.
    const uint32_t count = first.AwardCnt > 0 ? static_cast<uint32_t>(first.AwardCnt) : 0;
    if (first.AwardCnt < 0) BLogger::Warning("booty table {0} has a negative award count {1}", bootyId, first.AwardCnt);
    RandomItem(
        context, *rows, count,
        [level](const BootyConfig* row) {
          return InLevelRange(*row, level) ? static_cast<uint32_t>(row->RandParam) : 0u;
        },
        [putBack](const BootyConfig*) { return putBack; }, result);
  }
  return result;
}

std::vector<const BootyConfig*>* LevelBootyHelper::CheckBootyItem(BattleContext& context, int32_t level,
                                                                  std::vector<const BootyConfig*>* bootyList) {
  if (!bootyList) return nullptr;
  CheckBootyItem(context, level, *bootyList, 0);
  return bootyList;
}

void LevelBootyHelper::CheckBootyItem(BattleContext& context, int32_t level, std::vector<const BootyConfig*>& bootyList,
                                      int32_t depth) {
  // Runs from the back so that erasing entry i shifts only entries already handled. Rows appended
  // behind it were expanded by the recursive call and are not visited again.
  for (size_t i = bootyList.size(); i-- > 0;) {
    const BootyConfig* row = bootyList[i];
    const GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(row->ItemID);
    if (!goods || goods->Func.FuncValue != kFuncDropTable) continue;
    if (depth >= kMaxBootyDepth) {
      // A table that reaches itself through its items would expand without end.
      BLogger::Warning("booty item {0} nests drop tables deeper than {1}; expansion stopped", row->ItemID,
                       kMaxBootyDepth);
    } else {
      for (int32_t n = 0; n < row->ItemCnt; ++n) {
        auto drawn = RandomBooty(context, level, goods->Func.ArrFuncParam[0]);
        CheckBootyItem(context, level, drawn, depth + 1);
        bootyList.insert(bootyList.end(), drawn.begin(), drawn.end());
      }
    }
    bootyList.erase(bootyList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace BattleCore
