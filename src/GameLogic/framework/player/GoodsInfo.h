/*
 * Couples a shared, read-only use of the config view with the fields that belong to one piece,
 * such as its instance id, level, star level and attributes. An UpdateData overload or ClearData
 * has to run first, since a new object has no view. Plain getters return the stored fields, while
 * the Get...Config methods use them as keys into the config tables and return null when no row
 * matches. The static checks that take a pointer accept null, and those that take a reference need
 * a real object.
 */
#pragma once

// One item as the client holds or shows it: a bag stack, an equipment piece in the bag or a slot, or an item shown
// in a reward or tip. It binds the item's config view to what the server says about this piece.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/SharedSub.h"

namespace LumoGame {

// Copies share the config view but own their vectors and attributes. The class does not lock or
// notify, so screens that show a piece must read it again after an update.
class GoodsInfo {
 public:
  // With this reward type the id names the equipment item itself. With the fixed-attribute type
  // below, it names a booty row that in turn names the item and its quality.
  static constexpr int32_t kBootyItemTypeEquip = 7;
  static constexpr int32_t kBootyItemTypeFixAttrEquip = 8;

  // The overloads do not reset the object first. A reward update, for instance, leaves the
  // instance id, level and star level as they were, so reusing an object for another item carries
  // those values over.
  void UpdateData(const net::CSItemData& data);
  void UpdateData(uint32_t itemId, uint32_t level, uint32_t count);
  // The parameters are read during the call and not kept, so the span may refer to temporary
  // storage.
  void UpdateData(int32_t bootyType, uint32_t itemId, uint32_t count, std::span<const int32_t> runParam);
  void UpdateData(const net::CSBootyAwardItem& award);
  void UpdateData(const ResDef::BootyConfig& booty);
  // An emptied equipment slot: the server fields go, the count, level and extra attributes stay.
  void ClearData();
  void SetBootyQuality(uint32_t quality) { m_equipQuality = static_cast<int32_t>(quality); }
  // Extra attributes of a reward piece from a table; kept when the piece already has some.
  void SetExtraAttrData(std::span<const ResDef::ResZhaoShiAttrImpactData> impacts);

  int32_t ItemType() const { return m_itemType; }
  const std::shared_ptr<ItemConfigData>& ConfigData() const { return m_configData; }
  uint32_t ItemGID() const { return m_itemGID; }
  uint32_t ItemNum() const { return m_num; }
  uint32_t Level() const { return m_level; }
  uint32_t InitPrefix() const { return m_initPrefix; }
  uint32_t InitQuality() const { return m_initQuality; }
  int32_t StoneCnt() const { return m_stoneCnt; }
  const std::vector<net::CSEquipHoleStone>& EquipHoleStone() const { return m_equipHoleStone; }
  int32_t EquipQuality() const { return m_equipQuality; }
  int32_t EquipPrefix() const { return m_equipPrefix; }
  void SetEquipPrefix(int32_t value) { m_equipPrefix = value; }
  const std::optional<net::CSExtraAttrData>& ExtraAttrData() const { return m_extraAttrData; }
  const std::optional<net::CSExtraAttrData>& ExtraXiLianAttrData() const { return m_extraXiLianAttrData; }
  bool EquipLockState() const { return m_equipLockState; }
  uint32_t EquipStarLv() const { return m_equipStarLv; }
  uint32_t EquipWishVal() const { return m_equipWishVal; }
  bool IsNewGoods() const { return m_isNewGoods; }
  // This and the maximum below are counts of star rows from the last equipment update, unless a
  // setter has replaced them. The next equipment update overwrites a value that was set by hand.
  uint32_t EquipWakeUpMinStarLv() const { return m_equipWakeUpMinStarLv; }
  void SetEquipWakeUpMinStarLv(uint32_t value) { m_equipWakeUpMinStarLv = value; }
  uint32_t EquipWakeUpMaxStarLv() const { return m_equipWakeUpMaxStarLv; }
  void SetEquipWakeUpMaxStarLv(uint32_t value) { m_equipWakeUpMaxStarLv = value; }

  // Without a view the id is 0, which also makes lookups by this id run with 0.
  uint32_t ItemID() const { return m_configData ? m_configData->ItemID() : 0; }
  std::string ItemName() const { return m_configData ? m_configData->ItemName() : ""; }
  // The position of the view's equipment row, not the one recorded at the last update.
  int32_t EquipPos() const;
  uint32_t ReforgeReturnQiHun() const;

