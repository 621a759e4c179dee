#pragma once

// The meridian tables: the meridians, their levels, their extra levels and the titles of the meridian score.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Realm.h"

namespace LumoGame {

class JingMaiCfgMgr : public Singleton<JingMaiCfgMgr> {
 public:
  JingMaiCfgMgr();

  std::span<const ResDef::JingMaiBaseConfig> GetJingMaiBaseCfg() { return m_jingMaiBaseCfgDic.RawList(); }
  const ResDef::JingMaiBaseConfig* GetJingMaiBaseById(uint32_t id) { return m_jingMaiBaseCfgDic.Find(id); }
  const ResDef::JingMaiLevelConfig* GetJingMaiLevelCfgById(uint32_t jingMaiID, uint32_t jingMaiLv);
  // The meridian's first level row marked last; null when none is.
  const ResDef::JingMaiLevelConfig* GetJingMaiMaxLevelCfg(uint32_t jingMaiID);
  std::vector<const ResDef::JingMaiExtraLevelConfig*> GetJingMaiExtraLevelCfgList(uint32_t jingMaiID);
  const ResDef::JingMaiExtraLevelConfig* GetJingMaiExtraLevelCfgById(uint32_t jingMaiID, uint32_t jingMaiExtraLv);
  // The first title whose range holds the score, else the last title; null without titles.
  const ResDef::JingMaiChengHaoConfig* GetCurChengHao(uint32_t score);
  std::span<const ResDef::JingMaiChengHaoConfig> GetCurChengHaoList() { return m_jingMaiChengHaoCfgList.Data(); }
  uint32_t GetExtraMaxLevel(uint32_t jingmaiID) const;

 private:
  ResDictionary<uint32_t, ResDef::JingMaiBaseConfig> m_jingMaiBaseCfgDic;
  ResDictionary<uint64_t, ResDef::JingMaiLevelConfig> m_jingMaiLevelCfgDic;
  ResDictionary<uint64_t, ResDef::JingMaiExtraLevelConfig> m_jingMaiExtraLevelCfgDic;
  ResList<ResDef::JingMaiChengHaoConfig> m_jingMaiChengHaoCfgList;
  std::map<uint32_t, uint32_t> m_dicExtraMaxLevel;
};

}  // namespace LumoGame
