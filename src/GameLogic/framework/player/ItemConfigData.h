#pragma once

// The view of one item id over whichever row names it: a goods row or an equipment row. Views are cached for the
// process and shared, so that every caller asking for an id holds the same object.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/core/ZavDictionary.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {

// The female icon serves a female role when it is set; every other case, no role included, shows the male icon.
std::string PickIcon(const std::string& male, const std::string& female);

enum ItemType : int32_t { ITEM_GOODS = 1, ITEM_EQUIP = 2, ITEM_ALL = 3 };

class ItemConfigData {
 public:
  explicit ItemConfigData(const ResDef::GoodsConfig* goods) : m_goodsCfg(goods), m_itemType(ITEM_GOODS) {}
  explicit ItemConfigData(const ResDef::EquipConfig* equip) : m_equipCfg(equip), m_itemType(ITEM_EQUIP) {}

  // The cached view of an id, made on a miss; null when neither table holds the id (nothing is cached then).
  static std::shared_ptr<ItemConfigData> GetItemConifgData(uint32_t itemId);

  const ResDef::GoodsConfig* GoodsConfig() const { return m_goodsCfg; }
  const ResDef::EquipConfig* EquipCfg() const { return m_equipCfg; }
  int32_t ItemType() const { return m_itemType; }
  void SetItemType(int32_t value) { m_itemType = value; }

  uint32_t ItemID() const;
  uint32_t Quality() const;
  uint32_t Pinjie() const;
  std::string ItemName() const;
  std::string IconName() const;
  std::string Desc() const;
  int32_t SubType() const;
  bool CanCompose() const;
  uint32_t WearMinLv() const;

 private:
  bool IsGoods() const { return m_itemType == ITEM_GOODS; }
  bool IsEquip() const { return m_itemType == ITEM_EQUIP; }

  const ResDef::GoodsConfig* m_goodsCfg = nullptr;
  const ResDef::EquipConfig* m_equipCfg = nullptr;
  int32_t m_itemType = 0;
};

class ItemConfigDataMgr : public Singleton<ItemConfigDataMgr> {
 public:
  std::shared_ptr<ItemConfigData> GetItemConfig(uint32_t itemId) { return ItemConfigData::GetItemConifgData(itemId); }
  // The view that stands for an empty slot: the item of the global parameter DefaultItemCfgID.
  std::shared_ptr<ItemConfigData> DefaultEmptyCfgData();

  const net::CSClickBoxItemRes* GetCsClickBoxItemRes(uint32_t itemId);
  // Keeps the box's last drop-rate answer, in the box's first place, and redraws an open equipment tip.
  void UpdateItemRandomRateData(const net::CSClickBoxItemRes& res);
  // The drop rates were answered to this role: the next role asks again.
  void OnRoleLogout() { m_itemRandomRateCfgDict.Clear(); }

 private:
  std::shared_ptr<ItemConfigData> m_defaultEmptyCfgData;
  ZavDictionary<uint32_t, net::CSClickBoxItemRes> m_itemRandomRateCfgDict;
};

}  // namespace LumoGame
