/*
 * Decides whether a level change goes to the team service at once or waits for the answer to a
 * dialog. The request is built once as a closure, and kicking the teammate or leaving the team
 * takes that closure as its follow-up. The cancel button carries an empty callback, so cancelling
 * requests nothing.
 */
#include "GameLogic/homeroad/chapter/ChapterTeamConfirm.h"

#include <functional>
#include <string>

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame::ChapterTeamConfirm {

using ResDef::TextDefine;

namespace {

void ShowDialog(TextDefine content, std::function<void()> confirm) {
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = texts.GetText(content);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), std::move(confirm));
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

}  // namespace

void RequestLevelChange(uint32_t levelId, std::optional<TextDefine> captainText) {
  // Captures the level id by value, because the closure can run after this function has returned.
  auto change = [levelId] { TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(levelId, 1); };
  const auto& team = TeamSys::Instance();
  if (!team.IsInTeam() || (team.IsSelfCaptain() && !captainText)) {
    change();
    return;
  }
  // A captain who gets here has a text, since the test above already served captains without one,
  // so the dereference holds.
  if (team.IsSelfCaptain()) {
    ShowDialog(*captainText, [change] {
      // The teammate's id is read when the button is pressed, not when the dialog opens.
      TeamNetMsgMgr::Instance().KickBattleTeamPlayerReq(TeamSys::Instance().GetTeammateRoleId(), change);
    });
    return;
  }
  ShowDialog(TextDefine::ID_TIPS_TEAM_CANT_CHANGE_CHAPTER_LEAVE,
             [change] { TeamNetMsgMgr::Instance().LeaveBattleTeamReq(change); });
}

}  // namespace LumoGame::ChapterTeamConfirm
