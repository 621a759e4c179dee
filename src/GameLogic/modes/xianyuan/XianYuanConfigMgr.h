#pragma once

// The ranked boss challenge's tables: the bosses, the rank places of each boss with their guardians, the gifts and
// the mode's parameters.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/WorldBoss.h"

namespace LumoGame {

class XianYuanConfigMgr : public Singleton<XianYuanConfigMgr> {
 public:
  XianYuanConfigMgr();

  const ResDef::XianYuanBaseConfig* GetXianYuanBaseConfig(uint32_t id) { return m_baseConfig.Find(id); }
  const ResDef::XianYuanRankConfig* GetXianYuanRankConfig(uint32_t id, uint32_t rank);
  // The boss's places 1 to 3, and those below, each in table order.
  std::vector<const ResDef::XianYuanRankConfig*> GetXianYuanRankTopThreeConfigList(uint32_t id);
  std::vector<const ResDef::XianYuanRankConfig*> GetXianYuanRankNotTopThreeConfigList(uint32_t id);
  const ResDef::XianYuanGiftConfig* GetXianYuanGiftConfig(uint32_t giftId) { return m_giftConfig.Find(giftId); }
  // The parameter's value; 0 when it has no row.
  int32_t GetIntParam(ResDef::XianYuanParam funcId);

 private:
  std::vector<const ResDef::XianYuanRankConfig*> RankRows(uint32_t id, bool topThree);

  ResDictionary<uint32_t, ResDef::XianYuanBaseConfig> m_baseConfig;
  ResDictionary<uint64_t, ResDef::XianYuanRankConfig> m_rankConfig;
  ResDictionary<uint32_t, ResDef::XianYuanGiftConfig> m_giftConfig;
  ResDictionary<int32_t, ResDef::XianYuanParamConfig> m_paramConfig;
};

}  // namespace LumoGame
