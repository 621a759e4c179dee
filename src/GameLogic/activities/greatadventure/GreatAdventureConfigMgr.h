#pragma once

// The dice board's configuration as the server pushed it: the exchange shop's goods per tier, the lap awards, the
// tiers' unlock thresholds and extra awards, the gift packs, the tasks and the board parameters. No table file is
// read; each push replaces rows by key, and the rows stay for the life of the process.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/EventJiangHuBoard.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

// The board parameters the client reads.
enum class GreatAdventureParam : int32_t {
  DiceItem = 1,     // the item id of the dice; also the most dice a five-dice roll throws
  StepSeconds = 4,  // the seconds of one step of the marker's walk
};

class GreatAdventureConfigMgr : public Singleton<GreatAdventureConfigMgr> {
 public:
  using TierGoods = lumo::OrderedMap<int32_t, net::CSJHExchangeShopCommodityCfg>;

  void UpdateSendJHExchangeShopCfg(const net::CSSendJHExchangeShopCfg& record);
  void UpdateSendJHExchangeShopUnlockCfg(const net::CSSendJHExchangeShopUnlockCfg& record);
  void UpdateSendJHActivityGiftCfg(const net::CSSendJHActivityGiftCfg& record);
  void UpdateSendJHActivityTaskCfg(const net::CSSendJHActivityTaskCfg& record);
  void UpdateSendJHParamCfg(const net::CSSendJiangHuAdventureParamCfg& record);
  void UpdateSendJHEachBootyCfg(const net::CSSendJHEachBootyCfg& record) { m_csSendJhEachBootyCfg = record; }

  const net::CSJHActivityTaskEntry* ByIdGetTaskData(int32_t taskId) const;
  const net::CSJHActivityGiftCfg* ByIdGetActivityGiftData(int32_t giftId) const;
  const TierGoods* GetCurrTierJhExchangeShopData(uint32_t tier) const;
  const net::CSJHFoolsUnlockEntry* GetCurrTierJhExchangeUnclokShopData(uint32_t tier) const;
  // The first goods row of that id, searching the tiers in the order they first arrived.
  const net::CSJHExchangeShopCommodityCfg* ByIDGetJhExchangeShopData(int32_t exchangeId) const;
  // The activity-long tasks (type 2), in arrival order.
  std::vector<net::CSJHActivityTaskEntry> ByIdGetActTaskData() const;
  uint32_t GetAllTierNum() const { return static_cast<uint32_t>(m_csSendJhExchangeShopCfgTier.Size()); }
  const std::optional<net::CSSendJHEachBootyCfg>& GetJHEachBootyCfg() const { return m_csSendJhEachBootyCfg; }
  const lumo::OrderedMap<int32_t, net::CSJHActivityGiftCfg>& GetJhActivityGiftCfg() const {
    return m_JhActivityGiftCfgId;
  }
  const lumo::OrderedMap<int32_t, net::CSJHActivityTaskEntry>& TaskCfg() const { return m_JhActivityTaskCfgId; }
  // The parameter's value, 0 when the server sent none.
  float GetValParm(GreatAdventureParam id) const;
  // Parameter 1 as an item id: a negative value converts as a signed one would.
  uint32_t DiceItemId() const;

  // Forgets every row (for tests that start from an empty configuration).
  void Clear();

 private:
  lumo::OrderedMap<int32_t, TierGoods> m_csSendJhExchangeShopCfgTier;
  std::optional<net::CSSendJHEachBootyCfg> m_csSendJhEachBootyCfg;
  lumo::OrderedMap<int32_t, net::CSJHFoolsUnlockEntry> m_CSJHFoolsUnlockEntryTier;
  lumo::OrderedMap<int32_t, net::CSJHActivityGiftCfg> m_JhActivityGiftCfgId;
  lumo::OrderedMap<int32_t, net::CSJHActivityTaskEntry> m_JhActivityTaskCfgId;
  lumo::OrderedMap<int32_t, net::CSJiangHuAdventureParamCfg> m_JiuangHuParamConfig;
};

}  // namespace LumoGame
