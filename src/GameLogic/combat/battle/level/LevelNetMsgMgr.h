#pragma once

// The level's requests, pushes and answers: start, enter, finish (with the recorded battle), relive, re-roll and
// the level's side pushes. Its handlers are registered when it is first created, before the role logs in.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/CSPkg.h"
#include "Support/Callback.h"

namespace net {
struct CSNotifyLevelAttrKvData;
struct CSNotifyUnFinishLevelData;
struct CSNotifyLearnSkill;
struct CSStartLevelRes;
struct CSNotifyEnterLevel;
struct CSFinLevelRes;
struct CSNotifyLevelRoomStatus;
struct CSRefuseReconnectLevelRes;
struct CSNotifyTeammateFinLevel;
struct CSNotifyGifData;
struct CSLevelNotifyGif;
struct CSNotifyWorldBossData;
struct CSNotifyPlayerWorldBossData;
struct CSLevelReliveRes;
struct CSReRandLearnedSkillRes;
struct CSNotifyTourData;
struct CSDrawHangTourBootyRes;
struct CSDrawQuickTourBootyRes;
struct CSNotifyWorldBossActTime;
struct CSNotifyWuJingData;
struct CSNotifyXyRankChangeEvent;
struct CSBossReRandSkillRes;
struct CSBuyChallengeWJNumRes;
struct CSWuJingSaoDangRes;
struct CSLevelSaoDangRes;
struct CSWjReRandQuickLearnedSkillRes;
struct CSHellLevelReRandSkillRes;
struct CSHellLevelConfirmSkillRes;
}  // namespace net

namespace LumoGame {

class LevelNetMsgMgr : public NetMgrBase, public Singleton<LevelNetMsgMgr> {
 public:
  LevelNetMsgMgr();

  // False when the request could not be sent (no connection): no answer will come.
  bool StartLevelReq(int32_t levelID, int32_t levelDiffclut);
  void RequestContinueLevel();
  void GiveUpContinueLevel(int32_t level);
  void QueryUnFinishBattle();
  void ReqForceReEnterLevel();
  // Builds and sends the finish request 4254; the package sent, or nothing when the report cannot be filled.
  std::optional<net::CSPkg> FinLevelReq(int32_t reason);
  // The client's own answer to a report it could not write (its record past the format's bounds): the server never
  // heard of the battle's end, so it is left unpaid with that word.
  static net::ProtoResult UnwrittenReport();
  void ReliveReq(int32_t stage, int32_t mapID, lumo::Callback<void()> onReliveRes);
  void LevelReRandomSkillReq(int32_t levelid);
  void ReportLevelRunDataReq(int32_t hp, int64_t mp, int32_t autoReliveNum, int32_t shield, int32_t noDeathCount);

  // The finish answer is accepted only while the level waits for it; see the definition.
  void FinLevelRes(int32_t result, net::CSPkg* msg);
  // The tour's claims: the accrued idle rewards, and a fast tour paid with stamina.
  void DrawHangTourBootyReq();
  void DrawQuickTourBootyReq();
  // The battle expressions: show one over the own character, or unlock a paid one.
  void SendLevelEmjioReq(int32_t gifId);
  void SendLevelEmjioUnlockReq(int32_t gifId);
  // The world boss: buy another fight, re-roll the offered skills.
  void SendBuyBossBattleCountReq();
  void ReqBossReRandSkillReq();
  // The endless waves: buy a challenge, sweep, re-roll the start skills.
  void BuyChallengeWJNumReq();
  void SendCSWuJingSaoDangReq();
  // One sweep run of a won level; each answer adds its rewards to the sweep window's list.
  void SendLevelSaoDangReq(uint32_t levelId, int32_t difficulty);
  void EndlessReRandomSkillReq();
  // The hell level's skill offer of the event `gid`: re-roll it, or take it.
  void HellLevelReRandSkillReq(uint32_t gid);
  void HellLevelConfirmSkillReq(uint32_t gid);

 private:
  void HandleNotifyAttrKvData(const net::CSNotifyLevelAttrKvData& data);
  void HandleNotifyUnfinishLevelData(const net::CSNotifyUnFinishLevelData& data);
  void NotifyLearnSkill(const net::CSNotifyLearnSkill& data);
  void HandleStartLevelRes(const net::CSStartLevelRes& data);
  void HandleNotifyEnterLevel(const net::CSNotifyEnterLevel& data);
  void HandleNotifyRoomStatus(const net::CSNotifyLevelRoomStatus& data);
  void GiveUpContinueLevelRes(const net::CSRefuseReconnectLevelRes& data);
  void HandleNotifyTeammateFinLevel(const net::CSNotifyTeammateFinLevel& data);
  void NotifyLevelEmjioDataRes(const net::CSNotifyGifData& data);
  // A player of the battle shows a battle emoji.
  void NotifyLevelEmjioRes(const net::CSLevelNotifyGif& data);
  void OnReRandomSkillRes(const net::CSReRandLearnedSkillRes& res);
  void NotifyWorldBossDataRes(const net::CSNotifyWorldBossData& data);
  void NotifyPlayerWorldBossData(const net::CSNotifyPlayerWorldBossData& data);
  void NotifyWorldBossActTime(const net::CSNotifyWorldBossActTime& data);
  void NotifyTourData(const net::CSNotifyTourData& data);
  void NotifyWuJinData(const net::CSNotifyWuJingData& data);
  void NotifyXyRankChange(const net::CSNotifyXyRankChangeEvent& record);
  void OnBossReRandSkill(const net::CSBossReRandSkillRes& res);
  void OnBuyChallengeWJNum(const net::CSBuyChallengeWJNumRes& res);
  void OnWuJingSaoDang(const net::CSWuJingSaoDangRes& res);
  void OnLevelSaoDang(const net::CSLevelSaoDangRes& res);
  void OnLevelSaoDangRefused();
  void OnEndlessReRandomSkill(int32_t result, net::CSPkg* msg);
  void OnHellLevelReRandSkill(const net::CSHellLevelReRandSkillRes& res);
  void OnHellLevelConfirmSkill(const net::CSHellLevelConfirmSkillRes& res);
  void OnDrawHangTourBooty(const net::CSDrawHangTourBootyRes& res);
  void OnDrawQuickTourBooty(const net::CSDrawQuickTourBootyRes& res);
};

}  // namespace LumoGame
