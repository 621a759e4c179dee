// The controller's subscriptions, apart from its offers: the battle logic's event interface declares kernel types
// of its own that the kernel's offer records' headers define otherwise.

#include "GameLogic/combat/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

void BattleLearnSkillCtrl::Init() {
  GameEvent::AddListener(IBattleUI_Event::OnLvUpRandomSkillUIClose.Id(), this,
                         &BattleLearnSkillCtrl::OnLvUpRandomSkillUIClose);
  GameEvent::AddListener(IBattleUI_Event::OnMiJiResultUIClose.Id(), this, &BattleLearnSkillCtrl::OnMiJiResultUIClose);
  GameEvent::AddListener(IBattleLogic_Event::OnSendRandomSkillCmd.Id(), this,
                         &BattleLearnSkillCtrl::OnSendRandomSkillCmd);
  GameEvent::AddListener(IBattleLogic_Event::OnSendBoxSkillCmd.Id(), this, &BattleLearnSkillCtrl::OnSendBoxSkillCmd);
  GameEvent::AddListener(IBattleLogic_Event::OnSendReRandomSkillCmd.Id(), this,
                         &BattleLearnSkillCtrl::OnSendReRandomSkillCmd);
  m_delayShowTime =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::ShowLvUpSelectSkillDelay));
}

}  // namespace LumoGame
