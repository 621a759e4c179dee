/*
 * Carries the level's traffic between the server and the battle. The constructor binds the
 * server's pushes to handlers, and these pass the records on to the battle host, to the mode data
 * managers or to the UI found through GameEvent. Requests go out through Send when no answer is
 * awaited here, or through Request with a handler for the accepted answer. The class holds no
 * state of its own: whether an answer still counts is read from the host and the level status. The
 * finish exchange is the strictest one, since FinLevelReq fills and sends the report and
 * FinLevelRes accepts an answer only in the waiting status.
 */
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/endless/EndlessSweepHintUI.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"

#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameLogic/modes/hell/HellLevelDataMgr.h"
#include "GameProto/net/Tour.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"
#include "GameProto/net/EndlessWave.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/net/WorldBoss.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

namespace {

// Upper bound on the skill entries in a finish report; FinLevelReq stops adding once it is
// reached.
constexpr int32_t kMaxFinSkills = 50;
constexpr AdType kAdSign = static_cast<AdType>(9);

// Gives the host only while a battle is running, so callers cover "no host" and "host idle" with
// one null check. Handlers that must also work outside a battle, such as the enter-level push,
// call GetLevelBattleHost directly.
ILevelBattleHost* InBattleHost() {
  ILevelBattleHost* host = GetLevelBattleHost();
  return host && host->IsInBattle() ? host : nullptr;
}

// The hell level's first offer comes unasked, as the answer record of a re-roll with no re-roll done; an answer
// to a re-roll (it carries the request's echo) is the request's own.
void NotifyHellLevelOffer(int32_t result, net::CSPkg* msg) {
  // Three conditions must hold before the record is read: no transport error, a package present,
  // and an echo of zero. An answer to HellLevelReRandSkillReq has a non-zero echo and is dropped
  // here, otherwise the same offer would be handled twice, once here and once in
  // OnHellLevelReRandSkill.
  const auto* offer =
      result == 0 && msg != nullptr && msg->Head.Echo == 0 ? msg->Body.Get<net::CSHellLevelReRandSkillRes>() : nullptr;
  if (offer != nullptr && offer->Result.Ret == 0) HellLevelDataMgr::Instance().HandleOffer(offer->EventData);
}

// Running out of time counts as finished but not won, and killing all monsters as both. With any
// other reason both flags are false, so the server sees a battle that was broken off.
void FillEndFlags(net::CSFinLevelReq& req, int32_t reason) {
  req.IsFin = reason == static_cast<int32_t>(BattleCore::BattleEndReason::Reason_TimeOver) ||
              reason == static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster);
  req.IsWin = reason == static_cast<int32_t>(BattleCore::BattleEndReason::Reason_KillAllMonster);
}

}  // namespace

