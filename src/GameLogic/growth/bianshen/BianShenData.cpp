/*
 * Turns the server's form pushes into one info per form and works out from those infos what the
 * role can activate, level, wear, break or train. Listed forms go in through AddInfo first and
 * AddPlaceholders fills the gaps after, so that order decides which forms count as active. An info
 * stores only its own state and looks up costs and limits in the tables at each call. The per-form
 * checks join those rows with the role's items, level and currency, and the overloads without
 * arguments run them over the whole list for the red dots.
 */
#include "GameLogic/growth/bianshen/BianShenData.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"

namespace LumoGame {

namespace {

// Money type reported when no level row applies; LvUpItemMoneyNum then gives 0, so the pair asks
// for nothing.
constexpr int32_t kCurrencyGold = 2;
constexpr uint32_t kSkillPositions = 5;

BianShenConfigMgr& Cfg() { return BianShenConfigMgr::Instance(); }

// Without a player the level is 0, so only requirements of 0 are met.
uint32_t PlayerLevel() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->Level();
}

bool Holds(uint32_t itemId, uint32_t count) { return ActorHelper::GetItemNum(itemId) >= count; }

// Sums value times weight over the filled slots; a type of 0 or a value not above 0 adds nothing.
// An attribute without a row counts at weight 1: 100 at weight 0.5 plus 20 without a row gives 50
// + 20 = 70.
float AttrFight(const std::array<ResDef::ResAttrImpactData, 4>& attrs) {
  float fight = 0;
  for (const ResDef::ResAttrImpactData& attr : attrs) {
    if (attr.DataType == 0 || !(attr.Value > 0)) continue;
    const ResDef::AttrDataConfig* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
    fight += attr.Value * (row == nullptr ? 1.0f : row->FightValWeight);
  }
  return fight;
}

bool FormsOpen() { return FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_BIANSHEN); }

}  // namespace

// ---- BianShenInfo ----

void BianShenInfo::UpdateInfo(const net::CSBianShenEntry& entry) {
  m_bianShenType = entry.BianShenType;
  m_isWear = entry.IsWear != 0;
  m_level = entry.Level;
  m_bianShenSkillCnt = entry.BianShenSkillCnt();
  m_bianShenSkillList = entry.BianShenSkillList;
  // Being listed in a push is itself what marks a form active; no field of the entry is consulted
  // for it.
  m_isActive = true;
  m_starLv = entry.StarLevel;
}

// Sets every field, because the info may be one carried over a full push and still hold its
// earlier level, skills and worn flag. Level and star start at 1, so the table lookups of an
// inactive form ask for the rows of level 1 and star 1.
void BianShenInfo::UpdateInfo(uint32_t bianShenType) {
  m_bianShenType = bianShenType;
  m_isWear = false;
  m_level = 1;
  m_bianShenSkillCnt = 0;
  m_bianShenSkillList.clear();
  m_isActive = false;
  m_starLv = 1;
}

const ResDef::BianShenBaseConfig* BianShenInfo::GetBianShenBaseConfig() const {
  return Cfg().GetBianShenBaseConfig(m_bianShenType);
}

const ResDef::BianShenLevelConfig* BianShenInfo::GetBianShenLevelConfig() const {
  return Cfg().GetBianShenLevelConfig(m_level, m_bianShenType);
}

// IsMaxLv takes a null here as the top level, so a gap in the table ends levelling: with rows 1 to
// 7 and 9, a form stops at 7. IsMaxStarLv reads the star table in the same way.
const ResDef::BianShenLevelConfig* BianShenInfo::GetNextBianShenLevelConfig() const {
  return Cfg().GetBianShenLevelConfig(m_level + 1, m_bianShenType);
}

const ResDef::BianShenUpStarLvConfig* BianShenInfo::GetBianShenUpStarLvConfig() const {
  return Cfg().GetBianShenUpStarLvConfig(m_bianShenType, m_starLv);
}

const ResDef::BianShenUpStarLvConfig* BianShenInfo::GetNextBianShenUpStarLvConfig() const {
  return Cfg().GetBianShenUpStarLvConfig(m_bianShenType, m_starLv + 1);
}

