/*
 * Carries hero-card traffic between the server and QunYingDataMgr. Pushes are written into the
 * data manager, and draw states are then also announced to the windows. Sending a request changes
 * no local data, so the screens keep their old values until an answer or push arrives.
 */
#include "GameLogic/growth/herocard/QunYingNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

QunYingDataMgr& NetData() { return QunYingDataMgr::Instance(); }
IQunYingLuUI* NetUi() { return GameEvent::Get<IQunYingLuUI>(); }

}  // namespace

// Holds the messages that arrive without a matching request handler. The replies to draws,
// activation and resolving are missing here because each of those requests names its own handler.
void QunYingNetMgr::Init() {
  OnPush<net::CSNotifyCardBagCardData>(&QunYingNetMgr::NotifyBagCardData);
  OnPush<net::CSNotifyCardActivatedData>(&QunYingNetMgr::NotifyActivatedYuanFenData);
  OnPush<net::CSNotifyCardChip>(&QunYingNetMgr::NotifyCardChipData);
  OnPush<net::CSTakeCardDataRes>(&QunYingNetMgr::HandCardDataRes);
}

void QunYingNetMgr::NotifyBagCardData(const net::CSNotifyCardBagCardData& push) { NetData().UpdataCard(push); }

void QunYingNetMgr::NotifyActivatedYuanFenData(const net::CSNotifyCardActivatedData& push) {
  NetData().UpdataActivedYuanfen(push);
}

void QunYingNetMgr::NotifyCardChipData(const net::CSNotifyCardChip& push) {
  NetData().UpdatateCardChipNum(push.CardChipNum);
}

void QunYingNetMgr::HandCardDataRes(const net::CSTakeCardDataRes& push) {
  // The data manager is updated before the event goes out, because the main window's red dots are
  // worked out from the manager and would otherwise show the old state.
  NetData().UpdateTakeCardData(push);
  if (auto* ui = NetUi()) ui->UpdateTakeCardData(push);
}

// The cards, chips and tokens of a draw arrive by push; the reply carries the type's new state and the result.
void QunYingNetMgr::HandCardTakeRes(const net::CSTakeCardTakeRes& res) {
  // Same order as for the full state: store first, then tell the windows. The result goes out
  // before the state refresh.
  NetData().UpdateTakeCardData(res.TakeCardBaseData);
  if (auto* ui = NetUi()) {
    ui->ShowQunYingWineAwardUI(res);
    ui->UpdateTakeCardDataByType(res.TakeCardBaseData);
  }
}

void QunYingNetMgr::SendCardDataReq() { Send(net::CSTakeCardDataReq{}); }

void QunYingNetMgr::SendCardTakeReq(uint8_t drawType, uint32_t count) {
  Request<net::CSTakeCardTakeRes>(net::CSTakeCardTakeReq{.TakeCardType = drawType, .TakeCnt = count},
                                  {this, &QunYingNetMgr::HandCardTakeRes});
}

// The reply brings up only the success tip. The bond itself becomes active in the data through the
// activated-bonds push, so the tip says nothing about which of the two came first.
void QunYingNetMgr::SendCardActivateReq(uint32_t bondId) {
  Request<net::CSCardActivateRes>(
      net::CSCardActivateReq{.YuanfenId = bondId},
      {this, [](const auto&) { UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QYL_ACTIVED_SUC); }});
}

// Like activation, success shows a tip and leaves the bag untouched; the card list changes through
// the bag push.
void QunYingNetMgr::SendCardResolveReq(const net::CSBagCardData& cards) {
  Request<net::CSCardResolveRes>(
      net::CSCardResolveReq{.ResolveCardData = cards},
      {this, [](const auto&) { UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QYL_RESOLVE_SUC); }});
}

}  // namespace LumoGame
