/*
 * Sells a daily bundle through the shop and hands out a free box beside it. Two sources feed the
 * page: the gift's configuration and today's counts come from WelfareDataMgr, the price from
 * ShopDataMgr, and each has its own event. Refresh sets the buttons and the bundle slots, while
 * SetGoodPrice touches only the price label. Clicks send requests and leave the local counts
 * alone, so the page changes when the data events arrive.
 */
#include "GameLogic/commerce/welfare/pages/DailySuperValueGiftUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

void DailySuperValueGiftUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_btnToCharge, "Image/BtnNode/m_btnToCharge");
  Bind(m_textGet, "Image/BtnNode/m_btnToCharge/m_textGet");
  Bind(m_imgBox, "Image/m_btnToFree/m_imgBox");
  OnClick("Image/BtnNode/m_btnToCharge", &DailySuperValueGiftUI::OnClickBuy);
  OnClick("Image/m_btnToFree", &DailySuperValueGiftUI::OnClickFree);
  OnClick("LimitTime/m_btnQuestion", &DailySuperValueGiftUI::OnClickQuestion);
}

void DailySuperValueGiftUI::BindMemberProperty() {
  // The order matters: Refresh puts bundle entry i into slot i, so the first reward lands in
  // m_itemOne.
  constexpr const char* kSlots[kBundleSize] = {"Image/m_itemOne", "Image/m_itemTwo", "Image/m_itemThree",
                                               "Image/m_itemFour"};
  for (size_t i = 0; i < kBundleSize; ++i) m_giftItem[i] = CreateWidget<SuperRewardItem>(kSlots[i], true);
}

void DailySuperValueGiftUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdateDailySuperValueGiftData, &DailySuperValueGiftUI::Refresh);
  // The goods can arrive after the page has opened, so the price is set again whenever the shop
  // data changes.
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &DailySuperValueGiftUI::SetGoodPrice);
}

void DailySuperValueGiftUI::OnCreate() {
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::DailySuperValueGift));
  if (entry != nullptr) {
    StartCountdown(m_textTime, static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds(),
                   TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                   TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  }
  Refresh();
  // Without the goods the shop is asked for them, and its data event sets the price.
  if (ShopDataMgr::Instance().GetGoodInfo(WelfareDataMgr::Instance().DailySuperValueGiftCfg().GoodID) == nullptr) {
    ShopDataMgr::Instance().UpdateDataFromSrv();
  } else {
    SetGoodPrice();
  }
}

void DailySuperValueGiftUI::SetButtonState() {
  const auto& data = WelfareDataMgr::Instance();
  m_isBuy = data.DailySuperValueGiftData().TodayBuyNum == data.DailySuperValueGiftCfg().DailyLimitBuyCnt;
  UISpriteHelper::SetGray(*m_btnToCharge, m_isBuy);
  // The box is grayed once today's data says the free reward was taken, the same flag that stops
  // OnClickFree.
  UISpriteHelper::SetGray(*m_imgBox, data.DailySuperValueGiftData().IsAwardFreeBooty != 0);
}

void DailySuperValueGiftUI::Refresh() {
  const auto& data = WelfareDataMgr::Instance();
  // Without a configuration the limit and the bundle have nothing to be read from, so buttons and
  // slots are left as they are.
  if (!data.HasDailySuperValueGiftCfg()) {
    ZLogger::Warning("super value gift config is null");
    return;
  }
  // This must come before the loop, because it sets m_isBuy, which the slots below take as their
  // state.
  SetButtonState();
  const auto& bundle = data.DailySuperValueGiftCfg().ChargeBootyAwardList.AwardItem;
  for (size_t i = 0; i < kBundleSize; ++i) {
    if (m_giftItem[i] == nullptr) continue;
    // The layout has a fixed place for each of kBundleSize rewards, so the bundle is shown whole
    // or not at all. A list of 3 hides all four slots, and bundle[i] is read only when the size
    // matches, so the index stays in range.
    const bool shown = bundle.size() == kBundleSize;
    m_giftItem[i]->gameObject()->SetActive(shown);
    if (shown) {
      m_giftItem[i]->SetValue(bundle[i]);
      m_giftItem[i]->SetItemState(m_isBuy);
    }
  }
}

int32_t DailySuperValueGiftUI::GetGoodPrice(uint32_t goodsId) {
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(goodsId);
  // The value -1 stands for goods the shop does not know, which keeps them apart from goods priced
  // at 0.
  return goods == nullptr ? -1 : goods->Price;
}

// Without the goods the label stays as it is.
void DailySuperValueGiftUI::SetGoodPrice() {
  const net::CSGoodsInfoEntry* goods =
      ShopDataMgr::Instance().GetGoodInfo(WelfareDataMgr::Instance().DailySuperValueGiftCfg().GoodID);
  if (goods == nullptr) return;
  m_textGet->SetText(LocalizationManager::Instance().MoneyShowText(G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price),
                                                                   goods->ShowPrice1, goods->ShowPrice2));
}

void DailySuperValueGiftUI::OnClickBuy() {
  const auto& data = WelfareDataMgr::Instance();
  // With a limit of 1 and 1 already bought, the click ends here. The counts are read at the click
  // rather than from m_isBuy, so they are as new as the data itself.
  if (data.DailySuperValueGiftData().TodayBuyNum >= data.DailySuperValueGiftCfg().DailyLimitBuyCnt) return;
  // This only asks the shop to check the charge; the bought count is not raised here, so the
  // button does not gray until new gift data arrives.
  ShopNetMsgMgr::Instance().ChargeCheckReq(data.DailySuperValueGiftCfg().GoodID);
}

void DailySuperValueGiftUI::OnClickFree() {
  // A second click after the reward was recorded sends nothing; until then the flag is unchanged,
  // as the request does not set it here.
  if (WelfareDataMgr::Instance().DailySuperValueGiftData().IsAwardFreeBooty != 0) return;
  WelfareNetMgr::Instance().SendGetDailySuperValueFreeGiftReq();
}

void DailySuperValueGiftUI::OnClickQuestion() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_SUPER_GIFT_CONTENT));
}

}  // namespace LumoGame