// Handlers must be bound before the first push arrives, since a record without a handler has
// nowhere to go. OnPush handlers receive the typed record, while OnCmd hands FinLevelRes the raw
// result and package, because that method has to treat a refused finish itself instead of losing
// it.
LevelNetMsgMgr::LevelNetMsgMgr() {
  OnPush<net::CSNotifyLevelAttrKvData>(&LevelNetMsgMgr::HandleNotifyAttrKvData);
  OnPush<net::CSNotifyUnFinishLevelData>(&LevelNetMsgMgr::HandleNotifyUnfinishLevelData);
  OnPush<net::CSNotifyLearnSkill>(&LevelNetMsgMgr::NotifyLearnSkill);
  OnPush<net::CSStartLevelRes>(&LevelNetMsgMgr::HandleStartLevelRes);
  OnPush<net::CSNotifyEnterLevel>(&LevelNetMsgMgr::HandleNotifyEnterLevel);
  OnCmd(net::CSFinLevelRes::kCmd, &LevelNetMsgMgr::FinLevelRes);
  OnPush<net::CSNotifyLevelRoomStatus>(&LevelNetMsgMgr::HandleNotifyRoomStatus);
  OnPush<net::CSRefuseReconnectLevelRes>(&LevelNetMsgMgr::GiveUpContinueLevelRes);
  OnPush<net::CSNotifyTeammateFinLevel>(&LevelNetMsgMgr::HandleNotifyTeammateFinLevel);
  OnPush<net::CSLevelNotifyGif>(&LevelNetMsgMgr::NotifyLevelEmjioRes);
  OnPush<net::CSNotifyGifData>(&LevelNetMsgMgr::NotifyLevelEmjioDataRes);
  OnPush<net::CSNotifyWorldBossData>(&LevelNetMsgMgr::NotifyWorldBossDataRes);
  OnPush<net::CSNotifyPlayerWorldBossData>(&LevelNetMsgMgr::NotifyPlayerWorldBossData);
  OnPush<net::CSNotifyWorldBossActTime>(&LevelNetMsgMgr::NotifyWorldBossActTime);
  OnPush<net::CSNotifyTourData>(&LevelNetMsgMgr::NotifyTourData);
  OnPush<net::CSNotifyWuJingData>(&LevelNetMsgMgr::NotifyWuJinData);
  OnPush<net::CSNotifyXyRankChangeEvent>(&LevelNetMsgMgr::NotifyXyRankChange);
  // Registered on the client directly because the handler needs the package head to read the echo,
  // which a typed OnPush handler does not receive. The same command also answers the re-roll
  // request, so both paths see this record type.
  GameClient::Instance().RegCmdHandle(
      net::CSHellLevelReRandSkillRes::kCmd,
      CSMsgDelegate(this, [](int32_t result, net::CSPkg* msg) { NotifyHellLevelOffer(result, msg); }));
}

void LevelNetMsgMgr::NotifyLevelEmjioRes(const net::CSLevelNotifyGif& data) {
  // The check comes before Instance(), so an expression that arrives when no actor manager exists
  // is simply dropped. The cast below drops a role that is not in the battle as well as an actor
  // that is not a player.
  if (!ActorManager::HasInstance()) return;
  if (auto* player = dynamic_cast<GamePlayer*>(ActorManager::Instance().GetActorByRoleID(data.RoleID)))
    player->HandEmjio(data.GifID);
}

void LevelNetMsgMgr::HandleNotifyAttrKvData(const net::CSNotifyLevelAttrKvData& data) {
  // Attribute data belongs to the running battle's run data, so a push that arrives outside a
  // battle is discarded and not kept for the next one.
  if (ILevelBattleHost* host = InBattleHost()) host->RunDatas().SetAttrKvData(data);
}

// Decides what becomes of a level the server still holds open. In a running single-player battle
// the client asks to continue it. In a running multi-player battle it leaves first and then caches
// the record for the common UI. With no battle running, a single-player level is given up at once,
// while a multi-player one is cached. So the record's own multi-player flag matters only when no
// battle runs; otherwise the host's mode decides.
void LevelNetMsgMgr::HandleNotifyUnfinishLevelData(const net::CSNotifyUnFinishLevelData& data) {
  ILevelBattleHost* host = InBattleHost();
  if (host && !host->IsMultiPlayer()) {
    RequestContinueLevel();
    return;
  }
  if (host) {
    // Leaving comes before the caching below, so the common UI gets the record when the old battle
    // has already been told to end.
    host->LeaveBattle(true);
  } else if (data.IsMultilPlayerLevel == 0) {
    BLogger::Warning("[Battle]auto give up Unfinish Level:{0}", data.LevelID);
    // Nobody is asked here: the level is refused by its ID and the record is not cached, hence the
    // warning in the log.
    GiveUpContinueLevel(data.LevelID);
    return;
  }
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->CacheUnFinishLevelData(data);
}

void LevelNetMsgMgr::NotifyLearnSkill(const net::CSNotifyLearnSkill& data) {
  // The record is filed under the role that learned the skill, so in a multi-player battle
  // teammates' skills arrive here as well as the own ones.
  if (ILevelBattleHost* host = InBattleHost()) host->RunDatas().LearnSkill(data.RoleID, data);
}

