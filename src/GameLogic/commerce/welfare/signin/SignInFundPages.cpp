/*
 * Runs the super-value fund page and the growth fund page, each with reward cells, totals and a
 * buy button, on one shared base. The base uses Type() to pick the fund's settings, events and
 * purchase flag, while the derived pages supply their layout paths and fill their own lists.
 * Showing a page writes the totals, then the rewards and the button, and finally marks the page as
 * seen. Reward states come from WelfareDataMgr and prices from ShopDataMgr; a cell click only
 * sends a request, and the page is redrawn on the data event.
 */
#include "GameLogic/commerce/welfare/signin/SignInFundPages.h"
#include "GameLogic/framework/config/LocalizationManager.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The reward states this code tells apart. The sort helpers return 0 for a missing record, which
// equals none of them.
constexpr uint8_t kFundRewardClaimed = 1;
constexpr uint8_t kFundRewardClaimable = 2;
constexpr uint8_t kFundRewardWaiting = 3;
constexpr int32_t kDiamondCurrency = 3;

WelfareDataMgr& FundData() { return WelfareDataMgr::Instance(); }

// Claimed entries after all others, then ascending by key.
template <class Entry, class KeyOf, class StateOf>
void SortFundList(std::vector<Entry>& list, KeyOf key, StateOf state) {
  std::stable_sort(list.begin(), list.end(), [&](const Entry& a, const Entry& b) {
    const bool ca = state(key(a)) == kFundRewardClaimed;
    const bool cb = state(key(b)) == kFundRewardClaimed;
    // When just one of the two is claimed, a goes first exactly if b is the claimed one. Keys 1
    // (claimed), 3 and 2 come out as 2, 3, 1.
    if (ca != cb) return cb;
    return key(a) < key(b);
  });
}

uint8_t SuperFundState(int32_t day) {
  const auto* entry = FundData().GetSuperFundAwardDataEntry(day);
  // A day without a record gets 0 and so sorts among the unclaimed ones.
  return entry == nullptr ? 0 : entry->State;
}

uint8_t GrowFundState(int32_t level) {
  const auto* entry = FundData().GetGrowFundAwardDataEntry(level);
  return entry == nullptr ? 0 : entry->State;
}

}  // namespace

// ---- SignInFundRewardItem ----

void SignInFundRewardItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  Bind(m_imgBg, "m_imgBg");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_goCanGet, "m_goCanGet");
  Bind(m_goAwarded, "m_goAwarded");
  Bind(m_goWaitGet, "m_goWaitGet");
}

void SignInFundRewardItem::BindMemberProperty() {
  RewardItem::BindMemberProperty();
  // The icon and the background have separate handlers: the icon claims or else shows the reward's
  // tip, the background only claims.
  OnClick("animeNode", &SignInFundRewardItem::OnClickIcon);
  OnClick("m_imgBg", &SignInFundRewardItem::OnClickBg);
}

// Stores the fund type and the day, by which the later lookups find their record, so it must run
// before SetRewardState. An entry without rewards leaves the icon of a reused cell unchanged.
void SignInFundRewardItem::SetValue(const net::CSSuperFundAwardCfgEntry& entry) {
  m_type = SignInType::SuperValueFund;
  m_curDay = entry.LoginDay;
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_DAY, entry.LoginDay));
  if (!entry.BootyAwardList.AwardItem.empty()) InitItem(&entry.BootyAwardList.AwardItem.front(), false);
}

// The growth counterpart: here the role level is the key, and m_curDay is neither set nor read.
void SignInFundRewardItem::SetValue(const net::CSGrowFundAwardCfgEntry& entry) {
  m_type = SignInType::GrowFund;
  m_curLevel = entry.RoleLevel;
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_SIGN_IN_REACH_LEVEL, entry.RoleLevel));
  if (!entry.BootyAwardList.AwardItem.empty()) InitItem(&entry.BootyAwardList.AwardItem.front(), false);
}

