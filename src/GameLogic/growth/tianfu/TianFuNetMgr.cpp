/*
 * Hands the three talent pushes straight to TianFuDataMgr and sends the requests the windows ask
 * for. State comes in through the pushes, while the reply handler just asks for a redraw through
 * UpdateTianFuData. Init has to run before a push can reach the model. Requests are not compared
 * with the model here, so callers must pass IDs, positions and times that fit the current state.
 */
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"

#include <algorithm>

#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"

namespace LumoGame {

namespace {

// Given 70 IDs, this keeps the first 64 and leaves out the last six, so the caller's order decides
// which pieces go. An empty list stays empty.
std::vector<uint32_t> FirstIds(const std::vector<uint32_t>& ids) {
  const size_t n = std::min(ids.size(), TianFuDataMgr::kMaxRefineIds);
  return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

void TianFuNetMgr::Init() {
  OnPush<net::CSNotifyQiYuanCollectData>(&TianFuNetMgr::NotifyCollectData);
  OnPush<net::CSNotifyQiYuanData>(&TianFuNetMgr::NotifyQiYuanData);
  OnPush<net::CSNotifyQiHunData>(&TianFuNetMgr::NotifyQiHunData);
}

// This handler and the two below store the push and raise no window event themselves; the redraw
// this class asks for comes from OnDone.
void TianFuNetMgr::NotifyCollectData(const net::CSNotifyQiYuanCollectData& push) {
  TianFuDataMgr::Instance().UpdateCollectData(push);
}

void TianFuNetMgr::NotifyQiYuanData(const net::CSNotifyQiYuanData& push) {
  TianFuDataMgr::Instance().UpdateQiYuanBagData(push);
}

void TianFuNetMgr::NotifyQiHunData(const net::CSNotifyQiHunData& push) {
  TianFuDataMgr::Instance().UpdateQiHunBagData(push);
}

// The replies' awards and positions are not read: the pushes carry the new state.
template <class Res>
void TianFuNetMgr::OnDone(const Res&) {
  // One template body serves every reply type, since it reads none of their fields. The redraw
  // shows whatever the model holds at that moment.
  if (auto* ui = GameEvent::Get<ITianFuUI>()) ui->UpdateTianFuData();
}

// The parameters put autoTiLian first and the message puts IsBindDiamond first. Both are bools, so
// a swapped pair at a call site still compiles. They travel as 0 or 1.
void TianFuNetMgr::QiYuanCollectReq(bool autoTiLian, bool isBindDiamond, uint32_t autoTiLianQuality) {
  Request<net::CSQiYuanCollectRes>(net::CSQiYuanCollectReq{.IsBindDiamond = static_cast<uint8_t>(isBindDiamond),
                                                           .AutoTiLian = static_cast<uint8_t>(autoTiLian),
                                                           .AutoTiLianQuality = autoTiLianQuality},
                                   {this, &TianFuNetMgr::OnDone<net::CSQiYuanCollectRes>});
}

void TianFuNetMgr::QiYuanTiLianReq(const std::vector<uint32_t>& qiYuanGIDList) {
  Request<net::CSQiYuanTiLianRes>(net::CSQiYuanTiLianReq{.QiYuanGIDList = FirstIds(qiYuanGIDList)},
                                  {this, &TianFuNetMgr::OnDone<net::CSQiYuanTiLianRes>});
}

// The position is cut to one byte, which is enough for the QiYuan positions 2 to 13; 256 would go
// out as 0.
void TianFuNetMgr::WearQiYuanReq(uint32_t equipPos, uint32_t qiYuanGid) {
  Request<net::CSWearQiYuanRes>(
      net::CSWearQiYuanReq{.QiYuanGID = qiYuanGid, .EquipPos = static_cast<uint8_t>(equipPos)},
      {this, &TianFuNetMgr::OnDone<net::CSWearQiYuanRes>});
}

void TianFuNetMgr::UnWearQiYuanReq(uint32_t qiYuanGid) {
  Request<net::CSUnWearQiYuanRes>(net::CSUnWearQiYuanReq{.QiYuanGID = qiYuanGid},
                                  {this, &TianFuNetMgr::OnDone<net::CSUnWearQiYuanRes>});
}

// The times travel with the piece, so the one-key plan sends one request for each entry instead of
// one for each level.
void TianFuNetMgr::QiYuanUpLevelReq(uint32_t qiYuanGid, uint32_t times) {
  Request<net::CSQiYuanUpLevelRes>(net::CSQiYuanUpLevelReq{.QiYuanGID = qiYuanGid, .Times = times},
                                   {this, &TianFuNetMgr::OnDone<net::CSQiYuanUpLevelRes>});
}

// A zero ID or zero times is not filtered here; the one-key button on the talent page tests both
// before it calls.
void TianFuNetMgr::UpLevelQiHunReq(uint32_t qiHunGid, uint32_t times) {
  Request<net::CSUpLevelQiHunRes>(net::CSUpLevelQiHunReq{.QiHunGID = qiHunGid, .Times = times},
                                  {this, &TianFuNetMgr::OnDone<net::CSUpLevelQiHunRes>});
}

// Only the low eight bits of the position are sent, so 257 would go out as 1. UnWearQiHunReq sends
// its position whole.
void TianFuNetMgr::WearQiHunReq(uint32_t equipPos, uint32_t qiHunGid) {
  Request<net::CSWearQiHunRes>(
      net::CSWearQiHunReq{.QiHunGID = qiHunGid, .EquipPos = static_cast<int32_t>(equipPos & 0xFF)},
      {this, &TianFuNetMgr::OnDone<net::CSWearQiHunRes>});
}

void TianFuNetMgr::UnWearQiHunReq(uint32_t equipPos, uint32_t qiHunGID) {
  Request<net::CSUnWearQiHunRes>(
      net::CSUnWearQiHunReq{.QiHunGID = qiHunGID, .EquipPos = static_cast<int32_t>(equipPos)},
      {this, &TianFuNetMgr::OnDone<net::CSUnWearQiHunRes>});
}

// Follows the same 64-ID cut as the QiYuan refine.
void TianFuNetMgr::QiHunTiLianReq(const std::vector<uint32_t>& qiHunGIDList) {
  Request<net::CSQiHunTiLianRes>(net::CSQiHunTiLianReq{.QiHunGIDList = FirstIds(qiHunGIDList)},
                                 {this, &TianFuNetMgr::OnDone<net::CSQiHunTiLianRes>});
}

}  // namespace LumoGame
