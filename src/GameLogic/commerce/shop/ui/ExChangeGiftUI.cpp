/*
 * Reads a gift code from one input field, checks it locally and passes it to SettingNetMgr, which
 * sends the request. While the window lives, the game club button of the head settings is hidden:
 * OnCreate hides it and OnDestroy shows it again, so the two calls must stay paired.
 */
#include "GameLogic/commerce/shop/ui/ExChangeGiftUI.h"

#include <algorithm>

#include "Engine/ui/InputField.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/SettingNetMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// The test for empty is needed on its own, because all_of is true for an empty string.
bool ExChangeGiftUI::IsSendableCode(const std::string& code) {
  // The request holds 30 bytes: only single-byte characters keep a 29-character code within them.
  return !code.empty() && code.size() <= kMaxCodeLength && std::ranges::all_of(code, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

void ExChangeGiftUI::ScriptGenerator() {
  Bind(m_inputField, "bkg/m_inputField");
  OnClick("bkg/m_btnClose", &ExChangeGiftUI::Close);
  OnClick("bkg/m_btnExChange", &ExChangeGiftUI::OnClickExChangeBtn);
}

void ExChangeGiftUI::OnCreate() {
  m_inputField->SetCharacterLimit(static_cast<int>(kMaxCodeLength));
  m_inputField->SetContentType(engine::ui::InputField::ContentType::Alphanumeric);
  if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(false);
}

void ExChangeGiftUI::OnDestroy() {
  if (auto* head = GameEvent::Get<IHeadSettingUI>()) head->ShowGameClubButton(true);
}

void ExChangeGiftUI::OnClickExChangeBtn() {
  const std::string& code = m_inputField->GetText();
  // Comes first because IsSendableCode refuses an empty code too, and the player would then get
  // the other tip.
  if (code.empty()) return UIManager::ShowTipMsg(TextDefine::ID_LABEL_SETTING_EXCODE_EMPTY);
  // Reached for 30 bytes or more and also for a character outside the set, such as the dash in
  // "AB-12".
  if (!IsSendableCode(code)) return UIManager::ShowTipMsg(TextDefine::ID_LABEL_SETTING_EXCHANGE_GIFT_TOO_LONG);
  SettingNetMgr::Instance().ExchangeGiftReq(code);
}

}  // namespace LumoGame
