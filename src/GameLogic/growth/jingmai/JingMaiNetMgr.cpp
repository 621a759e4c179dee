/*
 * Forwards the two meridian pushes to JingMaiSys and sends the two upgrade requests. A reply only
 * raises a tip and leaves JingMaiSys untouched, so the windows redraw when a push arrives, not
 * when the reply does.
 */
#include "GameLogic/growth/jingmai/JingMaiNetMgr.h"

#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void JingMaiNetMgr::Init() {
  OnPush<net::CSNotifyJingMaiData>(&JingMaiNetMgr::NotifyJingMaiData);
  OnPush<net::CSNotifyMaiLuo>(&JingMaiNetMgr::NotifyMaiLuoData);
}

void JingMaiNetMgr::NotifyJingMaiData(const net::CSNotifyJingMaiData& push) {
  JingMaiSys::Instance().HandJingMaiData(push);
}

void JingMaiNetMgr::NotifyMaiLuoData(const net::CSNotifyMaiLuo& push) { JingMaiSys::Instance().HandNotifyMaiLuo(push); }

template <class Res>
void JingMaiNetMgr::OnDone(const Res&) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_JINGMAI_DATONG_SUC);
}

// One request covers the whole batch: times is 1 for the single button and the configured count
// for the multiple one.
void JingMaiNetMgr::SendJingMaiLvUpReq(uint32_t times) {
  Request<net::CSJingMaiLvUpRes>(net::CSJingMaiLvUpReq{.Times = times},
                                 {this, &JingMaiNetMgr::OnDone<net::CSJingMaiLvUpRes>});
}

void JingMaiNetMgr::SendJingMaiExtraLvUpReq(uint32_t id) {
  Request<net::CSJingMaiExtraLvUpRes>(net::CSJingMaiExtraLvUpReq{.JingMaiID = id},
                                      {this, &JingMaiNetMgr::OnDone<net::CSJingMaiExtraLvUpRes>});
}

}  // namespace LumoGame
