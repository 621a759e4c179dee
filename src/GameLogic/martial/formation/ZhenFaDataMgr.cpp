/*
 * Keeps the player's formations, volumes and chips as the server pushes them, and works out from
 * them what can be activated, inset, enhanced or woken up. Pushes are the way data gets in;
 * partial ones, volumes and chips then raise a UI event. The queries cache nothing: they join an
 * owned entry with the table row for its star and level each time. GetSlotState classifies one
 * slot, the Can checks build on it, and the red points combine those checks with a logical or.
 */
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"

#include <algorithm>
#include <map>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"

namespace LumoGame {

namespace {

// Upper bound for the loops over a step's slots, applied together with the row's own slot count.
constexpr size_t kSlots = 6;

ZhenFaConfigMgr& Cfg() { return ZhenFaConfigMgr::Instance(); }

// May yield null, so every caller tests it before raising an event.
IZhenFaUI* ZhenFaUi() { return GameEvent::Get<IZhenFaUI>(); }

bool KnownItem(uint32_t itemId) { return ItemConfigDataMgr::Instance().GetItemConfig(itemId) != nullptr; }

// Null means the slot is empty. Only the slot number is compared; whether the right volume sits
// there is left to GetSlotState.
const net::CSInsetEntry* InsetAt(const net::CSZhenFaEntry& data, int32_t slot) {
  for (const net::CSInsetEntry& inset : data.InsetList) {
    if (inset.Slot == slot) return &inset;
  }
  return nullptr;
}

}  // namespace

// Drops all state of the role, so that the next one to log in does not start with its formations,
// volumes or chips.
void ZhenFaDataMgr::OnRoleLogout() {
  m_zhenFaList.clear();
  m_volumeList.clear();
  m_volumeChip = 0;
  m_zhenFaShowList.clear();
}

// ---- Pushes ----

void ZhenFaDataMgr::UpdateZhenFaData(const net::CSNotifyZhenFaData* svrData) {
  if (svrData == nullptr) return;
  // A full push replaces the list and returns before the events below, so the formations in it are
  // not announced as newly gained. Clearing also frees the old entries: pointers obtained from
  // GetZhenFaData before this are dangling afterwards.
  if (svrData->IsAll == 1) {
    m_zhenFaList.clear();
    for (const auto& entry : svrData->ZhenFaList) m_zhenFaList.push_back(std::make_unique<net::CSZhenFaEntry>(entry));
    return;
  }
  for (const net::CSZhenFaEntry& entry : svrData->ZhenFaList) {
    bool known = false;
    // A known formation is overwritten in place. Its entry keeps its address, so pointers already
    // handed out stay valid and read the new values.
    for (auto& owned : m_zhenFaList) {
      if (owned->ZhenFaID != entry.ZhenFaID) continue;
      *owned = entry;
      known = true;
    }
    if (known) continue;
    // Each entry has its own allocation, so growing the vector does not move the others. It is
    // stored before the event, so a handler can already look it up.
    m_zhenFaList.push_back(std::make_unique<net::CSZhenFaEntry>(entry));
    if (auto* ui = ZhenFaUi()) ui->NewZhenFaActive(entry.ZhenFaID);
  }
  // Raised once after the whole list is merged, so listeners don't see a half-applied push.
  if (auto* ui = ZhenFaUi()) ui->ZhenFaDataChange();
}

void ZhenFaDataMgr::UpdateVolumeData(const net::CSNotifyVolumeData* svrData) {
  if (svrData == nullptr) return;
  // The held list is replaced, not merged: a volume missing from the push is no longer held, and
  // pointers into the old list become invalid.
  m_volumeList = svrData->VolumeList;
  if (auto* ui = ZhenFaUi()) ui->ZhenFaDataChange();
}

void ZhenFaDataMgr::UpdateVolumeChipData(const net::CSNotifyVolumeChipData* svrData) {
  if (svrData == nullptr) return;
  // The push carries the total number of chips, not a difference.
  m_volumeChip = svrData->VolumeChip;
  if (auto* ui = ZhenFaUi()) ui->ZhenFaDataChange();
}

// ---- Lookups ----

const net::CSZhenFaEntry* ZhenFaDataMgr::GetZhenFaData(uint32_t zhenFaId) const {
  // Null means the formation is not owned; most checks below start with this test.
  for (const auto& owned : m_zhenFaList) {
    if (owned->ZhenFaID == zhenFaId) return owned.get();
  }
  return nullptr;
}

// Searches the list it is given rather than m_volumeList. The result points into that list and
// lasts only until the list changes.
const net::CSVolumeEntry* ZhenFaDataMgr::GetVolumeDataByList(const std::vector<net::CSVolumeEntry>& list,
                                                             uint32_t volumeId) {
  auto found = std::ranges::find_if(list, [volumeId](const auto& v) { return v.VolumeID == volumeId; });
  return found == list.end() ? nullptr : &*found;
}

// The row of the step the formation stands on, which holds the slots to fill and the price of
// leaving it. Null when the table has no such row, so callers must test it.
const ResDef::ZhenFaEnhanceConfig* ZhenFaDataMgr::CurrentStep(const net::CSZhenFaEntry& data) const {
  return Cfg().GetZhenFaEnhanceConfig(data.ZhenFaID, data.StarLevel, data.EnhanceLevel);
}

// False for a formation that isn't owned. One without enhance rows has a maximum of 0 and so
// counts as being at the top.
bool ZhenFaDataMgr::IsReachMaxStar(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  return data != nullptr && data->StarLevel >= Cfg().GetMaxStar(id);
}

bool ZhenFaDataMgr::IsReachMaxLevel(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  // The maximum is that of the current star, so reaching it ends the star, not necessarily the
  // formation.
  return data != nullptr && data->EnhanceLevel >= Cfg().GetMaxLevel(id, data->StarLevel);
}

bool ZhenFaDataMgr::IsReachWakeUpMax(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  return data != nullptr && data->WakeUpLevel >= Cfg().GetMaxWakeUp(id);
}

// Pairs with GetNextEnhanceLevel. With 5 levels in star 1, star 1 level 3 leads to star 1 level 4,
// and star 1 level 5 to star 2 level 1. At the last level of the last star the next star is 0,
// which means there is none.
uint32_t ZhenFaDataMgr::GetNextEnhanceStar(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr) return 0;
  if (!IsReachMaxLevel(id)) return data->StarLevel;
  return IsReachMaxStar(id) ? 0 : data->StarLevel + 1;
}

