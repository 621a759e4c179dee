/*
 * Keeps the player's talent pieces in step with the server and answers questions about them. A
 * push is copied into the raw entry lists first, and the entries then feed the pieces in the bag,
 * worn and newly gained lists. A push with a nonzero Total replaces what is held, while any other
 * adds, changes and deletes by GID; both end by telling the UI. Positions, page marks, fight value
 * and the level-up plan are worked out from these lists on request, whereas the attribute sum is
 * stored and has to be rebuilt when the worn list changes.
 */
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

namespace {

constexpr size_t kMaxPiecesOfKind = 255;
constexpr size_t kAllPositions = 13;

// These overloads hide the differing GID field names, so the templates below serve both kinds of
// entry.
uint32_t GidOf(const net::CSQiYuanEntry& entry) { return entry.QiYuanGID; }
uint32_t GidOf(const net::CSQiHunEntry& entry) { return entry.QiHunGID; }
bool IsWorn(const net::CSQiYuanEntry& entry) { return entry.EquipPos != 0; }
bool IsWorn(const net::CSQiHunEntry& entry) { return entry.EquipPos != 0; }

template <class Entry>
std::shared_ptr<Entry> FindEntry(const std::vector<std::shared_ptr<Entry>>& list, uint32_t gid) {
  for (const auto& entry : list) {
    if (GidOf(*entry) == gid) return entry;
  }
  return nullptr;
}

TianFuInfo* FindInfo(const std::vector<TianFuInfoPtr>& list, uint32_t gid) {
  for (const TianFuInfoPtr& info : list) {
    if (info->TianFuGID() == gid) return info.get();
  }
  return nullptr;
}

void SendDataChange() {
  if (auto* ui = GameEvent::Get<ITianFuUI>()) ui->UpdateTianFuData();
}

}  // namespace

void TianFuDataMgr::OnRoleLogout() {
  ClearData();
  // Has to follow ClearData, which leaves an empty collect record behind; with null,
  // CheckQiYuanPageRed stays false until new collect data arrives.
  m_collectData.reset();
  m_curChooseQuality = 0;
}

template <class Entry>
void TianFuDataMgr::AddInfo(std::vector<TianFuInfoPtr>& list, const std::shared_ptr<Entry>& entry, bool atFront) {
  if (entry == nullptr) return;
  // A known GID is updated in place, which keeps the list free of duplicates and existing pointers
  // to the piece valid; atFront matters only for a new piece.
  TianFuInfo* info = FindInfo(list, GidOf(*entry));
  if (info == nullptr) {
    auto made = std::make_shared<TianFuInfo>();
    info = made.get();
    list.insert(atFront ? list.begin() : list.end(), std::move(made));
  }
  info->UpdateInfo(entry);
}

void TianFuDataMgr::DeleteTianFuInfo(uint32_t gid) {
  std::erase_if(m_allBagInfos, [gid](const TianFuInfoPtr& i) { return i->TianFuGID() == gid && i->EquipPos() == 0; });
}

void TianFuDataMgr::DeleteEquipTianFuInfo(uint32_t gid) {
  std::erase_if(m_equipInfos, [gid](const TianFuInfoPtr& i) { return i->TianFuGID() == gid && i->EquipPos() != 0; });
  // Rebuilds the sum from the pieces still worn, even when no piece matched.
  RefreshAttrData();
}

// A worn entry replaces the bag piece; an unworn one replaces the worn piece, and is newly gained unless it was
// worn before.
template <class Entry>
void TianFuDataMgr::ApplyEntry(const std::shared_ptr<Entry>& entry, uint32_t gid, bool worn) {
  if (worn) {
    AddEquipTianFuInfo(entry);
    DeleteTianFuInfo(gid);
    return;
  }
  // Read before the worn piece is deleted below; afterwards a piece just taken off would pass for
  // a newly gained one.
  const bool wasWorn = GetEquipTianFuInfo(gid) != nullptr;
  AddTianFuInfo(entry);
  DeleteEquipTianFuInfo(gid);
  if (!wasWorn) AddRecordTianFuInfo(entry);
}

