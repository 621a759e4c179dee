/*
 * Shows the join view or the main view by the player's membership, through one refresh run at
 * creation and on each change of base data.
 */
#include "GameLogic/sects/sect/windows/MenPaiPage.h"

#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/windows/MenPaiJoinUI.h"
#include "GameLogic/sects/sect/windows/MenPaiMainUI.h"

namespace LumoGame {

void MenPaiPage::RegisterEvent() { AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiPage::RefreshUI); }

void MenPaiPage::OnCenterOn(bool isSelf) {
  // Closes the story panel when the page loses the centre, so it is not still open on return.
  if (!isSelf && m_menPaiMainUI != nullptr) m_menPaiMainUI->HandleCloseMenPaiInfo();
}

void MenPaiPage::RefreshUI() {
  const bool member = MenPaiDataMgr::Instance().isInMenPai();
  // Both halves run on each call: one hides its view while the other shows or makes its own.
  if (m_menPaiMainUI != nullptr) {
    m_menPaiMainUI->Show(member);
  } else if (member) {
    m_menPaiMainUI = CreateWidgetByType<MenPaiMainUI>(transform(), true);
  }
  if (m_menPaiJoinUI != nullptr) {
    m_menPaiJoinUI->Show(!member);
  } else if (!member) {
    m_menPaiJoinUI = CreateWidgetByType<MenPaiJoinUI>(transform(), true);
  }
}

}  // namespace LumoGame
