/*
 * Keeps the role's cooking and eaten entries in step with the server and collects finished
 * batches. Pushes replace or merge the entries, CollectReady then asks for the ready ones, and a
 * looping timer repeats that while work remains. An id in m_finishingIdList blocks a second
 * request for the same batch. Request answers never edit the entries, which change only through
 * pushes and logout.
 */
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IDanYaoUI.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"

namespace LumoGame {

namespace {

constexpr uint32_t kFuncDanYao = 211;
// The client's reading of the server clock runs up to a second ahead of the server's own (both readings it adds are
// truncated), so a batch is collected a second after its end, when the server's clock has surely reached it.
constexpr uint64_t kClockLead = 1;

bool Listed(const std::vector<uint32_t>& ids, uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The end of a batch is computed in 32 bits, as the server's time stamps are.
uint32_t BatchEnd(const ResDef::DanYaoConfig& row, const net::CSDanYaoComposeEntry& entry) {
  // The batch ends as a whole: a start at 1000 with a ComposeTime of 60 and 3 pills ends at 1180,
  // and nothing is ready at 1060.
  return entry.StartComposeTime + row.ComposeTime * entry.ItemCnt;
}

uint32_t ServerNow() { return static_cast<uint32_t>(TimeUtil::GetServerSeconds()); }

template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, uint32_t id) {
  // The pointer leads into the vector itself, so it is good only until entries are added, erased
  // or replaced.
  auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.DanYaoItemID == id; });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void Merge(std::vector<Entry>& entries, const std::vector<Entry>& pushed) {
  for (const Entry& entry : pushed) {
    // A pushed entry overwrites the held one whole and is not added to it: a UseCnt of 5 pushed
    // over 3 leaves 5, not 8.
    if (Entry* held = FindEntry(entries, entry.DanYaoItemID)) {
      *held = entry;
    } else {
      entries.push_back(entry);
    }
  }
}

}  // namespace

bool DanYaoDataMgr::OnInit() {
  m_danyaoTypeCnt = 0;
  for (const ResDef::DanYaoConfig* row : DanYaoConfigMgr::Instance().GetDanYaoCfgList()) {
    // This is the highest Type, not the number of different ones: types 1, 2 and 5 give 5, and
    // CheckCanEating then finds empty lists for 3 and 4.
    m_danyaoTypeCnt = std::max(m_danyaoTypeCnt, static_cast<int32_t>(row->Type));
  }
  return true;
}

void DanYaoDataMgr::OnRoleLogout() {
  // All four lists belong to the role. An id left in m_finishingIdList would keep the next role's
  // batch of the same pill from being collected. The type count comes from the table and stays.
  m_composeEntries.clear();
  m_useEntries.clear();
  m_cookingIdList.clear();
  m_finishingIdList.clear();
  StopTimer();
}

void DanYaoDataMgr::UpdateComposeData(const net::CSNotifyDanYaoComposeData& data) {
  // A full push replaces the list and its delete list is not read. A partial push merges first and
  // deletes after, so an id named in both ends up removed.
  if (data.Total != 0) {
    m_composeEntries = data.DanYaoComposeList;
  } else {
    Merge(m_composeEntries, data.DanYaoComposeList);
    for (uint32_t id : data.DelDanYaoComposeList) {
      std::erase_if(m_composeEntries, [&](const auto& e) { return e.DanYaoItemID == id; });
    }
  }
  // Once its entry is gone, an id may be asked for again, which a later batch of the same pill
  // needs. This has to follow the update of the entries and come before CollectReady, which skips
  // the ids still listed.
  std::erase_if(m_finishingIdList, [&](uint32_t id) { return GetComposeEntry(id) == nullptr; });
  // Every entry is offered here; AddCookingId itself keeps out those that are not cooking and
  // those already listed.
  for (const auto& entry : m_composeEntries) AddCookingId(entry.DanYaoItemID);
  CollectReady();  // a batch that finished while the role was away is collected as it logs in
  // The second test covers a batch that is past its end but not yet collectable, and a request
  // that could not be sent; neither needs to be in m_cookingIdList.
  if (!m_cookingIdList.empty() || AwaitsCollection()) StartTimer();
}

