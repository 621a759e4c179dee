/*
 * Fills a confirmation dialog from a request and reports the player's choice. Init sets the texts,
 * the price or button label and the callbacks, then lets the caller add a widget to the body; the
 * click handlers later use the stored callbacks, so the request need not outlive Init.
 */
#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

void NotEnoughConfirmUI::ScriptGenerator() {
  OnClick("m_btnMask", &NotEnoughConfirmUI::OnClickClose);
  Bind(m_textContent, "m_contentBg/m_textContent");
  Bind(m_tfExtra, "m_contentBg/m_tfExtra");
  OnClick("m_btnClose", &NotEnoughConfirmUI::OnClickClose);
  Bind(m_textTitle, "m_textTitle");
  OnClick("m_btnComfirm", &NotEnoughConfirmUI::OnClickConfirm);
  Bind(m_textCost, "m_btnComfirm/m_textCost");
  Bind(m_imgCost, "m_btnComfirm/m_imgCost");
  Bind(m_textConfirm, "m_btnComfirm/m_textConfirm");
  Bind(m_tfSunshineNode, "m_tfSunshineNode");
}

void NotEnoughConfirmUI::Init(const NotEnoughConfirmParam* param) {
  if (param == nullptr) {
    return;
  }
  // A text id other than 0 wins over the string; the body below follows the same rule.
  if (param->m_titleId != 0) {
    SetTitle(param->m_titleId);
  } else {
    SetTitle(param->m_title);
  }
  if (param->m_contenId != 0) {
    SetContent(param->m_contenId);
  } else {
    SetContent(param->m_content);
  }
  // An absent or empty BtnText shows the price: a cost of 30 reads "x30". Any other BtnText hides
  // the icon, clears the price and appears as the label instead.
  bool showPrice = !param->BtnText || param->BtnText->empty();
  m_imgCost->GetNode().SetActive(showPrice);
  m_textCost->SetText(showPrice ? "x" + std::to_string(param->m_cost) : std::string());
  std::string costIcon = UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(param->m_currencyType));
  if (showPrice && !costIcon.empty()) UICommonCfg::SetSprite(*m_imgCost, costIcon);
  m_textConfirm->GetNode().SetActive(param->BtnText.has_value());
  m_textConfirm->SetText(param->BtnText.value_or(""));
  m_cancelCallback = param->m_cancelCallback;
  m_confirmCallback = param->m_confirmCallback;
  m_closeWhenConfirm = param->CloseWhenClickConfirm;
  // Runs last, so the caller's action finds the dialog filled and may still change its title or
  // content.
  if (param->CreateExtraAction) {
    param->CreateExtraAction(*this, m_tfExtra->GetTransform());
  }
}

void NotEnoughConfirmUI::SetTitle(int32_t textId) { SetTitle(TextConfigMgr::Instance().GetText(textId)); }
void NotEnoughConfirmUI::SetTitle(const std::string& title) { m_textTitle->SetText(title); }
void NotEnoughConfirmUI::SetContent(int32_t textId) { SetContent(TextConfigMgr::Instance().GetText(textId)); }
void NotEnoughConfirmUI::SetContent(const std::string& content) { m_textContent->SetText(content); }

engine::Transform* NotEnoughConfirmUI::ExtraRoot() const { return &m_tfExtra->GetTransform(); }

// The mask and the close button both lead here, so either one counts as cancelling. The callback
// is copied first so that it does not depend on the window's members after Close.
void NotEnoughConfirmUI::OnClickClose() {
  auto cancel = m_cancelCallback;
  Close();
  if (cancel) {
    cancel();
  }
}

void NotEnoughConfirmUI::OnClickConfirm() {
  auto confirm = m_confirmCallback;
  // When this is false the window stays open, and a further click runs the callback again.
  if (m_closeWhenConfirm) {
    Close();
  }
  if (confirm) {
    confirm();
  }
}

}  // namespace LumoGame
