/*
 * Joins the fixed tables with the server's pushes. Init builds the weapon, base and custom sets
 * and numbers the custom rows; UpdateCSSkillHandbookData then records the unlocked sets and raises
 * the events that make listeners redraw. Set states, group states and red dots are worked out from
 * those records at each call, not stored. The position methods also read isUnfold and UnfoldIndex,
 * so the same row index gives another place once a set above it unfolds.
 */
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"

#include <algorithm>

#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

// The two ways of activating a group by spending items.
bool IsItemActivation(uint8_t activeType) { return activeType == 2 || activeType == 4; }

}  // namespace

void SkillMapDataMgr::Init() {
  BuildFirstGroups(static_cast<int32_t>(ResDef::GROUPTYPEDEF::GT_WEAPON), m_weaponGroupSkillBankConfig);
  BuildFirstGroups(static_cast<int32_t>(ResDef::GROUPTYPEDEF::GT_BASE), m_baseGroupSkillBankConfig);
  SkillMapConfigMgr& config = SkillMapConfigMgr::Instance();
  for (const auto& [setId, set] : config.GetCustomGroupInfo()) {
    m_cutomnSkillData.Set(setId, config.GroupAllSetIDGetGroupSkillBank(setId));
  }
  // The layout reads m_cutomnSkillData, so it has to follow the loop that fills it.
  BuildCustomLayout();
}

// The result is keyed by the first group's id, not by the set's id. A set without groups is left
// out.
void SkillMapDataMgr::BuildFirstGroups(int32_t groupType, GroupMap& into) {
  SkillMapConfigMgr& config = SkillMapConfigMgr::Instance();
  for (const auto& [setId, set] : config.GetWeaponGroupInfo(groupType)) {
    if (const auto* first = config.GroupSetIDGetGroupSkillBank(setId)) into.Set(first->GroupID, first);
  }
}

void SkillMapDataMgr::BuildCustomLayout() {
  uint32_t index = 0;
  for (const auto& [setId, groups] : m_cutomnSkillData) {
    SkillMapCustomGroupInfo info;
    uint32_t childIndex = 0;
    for (const auto& [groupId, row] : groups) {
      SkillMapCustomGroupIChildInfo child;
      child.m_index = childIndex;
      child.m_hight = SkillMapCustomGroupIChildInfo::top +
                      (SkillMapCustomGroupIChildInfo::m_baseSizeY + SkillMapCustomGroupIChildInfo::spacing) *
                          static_cast<float>(childIndex);
      child.m_info = row;
      info.m_childData.Set(groupId, child);
      ++childIndex;
    }
    // The index is used up before the empty check, so a set without groups leaves a gap: with a
    // filled, an empty and a filled set, the last gets index 2 and height 2 * 310 = 620.
    const uint32_t setIndex = index++;
    if (groups.Empty()) continue;
    info.m_index = setIndex;
    info.m_hight =
        SkillMapCustomGroupInfo::top +
        (SkillMapCustomGroupInfo::m_baseSizeY + SkillMapCustomGroupInfo::spacing) * static_cast<float>(setIndex);
    info.m_info = groups.begin()->second;
    m_cutomnData.Set(setId, std::move(info));
  }
}

void SkillMapDataMgr::UpdateCSSkillHandbookData(const net::CSSkillHandbookData& data) {
  // The smaller of the sent count and the list's length bounds the loop, so it never reads past
  // the list.
  const size_t count = std::min<size_t>(data.GroupSetCnt(), data.GroupSetList.size());
  for (size_t i = 0; i < count; ++i) {
    const net::CSSkillGroupSetData& set = data.GroupSetList[i];
    // Has to be read before Set, after which the set is always known. Only a set first seen in a
    // partial push (IsAll 0) is announced. Sets that a push does not mention keep their record.
    const bool known = m_groupSetList.Contains(set.GroupSetID);
    m_groupSetList.Set(set.GroupSetID, set);
    if (!known && data.IsAll == 0) {
      if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->OnSkillUnlockDataChange(set.CurGroupID);
    }
  }
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->RefreshCutomShow();
}

GrouDataState SkillMapDataMgr::GetGroupSetDataState(uint32_t groupSetId) const {
  return m_groupSetList.Contains(groupSetId) ? GrouDataState::Activation : GrouDataState::DotActivate;
}

CustomChildSkillState SkillMapDataMgr::GetGroupDataState(uint32_t groupSetId, uint32_t groupId) const {
  const net::CSSkillGroupSetData* set = m_groupSetList.Find(groupSetId);
  if (set == nullptr) return CustomChildSkillState::None;
  // Tested before the owned list, so the group in use counts as Using even if GroupList names it
  // too.
  if (groupId == set->CurGroupID) return CustomChildSkillState::Using;
  const auto& owned = set->GroupList;
  if (std::find(owned.begin(), owned.end(), groupId) != owned.end()) return CustomChildSkillState::Replaceble;
  return CustomChildSkillState::Activate;
}