// A failure was shown as a tip by the push guard; success waits for the enter-level push.
void LevelNetMsgMgr::HandleStartLevelRes(const net::CSStartLevelRes& /*data*/) {}

void LevelNetMsgMgr::HandleNotifyEnterLevel(const net::CSNotifyEnterLevel& data) {
  // Uses the plain host and not InBattleHost, because this push is what starts the battle:
  // requiring a running one would discard every start.
  if (ILevelBattleHost* host = GetLevelBattleHost()) host->StartLevel(data);
}

void LevelNetMsgMgr::HandleNotifyRoomStatus(const net::CSNotifyLevelRoomStatus& data) {
  // The host compares the room status with its own state. Without a battle there is nothing to
  // compare, so the push is only logged.
  if (ILevelBattleHost* host = InBattleHost()) {
    host->CheckServerStatusMatch(data);
  } else {
    BLogger::Info("client not in battle");
  }
}

void LevelNetMsgMgr::GiveUpContinueLevelRes(const net::CSRefuseReconnectLevelRes& /*data*/) {}

void LevelNetMsgMgr::HandleNotifyTeammateFinLevel(const net::CSNotifyTeammateFinLevel& data) {
  ILevelBattleHost* host = InBattleHost();
  // Only a multi-player battle has teammates to finish, so in a single-player battle the push is
  // ignored.
  if (host && host->IsMultiPlayer()) host->TeammateFinLevel(data.QuitRoleID);
}

void LevelNetMsgMgr::NotifyLevelEmjioDataRes(const net::CSNotifyGifData& data) {
  LevelEmjioDataMgr::Instance().UpdataEmjioList(data);
}

void LevelNetMsgMgr::NotifyWorldBossDataRes(const net::CSNotifyWorldBossData& data) {
  ILevelBattleHost* host = GetLevelBattleHost();
  // The data is kept even when no level host exists; level ID 0 then stands for "no level
  // running".
  WorldBossState::Instance().HandWorldBossData(data, host ? host->RunningLevelId() : 0);
}

void LevelNetMsgMgr::NotifyPlayerWorldBossData(const net::CSNotifyPlayerWorldBossData& data) {
  WorldBossState::Instance().HandPlayerData(data);
}

// The result tells only whether the request went out. The battle itself starts later, when the
// enter-level push reaches HandleNotifyEnterLevel, so a caller must not take true as a started
// level.
bool LevelNetMsgMgr::StartLevelReq(int32_t levelID, int32_t levelDiffclut) {
  return Send(net::CSStartLevelReq{.LevelID = levelID, .LevelDiffclut = levelDiffclut});
}

void LevelNetMsgMgr::RequestContinueLevel() { Send(net::CSContinueLevelReq{}); }

// The answer needs no work, as its handler GiveUpContinueLevelRes is empty; the caller can treat
// the level as dropped once this is sent.
void LevelNetMsgMgr::GiveUpContinueLevel(int32_t level) { Send(net::CSRefuseReconnectLevelReq{.LevelID = level}); }

void LevelNetMsgMgr::QueryUnFinishBattle() { Send(net::CSQueryUnFinishLevelData{}); }

void LevelNetMsgMgr::ReqForceReEnterLevel() { Send(net::CSForceEnterLevelReq{}); }

void LevelNetMsgMgr::ReportLevelRunDataReq(int32_t hp, int64_t mp, int32_t autoReliveNum, int32_t shield,
                                           int32_t noDeathCount) {
  // The skill editor's runs are not reported to the server.
  if (GameRuntime::IsSkillEditor()) return;
  net::CSReportLevelRunDataReq req;
  req.ActorRunData.Hp = hp;
  req.ActorRunData.Mp = mp;
  req.ActorRunData.AutoReliveNum = autoReliveNum;
  req.ActorRunData.Shield = shield;
  req.ActorRunData.NoDeathCount = noDeathCount;
  Send(std::move(req));
}

