#pragma once

// The martial-art tables: one base row per art and a chain of level rows, also found by the battle skill they give.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/MartialArt.h"

namespace LumoGame {

class WuXueConfigMgr : public Singleton<WuXueConfigMgr> {
 public:
  WuXueConfigMgr();

  const ResDef::WuXueBaseConfig* GetWuXueConfigByWuXueID(uint32_t wuXueId) {
    return m_wuxueBaseConfigDic.Find(wuXueId);
  }
  const ResDef::WuXueLevelUpConfig* GetWuXueLevelUpConfigByIdAndLv(uint32_t wuXueLvUpId, uint32_t lv);
  ResDictionary<uint32_t, ResDef::WuXueBaseConfig>& GetWuXueBaseCfg() { return m_wuxueBaseConfigDic; }
  // The art that gives a battle skill: the art of the first level row of the skill.
  const ResDef::WuXueBaseConfig* GetWuXueBaseConfigBySkillId(uint32_t skillId);
  // The art's description with the first attribute bonus of the level.
  std::string GetWuXueDesc(uint32_t wuXueId, uint32_t lv);

 private:
  ResDictionary<uint32_t, ResDef::WuXueBaseConfig> m_wuxueBaseConfigDic;
  ResDictionary<uint64_t, ResDef::WuXueLevelUpConfig> m_wuxueLevelUpConfigDic;
  ResDictionaryList<uint32_t, ResDef::WuXueLevelUpConfig> m_wuxueLevelUpConfigBySkillIdDic;
};

}  // namespace LumoGame
