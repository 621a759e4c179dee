/*
 * Turns a server result into a tip: code 0 counts as success, and any other shows its configured
 * text.
 */
#include "GameLogic/framework/session/NetMgrBase.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"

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
