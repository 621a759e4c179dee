/*
 * Turns the filled-in fields into a two-button dialog request and hands it to the confirm UI.
 */
#include "GameLogic/growth/tianfu/TianFuConfirm.h"

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void TianFuConfirm::Show() const {
  ButtonTipTitleConfirmUIParam param;
  param.m_title = title;
  param.m_content = content;
  param.m_pivotType = static_cast<int32_t>(pivot);
  param.m_btnNum = 2;
  // Cancel carries an empty callback, so declining runs nothing of the caller's.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle), {});
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm), onConfirm);
  param.m_showOnceTag = showOnceTag;
  param.m_showOnceText = showOnceText;
  param.m_defaultIsOn = false;
  // Without a registered confirm UI nothing is shown and onConfirm is not called from here; it is
  // no substitute for asking.
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

}  // namespace LumoGame
