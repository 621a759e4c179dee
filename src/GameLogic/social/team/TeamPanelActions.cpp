/*
 * Carries out the team buttons for windows that keep no team logic of their own. The methods hold
 * no state: they read TeamSys and PvpSys, send through TeamNetMsgMgr and open other windows
 * through event interfaces. Checks come before sending, and anything that needs the player's
 * consent is passed as a callback to the confirm window.
 */
#include "GameLogic/social/team/TeamPanelActions.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kChapterNormal = 1;

}  // namespace

// Both the MATCH and the TEAM status count, so OpenInvites is blocked in either.
bool TeamPanelActions::PvpMatching() {
  const auto state = PvpSys::Instance().MatchState;
  return state == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH ||
         state == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM;
}

// Each call with an invitation waiting vibrates, not just one that finds a higher count, so
// calling this on every redraw would buzz each time. With none waiting the old text stays on the
// hidden button; with three it becomes "(3)".
void TeamPanelActions::ShowInvites(engine::Node& button, engine::ui::Text& count) {
  const size_t invites = TeamSys::Instance().GetAllInviteList().size();
  button.SetActive(invites > 0);
  if (invites == 0) return;
  // The count in the brackets an English label takes, which the button's row sets beside the word.
  count.SetText(lumo::Format("({0})", invites));
  if (!TeamSys::Instance().CloseInviteVibrate) ZPlatform::Vibrate();
}

void TeamPanelActions::OpenInvites() {
  if (PvpMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP_BY_MULITY);
    return;
  }
  // With nobody registered for the team UI events the press does nothing.
  if (auto* ui = GameEvent::Get<ITeamUI>()) ui->ShowTeamInviteInfoUI();
}

void TeamPanelActions::Urge() {
  // Passing true shows the player a tip when the cool-down still runs.
  if (!TeamSys::Instance().CheckCanUrge(true)) return;
  TeamNetMsgMgr::Instance().UrgeBattleStartReq();
  // The cool-down starts at once, without waiting for the server, so a quick second press is
  // stopped by the check above.
  TeamSys::Instance().HandleOnUrge();
}

void TeamPanelActions::AskConfirm(TextDefine content, TextPivotType pivot, std::function<void()> confirm) {
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = texts.GetText(content);
  param.m_pivotType = static_cast<int32_t>(pivot);
  param.m_btnNum = 2;
  std::string outline;
  // Button 0 is cancel and gets an empty handler; button 1 carries the action. The count set above
  // has to match the indices filled here.
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), std::move(confirm));
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

void TeamPanelActions::AskToLeave(std::function<void()> followUp) {
  // The lambda runs only on confirm, long after this method has returned, so it holds its own copy
  // of followUp.
  AskConfirm(TextDefine::ID_TIPS_TEAM_LEAVE_TEAM, TextPivotType::Left, [followUp] {
    TeamNetMsgMgr::Instance().LeaveBattleTeamReq();
    if (!followUp) return;
    // Set before followUp runs, so that whatever it opens already reads the normal chapter type.
    // Without a followUp the chapter type is left alone.
    SelectChapterDataMgr::Instance().SetChapterType(kChapterNormal);
    followUp();
  });
}

}  // namespace LumoGame
