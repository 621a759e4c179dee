#pragma once

// The collectible tables: kinds, drop pools, the timed waves of each level, skill-box sizes and magnet groups.

#include <cstdint>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "GameProto/battle/Buff.h"
#include "GameProto/battle/Collect.h"

namespace BattleCore {

class CollectItemCfgMgr : public FSingleton<CollectItemCfgMgr> {
 public:
  using PoolList = std::vector<const CollectItemPoolConfig*>;
  using WaveList = std::vector<const CollectItemWaveConfig*>;
  using BoxList = std::vector<const SkillBoxRandomWidgetConfig*>;

  CollectItemCfgMgr();

  const CollectItemConfig* GetItemCfg(uint32_t itemID) { return m_itemCfg.TryGetValue(itemID); }
  const std::vector<CollectItemConfig>& GetAllCollectItemCfgs() { return m_itemCfg.RawList(); }
  // An empty list for an unknown key.
  const PoolList& GetCollectPoolsCfgs(uint32_t pool);
  const WaveList& GetAllCollectItemWaveCfgs(uint32_t level);
  const BoxList& GetSkillBoxWidgetCfgs(uint32_t goodsID);
  const CiTieFuncConfig* GetTieFuncConfig(uint32_t id) { return m_tieCfg.TryGetValue(id); }

 private:
  ResDictionary<uint32_t, CollectItemConfig> m_itemCfg;
  ResDictionaryList<uint32_t, CollectItemPoolConfig> m_poolCfg;
  ResDictionaryList<uint32_t, CollectItemWaveConfig> m_waveCfg;
  ResDictionaryList<uint32_t, SkillBoxRandomWidgetConfig> m_boxCfg;
  ResDictionary<uint32_t, CiTieFuncConfig> m_tieCfg;
};

}  // namespace BattleCore
