#pragma once

// The ranked boss challenge as the server last told it: the role's own place, challenges and currency, the gift
// offers and those bought, and the holders of the rank places of the boss last asked for.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/XianYuan.h"

namespace LumoGame {

class XianYuanDataMgr : public BaseLogicSys<XianYuanDataMgr> {
 public:
  std::string SystemName() const override { return "XianYuanDataMgr"; }
  // A role's place is its own: the next role sees none until its own pushes.
  void OnRoleLogout() override;

  void UpdateXianYuanData(const net::CSNotifyXianYuanData& push);
  void UpdateXianYuanGiftCfg(const net::CSNotifyXianYuanGiftCfg& push);
  void UpdateXianYuanGiftData(const net::CSNotifyXianYuanGiftData& push);
  void UpdateGlobalXianYuanData(const net::CSNotifyGlobalXianYuanData& res);
  void UpdateChallangeXianYuanID(uint32_t id) { m_challangeXianYuanID = id; }

  const net::CSNotifyXianYuanData& XianYuanData() const { return m_xianYuanData; }
  const net::CSNotifyXianYuanGiftCfg& XianYuanGiftCfg() const { return m_xianYuanGiftCfg; }
  const net::CSNotifyXianYuanGiftData& XianYuanGiftData() const { return m_xianYuanGiftData; }
  const std::vector<net::CSXianYuanGlobalDataEntry>& RankData() const { return m_xianYuanRankData; }
  uint32_t RankListXianYuanID() const { return m_xianYuanID; }
  // The first holder of the rank in the last list; the list is of one boss only.
  const net::CSXianYuanGlobalDataEntry* GetXianYuanGlobalDataEntry(uint32_t rank) const;
  const net::CSXianYuanGiftCfgEntry* GetXianYuanGiftCfgEntry(uint32_t giftId) const;

 private:
  net::CSNotifyXianYuanData m_xianYuanData;
  net::CSNotifyXianYuanGiftCfg m_xianYuanGiftCfg;
  net::CSNotifyXianYuanGiftData m_xianYuanGiftData;
  std::vector<net::CSXianYuanGlobalDataEntry> m_xianYuanRankData;
  uint32_t m_xianYuanID = 0;
  uint32_t m_challangeXianYuanID = 0;
};

}  // namespace LumoGame
