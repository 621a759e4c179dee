#pragma once

// The pill tables: each pill's row, its eating limits by player level and its same-pill bonus steps.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/DanYao.h"
#include "GameLogic/framework/tables/PlayerLevel.h"

namespace LumoGame {

class DanYaoConfigMgr : public Singleton<DanYaoConfigMgr> {
 public:
  DanYaoConfigMgr();

  const ResDef::DanYaoConfig* GetDanYaoCfg(uint32_t danYaoItemId) { return m_danYaoCfg.Find(danYaoItemId); }
  std::vector<const ResDef::DanYaoConfig*> GetDanYaoCfgList();
  std::vector<const ResDef::DanYaoConfig*> GetDanYaoCfgListByType(uint32_t nType);
  std::optional<std::vector<const ResDef::DanYaoMaxUseCntConfig*>> GetDanYaoMaxItemCntCfgs(uint32_t danyaoItemId);
  std::optional<std::vector<const ResDef::SameDanYaoAttrAddConfig*>> GetSameDanYaoAttrAddCfgs(uint32_t danyaoItemId);
  // MaxUseCnt of the first band holding the level; 0 when none does.
  uint32_t GetDanYaoItemLimitCnt(uint32_t danyaoItemId, uint32_t level);
  // The last step, in file order, whose UseCnt the eaten count has reached; none for a count of 0.
  const ResDef::SameDanYaoAttrAddConfig* GetSameDanYaoAttrAddCfg(uint32_t danyaoItemId, uint32_t useCnt);

 private:
  ResDictionary<uint32_t, ResDef::DanYaoConfig> m_danYaoCfg;
  ResDictionaryList<uint32_t, ResDef::DanYaoMaxUseCntConfig> m_maxUseCntCfg;
  ResDictionaryList<uint32_t, ResDef::SameDanYaoAttrAddConfig> m_sameAttrAddCfg;
};

}  // namespace LumoGame
