/*
 * Asks for the defeat record when the window is set up and draws whatever record CustomBossDataMgr
 * holds. The answer is stored there and raises RefreshPlayerBattleInfo, which runs OnCreate again,
 * so that method must stay repeatable.
 */
#include "GameLogic/modes/customboss/CustomBossHistoryUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"
#include "GameProto/net/CustomBoss.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void CustomBossHistoryUIItem::ScriptGenerator() { Bind(m_textContent, "m_textContent"); }

void CustomBossHistoryUIItem::Init(const net::CsCustomBossGlobalRecord& record) {
  const ResDef::CustomBossConfig* boss =
      CustomBossCfgMgr::Instance().GetCustomBossById(static_cast<int32_t>(record.BossID));
  if (boss == nullptr) return;
  m_textContent->SetText(
      G::R(ResDef::TextDefine::ID_LABEL_CUSTOM_BOSS_BATTLE_INFO, record.RoleName, boss->BossName, boss->BossLevel));
}

void CustomBossHistoryUI::ScriptGenerator() {
  Bind(m_tfContent, "Scroll/Viewport/m_tfContent");
  Bind(m_itemHis, "m_itemHis");
  OnClick("m_btnClose", &CustomBossHistoryUI::Close);
}

void CustomBossHistoryUI::BindMemberProperty() {
  m_itemHis->SetActive(false);
  // Until the answer comes, the window shows the record from the last fetch, or no lines if there
  // was none.
  CustomBossNetMgr::Instance().GetCustomBossRecordReq();
}

// The window draws itself again when the record arrives.
void CustomBossHistoryUI::RegisterEvent() {
  AddUIEvent(ICustomBossUI_Event::RefreshPlayerBattleInfo, &CustomBossHistoryUI::OnCreate);
}

void CustomBossHistoryUI::OnCreate() {
  // Sent again on each redraw, which is harmless because it sets a state and does not count.
  if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->IsCustomBossModelDisplay(false);
  const auto& records = CustomBossDataMgr::Instance().GetBossBattleHistory();
  // The existing lines are passed back in and matched to the number of records, so a second run
  // does not append the same lines again.
  AdjustIconNum(m_bossHistoryUiItems, records.size(), &m_tfContent->GetTransform(), m_itemHis);
  for (size_t i = 0; i < records.size(); ++i) {
    m_bossHistoryUiItems[i]->gameObject()->SetActive(true);
    m_bossHistoryUiItems[i]->Init(records[i]);
  }
}

void CustomBossHistoryUI::OnDestroy() {
  // Gives the main window its boss model back, undoing the hiding in OnCreate.
  if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->IsCustomBossModelDisplay(true);
}

}  // namespace LumoGame
