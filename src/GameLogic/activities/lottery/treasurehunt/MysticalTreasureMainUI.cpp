/*
 * Shows the treasure hunt window with its prize cells, countdown, price and turning highlight,
 * plus the odds for the rules window and the controller that clears the red dot. The window reads
 * its data from MysticalTreasureDataMgr and redraws on events. When a find is flagged there, a
 * data event starts the wheel, OnUpdate plays its steps, and only the end of the turn opens the
 * reward window and marks the cell. Until then the buttons of the window refuse clicks.
 */
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureDataMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureNetMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/commonui/currency/CurrencyItem.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IMysticalTreasureUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kHuntActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_JIANGHU_ACT);
constexpr float kHighlightFade = 0.2f;

MysticalTreasureDataMgr& Hunt() { return MysticalTreasureDataMgr::Instance(); }

void ShowExchangeShop() {
  if (auto* sect = GameEvent::Get<IMenPaiUI>()) {
    sect->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_JIANGHU_ACT);
  }
}

}  // namespace

// ---- a cell

void TreasureItem::ScriptGenerator() {
  Bind(m_goAwarded, "m_goAwarded");
  Bind(m_imgSelect, "m_imgSelect");
  OnClick("m_itemAward/animeNode", &TreasureItem::OnClickAward);
}

void TreasureItem::BindMemberProperty() {
  m_rewardItem = CreateWidget<RewardItem>("m_itemAward", true);
  // The highlight starts fully transparent, so no cell looks chosen before the wheel reaches it.
  m_imgSelect->SetColor({1, 1, 1, 0});
}

// Keeps its own copy of the item, because a later click needs it after the caller's object is
// gone. A cell id of 0 leaves the earlier id in place, and refilling a cell hides its awarded
// mark.
void TreasureItem::SetValue(const net::CSBootyAwardItem& data, int32_t cellId, bool) {
  m_curAwardItem = data;
  if (m_rewardItem != nullptr) m_rewardItem->InitItem(true, &data, G::R(TextDefine::LabelId21180306));
  if (cellId != 0) m_cellId = cellId;
  m_goAwarded->SetActive(false);
}

void TreasureItem::ShowAwarded(bool show) { m_goAwarded->SetActive(show); }

void TreasureItem::ShowAwardTips(bool show) {
  ShowAwarded(show);
  if (m_rewardItem != nullptr && m_rewardItem->gameObject() != nullptr) {
    UISpriteHelper::SetGray(*m_rewardItem->gameObject(), show);
  }
}

bool TreasureItem::Awarded() const { return m_goAwarded->ActiveSelf(); }

void TreasureItem::SetSelectAlpha() {
  // The wheel can return to a cell while its last fade still runs; without the cancel two tweens
  // would write the same colour.
  engine::Tween::Cancel(m_tween);
  m_tween = KeepTween(engine::Tween::Value(this, 1, 0, kHighlightFade,
                                           {this, [this](float alpha) { m_imgSelect->SetColor({1, 1, 1, alpha}); }})
                          .Id());
}

void TreasureItem::OnClickAward() {
  if (m_curAwardItem) RewardItemEquip::ClickItemFunc(nullptr, &*m_curAwardItem, 0, true, false);
}

// ---- the window

