#pragma once

// The TianGong tables: the entries, their levels, their advance (star) stages and the linked bonuses. Each file is
// read on its first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Wing.h"

namespace LumoGame {

class TianGongConfigMgr : public Singleton<TianGongConfigMgr> {
 public:
  TianGongConfigMgr();

  const ResDef::TianGongTypeConfig* GetTianGongTypeConfig(uint32_t tianGongID) { return m_typeConfig.Find(tianGongID); }
  const ResDef::TianGongBaseLevelConfig* GetTianGongBaseLvConfig(uint32_t tianGongID, uint32_t tianGongLv);
  const ResDef::TianGongJinJieConfig* GetTianGongJinJieConfig(uint32_t tianGongID, uint32_t tianGongJieJi);
  std::vector<const ResDef::TianGongTypeConfig*> GetTianGongTypeAllConfig();
  std::vector<const ResDef::TianGongLianXieConfig*> GetTianGongLianXieAllConfig();
  // The stages of the TianGong listed among its skill effects (IsShowEffect 1), in table order.
  std::vector<const ResDef::TianGongJinJieConfig*> GetTianGongJinJieConfigByTianGongID(uint32_t tianGongID);

 private:
  ResDictionary<uint32_t, ResDef::TianGongTypeConfig> m_typeConfig;
  ResDictionary<uint64_t, ResDef::TianGongBaseLevelConfig> m_levelConfig;
  ResDictionary<uint64_t, ResDef::TianGongJinJieConfig> m_jinJieConfig;
  ResDictionary<uint32_t, ResDef::TianGongLianXieConfig> m_lianXieConfig;
};

}  // namespace LumoGame
