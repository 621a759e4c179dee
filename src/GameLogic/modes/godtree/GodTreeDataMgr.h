#pragma once

// The role's god-tree state as the server last pushed it: the ShenJi and skill taken into battle, the award
// tickets bought and skill selections made today, the running activity's map and ShenJi library, the achievements
// with their progress and claims, the achievement value and level with the claimed level rewards. It also keeps the
// build slots (the beds) of the running god-tree battle and hit-tests a tap on the map against them.

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/GodTree.h"
#include "GameProto/res/Booty.h"

namespace ResDef {
struct GodTreeAchieveConfig;
}  // namespace ResDef

namespace LumoGame {

class LevelItemVisual;

// What the buy tip confirms.
enum class GodTreeBuyTipEnum : int32_t { BuySkillTip = 0, BuyAwardTicketTip = 1 };

// One achievement: its table row, its rewards and the server's entry of it.
class GodTreeAchieveInfo {
 public:
  explicit GodTreeAchieveInfo(const ResDef::GodTreeAchieveConfig& row);

  const ResDef::GodTreeAchieveConfig& BaseConfig() const { return *m_baseConfig; }
  // The reward rows of the row's BootyID, looked up each time: the reward table may be read again.
  std::vector<const ResDef::BootyConfig*> Booties() const;
  const net::CSGodTreeAchieveEntry& AchieveEntry() const { return m_achieveEntry; }
  void SetAchieveEntry(const net::CSGodTreeAchieveEntry& entry) { m_achieveEntry = entry; }
  bool HaveDrawn() const { return m_achieveEntry.IsGetAward != 0; }
  // The reward can be claimed: the progress reached the row's MaxProgress and nothing was drawn yet.
  bool IsDone() const;
  bool Unlock() const { return true; }
  // Not drawn first, then claimable first, then by SortNO; <0, 0 or >0.
  int32_t CompareTo(const GodTreeAchieveInfo& other) const;

 private:
  const ResDef::GodTreeAchieveConfig* m_baseConfig;
  net::CSGodTreeAchieveEntry m_achieveEntry;
};

class GodTreeDataMgr : public BaseLogicSys<GodTreeDataMgr> {
 public:
  GodTreeDataMgr();

  bool OnInit() override;
  // The next role starts with no selections, tickets, activity or achievements of this one.
  void OnRoleLogout() override;

  uint32_t AchieveVal() const { return m_achieveVal; }
  uint32_t AchieveLevel() const { return m_achieveLevel; }
  uint32_t HistoryAchieveVal() const { return m_historyAchieveVal; }
  int32_t SelectSkillCnt() const { return m_selectSkillCnt; }
  int32_t BuyAwardTicketCnt() const { return m_buyAwardTicketCnt; }
  uint32_t CurActMapId() const { return m_curActMapID; }
  uint32_t CurActShenJiLibraryId() const { return m_curActShenJiLibraryID; }

  void UpdataGodTreeData(const net::CSGodTreeData& data);
  void UpdataGodTreeInfo(const net::CSNotifyGodTreeInfo& info);
  bool GodTreeIsStart() const { return m_curActMapID != 0; }
  void UpdataGodTreeBattleShenJiData(const net::CSGodTreeBattleShenJiData& data);
  void UpdataGodTreeBattleSkillData(const net::CSGodTreeBattleSkillData& data);
  uint32_t GetCurWarShenJiId() const { return m_warShenJiIdList.empty() ? 0 : m_warShenJiIdList.front(); }
  uint32_t GetCurWarSkillId() const { return m_warSkillIdList.empty() ? 0 : m_warSkillIdList.front(); }
  void UpdateGodTreeAchieveLevelAwardData(const net::CSGodTreeAchieveLevelAwardData& data);
  const net::CSGodTreeAchieveLevelAwardEntry* GetAchieveLevelAwardEntryByLevel(uint32_t level) const;
  void UpdateGodTreeAchieveData(const net::CSGodTreeAchieveData& data);
  bool IsQuickGetAward() const;
  std::vector<GodTreeAchieveInfo*> GetGodTreeAchieveInfos();
  const GodTreeAchieveInfo* GetAchieveInfo(uint32_t id) const;

  // The build slots of the running battle.
  void ClearAllCreatePos() { m_allCreatePos.clear(); }
  void AddCreatePos(LevelItemVisual& visual);
  void RmvCreatePos(LevelItemVisual& visual);
  const std::vector<LevelItemVisual*>& AllCreatePos() const { return m_allCreatePos; }
  // A tap on the map at a world point: the first slot whose rectangle holds it opens the operate widget when the
  // controlled actor may operate it, or may build on it (an empty bed of its own).
  void OnClickScreenHandel(const engine::Vec3& pos);
  bool CheckInRect(const LevelItemVisual& itemVisual, const engine::Vec3& pos);

  template <class T>
  static void Swap(std::vector<T>& list, size_t a, size_t b) {
    if (a < list.size() && b < list.size() && a != b) std::swap(list[a], list[b]);
  }

 private:
  void ResetAchieveEntries();

  std::vector<uint32_t> m_warShenJiIdList;
  std::vector<uint32_t> m_warSkillIdList;
  std::map<uint32_t, net::CSGodTreeAchieveLevelAwardEntry> m_dicGodTreeAchieveLevelAwardEntrys;
  std::map<uint32_t, GodTreeAchieveInfo> m_godTreeAchieveInfos;
  uint32_t m_historyAchieveVal = 0;
  uint32_t m_achieveVal = 0;
  uint32_t m_achieveLevel = 0;
  int32_t m_selectSkillCnt = 0;
  int32_t m_buyAwardTicketCnt = 0;
  uint32_t m_curActMapID = 0;
  uint32_t m_curActShenJiLibraryID = 0;
  engine::Vec2 m_tempMinPos{0, 0};
  engine::Vec2 m_tempMaxPos{0, 0};
  std::vector<LevelItemVisual*> m_allCreatePos;
  static inline const net::CSGodTreeAchieveEntry m_atelicAchieveTmp{};
};

}  // namespace LumoGame
