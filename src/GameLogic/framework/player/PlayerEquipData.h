#pragma once

// What the role carries: every bag entry (goods stacks and spare equipment) and the six worn pieces. Filled from
// the bag and equipment blocks of the role data; entries leave the bag only when the server sends a count of 0.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameProto/res/Shop.h"
#include "Support/OrderedMap.h"

namespace net {
struct CSBagData;
struct CSEquipData;
}  // namespace net

namespace LumoGame {

using GoodsInfoPtr = std::shared_ptr<GoodsInfo>;

enum class EquipPageTapType : int32_t { All = 0, Equip = 1, Material = 2, Consumable = 3 };

class PlayerEquipData {
 public:
  static constexpr int32_t kSlotCount = 7;
  static constexpr size_t kBagCapacity = 1024;

  PlayerEquipData();

  void UpdateEquipData(const net::CSEquipData& data, bool needNotify);
  void UpdateBagItemData(const net::CSBagData& data);
  void CheckGoodsItemIsNew(const GoodsInfo& info);
  void RemoveNewEquipItemGid(uint32_t gid);
  void RemoveAllNewEquipItemGid();
  bool IsNewEquipItem(uint32_t gid) const { return m_dictNewEquipItem.contains(gid); }
  void SetIsClickEquipBtn(int32_t value) { m_isClickEquipBtn = value; }
  int32_t GetIsClickEquipBtn() const { return m_isClickEquipBtn; }
  bool CheckEquipBtnIsNew() const { return m_isClickEquipBtn > 0; }
  bool IsUnLockGameMainUIEquip() const { return m_isUnLockGameMainUIEquip; }
  uint32_t EquipFight() const { return m_equipFight; }

  // Always an instance: a cleared one for an empty slot or a position outside 0 to 6.
  const GoodsInfoPtr& GetEquippedEquipDataByPos(int32_t position) const;
  GoodsInfoPtr GetItemDataByGID(uint32_t gid, bool checkEquip) const;
  const std::vector<GoodsInfoPtr>* GetBagItemByItemID(uint32_t itemId) const;
  static int32_t GetItemTypeByItemId(uint32_t itemId);
  uint32_t GetItemNum(uint32_t itemId) const;
  uint32_t GetItemCountByItemId(uint32_t itemId) const;
  uint32_t GetEquipNum(uint32_t itemId) const;

  std::vector<GoodsInfoPtr> GetAllBagItemDatas() const;
  std::vector<GoodsInfoPtr> GetItemListByType(int32_t itemType) const;
  std::vector<GoodsInfoPtr> GetAllEquipDatas() const;
  std::vector<GoodsInfoPtr> GetItemListByTapType(int32_t tab) const;
  std::vector<GoodsInfoPtr> GetGoodDatasByTapType(int32_t tab) const;
  std::vector<GoodsInfoPtr> GetAllStoneInfos() const;
  std::vector<const ResDef::StoneConfig*> GetStoneConfigsByStoneType(uint32_t stoneType) const;
  std::vector<GoodsInfoPtr> GetEquippedData() const;
  int32_t GetEquippedCount() const;
  int32_t GetEquippedMinPinJie() const;
  int32_t GetEquippedMinQuality() const;
  GoodsInfoPtr GetMinStarLvInfo() const;
  // All six pieces worn and the lowest-star one at least at its last wake-up star level.
  bool CheckEquipWakeUp() const;
  // The suit's wake-up star level while the suit is woken up, else 0.
  uint32_t GetEquipSuitStarLv() const;
  int32_t EquipMaxUpStarNum(const GoodsInfo* info) const;
  static int32_t EquipMaxUpStarNum(int32_t wakeUpLv, int32_t position);
  int32_t GetEquippedSuitNum(const GoodsInfo& info) const;
  int32_t GetAllBagItemCnt() const { return static_cast<int32_t>(m_dictGidItemMaps.Size()); }
  bool CheckBagIsFull() const { return m_dictGidItemMaps.Size() >= kBagCapacity; }
  uint32_t GetDailyQiHunNum() const { return m_dailyQiHunNum; }
  // Today's QiHun limit of the role's level; 0 without a level row.
  uint32_t GetDailyDecomposeQiHun() const;

  // Advice for the red dots and arrows of the equipment screens; pure checks.
  bool CheckCanEquip() const;
  bool CheckCanEquipByPos(int32_t position) const;
  GoodsInfoPtr GetEquipItemDataByPos(int32_t position) const;
  bool CheckCanStronger() const;
  bool CheckCanLevelUpByData(const GoodsInfo& info) const;
  bool CheckCanInlayByData(const GoodsInfo& info) const;
  bool CheckCanInlay() const;
  bool CheckCanCompoundByData(const GoodsInfo& info) const;
  bool CheckCanCombound() const;
  bool CheckCanCompoundByType(int32_t composeType) const;
  bool CheckHasSameEquipEquippedByPos(int32_t position) const;
  bool CheckCanChangeEquippingEquip(const GoodsInfo& info) const;
  // The fight value of a piece at a level (0: its own), with or without its gems.
  static float GetFightByGoodsInfo(const GoodsInfo& info, uint32_t level, bool includeStone);

  static void SortByQuality(std::vector<GoodsInfoPtr>& list);
  static void SortByID(std::vector<GoodsInfoPtr>& list);
  static void SortByAll(std::vector<GoodsInfoPtr>& list);
  static void UltimateSort(std::vector<GoodsInfoPtr>& list);

 private:
  void AddBagEntry(const net::CSItemData& item);
  void RemoveBagEntry(const GoodsInfoPtr& entry);
  bool IsWornSlot(int32_t position) const;

  std::array<GoodsInfoPtr, kSlotCount> m_equipList;
  lumo::OrderedMap<uint32_t, GoodsInfoPtr> m_dictGidItemMaps;
  std::unordered_map<uint32_t, std::vector<GoodsInfoPtr>> m_dictCfgIDItemMaps;
  bool m_isUnLockGameMainUIEquip = false;
  uint32_t m_equipFight = 0;
  uint32_t m_dailyQiHunNum = 0;
  std::unordered_map<uint32_t, bool> m_dictNewEquipItem;
  int32_t m_isClickEquipBtn = -1;
};

}  // namespace LumoGame
