/*
 * Passes the server's push of the mode's data straight on to XDXDDataMgr and sends purchase
 * requests; it keeps no state of its own.
 */
#include "GameLogic/modes/xiandao/XDXDNetMgr.h"

#include "GameLogic/modes/xiandao/XDXDDataMgr.h"

namespace LumoGame {

void XDXDNetMgr::Init() { OnPush<net::CSNotifyXianDaoData>(&XDXDNetMgr::NotifyXianDaoData); }

void XDXDNetMgr::NotifyXianDaoData(const net::CSNotifyXianDaoData& push) {
  XDXDDataMgr::Instance().UpdateNotifyXianDanData(push);
}

// buyCnt goes out as given, and the answer's handler does nothing with the result.
void XDXDNetMgr::XianDaoBuyChallengeCntReq(int32_t buyCnt) {
  Request<net::CSXianDaoBuyChallengeCntRes>(net::CSXianDaoBuyChallengeCntReq{.BuyCnt = buyCnt},
                                            {this, &XDXDNetMgr::XianDaoBuyChallengeCntRes});
}

}  // namespace LumoGame
