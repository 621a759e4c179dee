/*
 * Keeps the wing state the server pushes and works out from it, the wing tables and the player's
 * items what can be upgraded and which tabs carry a red point. WingNetMgr receives the pushes and
 * hands them to WingDataMgr, which stores the values before it raises the IWingUI events, so
 * listeners read the new state. Requests go the other way and change nothing here by themselves.
 * The red point checks are built from the smaller limit and cost tests, which look up rows by the
 * current or the next level or stage.
 */
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWingUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"

namespace LumoGame {

namespace {

// kFuncWing gates the red points of all four pages; the soul, costume and awakening pages need
// their own function open as well.
constexpr uint32_t kFuncWing = 217;
constexpr uint32_t kFuncWingSoul = 218;
constexpr uint32_t kFuncWingFashion = 219;
constexpr uint32_t kFuncWingAwake = 231;

}  // namespace

void WingDataMgr::OnRoleLogout() {
  m_curWingFight = 0;
  m_isWearWing = false;
  m_curWingWakeUpLv = 0;
  m_curWingLevel = 0;
  m_curWingStage = 1;
}

void WingDataMgr::HandWingData(const net::CSWingData& res) {
  m_curWingLevel = res.Level;
  m_curWingStage = res.Stage;
  m_curWingFight = res.FightVal;
  m_curWingWakeUpLv = res.AwakeLevel;
  if (auto* ui = GameEvent::Get<IWingUI>()) ui->OnWingDataChange();
}

void WingDataMgr::HandWingIsEquip(const net::CSNotifyHorseIsEquip& res) {
  m_isWearWing = res.IsEquip == 1;
  // Called for its side effect: it stores the shown skin in the player model before the listeners
  // hear of the change.
  CurWingFashionId();
  if (auto* ui = GameEvent::Get<IWingUI>()) ui->OnWingStateChange();
}

// Not a plain getter although const: with a player present it also writes the result there. Skin 0
// means no costume is worn, and the stage row then supplies its WingFashionID; without that row
// the result stays 0.
uint32_t WingDataMgr::CurWingFashionId() const {
  PlayerData* player = CurPlayerData();
  uint32_t skin = player == nullptr ? 0 : player->FashionData().GetWearingWeaponFashion(FashionType::WingFashionType);
  if (skin == 0) {
    const ResDef::WingStageConfig* stage = GetCurWingStageCfg();
    if (stage != nullptr) skin = stage->WingFashionID;
  }
  if (player != nullptr) player->UpdateWingFashionID(skin);
  return skin;
}

const ResDef::WingLevelConfig* WingDataMgr::GetCurWingLvCfg() const {
  return WingCfgMgr::Instance().GetWingLevelCfgByLv(m_curWingLevel);
}

const ResDef::WingLevelConfig* WingDataMgr::GetNextWingLvCfg() const {
  return WingCfgMgr::Instance().GetWingLevelCfgByLv(m_curWingLevel + 1);
}

const ResDef::WingStageConfig* WingDataMgr::GetCurWingStageCfg() const {
  return WingCfgMgr::Instance().GetWingStageCfgByStage(m_curWingStage);
}

const ResDef::WingStageConfig* WingDataMgr::GetNextWingStageCfg() const {
  return WingCfgMgr::Instance().GetWingStageCfgByStage(m_curWingStage + 1);
}

const ResDef::WingAwakeConfig* WingDataMgr::GetCurWingWakeUpCfg() const {
  return WingCfgMgr::Instance().GetWingWakeUpCfg(m_curWingWakeUpLv);
}

// A level-up is held to the current stage's MinPlayerLv, a break to the next stage's. A missing
// player or row counts as limited, so at the last stage IsLvLimit(false) is true and IsCanStageUp
// turns false.
bool WingDataMgr::IsLvLimit(bool isLvUp) const {
  const PlayerData* player = CurPlayerData();
  const ResDef::WingStageConfig* stage = isLvUp ? GetCurWingStageCfg() : GetNextWingStageCfg();
  return player == nullptr || stage == nullptr || player->Level() < stage->MinPlayerLv;
}

// True when the next level belongs to a later stage, so the break has to come first: in stage 1, a
// next level row with Stage 2 gives 1 < 2.
bool WingDataMgr::IsStageLimitLvUp() const {
  const ResDef::WingLevelConfig* next = GetNextWingLvCfg();
  const ResDef::WingStageConfig* stage = GetCurWingStageCfg();
  return next != nullptr && stage != nullptr && stage->Stage < next->Stage;
}

// True while the level is still below the next stage's BreakLevel. With no next stage it returns
// false, which does not allow a break, since IsLvLimit(false) blocks that case.
bool WingDataMgr::IsWingLvLimitStage() const {
  const ResDef::WingStageConfig* next = GetNextWingStageCfg();
  return next != nullptr && m_curWingLevel < next->BreakLevel;
}

// The price of a step stands on the row being left, not the one being reached. Items are tested
// first, so when they fall short the currency test, the one that receives showTip, does not run.
bool WingDataMgr::CheckLvUpCost(bool showTip) const {
  const ResDef::WingLevelConfig* row = GetCurWingLvCfg();
  if (row == nullptr || !ActorHelper::CheckItemEnough(row->CostItemID, row->CostItemCnt, false, false)) return false;
  return ActorHelper::CheckCurrencyEnough(CurrencyOf(row->CostMoneyType), row->CostMoneyCnt, showTip);
}

bool WingDataMgr::CheckStageUpCost() const {
  const ResDef::WingStageConfig* row = GetCurWingStageCfg();
  if (row == nullptr || !ActorHelper::CheckItemEnough(row->CostItemID, row->CostItemCnt, false, false)) return false;
  return ActorHelper::CheckCurrencyEnough(CurrencyOf(row->CostMoneyType), row->CostMoneyCnt, false);
}

// IsStageLimitLvUp keeps the level-up red point dark at the end of a stage, where the break is due
// instead.
bool WingDataMgr::IsCanLvUp() const {
  return !IsMaxLv() && !IsLvLimit(true) && CheckLvUpCost(false) && !IsStageLimitLvUp();
}

bool WingDataMgr::IsCanStageUp() const { return !IsLvLimit(false) && !IsWingLvLimitStage() && CheckStageUpCost(); }

bool WingDataMgr::CheckBaseInfoPageRedPoint() const {
  return FuncOpenMgr::IsOpen(kFuncWing) && (IsCanLvUp() || IsCanStageUp());
}

bool WingDataMgr::CheckSoulPageRedPoint() const {
  if (!FuncOpenMgr::IsOpen(kFuncWing) || !FuncOpenMgr::IsOpen(kFuncWingSoul)) return false;
  for (const ResDef::SoulBaseConfig* row : SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulWing)) {
    if (SoulSys::Instance().CheckSoulCanUp(row)) return true;
  }
  return false;
}