std::string BianShenInfo::BianShenName() const {
  const auto* base = GetBianShenBaseConfig();
  return base == nullptr ? std::string() : base->BianShenName;
}

std::string BianShenInfo::BianShenGetTipDesc() const {
  const auto* base = GetBianShenBaseConfig();
  return base == nullptr ? std::string() : base->GetTipDesc;
}

// Must branch exactly as ActiveOrLvUpItemNum does, since CheckActiveOrLvUpNeedItem pairs the two
// results; a mismatch would compare the activation item with a level's count.
uint32_t BianShenInfo::ActiveOrLvUpItemID() const {
  if (!m_isActive) {
    const auto* base = GetBianShenBaseConfig();
    return base == nullptr ? 0 : base->ActivateItemID;
  }
  const auto* level = GetBianShenLevelConfig();
  return level == nullptr ? 0 : level->NeedItemID;
}

uint32_t BianShenInfo::ActiveOrLvUpItemNum() const {
  if (!m_isActive) {
    const auto* base = GetBianShenBaseConfig();
    return base == nullptr ? 0 : base->ActivateItemCnt;
  }
  const auto* level = GetBianShenLevelConfig();
  return level == nullptr ? 0 : level->NeedItemCnt;
}

bool BianShenInfo::CheckActiveOrLvUpNeedItem() const { return Holds(ActiveOrLvUpItemID(), ActiveOrLvUpItemNum()); }

// The row of the current level holds the requirement for leaving it: going from 4 to 5 reads the
// item, money and role level of row 4.
uint32_t BianShenInfo::LvUpNeedPlayerLv() const {
  const auto* level = GetBianShenLevelConfig();
  return level == nullptr ? 0 : level->MinPlayerLv;
}

bool BianShenInfo::CheckLvUpNeedLv() const { return PlayerLevel() >= LvUpNeedPlayerLv(); }

// Money belongs to levelling only. An inactive form reports gold with an amount of 0, even though
// a row for its level may exist.
int32_t BianShenInfo::LvUpItemMoneyType() const {
  const auto* level = m_isActive ? GetBianShenLevelConfig() : nullptr;
  return level == nullptr ? kCurrencyGold : static_cast<int32_t>(level->NeedMoneyType);
}

uint32_t BianShenInfo::LvUpItemMoneyNum() const {
  const auto* level = m_isActive ? GetBianShenLevelConfig() : nullptr;
  return level == nullptr ? 0 : level->NeedMoneyCnt;
}

uint32_t BianShenInfo::BreakNeedLevel() const {
  const auto* star = GetBianShenUpStarLvConfig();
  return star == nullptr ? 0 : star->MinBianShenLv;
}

// Slot 0 of the star row's cost list is the special item and slot 1 the normal one; the four cost
// getters depend on that order in the table.
uint32_t BianShenInfo::BreakSpecItemID() const {
  const auto* star = GetBianShenUpStarLvConfig();
  return star == nullptr ? 0 : star->UpStarCostList[0].ItemID;
}

uint32_t BianShenInfo::BreakSpecItemNum() const {
  const auto* star = GetBianShenUpStarLvConfig();
  return star == nullptr ? 0 : star->UpStarCostList[0].ItemCnt;
}

uint32_t BianShenInfo::BreakNormalItemID() const {
  const auto* star = GetBianShenUpStarLvConfig();
  return star == nullptr ? 0 : star->UpStarCostList[1].ItemID;
}

uint32_t BianShenInfo::BreakNormalItemNum() const {
  const auto* star = GetBianShenUpStarLvConfig();
  return star == nullptr ? 0 : star->UpStarCostList[1].ItemCnt;
}

int32_t BianShenInfo::MaxFightBianShenCnt() { return Cfg().GetIntParam(ResDef::BianShenFuncID::FightBianShenCnt); }

// The level row is required and the star row optional: without a level row the result is 0,
// whatever the star would add.
float BianShenInfo::GetFight() const {
  const auto* level = GetBianShenLevelConfig();
  if (level == nullptr) return 0;
  float fight = AttrFight(level->AttrList);
  if (const auto* star = GetBianShenUpStarLvConfig()) fight += AttrFight(star->AttrList);
  return fight;
}

