/*
 * Shows the tip text for a nonzero result code and returns true, so callers can stop on failure.
 */
#include "GameLogic/session/NetMgrBase.h"

#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/ui/UIManager.h"

namespace LumoGame {

bool ShowResultError(const net::ProtoResult& result) {
  if (result.Ret == 0) {
    return false;
  }
  std::string tip = TextConfigMgr::Instance().GetText(result);
  UIManager::ShowTipMsg(tip);
  return true;
}

}  // namespace LumoGame
