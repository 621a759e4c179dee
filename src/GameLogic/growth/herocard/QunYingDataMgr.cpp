/*
 * Keeps one role's card collection: it applies pushes for held cards, active bonds, chips and draw
 * states, and answers questions about them for the pages and red marks. A push first changes the
 * model and then raises events, because listeners read the new values back from here. Bond pushes
 * run through the chapters, which report bonuses and score to the sums kept here. Maps own the
 * cards and chapters, with lists of bare pointers beside them for walking, so a map and its list
 * must be rebuilt together.
 */
#include "GameLogic/growth/herocard/QunYingDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

// Can be null, so callers test the result before raising an event.
IQunYingLuUI* CardUi() { return GameEvent::Get<IQunYingLuUI>(); }

void RaiseEnterRed(uint32_t func) {
  if (auto* logic = GameEvent::Get<IFuncOpenLogic>()) logic->UpdateEnterRedNote(static_cast<ResDef::FuncType>(func));
}

// Needs free draws left and a GetTime that has been reached; a time equal to the server's already
// counts. The test for 0 is needed because an unset time would otherwise pass as long past.
bool FreeDrawReady(const net::CSTakeCardBaseData& state) {
  return state.GetTime != 0 && state.RemainFreeCount != 0 &&
         static_cast<int64_t>(state.GetTime) <= TimeUtil::GetServerSeconds();
}

}  // namespace

// The chapters and cards are built from the tables by the first bag or bond push of a role, since the module
// is made before the content is mounted and a table reads once.
QunYingDataMgr::QunYingDataMgr() = default;

// The lists are cleared before the maps that own their targets, so no list points at a freed
// object. Emptying the maps also matters for the next role: the pushes load the tables when they
// find a map empty.
void QunYingDataMgr::OnRoleLogout() {
  m_QunyingChapterDataLst.clear();
  m_QunyingChapterDatas.Clear();
  m_QunYingCardLst.clear();
  m_QunYingCardDic.Clear();
  AllActivedAttrImpactDataDic.Clear();
  AllActivedYuanFenId.clear();
  m_takeCardBaseDataDic.Clear();
  m_yuanFenJiFen = 0;
  m_fightVal = 0;
  m_cardChipNum = 0;
}

// Makes new chapters with no bond active and a score of 0. Chapter pointers handed out before are
// invalid afterwards, so holders have to fetch them again.
void QunYingDataMgr::LoadChapterData() {
  m_QunyingChapterDataLst.clear();
  m_QunyingChapterDatas.Clear();
  for (const ResDef::CardCombineConfig& row : CardConfigMgr::Instance().Chapters()) {
    auto [chapter, added] = m_QunyingChapterDatas.TryAdd(row.CombineID, std::make_unique<QunyingChapterData>(row));
    // A repeated CombineID gets no second list entry, so a walk over the list meets a chapter
    // once.
    if (added) m_QunyingChapterDataLst.push_back(chapter->get());
  }
}

// The new cards start with a held count of 0, which is why UpdataCard calls this just when the map
// is empty.
void QunYingDataMgr::LoadCardData() {
  m_QunYingCardLst.clear();
  m_QunYingCardDic.Clear();
  for (const ResDef::CardConfig& row : CardConfigMgr::Instance().Cards()) {
    auto [card, added] = m_QunYingCardDic.TryAdd(row.CardId, std::make_unique<CardEntry>(row));
    if (added) m_QunYingCardLst.push_back(card->get());
  }
}

QunyingChapterData* QunYingDataMgr::GetQunyingChapterDataById(uint32_t chapterId) const {
  const auto* chapter = m_QunyingChapterDatas.Find(chapterId);
  return chapter == nullptr ? nullptr : chapter->get();
}

// Null for an id the table does not have, and for any id before the first bag push has loaded the
// cards.
CardEntry* QunYingDataMgr::GetCardEntryById(uint32_t cardId) const {
  const auto* card = m_QunYingCardDic.Find(cardId);
  return card == nullptr ? nullptr : card->get();
}

