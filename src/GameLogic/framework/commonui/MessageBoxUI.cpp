/*
 * Shows a two-button box and runs the callback of the button pressed. Show requests the window,
 * and Init fills in the texts and stores the callbacks; each click handler then runs its own
 * callback and closes the box.
 */
#include "GameLogic/framework/commonui/MessageBoxUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

void MessageBoxUI::ScriptGenerator() {
  Bind(m_txtTitle, "txtTitle");
  Bind(m_txtContent, "txtContent");
  OnClick("btnOK", &MessageBoxUI::OnClickOk);
  Bind(m_txtOk, "btnOK/Text");
  OnClick("btnCancel", &MessageBoxUI::OnClickCancel);
  Bind(m_txtCancel, "btnCancel/Text");
  // This button closes the box without running either callback.
  OnClick("m_btnClose", &MessageBoxUI::Close);
}

void MessageBoxUI::Init(const std::string& title, const std::string& content, const std::string& textOk,
                        const std::string& textCancel, std::function<void()> okCb, std::function<void()> cancelCb) {
  m_txtTitle->SetText(title);
  m_txtContent->SetText(content);
  m_txtOk->SetText(textOk);
  m_txtCancel->SetText(textCancel);
  m_okCb = std::move(okCb);
  m_cancelCb = std::move(cancelCb);
}

void MessageBoxUI::OnClickOk() {
  // Taken out of the member before the call, so that a second click finds nothing to run. The
  // reset is needed because a moved-from std::function has no guaranteed state.
  auto ok = std::move(m_okCb);
  m_okCb = nullptr;
  if (ok) {
    ok();
  }
  Close();
}

void MessageBoxUI::OnClickCancel() {
  auto cancel = std::move(m_cancelCb);
  m_cancelCb = nullptr;
  if (cancel) {
    cancel();
  }
  Close();
}

void MessageBox::Show(const std::string& title, const std::string& content, const std::string& textOk,
                      const std::string& textCancel, std::function<void()> okCb, std::function<void()> cancelCb) {
  UISys::Mgr().ShowWindowAsync<MessageBoxUI>([=](MessageBoxUI* box) {
    if (box != nullptr) {
      box->Init(title, content, textOk, textCancel, okCb, cancelCb);
    }
  });
}

}  // namespace LumoGame
