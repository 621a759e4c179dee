/*
 * Fills the hall's records from server messages and config rows and answers the questions that
 * need a lookup. Both message fills of a player end in the pointer overload, which writes all the
 * fields together. Units and slots take their identity from a config row and their state from
 * later updates, so clearing a unit leaves its id, type and row in place. Answers that depend on
 * rank rewards or on the role's line-up are asked of the managers at each call, not stored.
 */
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameProto/net/MartialHall.h"

namespace LumoGame {

// ---- WuGuanInfoData

void WuGuanInfoData::RefreshData(const net::CSWuGuanMatchPlayerEntry& entry) {
  RefreshData(&entry.ShowData, entry.Rank, entry.IsSaoDang == 1, entry.IsRobot == 1);
}

void WuGuanInfoData::RefreshData(const net::CSGlobalLastSeasonTopEntry& entry) {
  RefreshData(&entry.ShowData, entry.Rank, false, entry.IsRobot == 1);
}

void WuGuanInfoData::RefreshData(const net::CSRoleBaseShowData* showData, int32_t rank, bool canSaoDang, bool isRobot) {
  // A null pointer drops the earlier copy, so a reused record does not go on showing the previous
  // player.
  m_showData = showData ? std::optional(*showData) : std::nullopt;
  m_rank = rank;
  m_canSaoDang = canSaoDang;
  m_isRobot = isRobot;
}

std::string WuGuanInfoData::RoleName() const {
  if (m_isRobot) return G::R(ResDef::TextDefine::LabelId21180197);
  return m_showData ? m_showData->RoleName : std::string();
}

int32_t WuGuanInfoData::RoleBodyType() const {
  // A robot gets body type 1 even when its entry carries show data; a record without show data
  // gets the same.
  if (m_isRobot || !m_showData) return 1;
  return m_showData->BodyType;
}

int32_t WuGuanInfoData::HangCurrencyType() const {
  return WuGuanCfgMgr::Instance().GetWuGuanBaseHangCurrencyType(m_rank);
}

int32_t WuGuanInfoData::HangCurrencyCnt() const {
  return WuGuanCfgMgr::Instance().GetWuGuanBaseHangCurrencyCnt(m_rank);
}

// ---- WuGuanUnitData

void WuGuanUnitData::InitData(const ResDef::WuGuanUnitConfig* cfg) {
  // The row is replaced even by null, but UnitId and UnitType then keep their earlier values.
  Cfg = cfg;
  if (cfg != nullptr) {
    UnitId = static_cast<int32_t>(cfg->UnitID);
    UnitType = cfg->UnitType;
  }
  SlotId = 0;
}

void WuGuanUnitData::RefreshData(int32_t unitId, int32_t inBattle) {
  SetUnLockState(unitId);
  SetInBattleState(inBattle);
}

void WuGuanUnitData::RefreshData(int32_t unitId, int32_t unitType, int32_t slotId) {
  UnitId = unitId;
  UnitType = unitType;
  SlotId = slotId;
  Cfg = WuGuanCfgMgr::Instance().GetWuGuanUnitCfg(static_cast<uint32_t>(unitId));
}

void WuGuanUnitData::ClearData() {
  SlotId = 0;
  m_isUnLock = false;
  m_isInBattle = false;
}

bool WuGuanUnitData::IsInBattle() const {
  // A non-zero SlotId settles it; the data manager is asked only when SlotId is 0.
  return SlotId != 0 || WuGuanDataMgr::Instance().CheckUnitInBattleInMySlotDatas(UnitId, false);
}

// ---- WuGuanSlotData

void WuGuanSlotData::InitSlot(const ResDef::WuGuanDefenceSlotConfig* cfg) {
  m_cfg = cfg;
  if (cfg != nullptr) {
    m_slotId = static_cast<int32_t>(cfg->SlotID);
    SlotType = cfg->SlotType;
  }
  UnitId = 0;
  m_isUnLock = false;
}

void WuGuanSlotData::Clone(const WuGuanSlotData& slotData) {
  // InitSlot must come first: it resets UnitId and the lock flag, which the next two lines then
  // copy.
  InitSlot(slotData.m_cfg);
  UnitId = slotData.UnitId;
  m_isUnLock = slotData.m_isUnLock;
}

bool WuGuanSlotData::IsDefSlot() const { return m_cfg != nullptr && m_cfg->UnlockType == 0; }

// ---- WuGuanSaveData

void WuGuanSaveData::Serialize(ClientDataJson& json) const {
  // Each key must read the same here and in Deserialize, or a saved mark is not found again.
  json.SetInt("WuGuan_LastClickTime", LastClickTime);
  json.SetInt("WuGuan_LastWuGuanRefreshMatchBtnTime", LastWuGuanRefreshMatchBtnTime);
  json.SetInt("WuGuan_LastWuGuanLastTopThreeData", LastWuGuanLastTopThreeData);
}

void WuGuanSaveData::Deserialize(const ClientDataJson& json) {
  LastClickTime = json.GetInt("WuGuan_LastClickTime", LastClickTime);
  LastWuGuanRefreshMatchBtnTime = json.GetInt("WuGuan_LastWuGuanRefreshMatchBtnTime", LastWuGuanRefreshMatchBtnTime);
  LastWuGuanLastTopThreeData = json.GetInt("WuGuan_LastWuGuanLastTopThreeData", LastWuGuanLastTopThreeData);
}

}  // namespace LumoGame
