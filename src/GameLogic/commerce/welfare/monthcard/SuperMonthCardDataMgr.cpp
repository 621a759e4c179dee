/*
 * Keeps the month card configuration and the player's card data from server pushes, and answers
 * what is bought, claimable, chosen and visible. The net manager passes pushes to the data
 * manager, which stores them and raises UI events. Configured slots are held by card type, while
 * purchases, claim times and chosen rewards come from the data push. Until both have arrived, the
 * red point and the entrance stay off. Requests mostly change nothing locally: new card state
 * comes with the next push, except the clicked flag, which the click request's answer sets.
 */
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/ISuperMonthCardUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

ISuperMonthCardUI& CardEvents() { return *GameEvent::Get<ISuperMonthCardUI>(); }

constexpr int32_t kAdTypeSign = 9;

}  // namespace

// ---- SuperMonthCardDataMgr ----

void SuperMonthCardDataMgr::OnRoleLogout() {
  *this = SuperMonthCardDataMgr();
  m_cfg.reset();
  m_data.reset();
}

// A card type that the push names gets its slots anew; the others keep theirs.
void SuperMonthCardDataMgr::UpdateSuperCardCfg(const net::CSNotifySuperMonthCardCfg& resData) {
  m_cfg = resData;
  // Clearing needs its own pass before filling. If the push names type 1 twice, with slots A and
  // B, a single loop would clear again at B and lose A.
  for (const auto& slot : m_cfg->CardBootyList) {
    if (auto it = m_superMonthCardBootyCfgDic.find(slot.CardType); it != m_superMonthCardBootyCfgDic.end()) {
      it->second.clear();
    }
  }
  for (const auto& slot : m_cfg->CardBootyList) m_superMonthCardBootyCfgDic[slot.CardType].push_back(slot);
  CardEvents().UpdateSuperMonthCardCfg();
}

void SuperMonthCardDataMgr::UpdateSuperCardData(const net::CSNotifySuperMonthCardData& resData) {
  // Replaces the whole data set, so pointers from GetCardData or GetSuperMonthCardBootyEntryById
  // must not be kept across a push.
  m_data = resData;
  m_isClick = resData.IsClick == 1;
  CardEvents().UpdateSuperMonthCardData();
}

void SuperMonthCardDataMgr::OnNotifyYinYeziMoney(const net::CSSuperMonthCardScoreNotify& svrData) {
  m_svrYinYeziMoney = svrData.ScoreValue;
  // The score is announced through the IMenPaiLogic event, not through the card events.
  GameEvent::Get<IMenPaiLogic>()->OnMenPaiGongXianChange();
}

// Null means either no data yet or no entry for this type. An entry alone does not mean the card
// is owned: its BuyMonthCardTime may be 0.
const net::CSSuperMonthCardDataEntry* SuperMonthCardDataMgr::GetCardData(uint32_t cardType) const {
  if (!m_data) return nullptr;
  const auto& cards = m_data->MonthCardList;
  auto it = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.MonthCardType == cardType; });
  return it == cards.end() ? nullptr : &*it;
}

bool SuperMonthCardDataMgr::CheckIsCardBuy(uint32_t cardType) const {
  if (!m_data) return false;
  return std::any_of(m_data->MonthCardList.begin(), m_data->MonthCardList.end(),
                     [&](const auto& c) { return c.MonthCardType == cardType && c.BuyMonthCardTime != 0; });
}

namespace {

int64_t GameDay(uint32_t seconds) {
  // Widened to signed 64 bits before subtracting, so the result cannot wrap around as unsigned.
  // Days change at kDayOffset: shifted values 86399 and 86400 fall on days 0 and 1.
  return (static_cast<int64_t>(seconds) - SuperMonthCardDataMgr::kDayOffset) / 86400;
}

int64_t Today() { return GameDay(static_cast<uint32_t>(TimeUtil::GetServerSeconds())); }

}  // namespace

bool SuperMonthCardDataMgr::ClaimedToday(uint32_t recvTimestamp) {
  // Zero stands for no claim and is ruled out first. A stamp later than the server's current day
  // also counts as claimed.
  return recvTimestamp != 0 && GameDay(recvTimestamp) >= Today();
}

// Needs a purchase, no claim today, and a purchase day that is not in the future. A card bought on
// day 100 can be claimed that same day; after the claim it is claimable again on day 101.
bool SuperMonthCardDataMgr::DailyClaimable(const net::CSSuperMonthCardDataEntry& card) {
  return card.BuyMonthCardTime != 0 && !ClaimedToday(card.RecvDailyAwardTimestamp) &&
         Today() >= GameDay(card.BuyMonthCardTime);
}

