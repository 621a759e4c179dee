/*
 * Fills a page of tiered gifts and carries out taking one. InitPanel sorts the tier list held by
 * WelfareDataMgr and hands each tier to a row's SetValue, which keeps a copy and works out from
 * the purchase count what the row shows and whether it can be bought. A click enters OnClickGetBtn
 * and goes straight to Buy, or, for a free tier with an advertisement to show, through ShowAd and
 * OnAdWatchNotify to Buy. Buy only sends a request; the rows are redrawn when the
 * UpdataLevelLimitGift event runs InitPanel again.
 */
#include "GameLogic/commerce/welfare/pages/SuperGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The function id that OnFirstVisible passes to OnFuncOpen.
constexpr int32_t kFuncActivity = 305;

// The advertisement's extra text: its type and the tier it pays for.
std::string AdExtra(uint32_t dangWei) {
  // The type goes in as text and the tier as a number. If serializing yields nothing, the caller
  // gets an empty string.
  ZJsonData extra;
  extra.AddDictData("Extra", std::to_string(static_cast<int32_t>(AdType::AD_TYPE_ACTIVITY)));
  extra.AddDictData("Param1", static_cast<int32_t>(dangWei));
  return ZJson::Serialize(extra).value_or("");
}

}  // namespace

// ---- SuperGiftUIItem ----

void SuperGiftUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_imgCostType, "costNode/m_imgCostType");
  Bind(m_textCostValue, "costNode/m_textCostValue");
  Bind(m_goFreeRedDot, "RedNoteGo/m_tfRedNode/m_goFreeRedDot");
  Bind(m_goDiscountRedDot, "RedNoteGo/m_tfRedNode/m_goDiscountRedDot");
  Bind(m_textDiscount, "RedNoteGo/m_tfRedNode/m_goDiscountRedDot/m_textDiscount");
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &SuperGiftUIItem::OnClickGetBtn);
}

void SuperGiftUIItem::RegisterEvent() { AddUIEvent(IADLogic_Event::AdWatchNotify, &SuperGiftUIItem::OnAdWatchNotify); }

// Rows are filled again on each update and may then show a different tier, so visibility, grey
// state and colour are set both ways here, not only switched on.
void SuperGiftUIItem::SetValue(const net::CSLevelLimitGiftCfgEntry& tier) {
  m_curGiftData = tier;
  m_textTitle->SetText(tier.Title);
  // A free tier names no currency: it reads "Free" without a price.
  const bool free = tier.CurrencyCnt == 0;
  m_imgCostType->GetNode().SetActive(!free);
  UISpriteHelper::Instance().SetSprite(
      *m_imgCostType, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(tier.CurrencyType), false));
  m_textCostValue->SetText(free ? G::R(TextDefine::ID_LABEL_AD_FREE) : std::to_string(tier.CurrencyCnt));
  const uint32_t bought = WelfareDataMgr::Instance().GetBuyCntByDangwei(tier.DangWei);
  // The comparison comes before the subtraction because left is unsigned. With MaxBuyCnt 3 and 1
  // bought, left is 2; with 4 bought it is 0, where 3 - 4 would wrap to a huge number.
  const uint32_t left = bought < tier.MaxBuyCnt ? tier.MaxBuyCnt - bought : 0;
  m_textProgress->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, left, tier.MaxBuyCnt));
  // OnClickGetBtn relies on this flag, so a click is judged by the counts of the last fill, not by
  // a fresh lookup.
  m_isCanBuy = bought < tier.MaxBuyCnt;
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
  UISpriteHelper::SetGray(*m_imgCostType, !m_isCanBuy);
  // The price sits on the dark row, not on the button: light gold (jade when free), grey once sold out.
  m_textCostValue->SetColor(!m_isCanBuy ? engine::tpl::theme::kGrey
                            : free      ? engine::tpl::theme::kJade
                                        : engine::tpl::theme::kGold);
  const auto& awards = tier.BootyAwardList.AwardItem;
  // One icon per award. The lambda runs with an index into awards, so the order of the icons
  // follows the order of the tier's award list.
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& item, size_t i) {
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
             item.InitItem(&show);
             item.SetDefalutCB(awards[i]);
           });
  m_textDiscount->SetText(G::R(TextDefine::LabelId21180062, lumo::Format("{0}", tier.Discount)));
  // At most one of the two dots is lit: the free one at price 0, the discount one at any other
  // price, and neither once the tier is sold out.
  m_goFreeRedDot->SetActive(m_isCanBuy && tier.CurrencyCnt == 0);
  m_goDiscountRedDot->SetActive(m_isCanBuy && tier.CurrencyCnt != 0);
}

