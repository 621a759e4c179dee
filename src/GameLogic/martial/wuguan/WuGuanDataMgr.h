#pragma once

// The role's martial-hall ladder as the server last pushed it: rank, counts, score, the unlocked units and the
// defence line-up, the rivals, last season's top, another player's queried line-up, the working copy of the
// line-up while a window edits it, and the state of the running ladder battle.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"
#include "GameProto/net/MartialHall.h"

namespace BattleCore {
struct BattleRollSkillEventParam;
}  // namespace BattleCore

namespace LumoGame {

class WuGuanDataMgr : public BaseLogicSys<WuGuanDataMgr> {
 public:
  bool OnInit() override;
  void OnRoleLogout() override;

  // ---- queries
  int32_t MyWuGuanRank() const { return GetRankVal(m_myWuGuanRank); }
  const std::vector<WuGuanInfoData>& WuGuanMatchPlayerList() const { return m_wuGuanMatchPlayerList; }
  int32_t TodayCanBuyChallengeCnt() const { return m_todayCanBuyChallengeCnt; }
  uint32_t WuGuanScore() const { return m_wuGuanScore; }
  int32_t MyTodayBattleCnt() const { return m_myTodayBattleCnt; }
  const std::vector<const ResDef::WuGuanUnitConfig*>& BattleUnitCfgList() const { return m_battleUnitCfgList; }
  const std::vector<BattleCore::LevelBoxSkillData>& BattleSkillList() const { return m_battleSkillList; }
  const WuGuanInfoData& CurBattleMatchPlayerData() const { return m_curBattleMatchPlayerData; }

  // The push's rank, last draw time and battles left; 0 before the first push.
  int32_t GetWuGuanRank() const;
  int32_t GetLastDrawHangBootyTime() const;
  int32_t GetTodayCanChallengeCnt() const;
  // Last season's top players, ascending by rank; null when there are none.
  const std::vector<WuGuanInfoData>* GetWuGuanLastSeasonTop() const;

  // A server rank above 0 as it is; unranked counts as one place below the last ranked place.
  static int32_t GetRankVal(int32_t fromSvrRank);
  // The rank's digits within the ranked places, the unranked text otherwise.
  static std::string GetRankStr(int32_t rankVal, bool fromSvrRank);

  WuGuanUnitData* GetWuGuanUnitData(int32_t unitId);
  WuGuanSlotData* GetWuGuanSlotData(int32_t slotId);
  // The role's entries of the unit rows of that type, in table order.
  std::vector<WuGuanUnitData*> GetWuGuanUnitDataListByType(int32_t unitType);
  static std::string GetTypeNameByUnitType(int32_t unitType);
  static std::vector<const ResDef::WuGuanUnitConfig*> GetDefUnitCfgList();
  static std::vector<const ResDef::WuGuanDefenceSlotConfig*> GetDefDefenceSlotCfgList();
  const std::vector<WuGuanUnitData>& GetWuGuanUnitDataListByQuery() const { return m_tempUnitDatas; }
  // The role's line-up, or the default line-up (on copies) while the role has placed no unit.
  std::vector<WuGuanSlotData> GetMyWuGuanSlotDatas() const;
  bool CheckUnitInBattleInMySlotDatas(int32_t unitId, bool andCheckTempSlots) const;

  bool CheckUnitIsCanUnLock(const ResDef::WuGuanUnitConfig* cfg);
  bool CheckHaveUnitCanUnLock();
  std::string GetUnLockDesc(const ResDef::WuGuanUnitConfig* cfg) const;
  bool CheckSlotIsCanUnLock(const ResDef::WuGuanDefenceSlotConfig* cfg) const;
  std::string GetSlotUnLockDesc(const ResDef::WuGuanDefenceSlotConfig* cfg) const;
  bool CheckIsRobotByRoleId(uint64_t roleId) const;

  bool WuGuanIsHaveRed();
  bool CheckToDayNeedClickBattleBtn() const;
  static bool IsNewDay(int32_t lastTime);
  // A uniformly drawn element of the list; none for an empty list.
  static std::optional<int32_t> GetUnitIdInListByRandom(const std::vector<int32_t>& idList);

  // ---- the working line-up
  void CloneSlotDatasToTempSlotDatalist(const std::vector<WuGuanSlotData>& slotDatas);
  void SetUnitListByEasyShuttle();
  void UnitListSpaceFilling();
  void SetUnitListGoToBattle();
  // The set-slot request's fixed six entries of a line-up.
  static std::array<net::CSBattleSlotEntry, 6> BattleSlotEntries(const std::vector<WuGuanSlotData>& slots);

  // ---- the ladder battle
  void SetBattleUnitCfgList(const std::vector<int32_t>* unitList);
  void SetBattleSkillList(const BattleCore::BattleRollSkillEventParam* param);
  void HandelBattleMatchPlayerEvent(const net::CSWuGuanSetBattleRivalRes& resData);
  void StartEnterWuGuanLevel();

  // ---- from the protocol
  void UpdateWuGuanData(const net::CSNotifyWuGuanData& data);
  void UpdateWuGuanRobotData(const net::CSWuGuanRobotMaxRoleIdNotify& data);
  void UpdateWuGuanMatchPlayerData(const net::CSWuGuanGetMatchListRes& data);
  void UpdateQueryWuGuanUnitData(const net::CSWuGuanQueryDefenseListRes& data);
  void UpdateWuGuanMatchListData(const net::CSWuGuanBattleRecordRes& data);
  void UpdataWuGuanLastTopThreeData(const net::CSWuGuanLastTopThreeRes& data);

  // The working copy while a window edits it; its entries are copies.
  std::vector<WuGuanSlotData> TempSlotDatalist;
  int32_t TotalWuGuanBattleCnt = 0;
  int32_t TotalWuGuanChangeUnitCnt = 0;
  int32_t CurrReRandomSkillCnt = 0;
  int32_t CurrBattleWave = 0;

 private:
  bool UnitConditionMet(const ResDef::WuGuanUnitConfig& cfg) const;

  std::optional<net::CSNotifyWuGuanData> m_csNotifyWuGuanData;
  std::optional<net::CSWuGuanRobotMaxRoleIdNotify> m_csNotifyWuGuanRobotData;
  std::vector<WuGuanInfoData> m_wuGuanMatchPlayerList;
  // One entry per unit row and per slot row, in table order, for the life of the process.
  std::vector<WuGuanUnitData> m_dictWuGuanUnitData;
  std::vector<WuGuanSlotData> m_dictWuGuanSlotData;
  int32_t m_todayCanBuyChallengeCnt = 0;
  uint32_t m_wuGuanScore = 0;
  std::vector<WuGuanInfoData> m_wuGuanLastSeasonTopList;
  uint32_t m_maxRobotRoleId = 0;
  int32_t m_myWuGuanRank = 0;
  int32_t m_myTodayBattleCnt = 0;
  std::map<int32_t, std::vector<int32_t>> m_dictMyWuGuanUnLockUnitDatas;
  std::vector<WuGuanUnitData> m_tempUnitDatas;
  std::vector<const ResDef::WuGuanUnitConfig*> m_battleUnitCfgList;
  std::vector<BattleCore::LevelBoxSkillData> m_battleSkillList;
  WuGuanInfoData m_curBattleMatchPlayerData;
};

}  // namespace LumoGame
