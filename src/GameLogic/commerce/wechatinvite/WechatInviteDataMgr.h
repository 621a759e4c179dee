#pragma once

// The mini-game edition's share and invitation tasks: the pushed configuration (parameters, the daily-share,
// invite-count and chapter tiers, the share cards) and the role's progress and claims, with the red-point rules
// of the share-activity page. Its net module clears both at logout.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventWechatInvite.h"

namespace LumoGame {

// The kind of a shared card, sent in the launch query.
enum class WXShellType : uint32_t {
  None = 0,
  TYPE_ACTIVITYSHELL = 1,
  TYPE_FASHION = 2,
  TYPE_WEAPON = 3,
  TYPE_WING = 4,
  TYPE_HORSE = 5,
  TYPE_ACHIEVE = 6,
  TYPE_TEAM = 7,
  TYPE_GROUP_BUY = 8,
};

class WechatInviteDataMgr {
 public:
  static WechatInviteDataMgr& Instance();

  void UpdateCfg(const net::CSNotifyWechatInviteCfg& cfg);
  void UpdateData(const net::CSNotifyWechatInviteData& data);
  void ClearCfg();
  void ClearPlayerData();
  void ClearData() {
    ClearCfg();
    ClearPlayerData();
  }

  const std::vector<net::CSWechatInviteDailyTaskCfgEntry>& GetDailyTaskCfgList() const { return m_dailyTaskCfgList; }
  const std::vector<net::CSWechatInviteInviteCfgEntry>& GetInviteCfgList() const { return m_inviteCfgList; }
  const std::vector<net::CSWxInviteFinChapterCfgEntry>& GetFinChapterCfgList() const { return m_finChapterCfgList; }
  bool CheckDailyTaskHasTake(uint32_t shareCount) const;
  bool CheckInviteRewardHasTake(uint32_t inviteCount) const;
  size_t GetInvitePlayerCount() const { return m_invitePlayerMaxChapterList.size(); }
  bool GetFinChapterAwardHasTake(int32_t chapterId, uint32_t reachNum) const;
  size_t GetFinChapterPlayerCnt(int32_t chapterId) const;
  bool ShowDailyTaskRed() const;
  bool ShowInviteTaskRed() const;
  bool ShowFinChapterTaskRed() const;
  // A share card of the kind, drawn at random, or none.
  std::optional<net::CSWechatInviteShowCfgEntry> GetRandomInviteShowCfg(WXShellType type) const;
  const net::CSWechatInviteShowCfgEntry* ShowCfg(int32_t id) const;

  int32_t DailyMaxShareCount = 0;
  bool IsShowDailyTask = false;
  bool IsShowInviteTask = false;
  bool IsShowFinChapterTask = false;
  uint32_t TodayShareCount = 0;

 private:
  std::vector<net::CSWechatInviteDailyTaskCfgEntry> m_dailyTaskCfgList;
  std::vector<net::CSWechatInviteInviteCfgEntry> m_inviteCfgList;
  std::vector<net::CSWxInviteFinChapterCfgEntry> m_finChapterCfgList;
  std::map<int32_t, net::CSWechatInviteShowCfgEntry> m_inviteShowCfgDic;
  std::map<uint32_t, std::vector<net::CSWechatInviteShowCfgEntry>> m_typeInviteShowCfgDic;
  std::vector<int32_t> m_invitePlayerMaxChapterList;
  std::vector<uint32_t> m_dailyTaskRewardRecordList;
  std::vector<uint32_t> m_inviteRewardRecordList;
  std::vector<net::CSFinChapterRewardEntry> m_finChapterRewardRecodeList;
};

class WechatInviteNetMgr : public DataCenterModule<WechatInviteNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { WechatInviteDataMgr::Instance().ClearData(); }

  void ReqWechatInviteShareSuccess();
  void ReqInviteDailyTaskReward(uint32_t shareCount);
  void ReqInviteReward(uint32_t inviteCount);
  void ReqFinChapterReward(uint32_t chapterId, uint32_t reachNum);

 private:
  void OnCfg(const net::CSNotifyWechatInviteCfg& push) { WechatInviteDataMgr::Instance().UpdateCfg(push); }
  void OnData(const net::CSNotifyWechatInviteData& push) { WechatInviteDataMgr::Instance().UpdateData(push); }
};

}  // namespace LumoGame