bool SkillMapDataMgr::IsAffordable(const ResDef::GroupSkillBankConfig& group) const {
  const PlayerData* player = CurPlayerData();
  // ActiveParam holds the item id, then the number needed. Without a player the count is 0, so
  // only a cost of 0 passes.
  const uint32_t have = player ? player->GetItemNum(group.ActiveParam[0]) : 0;
  return have >= group.ActiveParam[1];
}

bool SkillMapDataMgr::GetCustomGroupIsRed(int64_t groupSetId) const {
  for (const auto& [setId, groups] : m_cutomnSkillData) {
    // The parameter is 64 bits wide so that -1 cannot coincide with a 32-bit set id.
    if (groupSetId != -1 && static_cast<int64_t>(setId) != groupSetId) continue;
    if (GetGroupSetDataState(setId) != GrouDataState::Activation) continue;
    for (const auto& [groupId, row] : groups) {
      if (GetGroupDataState(setId, groupId) != CustomChildSkillState::Activate) continue;
      if (IsItemActivation(row->ActiveType) && IsAffordable(*row)) return true;
    }
  }
  return false;
}

bool SkillMapDataMgr::IsCustomRedDotShown() const {
  const auto customFunc = static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_PET_GROUPCUSTOM);
  return FuncOpenMgr::Instance().CheckFuncOpenUint(customFunc) && GetCustomGroupIsRed(-1);
}

const SkillMapCustomGroupInfo* SkillMapDataMgr::UnfoldedSet() const {
  // isUnfold is not looked at here; the position and size methods test it before they rely on the
  // result.
  if (UnfoldIndex < 0) return nullptr;
  for (const auto& [setId, info] : m_cutomnData) {
    if (static_cast<int32_t>(info.m_index) == UnfoldIndex) return &info;
  }
  return nullptr;
}

// C(n - 1) of the unfolded set: where its last group row sits below the set's rows.
float SkillMapDataMgr::UnfoldExtra() const {
  const SkillMapCustomGroupInfo* set = UnfoldedSet();
  if (set == nullptr || set->m_childData.Empty()) return 0;
  return std::prev(set->m_childData.end())->second.m_hight;
}

engine::Vec2 SkillMapDataMgr::CountNowPos(int32_t index, int32_t childIndex) const {
  const float setTop =
      SkillMapCustomGroupInfo::top +
      (SkillMapCustomGroupInfo::m_baseSizeY + SkillMapCustomGroupInfo::spacing) * static_cast<float>(index);
  float h = setTop;
  // Say set 1 is unfolded with three groups, whose heights are -70, 107.5 and 285. Set 2 moves
  // from 620 to 620 + 285 + 300 = 1205, while sets 0 and 1 stay. Group 2 of set 1 lies at 310 +
  // 300 + 285 = 895.
  if (childIndex < 0) {
    if (isUnfold && UnfoldIndex < index) h = setTop + UnfoldExtra() + SkillMapCustomGroupInfo::m_baseSizeY;
  } else if (isUnfold && UnfoldIndex <= index) {
    const float child = SkillMapCustomGroupIChildInfo::top +
                        (SkillMapCustomGroupIChildInfo::m_baseSizeY + SkillMapCustomGroupIChildInfo::spacing) *
                            static_cast<float>(childIndex);
    h = setTop + SkillMapCustomGroupInfo::m_baseSizeY + child;
  }
  return {0, -h};
}

float SkillMapDataMgr::CountUnfoldSize() const {
  if (!isUnfold) return 0;
  return UnfoldExtra() + SkillMapCustomGroupIChildInfo::m_baseSizeY;
}

float SkillMapDataMgr::CountAllSize() const {
  if (m_cutomnData.Empty()) return 0;
  float size = std::prev(m_cutomnData.end())->second.m_hight + SkillMapCustomGroupInfo::m_baseSizeY;
  // Three sets take 620 + 300 = 920 when folded; three unfolded groups add 285 + 167.5 + 150 =
  // 602.5.
  if (isUnfold) size += UnfoldExtra() + SkillMapCustomGroupIChildInfo::m_baseSizeY + 150;
  return size;
}

void SkillMapDataMgr::ClearCutomnData() {
  // The layout outlives the window, so only the marks of its rows are dropped. With isCreat false
  // the next page makes its rows anew and does not use the old m_obj.
  for (auto& [setId, info] : m_cutomnData) {
    info.isCreat = false;
    for (auto& [groupId, child] : info.m_childData) child.isCreat = false;
  }
  isUnfold = false;
}

}  // namespace LumoGame
