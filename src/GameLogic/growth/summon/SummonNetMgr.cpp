/*
 * Carries the summon messages between the server and SummonDataMgr. Init ties each push type to a
 * handler that hands the record on, and SummonDataMgr stores it and tells the UI. The request
 * methods only send: they neither check the action nor touch the stored state.
 */
#include "GameLogic/growth/summon/SummonNetMgr.h"

#include "GameLogic/growth/summon/SummonDataMgr.h"

namespace LumoGame {

namespace {

// The messages carry signed ids, and brace initialisation rejects an implicit unsigned-to-signed
// conversion. Ids above 2147483647 would turn negative.
int32_t Signed(uint32_t id) { return static_cast<int32_t>(id); }

}  // namespace

// Must run before the first push arrives, or that push finds no handler here.
void SummonNetMgr::Init() {
  OnPush<net::CSNotifySummonData>(&SummonNetMgr::NotifySummonData);
  OnPush<net::CSNotifySummonFightData>(&SummonNetMgr::NotifySummonFightData);
  OnPush<net::CSNotifySummonStoveData>(&SummonNetMgr::NotifySummonStoveData);
}

void SummonNetMgr::NotifySummonData(const net::CSNotifySummonData& push) {
  SummonDataMgr::Instance().UpdateSummonData(push);
}

void SummonNetMgr::NotifySummonFightData(const net::CSNotifySummonFightData& push) {
  SummonDataMgr::Instance().UpdateSummonFightData(push);
}

void SummonNetMgr::NotifySummonStoveData(const net::CSNotifySummonStoveData& push) {
  SummonDataMgr::Instance().UpdateSummonStoveData(push);
}

// The replies carry only a result, which the request base shows when it is a refusal.
void SummonNetMgr::ActivateSummonReq(uint32_t summonId) {
  Request<net::CSActivateSummonRes>(net::CSActivateSummonReq{.SummonID = Signed(summonId)});
}

// idx is the slot counted from 0, as the fight pop-up numbers them; its -1 for no slot is sent
// unchanged.
void SummonNetMgr::WearSummonReq(uint32_t summonId, int32_t idx) {
  Request<net::CSWearSummonRes>(net::CSWearSummonReq{.SummonID = Signed(summonId), .Idx = idx});
}

// Takes a signed id, so the pop-up's -1 also goes out as it is.
void SummonNetMgr::UnWearSummonReq(int32_t summonId) {
  Request<net::CSUnWearSummonRes>(net::CSUnWearSummonReq{.SummonID = summonId});
}

void SummonNetMgr::SummonUpLvReq(uint32_t summonId) {
  Request<net::CSSummonUpLvRes>(net::CSSummonUpLvReq{.SummonID = Signed(summonId)});
}

void SummonNetMgr::SummonAwakeUpLvReq(uint32_t summonId, uint32_t awakeType) {
  Request<net::CSSummonAwakeUpLvRes>(net::CSSummonAwakeUpLvReq{.SummonID = Signed(summonId), .AwakeType = awakeType});
}

void SummonNetMgr::WearSummonAwakeReq(uint32_t summonId, uint32_t awakeType) {
  Request<net::CSWearSummonAwakeRes>(net::CSWearSummonAwakeReq{.SummonID = Signed(summonId), .AwakeType = awakeType});
}

void SummonNetMgr::UnWearSummonAwakeReq(uint32_t summonId, uint32_t awakeType) {
  Request<net::CSUnWearSummonAwakeRes>(
      net::CSUnWearSummonAwakeReq{.SummonID = Signed(summonId), .AwakeType = awakeType});
}

void SummonNetMgr::SummonSkillUpLvReq(uint32_t summonId, uint32_t skillType) {
  Request<net::CSSummonSkillUpLvRes>(net::CSSummonSkillUpLvReq{.SummonID = Signed(summonId), .SkillType = skillType});
}

// Needs no fields: unlike the other requests, it concerns no single summon.
void SummonNetMgr::SummonStoveUpLvReq() { Request<net::CSSummonStoveUpLvRes>(net::CSSummonStoveUpLvReq{}); }

}  // namespace LumoGame