uint32_t ZhenFaDataMgr::GetNextEnhanceLevel(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr) return 0;
  // Each star starts again at level 1. At the very end this still returns 1, so the star must be
  // checked for 0 as well.
  return IsReachMaxLevel(id) ? 1 : data->EnhanceLevel + 1;
}

std::vector<ResDef::ResAttrImpactData> ZhenFaDataMgr::GetCurLevelPropertyList(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr) return {};
  std::vector<uint32_t> inset;
  for (const net::CSInsetEntry& entry : data->InsetList) inset.push_back(entry.VolumeID);
  return Cfg().GetAttrList(id, data->StarLevel, data->EnhanceLevel, data->WakeUpLevel, inset);
}

std::vector<ResDef::ResAttrImpactData> ZhenFaDataMgr::GetNextLevelPropertyList(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr) return {};
  // No inset volumes are passed, since the next step starts with empty slots. The present step
  // then counts as completed, so GetAttrList adds all the volumes its row lists. With no next step
  // the star is 0, and rows of higher stars add nothing.
  return Cfg().GetAttrList(id, GetNextEnhanceStar(id), GetNextEnhanceLevel(id), data->WakeUpLevel);
}

const ResDef::ZhenFaVolumeBaseConfig* ZhenFaDataMgr::GetNeedVolumeConfig(uint32_t id, int32_t slot) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr || Cfg().GetZhenFaBaseConfig(id) == nullptr) return nullptr;
  const uint32_t volume = Cfg().GetNeedVolumeId(id, data->StarLevel, data->EnhanceLevel, slot);
  // Null covers four cases alike: formation not owned, no base row, nothing needed in the slot,
  // and a volume without a row.
  return volume == 0 ? nullptr : Cfg().GetZhenFaVolumeBaseConfig(volume);
}

