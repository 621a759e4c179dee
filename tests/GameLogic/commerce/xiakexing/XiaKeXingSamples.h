#pragma once

// Season-pass pushes for the tests: a round of `levels` levels of 100 points each (the last is the top), free and
// token awards on every level but level 1's token cell, and the role's pass at `level` with the awards claimed.

#include <cstdint>
#include <utility>
#include <vector>

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameProto/net/EventRecall.h"

namespace LumoGame::testing {

inline net::CSNotifyXiaKeXingCfg PassLevels(uint32_t levels) {
  net::CSNotifyXiaKeXingCfg cfg;
  for (uint32_t level = 1; level <= levels; ++level) {
    net::CSXiaKeXingConfigEntry entry{.XiaKeLevel = level, .UpNeedStma = level == levels ? 0u : 100u};
    entry.NormalBootyList.AwardItem.push_back({.AwardItemType = 2, .AwardItemCnt = 1000});
    if (level != 1) entry.LingPaiBootyList.AwardItem.push_back({.AwardItemType = 3, .AwardItemCnt = 50});
    cfg.XiaKeCfgList.push_back(entry);
  }
  return cfg;
}

inline net::CSNotifyXiaKeXingData PassData(uint32_t level, uint32_t points, bool bought,
                                           std::vector<std::pair<uint32_t, net::XiaKeXingAwardType>> claimed = {}) {
  net::CSNotifyXiaKeXingData data{
      .IsSysOpen = 1,
      .CurrRound = 1,
      .CurrRoundEndTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds()) + 12 * 86400 + 5 * 3600,
      .IsCurrRoundBought = static_cast<uint8_t>(bought ? 1 : 0),
      .XiaKeLevel = level,
      .XiaKeStma = points};
  for (const auto& [lv, type] : claimed) {
    data.XiaKeAwardList.push_back({.XiaKeLevel = lv, .XiaKeAwardType = static_cast<uint8_t>(type), .AwardTime = 1});
  }
  return data;
}

}  // namespace LumoGame::testing
