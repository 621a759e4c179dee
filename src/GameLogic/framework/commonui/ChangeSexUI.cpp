/*
 * Lets the player pick a body type and shows how long the change stays open. OnCreate takes the
 * current type and the remaining seconds from the player data, the toggle listeners keep
 * m_selectBodyType in step with the picked toggle, and a one-second timer drives the countdown
 * text. OnClickCommit sends the selection, and the reply closes the window.
 */
#include "GameLogic/framework/commonui/ChangeSexUI.h"

#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void ChangeSexUI::ScriptGenerator() {
  Bind(m_textTips, "bkg/m_textTips");
  Bind(m_toggleMale, "bkg/m_groupBodyType/m_toggleMale");
  Bind(m_toggleFemale, "bkg/m_groupBodyType/m_toggleFemale");
  // The returned nodes are not kept; these two calls only demand that the labels exist.
  Require("bkg/m_groupBodyType/m_toggleMale/Background/Checkmark/m_textMale");
  Require("bkg/m_groupBodyType/m_toggleFemale/Background/Checkmark/m_textFemale");
  OnClick("bkg/m_btnClose", &ChangeSexUI::Close);
  OnClick("bkg/m_btnComit", &ChangeSexUI::OnClickCommit);
  m_toggleMale->OnValueChanged().AddListener(Cb(&ChangeSexUI::OnToggleMaleChange));
  m_toggleFemale->OnValueChanged().AddListener(Cb(&ChangeSexUI::OnToggleFemaleChange));
}

void ChangeSexUI::OnCreate() {
  // Comes before the player check, so that the matching call in OnDestroy is balanced even when
  // there is no player.
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(false);
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) {
    return;
  }
  m_selectBodyType = static_cast<RoleBodyType>(player->BodyType);
  const bool female = m_selectBodyType == RoleBodyType::ROLE_BODY_FEMALE;
  // The selection is already stored, so the listeners added in ScriptGenerator need not run. A
  // type other than female shows as male.
  m_toggleMale->SetIsOnWithoutNotify(!female);
  m_toggleFemale->SetIsOnWithoutNotify(female);
  const int32_t period =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::ModifyBodyTypeTime));
  // The sum is made in 64 bits and only the difference becomes a float, which could not hold
  // present-day epoch seconds to the second. Created at 1000 with a period of 600, at server time
  // 1200 there are 400 seconds left; past the period the value is negative.
  m_recoverTime = static_cast<float>(static_cast<int64_t>(player->CreateTime) + period - TimeUtil::GetServerSeconds());
  m_inited = true;
  UpdateCountdown();
  // Tested after the direct call above has set the first text, so no timer starts once the time is
  // up.
  if (m_recoverTime > 0) {
    m_gameTimer = AddLoopTimer(1, &ChangeSexUI::UpdateCountdown);
  }
}

void ChangeSexUI::OnDestroy() {
  KillTimer(m_gameTimer);
  GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(true);
}

void ChangeSexUI::UpdateCountdown() {
  m_recoverTime -= 1;
  if (m_recoverTime > 0) {
    m_textTips->SetText(G::R(TextDefine::ID_TIPS_CHANGE_SEX_NUM_LIMIT,
                             TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::DayHourMinSecType, " : ")));
    return;
  }
  m_textTips->SetText(G::R(TextDefine::ID_TIPS_CHANGE_SEX_INVALID));
  // When the time is already up in OnCreate, no timer has been made yet and the handle is still
  // empty.
  KillTimer(m_gameTimer);
}

void ChangeSexUI::OnToggleMaleChange(bool isOn) {
  // Only the toggle being switched on counts, so the order in which the two toggles report a
  // switch does not matter.
  if (isOn) m_selectBodyType = RoleBodyType::ROLE_BODY_MALE;
}

void ChangeSexUI::OnToggleFemaleChange(bool isOn) {
  if (isOn) m_selectBodyType = RoleBodyType::ROLE_BODY_FEMALE;
}

void ChangeSexUI::OnClickCommit() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) {
    return;
  }
  // Picking the type the player already has shows a tip and sends no request.
  if (static_cast<int32_t>(m_selectBodyType) == player->BodyType) {
    UIManager::ShowTipMsg(G::R(TextDefine::LabelId21180013));
    return;
  }
  SettingNetMgr::Instance().RoleModifyBodyTypeReq(static_cast<uint8_t>(m_selectBodyType),
                                                  Cb(&ChangeSexUI::OnBodyTypeChanged));
}

void ChangeSexUI::OnBodyTypeChanged(const net::CSRoleModifyBodyTypeRes&) {
  GameEvent::Get<ICommUI>()->CloseChangeSexUI();
  UIManager::ShowTipMsg(TextDefine::ID_TIPS_CHANGE_SEX_SUCC);
}

}  // namespace LumoGame