// Collects the battle's outcome from the host, sends it and returns the very package that was
// sent. An empty result means nothing went out, either because there is no host or because the
// start parameters could not be filled, so the caller must not wait for an answer then. The method
// does not set the level status; FinLevelRes accepts the answer only if the status is
// StatusWaitFinLevel by the time it arrives.
std::optional<net::CSPkg> LevelNetMsgMgr::FinLevelReq(int32_t reason) {
  ILevelBattleHost* host = GetLevelBattleHost();
  if (!host) return std::nullopt;
  net::CSFinLevelReq req;
  req.BattleGID = host->GID();
  FillEndFlags(req, reason);
  // A reference into the request, not a copy: everything written to data lands in the package. It
  // must not be used after the request is moved into BuildCSMsg below.
  net::CSLevelFinStageClientData& data = req.ClientData;
  // Fills the start parameters, the recorded input and the check data in one call. A failure
  // returns before anything is sent, so the server never receives a half-filled report.
  if (!host->FillCSLevelStartParam(data.StartParam, data.InputData, data.PlayerRunCheckData)) {
    BLogger::Warning("FillCSLevelStartParam failed: {0}", false);
    return std::nullopt;
  }
  data.BattleVersion = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::BattleVersion));
  data.LastTime = static_cast<uint32_t>(host->GetBattleTime());
  data.PauseTime = host->TakePauseTime();
  data.RemainTime = host->GetRemainTime();
  for (const auto& [skillId, level] : host->GetPlayerSkillParams()) {
    // The check comes before the push, so the list ends at exactly kMaxFinSkills entries. With 60
    // skills the first 50 in the host's order are reported and the other 10 are left out.
    if (data.SkillData.size() >= kMaxFinSkills) break;
    data.SkillData.push_back({.SkillID = skillId, .SkillLvl = level});
  }
  // The record file is written only on a PC or in the editor, and not in the skill editor. There a
  // multi-player battle is always saved, a single-player one only when the GM switch asks for it.
  // This has to happen before the request is moved away, since the file is made from the same
  // data.
  if (ZPlatform::IsPcOrEditorPlatform() && !GameRuntime::IsSkillEditor() &&
      (host->IsMultiPlayer() || ClientGm::Instance().SaveBattleRecord))
    host->SaveRecordFile(data);
  host->ReportModeFinish();
  net::CSPkg pkg = ProtoUtil::BuildCSMsg(std::move(req));
  GameClient::Instance().SendCSMsg(pkg);
  // The copy handed back lets the caller send the same report again; FinLevelRes is prepared for
  // several answers to it.
  return pkg;
}

net::ProtoResult LevelNetMsgMgr::UnwrittenReport() {
  return {.Ret = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_BATTLE_REPORT_UNWRITTEN)};
}

