#pragma once

// The player's sect state as the server pushes it: membership and office, donations, cultivation, salary, the
// running task, the NPCs met with their favour, the sect log, the office record and history, today's talk counts and
// the encounters; the one-second timer that watches the task and cultivation red points; and every question the
// sect windows ask of that state. It sends nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/sects/sect/MenPaiTypes.h"
#include "GameProto/net/Sect.h"
#include "GameProto/res/Sect.h"

namespace LumoGame {

class ActorAttrImpactMgr;

// The role last seen in a sect on this device, for the join view's red note; one record for every role.
class GongfaSaveData : public BaseClientData {
 public:
  static constexpr std::string_view kName = "GongfaSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;

  int64_t m_haveShowRedNoteRoleID = 0;
};

class MenPaiDataMgr : public DataCenterModule<MenPaiDataMgr>, public NetMgrBase {
 public:
  static constexpr uint32_t DailyQingAnCntLimit = 1;
  static constexpr uint32_t DailySvrTalkNpcCntLimit = 1;
  static constexpr int32_t m_maxStrNum = 10;

  void Init() override;
  void OnRoleLogout() override;
  void OnLoginData();
  void ClearData();

  // The pushes, public for the tests that feed them.
  void OnNotifyMenPaiData(const net::CSNotifyMenPaiData& push);
  void OnNotifyMenPaiGongXian(const net::CSNotifyMenPaiGongXian& push);
  void OnNotifyMenPaiQiyu(const net::CSNotifyMenPaiQiYu& push);
  void OnTimer();

  uint32_t GetCurMenPaiId() const;
  uint32_t GetCurMenPaiOfficeLv() const;
  bool isInMenPai() const { return GetCurMenPaiId() != 0; }
  std::string GetCurMenPaiName() const;
  uint32_t GetCurMenPaiGongXian() const { return m_svrGongXian; }
  const ResDef::MenPaiOfficeConfig* GetCurOfficeCfg() const;
  bool CheckMenPaiUnlock(uint32_t menPaiId) const;
  bool CheckShowAddTip(uint32_t menpaiID) const;
  uint32_t GetMenPaiOffice(uint32_t menpaiID) const;

  // Donations left today; -1 for a kind without a daily limit.
  int32_t GetDonateLeftCnt(uint32_t donateType) const;
  bool CanGetFenglu() const { return m_svrMenpaiFengluData && m_svrMenpaiFengluData->TodayFenglu == 0; }

  bool IsDoingTask(uint32_t taskId) const { return taskId != 0 && taskId == GetDoingTaskId(); }
  uint32_t GetDoingTaskId() const { return m_svrMenpaiTaskData ? m_svrMenpaiTaskData->TaskID : 0; }
  bool IsTaskComplete() const;
  uint32_t GetTaskStartTime(uint32_t taskId) const;

  bool IsInXiuLian() const { return m_svrMenpaiXiuLianData && m_svrMenpaiXiuLianData->StartXiuLianTime != 0; }
  const net::CSMenPaiXiuLianData* GetXiuLianData() const {
    return m_svrMenpaiXiuLianData ? &*m_svrMenpaiXiuLianData : nullptr;
  }
  bool CheckXiuLianCnt() const;

  const net::CSMenPaiNpcEntry* GetNcpData(uint32_t npcId) const;
  const std::vector<net::CSMenPaiNpcEntry>& GetAllNcpData() const { return m_svrMenpaiNpcDataList; }
  uint32_t GetSendGiftCnt(uint32_t npcId) const;
  bool MenPaiNpcIsMeet(uint32_t npcId) const { return GetNcpData(npcId) != nullptr; }
  bool MenPaiNpcIsUnlock(uint32_t npcId) const;
  bool MenPaiNpcIsLastGift(uint32_t npcId) const;
  bool HasGiftInBag() const;

