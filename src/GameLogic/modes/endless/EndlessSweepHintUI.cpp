/*
 * Shows the player's endless-wave numbers and turns a confirming tap into either a purchase window
 * or a sweep request. The three texts are filled from EndlessDataMgr when the window is created
 * and again on each of the two registered events, so the numbers follow a purchase made while the
 * window is open. A sweep closes the window first and then goes out through LevelNetMsgMgr.
 */
#include "GameLogic/modes/endless/EndlessSweepHintUI.h"

#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/endless/EndlessBuyCountUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void EndlessSweepHintUI::ScriptGenerator() {
  Bind(m_tfcount, "m_tfcount");
  Bind(m_textHighestHighCount, "m_tfcount/m_textHighestHighCount");
  Bind(m_textStartCount, "m_tfcount/m_textStartCount");
  Bind(m_textResidueCount, "m_textResidueCount");
  OnClick("m_btnClose", &EndlessSweepHintUI::Close);
  OnClick("m_btnCancel", &EndlessSweepHintUI::Close);
  OnClick("m_btnSure", &EndlessSweepHintUI::OnClickSureBtn);
}

void EndlessSweepHintUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::RefreshBuyEndlessCount, &EndlessSweepHintUI::InitShow);
  AddUIEvent(IXiangYangUI_Event::OnNotifyWuJingData, &EndlessSweepHintUI::InitShow);
}

void EndlessSweepHintUI::InitShow() {
  EndlessDataMgr& data = EndlessDataMgr::Instance();
  // The seen mark is set before the level UI is told to refresh its dot, so that a handler reading
  // the mark finds the new state.
  if (data.EndLessSweepIsRed()) EndlessDataMgr::MarkSweepSeen();
  if (auto* level = GameEvent::Get<ILevelUI>()) level->OnRefrehEndlessRed();
  m_textHighestHighCount->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_HISTORY2, data.HistoryBestWave));
  m_textStartCount->SetText(
      G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_START, EndlessDataMgr::GetCfgCurrEnterWave(data.HistoryBestWave)));
  m_textResidueCount->SetText(G::R(TextDefine::ID_TIPS_WUJIN_CKALLENGE_RESIDUE, data.LeftChallengeNum()));
  // The new numbers can change the width of the two texts under m_tfcount, so their layout is
  // rebuilt at once. The residue text lies outside that node and is not part of the rebuild.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfcount));
}

// Without a battle left the purchase opens over this window; the sweep itself closes it.
void EndlessSweepHintUI::OnClickSureBtn() {
  if (EndlessDataMgr::Instance().LeftChallengeNum() < 1) {
    UISys::Mgr().ShowWindowAsync<EndlessBuyCountUI>();
    return;
  }
  // Without an endless level the tap does nothing and the window stays open.
  if (EndlessDataMgr::EndlessLevel() == nullptr) return;
  Close();
  LevelNetMsgMgr::Instance().SendCSWuJingSaoDangReq();
}

}  // namespace LumoGame
