#pragma once

// The wing tables: levels, stages, skins, awakenings and the awakening chart, grouped by chart page.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Wing.h"
#include "GameLogic/growth/horse/AwakeChart.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

// The wing's kind in the soul tables.
inline constexpr uint8_t kSoulWing = 2;

class WingCfgMgr : public Singleton<WingCfgMgr> {
 public:
  using DisplayList = AwakeChart<ResDef::WingWakeUpDisplayConfig>::Page;

  WingCfgMgr();

  const ResDef::WingLevelConfig* GetWingLevelCfgByLv(uint32_t lv) { return m_wingLevelcfgDic.Find(lv); }
  const ResDef::WingStageConfig* GetWingStageCfgByStage(uint32_t stage) { return m_wingStagecfgDic.Find(stage); }
  const ResDef::WingAwakeConfig* GetWingWakeUpCfg(uint32_t wakeUpLv) { return m_wingWakeUpCfgDic.Find(wakeUpLv); }
  // The model of a wing skin; 0 for a skin without a row.
  uint32_t GetWingModelCfgByFashionID(uint32_t id);
  // The chart page that holds a node of that awakening level; null when none does.
  const DisplayList* GetDisplayConfigsByWakeUpLevel(uint32_t level) const { return m_wakeUpDic.PageOf(level); }

 private:
  ResDictionary<uint32_t, ResDef::WingLevelConfig> m_wingLevelcfgDic;
  ResDictionary<uint32_t, ResDef::WingStageConfig> m_wingStagecfgDic;
  ResDictionary<uint32_t, ResDef::WingFashionExConfig> m_wingFashionExcfgDic;
  ResDictionary<uint32_t, ResDef::WingAwakeConfig> m_wingWakeUpCfgDic;
  ResList<ResDef::WingWakeUpDisplayConfig> m_wakeUpRows;
  AwakeChart<ResDef::WingWakeUpDisplayConfig> m_wakeUpDic;
};

}  // namespace LumoGame
