#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

using ResDef::TextDefine;

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam(const ButtonTipTitleConfirmUIParam&) = default;
ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam(ButtonTipTitleConfirmUIParam&&) noexcept = default;
ButtonTipTitleConfirmUIParam& ButtonTipTitleConfirmUIParam::operator=(const ButtonTipTitleConfirmUIParam&) = default;
ButtonTipTitleConfirmUIParam& ButtonTipTitleConfirmUIParam::operator=(ButtonTipTitleConfirmUIParam&&) noexcept =
    default;
ButtonTipTitleConfirmUIParam::~ButtonTipTitleConfirmUIParam() = default;

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam() {
  m_arrBtnName[0] = G::R(TextDefine::ID_LABEL_COMM_CANCEL);
  m_arrBtnName[1] = G::R(TextDefine::ID_LABEL_COMM_CONFIRM);
}

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam(std::string content, std::string title)
    : ButtonTipTitleConfirmUIParam() {
  m_btnNum = 1;
  m_content = std::move(content);
  m_title = std::move(title);
  m_arrBtnName[0] = G::R(TextDefine::ID_LABEL_COMM_CONFIRM);
}

void ButtonTipTitleConfirmUIParam::SetClickAction(int32_t btnIndex, Action action) {
  if (btnIndex < 0 || btnIndex >= m_btnNum || btnIndex >= 3) {
    ZLogger::EditorFatal("invalid btn index: {0},  btn count: {1}", btnIndex, m_btnNum);
    return;
  }
  m_arrBtnAction[btnIndex] = std::move(action);
}

void ButtonTipTitleConfirmUIParam::SetButtonInfo(int32_t btnIdx, std::string btnName, std::string btnIcon,
                                                 Action clickAction) {
  if (btnIdx < 0 || btnIdx > 2) {
    return;
  }
  m_arrBtnName[btnIdx] = std::move(btnName);
  // Every caller gives the button's own sprite (a confirm or cancel button), so it dresses the button; a cost
  // icon is set on its own.
  m_arrBtnIcon[btnIdx] = std::move(btnIcon);
  m_arrBtnAction[btnIdx] = std::move(clickAction);
}

void ButtonTipTitleConfirmUIParam::SetCancelConfirm(std::string cancelName, std::string confirmName, Action onConfirm) {
  // The template dresses the two buttons as cancel and confirm; neither costs anything, so no cost icon shows.
  m_btnNum = 2;
  SetButtonInfo(0, std::move(cancelName), "", {});
  SetButtonInfo(1, std::move(confirmName), "", std::move(onConfirm));
}

}  // namespace LumoGame