// Reads the record afresh from the manager instead of using m_state, so a click is judged by the
// latest data. An empty result means there is no record, which differs from a record in any state.
std::optional<uint8_t> SignInFundRewardItem::StateRecord() const {
  if (m_type == SignInType::SuperValueFund) {
    const auto* entry = FundData().GetSuperFundAwardDataEntry(m_curDay);
    return entry == nullptr ? std::nullopt : std::optional<uint8_t>(entry->State);
  }
  const auto* entry = FundData().GetGrowFundAwardDataEntry(m_curLevel);
  return entry == nullptr ? std::nullopt : std::optional<uint8_t>(entry->State);
}

// Finds the configuration again by the cell's day or level. The pointer leads into that
// configuration entry, so use it at once and do not keep it.
const net::CSBootyAwardItem* SignInFundRewardItem::FirstAward() const {
  const net::CSBootyAwardList* list = nullptr;
  if (m_type == SignInType::SuperValueFund) {
    if (const auto* cfg = FundData().GetSuperFundAwardCfgEntry(m_curDay)) list = &cfg->BootyAwardList;
  } else if (const auto* cfg = FundData().GetGrowFundAwardCfgEntry(m_curLevel)) {
    list = &cfg->BootyAwardList;
  }
  return list == nullptr || list->AwardItem.empty() ? nullptr : &list->AwardItem.front();
}

void SignInFundRewardItem::SetRewardState() {
  const std::optional<uint8_t> state = StateRecord();
  // Without a record the cell keeps its earlier state and marks.
  if (!state) return;
  m_state = *state;
  // At most one of the three marks is shown; a state outside the three hides them all.
  m_goCanGet->SetActive(m_state == kFundRewardClaimable);
  m_goAwarded->SetActive(m_state == kFundRewardClaimed);
  m_goWaitGet->SetActive(m_state == kFundRewardWaiting);
  // Only an exact match counts as current: on day 5 the cell for day 5 is highlighted, not those
  // for days 1 to 4.
  m_isCurrent = m_type == SignInType::SuperValueFund ? FundData().SuperFundCurDay() == m_curDay
                                                     : FundData().GrowFundCurLevel() == m_curLevel;
  UISpriteHelper::Instance().SetSprite(*m_imgBg, m_isCurrent ? "si_jijin_xuanzhong" : "si_jijin_weixuanzhong");
}

// True means there is room: the answer is the reverse of the equipment data's method of the same
// name. Without player data it is also true, so the claim goes ahead.
bool SignInFundRewardItem::CheckBagIsFull() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr || !player->EquipData().CheckBagIsFull();
}

// True means the click has been dealt with, not that a request was sent. A full bag also returns
// true, which stops OnClickIcon from opening the reward's tip on top of the bag message.
bool SignInFundRewardItem::SendSignInReq() {
  const std::optional<uint8_t> state = StateRecord();
  if (!state || *state != kFundRewardClaimable) return false;
  if (!CheckBagIsFull()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
  } else if (m_type == SignInType::SuperValueFund) {
    WelfareNetMgr::Instance().SendGetSuperValueFundAwardReq(m_curDay);
  } else {
    WelfareNetMgr::Instance().SendGetGrowFundAwardReq(m_curLevel);
  }
  return true;
}

void SignInFundRewardItem::ShowItemTip() {
  const std::optional<uint8_t> state = StateRecord();
  const net::CSBootyAwardItem* award = FirstAward();
  // A claimable reward shows no tip, since a click on it is meant to claim.
  if (state && award != nullptr && *state != kFundRewardClaimable) RewardItemEquip::ClickItemFunc(nullptr, award);
}

void SignInFundRewardItem::OnClickIcon() {
  if (!SendSignInReq()) ShowItemTip();
}

void SignInFundRewardItem::OnClickBg() {
  // The state last drawn decides whether to try; SendSignInReq then checks the current record
  // again. Its result is dropped, so the background never shows a tip.
  if (m_state == kFundRewardClaimable) SendSignInReq();
}

// ---- SignInFundPageBase ----