// Looks at the claim time alone, so false does not mean that a claim is possible; DailyClaimable
// also checks the purchase.
bool SuperMonthCardDataMgr::CheckIsDailyCardGet(uint32_t cardType) const {
  if (!m_data) return false;
  return std::any_of(m_data->MonthCardList.begin(), m_data->MonthCardList.end(), [&](const auto& c) {
    return c.MonthCardType == cardType && ClaimedToday(c.RecvDailyAwardTimestamp);
  });
}

std::optional<std::vector<net::CSSuperMonthCardBootyCfg>> SuperMonthCardDataMgr::GetSuperMonthCardBootyCfgById(
    uint32_t cardId, uint32_t bootyType) const {
  auto it = m_superMonthCardBootyCfgDic.find(cardId);
  // No value means the card type is not configured, whereas an empty list means it is configured
  // but has no slots of the wanted kind.
  if (it == m_superMonthCardBootyCfgDic.end()) return std::nullopt;
  // Type 0 asks for the slots of both kinds together. The result is a copy, so it stays valid
  // after a new configuration push.
  if (bootyType == 0) return it->second;
  std::vector<net::CSSuperMonthCardBootyCfg> slots;
  for (const auto& slot : it->second) {
    if (slot.BootyType == bootyType) slots.push_back(slot);
  }
  return slots;
}

const net::CSSuperMonthCardBootyEntry* SuperMonthCardDataMgr::GetSuperMonthCardBootyEntryById(uint32_t cardType,
                                                                                              uint32_t bootyType,
                                                                                              uint32_t field) const {
  // Finds what the player has for one slot: the card first, then the list for the reward kind,
  // then the field. Null covers a missing card, an unknown kind and a slot without an entry alike.
  const net::CSSuperMonthCardDataEntry* card = GetCardData(cardType);
  if (card == nullptr) return nullptr;
  const std::vector<net::CSSuperMonthCardBootyEntry>* list = bootyType == kBuyBooty     ? &card->BuyBootyFieldList
                                                             : bootyType == kDailyBooty ? &card->DailyBootyFieldList
                                                                                        : nullptr;
  if (list == nullptr) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e.Field == field; });
  return it == list->end() ? nullptr : &*it;
}

// Turns a slot and a choice id into the rewards to show. The result points into the stored
// configuration, so fetch it again after a configuration push.
const net::CSBootyAwardList* SuperMonthCardDataMgr::GetSuperMonthCardBootyAwardList(uint32_t cardType,
                                                                                    uint32_t bootyType, uint32_t field,
                                                                                    uint32_t bootyId) const {
  auto it = m_superMonthCardBootyCfgDic.find(cardType);
  if (it == m_superMonthCardBootyCfgDic.end()) return nullptr;
  for (const auto& slot : it->second) {
    if (slot.BootyType != bootyType || slot.Field != field) continue;
    for (const auto& choice : slot.BootyIDList) {
      if (choice.BootyID == bootyId) return &choice.BootyList;
    }
  }
  return nullptr;
}

bool SuperMonthCardDataMgr::CheckCardIsSelectbyType(uint32_t cardType) const {
  auto it = m_superMonthCardBootyCfgDic.find(cardType);
  // A type without configuration has nothing to choose and so counts as complete.
  if (it == m_superMonthCardBootyCfgDic.end()) return true;
  // Fixed slots pass as they are; an optional one passes once the data holds an entry for it. With
  // one fixed and two optional slots and a single choice made, the result is false.
  return std::all_of(it->second.begin(), it->second.end(), [&](const auto& slot) {
    return slot.IsOptional == 0 || GetSuperMonthCardBootyEntryById(cardType, slot.BootyType, slot.Field) != nullptr;
  });
}

bool SuperMonthCardDataMgr::CheckRedPoint() const {
  if (!m_cfg || !m_data) return false;
  const bool claimable =
      std::any_of(m_data->MonthCardList.begin(), m_data->MonthCardList.end(), &SuperMonthCardDataMgr::DailyClaimable);
  // The dot has two causes: a daily reward waiting, or an entrance not yet clicked. A player
  // without a card therefore sees it until the click is recorded.
  return claimable || !m_isClick;
}

