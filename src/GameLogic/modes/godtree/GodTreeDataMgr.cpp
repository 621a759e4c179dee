#include "GameLogic/modes/godtree/GodTreeDataMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameProto/res/GodTree.h"

namespace LumoGame {

namespace {

IGodTreeUI* Ui() { return GameEvent::Get<IGodTreeUI>(); }

// The bed is the actor's by the run's position plan: its player type is the player's place in the team + 1.
bool IsPlannedFor(const BattleCore::MapItemBedEntity& bed, const BattleCore::ActorEntity* actor) {
  const BattleCore::ActorEntityCreateData* data = actor != nullptr ? actor->CreateData() : nullptr;
  if (data == nullptr || data->m_playerParam == nullptr) return false;
  return data->m_playerParam->GodTreeData.TeamIndex + 1 == static_cast<int32_t>(bed.m_positionPlayerType);
}

// The battle lets an actor level up and pull down what stands on a bed it may operate, and build on any free bed;
// but it marks a bed of a single-player run (every one public) as operable only once built on. So an empty bed
// opens for building when it is the actor's own by the plan, and another player's bed never opens.
bool MayOperate(const BattleCore::MapItemBedEntity& bed, BattleCore::ActorEntity* actor) {
  if (bed.CheckCanOperate(actor)) return true;
  return !bed.HaveBuilding() && IsPlannedFor(bed, actor);
}

}  // namespace

// ---- one achievement

GodTreeAchieveInfo::GodTreeAchieveInfo(const ResDef::GodTreeAchieveConfig& row) : m_baseConfig(&row) {
  m_achieveEntry.AchieveID = row.ID;
}

std::vector<const ResDef::BootyConfig*> GodTreeAchieveInfo::Booties() const {
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(m_baseConfig->BootyID);
  return rows ? *rows : std::vector<const ResDef::BootyConfig*>{};
}

bool GodTreeAchieveInfo::IsDone() const {
  return m_achieveEntry.Progress >= 0 && static_cast<uint32_t>(m_achieveEntry.Progress) >= m_baseConfig->MaxProgress &&
         !HaveDrawn();
}

int32_t GodTreeAchieveInfo::CompareTo(const GodTreeAchieveInfo& other) const {
  if (HaveDrawn() != other.HaveDrawn()) return HaveDrawn() ? 1 : -1;
  if (IsDone() != other.IsDone()) return IsDone() ? -1 : 1;
  const int32_t a = m_baseConfig->SortNO;
  const int32_t b = other.m_baseConfig->SortNO;
  return a < b ? -1 : a > b ? 1 : 0;
}

// ---- the data manager

GodTreeDataMgr::GodTreeDataMgr() {
  for (const ResDef::GodTreeAchieveConfig& row : GodTreeConfigMgr::Instance().GodTreeAchieveConfigs())
    m_godTreeAchieveInfos.emplace(row.ID, GodTreeAchieveInfo(row));
}

bool GodTreeDataMgr::OnInit() {
  OnRoleLogout();
  return true;
}

void GodTreeDataMgr::OnRoleLogout() {
  m_warShenJiIdList.clear();
  m_warSkillIdList.clear();
  m_dicGodTreeAchieveLevelAwardEntrys.clear();
  m_historyAchieveVal = 0;
  m_achieveVal = 0;
  m_achieveLevel = 0;
  m_selectSkillCnt = 0;
  m_buyAwardTicketCnt = 0;
  m_curActMapID = 0;
  m_curActShenJiLibraryID = 0;
  ResetAchieveEntries();
}

void GodTreeDataMgr::ResetAchieveEntries() {
  for (auto& [id, info] : m_godTreeAchieveInfos) {
    net::CSGodTreeAchieveEntry entry = m_atelicAchieveTmp;
    entry.AchieveID = id;
    info.SetAchieveEntry(entry);
  }
}

void GodTreeDataMgr::UpdataGodTreeData(const net::CSGodTreeData& data) {
  m_selectSkillCnt = data.SelectSkillCnt;
  m_buyAwardTicketCnt = data.BuyAwardTicketCnt;
  if (auto* ui = Ui()) ui->UpdataGodTreeBaseData();
}

void GodTreeDataMgr::UpdataGodTreeInfo(const net::CSNotifyGodTreeInfo& info) {
  m_curActMapID = info.CurActMapID;
  m_curActShenJiLibraryID = info.CurActShenJiLibraryID;
  if (auto* ui = Ui()) ui->UpdataGodTreeInfo();
}

void GodTreeDataMgr::UpdataGodTreeBattleShenJiData(const net::CSGodTreeBattleShenJiData& data) {
  m_warShenJiIdList.clear();
  for (const net::CSGodTreeBattleShenjiEntry& entry : data.ShenJiData) m_warShenJiIdList.push_back(entry.ShenJiID);
  // An empty list raises nothing: the team widget keeps the build it shows.
  if (m_warShenJiIdList.empty()) return;
  if (auto* ui = Ui()) ui->UpdateGodTreeBattleShenJi();
}

void GodTreeDataMgr::UpdataGodTreeBattleSkillData(const net::CSGodTreeBattleSkillData& data) {
  m_warSkillIdList.clear();
  for (const net::CSGodTreeBattleSkillEntry& entry : data.SkillData) m_warSkillIdList.push_back(entry.SkillID);
  if (m_warSkillIdList.empty()) return;
  if (auto* ui = Ui()) ui->UpdateGodTreeBattleSkill();
}

void GodTreeDataMgr::UpdateGodTreeAchieveLevelAwardData(const net::CSGodTreeAchieveLevelAwardData& data) {
  m_dicGodTreeAchieveLevelAwardEntrys.clear();
  for (const net::CSGodTreeAchieveLevelAwardEntry& entry : data.AchieveLevelAwardData)
    m_dicGodTreeAchieveLevelAwardEntrys[entry.AchieveLevel] = entry;
  if (auto* ui = Ui()) ui->UpdateGodTreeAchieveLevelAward();
}

const net::CSGodTreeAchieveLevelAwardEntry* GodTreeDataMgr::GetAchieveLevelAwardEntryByLevel(uint32_t level) const {
  auto found = m_dicGodTreeAchieveLevelAwardEntrys.find(level);
  return found == m_dicGodTreeAchieveLevelAwardEntrys.end() ? nullptr : &found->second;
}

// A full list matches each achievement to its entry, taking a matched entry out of the search range so that a
// repeated id serves one achievement only; an achievement the list leaves out returns to progress 0, not drawn.
// A partial list changes only the achievements it names.
void GodTreeDataMgr::UpdateGodTreeAchieveData(const net::CSGodTreeAchieveData& data) {
  m_historyAchieveVal = data.HistoryAchieveVal;
  m_achieveVal = data.AchieveVal;
  m_achieveLevel = data.AchieveLevel;
  std::vector<net::CSGodTreeAchieveEntry> list = data.AchieveList;
  if (data.bIsAll == 1) {
    size_t range = list.size();
    for (auto& [id, info] : m_godTreeAchieveInfos) {
      net::CSGodTreeAchieveEntry taken = m_atelicAchieveTmp;
      taken.AchieveID = id;
      for (size_t i = 0; i < range; ++i) {
        if (list[i].AchieveID != id) continue;
        taken = list[i];
        Swap(list, i, range - 1);
        --range;
        break;
      }
      info.SetAchieveEntry(taken);
    }
  } else {
    for (const net::CSGodTreeAchieveEntry& entry : list) {
      auto found = m_godTreeAchieveInfos.find(entry.AchieveID);
      if (found != m_godTreeAchieveInfos.end()) found->second.SetAchieveEntry(entry);
    }
  }
  if (auto* ui = Ui()) ui->UpdateGodTreeAchieveData();
}

bool GodTreeDataMgr::IsQuickGetAward() const {
  return std::any_of(m_godTreeAchieveInfos.begin(), m_godTreeAchieveInfos.end(),
                     [](const auto& item) { return item.second.IsDone(); });
}

std::vector<GodTreeAchieveInfo*> GodTreeDataMgr::GetGodTreeAchieveInfos() {
  std::vector<GodTreeAchieveInfo*> infos;
  infos.reserve(m_godTreeAchieveInfos.size());
  for (auto& [id, info] : m_godTreeAchieveInfos) infos.push_back(&info);
  return infos;
}

const GodTreeAchieveInfo* GodTreeDataMgr::GetAchieveInfo(uint32_t id) const {
  auto found = m_godTreeAchieveInfos.find(id);
  return found == m_godTreeAchieveInfos.end() ? nullptr : &found->second;
}

// ---- build slots

void GodTreeDataMgr::AddCreatePos(LevelItemVisual& visual) { m_allCreatePos.push_back(&visual); }

void GodTreeDataMgr::RmvCreatePos(LevelItemVisual& visual) { std::erase(m_allCreatePos, &visual); }

void GodTreeDataMgr::OnClickScreenHandel(const engine::Vec3& pos) {
  for (size_t i = 0; i < m_allCreatePos.size(); ++i) {
    LevelItemVisual* visual = m_allCreatePos[i];
    if (!CheckInRect(*visual, pos)) continue;
    // Only the first slot that holds the point is asked; a slot under it is not tried.
    auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(visual->BindEntity());
    if (bed != nullptr && MayOperate(*bed, BattleCoreSys::Instance().GetCurrCtrlEntity())) {
      if (auto* ui = Ui()) ui->ShowBattleShenJiOperateWidget(*visual);
    }
    return;
  }
}

bool GodTreeDataMgr::CheckInRect(const LevelItemVisual& itemVisual, const engine::Vec3& pos) {
  const ResDef::MapItemCfg* row = itemVisual.MapItemCfg();
  if (row == nullptr) return false;
  const engine::Vec3 center = itemVisual.Position();
  m_tempMinPos = {center.x - row->Width * 0.5f, center.z - row->Height * 0.5f};
  m_tempMaxPos = {center.x + row->Width * 0.5f, center.z + row->Height * 0.5f};
  return pos.x >= m_tempMinPos.x && pos.x <= m_tempMaxPos.x && pos.z >= m_tempMinPos.y && pos.z <= m_tempMaxPos.y;
}

}  // namespace LumoGame
