/*
 * Checks the typed signature and passes it to SettingNetMgr, then closes without waiting for an
 * answer. The game club button is hidden from creation until destruction of the window.
 */
#include "GameLogic/social/playerinfo/JiangHuSignUI.h"

#include "Engine/ui/InputField.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"

namespace LumoGame {

using ResDef::TextDefine;

// Counts UTF-16 units, not bytes: 25 Chinese characters of three bytes each usually pass, while 13
// emoji of two units each make 26 and are refused.
bool JiangHuSignUI::IsSignTooLong(std::string_view sign) { return lumo::utf8::ToUtf16(sign).size() > kMaxSignLength; }

void JiangHuSignUI::ScriptGenerator() {
  Bind(m_inputField, "m_inputField");
  OnClick("m_btnClose", &JiangHuSignUI::Close);
  OnClick("m_btnOK", &JiangHuSignUI::OnClickOK);
}

void JiangHuSignUI::OnCreate() { GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(false); }

void JiangHuSignUI::OnDestroy() { GameEvent::Get<IHeadSettingUI>()->ShowGameClubButton(true); }

void JiangHuSignUI::OnClickOK() {
  const std::string& sign = m_inputField->GetText();
  if (sign.empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SETTING_SIGN_EMPTY);
    return;
  }
  if (IsSignTooLong(sign)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SETTING_HEAD_NOT_OPEN);
    return;
  }
  SettingNetMgr::Instance().SetPersonalSignReq(sign);
  // Closing comes last, as sign may refer to the input field's own text.
  Close();
}

}  // namespace LumoGame
