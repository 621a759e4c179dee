/*
 * Shows the sign days as cells and routes a click on one to the right kind of claim. Refresh hands
 * each cell its configured day; the cell keeps a copy, derives its state from the data manager's
 * current day and claimed records, and fills its row of awards. A click checks the data again,
 * then either sends the claim or asks for the retroactive window. Nothing is marked claimed on a
 * click: the look changes when the sign data event triggers the next Refresh.
 */
#include "GameLogic/activities/celebration/SevenSignPage.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Days other than the two grand ones show their first award only.
bool ShowsAllAwards(uint32_t day) { return day == 6 || day == 7; }

constexpr float kGrandAwardScale = 0.85f;

}  // namespace

// ---- SevenSignRewardItem ----

void SevenSignRewardItem::BindMemberProperty() {
  m_rewardItem = CreateWidget<RewardItem>(gameObject(), true);
  OnClick("animeNode", &SevenSignRewardItem::ClickAward);
}

void SevenSignRewardItem::Display(const net::CSBootyAwardItem& item) {
  // The cell keeps its own copy because both InitItem and the click are given its address, which
  // must stay valid after the caller's list has gone.
  m_curAwardItem = item;
  if (m_rewardItem != nullptr) m_rewardItem->InitItem(&m_curAwardItem, false);
}

void SevenSignRewardItem::ClickAward() { RewardItemEquip::ClickItemFunc(nullptr, &m_curAwardItem, 0, true, false); }

// ---- SevenSignItem ----

void SevenSignItem::ScriptGenerator() {
  Bind(m_textDay, "m_textDay");
  Bind(m_goBuQian, "m_goBuQian");
  Bind(m_tfRewardNode, "m_tfRewardNode");
  Bind(m_itemAward, "m_tfRewardNode/m_itemAward");
  Bind(m_btnAward, "m_btnAward");
  Bind(m_goMask, "m_goMask");
  Bind(m_goNotCanGetMask, "m_goNotCanGetMask");
  Bind(m_goHadGet, "m_goHadGet");
  Bind(m_goCanGet, "m_goCanGet");
  // This node is only the pattern from which ShowAwards makes its cells, so it stays hidden
  // itself.
  m_itemAward->SetActive(false);
  OnClick("m_btnAward", &SevenSignItem::OnClickAwardBtn);
}

// The order of the tests matters: future days are sorted out first, then claimed ones, so only an
// unclaimed day is split into today or missed. With current day 3 and only day 1 claimed, day 1 is
// Claimed, day 2 Missed, day 3 Today and day 4 Future.
SevenSignItem::State SevenSignItem::StateOf(uint32_t day) {
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  const uint32_t current = data.ActSignCurrentDay();
  if (day > current) return State::Future;
  if (data.IsSignAwarded(day)) return State::Claimed;
  return day == current ? State::Today : State::Missed;
}

void SevenSignItem::UpdateSignItem(const net::CSXianJieActSignCfgEntry* entry) {
  // A cell with no configured day keeps what it last showed.
  if (entry == nullptr) return;
  // Copied so that a later click does not depend on the configuration list still holding this
  // entry.
  m_entry = *entry;
  m_hasEntry = true;
  m_textDay->SetText(G::R(TextDefine::ID_LABEL_AWARD_DAY, entry->Days));
  ShowState(entry->Days);
  ShowAwards(entry->Days);
}

// A future day keeps its claimed mask and day label as they were.
void SevenSignItem::ShowState(uint32_t day) {
  const State state = StateOf(day);
  m_goNotCanGetMask->SetActive(state == State::Future);
  m_goHadGet->SetActive(state == State::Claimed);
  if (state != State::Future) m_goMask->SetActive(state == State::Claimed);
  // The missed mark takes the place of the day label, which is hidden in that state below.
  m_goBuQian->SetActive(state == State::Missed);
  m_goCanGet->SetActive(state == State::Today);
  // The button exists only in the two states a click can act on; OnClickAwardBtn still checks for
  // itself.
  m_btnAward->SetActive(state == State::Today || state == State::Missed);
  if (state != State::Future) m_textDay->GetNode().SetActive(state != State::Missed);
}

void SevenSignItem::ShowAwards(uint32_t day) {
  // Static, so the reference below stays valid when the day has no award list.
  static const net::CSBootyAwardList kNone;
  // Only the first award list of the day is shown; further ones are ignored.
  const net::CSBootyAwardList& list = m_entry.BootyAwardList.empty() ? kNone : m_entry.BootyAwardList.front();
  const auto& awards = list.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfRewardNode->GetTransform(), m_itemAward,
           [&](SevenSignRewardItem& cell, size_t i) {
             cell.Display(awards[i]);
             // Every award gets a cell, but an ordinary day leaves only the first active. Day 3
             // with three awards makes three cells and shows one at full size; day 6 shows all
             // three at 0.85.
             cell.gameObject()->SetActive(i == 0 || ShowsAllAwards(day));
             // The grand days' row holds three awards side by side.
             const float scale = ShowsAllAwards(day) ? kGrandAwardScale : 1.0f;
             cell.gameObject()->GetTransform().SetLocalScale({scale, scale, 1});
           });
}

void SevenSignItem::OnClickAwardBtn() {
  if (!m_hasEntry) return;
  const uint32_t day = m_entry.Days;
  const ImmortalCelebrationDataMgr& data = CelebrationData();
  // The data may have changed since the cell was last drawn, so a day already claimed or not yet
  // reached stops here.
  if (data.IsSignAwarded(day) || !data.IsSignAwardAchieve(day)) return;
  // Today's claim goes straight to the server; an earlier day first opens a window that shows its
  // price.
  if (data.IsAwardCurrentDay(day)) {
    ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationSignReq(day);
    return;
  }
  GameEvent::Get<IImmortalCelebrationUI>()->ShowSignRetroActiveUI(day);
}

// ---- SevenSignPage ----

void SevenSignPage::ScriptGenerator() {
  BindFrame();
  Bind(m_textCurrentDay, "Image/m_textCurrentDay");
  Bind(m_tfSignItemNode, "m_tfSignItemNode");
}

void SevenSignPage::BindMemberProperty() {
  m_signItems.clear();
  for (int day = 1; day <= kDays; ++day) {
    const std::string name = "m_itemSign" + std::to_string(day);
    // Days 1 to 5 sit inside the row node and 6 and 7 directly under the page, giving
    // "m_tfSignItemNode/m_itemSign3" but "m_itemSign6".
    const std::string path = day <= 5 ? "m_tfSignItemNode/" + name : name;
    if (auto* item = CreateWidget<SevenSignItem>(path, true)) m_signItems.push_back(item);
  }
}

void SevenSignPage::RegisterEvent() {
  AddUIEvent(IImmortalCelebrationUI_Event::OnImmortalCelebrationSignDataChanged, &SevenSignPage::Refresh);
}

// Starts without asking whether the configuration has come; with an empty one, Refresh passes null
// to the cells and they stay untouched.
void SevenSignPage::OnCreate() { StartPage(true); }

// The seven cells take the first seven configured days, in order.
void SevenSignPage::Refresh() {
  const auto& days = CelebrationData().SignCfg().ConfigList;
  RefreshTime();
  for (size_t k = 0; k < m_signItems.size(); ++k) {
    // Configured days beyond the number of cells are not shown, and cells beyond the configured
    // days get null.
    m_signItems[k]->UpdateSignItem(k < days.size() ? &days[k] : nullptr);
  }
  m_textCurrentDay->SetText(
      G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_SIGN_DAY, CelebrationData().ActSignCurrentDay()));
}

}  // namespace LumoGame