void DanYaoDataMgr::UpdateUseData(const net::CSNotifyDanYaoUseData& data) {
  if (data.Total != 0) {
    m_useEntries = data.DanYaoUseList;
  } else {
    Merge(m_useEntries, data.DanYaoUseList);
  }
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->RefreshDanYaoPage();
}

const net::CSDanYaoComposeEntry* DanYaoDataMgr::GetComposeEntry(uint32_t danyaoItemId) const {
  // The cast only lets the shared FindEntry accept a const member; the result goes out as const
  // again. It is null when the pill has no entry.
  return FindEntry(const_cast<std::vector<net::CSDanYaoComposeEntry>&>(m_composeEntries), danyaoItemId);
}

const net::CSDanYaoUseEntry* DanYaoDataMgr::GetUseEntry(uint32_t danyaoItemId) const {
  return FindEntry(const_cast<std::vector<net::CSDanYaoUseEntry>&>(m_useEntries), danyaoItemId);
}

uint32_t DanYaoDataMgr::GetDanYaoUseCnt(uint32_t danyaoItemId) const {
  const net::CSDanYaoUseEntry* entry = GetUseEntry(danyaoItemId);
  return entry == nullptr ? 0 : entry->UseCnt;
}

DanYaoCookingState DanYaoDataMgr::GetCookingState(uint32_t danyaoItemId) const {
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(danyaoItemId);
  // A pill without a row is reported like an idle instant one. Without an entry ComposeTime alone
  // picks between the two idle states.
  if (row == nullptr) return DanYaoCookingState::NotCookingNoTime;
  const net::CSDanYaoComposeEntry* entry = GetComposeEntry(danyaoItemId);
  if (entry == nullptr) {
    return row->ComposeTime != 0 ? DanYaoCookingState::NotCookingHasTime : DanYaoCookingState::NotCookingNoTime;
  }
  if (row->ComposeTime == 0) return DanYaoCookingState::CookingHasFinished;
  // kClockLead is not added here, so a batch ending at 1180 shows as finished at 1180 while
  // IsReadyToCollect accepts it from 1181.
  return ServerNow() >= BatchEnd(*row, *entry) ? DanYaoCookingState::CookingHasFinished
                                               : DanYaoCookingState::CookingNotFinish;
}

void DanYaoDataMgr::AddCookingId(uint32_t danyaoItemId) {
  // The state needs the pill's entry to be present. If a start answer comes before the push that
  // carries the entry, nothing is added here, and UpdateComposeData adds the id when the push
  // arrives.
  if (GetCookingState(danyaoItemId) != DanYaoCookingState::CookingNotFinish) return;
  if (!Listed(m_cookingIdList, danyaoItemId)) m_cookingIdList.push_back(danyaoItemId);
}

void DanYaoDataMgr::StartTimer() {
  // A running timer is kept, so each push and each start answer may call this freely.
  if (m_gameTimer) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "DanYaoDataMgr", 1,
                                           lumo::Callback<void()>([] { DanYaoDataMgr::Instance().OnTimer(); }));
}