void TianFuDataMgr::UpdateQiYuanBagData(const net::CSNotifyQiYuanData& push) {
  if (push.Total != 0) {
    // Also drops the QiHun pieces, the gained list and the collect data, so pushes for those have
    // to be applied after this one to last.
    ClearData();
    for (const net::CSQiYuanEntry& pushed : push.QiYuanList) {
      auto entry = m_qiYuanBagEntries.emplace_back(std::make_shared<net::CSQiYuanEntry>(pushed));
      if (IsWorn(*entry)) {
        AddEquipTianFuInfo(entry);
      } else {
        AddTianFuInfo(entry);
      }
    }
  } else {
    for (const net::CSQiYuanEntry& pushed : push.QiYuanList) {
      auto entry = FindEntry(m_qiYuanBagEntries, pushed.QiYuanGID);
      // An unknown GID gets a blank entry that the assignment below fills; a known one is
      // overwritten in its existing object.
      if (entry == nullptr) entry = m_qiYuanBagEntries.emplace_back(std::make_shared<net::CSQiYuanEntry>());
      *entry = pushed;
      ApplyEntry(entry, pushed.QiYuanGID, IsWorn(pushed));
    }
    // Deletions come after the changes, so a GID named in both lists loses its entry.
    for (uint32_t gid : push.DelQiYuanList) {
      std::erase_if(m_qiYuanBagEntries, [gid](const auto& e) { return e->QiYuanGID == gid; });
      // The push gives only the GID, not whether the piece is worn, so both lists are tried.
      DeleteTianFuInfo(gid);
      DeleteEquipTianFuInfo(gid);
    }
  }
  SendDataChange();
}

// A full QiHun push replaces the whole QiHun part: its entries and its pieces, worn or in the bag.
void TianFuDataMgr::RemoveQiHunPart() {
  m_qiHunBagEntries.clear();
  const auto qiHun = [](const TianFuInfoPtr& info) { return info->IsQiHun(); };
  std::erase_if(m_allBagInfos, qiHun);
  std::erase_if(m_recordBagInfos, qiHun);
  std::erase_if(m_equipInfos, qiHun);
  // Worn QiHun counted towards the attribute sum, so it is rebuilt from the QiYuan that remain.
  RefreshAttrData();
}

void TianFuDataMgr::UpdateQiHunBagData(const net::CSNotifyQiHunData& push) {
  if (push.Total != 0) {
    // Unlike a full QiYuan push, this leaves the other kind and the collect data alone.
    RemoveQiHunPart();
    for (const net::CSQiHunEntry& pushed : push.QiHunList) {
      auto entry = m_qiHunBagEntries.emplace_back(std::make_shared<net::CSQiHunEntry>(pushed));
      if (IsWorn(*entry)) {
        AddEquipTianFuInfo(entry);
      } else {
        AddTianFuInfo(entry);
      }
    }
  } else {
    for (const net::CSQiHunEntry& pushed : push.QiHunList) {
      auto entry = FindEntry(m_qiHunBagEntries, pushed.QiHunGID);
      if (entry == nullptr) entry = m_qiHunBagEntries.emplace_back(std::make_shared<net::CSQiHunEntry>());
      *entry = pushed;
      ApplyEntry(entry, pushed.QiHunGID, IsWorn(pushed));
    }
    for (uint32_t gid : push.DelQiHunList) {
      std::erase_if(m_qiHunBagEntries, [gid](const auto& e) { return e->QiHunGID == gid; });
      DeleteTianFuInfo(gid);
      DeleteEquipTianFuInfo(gid);
    }
  }
  SendDataChange();
}

void TianFuDataMgr::UpdateCollectData(const net::CSNotifyQiYuanCollectData& push) {
  m_collectData = std::make_unique<net::CSNotifyQiYuanCollectData>(push);
  SendDataChange();
}

