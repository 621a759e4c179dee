/*
 * Passes the tree's pushes to the data manager and then tells the welfare UI to redraw, and sends
 * the payment request whose reply goes straight to that UI. Init has to run before a push can
 * reach these handlers.
 */
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActNetMgr.h"

#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"

namespace LumoGame {

void ZhaoCaiActNetMgr::Init() {
  OnPush<net::CSNotifyZhaoCaiActData>(&ZhaoCaiActNetMgr::NotifyZhaoCaiActData);
  OnPush<net::CSNotifyZhaoCaiActRecords>(&ZhaoCaiActNetMgr::NotifyZhaoCaiActRecords);
  OnPush<net::CSNotifyZhaoCaiActCfg>(&ZhaoCaiActNetMgr::NotifyZhaoCaiActCfg);
}

void ZhaoCaiActNetMgr::ReqZhaoCaiActInput(lumo::Callback<void()> onFailed) {
  Request<net::CSZhaoCaiActInputRes>(net::CSZhaoCaiActInputReq{},
                                     {this,
                                      [onFailed](const net::CSZhaoCaiActInputRes& res) {
                                        // A reply in an unconfigured currency ends here: the
                                        // failure callback runs and the window never sees the
                                        // reply.
                                        if (ItemConfigMgr::Instance().GetCurrencyTypeCfg(res.MoneyType) == nullptr) {
                                          onFailed();
                                          return;
                                        }
                                        // The window gets a local copy, which stays valid for the
                                        // whole call whatever happens to the reply.
                                        const net::CSZhaoCaiActInputRes copy = res;
                                        if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnRecvZhaoCaiInputRes(copy);
                                      }},
                                     true, onFailed);
}

void ZhaoCaiActNetMgr::NotifyZhaoCaiActData(const net::CSNotifyZhaoCaiActData& data) {
  // Stored before the event is raised, because the window reads the new state back from the data
  // manager.
  ZhaoCaiActDataMgr::Instance().HandleZhaoCaiData(data);
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->RefreshZhaoCaiMaoData();
}

void ZhaoCaiActNetMgr::NotifyZhaoCaiActRecords(const net::CSNotifyZhaoCaiActRecords& records) {
  ZhaoCaiActDataMgr::Instance().HandleZhaoCaiActRecord(records);
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->RefreshZhaoCaiRecord();
}

// Raises no event, so an open window shows new tiers only at its next refresh.
void ZhaoCaiActNetMgr::NotifyZhaoCaiActCfg(const net::CSNotifyZhaoCaiActCfg& cfg) {
  ZhaoCaiActDataMgr::Instance().HandZhaoCaiActCfg(cfg);
}

}  // namespace LumoGame
