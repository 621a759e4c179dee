/*
 * Builds and caches one view per item id and reads common properties from whichever row the view
 * wraps. A lookup goes to the cache, then the goods table, then the equipment table. The property
 * methods branch on the view's type and fall back to 0, an empty text or level 1 when the row is
 * absent. The manager at the end adds the empty-slot view and the drop-rate answers of boxes,
 * which belong to the current role and not to the config.
 */
#include "GameLogic/framework/player/ItemConfigData.h"

#include <algorithm>
#include <unordered_map>

#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

// The map is created on first use and is never emptied here. Its views keep raw pointers to table
// rows, so those rows must stay in place as long as the views are used.
std::unordered_map<uint32_t, std::shared_ptr<ItemConfigData>>& ViewCache() {
  static std::unordered_map<uint32_t, std::shared_ptr<ItemConfigData>> cache;
  return cache;
}

}  // namespace

std::string PickIcon(const std::string& male, const std::string& female) {
  return CurrentPlayerBodyType() == 2 && !female.empty() ? female : male;
}

std::shared_ptr<ItemConfigData> ItemConfigData::GetItemConifgData(uint32_t itemId) {
  auto& cache = ViewCache();
  if (auto it = cache.find(itemId); it != cache.end()) return it->second;
  std::shared_ptr<ItemConfigData> view;
  auto& cfg = ItemConfigMgr::Instance();
  // Goods are tried first, so an id present in both tables becomes a goods view. The cast matches
  // the signed key of the goods table.
  if (const auto* goods = cfg.GetGoodsConfig(static_cast<int32_t>(itemId))) {
    view = std::make_shared<ItemConfigData>(goods);
  } else if (const auto* equip = cfg.GetEquipCfg(itemId)) {
    view = std::make_shared<ItemConfigData>(equip);
  } else {
    return nullptr;
  }
  cache.emplace(itemId, view);
  return view;
}

uint32_t ItemConfigData::ItemID() const {
  if (IsGoods()) return m_goodsCfg ? m_goodsCfg->ItemID : 0;
  if (IsEquip()) return m_equipCfg ? m_equipCfg->ItemID : 0;
  return 0;
}

// Equipment answers 0 here because its quality belongs to the single piece and is held by
// GoodsInfo.
uint32_t ItemConfigData::Quality() const { return IsGoods() && m_goodsCfg ? m_goodsCfg->Quality : 0; }

uint32_t ItemConfigData::Pinjie() const { return IsGoods() && m_goodsCfg ? m_goodsCfg->Pinjie : 0; }

std::string ItemConfigData::ItemName() const {
  if (IsGoods()) return m_goodsCfg ? m_goodsCfg->Name : "";
  if (IsEquip()) return m_equipCfg ? m_equipCfg->Name : "";
  return "";
}

// The icon is chosen on each call and not stored, since the cached view outlives a role and the
// next one may have another body type.
std::string ItemConfigData::IconName() const {
  if (IsGoods()) return m_goodsCfg ? PickIcon(m_goodsCfg->IconName_Man, m_goodsCfg->IconName_Women) : "";
  if (IsEquip()) return m_equipCfg ? PickIcon(m_equipCfg->Icon, m_equipCfg->IconFemale) : "";
  return "";
}

std::string ItemConfigData::Desc() const {
  if (IsGoods()) return m_goodsCfg ? m_goodsCfg->FuncDesc : "";
  if (IsEquip()) return m_equipCfg ? m_equipCfg->Description : "";
  return "";
}

// The two kinds take this number from different columns, so the same value can mean different
// things. Check ItemType before comparing it.
int32_t ItemConfigData::SubType() const {
  if (IsGoods()) return m_goodsCfg ? m_goodsCfg->ItemType : 0;
  if (IsEquip()) return m_equipCfg ? m_equipCfg->Type : 0;
  return 0;
}

bool ItemConfigData::CanCompose() const { return IsGoods() && m_goodsCfg && m_goodsCfg->CanCompose == 1; }

// The result is at least 1: a goods level of 0 and an equipment level of 0 or below both become 1.
uint32_t ItemConfigData::WearMinLv() const {
  if (IsGoods()) return m_goodsCfg && m_goodsCfg->UseLevel != 0 ? m_goodsCfg->UseLevel : 1;
  const int32_t level = m_equipCfg ? m_equipCfg->WearMinLv : 0;
  return static_cast<uint32_t>(std::max(level, 1));
}

std::shared_ptr<ItemConfigData> ItemConfigDataMgr::DefaultEmptyCfgData() {
  // The view is kept once found. If the lookup gives null, the next call tries again.
  if (!m_defaultEmptyCfgData) {
    const auto id = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::DefaultItemCfgID));
    m_defaultEmptyCfgData = GetItemConfig(static_cast<uint32_t>(id));
  }
  return m_defaultEmptyCfgData;
}

// The pointer refers to the manager's own entry, which logout clears, so it should be used at once
// and not held.
const net::CSClickBoxItemRes* ItemConfigDataMgr::GetCsClickBoxItemRes(uint32_t itemId) {
  return m_itemRandomRateCfgDict.TryGetValue(itemId);
}

void ItemConfigDataMgr::UpdateItemRandomRateData(const net::CSClickBoxItemRes& res) {
  // Stored before the event is raised, so a tip that redraws during the call can already read the
  // new rates.
  m_itemRandomRateCfgDict.Set(res.ItemID, res);
  if (auto* tips = GameEvent::Get<IEquipUI>()) tips->RefreshEquipTips();
}

}  // namespace LumoGame