// The summed attributes go with the worn list, so that a removed set leaves no sum behind.
void TianFuDataMgr::ClearData() {
  m_qiYuanBagEntries.clear();
  m_qiHunBagEntries.clear();
  m_allBagInfos.clear();
  m_equipInfos.clear();
  m_recordBagInfos.clear();
  m_impcatMgr.ClearImpact();
  m_upLvQiHunData.ClearData();
  for (UpLvNeedData& data : m_upLvQiYuanDatas) data.ClearData();
  m_upLvQiYuanDatas.clear();
  m_needQiYuanCnt = 0;
  m_remainQiYuanCnt = 0;
  // An empty record rather than null, so after a clear the collect data can still be read.
  m_collectData = std::make_unique<net::CSNotifyQiYuanCollectData>();
}

const net::CSQiYuanEntry* TianFuDataMgr::GetQiYuanDataEntry(uint32_t gid) const {
  // The list keeps its own reference, so the raw pointer outlives the temporary, but only until
  // the entry is erased or the list cleared.
  return FindEntry(m_qiYuanBagEntries, gid).get();
}

const net::CSQiHunEntry* TianFuDataMgr::GetQiHunDataEntry(uint32_t gid) const {
  return FindEntry(m_qiHunBagEntries, gid).get();
}

TianFuInfo* TianFuDataMgr::GetTianFuInfo(uint32_t gid) const { return FindInfo(m_allBagInfos, gid); }
TianFuInfo* TianFuDataMgr::GetEquipTianFuInfo(uint32_t gid) const { return FindInfo(m_equipInfos, gid); }
TianFuInfo* TianFuDataMgr::GetRecordTianFuInfo(uint32_t gid) const { return FindInfo(m_recordBagInfos, gid); }

TianFuInfo* TianFuDataMgr::GetEquipInfoByPos(uint32_t pos) const {
  for (const TianFuInfoPtr& info : m_equipInfos) {
    if (info->EquipPos() == pos) return info.get();
  }
  return nullptr;
}

// The pointer leads into the plan list, which BuildUpLvPlan clears, so it must not be kept across
// a rebuild.
UpLvNeedData* TianFuDataMgr::GetUpLvNeedQiYuanData(uint32_t gid) {
  for (UpLvNeedData& data : m_upLvQiYuanDatas) {
    if (data.m_tianFuGID == gid) return &data;
  }
  return nullptr;
}

std::vector<TianFuInfo*> TianFuDataMgr::GetEquipInfoByQiYuanType(uint32_t qiYuanType) const {
  std::vector<TianFuInfo*> list;
  for (const TianFuInfoPtr& info : m_equipInfos) {
    if (info->GetQiYuanType() == qiYuanType) list.push_back(info.get());
  }
  return list;
}

// Lists free positions that the player's level has opened, lowest first.
std::vector<uint32_t> TianFuDataMgr::GetRemainPosList() const {
  std::vector<uint32_t> list;
  for (uint32_t pos = kFirstQiYuanPos; pos <= kLastQiYuanPos; ++pos) {
    if (GetEquipInfoByPos(pos) == nullptr && CheckOpen(pos)) list.push_back(pos);
  }
  return list;
}

// Nothing is drawn at random: the result is the lowest free open position, or 0 when there is
// none. With a MaxEquipCnt of 2 and two pieces of the type worn, it is 0 even if positions are
// free.
uint32_t TianFuDataMgr::GetRandomCanEquipPos(uint32_t qiYuanType) const {
  if (m_equipInfos.size() > kAllPositions - 1) return 0;
  const ResDef::QiYuanTypeConfig* type = TianFuConfigMgr::Instance().GetQiYuanTypeConfig(qiYuanType);
  if (type == nullptr || GetEquipInfoByQiYuanType(qiYuanType).size() >= type->MaxEquipCnt) return 0;
  const std::vector<uint32_t> remain = GetRemainPosList();
  return remain.empty() ? 0 : remain.front();
}

bool TianFuDataMgr::CheckOpen(uint32_t pos) const {
  const ResDef::TianFuOpenConfig* row = TianFuConfigMgr::Instance().GetTianFuOpenConfig(pos);
  const PlayerData* player = CurPlayerData();
  // A missing row or player counts as closed.
  return row != nullptr && player != nullptr && player->Level() >= row->OpenLevel;
}