void MysticalTreasureMainUI::ScriptGenerator() {
  const std::string base = "BaseContainer/";
  Bind(m_textCountTime, base + "m_textCountTime");
  Bind(m_textTreasureNum, base + "m_textTreasureNum");
  Bind(m_textTreasureScore, base + "m_textTreasureScore");
  Bind(m_btnFindTreasure, base + "m_btnFindTreasure");
  Bind(m_textFindNum, base + "m_btnFindTreasure/m_textFindNum");
  Bind(m_tfCurrencyNode, base + "m_tfCurrencyNode");
  Bind(m_itemCurrency, base + "m_tfCurrencyNode/m_itemCurrency");
  Bind(m_textTreasureInfo, base + "m_textTreasureInfo");
  Bind(m_textInfo, base + "m_textInfo");
  // This node is the template from which OnCostDataChanged fills the price row, so it stays hidden
  // itself.
  m_itemCurrency->SetActive(false);
  // Wraps a button's action so that it runs only while the wheel stands still. Closing is wrapped
  // too, because the reward window is opened from this window's own update when the turn ends. The
  // action is captured by value, as the returned handler outlives this call.
  auto refuseOr = [this](auto action) {
    return [this, action] {
      if (!RefuseWhileTurning()) action();
    };
  };
  OnClick(base + "m_btnInfo", refuseOr([] {
            if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->ShowMysticalTreasureRuleUI();
          }));
  OnClick(base + "m_btnClose", refuseOr([this] { Close(); }));
  OnClick(base + "m_btnAchieveScore", refuseOr([] {
            if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
          }));
  OnClick(base + "m_btnAchieveTreasure", refuseOr(&ShowExchangeShop));
  OnClick(base + "m_btnExchange", refuseOr(&ShowExchangeShop));
  OnClick(base + "m_btnFindTreasure", refuseOr([this] { OnClickFind(); }));
}

void MysticalTreasureMainUI::BindMemberProperty() {
  for (int32_t i = 1; i <= kCellCount; ++i) {
    const std::string path = "BaseContainer/RectContainer/ItemNode/m_item" + std::to_string(i);
    // The order matters: the node numbered 1 lands at index 0, and the wheel addresses cells by
    // index. A node that gives no widget is skipped, which makes the count differ from the full
    // configuration, and OnCreate then fills nothing.
    if (auto* cell = CreateWidget<TreasureItem>(path, true)) m_treasureItems.push_back(cell);
  }
}

void MysticalTreasureMainUI::RegisterEvent() {
  AddUIEvent(IMysticalTreasureUI_Event::OnTreasureDataChanged, &MysticalTreasureMainUI::OnTreasureDataChanged);
  // A successful find shares the handler of a plain data change; the flag in the data manager
  // tells whether the wheel has to turn.
  AddUIEvent(IMysticalTreasureUI_Event::OnTreasureFindSuccess, &MysticalTreasureMainUI::OnTreasureDataChanged);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &MysticalTreasureMainUI::OnCurrencyDataChanged);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MysticalTreasureMainUI::OnCostDataChanged);
}

// A configuration of other than nine cells leaves the window unfilled.
void MysticalTreasureMainUI::OnCreate() {
  // Comes before the size check, so the remaining time is drawn even when the cells are not
  // filled.
  StartCountdown();
  const auto& cells = Hunt().ConfigList();
  if (cells.size() != m_treasureItems.size()) return;
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& awards = cells[i].BootyAwardList.AwardItem;
    // A cell without awards gets a default item rather than reading the front of an empty list.
    const net::CSBootyAwardItem first = awards.empty() ? net::CSBootyAwardItem{} : awards.front();
    // Cell ids count from 1 by position: the third configured cell, at index 2, gets id 3.
    // OnTreasureAwardChanged and OnTurntablePrepare rely on this numbering.
    m_treasureItems[i]->SetValue(first, static_cast<int32_t>(i) + 1, i + 1 == cells.size());
  }
  OnTreasureDataChanged();
  OnTreasureAwardChanged();
  // Set only after the first fill, so that a find flag left from earlier does not start the wheel
  // while the window is being built.
  m_init = true;
  // Sent last; the controller below answers it by clearing the red dot.
  if (auto* ui = GameEvent::Get<IMysticalTreasureUI>()) ui->OnTreasureUICreated();
}

void MysticalTreasureMainUI::OnDestroy() {
  KillTimer(m_timer);
  m_treasureItems.clear();
  m_currencyItems.clear();
}

