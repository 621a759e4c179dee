#pragma once

// The request of the general confirmation dialog: a title, a rich-text body, one to three buttons and an
// optional do-not-ask-again toggle. Built by the caller, read by `ButtonTipTitleConfirmUI`.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include "GameLogic/framework/ui/text/TextPivotType.h"

namespace LumoGame {

class ButtonTipTitleConfirmUIParam {
 public:
  using Action = std::function<void()>;

  ButtonTipTitleConfirmUIParam();
  // One button labelled with the confirm text.
  ButtonTipTitleConfirmUIParam(std::string content, std::string title);
  // Out of line: the many strings, options and actions make them large, and most features make a request.
  ButtonTipTitleConfirmUIParam(const ButtonTipTitleConfirmUIParam&);
  ButtonTipTitleConfirmUIParam(ButtonTipTitleConfirmUIParam&&) noexcept;
  ButtonTipTitleConfirmUIParam& operator=(const ButtonTipTitleConfirmUIParam&);
  ButtonTipTitleConfirmUIParam& operator=(ButtonTipTitleConfirmUIParam&&) noexcept;
  ~ButtonTipTitleConfirmUIParam();

  // Stores the action of a shown button; an index outside the shown buttons is a programming error.
  void SetClickAction(int32_t btnIndex, Action action);
  // The label, the button's own sprite (empty keeps the template's) and the action of button 0 to 2.
  void SetButtonInfo(int32_t btnIdx, std::string btnName, std::string btnIcon, Action clickAction);
  // Two buttons: a cancel button that only closes, and a confirm button with its action.
  void SetCancelConfirm(std::string cancelName, std::string confirmName, Action onConfirm);

  std::array<std::string, 3> m_arrBtnName;
  std::array<std::optional<std::string>, 3> m_arrBtnOutLineColor;
  std::array<std::string, 3> m_arrBtnIcon;
  std::array<std::string, 3> m_arrBtnCostIcon;
  std::array<std::string, 3> m_arrExtraImg;
  std::array<std::string, 3> m_arrExtraText;
  std::array<std::optional<std::string>, 3> m_arrBtnTip;
  std::array<bool, 3> m_clickNoClose{};
  std::array<bool, 3> m_isGray{};
  std::array<Action, 3> m_arrBtnAction;
  std::optional<std::string> m_content;
  std::string m_title;
  int32_t m_btnNum = 2;
  int32_t m_oneLineWidth = 0;
  int32_t m_iconSize = 0;
  int32_t m_pivotType = 0;
  bool m_verticalCenter = true;
  std::string m_showOnceTag;
  std::string m_showOnceText;
  bool m_defaultIsOn = true;
  // Runs when the dialog goes, by any button, the mask or the back key.
  Action m_onClosed;
};

}  // namespace LumoGame
