/*
 * Carries treasure traffic both ways: Init routes three server pushes to handlers that pass them
 * to FaBaoNewDataMgr, and each request method pairs its message with a reply handler of this
 * class. The reply handlers touch no stored treasure data, so the answers of FaBaoNewDataMgr stay
 * as they were until a push arrives. Init has to run before a push can reach its handler.
 */
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"

#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void FaBaoNewNetMgr::Init() {
  OnPush<net::CSNotifyFaBaoNewData>(&FaBaoNewNetMgr::NotifyFaBaoData);
  OnPush<net::CSNotifyFaBaoNewRecord>(&FaBaoNewNetMgr::NotifyFaBaoRecord);
  OnPush<net::CSNotifyFaBaoNewEnsureCnt>(&FaBaoNewNetMgr::NotifyEnsureCount);
}

void FaBaoNewNetMgr::NotifyFaBaoData(const net::CSNotifyFaBaoNewData& push) {
  FaBaoNewDataMgr::Instance().UpdateFaBaoData(&push);
}

void FaBaoNewNetMgr::NotifyFaBaoRecord(const net::CSNotifyFaBaoNewRecord& push) {
  FaBaoNewDataMgr::Instance().UpdateFaBaoRecord(&push);
}

void FaBaoNewNetMgr::NotifyEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& push) {
  FaBaoNewDataMgr::Instance().UpdateXunBaoEnsureCount(push);
}

// The reply handler for this request has an empty body, so an accepted activation shows no tip
// from here.
void FaBaoNewNetMgr::FaBaoNewActiveReq(uint32_t faBaoId) {
  Request<net::CSFaBaoNewActiveRes>(net::CSFaBaoNewActiveReq{.FaBaoID = faBaoId},
                                    {this, &FaBaoNewNetMgr::FaBaoNewActiveRes});
}

void FaBaoNewNetMgr::FaBaoNewStarUpReq(uint32_t faBaoId) {
  Request<net::CSFaBaoNewUpStarRes>(net::CSFaBaoNewUpStarReq{.FaBaoID = faBaoId},
                                    {this, &FaBaoNewNetMgr::FaBaoNewStarUpRes});
}

// A level-up travels as a quality upgrade; the battle cells likewise print an entry's Quality as
// its level.
void FaBaoNewNetMgr::FaBaoNewLvUpReq(uint32_t faBaoId) {
  Request<net::CSFaBaoNewUpQualityRes>(net::CSFaBaoNewUpQualityReq{.FaBaoID = faBaoId},
                                       {this, &FaBaoNewNetMgr::FaBaoNewLvUpRes});
}

// The message holds the slot in one byte, so the cast keeps the low eight bits: slot 4 stays 4,
// while 256 would become 0.
void FaBaoNewNetMgr::FaBaoNewBattleReq(uint32_t faBaoId, uint32_t slot) {
  Request<net::CSFaBaoNewBattleRes>(net::CSFaBaoNewBattleReq{.FaBaoID = faBaoId, .Slot = static_cast<uint8_t>(slot)},
                                    {this, &FaBaoNewNetMgr::FaBaoNewBattleRes});
}

void FaBaoNewNetMgr::FaBaoNewGongMingResetReq(uint32_t faBaoId, uint32_t resonanceId) {
  Request<net::CSFaBaoNewWashResonanceRes>(
      net::CSFaBaoNewWashResonanceReq{.FaBaoID = faBaoId, .ResonanceID = resonanceId},
      {this, &FaBaoNewNetMgr::FaBaoNewGongMingResetRes});
}

void FaBaoNewNetMgr::FaBaoNewStarUpRes(const net::CSFaBaoNewUpStarRes&) {
  UIManager::ShowTipMsg(TextDefine::LabelId21180209);
}

void FaBaoNewNetMgr::FaBaoNewLvUpRes(const net::CSFaBaoNewUpQualityRes&) {
  UIManager::ShowTipMsg(TextDefine::LabelId21180210);
}

void FaBaoNewNetMgr::FaBaoNewBattleRes(const net::CSFaBaoNewBattleRes& res) {
  UIManager::ShowTipMsg(res.Operate != 0 ? TextDefine::LabelId21180212 : TextDefine::LabelId21180211);
}

void FaBaoNewNetMgr::FaBaoNewGongMingResetRes(const net::CSFaBaoNewWashResonanceRes& res) {
  // Exactly 1 selects label 21180214, and 0 or 2 selects 21180213. The battle reply differs: there
  // any nonzero Operate picks its first label.
  UIManager::ShowTipMsg(res.IsSuccess == 1 ? TextDefine::LabelId21180214 : TextDefine::LabelId21180213);
}

}  // namespace LumoGame
