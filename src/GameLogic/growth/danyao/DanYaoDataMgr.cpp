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

template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, uint32_t id) {
  auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.DanYaoItemID == id; });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void Merge(std::vector<Entry>& entries, const std::vector<Entry>& pushed) {
  for (const Entry& entry : pushed) {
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
    m_danyaoTypeCnt = std::max(m_danyaoTypeCnt, static_cast<int32_t>(row->Type));
  }
  return true;
}

void DanYaoDataMgr::OnRoleLogout() {
  m_composeEntries.clear();
  m_useEntries.clear();
  m_cookingIdList.clear();
  StopTimer();
}

void DanYaoDataMgr::UpdateComposeData(const net::CSNotifyDanYaoComposeData& data) {
  if (data.Total != 0) {
    m_composeEntries = data.DanYaoComposeList;
  } else {
    Merge(m_composeEntries, data.DanYaoComposeList);
    for (uint32_t id : data.DelDanYaoComposeList) {
      std::erase_if(m_composeEntries, [&](const auto& e) { return e.DanYaoItemID == id; });
    }
  }
  for (const auto& entry : m_composeEntries) AddCookingId(entry.DanYaoItemID);
  if (!m_cookingIdList.empty()) StartTimer();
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
  return FindEntry(const_cast<std::vector<net::CSDanYaoComposeEntry>&>(m_composeEntries), danyaoItemId);
}

const net::CSDanYaoUseEntry* DanYaoDataMgr::GetUseEntry(uint32_t danyaoItemId) const {
  return FindEntry(const_cast<std::vector<net::CSDanYaoUseEntry>&>(m_useEntries), danyaoItemId);
}

uint32_t DanYaoDataMgr::GetDanYaoUseCnt(uint32_t danyaoItemId) const {
  const net::CSDanYaoUseEntry* entry = GetUseEntry(danyaoItemId);
  return entry == nullptr ? 0 : entry->UseCnt;
}

// The end of a batch is computed in 32 bits, as the server's time stamps are.
DanYaoCookingState DanYaoDataMgr::GetCookingState(uint32_t danyaoItemId) const {
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(danyaoItemId);
  if (row == nullptr) return DanYaoCookingState::NotCookingNoTime;
  const net::CSDanYaoComposeEntry* entry = GetComposeEntry(danyaoItemId);
  if (entry == nullptr) {
    return row->ComposeTime != 0 ? DanYaoCookingState::NotCookingHasTime : DanYaoCookingState::NotCookingNoTime;
  }
  if (row->ComposeTime == 0) return DanYaoCookingState::CookingHasFinished;
  const uint32_t end = entry->StartComposeTime + row->ComposeTime * entry->ItemCnt;
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  return now >= end ? DanYaoCookingState::CookingHasFinished : DanYaoCookingState::CookingNotFinish;
}

void DanYaoDataMgr::AddCookingId(uint32_t danyaoItemId) {
  if (GetCookingState(danyaoItemId) != DanYaoCookingState::CookingNotFinish) return;
  if (std::find(m_cookingIdList.begin(), m_cookingIdList.end(), danyaoItemId) == m_cookingIdList.end()) {
    m_cookingIdList.push_back(danyaoItemId);
  }
}

void DanYaoDataMgr::StartTimer() {
  if (m_gameTimer) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "DanYaoDataMgr", 1,
                                           lumo::Callback<void()>([] { DanYaoDataMgr::Instance().OnTimer(); }));
}

void DanYaoDataMgr::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void DanYaoDataMgr::OnTimer() {
  for (size_t i = m_cookingIdList.size(); i-- > 0;) {
    if (GetCookingState(m_cookingIdList[i]) == DanYaoCookingState::CookingHasFinished) {
      m_cookingIdList.erase(m_cookingIdList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (m_cookingIdList.empty()) StopTimer();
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
      const float rate = step == nullptr || i >= step->AddRate.size() ? 0.0f : step->AddRate[i];
      const float gain = (1 + rate) * (attr.Value * static_cast<float>(entry.UseCnt));
      if (ResDef::ResAttrImpactData* sum = dict.Find(attr.DataType)) {
        sum->Value += gain;
      } else {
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
  if (auto* ui = GameEvent::Get<IRefineSoulUI>()) ui->UpdateDanYao();
}

void DanYaoNetMgr::OnUseData(const net::CSNotifyDanYaoUseData& push) { DanYaoDataMgr::Instance().UpdateUseData(push); }

// A pill that takes no time is finished at once; one that cooks is watched until its batch ends.
void DanYaoNetMgr::DanYaoStartComposeReq(uint32_t danyaoItemID, uint32_t composeCnt, lumo::Callback<void()> onRefused) {
  Request<net::CSDanYaoStartComposeRes>(
      net::CSDanYaoStartComposeReq{.DanYaoItemID = danyaoItemID, .ItemCnt = composeCnt},
      {this,
       [this, danyaoItemID, onRefused](const net::CSDanYaoStartComposeRes&) {
         const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(danyaoItemID);
         if (row != nullptr && row->ComposeTime == 0) {
           DanYaoFinishComposeReq(danyaoItemID, onRefused);
           return;
         }
         DanYaoDataMgr::Instance().AddCookingId(danyaoItemID);
         DanYaoDataMgr::Instance().StartTimer();
       }},
      true, onRefused);
}

void DanYaoNetMgr::DanYaoFinishComposeReq(uint32_t danyaoItemID, lumo::Callback<void()> onRefused) {
  Request<net::CSDanYaoFinishComposeRes>(net::CSDanYaoFinishComposeReq{.DanYaoItemID = danyaoItemID},
                                         {this,
                                          [](const net::CSDanYaoFinishComposeRes& res) {
                                            if (auto* ui = GameEvent::Get<IDanYaoUI>()) {
                                              ui->OnDanYaoCompoundSuccess(res.BootyList);
                                            }
                                          }},
                                         true, std::move(onRefused));
}

void DanYaoNetMgr::DanYaoUseItemReq(uint32_t danyaoItemID, int32_t itemCnt) {
  Request<net::CSDanYaoUseItemRes>(
      net::CSDanYaoUseItemReq{.DanYaoItemID = static_cast<int32_t>(danyaoItemID), .ItemCnt = itemCnt});
}

void DanYaoNetMgr::DanYaoUseAllReq() { Request<net::CSDanYaoUseAllRes>(net::CSDanYaoUseAllReq{}); }

}  // namespace LumoGame
