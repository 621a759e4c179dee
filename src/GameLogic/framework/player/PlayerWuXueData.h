#pragma once

// The role's martial arts: every art of the base table that can be learnt, whether it is learnt, its level and
// the move slot it sits in. Pushes merge; arts are never removed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameProto/res/MartialArt.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

using WuXueConfigType = ResDef::WuXueConfigType;
using WuXueInfoPtr = std::shared_ptr<WuXueInfo>;
using WuXueInfoList = std::vector<WuXueInfoPtr>;

class PlayerWuXueData {
 public:
  void UpdateWuXueData(const net::CSNotifyWuXueData& data);

  WuXueInfo* GetWuXueInfoByWuXueID(uint32_t wuXueId) const;
  bool CheckIsActive(uint32_t wuXueId) const;
  static bool CheckHasSameInfo(const WuXueInfoList& list, const WuXueInfo& info);
  // Both kind queries answer the one shared list, overwritten by the next call; null for a kind never held.
  WuXueInfoList* GetWuXueInfosByWuXueType(WuXueConfigType type, bool includeNotActive);
  WuXueInfoList* GetWuXueShowInfos(WuXueConfigType type);
  static std::string GetWuXueTapName(WuXueConfigType type);
  ActorAttrImpactMgr GetAllGongFaAttrs() const;
  WuXueInfo* GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos pos) const;
  void SetCheckLevelUpRed(WuXueConfigType type, bool value) { m_dictCheckLevelUpRed[type] = value; }
  bool GetCheckLevelUpRed(WuXueConfigType type) const;

  static bool CheckCanActive(const WuXueInfo* info);
  bool CheckDianCangCanActive(const WuXueInfo* info) const;
  static bool CheckCanLevelUp(const WuXueInfo* info, bool showNotEnough);
  bool CheckCanEquipSkill(WuXueConfigType type, size_t count) const;
  bool CheckCanOperateByWuXueType(WuXueConfigType type);
  bool CheckAllCanOperate();
  void SortWuXueList(WuXueInfoList& list, WuXueConfigType type) const;
  static void SortZhaoShiUseList(WuXueInfoList& list);

  const lumo::OrderedMap<uint32_t, WuXueInfoPtr>& DictWuXueInfoMaps() const { return m_dictWuXueInfoMaps; }

 private:
  void MergeEntry(const net::CSWuXueEntry& entry);
  void ApplySlots(const net::CSWuXuePosData& slots);
  void AddTableArts();
  void FillTypeLists();

  std::map<WuXueConfigType, WuXueInfoList> m_dictWuXueConfigTypeMaps;
  WuXueInfoList m_tempList;
  lumo::OrderedMap<uint32_t, WuXueInfoPtr> m_dictWuXueInfoMaps;
  std::map<WuXueConfigType, bool> m_dictCheckLevelUpRed;
};

}  // namespace LumoGame
