/*
 * Turns a failed preload into a two-button dialog and passes the player's choice to the failed
 * operation. OnLoadFailed stores the operation and shows the dialog; either button leads to
 * Answer, which calls ConfirmRetry. The buttons hold weak references, so a click after the
 * operation is gone does nothing.
 */
#include "GameLogic/framework/ui/UIPreloadFailConfirmMgr.h"

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"

namespace LumoGame {

void UIPreloadFailConfirmMgr::OnLoadFailed(std::shared_ptr<WebGLPreloadFailOper> failOper) {
  if (m_currOper) {
    auto older = std::move(m_currOper);
    older->ConfirmRetry(false);
  }
  m_currOper = failOper;
  auto* confirm = GameEvent::Get<IConfirmUI>();
  if (confirm == nullptr || !failOper) {
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_content =
      TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_LOAD_AB_FAIL, {lumo::FormatArg(failOper->m_path)});
  std::weak_ptr<WebGLPreloadFailOper> weak = failOper;
  param.SetClickAction(0, [this, weak] { Answer(weak.lock(), false); });
  param.SetClickAction(1, [this, weak] { Answer(weak.lock(), true); });
  confirm->ShowTipTitleConfirmUI(param);
}

void UIPreloadFailConfirmMgr::Answer(const std::shared_ptr<WebGLPreloadFailOper>& oper, bool retry) {
  if (!oper) {
    return;
  }
  // A late click on a replaced question must not clear the newer one. Clearing comes before
  // ConfirmRetry, so a failure reported from inside that call does not answer this operation a
  // second time.
  if (m_currOper == oper) {
    m_currOper.reset();
  }
  oper->ConfirmRetry(retry);
}

}  // namespace LumoGame
