#include "GameLogic/session/NetMgrBase.h"

#include "GameLogic/config/TextConfigMgr.h"

namespace LumoGame {

bool ShowResultError(const net::ProtoResult& result) {
  if (result.Ret == 0) {
    return false;
  }
  std::string tip = TextConfigMgr::Instance().GetText(result);
  // TODO(ui): UIManager::ShowTipMsg(tip).
  (void)tip;
  return true;
}

}  // namespace LumoGame
