/*
 * Keeps the costume records in two containers of shared pointers, one keyed by costume id and one
 * grouped by kind, so a single record can be reached through both. UpdateFashionData and
 * UpdateFashionYuanFen take in the two network messages. Bonuses are held in separate managers for
 * costumes and for bonds, which are handed out by const reference. The static checks see no member
 * state, so what they need must come through their arguments or from global data.
 */
#pragma once

// The role's costumes: every costume of the table, which are owned and worn and at which star, the costume bonds
// and the attribute bonuses of both. Costumes are never removed: one missing from a later block keeps its state.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "Support/OrderedMap.h"

namespace net {
struct CSFashionData;
struct CSFashionYuanfenData;
}  // namespace net

namespace LumoGame {

// The values come in groups with gaps between them: 1 to 4 for weapons, 97 to 99, then 101 to 106.
// They therefore suit a map key but not an array index or a counting loop.
enum class FashionType : uint32_t {
  FashionTypeNone = 0,
  WeaponFashionSwordType = 1,
  WeaponFashionBowType = 2,
  WeaponFashionFanType = 3,
  WeaponFashionFlyCutterType = 4,
  WingFashionType = 97,
  HorseFashionType = 98,
  ClothFashionType = 99,
  WeaponFrameFashionType = 101,
  RingFrameFashionType = 102,
  ClothFrameFashionType = 103,
  NecklaceFrameFashionType = 104,
  TrousersFrameFashionType = 105,
  ShoeFrameFashionType = 106,
};

using FashionInfoPtr = std::shared_ptr<FashionInfo>;
using FashionInfoList = std::vector<FashionInfoPtr>;

class PlayerFashionData {
 public:
  static constexpr int MaxShowFashionStarCount = 5;

  PlayerFashionData();

  void UpdateFashionData(const net::CSFashionData& data);
  void UpdateFashionYuanFen(const net::CSFashionYuanfenData& data);
  void UpdateAttrData();
  void UpdateYuanFenAttr(uint32_t fashionId, const std::array<ResDef::ResAttrImpactData, 3>& rows);

  // The kind's own list, or a new list of its active entries; a new empty list for a kind without one.
  FashionInfoList GetFashionInfosByFashionType(FashionType type, bool activeOnly) const;
  static FashionInfoList GetActiveFashionInfo(const FashionInfoList* list);
  FashionInfoList GetWeaponFashionInfo(bool activeOnly) const;
  std::string GetFashionTypeNameByFashionType(FashionType type) const;
  // The pointer is not owning, and it is mutable although the method is const: a caller can change
  // the record in place.
  FashionInfo* GetFashionInfoByFashionId(uint32_t fashionId) const;
  bool CheckFashionActive(uint32_t fashionId) const;
  FashionInfoList GetWeaingFashionInfosByFashionType(FashionType type) const;
  uint32_t GetWearingWeaponFashion(FashionType type) const;
  // The cloth kind goes through the weapon query, so GetWearingWeaponFashion has to keep accepting
  // kinds outside the weapon range 1 to 4.
  uint32_t GetWearingClothFashion() const { return GetWearingWeaponFashion(FashionType::ClothFashionType); }
  bool CheckIsWearingFashionByFashionType(FashionType type) const;
  static bool CheckHasSameFashion(const FashionInfoList& list, const FashionInfo& info);
  static FashionType GetFashionTypeByEquipId(uint32_t equipItemId);
  // Returns the stored kind without looking at the equipment, so it is only as fresh as the last
  // update of the field.
  FashionType GetCurWearWeaponFashionType() const { return m_curWearWeaponFashionType; }
  void UpdateCurWearWeaponFashionType(uint32_t equipItemId);
  void SortFashionList(FashionInfoList& list) const;

  uint32_t GetYuanFenFightVal() const;
  uint8_t GetFashionYuanFenLv(int32_t yuanfenId) const;
  size_t GetFashionYuanFenDicCnt() const { return m_yuanfenLvDic.size(); }
  bool CheckYuanFenElemRed(int32_t yuanfenId) const;
  bool CheckYuanFenRed() const;

  static bool CheckCanActiveFashion(uint32_t id, uint32_t needCount);
  static bool CheckCanActiveByGood(const FashionInfo& info);
  static bool CheckShowActiveBtn(const FashionInfo& info);
  bool CheckAllCanActive() const;
  bool CheckFashionNodeCanActive() const;
  bool CheckHaveCanUpStar() const;
  bool CheckFashionNodeHaveCanUpStar() const;
  bool CheckCanActiveByFashionType(FashionType type) const;
  bool CheckCanUpStarByFashionType(FashionType type) const;
  bool IsMaxStarByItemId(int32_t itemId, bool showTip) const;

  // A plain stored flag that starts false. Reading it does not run CheckYuanFenRed.
  bool BYuanFenShowRed() const { return m_bYuanFenShowRed; }
  void SetBYuanFenShowRed(bool value) { m_bYuanFenShowRed = value; }

  // The const reference protects the map, not the costumes: its values point to non-const records.
  const lumo::OrderedMap<uint32_t, FashionInfoPtr>& FashionInfoMaps() const { return m_dictFashionInfoMaps; }
  const ActorAttrImpactMgr& FashionBaseAttrMgr() const { return m_fashionBaseAttrMgr; }
  const ActorAttrImpactMgr& FashionAllAttrMgr() const { return m_fashionAllAttrMgr; }
  const ActorAttrImpactMgr& YuanfenBaseAttrMgr() const { return m_yuanfenBaseAttrMgr; }

 private:
  void AddFashion(uint32_t id, const FashionInfoParam& param);
  void AddTableFashions();
  void FillTypeLists();
  void ApplyYuanFenRow(const ResDef::FashionYuanfenConfig& row);
  // Only declared here, so the definition must be visible in each source file that instantiates
  // it.
  template <class Pred>
  bool AnyFashion(Pred pred) const;

  // Iteration follows the numeric value of the kind, which puts the weapon kinds first.
  std::map<FashionType, FashionInfoList> m_dictFashionTypeMaps;
  lumo::OrderedMap<uint32_t, FashionInfoPtr> m_dictFashionInfoMaps;
  FashionType m_curWearWeaponFashionType = FashionType::FashionTypeNone;
  // Levels are stored in eight bits, so a value above 255 would not fit.
  std::map<int32_t, uint8_t> m_yuanfenLvDic;
  ActorAttrImpactMgr m_yuanfenBaseAttrMgr{"yuanfenBase"};
  std::map<uint32_t, ActorAttrImpactMgr> m_yuanfenAttrMgrDic;
  bool m_bYuanFenShowRed = false;
  ActorAttrImpactMgr m_fashionBaseAttrMgr{"baseAttrMgr"};
  ActorAttrImpactMgr m_fashionAllAttrMgr{"allAttrMgr"};
};

}  // namespace LumoGame
