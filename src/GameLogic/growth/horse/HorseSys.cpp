/*
 * Copies the server's mount pushes into HorseDataMgr, raises an IHorseLogic event after each, and
 * works out from that copy what the player can do now. HorseSys turns the stored level, stage and
 * awakening level into table rows, weighs them against the role's level, items and currency, and
 * gathers the answers into one red point per page. The checks only read and spend nothing. A
 * missing player or table row blocks a step instead of failing.
 */
#include "GameLogic/growth/horse/HorseSys.h"

#include <map>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"

namespace LumoGame {

namespace {

// Ids passed to FuncOpenMgr::IsOpen; a page's red point stays off while a function it depends on
// is closed.
constexpr uint32_t kFuncHorse = 208;
constexpr uint32_t kFuncHorseFashion = 209;
constexpr uint32_t kFuncHorseSkill = 215;
constexpr uint32_t kFuncHorseAwake = 230;
constexpr uint8_t kSoulHorse = 1;

bool HasCurrency(uint32_t type, uint32_t need) {
  return ActorHelper::CheckCurrencyEnough(CurrencyOf(type), need, false);
}

bool HasItems(uint32_t itemId, uint32_t need) { return ActorHelper::CheckItemEnough(itemId, need, false, false); }

// Fits any row type with these four cost columns. The null test comes first, so a level or stage
// without a row counts as a cost that is not held.
template <class Row>
bool CostHeld(const Row* row) {
  return row != nullptr && HasItems(row->CostItemID, row->CostItemCnt) &&
         HasCurrency(row->CostMoneyType, row->CostMoneyCnt);
}

}  // namespace

// ---- HorseSkillData ----

HorseSkillData::HorseSkillData(const net::CSHorseSkillEntry& entry)
    : m_skillGid(entry.SkillGID), m_skillID(entry.SkillID) {
  // Resolved once at construction, so HandleSkillData can count skills per group without another
  // table lookup.
  const ResDef::HorseSkillConfig* row = HorseCfgMgr::Instance().GetHorseSkillConfig(m_skillID);
  m_activeGroupID = row == nullptr ? 0 : row->ActiveGroupID;
}

bool HorseSkillData::CheckCanUp() const {
  const PlayerData* player = CurPlayerData();
  const ResDef::HorseSkillUpgradeConfig* row = HorseCfgMgr::Instance().GetHorseSkillUpgradeConfig(m_skillID);
  // An UpgradeSkillID of 0 ends the upgrade chain, so the last skill is refused however much the
  // player holds.
  if (player == nullptr || row == nullptr || row->UpgradeSkillID == 0) return false;
  return HasCurrency(row->ConsumeMoneyType, row->ConsumeMoneyNum) &&
         HasItems(row->ConsumeItemID, row->ConsumeItemNum) && player->Level() >= row->MinRoleLv;
}

// ---- HorseDataMgr ----

void HorseDataMgr::OnInit() {
  OnPush<net::CSNotifyHorseData>(&HorseDataMgr::HandleHorseData);
  OnPush<net::CSNotifyHorseIsRiding>(&HorseDataMgr::HandleRidingData);
  OnPush<net::CSHorseSkillData>(&HorseDataMgr::HandleSkillData);
}

// A role's mount is its own: the next role shows none of it, skills included, until its own pushes arrive.
void HorseDataMgr::ClearData() {
  // With both optionals empty the getters fall back to level 0, stage 1, awakening level 0 and not
  // riding. No event is raised here.
  m_svrHorseData.reset();
  m_svrIsRidingData.reset();
  m_horseSkillDataDic.Clear();
  m_groupActiveNumDic.Clear();
}

uint32_t HorseDataMgr::GetSkillID(uint32_t skillGid) const {
  const HorseSkillData* skill = GetSkillData(skillGid);
  return skill == nullptr ? 0 : skill->m_skillID;
}

bool HorseDataMgr::HasSkillCanUpLevel() const {
  // CheckCanUp would refuse every skill without a player, so this only spares the walk.
  if (CurPlayerData() == nullptr) return false;
  for (const auto& [gid, skill] : m_horseSkillDataDic) {
    if (skill.CheckCanUp()) return true;
  }
  return false;
}

bool HorseDataMgr::CanActiveSkillByGroup(uint32_t groupID) const {
  // A group with nothing learnt has no entry and counts as 0. With a limit of 2, one learnt skill
  // still allows another and two do not.
  const uint32_t* learnt = m_groupActiveNumDic.Find(groupID);
  return (learnt == nullptr ? 0 : *learnt) < HorseCfgMgr::Instance().GetCanActiveNum(groupID);
}

void HorseDataMgr::HandleHorseData(const net::CSNotifyHorseData& push) {
  // Stored before the event goes out, so a listener that reads the getters already sees the new
  // values. Without a listener the push is still kept.
  m_svrHorseData = push;
  if (auto* logic = GameEvent::Get<IHorseLogic>()) logic->OnHorseDataChange();
}

void HorseDataMgr::HandleRidingData(const net::CSNotifyHorseIsRiding& push) {
  m_svrIsRidingData = push;
  if (auto* logic = GameEvent::Get<IHorseLogic>()) logic->OnHorseRideStateChange();
}

void HorseDataMgr::HandleSkillData(const net::CSHorseSkillData& push) {
  // The push is the complete list, not a change to it: a skill missing from it is gone. Both
  // dictionaries are rebuilt together so that the counts match the skills, and a pointer from
  // GetSkillData must not be kept across a push.
  m_horseSkillDataDic.Clear();
  m_groupActiveNumDic.Clear();
  for (const net::CSHorseSkillEntry& entry : push.SkillList) {
    const HorseSkillData& skill = m_horseSkillDataDic.Set(entry.SkillGID, HorseSkillData(entry));
    // Skills in groups 2, 2 and 5 leave the counts 2 for group 2 and 1 for group 5.
    ++m_groupActiveNumDic[skill.m_activeGroupID];
  }
  if (auto* logic = GameEvent::Get<IHorseLogic>()) logic->OnHorseSkillDataChange();
}

// ---- HorseSys ----

bool HorseSys::OnInit() {
  m_dataMgr.OnInit();
  return true;
}

const ResDef::HorseLevelConfig* HorseSys::GetCurHorseLvCfg() const {
  return HorseCfgMgr::Instance().GetHorseLvCfg(m_dataMgr.GetHorseLv());
}

const ResDef::HorseLevelConfig* HorseSys::GetNextHorseLvCfg() const {
  // Past the last level there is no row, and IsMaxLv reads that null as the maximum.
  return HorseCfgMgr::Instance().GetHorseLvCfg(m_dataMgr.GetHorseLv() + 1);
}

const ResDef::HorseStageConfig* HorseSys::GetCurHorseStageCfg() const {
  return HorseCfgMgr::Instance().GetHorseStageCfg(m_dataMgr.GetHorseStage());
}

const ResDef::HorseStageConfig* HorseSys::GetNextHorseStageCfg() const {
  return HorseCfgMgr::Instance().GetHorseStageCfg(m_dataMgr.GetHorseStage() + 1);
}

const ResDef::HorseAwakeConfig* HorseSys::GetCurHorseWakeUpCfg() const {
  return HorseCfgMgr::Instance().GetHorseWakeUpCfg(m_dataMgr.GetHorseWakeUpLv());
}

uint32_t HorseSys::GetCurHorseFashionId() const {
  if (const PlayerData* player = CurPlayerData()) {
    const uint32_t worn = player->FashionData().GetWearingWeaponFashion(FashionType::HorseFashionType);
    if (worn != 0) return worn;
  }
  const ResDef::HorseStageConfig* stage = GetCurHorseStageCfg();
  return stage == nullptr ? 0 : stage->HorseFashionID;
}

uint32_t HorseSys::GetCurCanLearnSkillNum() const {
  const ResDef::HorseStageConfig* stage = GetCurHorseStageCfg();
  return stage == nullptr ? 0 : stage->MaxSkillNum;
}

bool HorseSys::IsLvLimit(bool isLvUp) const {
  const PlayerData* player = CurPlayerData();
  // Levelling is bound by the stage the mount is in, breaking by the stage it would enter. A
  // missing player or row counts as limited, which also stops a break at the last stage.
  const ResDef::HorseStageConfig* stage = isLvUp ? GetCurHorseStageCfg() : GetNextHorseStageCfg();
  return player == nullptr || stage == nullptr || player->Level() < stage->MinPlayerLv;
}

bool HorseSys::IsStageLimitLvUp() const {
  const ResDef::HorseLevelConfig* next = GetNextHorseLvCfg();
  const ResDef::HorseStageConfig* stage = GetCurHorseStageCfg();
  // If level 11 is the first of stage 2, a stage 1 mount at level 10 is held here because 2 > 1.
  // After the break the stage is 2 and the same level passes.
  return next != nullptr && stage != nullptr && next->Stage > stage->Stage;
}

// The current row carries the price of leaving it, so the next row is not consulted for cost;
// stages work the same way.
bool HorseSys::CheckLvUpCost() const { return CostHeld(GetCurHorseLvCfg()); }

bool HorseSys::CheckStageUpCost() const { return CostHeld(GetCurHorseStageCfg()); }

bool HorseSys::IsCanLvUp() const { return !IsMaxLv() && !IsLvLimit(true) && CheckLvUpCost() && !IsStageLimitLvUp(); }

bool HorseSys::IsHorseLvLimitStageUp() const {
  const ResDef::HorseStageConfig* next = GetNextHorseStageCfg();
  // At the last stage this limit does not apply. IsCanStageUp still answers no, because
  // IsLvLimit(false) finds no next stage.
  if (next == nullptr) return false;
  const ResDef::HorseLevelConfig* level = GetCurHorseLvCfg();
  // The tables hold every level; without the current level's row the mount cannot break.
  return level == nullptr || level->Level < next->BreakLevel;
}

bool HorseSys::IsCanStageUp() const { return !IsLvLimit(false) && !IsHorseLvLimitStageUp() && CheckStageUpCost(); }

bool HorseSys::CheckBookCanLearn(uint32_t itemID) const {
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  const ResDef::HorseSkillConfig* skill = cfg.GetHorseSkillConfig(cfg.GetSkillIDByBook(itemID));
  // Covers the price and the group limit only. The total number of learnt skills is compared with
  // the stage's limit in CheckSkillRed.
  if (skill == nullptr || !HasCurrency(skill->ConsumeMoneyType, skill->ConsumeMoneyNum)) return false;
  return m_dataMgr.CanActiveSkillByGroup(skill->ActiveGroupID);
}

std::vector<std::shared_ptr<GoodsInfo>> HorseSys::GetAllHorseSkillItemInfos(bool needCompound) {
  const PlayerData* player = CurPlayerData();
  std::vector<std::shared_ptr<GoodsInfo>> list;
  if (player == nullptr) return list;
  const HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  for (const auto& entry : player->EquipData().GetItemListByType(ITEM_GOODS)) {
    const uint32_t item = entry->ItemID();
    // The list shares the bag's own entries, so counts read from it are those of the bag.
    if (needCompound ? cfg.IsCanCompoundSkillItem(item) : cfg.IsHorseSkillItem(item)) list.push_back(entry);
  }
  return list;
}

bool HorseSys::CanCompoundSkillBooks() {
  std::map<uint32_t, uint32_t> books;
  for (const auto& book : GetAllHorseSkillItemInfos(true)) {
    // Adds up stack sizes per quality and stops at the first quality to reach 3. Stacks of 2 and 1
    // in one quality are enough, while 2 each of two qualities are not. Books without config data
    // are skipped.
    if (book->ConfigData() != nullptr && (books[book->ConfigData()->Quality()] += book->ItemNum()) >= 3) return true;
  }
  return false;
}

bool HorseSys::CheckAllPageRed() const {
  // Relies on the page values running from 0 to TYPE_MAX without gaps. A new page goes before
  // TYPE_MAX and needs its own case in CheckPageRedPoint, or it falls to the default and never
  // lights.
  for (int32_t page = 0; page < static_cast<int32_t>(EnumHorseMainUITabType::TYPE_MAX); ++page) {
    if (CheckPageRedPoint(static_cast<EnumHorseMainUITabType>(page))) return true;
  }
  return false;
}

bool HorseSys::CheckPageRedPoint(EnumHorseMainUITabType tabType) const {
  switch (tabType) {
    case EnumHorseMainUITabType::TYPE_BASE_INFO:
      return CheckBaseInfoPageRedPoint();
    case EnumHorseMainUITabType::TYPE_SOUL:
      return CheckSoulPageRedPoint();
    case EnumHorseMainUITabType::TYPE_STONE:
      // The stone page is the one that shows the learnt skills, hence the skill check.
      return CheckSkillRed();
    case EnumHorseMainUITabType::TYPE_CHANGE:
      return CheckFashionPageRedPoint();
    case EnumHorseMainUITabType::TYPE_WAKEUP:
      return CheckWakeUpPageRedPoint();
    default:
      return false;
  }
}

bool HorseSys::CheckBaseInfoPageRedPoint() const {
  // Levelling and breaking share this page, so either one being possible lights it.
  return FuncOpenMgr::IsOpen(kFuncHorse) && (IsCanLvUp() || IsCanStageUp());
}

bool HorseSys::CheckSoulPageRedPoint() const {
  if (!FuncOpenMgr::IsOpen(kFuncHorse)) return false;
  const SoulSys& souls = SoulSys::Instance();
  for (const ResDef::SoulBaseConfig* row : SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulHorse)) {
    if (souls.CheckSoulCanUp(row)) return true;
  }
  return false;
}

