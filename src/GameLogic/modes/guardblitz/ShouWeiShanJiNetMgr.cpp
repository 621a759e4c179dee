/*
 * Routes the two pushes to the data manager; Init must have registered the handlers before a push
 * can reach it.
 */
#include "GameLogic/modes/guardblitz/ShouWeiShanJiNetMgr.h"

#include "GameLogic/modes/guardblitz/ShouWeiShanJiDataMgr.h"

namespace LumoGame {

void ShouWeiShanJiNetMgr::Init() {
  OnPush<net::CSNotifyGuardBlitzCfg>(&ShouWeiShanJiNetMgr::OnGuardBlitzCfg);
  OnPush<net::CSNotifyGuardBlitzData>(&ShouWeiShanJiNetMgr::OnGuardBlitzData);
}

void ShouWeiShanJiNetMgr::OnRoleLogout() {
  // The check keeps a logout from creating a data manager just to empty it.
  if (ShouWeiShanJiDataMgr::HasInstance()) ShouWeiShanJiDataMgr::Instance().Clear();
}

void ShouWeiShanJiNetMgr::OnGuardBlitzCfg(const net::CSNotifyGuardBlitzCfg& cfg) {
  ShouWeiShanJiDataMgr::Instance().UpdtaShouWeiShanJiCfg(cfg);
}

void ShouWeiShanJiNetMgr::OnGuardBlitzData(const net::CSNotifyGuardBlitzData& data) {
  ShouWeiShanJiDataMgr::Instance().UpdtaShouWeiShanJiData(data);
}

}  // namespace LumoGame
