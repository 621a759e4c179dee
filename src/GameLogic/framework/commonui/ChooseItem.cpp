/*
 * One row of a choice list, with a name and a tick. A click flips the tick and reports the row's
 * index to CommonChooseUI, which is told of additions and removals.
 */
#include "GameLogic/framework/commonui/ChooseItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonChooseUI.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

void ChooseItem::ScriptGenerator() {
  OnClick("m_btnGou", &ChooseItem::OnClickGou);
  Bind(m_imgGou, "m_btnGou/m_imgGou");
  Bind(m_textName, "m_textName");
}

// The other overloads build on this one; m_index is what the window later receives.
void ChooseItem::Init(const std::string& name, int32_t index) {
  m_textName->SetText(name);
  m_index = index;
}

void ChooseItem::Init(const std::string& name, const engine::Color& colour, int32_t index) {
  Init(name, index);
  m_textName->SetColor(colour);
}

void ChooseItem::Init(const std::string& name, int32_t index, int32_t type) {
  Init(name, index);
  m_chooseType = type;
}

void ChooseItem::Init(const std::string& name, const engine::Color& colour, int32_t index, int32_t type) {
  Init(name, colour, index);
  m_chooseType = type;
}

// Changes only the row; the window is told in OnClickGou alone.
void ChooseItem::RefreshChoose(bool state) {
  m_curChooseState = state;
  m_imgGou->GetNode().SetActive(state);
}

void ChooseItem::OnClickGou() {
  RefreshChoose(!m_curChooseState);
  UIManager* mgr = UIMgr();
  if (mgr == nullptr) {
    return;
  }
  // The state is read when the window arrives, not at the click, so a late callback reports the
  // row's latest tick.
  mgr->GetWindowAsync<CommonChooseUI>(lumo::Callback<void(CommonChooseUI*)>(this, [this](CommonChooseUI* window) {
    if (window == nullptr) return;
    if (m_curChooseState) {
      window->AddChooseItem(m_index);
    } else {
      window->RmvChooseItem(m_index);
    }
  }));
}

}  // namespace LumoGame
