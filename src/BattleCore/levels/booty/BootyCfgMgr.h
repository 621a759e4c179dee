#pragma once

// The drop tables, grouped by booty id in file order.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "GameProto/battle/Booty.h"

namespace BattleCore {

class BootyCfgMgr : public FSingleton<BootyCfgMgr> {
 public:
  // The scale of the chances of independent-chance tables.
  static constexpr int32_t ProbabilityBase = 10000;

  BootyCfgMgr();

  // The rows of the table, or null when there is none.
  const std::vector<const BootyConfig*>* GetBootyConfigByBootyID(int32_t bootyID) {
    return m_dictBootyConfig.TryGetValue(bootyID);
  }

 private:
  ResDictionaryList<int32_t, BootyConfig> m_dictBootyConfig;
};

}  // namespace BattleCore
