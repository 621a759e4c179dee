/*
 * Sets up the grotto's tables by giving each keyed table the field it is looked up by, while the
 * rank and tier rewards stay plain lists without a key.
 */
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"

namespace LumoGame {

// The tier HP-ratio and fight-ratio tables are the battle's: it reads them through its own configuration.
MysticalGrottoConfigMgr::MysticalGrottoConfigMgr() {
  // Many cells share one GridID, so this table maps a layout to a list of rows rather than to one
  // row.
  m_grottoGridContentConfig.Init([](const auto& r) { return r.GridID; });
  m_grottoGridWeightConfig.Init([](const auto& r) { return r.GridID; });
  m_grottoShowBootyConfig.Init([](const auto& r) { return r.Tier; });
  m_mysticalGrottoGiftConfig.Init([](const auto& r) { return r.GoodID; });
  m_mysticalGrottoRankList.Init();
  m_mysticalGrottoBootyList.Init();
  m_mysticalGrottoParamConfig.Init([](const auto& r) { return static_cast<int32_t>(r.ParamID); });
  m_mysticalGrottoCostConfig.Init([](const auto& r) { return static_cast<uint64_t>(r.ID); });
  m_mysticalGrottoBaseConfig.Init([](const auto& r) { return r.Tier; });
  m_mysticalGrottoSpecialItemConfig.Init([](const auto& r) { return r.SpecialItemID; });
}

int32_t MysticalGrottoConfigMgr::GetMysticalGrottoParamcfgByID(int32_t id) {
  const ResDef::MysticalGrottoParamConfig* row = m_mysticalGrottoParamConfig.Find(id);
  // Callers cannot tell a missing row from a row whose value is 0.
  return row ? row->ParamValue : 0;
}

}  // namespace LumoGame
