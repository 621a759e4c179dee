#pragma once

// The co-op team of the role: the other members, the invitations received, the invite cool-down of each friend
// and the urge and refresh cool-downs, and the invite state of a friend. Times are whole server seconds; an end
// of 0 means no cool-down.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/team/TeamData.h"
#include "GameProto/net/Friend.h"
#include "GameProto/res/Chapter.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

// How a friend of the invite list can be asked to play.
enum class InviteTeammateUIState : int32_t {
  eNone = 0,
  eCantAssist = 1,  // never given
  eAssist = 2,
  eLevelLimit = 3,
  eSTMALimit = 4,
  eInBattle = 5,
  eWaiting = 6,
  eInvite = 7,
};

class TeamSys : public DataCenterModule<TeamSys>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { ClearData(); }

  // The pending invitations, in the map's order.
  std::vector<TeamInviteDataPtr> GetAllInviteList() const;
  void RemoveInviteData(uint64_t roleId);
  // The player presses (or lifts the finger from) the Accept or Refuse of an invitation. An invitation that runs
  // out under the finger is refused only once the finger lifts without answering it, so that a press begun in time
  // is not lost to the time-out passing before the release that makes it a tap.
  void HoldInviteData(uint64_t roleId, bool held);
  void HanldInviteFriendBattleRes(uint64_t roleId);
  int32_t GetInviteCoolTime(uint64_t roleId) const;
  int32_t GetMaxWaitingTime() const;
  // The friend's invite state; `friendData` is the friend list's record of that friend, or null.
  InviteTeammateUIState CalcState(const ContactsData* contact) const;

  void HandleOnUrge();
  bool CheckCanUrge(bool showTips) const;
  void HandleManualRefresh();
  bool CheckCanManualRefresh(bool showTips) const;
  int32_t GetManualRefreshCD() const { return m_manualRefreshCD; }
  void HandleAutoRefresh();
  bool CheckCanAutoRefresh() const;

  bool IsInTeam() const { return !m_teammateDatas.empty(); }
  const std::vector<TeammateData>& GetTeammateDatas() const { return m_teammateDatas; }
  const TeammateData* GetTeammateDataByRoleId(uint64_t roleId) const;
  uint64_t GetTeammateRoleId() const { return IsInTeam() ? m_teammateDatas.front().RoleId : 0; }
  bool IsTeammate(uint64_t roleId) const { return roleId != 0 && roleId == GetTeammateRoleId(); }
  uint32_t GetTeammateFightVal() const { return IsInTeam() ? m_teammateDatas.front().FightVal : 0; }
  bool IsSelfCaptain() const { return m_isSelfCaptain; }
  int32_t getmySelfSeatID() const { return m_seatindex; }
  int32_t LevelID() const { return m_levelID; }
  bool HaveExtraAwardTimes() const { return false; }
  bool CanGetExtraAward() const { return IsInTeam() && GetTeammateFightVal() == 0; }

  bool NotAcceptInvite = false;
  bool CloseInviteVibrate = false;
  bool CloseHurtVibrate = false;
  bool InitBattle = false;
  void SetPlayerCountCache(int32_t count) { m_playerCountCache = count; }
  int32_t PlayerCountCache() const { return m_playerCountCache; }

  // The pushes, as the session delivers them.
  void AddInviteData(const net::CSNotifyInviteBattle& notify);
  void OnNotifyTeamPlayerData(const net::CSNotifyTeamPlayerData& notify);
  void OnNotifyUrgeBattleStart(const net::CSNotifyUrgeBattleStart& notify);
  void OnNotifyRefuseInviteBattle(const net::CSNotifyRefuseInviteBattle& notify);

  void ClearData();
  // The chapter row of a level, or null when the level or its chapter has no row.
  static const ResDef::ChapterConfig* GetLevelChapterCfg(int32_t levelId);

 private:
  // The vibration switches, from the device's settings.
  void LoadVibrationSwitches();
  template <class Rec, void (TeamSys::*Member)(const Rec&)>
  void HandleAsItComes(int32_t /*result*/, net::CSPkg* msg) {
    if (const Rec* record = msg != nullptr ? msg->Body.Get<Rec>() : nullptr) {
      (this->*Member)(*record);
    }
  }
  void OnSelectChapter(uint32_t chapterId, ResDef::LevelDifficultType difficulty, ResDef::ChapterType chapterType);
  void OnInviteTimeout(uint64_t roleId);
  void DestroyInviteTimers();
  void SwitchLevelForChapter(int32_t levelDiffcult);
  static bool CoolDownOver(int32_t end);

  std::map<uint64_t, int32_t> m_cacheInviteCoolTime;
  lumo::OrderedMap<uint64_t, TeamInviteDataPtr> m_inviteDatas;
  int32_t m_urgeCD = 0;
  int32_t m_manualRefreshCD = 0;
  int32_t m_autoRefreshCD = 0;
  int32_t m_levelID = 0;
  std::vector<TeammateData> m_teammateDatas;
  bool m_isSelfCaptain = false;
  int32_t m_seatindex = 0;
  int32_t m_playerCountCache = 0;
};

}  // namespace LumoGame