void DanYaoDataMgr::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void DanYaoDataMgr::OnTimer() {
  // Going backwards, an erase shifts only ids that were already checked. The test before the
  // decrement ends the loop at 0 without wrapping the unsigned index.
  for (size_t i = m_cookingIdList.size(); i-- > 0;) {
    if (GetCookingState(m_cookingIdList[i]) == DanYaoCookingState::CookingHasFinished) {
      m_cookingIdList.erase(m_cookingIdList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  CollectReady();
  // In the second between a batch's end and its collection the id has already left
  // m_cookingIdList. AwaitsCollection keeps the timer alive through that gap and after a request
  // that was not sent.
  if (m_cookingIdList.empty() && !AwaitsCollection()) StopTimer();
}

// An instant pill is ready at once; its start answer asks for it, and a batch left from before a login is collected
// here.
bool DanYaoDataMgr::IsReadyToCollect(const net::CSDanYaoComposeEntry& entry) const {
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(entry.DanYaoItemID);
  // Without a row there is no ComposeTime to judge by, so such an entry is never asked for.
  if (row == nullptr || Listed(m_finishingIdList, entry.DanYaoItemID)) return false;
  return row->ComposeTime == 0 || ServerNow() >= BatchEnd(*row, entry) + kClockLead;
}

bool DanYaoDataMgr::AwaitsCollection() const {
  return std::any_of(m_composeEntries.begin(), m_composeEntries.end(), [&](const auto& entry) {
    // Batches still cooking count too, not only finished ones. Entries without a row are left out
    // because IsReadyToCollect never accepts them, and they would keep the timer running for
    // nothing.
    return DanYaoConfigMgr::Instance().GetDanYaoCfg(entry.DanYaoItemID) != nullptr &&
           !Listed(m_finishingIdList, entry.DanYaoItemID);
  });
}

void DanYaoDataMgr::CollectReady() {
  // The ids are gathered first, so the loop over m_composeEntries has ended before any request
  // goes out.
  std::vector<uint32_t> ready;
  for (const auto& entry : m_composeEntries) {
    if (IsReadyToCollect(entry)) ready.push_back(entry.DanYaoItemID);
  }
  for (uint32_t id : ready) RequestFinish(id);
}

void DanYaoDataMgr::RequestFinish(uint32_t danyaoItemId, lumo::Callback<void()> onRefused) {
  if (Listed(m_finishingIdList, danyaoItemId)) return;
  // The id is listed before sending, so a repeated call for the same pill is turned away from this
  // point on.
  m_finishingIdList.push_back(danyaoItemId);
  if (!DanYaoNetMgr::Instance().DanYaoFinishComposeReq(danyaoItemId, std::move(onRefused))) {
    std::erase(m_finishingIdList, danyaoItemId);  // not sent: the next tick asks again
  }
}

lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData> DanYaoDataMgr::GetAttrDict() const {
  DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
  lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData> dict;
  for (const net::CSDanYaoUseEntry& entry : m_useEntries) {
    const ResDef::DanYaoConfig* row = entry.DanYaoItemID == 0 ? nullptr : cfg.GetDanYaoCfg(entry.DanYaoItemID);
    if (row == nullptr) continue;
    const ResDef::SameDanYaoAttrAddConfig* step = cfg.GetSameDanYaoAttrAddCfg(entry.DanYaoItemID, entry.UseCnt);
    for (size_t i = 0; i < row->AttrList.size(); ++i) {
      const ResDef::ResAttrImpactData& attr = row->AttrList[i];
      if (attr.DataType == 0) continue;
      // Rates pair with attributes by position, so i also counts the empty slots skipped above. No
      // step reached, or a step with fewer rates, means no bonus.
      const float rate = step == nullptr || i >= step->AddRate.size() ? 0.0f : step->AddRate[i];
      // The bonus applies to everything eaten, not just to the pills past the step: value 10, 5
      // eaten and rate 0.2 give 1.2 * 50 = 60.
      const float gain = (1 + rate) * (attr.Value * static_cast<float>(entry.UseCnt));
      if (ResDef::ResAttrImpactData* sum = dict.Find(attr.DataType)) {
        sum->Value += gain;
      } else {
        // The first pill that brings a type also sets its AddType; later gains of that type are
        // added to the value only.
        dict.Set(attr.DataType, {.DataType = attr.DataType, .AddType = attr.AddType, .Value = gain});
      }
    }
  }
  return dict;
}

bool DanYaoDataMgr::CheckCanEatingById(uint32_t danyaoItemId) const {
  const PlayerData* player = CurPlayerData();
  if (!FuncOpenMgr::IsOpen(kFuncDanYao) || player == nullptr) return false;
  DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
  if (cfg.GetDanYaoCfg(danyaoItemId) == nullptr) return false;
  // A limit of 0 means no band covers the level, and the pill cannot be eaten. With a limit of 10,
  // 9 eaten still passes and 10 does not. The pill's id is also its item id in the bag.
  const uint32_t limit = cfg.GetDanYaoItemLimitCnt(danyaoItemId, player->Level());
  return limit != 0 && GetDanYaoUseCnt(danyaoItemId) < limit && player->GetItemCountByItemId(danyaoItemId) >= 1;
}

bool DanYaoDataMgr::CheckCanEatingByType(uint32_t nType) const {
  if (!FuncOpenMgr::IsOpen(kFuncDanYao)) return false;
  for (const ResDef::DanYaoConfig* row : DanYaoConfigMgr::Instance().GetDanYaoCfgListByType(nType)) {
    if (CheckCanEatingById(row->DanYaoItemID)) return true;
  }
  return false;
}

bool DanYaoDataMgr::CheckCanEating() const {
  if (!FuncOpenMgr::IsOpen(kFuncDanYao)) return false;
  // The upper bound is set by OnInit; before that it is 0, the loop does not run and the answer is
  // false.
  for (int32_t type = 1; type <= m_danyaoTypeCnt; ++type) {
    if (CheckCanEatingByType(static_cast<uint32_t>(type))) return true;
  }
  return false;
}

// ---- DanYaoNetMgr ----

void DanYaoNetMgr::Init() {
  OnPush<net::CSNotifyDanYaoComposeData>(&DanYaoNetMgr::OnComposeData);
  OnPush<net::CSNotifyDanYaoUseData>(&DanYaoNetMgr::OnUseData);
}

void DanYaoNetMgr::OnComposeData(const net::CSNotifyDanYaoComposeData& push) {
  DanYaoDataMgr::Instance().UpdateComposeData(push);
  // The entries are updated first, so a page that redraws on this call reads the new state.
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->UpdateDanYao();
}

void DanYaoNetMgr::OnUseData(const net::CSNotifyDanYaoUseData& push) { DanYaoDataMgr::Instance().UpdateUseData(push); }

// A pill that takes no time is finished at once; one that cooks is watched until its batch ends, and then collected.
void DanYaoNetMgr::DanYaoStartComposeReq(uint32_t danyaoItemID, uint32_t composeCnt, lumo::Callback<void()> onRefused) {
  Request<net::CSDanYaoStartComposeRes>(
      net::CSDanYaoStartComposeReq{.DanYaoItemID = danyaoItemID, .ItemCnt = composeCnt},
      {this,
       [danyaoItemID, onRefused](const net::CSDanYaoStartComposeRes&) {
         const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(danyaoItemID);
         if (row != nullptr && row->ComposeTime == 0) {
           // The caller's refusal callback is handed on, since for an instant pill the start and
           // the finish look like one action.
           DanYaoDataMgr::Instance().RequestFinish(danyaoItemID, onRefused);
           return;
         }
         DanYaoDataMgr::Instance().AddCookingId(danyaoItemID);
         DanYaoDataMgr::Instance().StartTimer();
       }},
      true, onRefused);
}

bool DanYaoNetMgr::DanYaoFinishComposeReq(uint32_t danyaoItemID, lumo::Callback<void()> onRefused) {
  return Request<net::CSDanYaoFinishComposeRes>(net::CSDanYaoFinishComposeReq{.DanYaoItemID = danyaoItemID},
                                                {this,
                                                 [](const net::CSDanYaoFinishComposeRes& res) {
                                                   // Only the loot is passed on here. The entry stays
                                                   // until a compose push removes it, which also frees
                                                   // the id in m_finishingIdList.
                                                   if (auto* ui = GameEvent::Get<IDanYaoUI>()) {
                                                     ui->OnDanYaoCompoundSuccess(res.BootyList);
                                                   }
                                                 }},
                                                true, std::move(onRefused));
}

void DanYaoNetMgr::DanYaoUseItemReq(uint32_t danyaoItemID, int32_t itemCnt) {
  // No answer handler is given: the new eaten counts come with the use push and reach the page
  // through UpdateUseData.
  Request<net::CSDanYaoUseItemRes>(
      net::CSDanYaoUseItemReq{.DanYaoItemID = static_cast<int32_t>(danyaoItemID), .ItemCnt = itemCnt});
}

void DanYaoNetMgr::DanYaoUseAllReq() { Request<net::CSDanYaoUseAllRes>(net::CSDanYaoUseAllReq{}); }

}  // namespace LumoGame
