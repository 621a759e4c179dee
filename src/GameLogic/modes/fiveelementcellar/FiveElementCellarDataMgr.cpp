/*
 * Holds the cellar state that the pushes bring and tells the window when it has changed. The
 * floor-state and preview pushes are kept twice: as parsed fields in the info object, which are
 * filled silently, and as raw copies, whose storing raises the redraw event. A caller therefore
 * fills the parsed fields first and stores the raw copy second. Everything is dropped together at
 * role logout.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"

namespace LumoGame {

namespace {

IFiveElementCellarUI* Ui() { return GameEvent::Get<IFiveElementCellarUI>(); }

}  // namespace

// A flag is true for exactly 1. The boss's id and name and the shuffle flag stay as they were: the
// preview overload fills the first two, the window sets the last.
void FiveElementCellarInfo::UpdateInfo(const net::CSNotifyWXDungeonFloorData& data) {
  curLayer = data.CurrFloorID;
  m_heZuiChuCount = data.HeZuiChu;
  isStartExplore = data.IsExplore == 1;
  bossState = data.BossState;
  isRecFinalReward = data.IsAwardFinalBoss == 1;
}

void FiveElementCellarInfo::UpdateInfo(const net::CSNotifyWXDungeonFloorShowData& data) {
  curBossID = data.BossID;
  curBossName = data.BossDesc;
}

// The cellar belongs to the role: the next role starts on floor 1 with nothing of this one's shown.
void FiveElementCellarDataMgr::OnRoleLogout() {
  // This also drops the shuffle flag, which would otherwise keep the back button dead for the next
  // role after a logout in mid-animation.
  m_fiveElemInfo = {};
  m_fiveElemShowData = {};
  m_fiveElemShowGiftDataList.clear();
  m_fiveElemFloorData = {};
  m_broadData = {};
  m_impcatMgr.ClearImpact();
  m_spiritImpcatMgr.ClearImpact();
}

void FiveElementCellarDataMgr::UpdtaFiveElemShowData(const net::CSNotifyWXDungeonFloorShowData& res) {
  m_fiveElemShowData = res;
  // The data is stored before the event, because the window's handler reads it back from here.
  // Without a listener it is simply kept.
  if (auto* ui = Ui()) ui->FiveElementCellarDataChange();
}

void FiveElementCellarDataMgr::UpdtaFiveElemFloorData(const net::CSNotifyWXDungeonFloorData& res) {
  m_fiveElemFloorData = res;
  if (auto* ui = Ui()) ui->FiveElementCellarDataChange();
}

void FiveElementCellarDataMgr::UpdateFiveElemInfo(const net::CSNotifyWXDungeonFloorData* res) {
  if (res != nullptr) m_fiveElemInfo.UpdateInfo(*res);
}

void FiveElementCellarDataMgr::UpdateFiveElemInfo(const net::CSNotifyWXDungeonFloorShowData* res) {
  if (res != nullptr) m_fiveElemInfo.UpdateInfo(*res);
}

void FiveElementCellarDataMgr::UpdtaFiveElemBuyGiftData(const net::CSNotifyWXDungeonGiftData& res) {
  m_fiveElemShowGiftDataList = res.GiftList;
  if (auto* ui = Ui()) ui->UpdtaFiveElemBuyGiftData();
}

void FiveElementCellarDataMgr::UpdtaFiveElemBroadData(const net::CSGetWXDungeonRecordRes& res) {
  // The count is taken from the list itself, so three records give 3; the window hides its banner
  // on 0.
  m_broadData = {.CurrFloorID = res.CurrFloorID,
                 .CurrFloorPlayerCnt = res.CurrFloorPlayerCnt,
                 .RecordCnt = static_cast<uint32_t>(res.RecordList.size()),
                 .RecordList = res.RecordList};
  if (auto* ui = Ui()) ui->FiveElemCellarRefreshBroad();
}

}  // namespace LumoGame