// Judges one slot by itself against everything held. Two slots that need the same volume both
// report it as available even if one copy is held; CanOneKeyInlay accounts for that.
ZhenFaSlotState ZhenFaDataMgr::GetSlotState(uint32_t id, int32_t slot) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr || Cfg().GetZhenFaBaseConfig(id) == nullptr) return ZhenFaSlotState::None;
  const uint32_t need = Cfg().GetNeedVolumeId(data->ZhenFaID, data->StarLevel, data->EnhanceLevel, slot);
  // Slots that need nothing, and formations already at their maximum, have no state to show.
  if (need == 0 || IsReachMax(id)) return ZhenFaSlotState::None;
  const ResDef::ZhenFaVolumeBaseConfig* volume = Cfg().GetZhenFaVolumeBaseConfig(need);
  if (volume == nullptr) {
    ZLogger::Log(ZLogLevel::ERROR, "volume config error, volumeId : {0}", {need});
    return ZhenFaSlotState::None;
  }
  if (const net::CSInsetEntry* inset = InsetAt(*data, slot)) {
    // A volume other than the needed one is logged, yet the slot still counts as filled.
    if (inset->VolumeID != need) ZLogger::Log(ZLogLevel::ERROR, "slot data error, needVolumeId : {0}", {need});
    return ZhenFaSlotState::Inserted;
  }
  // A held volume comes before composing one, so chips matter only when none is held. If composing
  // costs 10, then 9 chips give CanNotInserted and 10 give NotInsertedCanCompose.
  if (GetVolumeData(need) != nullptr) return ZhenFaSlotState::NotInsertedCanInsert;
  return m_volumeChip < volume->ComposeNeedChipNum ? ZhenFaSlotState::CanNotInserted
                                                   : ZhenFaSlotState::NotInsertedCanCompose;
}

// ---- Checks ----

// The base row's level is not part of it: the select window shows the unlock text instead.
bool ZhenFaDataMgr::IsReachActiveCondition(uint32_t id) const {
  // An owned formation can't be activated again, so this is false for it.
  if (GetZhenFaData(id) != nullptr) return false;
  const ResDef::ZhenFaBaseConfig* row = Cfg().GetZhenFaBaseConfig(id);
  if (row == nullptr || row->IsHide == 1) return false;
  // A PreID of 0 means there is no prerequisite. Otherwise the earlier formation must be owned and
  // have reached PreStarLevel.
  if (row->PreID == 0) return true;
  const net::CSZhenFaEntry* pre = GetZhenFaData(row->PreID);
  return pre != nullptr && pre->StarLevel >= row->PreStarLevel;
}

bool ZhenFaDataMgr::IsEnhanceMaterialEnough(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  const ResDef::ZhenFaEnhanceConfig* step = data == nullptr ? nullptr : CurrentStep(*data);
  if (step == nullptr) return false;
  // The item part is skipped when the step names no item or one without a config; the currency
  // alone then decides.
  if (step->ItemID != 0 && KnownItem(step->ItemID) && ActorHelper::GetItemNum(step->ItemID) < step->ItemNum) {
    return false;
  }
  const PlayerData* player = CurPlayerData();
  // Without a player there is no balance to compare, so the answer is no.
  return player != nullptr &&
         player->GetMoney(static_cast<ResDef::CurrencyType>(step->CurrencyType)) >= step->CurrencyNum;
}

bool ZhenFaDataMgr::IsPlayerLevelEnough(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  const ResDef::ZhenFaEnhanceConfig* step = data == nullptr ? nullptr : CurrentStep(*data);
  const PlayerData* player = CurPlayerData();
  return step != nullptr && player != nullptr && static_cast<int64_t>(player->Level()) >= step->NeedLevel;
}

// Slots that need nothing are passed over, so a step without any needed volume counts as complete.
bool ZhenFaDataMgr::IsAllVolumeInset(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  const ResDef::ZhenFaEnhanceConfig* step = data == nullptr ? nullptr : CurrentStep(*data);
  if (step == nullptr) return false;
  for (size_t s = 0; s < step->Slot.size() && s < kSlots; ++s) {
    if (step->Slot[s] != 0 && InsetAt(*data, static_cast<int32_t>(s)) == nullptr) return false;
  }
  return true;
}

