/*
 * Shows the group text from WelfareDataMgr, reports the visit when the red point is on, and copies
 * the text on request.
 */
#include "GameLogic/commerce/welfare/pages/AddQQGroupUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void AddQQGroupUI::ScriptGenerator() {
  Bind(m_textQQ, "InfoPanel/QQInfo/m_textQQ");
  OnClick("InfoPanel/m_btnCopy", &AddQQGroupUI::OnClickCopy);
}

void AddQQGroupUI::OnCreate() {
  const auto& data = WelfareDataMgr::Instance();
  m_textQQ->SetText(data.JoinQQGroupString);
  // With the flag off nothing is sent, so reopening a page already reported costs no request.
  if (data.ShowJoinQQGroupRed) WelfareNetMgr::Instance().ReqJoinGroupActClick();
}

void AddQQGroupUI::OnClickCopy() {
  // The text is read from the data at the click, not from the label, and the tip follows the
  // clipboard's own result.
  const bool copied = ZZavLib::SaveStringToClipboard(WelfareDataMgr::Instance().JoinQQGroupString);
  UIManager::ShowTipMsg(copied ? TextDefine::ID_LABEL_WELFARE_JOIN_QQ_GROUP_COPY_SUCCESS_TIP
                               : TextDefine::ID_LABEL_WELFARE_JOIN_QQ_GROUP_COPY_FAIL_TIP);
}

}  // namespace LumoGame