// Copies the merged records, one for each DataType, so changes to the list do not reach the sums.
std::vector<ResDef::ResAttrImpactData> QunYingDataMgr::GetAllActivedAttrImpactDataList() const {
  std::vector<ResDef::ResAttrImpactData> list;
  for (const auto& [type, record] : AllActivedAttrImpactDataDic) list.push_back(record);
  return list;
}

bool QunYingDataMgr::GetQunyingId(uint32_t bondId) const {
  return std::find(AllActivedYuanFenId.begin(), AllActivedYuanFenId.end(), bondId) != AllActivedYuanFenId.end();
}

// ---- questions ----

bool QunYingDataMgr::IsCanActiveYFUnlockChapter() const {
  return std::any_of(m_QunyingChapterDataLst.begin(), m_QunyingChapterDataLst.end(),
                     [](const auto* chapter) { return chapter->GetIsCanAtive(); });
}

bool QunYingDataMgr::IsCanFreeTakeCard() const {
  for (const auto& [type, state] : m_takeCardBaseDataDic) {
    if (FreeDrawReady(state)) return true;
  }
  return false;
}

bool QunYingDataMgr::IsCanUseItemTakeCard() const {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  for (auto type : {net::TakeCardType::TAKE_CARD_TYPE_LOW, net::TakeCardType::TAKE_CARD_TYPE_HIGH}) {
    const auto key = static_cast<uint8_t>(type);
    const auto* cfg = CardConfigMgr::Instance().GetTakeCardCfgById(key);
    const auto* state = m_takeCardBaseDataDic.Find(key);
    // A type with no table row or no state received yet is passed over, so nothing is offered
    // before the server has reported on it.
    if (cfg == nullptr || state == nullptr) continue;
    // The daily limit is exclusive: with MaxNumDaily 10, a count of 9 still allows a draw and 10
    // does not.
    if (static_cast<int64_t>(state->TodayTakeCardCnt) < cfg->MaxNumDaily && player->GetItemNum(cfg->CostItemID) != 0) {
      return true;
    }
  }
  return false;
}

bool QunYingDataMgr::IsNeedCardById(uint32_t cardId) const {
  const CardEntry* card = GetCardEntryById(cardId);
  if (card == nullptr) return false;
  for (const QunyingChapterData* chapter : m_QunyingChapterDataLst) {
    // A card wanted just by a locked chapter is not reported as needed.
    if (!chapter->UnLock() || chapter->IsActivedAll()) continue;
    for (const QunyingChapterEntry* bond : chapter->YuanfenDataList()) {
      // A bond whose cards are all held wants no more of them, even before it is activated.
      if (bond->isActive || bond->IsDone()) continue;
      for (const auto& need : bond->NeedCards()) {
        // With NeedCnt 3, a held count of 2 is short and 3 is enough. The 64-bit cast keeps the
        // comparison signed, so a negative count is not read as a large one.
        if (need.CardID == cardId && static_cast<int64_t>(need.NeedCnt) > card->HadNum()) return true;
      }
    }
  }
  return false;
}

bool QunYingDataMgr::HasEnterRed() const {
  // While the function is closed there is no red mark, whatever the draws and bonds say.
  if (!FuncOpenMgr::IsOpen(kFuncCards)) return false;
  return IsCanFreeTakeCard() || IsCanUseItemTakeCard() || IsCanActiveYFUnlockChapter();
}

// ---- updates ----

void QunYingDataMgr::UpdataCard(const net::CSNotifyCardBagCardData& push) {
  // Loading again would wipe the counts of earlier pushes; cards that this push does not mention
  // keep theirs.
  if (m_QunYingCardDic.Empty()) LoadCardData();
  for (const auto& entry : push.CardData) {
    // The pushed number replaces the held count rather than adding to it, and ids without a table
    // row are skipped.
    if (CardEntry* card = GetCardEntryById(entry.CardId)) card->UpdateHadNum(entry.CardNum);
  }
  if (auto* ui = CardUi()) ui->UpdateQunYingBagUI();
  RaiseEnterRed(kFuncCards);
}

