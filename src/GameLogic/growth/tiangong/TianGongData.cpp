/*
 * Holds the role's TianGong state and derives costs, conditions and red points from it. A push
 * goes through UpdateTianGongData, which merges the server's entries and then adds an inactive
 * entry for each type the server did not name. The checks combine an entry's level and star with
 * the config rows, and with the items, money and martial arts the role holds. Nothing derived is
 * stored, so each check reflects the state at the moment it is called.
 */
#include "GameLogic/growth/tiangong/TianGongData.h"

#include <algorithm>

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/growth/tiangong/TianGongConfigMgr.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

namespace {

constexpr uint32_t kGold = 2;
// The linked-bonus state in which the conditions are met and the bonus waits to be activated.
constexpr uint8_t kCanActivate = 1;

// Without a role the level counts as 0, which passes only a requirement of 0.
uint32_t PlayerLevel() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->Level();
}

}  // namespace

// ---- TianGongInfo ----

const ResDef::TianGongTypeConfig* TianGongInfo::GetTianGongBaseConfig() const {
  return TianGongConfigMgr::Instance().GetTianGongTypeConfig(m_tianGongID);
}

std::string TianGongInfo::GetTianGongName() const {
  const ResDef::TianGongTypeConfig* row = GetTianGongBaseConfig();
  return row == nullptr ? std::string() : row->TianGongName;
}

const ResDef::TianGongBaseLevelConfig* TianGongInfo::GetTianGongLevelConfig() const {
  return TianGongConfigMgr::Instance().GetTianGongBaseLvConfig(m_tianGongID, m_level);
}

// The top level is recognised by this row being absent: at level 10 it asks for level 11, and a
// null answer makes IsMaxLv true. Stages end the same way through GetTianGongNextJinJieConfig.
const ResDef::TianGongBaseLevelConfig* TianGongInfo::GetNextTianGongLevelConfig() const {
  return TianGongConfigMgr::Instance().GetTianGongBaseLvConfig(m_tianGongID, m_level + 1);
}

const ResDef::TianGongJinJieConfig* TianGongInfo::GetTianGongJinJieConfig() const {
  return TianGongConfigMgr::Instance().GetTianGongJinJieConfig(m_tianGongID, m_starLv);
}

const ResDef::TianGongJinJieConfig* TianGongInfo::GetTianGongNextJinJieConfig() const {
  return TianGongConfigMgr::Instance().GetTianGongJinJieConfig(m_tianGongID, m_starLv + 1);
}

// The requirement for leaving a level stands on that level's own row: going from 5 to 6 reads row
// 5. The item and money costs below follow the same rule.
uint32_t TianGongInfo::LvUpNeedPlayerLv() const {
  const ResDef::TianGongBaseLevelConfig* row = GetTianGongLevelConfig();
  return row == nullptr ? 0 : row->MinPlayerLv;
}

bool TianGongInfo::CheckLvUpNeedLv() const { return PlayerLevel() >= LvUpNeedPlayerLv(); }

// Activation is priced in the type table, a level-up in the current level's row. A missing row
// gives 0, as does a row that names no item.
uint32_t TianGongInfo::ActiveOrLvUpItemID() const {
  if (!m_isActive) {
    const ResDef::TianGongTypeConfig* row = GetTianGongBaseConfig();
    return row == nullptr ? 0 : row->ActivateItemID;
  }
  const ResDef::TianGongBaseLevelConfig* row = GetTianGongLevelConfig();
  return row == nullptr ? 0 : row->NeedItemID;
}

uint32_t TianGongInfo::ActiveOrLvUpItemNum() const {
  if (!m_isActive) {
    const ResDef::TianGongTypeConfig* row = GetTianGongBaseConfig();
    return row == nullptr ? 0 : row->ActivateItemCnt;
  }
  const ResDef::TianGongBaseLevelConfig* row = GetTianGongLevelConfig();
  return row == nullptr ? 0 : row->NeedItemCnt;
}

