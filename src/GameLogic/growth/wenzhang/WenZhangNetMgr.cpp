/*
 * Hands each pushed net::CSNotifySealData to WenZhangDataMgr and turns calls from the seal screens
 * into typed requests. Sending a request changes nothing locally, so a caller must not expect new
 * seal data when the call returns.
 */
#include "GameLogic/growth/wenzhang/WenZhangNetMgr.h"

#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"

namespace LumoGame {

// Until this has run, no handler is registered here and a push does not reach NotifyWenZhangData.
void WenZhangNetMgr::Init() { OnPush<net::CSNotifySealData>(&WenZhangNetMgr::NotifyWenZhangData); }

void WenZhangNetMgr::NotifyWenZhangData(const net::CSNotifySealData& push) {
  WenZhangDataMgr::Instance().UpdateWenZhangNotifyData(push);
}

void WenZhangNetMgr::SealUpLevelReq(int32_t sealId) {
  Request<net::CSSealUpLevelRes>(net::CSSealUpLevelReq{.SealID = sealId});
}

void WenZhangNetMgr::SealUpStageReq(int32_t sealId) {
  Request<net::CSSealUpStageRes>(net::CSSealUpStageReq{.SealID = sealId});
}

void WenZhangNetMgr::SealActiveTalentReq(int32_t sealId, int32_t talentId) {
  Request<net::CSSealActiveTalentRes>(net::CSSealActiveTalentReq{.SealID = sealId, .TalentID = talentId});
}

void WenZhangNetMgr::SealAwakeReq(int32_t sealId) {
  Request<net::CSSealAwakeRes>(net::CSSealAwakeReq{.SealID = sealId});
}

void WenZhangNetMgr::SealActiveResonanceReq(int32_t resonanceId) {
  Request<net::CSSealActiveResonanceRes>(net::CSSealActiveResonanceReq{.ResonanceID = resonanceId});
}

}  // namespace LumoGame
