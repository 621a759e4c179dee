#pragma once

// The skill catalogue's state: the weapon, base and customisable sets built from the tables, the server's word on
// which sets are unlocked and which groups of each the player owns and uses, the red-dot rule, and the layout
// arithmetic of the custom page, where one set at a time unfolds into its groups.

#include <cstdint>
#include <optional>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/SkillHandbook.h"
#include "GameProto/res/SkillGroup.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class SkillItemGroup;

// The state of a set.
enum class GrouDataState : int32_t { None = 0, Activation = 1, DotActivate = 2 };

// The state of a group within its set.
enum class CustomChildSkillState : int32_t { None = 0, Using = 1, Replaceble = 2, Activate = 3 };

// A group row of an unfolded set on the custom page.
struct SkillMapCustomGroupIChildInfo {
  static constexpr float top = -70;
  static constexpr float spacing = 10;
  static constexpr float m_baseSizeY = 167.5f;

  uint32_t m_index = 0;
  float m_hight = 0;
  bool isCreat = false;
  SkillItemGroup* m_obj = nullptr;
  const ResDef::GroupSkillBankConfig* m_info = nullptr;
};

// A set row of the custom page.
struct SkillMapCustomGroupInfo {
  static constexpr float top = 0;
  static constexpr float spacing = 10;
  static constexpr float m_baseSizeY = 300;

  uint32_t m_index = 0;
  float m_hight = 0;
  bool isCreat = false;
  SkillItemGroup* m_obj = nullptr;
  const ResDef::GroupSkillBankConfig* m_info = nullptr;
  lumo::OrderedMap<uint32_t, SkillMapCustomGroupIChildInfo> m_childData;
};

class SkillMapDataMgr : public DataCenterModule<SkillMapDataMgr> {
 public:
  using GroupMap = lumo::OrderedMap<uint32_t, const ResDef::GroupSkillBankConfig*>;

  void Init() override;
  void OnRoleLogout() override { m_groupSetList.Clear(); }

  const GroupMap& GetAllWeaponSkillData() const { return m_weaponGroupSkillBankConfig; }
  const GroupMap& GetAllBaseSkillData() const { return m_baseGroupSkillBankConfig; }
  lumo::OrderedMap<uint32_t, SkillMapCustomGroupInfo>& GetCutomnData() { return m_cutomnData; }
  const lumo::OrderedMap<uint32_t, net::CSSkillGroupSetData>& GetGroupSetList() const { return m_groupSetList; }
  const net::CSSkillGroupSetData* FindGroupSet(uint32_t groupSetId) const { return m_groupSetList.Find(groupSetId); }

  void UpdateCSSkillHandbookData(const net::CSSkillHandbookData& data);
  GrouDataState GetGroupSetDataState(uint32_t groupSetId) const;
  CustomChildSkillState GetGroupDataState(uint32_t groupSetId, uint32_t groupId) const;
  // A set id, or -1 for every customisable set.
  bool GetCustomGroupIsRed(int64_t groupSetId) const;
  // The dot of the catalogue's entrances: only while the customisable sets are open to the player.
  bool IsCustomRedDotShown() const;

  // Distances below the top of the custom page's content, as (0, -h); childIndex -1 for the set row.
  engine::Vec2 CountNowPos(int32_t index, int32_t childIndex) const;
  float CountUnfoldSize() const;
  float CountAllSize() const;
  void ClearCutomnData();

  bool isUnfold = false;
  int32_t UnfoldIndex = -1;

 private:
  void BuildFirstGroups(int32_t groupType, GroupMap& into);
  void BuildCustomLayout();
  const SkillMapCustomGroupInfo* UnfoldedSet() const;
  float UnfoldExtra() const;
  bool IsAffordable(const ResDef::GroupSkillBankConfig& group) const;

  GroupMap m_weaponGroupSkillBankConfig;
  GroupMap m_baseGroupSkillBankConfig;
  lumo::OrderedMap<uint32_t, GroupMap> m_cutomnSkillData;
  lumo::OrderedMap<uint32_t, SkillMapCustomGroupInfo> m_cutomnData;
  lumo::OrderedMap<uint32_t, net::CSSkillGroupSetData> m_groupSetList;
};

}  // namespace LumoGame