  // The acquaintance list of a filter (a MenPaiYRLShaiXuanType), in acquaintance order.
  std::vector<net::CSMenPaiNpcEntry> GetAllNpcData(uint32_t type) const;
  void SortList(std::vector<net::CSMenPaiNpcEntry>& list) const;
  ActorAttrImpactMgr GetAllNpcAttrs(const std::vector<net::CSMenPaiNpcEntry>* npcList) const;

  bool IsCanQingAn() const { return m_todayQingAnCnt < DailyQingAnCntLimit; }
  bool IsCanReqTalk(uint32_t npcId) const;
  void CountNpcTalk(uint32_t npcId) { ++m_npcTalkTimes[npcId]; }
  bool IsCanTalk(uint32_t npcId) const;
  bool CheckTalkRedPoint(uint32_t npcId) const;

  std::vector<const ResDef::MenPaiNpcHaoGanConfig*> GetHasRewardHaoGanConfigList(uint32_t npcId) const;
  NpcHaoGanDuRewardState GetNpcHaoGanDuRewardState(uint32_t npcId, uint32_t targetHaoGanLv) const;
  bool HasNpcReward(uint32_t npcId) const;
  bool IsShowGiftUiRewardRed(uint32_t npcId) const;
  bool IsShowNpcRed(uint32_t npcId) const;
  void HideYourenluRed();
  bool CheckMenPaiYourenluRed() const;

  // Null when no encounter is stored; else the open ones in stored order.
  std::optional<std::vector<net::CSMenPaiQiYuEntry>> GetUnFinishEncouterList() const;
  bool CheckMenPaiEncouterEntrence() const;
  std::optional<net::CSBootyAwardList> GetBootyAwardListsByQiYuId(uint32_t id) const;
  const net::CSMenPaiQiYuEntry* CheckQiyuEntry(uint32_t qiyuId) const;

  const std::vector<net::CSMenPaiEventEntry>& EventList() const { return m_svrMenpaiEventDataList; }
  uint32_t DailySvrTalkTotleCntLimit() const { return m_dailySvrTalkTotleCntLimit; }
  uint32_t DailyNpcTalkCnt() const { return m_dailyNpcTalkCnt; }

 private:
  void ApplyBase(const net::CSMenPaiBaseData& data);
  void ApplyNpcData(const net::CSMenPaiNpcData& data);
  void ApplyOfficeRecord(const net::CSMenPaiOfficeRecordData& data);
  void StopTimer();

  uint32_t m_svrGongXian = 0;
  std::optional<net::CSMenPaiBaseData> m_svrMenpaiBaseData;
  std::optional<net::CSMenPaiDonateData> m_svrMenpaiDonateData;
  std::optional<net::CSMenPaiXiuLianData> m_svrMenpaiXiuLianData;
  std::optional<net::CSMenPaiFengluData> m_svrMenpaiFengluData;
  std::optional<net::CSMenPaiTaskData> m_svrMenpaiTaskData;
  std::map<uint32_t, uint32_t> m_svrMenPaiZhiWuDataDic;
  std::vector<net::CSMenPaiNpcEntry> m_svrMenpaiNpcDataList;
  uint32_t m_todayTalkCnt = 0;
  uint32_t m_todayQingAnCnt = 0;
  uint32_t m_todayShuangXiuCnt = 0;
  std::vector<net::CSMenPaiEventEntry> m_svrMenpaiEventDataList;
  std::vector<net::CSShuangXiuRecordEntry> m_shuangXiuEventData;
  std::vector<uint32_t> m_historyMenPaiList;
  std::vector<uint32_t> m_oldMenPaiIDList;
  std::map<uint32_t, int32_t> m_npcTalkTimes;
  std::vector<net::CSMenPaiQiYuEntry> m_qiyuEntries;
  bool m_isHasShowedRed = false;
  bool m_lastXiuLianRed = false;
  bool m_lastTaskRed = false;
  uint32_t m_dailySvrTalkTotleCntLimit = 3;
  uint32_t m_dailyNpcTalkCnt = 3;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