// All conditions refer to the current step: its slots filled, its price affordable and its level
// requirement met.
bool ZhenFaDataMgr::CanEnhance(uint32_t id) const {
  return !IsReachMax(id) && IsAllVolumeInset(id) && IsEnhanceMaterialEnough(id) && IsPlayerLevelEnough(id);
}

// One slot that can be filled now is enough, from a held volume or from chips, whereas
// CanOneKeyInlay demands that no slot be out of reach.
bool ZhenFaDataMgr::CanInset(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  const ResDef::ZhenFaEnhanceConfig* step = data == nullptr ? nullptr : CurrentStep(*data);
  if (IsReachMax(id) || step == nullptr) return false;
  for (size_t s = 0; s < step->Slot.size() && s < kSlots; ++s) {
    if (step->Slot[s] == 0) continue;
    const ZhenFaSlotState state = GetSlotState(id, static_cast<int32_t>(s));
    if (state == ZhenFaSlotState::NotInsertedCanInsert || state == ZhenFaSlotState::NotInsertedCanCompose) return true;
  }
  return false;
}

// Walks the slots against a copy of the held volumes and chips: the held state itself is never changed.
bool ZhenFaDataMgr::CanOneKeyInlay(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  const ResDef::ZhenFaEnhanceConfig* step = data == nullptr ? nullptr : CurrentStep(*data);
  if (IsReachMax(id) || step == nullptr) return false;
  // GetSlotState still reads the real totals, so these copies track what earlier slots have used
  // up. With one copy held and two slots needing it, both report that they can insert; the first
  // takes the copy, the second finds none here and the answer is no.
  std::vector<net::CSVolumeEntry> volumes = m_volumeList;
  uint32_t chips = m_volumeChip;
  for (size_t s = 0; s < step->Slot.size() && s < kSlots; ++s) {
    if (step->Slot[s] == 0) continue;
    switch (GetSlotState(id, static_cast<int32_t>(s))) {
      case ZhenFaSlotState::NotInsertedCanInsert: {
        auto held = std::ranges::find_if(volumes, [&](const auto& v) { return v.VolumeID == step->Slot[s]; });
        if (held == volumes.end()) return false;
        // The last copy is erased rather than counted down to 0, so that the search for a later
        // slot doesn't find it.
        if (held->VolumeNum <= 1) {
          volumes.erase(held);
        } else {
          --held->VolumeNum;
        }
        break;
      }
      case ZhenFaSlotState::NotInsertedCanCompose: {
        const ResDef::ZhenFaVolumeBaseConfig* volume = Cfg().GetZhenFaVolumeBaseConfig(step->Slot[s]);
        // Checked against the remaining chips, not m_volumeChip: with 15 chips and two slots
        // costing 10 each, the first leaves 5 and the second fails. The check also keeps the
        // unsigned subtraction from wrapping.
        if (volume == nullptr || chips < volume->ComposeNeedChipNum) return false;
        chips -= volume->ComposeNeedChipNum;
        break;
      }
      case ZhenFaSlotState::CanNotInserted:
        return false;
      // These slots use nothing up, so the walk goes on.
      case ZhenFaSlotState::None:
      case ZhenFaSlotState::Inserted:
        break;
    }
  }
  return true;
}

// The row of the current wake-up level holds the conditions and cost of the next one.
bool ZhenFaDataMgr::CanWakeUp(uint32_t id) const {
  const net::CSZhenFaEntry* data = GetZhenFaData(id);
  if (data == nullptr) return false;
  const ResDef::ZhenFaWakeUpConfig* row = Cfg().GetZhenFaWakeUpConfig(id, data->WakeUpLevel);
  if (row == nullptr || IsReachWakeUpMax(id)) return false;
  const PlayerData* player = CurPlayerData();
  if (player != nullptr && static_cast<int64_t>(player->Level()) < row->NeedLevel) return false;
  // Unlike the enhance cost, an item without a config blocks the wake-up instead of being skipped.
  if (data->StarLevel < row->PreStarLevel || !KnownItem(row->ItemID)) return false;
  return ActorHelper::GetItemNum(row->ItemID) >= row->ItemNum;
}