bool SuperGiftUIItem::FreeDotShown() const { return m_goFreeRedDot->ActiveSelf(); }
bool SuperGiftUIItem::DiscountDotShown() const { return m_goDiscountRedDot->ActiveSelf(); }

// The checks run from the general to the particular: activity closed, row not yet filled, tier
// sold out. The first and the last answer with a tip; an unfilled row ignores the click.
void SuperGiftUIItem::OnClickGetBtn() {
  if (!WelfareDataMgr::Open(WelfareActivity::LevelLimitGift)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (!m_curGiftData) return;
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // A free tier goes through an advertisement only when one can be shown. Otherwise it falls
  // through to Buy like a priced tier, with a cost of 0.
  if (m_curGiftData->CurrencyCnt == 0 && AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_ACTIVITY)) {
    // Noted before ShowAd, so that a notification arriving during that call already finds the
    // pending tier.
    m_adPending = m_curGiftData->DangWei;
    AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_ACTIVITY, AdExtra(m_curGiftData->DangWei), false);
    return;
  }
  Buy();
}

// Needs m_curGiftData to be set, since it is dereferenced without a test; both callers check it
// first. Nothing is sent when the currency check fails, and no local count is changed here.
void SuperGiftUIItem::Buy() {
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_curGiftData->CurrencyType),
                                       m_curGiftData->CurrencyCnt, true)) {
    WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(m_curGiftData->DangWei);
  }
}

// Only the advertisement this row started, for a free tier, buys it: another feature's advertisement of the same
// type carries its own parameter.
void SuperGiftUIItem::OnAdWatchNotify(AdType adType, int32_t param) {
  if (adType != AdType::AD_TYPE_ACTIVITY || !m_adPending || !m_curGiftData) return;
  const uint32_t tier = *m_adPending;
  // A negative parameter is refused before the cast, which would turn -1 into 4294967295. With
  // tier 2 pending, only parameter 2 passes, and only while this row still shows tier 2.
  if (param < 0 || static_cast<uint32_t>(param) != tier || tier != m_curGiftData->DangWei) return;
  // Cleared before buying, so a repeated notification for the same advertisement does not send a
  // second request.
  m_adPending.reset();
  // The price is read again because the row's data may have been refilled while the advertisement
  // ran.
  if (m_curGiftData->CurrencyCnt == 0) Buy();
}

// ---- SuperGiftUI ----

void SuperGiftUI::ScriptGenerator() {
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
  OnClick("LimitTime/btnGo/m_btnViewRule", &SuperGiftUI::OnRule);
}

void SuperGiftUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdataLevelLimitGift, &SuperGiftUI::InitPanel); }

// Without an activity entry the countdown starts with 0 seconds left; otherwise it gets the end
// time minus the server's clock, not the device's.
void SuperGiftUI::OnCreate() {
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::LevelLimitGift));
  const int64_t left = entry == nullptr ? 0 : static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  SetCountdownLabel(Lookup("LimitTime/m_textEndsLabel"));
  StartCountdown(m_textTime, left, TimeStyle::Auto, ResDef::TextDefine{}, TextDefine::LabelId21180059);
  InitPanel();
}

void SuperGiftUI::OnFirstVisible() {
  GameEvent::Get<IFuncOpenLogic>()->OnFuncOpen(static_cast<ResDef::FuncType>(kFuncActivity));
}

// Sorts in place. The purchase counts are looked up through the lambda while sorting, so the order
// reflects the data manager's state at the time of the call.
void SuperGiftUI::SortList(std::vector<net::CSLevelLimitGiftCfgEntry>& list) {
  const auto& data = WelfareDataMgr::Instance();
  SortLevelLimitGiftTiers(list, [&](auto tier) { return data.GetBuyCntByDangwei(tier); });
}

void SuperGiftUI::InitPanel() {
  // This is a reference, so the sort reorders the data manager's own list and the rows are then
  // filled in that same order.
  auto& list = WelfareDataMgr::Instance().LevelLimitGiftCfgs();
  SortList(list);
  FillList(m_superGiftUIItem, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](SuperGiftUIItem& item, size_t i) { item.SetValue(list[i]); });
}

void SuperGiftUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_SUPERGIFT_RULE));
}

}  // namespace LumoGame
