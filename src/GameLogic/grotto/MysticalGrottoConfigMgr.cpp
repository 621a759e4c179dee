/*
 * Instantiates the grotto's table templates and loads the tables when the manager is constructed,
 * giving each dictionary the field it is keyed by. Lookups then go through those keys, and a
 * parameter that has no row reads as 0.
 */
#include "GameLogic/grotto/MysticalGrottoConfigMgr.h"

namespace LumoGame {

// Explicit instantiations make the compiler emit the members of these templates here. A table
// added to the manager needs its line in both groups, the base and the container.
template class ResDataBase<ResDef::MysticalGrottoGridContentConfig>;
template class ResDataBase<ResDef::MysticalGrottoGridWeightConfig>;
template class ResDataBase<ResDef::MysticalGrottoShowBootyConfig>;
template class ResDataBase<ResDef::MysticalGrottoGiftConfig>;
template class ResDataBase<ResDef::MysticalGrottoRankBootyConfig>;
template class ResDataBase<ResDef::MysticalGrottoTierBootyConfig>;
template class ResDataBase<ResDef::MysticalGrottoParamConfig>;
template class ResDataBase<ResDef::MysticalGrottoCostConfig>;
template class ResDataBase<ResDef::MysticalGrottoBaseConfig>;
template class ResDataBase<ResDef::MysticalGrottoSpecialItemConfig>;
template class ResDictionaryList<uint32_t, ResDef::MysticalGrottoGridContentConfig>;
template class ResDictionary<uint32_t, ResDef::MysticalGrottoGridWeightConfig>;
template class ResDictionary<int32_t, ResDef::MysticalGrottoShowBootyConfig>;
template class ResDictionary<int32_t, ResDef::MysticalGrottoGiftConfig>;
template class ResList<ResDef::MysticalGrottoRankBootyConfig>;
template class ResList<ResDef::MysticalGrottoTierBootyConfig>;
template class ResDictionary<int32_t, ResDef::MysticalGrottoParamConfig>;
template class ResDictionary<uint64_t, ResDef::MysticalGrottoCostConfig>;
template class ResDictionary<uint32_t, ResDef::MysticalGrottoBaseConfig>;
template class ResDictionary<uint32_t, ResDef::MysticalGrottoSpecialItemConfig>;

// The tier HP-ratio and fight-ratio tables are the battle's: it reads them through its own configuration.
MysticalGrottoConfigMgr::MysticalGrottoConfigMgr() {
  // Both grid tables are keyed by GridID, but this one is a ResDictionaryList and the weights are
  // a plain ResDictionary.
  m_grottoGridContentConfig.Init([](const auto& r) { return r.GridID; });
  m_grottoGridWeightConfig.Init([](const auto& r) { return r.GridID; });
  m_grottoShowBootyConfig.Init([](const auto& r) { return r.Tier; });
  m_mysticalGrottoGiftConfig.Init([](const auto& r) { return r.GoodID; });
  // The rank and tier reward tables are plain lists, so they take no key function.
  m_mysticalGrottoRankList.Init();
  m_mysticalGrottoBootyList.Init();
  // The cast gives the key the int32_t type this dictionary is instantiated with; the cost table
  // below does the same with uint64_t.
  m_mysticalGrottoParamConfig.Init([](const auto& r) { return static_cast<int32_t>(r.ParamID); });
  m_mysticalGrottoCostConfig.Init([](const auto& r) { return static_cast<uint64_t>(r.ID); });
  m_mysticalGrottoBaseConfig.Init([](const auto& r) { return r.Tier; });
  m_mysticalGrottoSpecialItemConfig.Init([](const auto& r) { return r.SpecialItemID; });
}

// Returns 0 for an unknown id, so a caller cannot tell a missing row from one whose value is 0.
int32_t MysticalGrottoConfigMgr::GetMysticalGrottoParamcfgByID(int32_t id) {
  const ResDef::MysticalGrottoParamConfig* row = m_mysticalGrottoParamConfig.Find(id);
  return row ? row->ParamValue : 0;
}

}  // namespace LumoGame
