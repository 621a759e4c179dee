#pragma once

// The grotto's tables: grid layouts and their cells, cell contents, special items, tiers, tier and rank rewards,
// gifts and the mode's parameters. Each file is read on its first lookup.

#include <cstdint>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Grotto.h"

namespace LumoGame {

class MysticalGrottoConfigMgr : public Singleton<MysticalGrottoConfigMgr> {
 public:
  MysticalGrottoConfigMgr();

  // The cells of a layout in file order, row by row; null when the layout has none.
  const std::vector<const ResDef::MysticalGrottoGridContentConfig*>* GetGrottoGridContentCfgByID(uint32_t gridId) {
    return m_grottoGridContentConfig.Find(gridId);
  }
  const ResDef::MysticalGrottoGridWeightConfig* GetGrottoGridWeightcfgByID(uint32_t id) {
    return m_grottoGridWeightConfig.Find(id);
  }
  const ResDef::MysticalGrottoCostConfig* GetGrottoCostCfgByID(uint32_t id) {
    return m_mysticalGrottoCostConfig.Find(static_cast<uint64_t>(id));
  }
  const ResDef::MysticalGrottoSpecialItemConfig* GetGrottoSpecialItemConfig(uint32_t id) {
    return m_mysticalGrottoSpecialItemConfig.Find(id);
  }
  const ResDef::MysticalGrottoBaseConfig* GetGrottoBaseCfgByID(uint32_t tier) {
    return m_mysticalGrottoBaseConfig.Find(tier);
  }
  const ResDef::MysticalGrottoShowBootyConfig* GetGrottoShowBootyByTier(int32_t tier) {
    return m_grottoShowBootyConfig.Find(tier);
  }
  const ResDef::MysticalGrottoGiftConfig* GetMysticalGrottoGiftConfig(uint32_t id) {
    return m_mysticalGrottoGiftConfig.Find(static_cast<int32_t>(id));
  }
  // The parameter's value; 0 for an id without a row.
  int32_t GetMysticalGrottoParamcfgByID(int32_t id);
  int32_t GetMysticalGrottoParamcfgByID(ResDef::MysticalGrottoParam id) {
    return GetMysticalGrottoParamcfgByID(static_cast<int32_t>(id));
  }

  std::span<const ResDef::MysticalGrottoRankBootyConfig> MysticalGrottoRankList() {
    return m_mysticalGrottoRankList.Data();
  }
  std::span<const ResDef::MysticalGrottoTierBootyConfig> MysticalGrottoBootyList() {
    return m_mysticalGrottoBootyList.Data();
  }
  // Every gift row in file order: the order of the gift window and of the free-gift red point.
  std::span<const ResDef::MysticalGrottoGiftConfig> GiftList() { return m_mysticalGrottoGiftConfig.RawList(); }

 private:
  ResDictionaryList<uint32_t, ResDef::MysticalGrottoGridContentConfig> m_grottoGridContentConfig;
  ResDictionary<uint32_t, ResDef::MysticalGrottoGridWeightConfig> m_grottoGridWeightConfig;
  ResDictionary<int32_t, ResDef::MysticalGrottoShowBootyConfig> m_grottoShowBootyConfig;
  ResDictionary<int32_t, ResDef::MysticalGrottoGiftConfig> m_mysticalGrottoGiftConfig;
  ResList<ResDef::MysticalGrottoRankBootyConfig> m_mysticalGrottoRankList;
  ResList<ResDef::MysticalGrottoTierBootyConfig> m_mysticalGrottoBootyList;
  ResDictionary<int32_t, ResDef::MysticalGrottoParamConfig> m_mysticalGrottoParamConfig;
  ResDictionary<uint64_t, ResDef::MysticalGrottoCostConfig> m_mysticalGrottoCostConfig;
  ResDictionary<uint32_t, ResDef::MysticalGrottoBaseConfig> m_mysticalGrottoBaseConfig;
  ResDictionary<uint32_t, ResDef::MysticalGrottoSpecialItemConfig> m_mysticalGrottoSpecialItemConfig;
};

}  // namespace LumoGame
