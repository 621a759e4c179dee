#include "GameLogic/framework/commonui/CommBGWidget.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"

namespace LumoGame {

void CommBGWidget::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  OnClick("m_btnClose", &CommBGWidget::OnClickClose);
}

void CommBGWidget::BindTitle(int32_t textId) { m_textTitle->SetText(TextConfigMgr::Instance().GetText(textId)); }

void CommBGWidget::BindCloseAction(std::function<void()> action) {
  if (action) m_closeActions.push_back(std::move(action));
}

// The actions are copied first: one of them usually closes the window this frame belongs to.
void CommBGWidget::OnClickClose() {
  auto actions = m_closeActions;
  for (auto& action : actions) action();
}

}  // namespace LumoGame
