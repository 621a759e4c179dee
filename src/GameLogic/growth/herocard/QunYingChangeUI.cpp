/*
 * Lists the exchange shop's entries as cards and sends purchases and paid refreshes to the server.
 * The page queries the shop when it is bound; the answer arrives as an event in Refresh, is stored
 * in m_curShopRes and then drives the entries, the chip count, the countdown and the refresh
 * price. A tap on an entry runs from the currency check through a confirm window to the buy
 * request. Nothing is deducted or marked as bought here, so the shown state changes when new data
 * comes in through the events.
 */
#include "GameLogic/growth/herocard/QunYingChangeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IQunYingLuUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameLogic/growth/herocard/CardItem.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int64_t kDaySeconds = 86400;

}  // namespace

// ---- QunYingChangeItem ----

void QunYingChangeItem::ScriptGenerator() {
  Bind(m_tfIconNode, "m_tfIconNode");
  Bind(m_imgCostIcon, "m_imgCostIcon");
  Bind(m_textCostNum, "m_textCostNum");
  Bind(m_goDone, "m_goDone");
  Bind(m_imgDikuang, "m_imgDikuang");
  Bind(m_imgBiankuang, "m_imgBiankuang");
  Bind(m_goNeedQuick, "m_goNeedQuick");
  OnClick("m_btnImagebg", &QunYingChangeItem::OnClickImagebgBtn);
}

// The data is stored first because both calls read m_curItemData. Entries can be refilled by later
// answers, so this has to work on an item that already holds a card.
void QunYingChangeItem::SetValue(const net::CSExchangeShopItemData& data) {
  m_curItemData = data;
  SetCardItem();
  IsDone();
}

void QunYingChangeItem::SetCardItem() {
  if (!m_curItemData) return;
  // Made on the first fill and reused afterwards, so a later SetValue changes what the card shows
  // without stacking a second one on the node.
  if (m_cardItem == nullptr) {
    m_cardItem = CreateWidgetByType<CardItem>(&m_tfIconNode->GetTransform(), true);
    // The card lies over the entry's button: a tap on it reaches the button beneath.
    if (m_cardItem != nullptr) {
      for (auto* graphic : m_cardItem->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
      }
    }
  }
  const CardEntry* card = QunYingDataMgr::Instance().GetCardEntryById(m_curItemData->ItemID);
  // An item id that is no known card leaves the icon and both quality sprites as they were.
  if (card == nullptr || m_cardItem == nullptr) return;
  m_cardItem->SetIcon(card, static_cast<int32_t>(m_curItemData->ItemCnt));
  const auto quality = static_cast<int32_t>(card->Config().Quality);
  UISpriteHelper::Instance().SetSprite(*m_imgDikuang, UICommonCfg::GetCardQualityImgBgName(quality));
  UISpriteHelper::Instance().SetSprite(*m_imgBiankuang, UICommonCfg::GetCardQualityBKName(quality));
}

void QunYingChangeItem::IsDone() {
  if (!m_curItemData) return;
  // With a limit of 3, a BuyCnt of 2 leaves the entry open and 3 closes it; a limit of 0 is done
  // from the start. The result has to be set before the last line of this method, which hides the
  // need mark on finished entries, and OnClickImagebgBtn reads it to ignore taps.
  m_isDone = m_curItemData->BuyCnt >= m_curItemData->BuyLimitCnt;
  m_goDone->SetActive(m_isDone);
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon, UICommonCfg::GetCurrencyIconName(m_curItemData->CurrencyType));
  m_textCostNum->SetText(std::to_string(m_curItemData->CurrencyCount));
  m_goNeedQuick->SetActive(QunYingDataMgr::Instance().IsNeedCardById(m_curItemData->ItemID) && !m_isDone);
}

// Reads the mark's own active flag, so it reflects the last IsDone call; held counts that change
// later do not alter it until the next SetValue.
bool QunYingChangeItem::NeedShown() const { return m_goNeedQuick->ActiveSelf(); }

void QunYingChangeItem::OnClickImagebgBtn() {
  if (!m_curItemData || m_isDone) return;
  // A copy, because the confirm callback runs later, when a new answer may have replaced
  // m_curItemData.
  const auto item = *m_curItemData;
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(item.CurrencyType), item.CurrencyCount,
                                        true)) {
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_QYL_CARD_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_QYL_CARD_EXCHANGE_TIP, item.CurrencyCount,
                         UICommonCfg::GetCurrencyName(item.CurrencyType));
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  // Matches the two SetButtonInfo calls below: index 0 cancels with an empty callback, index 1
  // sends the purchase.
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "Com_btn_001", {});
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "Com_btn_007", [item] {
    ShopNetMsgMgr::Instance().ExchangeShopBuyReq(item.ExchangeShopItemNO, QunYingChangeUI::kShopType, 1);
  });
  param.m_showOnceTag = "QunYingChange";
  param.m_showOnceText = G::R(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
  param.m_defaultIsOn = false;
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// ---- QunYingChangeUI ----

void QunYingChangeUI::ScriptGenerator() {
  Bind(m_textCurSuipian, "m_textCurSuipian");
  Bind(m_imgCurSuipian, "m_imgCurSuipian");
  Bind(m_tfContent, "m_tfContent");
  Bind(m_itemChangeItem, "m_itemChangeItem");
  Bind(m_textNextRefreshTime, "m_textNextRefreshTime");
  Bind(m_imgRefreshCost, "m_imgRefreshCost");
  Bind(m_textRefreshCost, "m_textRefreshCost");
  m_itemChangeItem->SetActive(false);
  OnClick("m_btnRefresh", &QunYingChangeUI::OnClickRefreshBtn);
}

void QunYingChangeUI::BindMemberProperty() {
  UISpriteHelper::Instance().SetSprite(
      *m_imgCurSuipian,
      UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_CARDCHIP)));
  // The chips come from QunYingDataMgr and can be shown at once; the entries, countdown and price
  // stay unfilled until the query is answered.
  SetSuiPian();
  ShopNetMsgMgr::Instance().QueryExchangeShopReq(kShopType);
}

void QunYingChangeUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnExchangeShopChange, &QunYingChangeUI::Refresh);
  AddUIEvent(IQunYingLuUI_Event::RefreshCardChip, &QunYingChangeUI::SetSuiPian);
}

// Answers of other shop types are not this page's.
void QunYingChangeUI::Refresh(const net::CSQueryExchangeShopRes& res) {
  if (res.Type != kShopType) return;
  // Stored before the setters run: SetShopItems and SetRefrshTime dereference m_curShopRes and
  // rely on this order.
  m_curShopRes = res;
  SetShopItems();
  SetSuiPian();
  SetRefrshTime();
  SetRefreshCost();
}

void QunYingChangeUI::SetSuiPian() {
  m_textCurSuipian->SetText(std::to_string(QunYingDataMgr::Instance().CardChipNum()));
}

void QunYingChangeUI::SetShopItems() {
  const auto& items = m_curShopRes->ExchangeShopData.AllItemData.ExchangeShopItemData;
  FillList(m_shopChangeItems, items.size(), &m_tfContent->GetTransform(), m_itemChangeItem,
           [&](QunYingChangeItem& item, size_t i) { item.SetValue(items[i]); });
}

void QunYingChangeUI::SetRefrshTime() {
  m_inited = true;
  const auto today = static_cast<int64_t>(TimeUtil::GetServerTodaySeconds(false));
  const int64_t at = m_curShopRes->RefreshTime;
  // A RefreshTime of 0 means counting to the end of the day: with today at 80000 the result is
  // 86400 - 80000 = 6400. Otherwise today is subtracted from the given time, so 82800 gives 2800.
  m_recoverTime = at == 0 ? kDaySeconds - today : at - today;
  // A later answer just resets m_recoverTime while the running timer carries on; a second timer
  // would lower the count twice as fast. The direct call fills the text without waiting for the
  // first tick and already takes one off, so 6400 is first shown as 6399.
  if (!m_gameTimer) {
    UpdateTime();
    m_gameTimer = AddLoopTimer(1, &QunYingChangeUI::UpdateTime);
  }
}

// Counts down before testing: from 2 a tick shows 1, and the next reaches 0, stops the timer and
// leaves the last text standing. Once OnDestroy has cleared m_inited, a tick goes straight to the
// stop and touches no text.
void QunYingChangeUI::UpdateTime() {
  if (m_inited) {
    --m_recoverTime;
    if (m_recoverTime > 0) {
      m_textNextRefreshTime->SetText(
          G::R(TextDefine::LabelId21180127, TimeUtil::GetFormatTimeAuto(static_cast<double>(m_recoverTime), " : ")));
      return;
    }
  }
  StopTimer();
}

void QunYingChangeUI::StopTimer() { KillTimer(m_gameTimer); }

void QunYingChangeUI::SetRefreshCost() {
  // RefreshCount selects the price row, so the price can change with the number of refreshes.
  // Without an answer a count of 0 is looked up.
  const uint32_t count = m_curShopRes ? m_curShopRes->ExchangeShopData.RefreshCount : 0;
  const auto* row = ShopConfigMgr::Instance().GetExchangeShopRefrshCfg(kShopType, count);
  if (row == nullptr) return;
  UISpriteHelper::Instance().SetSprite(*m_imgRefreshCost, UICommonCfg::GetCurrencyIconName(row->CurrencyType));
  m_textRefreshCost->SetText(std::to_string(row->CostCount));
}

void QunYingChangeUI::OnClickRefreshBtn() {
  if (!m_curShopRes) return;
  // Looks up the row by the same key as SetRefreshCost, so the amount checked is the one
  // displayed. The request itself carries just the shop type.
  const auto* row =
      ShopConfigMgr::Instance().GetExchangeShopRefrshCfg(kShopType, m_curShopRes->ExchangeShopData.RefreshCount);
  if (row == nullptr) return;
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(row->CurrencyType), row->CostCount, true)) {
    ShopNetMsgMgr::Instance().ExchangeShopRefreshReq(kShopType);
  }
}

}  // namespace LumoGame