// ---- BianShenData ----

void BianShenData::ClearData() {
  m_bianShenBagEntries.clear();
  m_bianShenBagInfos.clear();
  m_bianShenFightList.clear();
}

// A full push starts over, fight list included, until the next fight push; a partial one updates its forms in
// place, so a placeholder turns active where it stands. A full push fills the infos it finds anew rather than make
// new ones, since an open form window holds them across a new login (after the server's restart, say).
void BianShenData::UpdateBianShenData(const net::CSNotifyBianShenData* data) {
  if (data == nullptr) return;
  BianShenInfoList before;
  if (data->IsTotal != 0) {
    // The infos have to be moved out before ClearData, which would otherwise drop the list's hold
    // on them and leave AppendInfo nothing to reuse.
    before = std::move(m_bianShenBagInfos);
    ClearData();
    for (const net::CSBianShenEntry& entry : data->BianShenList) {
      m_bianShenBagEntries.push_back(entry);
      // The reference into the entry vector is used up before the next push_back, which may move
      // the elements; UpdateInfo copies what it needs.
      AddInfo(m_bianShenBagEntries.back(), before);
    }
  } else {
    for (const net::CSBianShenEntry& entry : data->BianShenList) {
      // For a form not stored yet this is a blank element, and the assignment below gives it its
      // type. Until then a search by type could not find it.
      net::CSBianShenEntry& stored = StoredEntry(entry.BianShenType);
      stored = entry;
      AddInfo(stored, before);
    }
  }
  // Runs after the listed forms, so only forms still missing get a placeholder. Infos left in
  // `before` after this, whose form is in neither the push nor the table, lose the list's
  // ownership when the function ends.
  AddPlaceholders(before);
}

void BianShenData::UpdateBianShenFightData(const net::CSNotifyBianShenFightData& data) {
  // Replaces the list only. The worn flags of the infos come from the form push, so the two can
  // differ between the pushes.
  m_bianShenFightList = data.FightList;
}

net::CSBianShenEntry& BianShenData::StoredEntry(uint32_t bianShenType) {
  auto found = std::find_if(m_bianShenBagEntries.begin(), m_bianShenBagEntries.end(),
                            [&](const auto& e) { return e.BianShenType == bianShenType; });
  if (found != m_bianShenBagEntries.end()) return *found;
  return m_bianShenBagEntries.emplace_back();
}

// The info of a form not listed yet: the one `reused` held for it, else a new one.
BianShenInfo& BianShenData::AppendInfo(uint32_t bianShenType, BianShenInfoList& reused) {
  auto found = std::find_if(reused.begin(), reused.end(),
                            [&](const auto& info) { return info->BianShenType() == bianShenType; });
  // The pointer is copied before the erase below, which keeps the info alive while it changes
  // lists. The result still carries its old state, or the default type 1 if new, so the caller
  // must call UpdateInfo before the next lookup by type.
  std::shared_ptr<BianShenInfo> info = found == reused.end() ? std::make_shared<BianShenInfo>() : *found;
  if (found != reused.end()) reused.erase(found);
  return *m_bianShenBagInfos.emplace_back(std::move(info));
}

void BianShenData::AddInfo(const net::CSBianShenEntry& entry, BianShenInfoList& reused) {
  // Looking in the current list first keeps one info per type: if a push lists a type twice, the
  // second entry overwrites the first one's info.
  BianShenInfo* info = GetBianShenInfo(entry.BianShenType);
  if (info == nullptr) info = &AppendInfo(entry.BianShenType, reused);
  info->UpdateInfo(entry);
}

void BianShenData::AddPlaceholders(BianShenInfoList& reused) {
  for (const ResDef::BianShenBaseConfig& row : Cfg().GetBianShenBaseConfigs()) {
    if (GetBianShenInfo(row.BianShenType) != nullptr) continue;
    // A row that cannot be found again by its type gets no placeholder, as the info reaches its
    // base row only through that lookup.
    if (Cfg().GetBianShenBaseConfig(row.BianShenType) == nullptr) continue;
    AppendInfo(row.BianShenType, reused).UpdateInfo(row.BianShenType);
  }
}