void SignInFundPageBase::BindCommon(const char* listPath) {
  Bind(m_textPercent, "ActiveImage/m_textPercent");
  Bind(m_imgAllDiamond, "ActivityDiamond/m_imgAllDiamond");
  Bind(m_textAllDiamond, "ActivityDiamond/m_textAllDiamond");
  Bind(m_imgReceiveDiamond, "ActivityDiamond/m_imgReceiveDiamond");
  Bind(m_textReceiveDiamond, "ActivityDiamond/m_textReceiveDiamond");
  // The scroll view's path differs between the two pages, so the caller passes it in. The
  // signed-day label is not bound here, because only the super-value page has one.
  Bind(m_tfContent, listPath);
  Bind(m_btnMoney, "BottomContent/m_btnMoney");
  Bind(m_textMoney, "BottomContent/m_btnMoney/m_textMoney");
  OnClick("BottomContent/m_btnMoney", &SignInFundPageBase::OnClickMoneyBtn);
}

void SignInFundPageBase::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &SignInFundPageBase::OnShopDataChange);
  // Each page listens only to its own fund, so a push for the other one does not redraw it.
  if (Type() == SignInType::SuperValueFund) {
    AddUIEvent(IWelfareUI_Event::UpdateSuperValueFundCfg, &SignInFundPageBase::SetActivityCfg);
    AddUIEvent(IWelfareUI_Event::UpdateSuperValueFundData, &SignInFundPageBase::OnDataChange);
  } else {
    AddUIEvent(IWelfareUI_Event::UpdateGrowFundCfg, &SignInFundPageBase::SetActivityCfg);
    AddUIEvent(IWelfareUI_Event::UpdateGrowFundData, &SignInFundPageBase::OnDataChange);
  }
}

// SetBuyCfg can write a price only once the shop data knows the goods, so that data is requested
// as soon as the page is created.
void SignInFundPageBase::OnCreate() { ShopDataMgr::Instance().UpdateDataFromSrv(); }

void SignInFundPageBase::OnPageShowed(int32_t, int32_t) {
  // The page is filled directly from stored data here, as no event need follow its being shown.
  SetActivityCfg();
  OnDataChange();
  RefreshRed();
}

void SignInFundPageBase::OnDataChange() {
  SetRewards();
  // The label stays null on the growth page.
  if (m_textSignedDay != nullptr) m_textSignedDay->SetText(std::to_string(FundData().SuperFundCurDay()));
  RefreshBuyButtonState();
}

const net::CSFundParamConfig& SignInFundPageBase::Params() const {
  return Type() == SignInType::SuperValueFund ? FundData().AllSuperValueFundCfg().SuperFundParam
                                              : FundData().GrowFundParamCfg();
}

bool SignInFundPageBase::IsBought() const {
  return Type() == SignInType::SuperValueFund ? FundData().IsBuySuperValueFund() : FundData().IsBuyGrowFund();
}

void SignInFundPageBase::SetActivityCfg() {
  const net::CSFundParamConfig& params = Params();
  // A ratio of 500 reads "500%", and a count of 3000 below reads "x3000".
  m_textPercent->SetText(lumo::Format("{0}%", params.ReturnRatio));
  m_textAllDiamond->SetText(lumo::Format("x{0}", params.AllDiamonCnt));
  m_textReceiveDiamond->SetText(lumo::Format("x{0}", params.ReceiveDiamonCnt));
  // The diamond's icon, not its name.
  const std::string icon = UICommonCfg::GetCurrencyIconName(kDiamondCurrency);
  UISpriteHelper::Instance().SetSprite(*m_imgAllDiamond, icon);
  UISpriteHelper::Instance().SetSprite(*m_imgReceiveDiamond, icon);
}

// The growth page keeps its price text until the next goods list; the super-value page reads "bought" at once.
void SignInFundPageBase::RefreshBuyButtonState() {
  const bool bought = IsBought();
  UISpriteHelper::SetGray(*m_btnMoney, bought);
  // Greying only changes the look, so the button is disabled separately. Both follow the purchase
  // flag in either direction, so a later refresh can enable it again.
  if (auto* button = m_btnMoney->GetComponent<engine::ui::Button>()) button->SetInteractable(!bought);
  if (bought && Type() == SignInType::SuperValueFund) SetBuyCfg();
}

