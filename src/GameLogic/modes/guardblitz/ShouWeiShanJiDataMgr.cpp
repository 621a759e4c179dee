/*
 * Replaces a whole record with each push and then raises the change event, so a listener that
 * reads the record back finds the new values.
 */
#include "GameLogic/modes/guardblitz/ShouWeiShanJiDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShouWeiShanJiUI.h"

namespace LumoGame {

namespace {

void RaiseDataChange() {
  if (auto* ui = GameEvent::Get<IShouWeiShanJiUI>()) ui->ShouWeiShanJiDataChange();
}

}  // namespace

void ShouWeiShanJiDataMgr::UpdtaShouWeiShanJiCfg(const net::CSNotifyGuardBlitzCfg& cfg) {
  m_shouWeiShanJiCfg = cfg;
  RaiseDataChange();
}

void ShouWeiShanJiDataMgr::UpdtaShouWeiShanJiData(const net::CSNotifyGuardBlitzData& data) {
  m_shouWeiShanJiData = data;
  RaiseDataChange();
}

// Raises no event, unlike the two updates, so an open view is not told.
void ShouWeiShanJiDataMgr::Clear() {
  m_shouWeiShanJiCfg = {};
  m_shouWeiShanJiData = {};
}

}  // namespace LumoGame