bool TianFuDataMgr::CheckEquipPosIsMax() const {
  // Locked positions do not count as free, so this can be true with far fewer than 13 pieces worn.
  return m_equipInfos.size() >= kAllPositions || GetRemainPosList().empty();
}

bool TianFuDataMgr::IsBagFull() const {
  size_t qiYuan = 0;
  size_t qiHun = 0;
  for (const auto* list : {&m_allBagInfos, &m_equipInfos}) {
    // The kinds are counted apart, worn pieces included: 200 of each is not full, while 256 of one
    // kind is. The gained list is left out, as ApplyEntry puts its pieces in the bag list too.
    for (const TianFuInfoPtr& info : *list) ++(info->IsQiHun() ? qiHun : qiYuan);
  }
  return qiYuan > kMaxPiecesOfKind || qiHun > kMaxPiecesOfKind;
}

// The single step is tested against the diamond for both kinds, as the tips window pays it.
bool TianFuDataMgr::CheckCanUpLv(const TianFuInfo* info) const {
  if (info == nullptr || info->IsMaxLv()) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(TianFuInfo::GetCurrencyType()),
                                          info->GetUpLevelNeedNum(), false);
}

bool TianFuDataMgr::CheckQiHunPageRed() const {
  // Worn pieces of both kinds are tested, so an affordable QiYuan step lights the mark as well.
  return std::any_of(m_equipInfos.begin(), m_equipInfos.end(),
                     [this](const TianFuInfoPtr& info) { return CheckCanUpLv(info.get()); });
}

bool TianFuDataMgr::CheckQiYuanPageRed() const {
  if (m_collectData == nullptr) return false;
  const ResDef::QiYuanCollectConfig* row =
      TianFuConfigMgr::Instance().GetQiYuanCollectConfig(m_collectData->CurQiYuanPos, 1);
  return row != nullptr && ActorHelper::GetItemNum(row->NeedItemID) >= row->NeedItemCnt;
}

bool TianFuDataMgr::CheckCanOperate(TianFuPageType pageType) const {
  switch (pageType) {
    case TianFuPageType::TianFuType:
      return CheckQiHunPageRed();
    case TianFuPageType::QiYuanType:
      return CheckQiYuanPageRed();
  }
  return false;
}

float TianFuDataMgr::GetQiHunAddRate(uint32_t qiYuanType) const {
  float rate = 0;
  // Reads the raw entries, not the worn pieces, so a pushed QiHun counts as soon as its entry is
  // stored.
  for (const auto& entry : m_qiHunBagEntries) {
    if (entry->EquipPos == 0) continue;
    for (const net::CSAddQiYuanAttrEntry& add : entry->AddQiYuanAttrList) {
      if (add.QiYuanType == qiYuanType) rate += add.AddAttrRate;
    }
  }
  return rate;
}

void TianFuDataMgr::RefreshAttrData() {
  // Starts from nothing, as adding to the old sum would count the worn pieces twice.
  m_impcatMgr.ClearImpact();
  for (const TianFuInfoPtr& info : m_equipInfos) {
    for (const TianFuAttr& attr : info->Attrs()) m_impcatMgr.AddAttrImpact(attr.dataType, attr.addType, attr.value);
  }
}

uint32_t TianFuDataMgr::GetEquipFight() const {
  float fight = 0;
  for (const TianFuInfoPtr& info : m_equipInfos) fight += info->GetFight();
  // Rounds down once, after summing: 10.6 and 10.6 give 21, not 20. A sum of zero or less gives 0,
  // which keeps a negative out of the unsigned cast.
  return fight > 0 ? static_cast<uint32_t>(std::floor(fight)) : 0;
}

uint32_t TianFuDataMgr::GetUpLvNeedNumFromNLv(const TianFuInfo* info, uint32_t nLv) const {
  // Both planners read a cost of 0 as a step that cannot be taken.
  if (info == nullptr || nLv == 0) return 0;
  return info->UpLevelNeedNumFrom(nLv);
}

