/*
 * Lists the cellar's gift offers and sends a tap on one to the charge or the free claim, depending
 * on the price. Each offer pairs two sources: purchase counts from the cellar data, and name,
 * price and contents from the shop data. The window redraws its rows whenever either source
 * reports a change, and each row keeps the entry and price it was drawn with for the later tap.
 */
#include "GameLogic/modes/fiveelementcellar/FiveElementBuyGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarDataMgr.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void FiveElementBuyGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectAwardParent, "ScrollView/Viewport/m_rectAwardParent");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_textLimtTimes, "m_textLimtTimes");
  // The button's path is bound twice, as a node for its Selectable and as an image for the grey
  // state; the label is likewise bound as text and as outline.
  Bind(m_btnBuy, "m_btnBuy");
  Bind(m_imgBuy, "m_btnBuy");
  Bind(m_textGet, "m_btnBuy/m_textGet");
  Bind(m_outLineTxtGet, "m_btnBuy/m_textGet");
  OnClick("m_btnBuy", &FiveElementBuyGiftItem::OnClickBuyBtn);
}

bool FiveElementBuyGiftItem::Buyable() const { return m_entry.BuyCnt < m_entry.LimitCnt; }

void FiveElementBuyGiftItem::SetValue(const net::CSWuXingDungeonGiftData& entry) {
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry.GoodsID);
  // The lookup comes before anything is stored, so the kept entry and price always belong to the
  // same offer.
  if (goods == nullptr) return;
  m_entry = entry;
  m_price = goods->Price;
  m_textTitle->SetText(goods->Name);
  m_textGet->SetText(LocalizationManager::Instance().GiftPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
  // The shared line reads "left", so it counts the purchases still open, never below none.
  m_textLimtTimes->SetText(
      G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, std::max(entry.LimitCnt - entry.BuyCnt, 0), entry.LimitCnt));
  // The one result drives the click state, the label's style and the grey image, so the three
  // can't disagree.
  const bool buyable = Buyable();
  if (auto* button = m_btnBuy->GetComponent<engine::ui::Selectable>()) button->SetInteractable(buyable);
  UICommonCfg::GetConfirmUIBtnIcon(buyable ? ConfirmUIBtnIconType::Confirm : ConfirmUIBtnIconType::IsGray,
                                   *m_outLineTxtGet);
  UISpriteHelper::SetGray(*m_imgBuy, !buyable);
  const std::vector<net::CSBootyAwardItem>& awards = goods->BootyList.AwardItem;
  m_itemReward->SetActive(false);
  // The list is fitted to the number of awards first, so that the index in the loop below matches
  // an icon for each award.
  AdjustIconNum(m_giftRewardItem, awards.size(), &m_rectAwardParent->GetTransform(), m_itemReward);
  for (size_t i = 0; i < awards.size(); ++i) {
    // The template was hidden above, so each icon is switched on explicitly.
    m_giftRewardItem[i]->gameObject()->SetActive(true);
    m_giftRewardItem[i]->InitItem(&awards[i], false);
  }
}

// Paid goods go to the shop's charge; free goods are claimed through the celebration's gift request.
void FiveElementBuyGiftItem::OnClickBuyBtn() {
  // A row that was never filled has no price, so a tap on it does nothing. An empty price is not
  // the same as 0, which marks free goods. The limit is tested here too, not just through the
  // button's state.
  if (!m_price || !Buyable()) return;
  if (*m_price != 0) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(m_entry.GoodsID);
    return;
  }
  ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationBuyGiftReq(m_entry.GoodsID);
}

void FiveElementBuyGiftUI::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_itemTemplate, "m_itemTemplate");
  OnClick("m_btnClose", &FiveElementBuyGiftUI::Close);
}

void FiveElementBuyGiftUI::RegisterEvent() {
  // Both events lead to the same full redraw. A row skipped because its goods were still unknown
  // is therefore filled once the shop data arrive.
  AddUIEvent(IFiveElementCellarUI_Event::UpdtaFiveElemBuyGiftData, &FiveElementBuyGiftUI::RefreshAll);
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &FiveElementBuyGiftUI::RefreshAll);
}

// No rows are drawn here; they appear with the first of the two registered events. The shop data
// are requested on opening so that prices and contents are current.
void FiveElementBuyGiftUI::OnCreate() {
  ShopDataMgr::Instance().UpdateDataFromSrv();
  m_itemTemplate->SetActive(false);
}

void FiveElementBuyGiftUI::RefreshAll() {
  const std::vector<net::CSWuXingDungeonGiftData>& gifts =
      FiveElementCellarDataMgr::Instance().FiveElemShowGiftDataList();
  // The row count follows the offers, and since rows are reused by position, a row may show a
  // different offer after a redraw.
  AdjustIconNum(m_buyGiftItemList, gifts.size(), &m_rectAward->GetTransform(), m_itemTemplate);
  for (size_t i = 0; i < gifts.size(); ++i) {
    m_buyGiftItemList[i]->gameObject()->SetActive(true);
    m_buyGiftItemList[i]->SetValue(gifts[i]);
  }
}

}  // namespace LumoGame