BianShenInfo* BianShenData::GetBianShenInfo(uint32_t bianShenType) {
  for (const auto& info : m_bianShenBagInfos) {
    if (info->BianShenType() == bianShenType) return info.get();
  }
  return nullptr;
}

const BianShenInfo* BianShenData::GetBianShenInfo(uint32_t bianShenType) const {
  // The cast only shares the search; the non-const overload changes nothing itself.
  return const_cast<BianShenData*>(this)->GetBianShenInfo(bianShenType);
}

// Counts the worn flags of the infos, not the entries of the fight list.
int32_t BianShenData::GetFightingBianShenNum() const {
  return static_cast<int32_t>(
      std::count_if(m_bianShenBagInfos.begin(), m_bianShenBagInfos.end(), [](const auto& i) { return i->IsWear(); }));
}

int32_t BianShenData::OpenFightSlotNum() const {
  const int32_t max = BianShenInfo::MaxFightBianShenCnt();
  const uint32_t level = PlayerLevel();
  int32_t open = 0;
  // Slot rows are numbered from 1, hence open + 1. With a maximum of 3 and required levels 10, 20
  // and 30, a role of level 25 passes rows 1 and 2, fails row 3 and gets 2. A missing row ends the
  // count as well.
  while (open < max) {
    const auto* row = Cfg().GetBianShenFightConfig(static_cast<uint32_t>(open + 1));
    if (row == nullptr || level < row->PlayerLevel) break;
    ++open;
  }
  return open;
}

uint32_t BianShenData::GetBianShenSkillLv(const BianShenInfo* info, uint32_t pos) {
  if (info == nullptr) return 1;
  const auto& list = info->BianShenSkillList();
  // Reads no further than both the list and the sent count allow: 5 entries with a count of 3
  // gives 3. A negative count must be raised to 0 before the cast, or it would turn into a huge
  // size and let the whole list through.
  const size_t count = std::min(list.size(), static_cast<size_t>(std::max(info->BianShenSkillCnt(), 0)));
  for (size_t i = 0; i < count; ++i) {
    if (list[i].SkillPos == pos) return list[i].Level;
  }
  // A position that is not listed reads as level 1, so this value cannot tell whether the skill is
  // active; CheckBianShenSkillActive does that.
  return 1;
}

bool BianShenData::CheckBianShenSkillActive(const BianShenInfo* info, uint32_t pos) {
  if (info == nullptr) return false;
  const auto& list = info->BianShenSkillList();
  const size_t count = std::min(list.size(), static_cast<size_t>(std::max(info->BianShenSkillCnt(), 0)));
  return std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count),
                     [&](const auto& s) { return s.SkillPos == pos; });
}

// Reorders the list it is given. Passing the one from GetBianShenInfos changes the order kept
// here, which the lookups by type do not rely on.
void BianShenData::SortBianShenUI(BianShenInfoList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->IsWear() != b->IsWear()) return a->IsWear();
    if (a->IsActive() != b->IsActive()) return a->IsActive();
    return a->BianShenType() < b->BianShenType();
  });
}

int32_t BianShenData::GetFight() const {
  float total = 0;
  for (const auto& info : m_bianShenBagInfos) {
    if (info->IsActive()) total += info->GetFight();
  }
  // Rounds down once, after the sum: forms worth 10.6 and 5.6 give 16, while rounding each would
  // give 15.
  return static_cast<int32_t>(std::floor(total));
}

bool BianShenData::CheckBianShenCanActive(const BianShenInfo* info) {
  return info != nullptr && !info->IsActive() && info->CheckActiveOrLvUpNeedItem();
}

bool BianShenData::CheckBianShenCanFight(const BianShenInfo* info) const {
  return info != nullptr && GetFightingBianShenNum() < OpenFightSlotNum() && info->IsActive() && !info->IsWear();
}

