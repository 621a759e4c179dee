/*
 * Keeps a list of dialog tags and answers a listed request by running one of its button actions in
 * place of showing it.
 */
#include "GameLogic/framework/commonui/ButtonConfirmUIMgr.h"

#include <algorithm>

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"

namespace LumoGame {

bool ButtonConfirmUIMgr::CheckSkip(const ButtonTipTitleConfirmUIParam& param) const {
  if (param.m_showOnceTag.empty() ||
      std::find(m_skipList.begin(), m_skipList.end(), param.m_showOnceTag) == m_skipList.end()) {
    return false;
  }
  // With two buttons last is 1; a count of 0 gives -1, so nothing runs, yet the result is still
  // true.
  int32_t last = param.m_btnNum - 1;
  if (last >= 0 && last < 3 && param.m_arrBtnAction[last]) {
    param.m_arrBtnAction[last]();
  }
  return true;
}

void ButtonConfirmUIMgr::AddSkip(const std::string& tag) {
  if (!tag.empty() && std::find(m_skipList.begin(), m_skipList.end(), tag) == m_skipList.end()) {
    m_skipList.push_back(tag);
  }
}

}  // namespace LumoGame
