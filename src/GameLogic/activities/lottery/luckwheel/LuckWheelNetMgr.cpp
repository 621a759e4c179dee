/*
 * Receives the lucky wheels' pushes, stores them in LuckWheelDataMgr and tells the wheel windows
 * which part to redraw. It also sends the turn and box requests. A turn reply is added to the
 * award history and handed to the window; a refused turn only gives back the close button. Init
 * has to run first, since it binds the pushes to their handlers.
 */
#include "GameLogic/activities/lottery/luckwheel/LuckWheelNetMgr.h"

#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILuckWheelUI.h"

namespace LumoGame {

namespace {

LuckWheelDataMgr& Data() { return LuckWheelDataMgr::Instance(); }

// Without a registered interface the refresh is simply skipped; the data is stored by then and
// waits in the data manager.
void RefreshCells() {
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->ReFreshTableCellData();
}

void RefreshBoxes() {
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->ReFreshBoxData();
}

// A refused turn raises nothing a page hears, so the window takes its close button back here.
void TurnRefused() {
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->SetWheelCloseBtnOn(true);
}

}  // namespace

void LuckWheelNetMgr::Init() {
  OnPush<net::CSNotifyTurnTableParamCfg>(&LuckWheelNetMgr::NotifyTurnTableParamCfg);
  OnPush<net::CSNotifyTurnTableCellCfg>(&LuckWheelNetMgr::NotifyTurnTableCellCfg);
  OnPush<net::CSNotifyTurnTableBoxCfg>(&LuckWheelNetMgr::NotifyTurnTableBoxCfg);
  OnPush<net::CSNotifyTurnTableTurnData>(&LuckWheelNetMgr::NotifyTurnTableTurnData);
  OnPush<net::CSNotifyTurnTableAwardData>(&LuckWheelNetMgr::NotifyTurnTableAwardData);
  OnPush<net::CSGetNotifyChargeTurnTableCfg>(&LuckWheelNetMgr::GetNotifyChargeTurnTableCfg);
  OnPush<net::CSNotifyTurnTableBuyDiamond>(&LuckWheelNetMgr::NotifyTurnTableBuyDiamond);
}

// Takes two callbacks, one for the reply and one that ends in TurnRefused. Without the second, a
// window that had switched its close button off for the turn would not get it back from here.
void LuckWheelNetMgr::SendTurntableTurnReq(uint32_t type, uint32_t turnCount) {
  Request<net::CSTurntableTurnRes>(net::CSTurntableTurnReq{.TurnTableType = type, .TurnCnt = turnCount},
                                   {this, &LuckWheelNetMgr::HandTurntableTurnRes}, true, {this, [] { TurnRefused(); }});
}

// The box is named by the turn count it requires, together with its wheel type. The reply only
// shows the awards; the box counts as claimed once an award data push lists it.
void LuckWheelNetMgr::SendTableBoxAwardReq(uint32_t type, uint32_t NeedTurnCnt) {
  Request<net::CSGetTurnTableBoxAwardRes>(
      net::CSGetTurnTableBoxAwardReq{.TurnTableType = type, .NeedTurnCnt = NeedTurnCnt},
      {this, [](const net::CSGetTurnTableBoxAwardRes& res) {
         if (auto* comm = GameEvent::Get<ICommUI>()) {
           comm->ShowGetRewardUI(res.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
         }
       }});
}

// As in the other push handlers, the data is stored before the event goes out, because a page that
// reads the data manager during the refresh would otherwise see the old values.
void LuckWheelNetMgr::NotifyTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& cfg) {
  Data().HandTurnTableParamCfg(cfg);
  RefreshCells();
}

void LuckWheelNetMgr::NotifyTurnTableCellCfg(const net::CSNotifyTurnTableCellCfg& cfg) {
  Data().HandTurnTableCellList(cfg);
  RefreshCells();
}

void LuckWheelNetMgr::NotifyTurnTableBoxCfg(const net::CSNotifyTurnTableBoxCfg& cfg) {
  Data().HandTurnTableBoxList(cfg);
  RefreshBoxes();
}

void LuckWheelNetMgr::NotifyTurnTableTurnData(const net::CSNotifyTurnTableTurnData& data) {
  Data().HandTurnTableData(data);
  RefreshCells();
}

// Refreshes the boxes rather than the cells, as this push changes only which boxes are claimed.
void LuckWheelNetMgr::NotifyTurnTableAwardData(const net::CSNotifyTurnTableAwardData& data) {
  Data().HandTurnTableBoxAwardData(data);
  RefreshBoxes();
}

// New tiers can change the number of earned charge turns, and with it whether the charge wheel is
// free, so the cells refresh too.
void LuckWheelNetMgr::GetNotifyChargeTurnTableCfg(const net::CSGetNotifyChargeTurnTableCfg& cfg) {
  Data().HandChargeTurnTableCfg(cfg);
  RefreshCells();
}

// More diamonds bought can earn further charge turns, which are computed from this total when
// asked for.
void LuckWheelNetMgr::NotifyTurnTableBuyDiamond(const net::CSNotifyTurnTableBuyDiamond& data) {
  Data().HandTurnTableBuyDiamond(data);
  RefreshCells();
}

// Gains of the turn do not fly to the currency bar: the reward window shows them.
void LuckWheelNetMgr::HandTurntableTurnRes(const net::CSTurntableTurnRes& res) {
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Hide);
  // The history is updated before the window hears of the success, so AwardHistory already
  // includes this turn's awards when the window reacts.
  Data().UpdataAward(res);
  if (auto* ui = GameEvent::Get<ILuckWheelUI>()) ui->TurntableTurnSucc(res);
}

}  // namespace LumoGame