bool BianShenData::CheckBianShenCanLvUp(const BianShenInfo* info) {
  // The active test has to come before the item test, because for an inactive form the same
  // getters return the activation item.
  if (info == nullptr || !info->IsActive() || info->IsMaxLv() || !info->CheckLvUpNeedLv()) return false;
  if (!info->CheckActiveOrLvUpNeedItem()) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(info->LvUpItemMoneyType()),
                                          info->LvUpItemMoneyNum(), false);
}

bool BianShenData::CheckBianShenCanBreak(const BianShenInfo* info) {
  if (info == nullptr) return false;
  const auto* star = info->GetBianShenUpStarLvConfig();
  // The star row sets the form level needed to leave the current star: with a minimum of 20, a
  // form of level 19 stops here whatever items the role holds.
  if (star != nullptr && info->Level() < star->MinBianShenLv) return false;
  if (!info->IsActive() || info->IsMaxStarLv()) return false;
  // Either cost is enough on its own; the two items are alternatives, not a sum.
  return Holds(info->BreakSpecItemID(), info->BreakSpecItemNum()) ||
         Holds(info->BreakNormalItemID(), info->BreakNormalItemNum());
}

// The requirement comes from the next skill row, the cost from the current one.
bool BianShenData::CheckSkillCanLvUp(const BianShenInfo* info, uint32_t pos) {
  if (pos == 0 || info == nullptr || !info->IsActive() || !CheckBianShenSkillActive(info, pos)) return false;
  const uint32_t lv = GetBianShenSkillLv(info, pos);
  const auto* next = Cfg().GetBianShenSkillLvUpConfig(lv + 1, info->BianShenType(), pos);
  // No row for the next level means the skill is at its last one. At skill level 3, row 4 gives
  // the form level needed and row 3 the item to pay.
  if (next == nullptr || info->Level() < next->NeedBianShenLv) return false;
  const auto* current = Cfg().GetBianShenSkillLvUpConfig(lv, info->BianShenType(), pos);
  return current != nullptr && Holds(current->NeedItemID, current->NeedItemCnt);
}

// Positions count from 1, and the overload above rejects 0. The opening test sits here too, so a
// caller asking about a single form gets the same gate as the page check.
bool BianShenData::CheckSkillCanLvUp(const BianShenInfo* info) {
  if (!FormsOpen()) return false;
  for (uint32_t pos = 1; pos <= kSkillPositions; ++pos) {
    if (CheckSkillCanLvUp(info, pos)) return true;
  }
  return false;
}

// Hands each info to the predicate as a plain pointer and stops at the first match; an empty list
// gives false. The template is defined in this source file, so other sources cannot instantiate
// it.
template <class Pred>
bool BianShenData::AnyInfo(Pred pred) const {
  return std::any_of(m_bianShenBagInfos.begin(), m_bianShenBagInfos.end(),
                     [&](const auto& info) { return pred(info.get()); });
}

bool BianShenData::CheckBianShenCanActive() const {
  return AnyInfo([](const BianShenInfo* i) { return CheckBianShenCanActive(i); });
}

bool BianShenData::CheckBianShenCanFight() const {
  // Captures this because the per-form check compares the worn count with the open slots of the
  // whole role; the other per-form checks are static.
  return AnyInfo([this](const BianShenInfo* i) { return CheckBianShenCanFight(i); });
}

bool BianShenData::CheckBianShenCanLvUp() const {
  return AnyInfo([](const BianShenInfo* i) { return CheckBianShenCanLvUp(i); });
}

bool BianShenData::CheckSkillCanLvUp() const {
  return AnyInfo([](const BianShenInfo* i) { return CheckSkillCanLvUp(i); });
}

bool BianShenData::CheckBasePageRed() const {
  return FormsOpen() && (CheckBianShenCanActive() || CheckBianShenCanFight() || CheckBianShenCanLvUp());
}

bool BianShenData::CheckSkillPageRed() const { return FormsOpen() && CheckSkillCanLvUp(); }

bool BianShenData::CheckBreakPageRed() const {
  return AnyInfo([](const BianShenInfo* i) { return CheckBianShenCanBreak(i); });
}

bool BianShenData::CheckCanOperate() const { return CheckBasePageRed() || CheckSkillPageRed() || CheckBreakPageRed(); }

}  // namespace LumoGame
