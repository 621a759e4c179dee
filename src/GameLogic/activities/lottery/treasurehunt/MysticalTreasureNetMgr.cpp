/*
 * Registers the treasure hunt's message handlers and sends the find request. The cfg, data and
 * find handlers write the message into MysticalTreasureDataMgr first and then signal
 * IMysticalTreasureUI, so a listener that reads the manager finds the new state. The exchange
 * answer stores nothing and just shows a tip. Nothing is received here until Init has attached the
 * handlers.
 */
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureNetMgr.h"

#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMysticalTreasureUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

MysticalTreasureDataMgr& Data() { return MysticalTreasureDataMgr::Instance(); }

}  // namespace

// A refused find or exchange has shown its text by the time a handler would run.
void MysticalTreasureNetMgr::Init() {
  OnPush<net::CSNotifyJiangHuActCfg>(&MysticalTreasureNetMgr::HandleNotifyTreasureCfg);
  OnPush<net::CSNotifyJiangHuActData>(&MysticalTreasureNetMgr::HandleNotifyTreasureData);
  OnPush<net::CSJiangHuActFindRes>(&MysticalTreasureNetMgr::HandleTreasureFindRes);
  OnPush<net::CSJiangHuActExchangeRes>(&MysticalTreasureNetMgr::HandleTreasureExchangeRes);
}

void MysticalTreasureNetMgr::HandleTreasureFindReq() { Send(net::CSJiangHuActFindReq{}); }

void MysticalTreasureNetMgr::HandleNotifyTreasureCfg(const net::CSNotifyJiangHuActCfg& msg) {
  Data().UpdateTreasureConfig(msg);
  if (auto* ui = GameEvent::Get<IMysticalTreasureUI>()) ui->CheckActivityOpen();
}

void MysticalTreasureNetMgr::HandleNotifyTreasureData(const net::CSNotifyJiangHuActData& msg) {
  Data().UpdateTreasureData(msg);
  if (auto* ui = GameEvent::Get<IMysticalTreasureUI>()) ui->OnTreasureDataChanged();
}

// The flag and the award list are both stored before the signal, because OnTreasureFindSuccess
// carries no arguments and a listener has to look the result up in the data manager.
void MysticalTreasureNetMgr::HandleTreasureFindRes(const net::CSJiangHuActFindRes& res) {
  Data().SetIsFindTreasure(true);
  Data().UpdateBootyAward(res.BootyAwardList);
  if (auto* ui = GameEvent::Get<IMysticalTreasureUI>()) ui->OnTreasureFindSuccess();
}

void MysticalTreasureNetMgr::HandleTreasureExchangeRes(const net::CSJiangHuActExchangeRes&) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_MYSTICAL_TREASURE_EXCHANGE_SUCCESS);
}

}  // namespace LumoGame