// An inactive TianGong has no money cost, so it reports gold here and 0 in LvUpItemMoneyNum.
uint32_t TianGongInfo::LvUpItemMoneyType() const {
  const ResDef::TianGongBaseLevelConfig* row = m_isActive ? GetTianGongLevelConfig() : nullptr;
  return row == nullptr ? kGold : row->NeedMoneyType;
}

uint32_t TianGongInfo::LvUpItemMoneyNum() const {
  const ResDef::TianGongBaseLevelConfig* row = m_isActive ? GetTianGongLevelConfig() : nullptr;
  return row == nullptr ? 0 : row->NeedMoneyCnt;
}

bool TianGongInfo::CheckActiveOrLvUpNeedItem(bool showTip) const {
  return ActorHelper::CheckItemEnough(ActiveOrLvUpItemID(), ActiveOrLvUpItemNum(), false, showTip);
}

uint32_t TianGongInfo::ShenJieNeedTianGongLv() const {
  const ResDef::TianGongJinJieConfig* row = GetTianGongNextJinJieConfig();
  return row == nullptr ? 0 : row->OpenLv;
}

// True when each martial art the next stage names is active and at its required level, and the
// TianGong's own level has reached OpenLv. With no role or no next stage it is false.
bool TianGongInfo::CheckStarLvUpNeed() const {
  PlayerData* player = CurPlayerData();
  const ResDef::TianGongJinJieConfig* next = GetTianGongNextJinJieConfig();
  if (player == nullptr || next == nullptr) return false;
  bool any = false;
  for (const ResDef::TianGongJueXueData& need : next->NeedJueXueList) {
    // ID 0 marks an unused slot. A stage whose slots are all unused never sets any, so it does not
    // pass.
    if (need.ID == 0) continue;
    any = true;
    const WuXueInfo* art = player->WuXueData().GetWuXueInfoByWuXueID(need.ID);
    if (art == nullptr || !art->IsActive() || art->WuXueLevel() < need.Lv) return false;
  }
  return any && m_level >= next->OpenLv;
}

bool TianGongInfo::CheckActiveOrShenJieNeedItem() const {
  const ResDef::TianGongJinJieConfig* row = GetTianGongJinJieConfig();
  // The price of an advance is on the stage being left: from star 2 to 3 the item and count come
  // from the star 2 row, while the conditions above come from the star 3 row.
  return row != nullptr && ActorHelper::GetItemNum(row->NeedItemID) >= row->NeedItemCnt;
}

void TianGongInfo::UpdateInfo(const net::CSTianGongEntry* entry) {
  if (entry == nullptr) return;
  m_tianGongID = entry->TianGongType;
  m_isWear = entry->IsWear != 0;
  // The server lists only active TianGong, so being in the push is what marks the entry active.
  m_isActive = true;
  m_level = entry->Level;
  m_starLv = entry->StarLv;
}

void TianGongInfo::SetInactive(uint32_t tianGongID) {
  *this = TianGongInfo{};
  m_tianGongID = tianGongID;
}

// ---- TianGongData ----

void TianGongData::UpdateTianGongData(const net::CSNotifyTianGongData& data) {
  // A total push replaces the list; a partial one updates the entries it names and leaves the
  // others alone.
  if (data.IsTotal != 0) m_tianGongBagInfos.clear();
  for (const net::CSTianGongEntry& entry : data.TianGongList) {
    TianGongInfo* info = GetTianGongInfo(entry.TianGongType);
    // Growing the vector can move its entries, so a pointer from GetTianGongInfo must not be kept
    // across a push.
    if (info == nullptr) info = &m_tianGongBagInfos.emplace_back();
    info->UpdateInfo(&entry);
  }
  // Runs after the merge so that pushed entries keep the front. With types 1, 2 and 3 and a total
  // push naming only 2, the list becomes 2, 1, 3.
  for (const ResDef::TianGongTypeConfig* row : TianGongConfigMgr::Instance().GetTianGongTypeAllConfig()) {
    if (GetTianGongInfo(row->TianGongID) == nullptr) m_tianGongBagInfos.emplace_back().SetInactive(row->TianGongID);
  }
  // The linked bonuses and the fight value are replaced whole, even by a partial push.
  m_tianGongLianXieDataList = data.LianXieList;
  m_totalFight = static_cast<int32_t>(data.FightVal);
}

