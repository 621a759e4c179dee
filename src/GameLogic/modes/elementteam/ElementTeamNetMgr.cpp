/*
 * Connects the element team's server messages with ElementTeamDataMgr and the battle UI. Pushed
 * data and the first skill offer go to the data manager, while rank changes go directly to the UI.
 * In a tower battle the player re-rolls, confirms or starts over, each a request carrying the
 * event's id. The replies to the last two let the battle go on through the data manager and then
 * close the choice.
 */
#include "GameLogic/modes/elementteam/ElementTeamNetMgr.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/elementteam/ElementTeamDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// "No tower stands open today.", a row of the element team's own texts.
constexpr auto kNoTowerToday = static_cast<ResDef::TextDefine>(98001);

IBattleUI* BattleUi() { return GameEvent::Get<IBattleUI>(); }

}  // namespace

void ElementTeamNetMgr::Init() {
  OnPush<net::CSNotifyElementTeamData>(&ElementTeamNetMgr::NotifyData);
  OnPush<net::CSNotifyElementTeamGroupData>(&ElementTeamNetMgr::NotifyGroupData);
  OnPush<net::CSNotifyElementTeamRankChange>(&ElementTeamNetMgr::NotifyRankChange);
  // The first offer of a tower battle comes unasked, as the answer record of a re-roll that no request echoes.
  GameClient::Instance().RegCmdHandle(net::CSElementTeamReRandSkillRes::kCmd,
                                      CSMsgDelegate(this, [](int32_t result, net::CSPkg* msg) {
                                        // Echo 0 marks a record that answers no request. A re-roll
                                        // the player asked for is handled by OnReRand instead, so
                                        // the offer kept for the battle's start is replaced by
                                        // unasked records alone.
                                        const auto* offer = result == 0 && msg != nullptr && msg->Head.Echo == 0
                                                                ? msg->Body.Get<net::CSElementTeamReRandSkillRes>()
                                                                : nullptr;
                                        // Two results have to be 0 before the offer is used: the
                                        // one passed to the handler and the record's own
                                        // Result.Ret.
                                        if (offer != nullptr && offer->Result.Ret == 0)
                                          ElementTeamDataMgr::Instance().HandleOffer(offer->EventData);
                                      }));
}

void ElementTeamNetMgr::NotifyData(const net::CSNotifyElementTeamData& push) {
  ElementTeamDataMgr::Instance().HandleElementTeamData(push);
}

void ElementTeamNetMgr::NotifyGroupData(const net::CSNotifyElementTeamGroupData& push) {
  ElementTeamDataMgr::Instance().HandleElementTeamGroupData(push);
}

// Nothing is stored here, so a rank change that arrives while no battle UI is registered is
// dropped.
void ElementTeamNetMgr::NotifyRankChange(const net::CSNotifyElementTeamRankChange& push) {
  if (auto* ui = BattleUi()) ui->OnElementTeamRankChgEvent(push);
}

void ElementTeamNetMgr::StartTodayTower() {
  // No level may be started while a PvP match is being sought; the player gets a tip and no
  // request is sent.
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  const uint32_t level = ElementTeamDataMgr::Instance().GetTodayTowerFirstLevel();
  // 0 covers every way of having no level: no data yet, no tower today, no table row for the
  // tower, or no level in its chapter.
  if (level == 0) {
    UIManager::ShowTipMsg(kNoTowerToday);
    return;
  }
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level), 1);
}

// The id is the one ElementTeamDataMgr sent with the skill event, which is the battle's own GID.
void ElementTeamNetMgr::ElementTeamReRandSkillReq(uint32_t eventGid) {
  Request<net::CSElementTeamReRandSkillRes>(net::CSElementTeamReRandSkillReq{.EventGID = eventGid},
                                            {this, &ElementTeamNetMgr::OnReRand});
}

void ElementTeamNetMgr::ElementTeamConfirmSkillReq(uint32_t eventGid) {
  Request<net::CSElementTeamConfirmSkillRes>(net::CSElementTeamConfirmSkillReq{.EventGID = eventGid},
                                             {this, &ElementTeamNetMgr::OnConfirm});
}

void ElementTeamNetMgr::ElementTeamRestartReq(uint32_t eventGid) {
  Request<net::CSElementTeamRestartRes>(net::CSElementTeamRestartReq{.EventGID = eventGid},
                                        {this, &ElementTeamNetMgr::OnRestart});
}

// Refreshes the open choice with the new skills and the reply's ReRandNum; the first offer passes
// 0 in that place.
void ElementTeamNetMgr::OnReRand(const net::CSElementTeamReRandSkillRes& res) {
  const net::CSLevelEventData& event = res.EventData;
  if (auto* ui = BattleUi())
    ui->RefreshElementTeamQuickSkill(event.EventGID, event.SkillCount(), event.SkillList, res.ReRandNum);
}

// The held skills replace the battle's chosen-skill list and are learned while the battle is still held.
void ElementTeamNetMgr::OnConfirm(const net::CSElementTeamConfirmSkillRes& res) {
  std::vector<uint32_t>& held = BattleSys::Instance().XYSkillList;
  // Emptied first so that the reply replaces the list: {5, 7} held and {3} confirmed leaves {3},
  // not {5, 7, 3}.
  held.clear();
  for (int32_t id : res.SkillList) held.push_back(static_cast<uint32_t>(id));
  // Comes after the list is filled, since this call confirms the pick and lets a held battle go
  // on.
  ElementTeamDataMgr::Instance().OnSkillsTaken(res.SkillList);
  if (auto* ui = BattleUi()) ui->CloseElementTeamQuickSkill();
}

// The reply's content is not read; its arrival is enough to release the hold. XYSkillList stays as
// it was, because no skills were taken.
void ElementTeamNetMgr::OnRestart(const net::CSElementTeamRestartRes&) {
  ElementTeamDataMgr::Instance().OnStartedOver();
  if (auto* ui = BattleUi()) ui->CloseElementTeamQuickSkill();
}

}  // namespace LumoGame