// An owner sees the card until the activity's end; anyone else while the function and the activity are open.
bool SuperMonthCardDataMgr::CheckEntranceOpen() const {
  if (!m_cfg || !m_data) return false;
  const bool owner = std::any_of(m_data->MonthCardList.begin(), m_data->MonthCardList.end(),
                                 [](const auto& c) { return c.BuyMonthCardTime != 0; });
  // The end second still counts: with ActEndTime 1000, the card shows at 1000 and is gone at 1001.
  // Owners skip the function and activity checks below.
  if (owner) return static_cast<int64_t>(m_data->ActEndTime) >= TimeUtil::GetServerSeconds();
  return FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_MONTH_CARD_ACT) &&
         ActivityDataMgr::Instance().IsActivtyOpen(
             static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_MONTH_CARD_ACT));
}

void SuperMonthCardDataMgr::CheckRedPointRefreshCondition() {
  // The flag is not set here but when the request is answered, so the dot stays up until then.
  if (!m_isClick) SuperMonthCardNetMgr::Instance().RequestClickSuperMonthCard();
}

void SuperMonthCardDataMgr::UpdateRedPointCondition() {
  // Holds until the next data push, which sets the flag again from its own IsClick.
  m_isClick = true;
  CardEvents().UpdateSuperMonthCardRedPoint();
}

void SuperMonthCardDataMgr::GoodQueryFinish() {
  // Acts once for each time the flag is raised. The flag drops before the window is shown, so a
  // further finish without a new query opens nothing.
  if (!IsStartQueryGood) return;
  IsStartQueryGood = false;
  CardEvents().ShowSuperMonthCardUI();
}

// ---- SuperMonthCardNetMgr ----

void SuperMonthCardNetMgr::Init() {
  OnPush<net::CSNotifySuperMonthCardCfg>(&SuperMonthCardNetMgr::NotifySuperMonthCardCfg);
  OnPush<net::CSNotifySuperMonthCardData>(&SuperMonthCardNetMgr::NotifySuperMonthCardData);
  OnPush<net::CSSuperMonthCardScoreNotify>(&SuperMonthCardNetMgr::NotifyYinYeziMoney);
}

void SuperMonthCardNetMgr::NotifySuperMonthCardCfg(const net::CSNotifySuperMonthCardCfg& push) {
  SuperMonthCardDataMgr::Instance().UpdateSuperCardCfg(push);
}

void SuperMonthCardNetMgr::NotifySuperMonthCardData(const net::CSNotifySuperMonthCardData& push) {
  SuperMonthCardDataMgr::Instance().UpdateSuperCardData(push);
}

void SuperMonthCardNetMgr::NotifyYinYeziMoney(const net::CSSuperMonthCardScoreNotify& push) {
  SuperMonthCardDataMgr::Instance().OnNotifyYinYeziMoney(push);
}

// A refused claim shows the server's text only: its reward list is not shown.
void SuperMonthCardNetMgr::RequestAwardSuperMonthCard(int32_t monthCardType) {
  Request<net::CSRecvSuperMonthCardAwardRes>(net::CSRecvSuperMonthCardAwardReq{.MonthCardType = monthCardType},
                                             {this, [](const auto& res) {
                                                GameEvent::Get<ICommUI>()->ShowGetRewardUI(
                                                    res.BootyAwardList, false, false, static_cast<AdType>(kAdTypeSign));
                                              }});
}

// The entrance counts as clicked whatever the answer, so that a refusal does not ask again at every click.
void SuperMonthCardNetMgr::RequestClickSuperMonthCard() {
  // Success and failure handlers both end in UpdateRedPointCondition, which also tells the UI to
  // redraw the red point.
  Request<net::CSSuperMonthCardClickRes>(
      net::CSSuperMonthCardClickReq{},
      {this, [](const auto&) { SuperMonthCardDataMgr::Instance().UpdateRedPointCondition(); }}, true,
      {this, [] { SuperMonthCardDataMgr::Instance().UpdateRedPointCondition(); }});
}

void SuperMonthCardNetMgr::RequestSuperMonthCardChooseBooty(uint32_t cardType, uint32_t bootyType, uint32_t field,
                                                            uint32_t bootyId) {
  // No answer handler: GetSuperMonthCardBootyEntryById finds the choice, and
  // CheckCardIsSelectbyType counts it, once a data push carries it.
  Request<net::CSSuperMonthCardChooseBootyRes>(net::CSSuperMonthCardChooseBootyReq{
      .MonthCardType = cardType, .BootyType = bootyType, .Field = field, .BootyID = bootyId});
}

}  // namespace LumoGame
