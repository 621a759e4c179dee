/*
 * Passes server messages on to SnatchTreasureDataMgr and holds no state of its own. Configuration
 * and cells arrive as pushes, registered in Init, while records arrive as replies to their
 * requests. The replies to a put and a fetch are not stored: they only raise interface events.
 */
#include "GameLogic/activities/snatch/SnatchTreasureNetMgr.h"

#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISnatchTreasureUI.h"

namespace LumoGame {

void SnatchTreasureNetMgr::Init() {
  OnPush<net::CSNotifyDuoBaoActCfg>(&SnatchTreasureNetMgr::NotifyConsumeRankActCfg);
  OnPush<net::CSNotifyDuoBaoActData>(&SnatchTreasureNetMgr::NotifyDuoBaoActData);
}

void SnatchTreasureNetMgr::NotifyConsumeRankActCfg(const net::CSNotifyDuoBaoActCfg& msg) {
  SnatchTreasureDataMgr::Instance().UpdateActCfg(msg);
}

void SnatchTreasureNetMgr::NotifyDuoBaoActData(const net::CSNotifyDuoBaoActData& msg) {
  SnatchTreasureDataMgr::Instance().UpdateActData(msg);
}

// Sent without a reply handler; cell data reaches the data manager through the push registered in
// Init.
void SnatchTreasureNetMgr::DuoBaoActDataReq() { Send(net::CSDuoBaoActDataReq{}); }

void SnatchTreasureNetMgr::DuoBaoActPlayerRecordReq() {
  // Storing this reply also raises the event that opens the record window, so calling this method
  // is enough to bring the window up.
  Request<net::CSNotifyDuoBaoActPlayerRecord>(
      net::CSDuoBaoActPlayerRecordReq{},
      {this, [](const auto& msg) { SnatchTreasureDataMgr::Instance().UpdateActPlayerRecord(msg); }});
}

void SnatchTreasureNetMgr::DuoBaoActRecordReq() {
  Request<net::CSNotifyDuoBaoActRecord>(
      net::CSDuoBaoActRecordReq{},
      {this, [](const auto& msg) { SnatchTreasureDataMgr::Instance().UpdateActSvrRecord(msg); }});
}

void SnatchTreasureNetMgr::DuoBaoActInputReq(uint32_t cellId, uint32_t ticketNum) {
  // The result goes straight to the interface event, and the cell counts held by the data manager
  // stay as they are until a push replaces them.
  Request<net::CSDuoBaoActInputRes>(net::CSDuoBaoActInputReq{.CellID = cellId, .TicketNum = ticketNum},
                                    {this, [](const auto& res) {
                                       if (auto* ui = GameEvent::Get<ISnatchTreasureUI>())
                                         ui->ShowTreasureResultUI(res);
                                     }});
}

void SnatchTreasureNetMgr::DuoBaoActFetchTicketReq() {
  // The reply's content is not read. It only prompts a redraw from the state held at that moment.
  Request<net::CSDuoBaoActFetchTicketRes>(net::CSDuoBaoActFetchTicketReq{},
                                          {this, [](const auto&) {
                                             if (auto* ui = GameEvent::Get<ISnatchTreasureUI>()) {
                                               ui->OnSnatchTreasureDataChange();
                                             }
                                           }});
}

}  // namespace LumoGame
