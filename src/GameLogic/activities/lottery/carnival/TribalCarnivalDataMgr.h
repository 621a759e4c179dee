#pragma once

// The tribal carnival's configuration and the role's state, as the server pushed them: the sign-in days, the gift
// packs and their prize boxes, the lottery wheel with its milestones and tasks, the exchange rewards and the
// carnival parameters. It answers the carnival windows' questions and their red points.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace LumoGame {

class TribalCarnivalDataMgr : public DataCenterModule<TribalCarnivalDataMgr> {
 public:
  // Login states that the server never sends: a day after the current one, and the current day without an entry.
  static constexpr int32_t kLaterDay = -1;
  static constexpr int32_t kCurrentDay = -2;
  static constexpr int32_t kNoParam = 2147483647;
  static constexpr int32_t kActivityType = 73;
  // The login states the server sends.
  static constexpr int32_t kMissed = 0;
  static constexpr int32_t kReady = 1;
  static constexpr int32_t kClaimed = 2;

  // A role's carnival is its own: the next role sees none of it before its own pushes.
  void OnRoleLogout() override;

  void UpdateTribalCarnivalCfg(const net::CSNotifyTribalCarnivalCfg& cfg);
  void UpdateTribalCarnivalData(const net::CSNotifyTribalCarnivalData& data);

  const net::CSTCLoginEntry* GetLoginDataByDay(int32_t day) const;
  int32_t GetLoginStateByDay(int32_t day) const;
  int32_t GetCurrentGotLoginDay() const;
  bool CheckSevenLoginRedPoint() const;
  const net::CSTCGiftEntry* GetGiftEntry(int32_t giftId) const;
  const net::CSTCGiftBootyCfgEntry* GetTribalCarnivalGiftBootyData(int32_t bootyId) const;
  bool IsMilestoneAwardGotten(int32_t milestone) const;
  net::CSTCTaskEntry GetTaskDataByTaskId(int32_t taskId) const;
  bool CheckTaskRedPoint() const;
  bool HaveLotteryRed() const;
  int32_t GetTCExchangeCntByRwardID(int32_t bootyId) const;
  bool HaveExchangeReward() const;
  int32_t GetExchangeActivitySurplusTime() const;
  int32_t GetParamCfgByFundID(net::TribalCarnivalParam funcId) const;

  const net::CSTCLoginCfg& LoginCfg() const { return m_loginCfg; }
  const net::CSTCGiftCfg& GiftCfg() const { return m_giftCfg; }
  const net::CSTCLotteryCfg& LotteryCfg() const { return m_lotteryCfg; }
  // None before the first lottery state.
  const std::optional<net::CSTCLotteryData>& LotteryData() const { return m_lotteryData; }
  // Tickets, draws and the state of the milestones as the pages read them: 0 and nothing taken before the first
  // lottery state.
  int32_t LotteryTicket() const { return m_lotteryData ? m_lotteryData->LotteryTicket : 0; }
  int32_t AllLotteryCnt() const { return m_lotteryData ? m_lotteryData->AllLotteryCnt : 0; }
  const std::vector<net::CSTCLotteryCfgEntry>& LotteryEntry() const { return m_lotteryEntry; }
  const std::vector<net::CSTCTaskEntry>& TaskEntry() const { return m_taskEntry; }
  // The task window sorts this list in place.
  std::vector<net::CSTCTaskCfgEntry>& TaskCfgEntry() { return m_taskCfgEntry; }
  const std::vector<net::CSTCExchangeAwardCfgEntry>& ExchangeAwardCfg() const { return m_cstcExchangeAwardCfg; }
  int32_t ExchangeScore() const { return m_exchangeScore; }
  const std::vector<net::CSTCLoginEntry>& LoginList() const { return m_loginList; }
  uint32_t ActLoginCurrentDay() const { return m_actLoginCurrentDay; }
  void SetActLoginCurrentDay(uint32_t day) { m_actLoginCurrentDay = day; }
  bool HasGiftRedPoint() const { return m_hasGiftRedPoint; }
  void SetHasGiftRedPoint(bool value) { m_hasGiftRedPoint = value; }

 private:
  void UpdateTribalCarnivalLoginCfg(const net::CSTCLoginCfg& cfg);
  void UpdateTribalCarnivalGiftCfg(const net::CSTCGiftCfg& cfg);
  void UpdateTribalCarnivalLotteryCfg(const net::CSTCLotteryCfg& cfg);
  void UpdateTribalCarnivalExchangeCfg(const net::CSTCExchangeBootyCfg& cfg);
  void UpdateTribalCarnivalParamCfg(const std::vector<net::CSTCParamCfg>& params);
  void UpdateTribalCarnivalLoginData(const net::CSTCLoginData& data, bool isAll);
  void UpdateTribalCarnivalGiftData(const net::CSTCGiftData& data, bool isAll);
  void UpdateTribalCarnivalLotteryData(const net::CSTCLotteryData& data, bool isAll);
  void UpdateTribalCarnivalExchangeData(const net::CSTCExchangeBootyData& data, bool isAll);

  net::CSTCLoginCfg m_loginCfg;
  std::map<int32_t, net::CSTCLoginEntry> m_dicloginList;
  std::vector<net::CSTCLoginEntry> m_loginList;
  uint32_t m_actLoginCurrentDay = 0;
  net::CSTCGiftCfg m_giftCfg;
  std::vector<net::CSTCGiftEntry> m_giftData;
  bool m_hasGiftRedPoint = false;
  net::CSTCLotteryCfg m_lotteryCfg;
  std::vector<net::CSTCLotteryCfgEntry> m_lotteryEntry;
  std::vector<net::CSTCTaskCfgEntry> m_taskCfgEntry;
  std::optional<net::CSTCLotteryData> m_lotteryData;
  std::vector<net::CSTCMilestoneEntry> m_milestoneEntry;
  std::vector<net::CSTCTaskEntry> m_taskEntry;
  std::vector<net::CSTCExchangeAwardCfgEntry> m_cstcExchangeAwardCfg;
  std::map<int32_t, int32_t> m_cstcExchangeAwardData;
  int32_t m_exchangeScore = 0;
  std::vector<net::CSTCParamCfg> m_paramCfg;
};

// The carnival pages' short form.
inline TribalCarnivalDataMgr& CarnivalData() { return TribalCarnivalDataMgr::Instance(); }

}  // namespace LumoGame