  const ResDef::EquipUpStarLvConfig* GetEquipUpStarLvConfig() const;
  const ResDef::EquipUpStarLvConfig* GetNextEquipUpStarLvConfig() const;
  int32_t EquipWakeUpLv() const;
  bool IsMaxEquipStar() const { return GetNextEquipUpStarLvConfig() == nullptr; }
  // Not const because it stores its result in m_maxEquipStarNum, which is why the methods that
  // call it cannot be const either.
  int32_t EquipMaxStarNum();
  uint32_t EquipWakeUpStarLv() const;
  uint32_t EquipLastWakeUpStarLv() const;
  uint32_t EquipNextWakeUpStarLv();
  const ResDef::EquipStarLvSuitConfig* GetEquipStarLvSuitConfig() const;
  const ResDef::EquipStarLvSuitConfig* GetEquipMinStarLvSuitConfig() const;
  const ResDef::EquipStarLvSuitConfig* GetEquipNextStarLvSuitConfig();

  const ResDef::EquipPrefixParamConfig* GetEquipPrefixParamConfig() const;
  const ResDef::EquipUpLevelConfig* GetEquipUpLevelConfig() const;
  bool IsMaxEquipLv() const;
  const ResDef::EquipReforgeConfig* GetEquipReforgeConfig() const;
  const ResDef::EquipReforgeConfig* GetInitEquipReforgeConfig() const;
  const ResDef::EquipSuitConfig* GetEquipSuitConfig() const;

  static bool IsNull(const GoodsInfo* info);
  static bool IsEquip(const GoodsInfo* info);
  static bool IsWearing(const GoodsInfo* info);
  static bool IsStone(const GoodsInfo& info);
  static bool IsFashionDebris(const GoodsInfo& info);
  static uint32_t MaxFashionDebrisNum(const GoodsInfo& info);
  static bool IsHasGetWay(const GoodsInfo* info);
  static bool IsFashionRangeItem(const GoodsInfo* info);
  // Positions 2 to 6 map to 102 to 106, so position 4 gives 104. Any other position, such as 1 or
  // 7, gives 101.
  static int32_t GetEquipRangeFashionType(int32_t position) {
    return position >= 2 && position <= 6 ? 100 + position : 101;
  }

 private:
  // A view is built from either a goods row or an equipment row, so at most one of these two
  // helpers returns a row. Callers must handle null from both.
  const ResDef::EquipConfig* EquipRow() const { return m_configData ? m_configData->EquipCfg() : nullptr; }
  const ResDef::GoodsConfig* GoodsRow() const { return m_configData ? m_configData->GoodsConfig() : nullptr; }
  void UpdateEquipDetail(const net::CSEquipDetail& detail);
  void UpdateWakeUpCounts();

  uint32_t m_itemGID = 0;
  uint32_t m_num = 0;
  uint32_t m_level = 0;
  uint32_t m_initPrefix = 0;
  uint32_t m_initQuality = 0;
  int32_t m_equipPos = 0;
  int32_t m_stoneCnt = 0;
  std::vector<net::CSEquipHoleStone> m_equipHoleStone;
  int32_t m_equipQuality = 0;
  int32_t m_equipPrefix = 0;
  // The raw amount from the server. ReforgeReturnQiHun applies the return rate on reading, so the
  // two values usually differ.
  int32_t m_reforgeReturnQiHun = 0;
  bool m_equipLockState = false;
  uint32_t m_equipStarLv = 0;
  uint32_t m_equipWishVal = 0;
  bool m_isNewGoods = false;
  std::optional<net::CSExtraAttrData> m_extraAttrData;
  std::optional<net::CSExtraAttrData> m_extraXiLianAttrData;
  // Shared with every other holder of the same id, so changing the view through this pointer would
  // change it for all of them. Null before the first update and after one with an unknown id.
  std::shared_ptr<ItemConfigData> m_configData;
  // Kept apart from the type in the view because the server record or the reward type decides it,
  // and a cleared slot needs ITEM_ALL. The starting 0 matches none of the ItemType values.
  int32_t m_itemType = 0;
  int32_t m_maxEquipStarNum = 0;
  uint32_t m_equipWakeUpMinStarLv = 0;
  uint32_t m_equipWakeUpMaxStarLv = 0;
};

}  // namespace LumoGame