// Every copy of the finish request that was resent may be answered, and an answer can arrive after the battle
// was left. Only the first answer while the level waits for it counts; later ones would open a result over the
// home screen or the next battle.
void LevelNetMsgMgr::FinLevelRes(int32_t result, net::CSPkg* msg) {
  // No record means there is nothing to judge, so the level status stays as it was.
  auto* res = CheckedRecord<net::CSFinLevelRes>(result, msg);
  if (!res) return;
  ILevelBattleHost* host = InBattleHost();
  // The status is the gate against late and repeated answers. Example: the request was sent twice,
  // the first answer moves the level to StatusWaitExitHome, and the second one then finds a status
  // other than StatusWaitFinLevel and is only logged.
  if (!host || host->GetLevelMgr().Status() != LevelStatus::StatusWaitFinLevel) {
    BLogger::Info("[Battle]finish answer outside a wait ignored, level:{0}", res->LevelID);
    return;
  }
  // A refusal is left to the host. The status is not changed in this branch, and no result screen
  // is opened.
  if (res->Result.Ret != 0) {
    host->OnFinLevelFailed(res->Result);
    return;
  }
  // Set before any UI is opened, so the gate above is already closed when the windows start to
  // react.
  host->GetLevelMgr().SetStatus(LevelStatus::StatusWaitExitHome);
  if (auto* ui = GameEvent::Get<IBattleUI>()) {
    ui->ShowBattleResultUI(*res);
    ui->CloseAllBattleUI(false);
  }
  const BattleCoreSys& core = BattleCoreSys::Instance();
  // Ping is reported only for multi-player battles and only if the battle core asks for it. It
  // comes last, so the result screen does not depend on the report. With no signed-in account the
  // uin is sent as 0.
  if (host->IsMultiPlayer() && core.ReprotPing()) {
    const AuthAccountObject* auth = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
    ReportParams params;
    params.Set("battle_ping", std::to_string(core.AveragePing()));
    params.Set("uin", std::to_string(auth ? auth->uin : 0));
    ZEventLogReport::BattlePing(params);
  }
}

// The callback is moved into the answer handler and runs only for an accepted relive; after a
// refusal it is never called, so the caller must not rely on it for cleanup. An empty callback is
// allowed.
void LevelNetMsgMgr::ReliveReq(int32_t stage, int32_t mapID, lumo::Callback<void()> onReliveRes) {
  Request<net::CSLevelReliveRes>(net::CSLevelReliveReq{.Stage = stage, .MapID = mapID},
                                 {this, [onReliveRes = std::move(onReliveRes)](const net::CSLevelReliveRes&) {
                                    if (onReliveRes) onReliveRes();
                                  }});
}

void LevelNetMsgMgr::LevelReRandomSkillReq(int32_t levelid) {
  Request<net::CSReRandLearnedSkillRes>(net::CSReRandLearnedSkillReq{.LevelID = levelid},
                                        {this, &LevelNetMsgMgr::OnReRandomSkillRes});
}

// Stores the server's count in the run data of the first player, so the battle's own record agrees
// with the number shown. The player count is checked first because index 0 does not exist in an
// empty list. The UI is refreshed even if there is no host.
void LevelNetMsgMgr::OnReRandomSkillRes(const net::CSReRandLearnedSkillRes& res) {
  ILevelBattleHost* host = GetLevelBattleHost();
  if (host && host->RunDatas().GetPlayerCnt() > 0)
    host->RunDatas().GetRunDataByIdx(0).m_useRandSkillNum = res.ReRandNum;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshLevelReRandomSkill(res.ReRandNum);
}

// ---- World boss, endless waves and the hell level ----

void LevelNetMsgMgr::NotifyWorldBossActTime(const net::CSNotifyWorldBossActTime& data) {
  WorldBossDataMgr::Instance().HandBossTime(data);
}

void LevelNetMsgMgr::NotifyWuJinData(const net::CSNotifyWuJingData& data) {
  EndlessDataMgr::Instance().UpdateData(data);
}

// A notice over the running endless battle: another player passed, first place, or a stage passed.
void LevelNetMsgMgr::NotifyXyRankChange(const net::CSNotifyXyRankChangeEvent& record) {
  // With no battle UI registered the notice is dropped; it is not stored for later.
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnEndlessRankChg(record);
}

// No handler is passed, so an accepted purchase triggers nothing in this class.
void LevelNetMsgMgr::SendBuyBossBattleCountReq() {
  Request<net::CSBuyBossBattleCountRes>(net::CSBuyBossBattleCountReq{});
}

void LevelNetMsgMgr::ReqBossReRandSkillReq() {
  Request<net::CSBossReRandSkillRes>(net::CSBossReRandSkillReq{}, {this, &LevelNetMsgMgr::OnBossReRandSkill});
}

