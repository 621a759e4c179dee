#pragma once

// The do-not-ask-again tags of the confirmation dialog, for the life of the process (not saved, kept over a
// logout).

#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

class ButtonTipTitleConfirmUIParam;

class ButtonConfirmUIMgr : public Singleton<ButtonConfirmUIMgr> {
 public:
  // True when the request's tag was recorded; then its last shown button's action has run.
  bool CheckSkip(const ButtonTipTitleConfirmUIParam& param) const;
  void AddSkip(const std::string& tag);
  void ClearForTest() { m_skipList.clear(); }

 private:
  std::vector<std::string> m_skipList;
};

}  // namespace LumoGame
