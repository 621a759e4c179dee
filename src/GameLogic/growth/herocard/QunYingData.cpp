/*
 * Turns table rows into cards, bonds and chapters and holds the rules for unlocking, completing
 * and ordering them. The objects point back at their rows, so the tables must outlive them. Bonds
 * look up held counts through QunYingDataMgr; activation runs the other way, from the manager into
 * UpdateData, which flags the bond and reports bonuses and score back to the manager's totals.
 * Having the needed cards and being active are separate states: the first is computed on demand,
 * the second is set by a push.
 */
#include "GameLogic/growth/herocard/QunYingData.h"

#include <algorithm>

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"

namespace LumoGame {

namespace {

constexpr int32_t kNormalDifficulty = 1;
constexpr int32_t kNormalChapterType = 1;
constexpr uint32_t kUnlockByStory = 1;
constexpr uint32_t kUnlockByLevel = 2;

// Uses operator< instead of a subtraction, which would wrap for unsigned ids: 1 - 2 would come out
// as a huge number.
template <class T>
int32_t Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// ---- CardEntry ----

CardEntry::CardEntry(const ResDef::CardConfig& row) : m_cardBaseConfig(&row), m_id(row.CardId) {
  for (uint32_t skill : row.CardSkillIDList) {
    // Zero ids are dropped here and in the lists below, so code that walks them need not test for
    // empty slots.
    if (skill != 0) CardSkillList.push_back(skill);
  }
  for (uint32_t bond : row.YuanfenIDList) {
    if (bond != 0) CardYuanFenList.push_back(bond);
  }
}

int32_t CardEntry::ActiveYuanfen() const {
  const auto& active = QunYingDataMgr::Instance().ActivedYuanFenIds();
  int32_t count = 0;
  // A bond adds how often its id appears in the active list, which is at most once because the
  // manager stores no id twice.
  for (uint32_t bond : CardYuanFenList) count += static_cast<int32_t>(std::count(active.begin(), active.end(), bond));
  return count;
}

int32_t CardEntry::CompareTo(const CardEntry& other) const {
  if (isHave() != other.isHave()) return isHave() ? -1 : 1;
  // The first unequal key decides. Two held cards of quality 3 with counts 1 and 4 put the one
  // with count 1 first; the id settles full ties.
  if (int32_t c = Compare(m_cardBaseConfig->Quality, other.m_cardBaseConfig->Quality)) return c;
  if (int32_t c = Compare(m_num, other.m_num)) return c;
  return Compare(m_id, other.m_id);
}

// ---- QunyingChapterEntry ----

QunyingChapterEntry::QunyingChapterEntry(const ResDef::CardYuanfenConfig& row) : m_baseConfig(&row) {
  for (const auto& need : row.YuanFenNeedCardList) {
    if (need.CardID != 0) m_CardEntries.push_back(need);
  }
  for (const auto& attr : row.YuanfenAttrList) {
    if (attr.DataType != 0) resAttrImpactDatas.push_back(attr);
  }
}

bool QunyingChapterEntry::isAllHaveNeedCard() const {
  // A bond that needs no cards passes, as all_of is true on an empty list.
  return std::all_of(m_CardEntries.begin(), m_CardEntries.end(), [](const auto& need) {
    const CardEntry* card = QunYingDataMgr::Instance().GetCardEntryById(need.CardID);
    // The sign test comes before the cast: a count of -1 would turn into 4294967295 and meet any
    // need.
    return card != nullptr && card->HadNum() >= 0 && static_cast<uint32_t>(card->HadNum()) >= need.NeedCnt;
  });
}

int32_t QunyingChapterEntry::CompareTo(const QunyingChapterEntry& other) const {
  if (isActive != other.isActive) return isActive ? 1 : -1;
  const bool done = IsDone();
  if (done != other.IsDone()) return done ? -1 : 1;
  return Compare(m_baseConfig->SortIndex, other.m_baseConfig->SortIndex);
}

// ---- QunyingChapterData ----

QunyingChapterData::QunyingChapterData(const ResDef::CardCombineConfig& row) : m_cardChapterConfig(&row) {
  const auto* bonds = CardConfigMgr::Instance().GetYuanFenCfgListByChapterId(row.CombineID);
  // Without bonds the chapter's own bonuses are not read either, and ChapterAttrs returns null.
  if (bonds == nullptr) return;
  m_hasBonds = true;
  for (const ResDef::CardYuanfenConfig* bond : *bonds) {
    // The map owns the bond and the list holds a bare pointer, so sorting the list moves no bond.
    // A repeated YuanfenID is not listed again, which keeps the count in IsActivedAll right.
    auto [entry, added] = YuanfenCfgDic.TryAdd(bond->YuanfenID, std::make_unique<QunyingChapterEntry>(*bond));
    if (added) m_yuanfenCfgLst.push_back(entry->get());
  }
  for (const auto& attr : row.ChapterAttrList) {
    if (attr.DataType != 0) resAttrImpactDatas.push_back(attr);
  }
}

// Reaching the parameter is enough: level 30 opens a parameter of 30. Other unlock types stay
// locked, as does a level chapter while there is no current player.
bool QunyingChapterData::UnLock() const {
  const auto param = static_cast<int64_t>(m_cardChapterConfig->UnlockTypeParam);
  if (m_cardChapterConfig->UnlockType == kUnlockByStory) {
    return ActorHelper::GetCurUnlockChapterID(kNormalDifficulty, kNormalChapterType) >= param;
  }
  if (m_cardChapterConfig->UnlockType == kUnlockByLevel) {
    const PlayerData* player = CurPlayerData();
    return player != nullptr && static_cast<int64_t>(player->Level()) >= param;
  }
  return false;
}

void QunyingChapterData::UpdateData(uint32_t bondId) {
  // A chapter with no bonds counts as fully active, 0 of 0, and leaves here.
  if (IsActivedAll()) return;
  auto* found = YuanfenCfgDic.Find(bondId);
  // An id of another chapter or of an active bond changes nothing, so a repeated push adds no
  // bonus or score twice.
  if (found == nullptr || (*found)->isActive) return;
  QunyingChapterEntry& bond = **found;
  QunYingDataMgr& data = QunYingDataMgr::Instance();
  bond.isActive = true;
  for (const auto& attr : bond.resAttrImpactDatas) data.AddActivedResAttrImpactData(attr);
  const auto score = static_cast<int32_t>(bond.Config().Score);
  data.AddYuanFenScore(score);
  m_yuanFenScore += score;
  // Reached just after a bond was newly flagged, so the chapter's bonuses are added once: with 3
  // bonds, on the third activation.
  if (!IsActivedAll()) return;
  for (const auto& attr : resAttrImpactDatas) data.AddActivedResAttrImpactData(attr);
}

int32_t QunyingChapterData::GetActivedCount() const {
  return static_cast<int32_t>(
      std::count_if(m_yuanfenCfgLst.begin(), m_yuanfenCfgLst.end(), [](const auto* bond) { return bond->isActive; }));
}

bool QunyingChapterData::GetIsCanAtive() const {
  if (!UnLock()) return false;
  return std::any_of(m_yuanfenCfgLst.begin(), m_yuanfenCfgLst.end(),
                     [](const auto* bond) { return !bond->isActive && bond->isAllHaveNeedCard(); });
}

}  // namespace LumoGame