// A full list starts the sums over, and the chapters with them: a bond still flagged active from before would
// otherwise add nothing again.
void QunYingDataMgr::UpdataActivedYuanfen(const net::CSNotifyCardActivatedData& push) {
  // The sums and the id list are cleared together with the chapters because UpdateData adds to the
  // sums when it newly flags a bond. Resetting one side alone would lose bonuses or count them
  // twice.
  if (push.SendTotal == 1) {
    AllActivedAttrImpactDataDic.Clear();
    AllActivedYuanFenId.clear();
    m_yuanFenJiFen = 0;
    m_fightVal = 0;
    LoadChapterData();
  }
  // Covers a partial push that arrives before a full one.
  if (m_QunyingChapterDatas.Empty()) LoadChapterData();
  for (uint32_t bondId : push.YuanfenList) {
    // The id is offered to every chapter in the list, and a chapter that does not have it ignores
    // the call.
    for (QunyingChapterData* chapter : m_QunyingChapterDataLst) chapter->UpdateData(bondId);
  }
  // An id pushed again is one bond still: counted twice, a card would show more active bonds than it has.
  for (uint32_t bondId : push.YuanfenList) {
    if (!GetQunyingId(bondId)) AllActivedYuanFenId.push_back(bondId);
  }
  // Raised once the ids and sums are complete, since the chapter page reads the chapters, fighting
  // value and bond score again in its Refresh.
  if (auto* ui = CardUi()) ui->UpdateQunYingChapeterData();
  RaiseEnterRed(kFuncCards);
}

void QunYingDataMgr::UpdatateCardChipNum(int32_t count) {
  const int32_t old = m_cardChipNum;
  // Stored before the events, since the exchange page reads CardChipNum when RefreshCardChip
  // arrives; the old value is kept for the second event.
  m_cardChipNum = count;
  if (auto* ui = CardUi()) ui->RefreshCardChip();
  if (auto* actor = GameEvent::Get<IActorLogicEvent>()) {
    // Negative counts are raised to 0 first, as -1 cast to uint32_t would be reported as
    // 4294967295.
    actor->OnMainPlayerQunYingBiChange(static_cast<uint32_t>(std::max(0, old)),
                                       static_cast<uint32_t>(std::max(0, count)));
  }
}

void QunYingDataMgr::UpdateTakeCardData(const net::CSTakeCardDataRes& res) {
  // Replaces the states of the listed types and leaves the others as they were.
  for (const auto& state : res.TakeCardDataList) m_takeCardBaseDataDic.Set(state.TakeCardType, state);
  RaiseEnterRed(kFuncDraws);
}

void QunYingDataMgr::UpdateTakeCardData(const net::CSTakeCardBaseData& data) {
  m_takeCardBaseDataDic.Set(data.TakeCardType, data);
  RaiseEnterRed(kFuncDraws);
}

void QunYingDataMgr::AddActivedResAttrImpactData(const ResDef::ResAttrImpactData& record) {
  // Values of 100 and 50 for one DataType leave a single record with 150, whose other fields come
  // from the first.
  if (auto* kept = AllActivedAttrImpactDataDic.Find(record.DataType)) {
    kept->Value += record.Value;
  } else {
    AllActivedAttrImpactDataDic.Set(record.DataType, record);
  }
  // The weight is applied to this record's value, not to the merged sum, which would count earlier
  // shares again: after 100, a further 50 adds 50 times the weight. An attribute with no table row
  // keeps its sum but adds no fighting value.
  if (const auto* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(record.DataType)) {
    m_fightVal += record.Value * attr->FightValWeight;
  }
}

}  // namespace LumoGame
