/*
 * Lists the value gift bags on offer and starts the purchase of one. InitPanel rebuilds the page
 * from a fresh copy of the bags: it sorts them, passes them through the row-order helper and fills
 * a row for each. Remaining decides both the sort and whether a row can be bought, so the two
 * agree. A purchase only sends a request; the rows change when a shop or charge event runs
 * InitPanel again.
 */
#include "GameLogic/commerce/welfare/pages/SuperCashGiftUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

using ResDef::TextDefine;

// Callers must keep an empty result apart from 0: empty means the bag can be bought without end, 0
// that it is sold out.
std::optional<int32_t> SuperCashGiftUI::Remaining(const GiftBagData& bag) {
  return ShopDataMgr::Instance().HisLimitLeft(static_cast<int32_t>(bag.GoodsID), bag.HisLimitNum);
}

void SuperCashGiftUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_textZhekou, "ImageTitle/Image/m_textZhekou");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textCostValue, "BtnNode/m_btnGet/m_textCostValue");
  Bind(m_textBeforeCostValue, "BtnNode/costNode/m_textBeforeCostValue");
  m_goRewardItem->SetActive(false);
  OnClick("BtnNode/m_btnGet", &SuperCashGiftUIItem::OnClickGetBtn);
}

void SuperCashGiftUIItem::SetValue(const GiftBagData& bag) {
  // Kept as a copy because the bag passed in lives in InitPanel's local vector, which is gone by
  // the time of a click.
  m_curData = bag;
  m_textTitle->SetText(bag.Name);
  // The figure is the tenths of the price paid; on its own it reads as nothing, so it carries the words that the
  // level gifts' discount reads with: "6/10 price".
  m_textZhekou->SetText(G::R(TextDefine::LabelId21180062, lumo::Format("{0}", bag.GreatValue / 10.0)));
  // A value bag's first display price is its price before the discount, struck through above the button, which
  // shows the price paid in the home money: the display prices would put the former price there.
  const std::string price = G::R(TextDefine::ID_LABEL_SHOP_MONEY, bag.Price);
  const std::string before = LocalizationManager::Instance().FormerPriceText(bag.ShowPrice1);
  m_textCostValue->SetText(price);
  m_textBeforeCostValue->SetText(before);
  // The former price is hidden when there is none or when it reads the same as the price paid; the
  // finished texts are compared, not the amounts.
  m_textBeforeCostValue->GetNode().SetActive(!before.empty() && before != price);
  auto& beforeRect = engine::ui::RectTransform::Of(m_textBeforeCostValue->GetNode());
  // Fits the width to the text and keeps the height. It has to follow SetText, since the preferred
  // width depends on the text now set.
  beforeRect.SetSizeDelta({m_textBeforeCostValue->PreferredWidth(), beforeRect.SizeDelta().y});
  // A bag without a lifetime limit sells without end and shows no count.
  const std::optional<int32_t> left = SuperCashGiftUI::Remaining(bag);
  m_textProgress->GetNode().SetActive(left.has_value());
  if (left) m_textProgress->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, *left, bag.HisLimitNum));
  // With 2 of 5 left the bag sells; with 0 left the button turns grey and a click brings the limit
  // message instead of a request.
  m_isCanBuy = !left || *left > 0;
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
  const auto& awards = bag.BootyList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](RewardItem& item, size_t i) {
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
             item.InitItem(&show, false, true);
           });
}

void SuperCashGiftUIItem::OnClickGetBtn() {
  if (!m_curData) return;
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  ShopNetMsgMgr::Instance().ChargeCheckReq(m_curData->GoodsID);
}

void SuperCashGiftUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
}

void SuperCashGiftUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &SuperCashGiftUI::InitPanel);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &SuperCashGiftUI::InitPanel);
}

void SuperCashGiftUI::OnCreate() {
  // InitPanel below does not wait for this update; it fills the rows with the data at hand, and a
  // later shop or charge event fills them again.
  ShopDataMgr::Instance().UpdateDataFromSrv();
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::ChaoZhiLiBao));
  // Without an activity entry the countdown is started with 0 seconds.
  const int64_t left = entry == nullptr ? 0 : static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  StartCountdown(m_textTime, left, TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                 TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  InitPanel();
}

void SuperCashGiftUI::SortList(std::vector<GiftBagData>& list) {
  std::stable_sort(list.begin(), list.end(), [](const GiftBagData& a, const GiftBagData& b) {
    // An empty optional never equals 0, so a bag without a limit counts as in stock here.
    const bool outA = Remaining(a) == 0;
    const bool outB = Remaining(b) == 0;
    // With a sold-out bag at SortVal 1, one in stock at 2 and an unlimited one at 3, the order
    // becomes 2, 3, 1. Equal values keep their incoming order, as the sort is stable.
    if (outA != outB) return outB;
    return a.SortVal < b.SortVal;
  });
}

void SuperCashGiftUI::InitPanel() {
  // A local copy, so sorting leaves the manager's data as it is.
  std::vector<GiftBagData> bags = WelfareDataMgr::Instance().GetChaozhiGiftData();
  SortList(bags);
  // Comes after the sort and before FillList, because the rows are filled by index from bags as it
  // stands after this call. Goods are told apart by GoodsID, not by position.
  m_rowOrder.Arrange(bags, [](const GiftBagData& bag) { return bag.GoodsID; }, *m_tfContent);
  FillList(m_giftUIItem, bags.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](SuperCashGiftUIItem& item, size_t i) { item.SetValue(bags[i]); });
}

}  // namespace LumoGame
