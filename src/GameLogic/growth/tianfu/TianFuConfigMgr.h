#pragma once

// The talent tables: position openings, the two collect tracks, level costs, the QiYuan and QiHun pieces, their
// attributes by level and plan, and how many QiYuan of a type may be worn. Each file is read on its first lookup.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/PlayerLevel.h"
#include "GameLogic/framework/tables/Wing.h"

namespace LumoGame {

class TianFuConfigMgr : public Singleton<TianFuConfigMgr> {
 public:
  TianFuConfigMgr();

  const ResDef::TianFuOpenConfig* GetTianFuOpenConfig(uint32_t pos) { return m_openConfig.Find(pos); }
  const ResDef::QiYuanCollectConfig* GetQiYuanCollectConfig(uint32_t qiYuanPos, uint32_t collectType);
  const ResDef::QiYuanQiHunLvUpConfig* GetQiYuanQiHunLvUpConfig(uint32_t level) { return m_lvUpConfig.Find(level); }
  const ResDef::QiYuanConfig* GetQiYuanConfig(uint32_t qiyuanId) { return m_qiYuanConfig.Find(qiyuanId); }
  const ResDef::QiHunConfig* GetQiHunConfig(uint32_t qihunId) { return m_qiHunConfig.Find(qihunId); }
  const ResDef::QiYuanQiHunAttrConfig* GetQiYuanQiHunAttrConfig(uint32_t level, uint32_t attrCfgType);
  const ResDef::QiYuanTypeConfig* GetQiYuanTypeConfig(uint32_t qiYuanType) { return m_typeConfig.Find(qiYuanType); }
  // All rows in file order.
  std::vector<const ResDef::QiYuanConfig*> GetAllQiYuanConfig();
  std::vector<const ResDef::QiYuanQiHunAttrConfig*> GetAllQiYuanQiHunAttrConfigs();

 private:
  ResDictionary<uint32_t, ResDef::TianFuOpenConfig> m_openConfig;
  ResDictionary<uint64_t, ResDef::QiYuanCollectConfig> m_collectConfig;
  ResDictionary<uint32_t, ResDef::QiYuanQiHunLvUpConfig> m_lvUpConfig;
  ResDictionary<uint32_t, ResDef::QiYuanConfig> m_qiYuanConfig;
  ResDictionary<uint32_t, ResDef::QiHunConfig> m_qiHunConfig;
  ResDictionary<uint64_t, ResDef::QiYuanQiHunAttrConfig> m_attrConfig;
  ResDictionary<uint32_t, ResDef::QiYuanTypeConfig> m_typeConfig;
};

}  // namespace LumoGame