bool MysticalTreasureMainUI::RefuseWhileTurning() const {
  if (m_isTurning) UIManager::ShowTipMsg(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS);
  return m_isTurning;
}

bool MysticalTreasureMainUI::FindEnabled() const {
  const auto* button = m_btnFindTreasure->GetComponent<engine::ui::Button>();
  return button != nullptr && button->Interactable();
}

void MysticalTreasureMainUI::StartCountdown() {
  if (const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(kHuntActivity)) {
    // The server clock is read once here; from then on Tick counts the seconds down locally.
    m_recoverTime = int64_t{entry->EndTime} - TimeUtil::GetServerSeconds();
  }
  DrawTime();
  // An activity already over needs no timer, and the check on m_timer prevents a second one from
  // doubling the speed.
  if (m_recoverTime > 0 && !m_timer) m_timer = AddLoopTimer(1, &MysticalTreasureMainUI::Tick);
}

void MysticalTreasureMainUI::Tick() {
  m_recoverTime -= 1;
  DrawTime();
  // The end text has just been drawn, so the timer has nothing left to do.
  if (m_recoverTime <= 0) KillTimer(m_timer);
}

void MysticalTreasureMainUI::DrawTime() {
  if (m_recoverTime <= 0) {
    m_textCountTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_textCountTime->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : "));
}

void MysticalTreasureMainUI::OnTreasureDataChanged() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  m_textInfo->SetText(texts.GetText(TextDefine::ID_LABEL_MYSTICAL_TREASURE_EXCHANGE_INFO,
                                    {Hunt().ScoreToCompass(), Hunt().RmbToScore()}));
  m_textTreasureScore->SetText(std::to_string(Hunt().TreasureScore()));
  const auto cells = static_cast<uint32_t>(m_treasureItems.size());
  const bool findsLeft = Hunt().PurchasedCnt() < cells;
  m_textFindNum->SetText(findsLeft ? texts.GetText(TextDefine::ID_LABEL_MYSTICAL_TREASURE_FIND_TIPS, {1})
                                   : G::R(TextDefine::ID_LABEL_MYSTICAL_TREASURE_FIND_FINISH));
  m_tfCurrencyNode->SetActive(findsLeft);
  // The button is off once every configured cell has been found: with nine cells, the ninth find
  // disables and greys it.
  const bool canFind = Hunt().PurchasedCnt() != Hunt().ConfigList().size();
  if (auto* button = m_btnFindTreasure->GetComponent<engine::ui::Button>()) button->SetInteractable(canFind);
  UISpriteHelper::SetGray(*m_btnFindTreasure, !canFind);
  OnCostDataChanged();
  // The flag is cleared after the wheel has been started, so later data events during the same
  // turn do not start it again.
  if (m_init && Hunt().IsFindTreasure()) {
    OnTurntablePrepare();
    Hunt().SetIsFindTreasure(false);
  }
}

void MysticalTreasureMainUI::OnCurrencyDataChanged(ResDef::CurrencyType, uint32_t, uint32_t) { OnCostDataChanged(); }

void MysticalTreasureMainUI::OnCostDataChanged() {
  const PlayerData* player = CurPlayerData();
  // Drawn before the price lookup, so the number of items owned stays current even when no further
  // find has a price.
  m_textTreasureNum->SetText(std::to_string(player == nullptr ? 0 : player->GetItemNum(Hunt().TreasureCompass())));
  const net::CSJiangHuActConsumeEntry* cost = Hunt().GetConsumeEntry();
  // After the last priced find there is no entry, and the price keeps its last text.
  if (cost == nullptr) return;
  FillList(m_currencyItems, 1, &m_tfCurrencyNode->GetTransform(), m_itemCurrency, [&](CurrencyItem& item, size_t) {
    item.Init(static_cast<int32_t>(cost->MoneyType), static_cast<int32_t>(cost->MoneyCnt));
  });
  m_textTreasureInfo->SetText(G::R(TextDefine::LabelId21180306) + std::to_string(cost->ItemCnt));
}