bool HorseSys::CheckSkillRed() const {
  const PlayerData* player = CurPlayerData();
  if (!FuncOpenMgr::IsOpen(kFuncHorseSkill)) return false;
  // Books matter only while a skill slot is free: with 4 learnt and a limit of 4 they are passed
  // over. Upgrades are checked below in either case, since they take no new slot.
  if (player != nullptr && static_cast<uint32_t>(m_dataMgr.GetSkillDic().Size()) < GetCurCanLearnSkillNum()) {
    for (const auto& book : GetAllHorseSkillItemInfos(false)) {
      if (CheckBookCanLearn(book->ItemID())) return true;
    }
  }
  return m_dataMgr.HasSkillCanUpLevel();
}

bool HorseSys::CheckFashionPageRedPoint() const {
  const PlayerData* player = CurPlayerData();
  // The costume page needs both the mount itself and its costume function to be open.
  if (!FuncOpenMgr::IsOpen(kFuncHorse) || !FuncOpenMgr::IsOpen(kFuncHorseFashion) || player == nullptr) return false;
  const PlayerFashionData& fashion = player->FashionData();
  if (fashion.BYuanFenShowRed()) return true;
  for (const auto& skin : fashion.GetFashionInfosByFashionType(FashionType::HorseFashionType, false)) {
    if (skin->CanActive() || skin->IsCanUpStar()) return true;
  }
  return false;
}

bool HorseSys::CheckWakeUpPageRedPoint() const {
  if (!FuncOpenMgr::IsOpen(kFuncHorse) || !FuncOpenMgr::IsOpen(kFuncHorseAwake)) return false;
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  const ResDef::HorseAwakeConfig* current = GetCurHorseWakeUpCfg();
  // The next row only proves that a further awakening level exists. The cost and the required
  // mount level are read from the current row, so both rows must be present.
  if (cfg.GetHorseWakeUpCfg(m_dataMgr.GetHorseWakeUpLv() + 1) == nullptr || current == nullptr) return false;
  return HasCurrency(current->CostMoneyType, current->CostMoneyCnt) &&
         ActorHelper::GetItemNum(current->CostItemID) >= current->CostItemCnt &&
         m_dataMgr.GetHorseLv() >= current->MinLevel;
}

}  // namespace LumoGame
