/*
 * Holds the player's spirits, skill slots, skill bag and formations as the server pushes them, and
 * derives attribute sums and red-point answers from them. A push either replaces a list or merges
 * into it by id, depending on IsAll. Spirit pushes then rebuild the level and star sums, and
 * formation pushes rebuild the two formation sums, one of which also reads the spirits' levels and
 * the player's current attributes. The checks change nothing: they combine this state with the
 * config tables and the held items, and the pages use them for buttons and red points.
 */
#include "GameLogic/growth/spirit/SpiritData.h"

#include <algorithm>

#include "BattleCore/actors/ActorAttr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/AttrListRules.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"

namespace LumoGame {

namespace {

// The AddType value that RefreshFormatAdditionAttrData picks out to turn a relative attribute into
// an amount.
constexpr int32_t kRelative = 2;
constexpr uint8_t kSlotUnequip = 1;  // SPIRIT_SLOT_STATE_UNEQUIP: open and empty
constexpr uint8_t kSlotEquip = 2;    // SPIRIT_SLOT_STATE_EQUIP

SpiritConfigMgr& Cfg() { return SpiritConfigMgr::Instance(); }

// Adds the entries that carry an attribute: a type and a positive value.
template <size_t N>
void AddPositive(ActorAttrImpactMgr& mgr, const std::array<ResDef::ResAttrImpactData, N>& list) {
  for (const ResDef::ResAttrImpactData& e : list) {
    if (e.DataType != 0 && e.Value > 0) mgr.AddAttrImpact(e.DataType, e.AddType, e.Value);
  }
}

// Counts as 0 when there is no current player, so a check against a positive need then fails.
uint32_t HeldItems(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player ? player->GetItemNum(itemId) : 0;
}

// The page and skill red-point checks below ask this first; the single checks for fighting,
// activating, levelling and breaking do not.
bool SpiritOpen() { return FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_SPIRIT, false); }

template <class List, class Key>
auto* FindBy(List& list, Key key) {
  // Takes a predicate despite the parameter's name. The result points into the vector itself, so
  // it is valid only until the list next grows, shrinks or is replaced.
  auto found = std::find_if(list.begin(), list.end(), key);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

SpiritInfo* SpiritData::GetSpiritInfo(uint32_t spiritId) const {
  // What is found is the shared pointer in the list, and its object is handed out without
  // ownership. Growth of the list does not move that object, but a full spirit push can release
  // it, so callers that keep the pointer must look it up again.
  auto* found = FindBy(m_spiritBagInfos, [&](const SpiritInfoPtr& info) { return info->SpiritId() == spiritId; });
  return found ? found->get() : nullptr;
}

const net::CSSpiritSkillSlotEntry* SpiritData::GetSpiritSkillSlotEntry(int32_t slot) const {
  return FindBy(m_spiritSkillSlotEntries, [&](const auto& e) { return e.SkillSlot == slot; });
}

const net::CSSpiritSkillEntry* SpiritData::GetSpiritSkillBagEntry(uint32_t skillId) const {
  return FindBy(m_spiritSkillBagEntries, [&](const auto& e) { return e.SkillID == skillId; });
}

const net::CSSpiritFormatEntry* SpiritData::GetSpiritFormatEntry(int32_t formatId) const {
  return FindBy(m_spiritFormatEntries, [&](const auto& e) { return e.FormatID == formatId; });
}

int32_t SpiritData::GetFightingSpiritNum() const {
  return static_cast<int32_t>(
      std::count_if(m_spiritBagInfos.begin(), m_spiritBagInfos.end(), [](const auto& i) { return i->IsWear(); }));
}

uint32_t SpiritData::GetFightingSpiritId() const {
  auto* found = FindBy(m_spiritBagInfos, [](const SpiritInfoPtr& info) { return info->IsWear(); });
  // With several spirits worn, the first in list order is returned; 0 means none is worn.
  return found ? (*found)->SpiritId() : 0;
}

// ---- pushes ----

void SpiritData::UpdateSpiritData(const net::CSNotifySpiritData& data) {
  // A full push starts from an empty list and so creates new SpiritInfo objects, while a partial
  // one updates the existing objects in place. The attribute sums come last because they read the
  // finished list.
  if (data.IsAll != 0) m_spiritBagInfos.clear();
  for (const net::CSSpiritEntry& entry : data.SpiritList) AddSpiritInfo(entry);
  AddNotActiveSpiritInfo();
  RefreshLvAttrData();
  RefreshStepAttrData();
}

void SpiritData::AddSpiritInfo(const net::CSSpiritEntry& entry) {
  SpiritInfo* info = GetSpiritInfo(entry.SpiritID);
  if (info == nullptr) info = m_spiritBagInfos.emplace_back(std::make_shared<SpiritInfo>()).get();
  info->UpdateInfo(entry);
}

void SpiritData::AddNotActiveSpiritInfo() {
  for (const ResDef::SpiritBaseConfig& base : Cfg().GetSpiritBaseConfigs()) {
    // Gives each configured spirit that the server did not send an info built from its id alone,
    // so the pages can also show spirits the player does not own.
    if (GetSpiritInfo(base.SpiritID) != nullptr) continue;
    m_spiritBagInfos.emplace_back(std::make_shared<SpiritInfo>())->UpdateInfo(base.SpiritID);
  }
}

void SpiritData::UpdateSpiritSkillSlotDAta(const net::CSNotifySpiritSkillSlotData& data) {
  if (data.IsAll != 0) {
    m_spiritSkillSlotEntries = data.SlotList;
    return;
  }
  for (const net::CSSpiritSkillSlotEntry& entry : data.SlotList) {
    auto* held = FindBy(m_spiritSkillSlotEntries, [&](const auto& e) { return e.SkillSlot == entry.SkillSlot; });
    // An unknown slot gets a blank entry that the assignment below fills. If a push names a slot
    // twice, the later entry wins.
    if (held == nullptr) held = &m_spiritSkillSlotEntries.emplace_back();
    *held = entry;
  }
}

void SpiritData::UpdateSpiritSkillBagDAta(const net::CSNotifySpiritSkillBagData& data) {
  if (data.IsAll != 0) {
    m_spiritSkillBagEntries = data.SkillList;  // a full bag applies no deletions
    return;
  }
  for (const net::CSSpiritSkillEntry& entry : data.SkillList) {
    auto* held = FindBy(m_spiritSkillBagEntries, [&](const auto& e) { return e.SkillID == entry.SkillID; });
    if (held == nullptr) held = &m_spiritSkillBagEntries.emplace_back();
    *held = entry;
  }
  // Deletions run after the updates, so a skill named in both lists ends up removed.
  for (const net::CSSpiritSkillEntry& gone : data.DelSkillList) DeleteSpiritSkillBagEntry(gone.SkillID);
}

void SpiritData::DeleteSpiritSkillBagEntry(uint32_t skillId) {
  std::erase_if(m_spiritSkillBagEntries, [&](const auto& e) { return e.SkillID == skillId; });
}

void SpiritData::UpdateSpiritFormatDAta(const net::CSNotifySpiritFormatData& data) {
  // There is no early return here, unlike in the slot and bag updates, because both formation sums
  // must be rebuilt after either kind of push.
  if (data.IsAll != 0) {
    m_spiritFormatEntries = data.FormatList;
  } else {
    for (const net::CSSpiritFormatEntry& entry : data.FormatList) {
      auto* held = FindBy(m_spiritFormatEntries, [&](const auto& e) { return e.FormatID == entry.FormatID; });
      if (held == nullptr) held = &m_spiritFormatEntries.emplace_back();
      *held = entry;
    }
  }
  RefreshFormatAttrData();
  RefreshFormatAdditionAttrData();
}

// ---- attributes ----

void SpiritData::RefreshLvAttrData() {
  // The sum is rebuilt from nothing, since adding to the old one would count the same spirits
  // again at each push.
  m_impcatLvMgr.ClearImpact();
  for (const SpiritInfoPtr& info : m_spiritBagInfos) {
    if (const auto* level = info->GetSpiritLevelConfig()) AddPositive(m_impcatLvMgr, level->AttrList);
  }
}

void SpiritData::RefreshStepAttrData() {
  m_impcatStepMgr.ClearImpact();
  for (const SpiritInfoPtr& info : m_spiritBagInfos) {
    if (const auto* star = info->GetSpiritUpStarLvConfig()) AddPositive(m_impcatStepMgr, star->AttrList);
  }
}

void SpiritData::RefreshFormatAttrData() {
  m_impcatFormatMgr.ClearImpact();
  for (const net::CSSpiritFormatEntry& entry : m_spiritFormatEntries) {
    if (const auto* row = Cfg().GetSpiritFormatConfig(entry.FormatID)) AddPositive(m_impcatFormatMgr, row->AttrList);
  }
}

// A complete formation passes on a share of its members' level attributes, and its relative attributes as amounts
// of the player's current attributes.
void SpiritData::RefreshFormatAdditionAttrData() {
  m_impcatFormatAdditionMgr.ClearImpact();
  for (const net::CSSpiritFormatEntry& entry : m_spiritFormatEntries) {
    const auto* row = Cfg().GetSpiritFormatConfig(entry.FormatID);
    // The member count must equal the required number exactly; otherwise the formation adds
    // nothing to this sum.
    if (row == nullptr || entry.SpiritCnt() != row->RequiredSpiritCnt) continue;
    for (int32_t member : entry.SpiritIdList) {
      // A member id of 0 is an empty place and is skipped, as is a member without a level row.
      const SpiritInfo* info = member != 0 ? GetSpiritInfo(static_cast<uint32_t>(member)) : nullptr;
      const auto* level = info ? info->GetSpiritLevelConfig() : nullptr;
      if (level == nullptr) continue;
      for (const ResDef::ResAttrImpactData& e : level->AttrList) {
        // The row's share is used as a plain factor, with no division here: a value of 200 and a
        // share of 0.1 add 20.
        m_impcatFormatAdditionMgr.AddAttrImpact(e.DataType, e.AddType, e.Value * row->GiveAttrPercent);
      }
    }
    for (const ResDef::ResAttrImpactData& e : row->AttrList) {
      if (e.DataType == 0 || e.AddType != kRelative) continue;
      if (const auto* shown = AttrListRules::PlayerAttr(e.DataType)) {
        // A relative value of 0.1 on a current attribute of 500 adds 50, under the add type of the
        // player's attribute instead of the relative one. The amount is fixed at this moment and
        // follows later attribute changes only at the next rebuild.
        m_impcatFormatAdditionMgr.AddAttrImpact(e.DataType, static_cast<int32_t>(shown->m_addType),
                                                e.Value * shown->m_value.AsFloat());
      }
    }
  }
}

// ---- order and checks ----

void SpiritData::SortSpiritUI(std::vector<SpiritInfoPtr>& list) {
  std::stable_sort(list.begin(), list.end(), [](const SpiritInfoPtr& a, const SpiritInfoPtr& b) {
    // Worn spirits come first, then active ones, then lower ids: worn 7, active 3 and inactive 1
    // sort as 7, 3, 1. Each test returns only when the two differ, which keeps the ordering strict
    // as the sort requires.
    if (a->IsWear() != b->IsWear()) return a->IsWear();
    if (a->IsActive() != b->IsActive()) return a->IsActive();
    return a->SpiritId() < b->SpiritId();
  });
}

bool SpiritData::CheckSpiritCanFight(const SpiritInfo* info) const {
  // Needs a free fighting place besides an active spirit that is not worn yet.
  return info != nullptr && GetFightingSpiritNum() < SpiritInfo::MaxFightSpiritCnt() && info->IsActive() &&
         !info->IsWear();
}

bool SpiritData::CheckSpiritCanActive(const SpiritInfo* info) {
  // Activating and levelling share one item check, and IsActive decides which of the two a spirit
  // is offered.
  return info != nullptr && !info->IsActive() && info->CheckActiveOrLvUpNeedItem();
}

bool SpiritData::CheckSpiritCanLvUp(const SpiritInfo* info) {
  if (info == nullptr || !info->IsActive() || info->IsMaxLv()) return false;
  // The level condition, the item and the currency must all be met; the currency is asked last,
  // once the cheaper reasons to refuse are gone.
  if (!info->CheckLvUpNeedLv() || !info->CheckActiveOrLvUpNeedItem()) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(info->LvUpItemMoneyType()),
                                          info->LvUpItemMoneyNum(), false);
}

bool SpiritData::CheckSpiritCanBreak(const SpiritInfo* info) {
  if (info == nullptr) return false;
  // The level limit applies only when the present star has a row.
  if (const auto* star = info->GetSpiritUpStarLvConfig(); star != nullptr && info->Level() < star->MinSpiritLv) {
    return false;
  }
  if (!info->IsActive() || info->IsMaxStarLv()) return false;
  // One material in full is enough and the two are not added together: 1 of 2 special and 12 of 10
  // normal passes, 1 of 2 and 9 of 10 does not.
  return HeldItems(info->BreakSpecItemID()) >= info->BreakSpecItemNum() ||
         HeldItems(info->BreakNormalItemID()) >= info->BreakNormalItemNum();
}

bool SpiritData::CheckBasePageRed(const SpiritInfo* info) const {
  if (!SpiritOpen()) return false;
  // A null spirit gives false, since each of the three checks tests for it.
  return CheckSpiritCanActive(info) || CheckSpiritCanFight(info) || CheckSpiritCanLvUp(info);
}

bool SpiritData::CheckSkillCanLvUp(const ResDef::SpiritSkillSlotConfig* slot) const {
  if (!SpiritOpen() || slot == nullptr) return false;
  const net::CSSpiritSkillSlotEntry* held = GetSpiritSkillSlotEntry(slot->SkillSlot);
  if (held == nullptr || held->State != kSlotEquip) return false;
  const auto* now = Cfg().GetSpiritSkillLvUpConfig(held->Skill.SkillID, held->Skill.Level);
  // The cost is read from the present level's row, and the next level's row merely proves that
  // there is one. A skill at level 3 needs row 4 to exist and pays what row 3 asks.
  if (now == nullptr || Cfg().GetSpiritSkillLvUpConfig(held->Skill.SkillID, held->Skill.Level + 1) == nullptr) {
    return false;
  }
  return HeldItems(now->NeedItemID) >= now->NeedItemCnt;
}

bool SpiritData::CheckSkillCanEquip(const ResDef::SpiritSkillSlotConfig* slot) const {
  if (!SpiritOpen() || slot == nullptr) return false;
  const net::CSSpiritSkillSlotEntry* held = GetSpiritSkillSlotEntry(slot->SkillSlot);
  // The server's entry decides when there is one. A slot it has not sent counts as open only if
  // the table says it needs no unlocking.
  const bool open = held != nullptr ? held->State == kSlotUnequip : slot->IsNeedUnlock == 0;
  // Any skill in the bag is enough; it is not matched against the slot.
  return open && !m_spiritSkillBagEntries.empty();
}

bool SpiritData::CheckSkillCanLvUp() const {
  // Goes through the configured slots instead of the pushed entries, so slots the server has not
  // sent are asked too, and stops at the first that qualifies.
  const auto slots = Cfg().GetSpiritSkillSlotConfigs();
  return std::any_of(slots.begin(), slots.end(), [this](const auto& slot) { return CheckSkillCanLvUp(&slot); });
}

bool SpiritData::CheckSkillCanEquip() const {
  const auto slots = Cfg().GetSpiritSkillSlotConfigs();
  return std::any_of(slots.begin(), slots.end(), [this](const auto& slot) { return CheckSkillCanEquip(&slot); });
}

bool SpiritData::CheckSkillPageRed() const { return SpiritOpen() && (CheckSkillCanLvUp() || CheckSkillCanEquip()); }

}  // namespace LumoGame
