/*
 * Runs two windows that get their data in different ways. The record window asks the server in
 * Init and draws its lines when the answer arrives as an event. The gift window draws its offers
 * from XianYuanDataMgr when it is created and afterwards only updates its buttons. Both fit their
 * lists to the data with AdjustIconNum and a hidden template before they fill them.
 */
#include "GameLogic/modes/xianyuan/XianYuanRecordUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/xianyuan/RecordItem.h"
#include "GameLogic/modes/xianyuan/XianYuanDataMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanNetMgr.h"

namespace LumoGame {

// ---- XianYuanRecordUI ----

void XianYuanRecordUI::ScriptGenerator() {
  Bind(m_rectContent, "m_scroll/Viewport/m_rectContent");
  Bind(m_itemTemplate, "m_scroll/Viewport/m_rectContent/m_itemTemplate");
  Bind(m_goEmptyTip, "m_goEmptyTip");
  OnClick("m_btnClose", &XianYuanRecordUI::Close);
  // The template lies among the lines in the content node and would show as an empty line if left
  // active.
  m_itemTemplate->SetActive(false);
}

void XianYuanRecordUI::RegisterEvent() {
  // The event brings the whole answer as its argument, which Refresh takes directly.
  AddUIEvent(IXianYuanMainUI_Event::UpdateXianYuanRecord, &XianYuanRecordUI::Refresh);
}

void XianYuanRecordUI::Init() {
  // The tip stays hidden until the answer is known, so that a pending request does not look like
  // an empty history.
  m_goEmptyTip->SetActive(false);
  XianYuanNetMgr::Instance().GetXianYuanRecordReq();
}

void XianYuanRecordUI::Refresh(const net::CSGetXianYuanRecordRes& res) {
  if (res.RecordCnt() == 0) {
    m_goEmptyTip->SetActive(true);
    // Fitting the list to 0 removes the lines of an earlier answer. The early return also skips
    // the request that clears the mark.
    AdjustIconNum(m_itemList, 0, &m_rectContent->GetTransform(), m_itemTemplate);
    return;
  }
  m_goEmptyTip->SetActive(false);
  // The answer is const, so a copy is sorted. The stable sort keeps the server's order for equal
  // times: 50, 80a, 80b becomes 80a, 80b, 50.
  std::vector<net::CSXianYuanBattleRecordEntry> records = res.RecordList;
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.RecordTime > b.RecordTime; });
  // The list must have one line per record before the loop below indexes it.
  AdjustIconNum(m_itemList, records.size(), &m_rectContent->GetTransform(), m_itemTemplate);
  for (size_t i = 0; i < records.size(); ++i) m_itemList[i]->Refresh(records[i]);
  XianYuanNetMgr::Instance().XianYuanClearRedNodeReq(net::XianYuanRedNodeType::XIANYUAN_RED_NODE_TYPE_RECORD);
}

// ---- XianYuanBuyGiftUI ----

void XianYuanBuyGiftUI::ScriptGenerator() {
  Bind(m_btnFreeGift, "free/m_btnFreeGift");
  Bind(m_goFreeGiftContent, "free/m_goFreeGiftContent");
  Bind(m_itemGift, "free/m_goFreeGiftContent/m_itemGift");
  Bind(m_btnBuyGift, "paid/m_btnBuyGift");
  Bind(m_textMoneyCount, "paid/m_btnBuyGift/m_textMoneyCount");
  Bind(m_goBuyGiftContent, "paid/m_goBuyGiftContent");
  OnClick("m_btnClose", &XianYuanBuyGiftUI::Close);
  OnClick("free/m_btnFreeGift", &XianYuanBuyGiftUI::OnClickFreeGiftBtn);
  OnClick("paid/m_btnBuyGift", &XianYuanBuyGiftUI::OnClickBuyGiftBtn);
  // This one template lies in the free gift's content but also serves the paid gift's rewards.
  m_itemGift->SetActive(false);
}

void XianYuanBuyGiftUI::RegisterEvent() {
  AddUIEvent(IXianYuanMainUI_Event::UpdateXianYuanGiftData, &XianYuanBuyGiftUI::RefreshBtn);
}

// Offers are drawn once here; the only event the window listens to leads to RefreshBtn.
void XianYuanBuyGiftUI::OnCreate() {
  Refresh();
  RefreshBtn();
}

void XianYuanBuyGiftUI::Refresh() {
  for (const auto& offer : XianYuanDataMgr::Instance().XianYuanGiftCfg().CfgList) {
    // A price of 0 marks the free gift. Each kind has a single list and parent, so a later offer
    // of the same kind replaces an earlier one: of paid offers at 100 and 300, the one at 300
    // stays.
    const bool paid = offer.MoneyCnt != 0;
    auto& list = paid ? m_buyGiftItemList : m_freeGiftItemList;
    engine::Node* parent = paid ? m_goBuyGiftContent : m_goFreeGiftContent;
    if (paid) m_textMoneyCount->SetText(std::to_string(offer.MoneyCnt));
    const auto& rewards = offer.BootyAwardList.AwardItem;
    AdjustIconNum(list, rewards.size(), &parent->GetTransform(), m_itemGift);
    for (size_t j = 0; j < rewards.size(); ++j) {
      list[j]->InitItem(&rewards[j]);
      list[j]->SetDefalutCB(rewards[j]);
    }
  }
}

void XianYuanBuyGiftUI::RefreshBtn() {
  const auto& data = XianYuanDataMgr::Instance();
  for (uint32_t giftId : data.XianYuanGiftData().BuyGiftList) {
    // The bought list holds ids only, so the offer is looked up for its price, which tells which
    // button to grey. Nothing here turns a button back.
    const net::CSXianYuanGiftCfgEntry* offer = data.GetXianYuanGiftCfgEntry(giftId);
    if (offer == nullptr) continue;  // an offer no longer listed names no button
    SetGray(offer->MoneyCnt != 0 ? *m_btnBuyGift : *m_btnFreeGift, true);
  }
}

void XianYuanBuyGiftUI::SetGray(engine::Node& button, bool gray) { UISpriteHelper::SetGray(button, gray); }

// The server decides whether a gift was bought already.
void XianYuanBuyGiftUI::OnClickFreeGiftBtn() {
  for (const auto& offer : XianYuanDataMgr::Instance().XianYuanGiftCfg().CfgList) {
    // Every free offer in the list is requested, not just the one drawn last.
    if (offer.MoneyCnt == 0) XianYuanNetMgr::Instance().XianYuanBuyGiftReq(offer.GiftID);
  }
}

void XianYuanBuyGiftUI::OnClickBuyGiftBtn() {
  for (const auto& offer : XianYuanDataMgr::Instance().XianYuanGiftCfg().CfgList) {
    if (offer.MoneyCnt == 0) continue;
    // The price is checked before sending, so an offer the role cannot pay for causes no request.
    if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(offer.MoneyType), offer.MoneyCnt, true)) {
      XianYuanNetMgr::Instance().XianYuanBuyGiftReq(offer.GiftID);
    }
  }
}

}  // namespace LumoGame