// Marks are only added: the found list never shrinks within a hunt.
void MysticalTreasureMainUI::OnTreasureAwardChanged() {
  for (const auto& found : Hunt().AwardTreasureList()) {
    for (TreasureItem* cell : m_treasureItems) {
      if (cell->CellId() == static_cast<int32_t>(found.CellID)) cell->ShowAwardTips(true);
    }
  }
}

void MysticalTreasureMainUI::OnTurntablePrepare() {
  // Converts the 1-based cell id to an index: cell 5 gives index 4. Before any find the id is -1,
  // which gives -2 and is turned away by the range check below, so the wheel does not start.
  m_targetIndex = Hunt().GetAwardCellId() - 1;
  if (m_targetIndex < 0 || m_targetIndex >= static_cast<int32_t>(m_treasureItems.size())) return;
  SetWheelTurning();
}

void MysticalTreasureMainUI::SetWheelTurning() {
  m_isTurning = true;
  const auto cells = static_cast<int32_t>(m_treasureItems.size());
  const int32_t start = ZavUtil::RandomRangeInt(0, cells);
  // Lights the random starting cell at once; the steps built next lead from it to the target.
  SetPosition(start);
  m_pieceList = BuildWheelSteps(cells, start, m_targetIndex, kPace);
  // Both the step index and the clock restart here, otherwise a second find would continue from
  // the end of the previous turn.
  m_playIdx = 0;
  m_time = 0;
}

void MysticalTreasureMainUI::OnUpdate() { PlayTuringAnimAnimation(); }

void MysticalTreasureMainUI::PlayTuringAnimAnimation() {
  if (!m_isTurning) return;
  m_time += GameTime::deltaTime;
  // Plays at most one step per frame and then restarts the clock from zero. If a step waits 0.1
  // seconds and a frame takes 0.35, one step is shown and the extra time is dropped, so a slow
  // frame lengthens the turn instead of skipping cells.
  if (m_playIdx < m_pieceList.size()) {
    const WheelStep& step = m_pieceList[m_playIdx];
    if (m_time < step.waitTime) return;
    m_time = 0;
    SetPosition(step.index);
    ++m_playIdx;
    return;
  }
  // Reached on the first frame after the last step; from here the buttons work again.
  m_isTurning = false;
  // Each prize is shown once: UpdateBootyAward resets this state and the next line sets it.
  if (Hunt().IsAwardUpdate()) return;
  Hunt().SetAwardState();
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(Hunt().AwardList(), false, false, AdType::AD_TYPE_SIGN);
  // The found list may already hold the new cell while the wheel turns, so its mark waits until
  // now to avoid giving the result away.
  OnTreasureAwardChanged();
}

void MysticalTreasureMainUI::SetPosition(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(m_treasureItems.size())) {
    m_treasureItems[static_cast<size_t>(index)]->SetSelectAlpha();
  }
}

void MysticalTreasureMainUI::OnClickFind() { MysticalTreasureNetMgr::Instance().HandleTreasureFindReq(); }

// ---- the rules window

std::vector<CellChance> MysticalTreasureRuleUI::Cells() const {
  std::vector<CellChance> cells;
  // Iterates by reference because the stored pointers lead into the manager's own list; a copied
  // cell would leave them dangling. They hold until the next configuration push replaces that
  // list.
  for (const auto& cell : Hunt().ConfigList())
    cells.push_back({.rewards = &cell.BootyAwardList, .showRate = cell.ShowRate});
  return cells;
}

// ---- controller

void MysticalTreasureMainUIController::RegUIMessage() {
  // Listening here keeps the window itself free of red dot handling. The event comes only from a
  // window that filled its cells.
  AddEventListener(IMysticalTreasureUI_Event::OnTreasureUICreated, this,
                   [] { MysticalTreasureDataMgr::Instance().SetRedViewed(true); });
}

}  // namespace LumoGame