void SignInFundPageBase::RefreshRed() {
  const auto type = static_cast<int32_t>(Type() == SignInType::SuperValueFund ? WelfareActivity::SuperValueFund
                                                                              : WelfareActivity::GrowFund);
  // Marked as seen before the event goes out, so that a listener working out the red dot again
  // already finds the page visited.
  ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().MarkSeen(type);
  if (Type() == SignInType::SuperValueFund) {
    GameEvent::Get<IWelfareUI>()->RefreshSuperValueFundRed();
  } else {
    GameEvent::Get<IWelfareUI>()->RefreshGrowFundRed();
  }
}

void SignInFundPageBase::SetBuyCfg() {
  // The bought text needs no goods entry, so it comes before the shop lookup and appears even when
  // the goods are unknown.
  if (IsBought()) {
    m_textMoney->SetText(G::R(TextDefine::ID_LABEL_TARGET_GIFT_HAS_BUY));
    return;
  }
  const auto* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(Params().GoodsID));
  // The button keeps its present text until the goods are known.
  if (goods == nullptr) return;
  m_textMoney->SetText(LocalizationManager::Instance().MoneyShowText(
      G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2));
}

void SignInFundPageBase::OnClickMoneyBtn() {
  // The purchase flag is tested first, so a bought fund returns without asking the shop whether a
  // click is allowed.
  if (IsBought() || !ShopDataMgr::Instance().CheckCanClick()) return;
  ShopNetMsgMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(Params().GoodsID));
}

// ---- SuperValueFundPageUI ----

void SuperValueFundPageUI::ScriptGenerator() {
  BindCommon("DaysScrollView/Viewport/m_tfContent");
  Bind(m_textSignedDay, "SignedDaysText/m_textSignedDay");
}

void SuperValueFundPageUI::SortList(std::vector<net::CSSuperFundAwardCfgEntry>& list) {
  SortFundList(list, [](const auto& e) { return e.LoginDay; }, SuperFundState);
}

void SuperValueFundPageUI::SetActivityDays() {
  // A reference to the manager's own list: the sort reorders it in place, and the order stays
  // after this call. Cells find their records by day, not by position, so the reordering does not
  // mix them up.
  auto& list = FundData().SuperValueFundCfgList();
  SortList(list);
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), nullptr, [&](SignInFundRewardItem& item, size_t i) {
    // SetValue comes first because SetRewardState looks its record up by the type and day stored
    // there. With days 1 and 2 of four claimed, the cells read 3, 4, 1, 2.
    item.SetValue(list[i]);
    item.SetRewardState();
    item.EnableDefaultAni(false);
  });
}

void SuperValueFundPageUI::RefreshSignedDaysCnt() {
  // Writes the same text as OnDataChange, but without sorting and refilling the list.
  m_textSignedDay->SetText(std::to_string(FundData().SuperFundCurDay()));
}

// ---- GrowFundPageUI ----

void GrowFundPageUI::ScriptGenerator() { BindCommon("LevelsScrollView/Viewport/m_tfContent"); }

void GrowFundPageUI::SortList(std::vector<net::CSGrowFundAwardCfgEntry>& list) {
  // The same ordering by role level: with level 10 claimed and 20 and 30 not, the list becomes 20,
  // 30, 10.
  SortFundList(list, [](const auto& e) { return e.RoleLevel; }, GrowFundState);
}

void GrowFundPageUI::SetActivityLevels() {
  // As on the other page, the manager's list itself is sorted, so entries must be looked up by
  // level and not by a remembered index.
  auto& list = FundData().GrowFundCfgList();
  SortList(list);
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), nullptr, [&](SignInFundRewardItem& item, size_t i) {
    item.SetValue(list[i]);
    item.SetRewardState();
    item.EnableDefaultAni(false);
  });
}

}  // namespace LumoGame
