/*
 * Asks whether to leave the battle and carries out the answer. Opening the window pauses a running
 * battle and destroying it lifts that pause; m_paused links the two. Cancel and close just close
 * the window, while the sure button also ends the battle as quit by the player.
 */
#include "GameLogic/combat/battleresult/QuitBattleMakeSureUI.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/events/IBattleUI.h"

namespace LumoGame {

void QuitBattleMakeSureUI::ScriptGenerator() {
  Bind(m_textContent, "m_textContent");
  OnClick("m_btnClose", &QuitBattleMakeSureUI::OnClickCloseBtn);
  OnClick("m_btnCancel", &QuitBattleMakeSureUI::OnClickCancelBtn);
  OnClick("m_btnSure", &QuitBattleMakeSureUI::OnClickSureBtn);
}

// The question holds the battle, as the pause window does, so that nothing is gathered or lost while it is asked.
void QuitBattleMakeSureUI::OnCreate() {
  BattleSys& battle = BattleSys::Instance();
  if (!battle.IsInBattle()) return;
  battle.SetIsPause(true);
  m_paused = true;
}

// The pause is lifted only if this window set it, so a window opened outside a battle changes
// nothing. HasInstance is asked first because the window may be torn down when the battle system
// is already gone.
void QuitBattleMakeSureUI::OnDestroy() {
  if (m_paused && BattleSys::HasInstance()) BattleSys::Instance().SetIsPause(false);
  m_paused = false;
  UIWindow::OnDestroy();
}

void QuitBattleMakeSureUI::InitContent(const std::string& content) {
  m_textContent->SetText(content);
  // The text must be set before this point, since the preferred height depends on it. The width is
  // kept and only the height follows the content.
  auto& rect = engine::ui::RectTransform::Of(m_textContent->GetNode());
  rect.SetSizeDelta({rect.SizeDelta().x, m_textContent->PreferredHeight()});
}

void QuitBattleMakeSureUI::OnClickSureBtn() {
  Close();
  BattleSys& battle = BattleSys::Instance();
  // The collected gold is passed to the battle UI before the battle stops. Without a hero, a booty
  // component or a listener this step is skipped and the battle still ends.
  if (BattleCore::ActorEntity* hero = battle.GetMainPlayerEntity()) {
    const BattleCore::ActorBootyCmpt* booty = hero->GetBootyMgr();
    if (auto* ui = GameEvent::Get<IBattleUI>(); ui && booty) {
      ui->RefreshCollectGoldNum(static_cast<uint64_t>(booty->Gold));
    }
  }
  battle.StopBattle(static_cast<int32_t>(BattleCore::BattleEndReason::Reason_Player_Quit));
}

}  // namespace LumoGame