bool WingDataMgr::CheckFashionPageRedPoint() const {
  const PlayerData* player = CurPlayerData();
  if (!FuncOpenMgr::IsOpen(kFuncWing) || !FuncOpenMgr::IsOpen(kFuncWingFashion) || player == nullptr) return false;
  for (const auto& skin : player->FashionData().GetFashionInfosByFashionType(FashionType::WingFashionType, false)) {
    if (skin->CanActive() || skin->IsCanUpStar()) return true;
  }
  return false;
}

bool WingDataMgr::CheckWakeUpPageRedPoint() const {
  if (!FuncOpenMgr::IsOpen(kFuncWing) || !FuncOpenMgr::IsOpen(kFuncWingAwake)) return false;
  const ResDef::WingAwakeConfig* current = GetCurWingWakeUpCfg();
  // Needs both rows: the next one proves there is a further awakening, the current one holds its
  // price and the wing level it requires.
  if (WingCfgMgr::Instance().GetWingWakeUpCfg(m_curWingWakeUpLv + 1) == nullptr || current == nullptr) return false;
  return ActorHelper::CheckCurrencyEnough(CurrencyOf(current->CostMoneyType), current->CostMoneyCnt, false) &&
         ActorHelper::GetItemNum(current->CostItemID) >= current->CostItemCnt && m_curWingLevel >= current->MinLevel;
}

bool WingDataMgr::CheckPageRedPoint(EnumWingMainUITabType tabType) const {
  switch (tabType) {
    case EnumWingMainUITabType::TYPE_BASE_INFO:
      return CheckBaseInfoPageRedPoint();
    case EnumWingMainUITabType::TYPE_SOUL:
      return CheckSoulPageRedPoint();
    case EnumWingMainUITabType::TYPE_FASHION:
      return CheckFashionPageRedPoint();
    case EnumWingMainUITabType::TYPE_WAKE_UP:
      return CheckWakeUpPageRedPoint();
    default:
      return false;
  }
}

bool WingDataMgr::CheckAllPageRed() const {
  // TYPE_SKILL falls to the default case of CheckPageRedPoint and adds nothing, so the four pages
  // decide the result.
  for (int32_t tab = 0; tab <= static_cast<int32_t>(EnumWingMainUITabType::TYPE_SKILL); ++tab) {
    if (CheckPageRedPoint(static_cast<EnumWingMainUITabType>(tab))) return true;
  }
  return false;
}

// ---- WingNetMgr ----

void WingNetMgr::Init() {
  // Both handlers only forward to WingDataMgr, which stays the single holder of the wing state.
  OnPush<net::CSWingData>(&WingNetMgr::HandWingData);
  OnPush<net::CSNotifyHorseIsEquip>(&WingNetMgr::HandWingIsEquipData);
}

void WingNetMgr::HandWingData(const net::CSWingData& push) { WingDataMgr::Instance().HandWingData(push); }

void WingNetMgr::HandWingIsEquipData(const net::CSNotifyHorseIsEquip& push) {
  WingDataMgr::Instance().HandWingIsEquip(push);
}

// The replies only report a refusal, which the request base shows; the state comes back by push.
void WingNetMgr::SendWingEquipReq() { Request<net::CSWingEquipRes>(net::CSWingEquipReq{}); }

void WingNetMgr::SendWingEquipUnloadReq() { Request<net::CSWingEquipUnloadRes>(net::CSWingEquipUnloadReq{}); }

// The request carries no level or price; the new level is seen here once HandWingData stores the
// next push.
void WingNetMgr::SendWingLevelUpReq() { Request<net::CSWingLevelUpRes>(net::CSWingLevelUpReq{}); }

void WingNetMgr::SendWingStageUpReq() { Request<net::CSWingStageUpRes>(net::CSWingStageUpReq{}); }

void WingNetMgr::WingAwakeLevelUpReq() { Request<net::CSWingAwakeLevelUpRes>(net::CSWingAwakeLevelUpReq{}); }

}  // namespace LumoGame
