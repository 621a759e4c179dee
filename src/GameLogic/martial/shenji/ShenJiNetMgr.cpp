/*
 * Sends the requests for ShenJi, refits and fetters and passes the pushed data on to
 * ShenJiDataMgr. The request methods change no local state, so a caller sees the result only when
 * the push has reached HandleShenJiData.
 */
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"

namespace LumoGame {

namespace {

// The star level given to the activation window for a newly activated refit.
constexpr uint32_t kActivatedStar = 1;

}  // namespace

// Must run before a push can reach HandleShenJiData.
void ShenJiNetMgr::Init() { OnPush<net::CSNotifyShenJiData>(&ShenJiNetMgr::HandleShenJiData); }

// The received package is reused for the next push of the command; the data manager keeps its own copy.
void ShenJiNetMgr::HandleShenJiData(const net::CSNotifyShenJiData& push) {
  const net::CSNotifyShenJiData copy = push;
  ShenJiDataMgr::Instance().HandelShenJiData(copy);
}

void ShenJiNetMgr::ShenJiUpLvReq(uint32_t shenJiId) {
  Request<net::CSShenJiUpLvRes>(net::CSShenJiUpLvReq{.ShenJiID = shenJiId});
}

void ShenJiNetMgr::ShenJiUpStarReq(uint32_t shenJiId) {
  Request<net::CSShenJiUpStarRes>(net::CSShenJiUpStarReq{.ShenJiID = shenJiId});
}

// The activation window opens on an accepted activation, whether or not the ShenJi window is open.
void ShenJiNetMgr::ShenJiActiveRefitReq(uint32_t refitId) {
  // The refit id is captured by value because the reply comes after this method has returned.
  Request<net::CSShenJiActiveRefitRes>(net::CSShenJiActiveRefitReq{.RefitID = refitId},
                                       {this, [refitId](const net::CSShenJiActiveRefitRes&) {
                                          if (auto* ui = GameEvent::Get<IShenJiUI>())
                                            ui->ShowShenJiActiveUI(refitId, kActivatedStar);
                                        }});
}

// Serves for wearing a free refit and for moving one that another ShenJi wears; shenJiId is the
// one that gets it in both cases.
void ShenJiNetMgr::ShenJiWearRefitReq(uint32_t shenJiId, uint32_t refitId) {
  Request<net::CSShenJiWearRefitRes>(net::CSShenJiWearRefitReq{.ShenJiID = shenJiId, .RefitID = refitId});
}

// Names no refit, only the ShenJi that takes its refit off.
void ShenJiNetMgr::ShenJiUnwearRefitReq(uint32_t shenJiId) {
  Request<net::CSShenJiUnwearRefitRes>(net::CSShenJiUnwearRefitReq{.ShenJiID = shenJiId});
}

void ShenJiNetMgr::ShenJiRefitUpStarReq(uint32_t refitId) {
  Request<net::CSShenJiRefitUpStarRes>(net::CSShenJiRefitUpStarReq{.RefitID = refitId});
}

void ShenJiNetMgr::ShenJiFetterUpLvReq(uint32_t fetterId) {
  Request<net::CSShenJiFetterUpLvRes>(net::CSShenJiFetterUpLvReq{.FetterID = fetterId});
}

}  // namespace LumoGame