// ---- Red points ----

bool ZhenFaDataMgr::AnyOwned(bool (ZhenFaDataMgr::*check)(uint32_t) const) const {
  // Takes the check as a member function pointer and stops at the first owned formation that
  // passes. Formations not owned are never asked.
  return std::ranges::any_of(m_zhenFaList, [&](const auto& owned) { return (this->*check)(owned->ZhenFaID); });
}

bool ZhenFaDataMgr::IsZhenFaFuncRedShow() const {
  return HaveZhenFaCanActive() || HaveZhenFaCanInset() || HaveZhenFaCanOneKeyInlay() || HaveZhenFaCanEnhance() ||
         HaveZhenFaCanWakeUp();
}

bool ZhenFaDataMgr::HaveZhenFaCanActive() const {
  // Walks the table instead of the owned list, because the candidates are the formations the
  // player does not have yet.
  return std::ranges::any_of(Cfg().ZhenFaBaseConfigs(), [&](const auto* row) {
    return row->IsHide != 1 && IsReachActiveCondition(row->ZhenFaID);
  });
}

bool ZhenFaDataMgr::HaveZhenFaCanInset() const { return AnyOwned(&ZhenFaDataMgr::CanInset); }
bool ZhenFaDataMgr::HaveZhenFaCanOneKeyInlay() const { return AnyOwned(&ZhenFaDataMgr::CanOneKeyInlay); }
bool ZhenFaDataMgr::HaveZhenFaCanEnhance() const { return AnyOwned(&ZhenFaDataMgr::CanEnhance); }
bool ZhenFaDataMgr::HaveZhenFaCanWakeUp() const { return AnyOwned(&ZhenFaDataMgr::CanWakeUp); }

bool ZhenFaDataMgr::IsShowRedOnEnhancePage(uint32_t id) const {
  return CanEnhance(id) || CanInset(id) || CanOneKeyInlay(id);
}

// The checks behind this need an owned entry, so a formation that could merely be activated shows
// no red point here.
bool ZhenFaDataMgr::IsShowRedOnSelectPageItem(uint32_t id) const { return IsShowRedOnEnhancePage(id) || CanWakeUp(id); }

// Everything strictly before the id in the list's own order. An id that isn't in the list yields
// the whole list, whereas GetAfterZhenFaList yields an empty one.
ZhenFaDataMgr::ShowList ZhenFaDataMgr::GetPreZhenFaList(const ShowList& showList, uint32_t id) {
  auto at = std::ranges::find_if(showList, [id](const auto* row) { return row->ZhenFaID == id; });
  return ShowList(showList.begin(), at);
}

ZhenFaDataMgr::ShowList ZhenFaDataMgr::GetAfterZhenFaList(const ShowList& showList, uint32_t id) {
  auto at = std::ranges::find_if(showList, [id](const auto* row) { return row->ZhenFaID == id; });
  // The end test is required: stepping past the end iterator is undefined behaviour.
  return at == showList.end() ? ShowList{} : ShowList(std::next(at), showList.end());
}

// Tells whether an entry before the given one wants attention; IsAfterZhenFaShowRed does the same
// for those after it. The given formation itself is not included.
bool ZhenFaDataMgr::IsPreZhenFaShowRed(const ShowList& showList, uint32_t id) const {
  return std::ranges::any_of(GetPreZhenFaList(showList, id),
                             [&](const auto* row) { return IsShowRedOnSelectPageItem(row->ZhenFaID); });
}

bool ZhenFaDataMgr::IsAfterZhenFaShowRed(const ShowList& showList, uint32_t id) const {
  return std::ranges::any_of(GetAfterZhenFaList(showList, id),
                             [&](const auto* row) { return IsShowRedOnSelectPageItem(row->ZhenFaID); });
}

void ZhenFaDataMgr::SortVolumeList(std::vector<net::CSVolumeEntry>& volumeList) {
  // Sorts the caller's list in place by ascending id; entries with equal ids keep their order.
  std::ranges::stable_sort(volumeList, [](const auto& a, const auto& b) { return a.VolumeID < b.VolumeID; });
}

}  // namespace LumoGame