TianGongInfo* TianGongData::GetTianGongInfo(uint32_t tianGongID) {
  auto found = std::find_if(m_tianGongBagInfos.begin(), m_tianGongBagInfos.end(),
                            [&](const TianGongInfo& info) { return info.TianGongID() == tianGongID; });
  return found == m_tianGongBagInfos.end() ? nullptr : &*found;
}

const TianGongInfo* TianGongData::GetTianGongInfo(uint32_t tianGongID) const {
  // The cast only shares the search; the other overload changes nothing.
  return const_cast<TianGongData*>(this)->GetTianGongInfo(tianGongID);
}

uint32_t TianGongData::GetFightingTianGongID() const {
  for (const TianGongInfo& info : m_tianGongBagInfos) {
    if (info.IsWear()) return info.TianGongID();
  }
  return 0;
}

uint32_t TianGongData::GetFightingTianGongIndex() const {
  for (size_t i = 0; i < m_tianGongBagInfos.size(); ++i) {
    if (m_tianGongBagInfos[i].IsWear()) return static_cast<uint32_t>(i + 1);
  }
  return 0;
}

const net::CSLianXieEntry* TianGongData::GetTianGongLianXieData(uint32_t lianXieID) const {
  for (const net::CSLianXieEntry& entry : m_tianGongLianXieDataList) {
    if (entry.LianXieID == lianXieID) return &entry;
  }
  return nullptr;
}

bool TianGongData::CheckTianGongCanActive(const TianGongInfo* info) const {
  return info != nullptr && !info->IsActive() && info->CheckActiveOrLvUpNeedItem(false);
}

bool TianGongData::CheckTianGongCanFight(const TianGongInfo* info) const {
  // Holds only while no TianGong is worn at all, so the red point never asks for a swap.
  return info != nullptr && !IsHadTianGongFighting() && info->IsActive() && !info->IsWear();
}

bool TianGongData::CheckTianGongCanLvUp(const TianGongInfo* info) const {
  if (info == nullptr || !info->IsActive() || info->IsMaxLv() || !info->CheckLvUpNeedLv()) return false;
  // Passing false keeps the check silent, since it runs on every repaint and not only on a click.
  if (!info->CheckActiveOrLvUpNeedItem(false)) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(info->LvUpItemMoneyType()),
                                          info->LvUpItemMoneyNum(), false);
}

bool TianGongData::CheckTianGongCanJinJie(const TianGongInfo* info) const {
  return info != nullptr && info->IsActive() && !info->IsMaxStarLv() && info->CheckStarLvUpNeed() &&
         info->CheckActiveOrShenJieNeedItem();
}

bool TianGongData::CheckTianGongEnterRed(const TianGongInfo* info) const {
  if (info == nullptr) return false;
  return CheckTianGongCanActive(info) || CheckTianGongCanJinJie(info) || CheckTianGongCanLvUp(info) ||
         CheckTianGongCanFight(info);
}

bool TianGongData::CheckTianGongCanLianXieActive(uint32_t lianXieID) const {
  const net::CSLianXieEntry* entry = GetTianGongLianXieData(lianXieID);
  return CurPlayerData() != nullptr && entry != nullptr && entry->State == kCanActivate;
}

bool TianGongData::CheckTianGongCanLianXieActive() const {
  // Goes by the table, not by the server's list; a bonus without a server entry counts as not
  // ready.
  for (const ResDef::TianGongLianXieConfig* row : TianGongConfigMgr::Instance().GetTianGongLianXieAllConfig()) {
    if (CheckTianGongCanLianXieActive(row->LianXieID)) return true;
  }
  return false;
}

}  // namespace LumoGame