// Only the count is passed on from here.
void LevelNetMsgMgr::OnBossReRandSkill(const net::CSBossReRandSkillRes& res) {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshWorldBossLearnSkill(res.WorldBossBuyReRandSkillCnt);
}

void LevelNetMsgMgr::BuyChallengeWJNumReq() {
  Request<net::CSBuyChallengeWJNumRes>(net::CSBuyChallengeWJNumReq{}, {this, &LevelNetMsgMgr::OnBuyChallengeWJNum});
}

// The purchase window closes only after the server accepted, so after a refusal it stays open for
// another try. The count shown in the battle UI is refreshed afterwards.
void LevelNetMsgMgr::OnBuyChallengeWJNum(const net::CSBuyChallengeWJNumRes& /*res*/) {
  UISys::Mgr().CloseWindow<EndlessBuyCountUI>();
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->RefreshBuyEndlessCount();
}

void LevelNetMsgMgr::SendCSWuJingSaoDangReq() {
  Request<net::CSWuJingSaoDangRes>(net::CSWuJingSaoDangReq{}, {this, &LevelNetMsgMgr::OnWuJingSaoDang});
}

// Closes the hint first, so the reward window does not open on top of it.
void LevelNetMsgMgr::OnWuJingSaoDang(const net::CSWuJingSaoDangRes& res) {
  UISys::Mgr().CloseWindow<EndlessSweepHintUI>();
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(res.BootyAwardList, false, false, kAdSign);
}

void LevelNetMsgMgr::SendLevelSaoDangReq(uint32_t levelId, int32_t difficulty) {
  // The run is noted as sent before the request goes out, so the mark is in place whichever answer
  // comes. Each run then ends in OnLevelSaoDang with its rewards or in OnLevelSaoDangRefused; a
  // new way out of this exchange has to tell the sweep data too.
  SaoDangDataMgr::Instance().OnRunSent();
  Request<net::CSLevelSaoDangRes>(
      net::CSLevelSaoDangReq{.Chapter = {.ChapterID = static_cast<int32_t>(levelId), .Difficult = difficulty}},
      {this, &LevelNetMsgMgr::OnLevelSaoDang}, true, {this, &LevelNetMsgMgr::OnLevelSaoDangRefused});
}

void LevelNetMsgMgr::OnLevelSaoDang(const net::CSLevelSaoDangRes& res) {
  SaoDangDataMgr::Instance().AddSaoDang(res.BootyList);
}

void LevelNetMsgMgr::OnLevelSaoDangRefused() { SaoDangDataMgr::Instance().OnRunRefused(); }

// The count is kept whatever the result: the server answers a refused re-roll with the count it stands at, and
// only a paid one rolls the offer again.
void LevelNetMsgMgr::EndlessReRandomSkillReq() {
  // Built and sent by hand instead of through Request, because Request's handler runs only for an
  // accepted answer and the count has to be taken from a refused one too.
  net::CSPkg pkg = ProtoUtil::BuildCSMsg(net::CSWjReRandQuickLearnedSkillReq{});
  GameClient::Instance().SendCSMsg(pkg, net::CSWjReRandQuickLearnedSkillRes::kCmd,
                                   {this, &LevelNetMsgMgr::OnEndlessReRandomSkill}, true);
}

void LevelNetMsgMgr::OnEndlessReRandomSkill(int32_t /*result*/, net::CSPkg* msg) {
  const auto* res = msg ? msg->Body.Get<net::CSWjReRandQuickLearnedSkillRes>() : nullptr;
  if (!res) return;
  // Shows the error and also picks the branch. Example: a refusal that carries count 3 just sets
  // RandomSkillCount to 3, while an accepted answer with count 4 goes through RecordRandomCount,
  // which rolls the offer again.
  if (ShowResultError(res->Result)) {
    EndlessDataMgr::Instance().RandomSkillCount = res->ReRandNum;  // refused: the offer stands, the tip says why
    return;
  }
  EndlessDataMgr::Instance().RecordRandomCount(res->ReRandNum);
}

