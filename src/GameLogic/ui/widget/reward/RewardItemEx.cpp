#include "GameLogic/ui/widget/reward/RewardItemEx.h"

#include "Engine/ui/Selectable.h"

namespace LumoGame {

void RewardItemEx::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  m_btnSelf = m_btnDefault;
  if (m_btnSelf == nullptr) {
    m_btnSelf = &gameObject()->AddComponent<engine::ui::Button>();
  }
  m_btnSelf->SetTransition(engine::ui::Selectable::Transition::None);
  OnClick(*m_btnSelf, lumo::Callback<void()>(this, &RewardItemEx::OnClickSelf));
  BindOptional(m_goSelect, "goSelect");
  BindOptional(m_goPinJie, "animeNode/m_goPinJie");
  BindOptional(m_textPinJie, "animeNode/m_goPinJie/m_textPinJie");
}

void RewardItemEx::OnClickSelf() {
  if (m_clickAction) {
    m_clickAction(this);
  }
}

void RewardItemEx::ShowHideSelect(bool isShow) {
  if (m_goSelect != nullptr) {
    m_goSelect->SetActive(isShow);
  }
}

void RewardItemEx::ShowPinJie(bool showPinJie) {
  if (!m_showData || m_goPinJie == nullptr) {
    return;
  }
  // TODO(login): an item whose configuration has a grade shows the mark by `showPinJie`, with the grade and
  // text 21180102; the grades come with the item configuration.
  (void)showPinJie;
}

}  // namespace LumoGame