// The two kinds have separate budgets. The QiYuan total ends up in m_needQiYuanCnt and only the
// QiHun total is returned; without a player both budgets are 0 and the plan is empty.
uint32_t TianFuDataMgr::BuildUpLvPlan() {
  const PlayerData* player = CurPlayerData();
  m_needQiYuanCnt = 0;
  m_remainQiYuanCnt = player == nullptr ? 0 : player->QiYuanZhenQi;
  m_upLvQiYuanDatas.clear();
  GetAllUpLvNeedQiYuan();
  return GetAllUpLvNeedQiHun();
}

// Each pass raises every affordable worn QiYuan by one level in position order, so the budget spreads level by
// level over the positions instead of filling the first one first.
void TianFuDataMgr::GetAllUpLvNeedQiYuan() {
  const PlayerData* player = CurPlayerData();
  // Take two pieces at level 1, steps costing 100 and then 150, and a budget of 350. The first
  // pass raises both and leaves 150; the second raises the first piece only and leaves 0, so they
  // gain two levels and one.
  while (m_remainQiYuanCnt != 0) {
    // 64 bits wide so that adding a cost to it in the budget test cannot wrap.
    uint64_t planned = 0;
    uint32_t raised = 0;
    for (uint32_t pos = kFirstQiYuanPos; pos <= kLastQiYuanPos; ++pos) {
      const TianFuInfo* piece = GetEquipInfoByPos(pos);
      if (piece == nullptr || player == nullptr) continue;
      UpLvNeedData* plan = GetUpLvNeedQiYuanData(piece->TianFuGID());
      // The level reached within the plan, so that the cost is that of the next step and not of
      // one already planned.
      const uint32_t n = piece->Level() + (plan == nullptr ? 0 : plan->m_upLvTimes);
      if (n >= player->Level() || n >= piece->MaxLv()) continue;
      const uint32_t cost = GetUpLvNeedNumFromNLv(piece, n);
      // Moves on instead of stopping, as a piece in a later position may have a cheaper step.
      if (cost == 0 || cost + planned > m_remainQiYuanCnt) continue;
      // Added only once a step is affordable, so no plan entry has zero steps.
      if (plan == nullptr) plan = &m_upLvQiYuanDatas.emplace_back(UpLvNeedData{piece->TianFuGID(), 0});
      ++plan->m_upLvTimes;
      ++raised;
      planned += cost;
    }
    m_needQiYuanCnt += static_cast<uint32_t>(planned);
    m_remainQiYuanCnt -= static_cast<uint32_t>(planned);
    // Without this, a leftover too small for any step would keep the loop running for ever.
    if (raised == 0) break;
  }
}

uint32_t TianFuDataMgr::GetAllUpLvNeedQiHun() {
  m_upLvQiHunData.ClearData();
  const TianFuInfo* piece = GetEquipInfoByPos(kQiHunPos);
  if (piece == nullptr) return 0;
  const PlayerData* player = CurPlayerData();
  uint32_t budget = player == nullptr ? 0 : player->QiHunZhenQi;
  const uint32_t top = player == nullptr ? 0 : player->Level();
  uint32_t total = 0;
  // With costs of 40, 50 and 60 and a budget of 100, two steps are planned, 90 is returned and the
  // third step ends the loop. Stopping is right here, since no later level can be reached past an
  // unaffordable one.
  for (uint32_t n = piece->Level(); n < top && n < piece->MaxLv(); ++n) {
    const uint32_t cost = GetUpLvNeedNumFromNLv(piece, n);
    if (cost == 0 || cost > budget) break;
    ++m_upLvQiHunData.m_upLvTimes;
    m_upLvQiHunData.m_tianFuGID = piece->TianFuGID();
    total += cost;
    budget -= cost;
  }
  return total;
}

void TianFuDataMgr::SortTianFuPageUI(std::vector<TianFuInfoPtr>& list) {
  std::stable_sort(list.begin(), list.end(), [](const TianFuInfoPtr& a, const TianFuInfoPtr& b) {
    // QiHun come first, then lower GIDs: QiHun 9, QiYuan 3 and QiHun 5 become 5, 9, 3.
    if (a->IsQiHun() != b->IsQiHun()) return a->IsQiHun();
    return a->TianFuGID() < b->TianFuGID();
  });
}

}  // namespace LumoGame