void LevelNetMsgMgr::HellLevelReRandSkillReq(uint32_t gid) {
  Request<net::CSHellLevelReRandSkillRes>(net::CSHellLevelReRandSkillReq{.EventGID = gid},
                                          {this, &LevelNetMsgMgr::OnHellLevelReRandSkill});
}

// The data manager takes the new offer before the window is refreshed, so anything the window
// reads from it is already current. offer refers into the answer and is valid only during this
// call.
void LevelNetMsgMgr::OnHellLevelReRandSkill(const net::CSHellLevelReRandSkillRes& res) {
  const net::CSLevelEventData& offer = res.EventData;
  HellLevelDataMgr::Instance().OnReRolled(offer);
  if (auto* ui = GameEvent::Get<IBattleUI>())
    ui->RefreshHellLevelLearnSkill(offer.EventGID, offer.SkillCount(), offer.SkillList, res.ReRandNum);
}

void LevelNetMsgMgr::HellLevelConfirmSkillReq(uint32_t gid) {
  Request<net::CSHellLevelConfirmSkillRes>(net::CSHellLevelConfirmSkillReq{.EventGID = gid},
                                           {this, &LevelNetMsgMgr::OnHellLevelConfirmSkill});
}

// The confirmed skills are learned while the battle is still held, before the window lets it go.
void LevelNetMsgMgr::OnHellLevelConfirmSkill(const net::CSHellLevelConfirmSkillRes& res) {
  // The order matters: closing the window releases the battle, and skills learned after that would
  // be missing from its first moments.
  HellLevelDataMgr::Instance().OnSkillConfirmed(res.SkillList);
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseHellLevelLearnSkillUI();
}

// ---- Tours ----

void LevelNetMsgMgr::NotifyTourData(const net::CSNotifyTourData& data) {
  TourDataMgr::Instance().RefreshTourData(data);
}

void LevelNetMsgMgr::DrawHangTourBootyReq() {
  Request<net::CSDrawHangTourBootyRes>(net::CSDrawHangTourBootyReq{}, {this, &LevelNetMsgMgr::OnDrawHangTourBooty});
}

void LevelNetMsgMgr::DrawQuickTourBootyReq() {
  Request<net::CSDrawQuickTourBootyRes>(net::CSDrawQuickTourBootyReq{}, {this, &LevelNetMsgMgr::OnDrawQuickTourBooty});
}

// The answer gets no handler; the expression itself is shown by NotifyLevelEmjioRes when the
// server's push arrives.
void LevelNetMsgMgr::SendLevelEmjioReq(int32_t gifId) {
  Request<net::CSLevelSendGifRes>(net::CSLevelSendGifReq{.GifID = gifId}, {}, false);
}

void LevelNetMsgMgr::SendLevelEmjioUnlockReq(int32_t gifId) {
  // The field is an unsigned 64-bit number, and brace initialisation does not accept a signed
  // variable for it without the cast.
  Request<net::CSUnlockGifRes>(net::CSUnlockGifReq{.GifID = static_cast<uint64_t>(gifId)});
}

// Runs only without an error result, so a refused tour saves no mark.
void LevelNetMsgMgr::OnDrawHangTourBooty(const net::CSDrawHangTourBootyRes& res) {
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyList, true, false, static_cast<AdType>(9));
}

void LevelNetMsgMgr::OnDrawQuickTourBooty(const net::CSDrawQuickTourBootyRes& res) {
  auto& tour = TourDataMgr::Instance();
  // The mark is saved before the tour display is refreshed. The refresh is skipped when no award
  // data is at hand, but the rewards of this tour are shown either way.
  tour.SaveFastTourTime();
  if (const auto* rewards = tour.AwardItemData()) {
    GameEvent::Get<ILevelUI>()->OnRefreshTourInfo(tour.TourStarTimestamp(), *rewards);
  }
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyList, true, false, static_cast<AdType>(9));
}

}  // namespace LumoGame
