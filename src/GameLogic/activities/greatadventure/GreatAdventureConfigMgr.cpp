/*
 * Merges pushed configuration records into maps keyed by ids taken from the rows, and answers
 * lookups from those maps. A push adds or replaces only the rows it carries, so a row missing from
 * a later push stays until Clear. Lookups by id or tier return null when no row has arrived for
 * the key, so callers must check before reading.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"

namespace LumoGame {

void GreatAdventureConfigMgr::UpdateSendJHExchangeShopCfg(const net::CSSendJHExchangeShopCfg& record) {
  for (const auto& row : record.CommodityData) {
    // Indexing creates the tier's map on its first row, which also raises the count GetAllTierNum
    // reports. The same ExchangeID under two tiers is kept as two rows.
    m_csSendJhExchangeShopCfgTier[row.floos].Set(row.ExchangeID, row);
  }
}

void GreatAdventureConfigMgr::UpdateSendJHExchangeShopUnlockCfg(const net::CSSendJHExchangeShopUnlockCfg& record) {
  for (const auto& row : record.FoolsUnlockData) m_CSJHFoolsUnlockEntryTier.Set(row.floos, row);
}

void GreatAdventureConfigMgr::UpdateSendJHActivityGiftCfg(const net::CSSendJHActivityGiftCfg& record) {
  for (const auto& row : record.GiftData) m_JhActivityGiftCfgId.Set(row.GiftID, row);
}

void GreatAdventureConfigMgr::UpdateSendJHActivityTaskCfg(const net::CSSendJHActivityTaskCfg& record) {
  for (const auto& row : record.TaskData) m_JhActivityTaskCfgId.Set(row.TaskID, row);
}

void GreatAdventureConfigMgr::UpdateSendJHParamCfg(const net::CSSendJiangHuAdventureParamCfg& record) {
  for (const auto& row : record.ParamData) m_JiuangHuParamConfig.Set(row.FuncVal, row);
}

const net::CSJHActivityTaskEntry* GreatAdventureConfigMgr::ByIdGetTaskData(int32_t taskId) const {
  return m_JhActivityTaskCfgId.Find(taskId);
}

const net::CSJHActivityGiftCfg* GreatAdventureConfigMgr::ByIdGetActivityGiftData(int32_t giftId) const {
  return m_JhActivityGiftCfgId.Find(giftId);
}

const GreatAdventureConfigMgr::TierGoods* GreatAdventureConfigMgr::GetCurrTierJhExchangeShopData(uint32_t tier) const {
  return m_csSendJhExchangeShopCfgTier.Find(static_cast<int32_t>(tier));
}

const net::CSJHFoolsUnlockEntry* GreatAdventureConfigMgr::GetCurrTierJhExchangeUnclokShopData(uint32_t tier) const {
  return m_CSJHFoolsUnlockEntryTier.Find(static_cast<int32_t>(tier));
}

const net::CSJHExchangeShopCommodityCfg* GreatAdventureConfigMgr::ByIDGetJhExchangeShopData(int32_t exchangeId) const {
  for (const auto& [tier, goods] : m_csSendJhExchangeShopCfgTier) {
    if (const auto* row = goods.Find(exchangeId)) return row;
  }
  return nullptr;
}

std::vector<net::CSJHActivityTaskEntry> GreatAdventureConfigMgr::ByIdGetActTaskData() const {
  std::vector<net::CSJHActivityTaskEntry> tasks;
  for (const auto& [id, row] : m_JhActivityTaskCfgId) {
    // Rows are copied, so later pushes don't alter a list already returned.
    if (row.TaskType == 2) tasks.push_back(row);
  }
  return tasks;
}

float GreatAdventureConfigMgr::GetValParm(GreatAdventureParam id) const {
  const auto* row = m_JiuangHuParamConfig.Find(static_cast<int32_t>(id));
  // A missing parameter and one sent as 0 look the same to the caller.
  return row == nullptr ? 0.0f : row->FuncParam;
}

uint32_t GreatAdventureConfigMgr::DiceItemId() const {
  // NaN fails both comparisons, so the negated test below turns it into 0 too.
  const float value = GetValParm(GreatAdventureParam::DiceItem);
  // A value no 32-bit integer holds names no item.
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
  // Converting a negative float straight to unsigned is undefined, hence the signed step: -1.0
  // becomes -1, then 4294967295. Fractions are cut, so 7.9 gives 7.
  return static_cast<uint32_t>(static_cast<int32_t>(value));
}

void GreatAdventureConfigMgr::Clear() {
  m_csSendJhExchangeShopCfgTier.Clear();
  m_csSendJhEachBootyCfg.reset();
  m_CSJHFoolsUnlockEntryTier.Clear();
  m_JhActivityGiftCfgId.Clear();
  m_JhActivityTaskCfgId.Clear();
  m_JiuangHuParamConfig.Clear();
}

}  // namespace LumoGame
