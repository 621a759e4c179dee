/*
 * Runs the wish page and the two windows opened from it, one for picking the wishes and one for
 * buying the cumulative login gift. All three read their state from SpringActivityDataMgr and send
 * requests through SpringActivityNetMgr without changing that state themselves. The page and the
 * gift window redraw on SpringActivityDataChange, so the result of a claim or purchase shows only
 * once the data has changed. The picking window keeps its choice in m_selectItemIdList until the
 * confirm press sends it.
 */
#include "GameLogic/activities/spring/SpringActivityWishPageUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

SpringActivityDataMgr& WishData() { return SpringActivityDataMgr::Instance(); }

// Accepts a null node, so a refresh can go through its whole list of nodes even if one was not
// bound.
void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

void ShowAwardIcon(RewardItemEx& icon, const net::CSBootyAwardItem& award) {
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
  icon.InitItem(&show, false);
  // The lambda holds its own copy of the award, because the click comes long after the caller's
  // reference may have gone. The address passed on is that of the copy.
  icon.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      &icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award); }));
}

}  // namespace

// ---- SpringActivityWishPageUI ----

void SpringActivityWishPageUI::ScriptGenerator() {
  Bind(m_btnWish, "Buttons/m_btnWish");
  Bind(m_btnWish2, "Award/m_btnWish2");
  Bind(m_tfParent, "Award/Scroll/Viewport/m_tfParent");
  Bind(m_itemWishReward, "Award/Scroll/Viewport/m_tfParent/m_itemWishReward");
  Bind(m_goTipTodayText, "Award/m_goTipTodayText");
  Bind(m_goTipYestodayText, "Award/m_goTipYestodayText");
  Bind(m_goTipsText, "m_goTipsText");
  Bind(m_goTipsRecharge, "m_goTipsText/m_goTipsRecharge");
  Bind(m_goTipsAlreRecharge, "m_goTipsText/m_goTipsAlreRecharge");
  Bind(m_btnGet, "Buttons/m_btnGet");
  Bind(m_btnBox, "m_btnBox");
  Bind(m_textBoxTips, "m_btnBox/m_textBoxTips");
  Bind(m_goNoWishTips, "Award/m_goNoWishTips");
  // This node is the model FillList gets for the reward rows, so it is hidden to keep it from
  // showing as a reward of its own.
  m_itemWishReward->SetActive(false);
  OnClick("Buttons/m_btnWish", &SpringActivityWishPageUI::OnClickWishBtn);
  OnClick("Award/m_btnWish2", &SpringActivityWishPageUI::OnClickWish2Btn);
  OnClick("Buttons/m_btnGet", &SpringActivityWishPageUI::OnClickGetBtn);
  OnClick("m_btnBox", &SpringActivityWishPageUI::OnClickBoxBtn);
}

void SpringActivityWishPageUI::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivityWishPageUI::RefreshUI);
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivityWishPageUI::RefreshTips);
}

void SpringActivityWishPageUI::OnCreate() {
  // Draws first from what the data manager already holds, then asks for the configs; the page is
  // redrawn when a data change is announced.
  RefreshUI();
  RefreshTips();
  ReqAllCfg();
}

void SpringActivityWishPageUI::ReqAllCfg() {
  SpringActivityNetMgr::Instance().SpringWisCumuGiftCfgReq();
  SpringActivityNetMgr::Instance().XinChunWishAwardCfgReq();
}

void SpringActivityWishPageUI::RefreshUI() {
  const auto& wish = WishData().GetWishData();
  // IsReveive steers the page by two values: 1 means a gift can be claimed now, and 2 hides the
  // reward list further down.
  m_canReceiveGift = wish.IsReveive == 1;
  // The icons show the picks made for LastWishDay, whereas new picks are sent for WishDay. If that
  // day has no entry, m_allList and its rows stay as they were.
  if (const auto* entry = WishData().GetWishAwardDataEntry(wish.LastWishDay)) {
    m_allList.clear();
    for (const auto& pick : entry->OptData) {
      // Only the first award of a pick is shown and a pick without awards is dropped, so three
      // picks of which one is empty give two icons.
      if (!pick.BootyAwardList.AwardItem.empty()) m_allList.push_back(pick.BootyAwardList.AwardItem.front());
    }
    FillList(m_rewardItemList, m_allList.size(), &m_tfParent->GetTransform(), m_itemWishReward,
             [&](RewardItemEx& icon, size_t i) {
               const net::CSBootyAwardItem award = m_allList[i];
               const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
               icon.InitItem(&show, true);
               // A charge doubles the number shown, so a count of 5 reads x10. Only the text
               // changes; the award data keeps its count. It is set after InitItem so that this
               // text is the one that stays.
               if (wish.IsCharge != 0) icon.NumText()->SetText(G::R("x{0}", award.AwardItemCnt * 2));
               icon.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                   &icon, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
             });
    SetShown(m_goNoWishTips, entry->OptData.empty() && !m_canReceiveGift);
  } else {
    // The hint stays hidden while a gift can be claimed, even if no picks are found for the day.
    SetShown(m_goNoWishTips, !m_canReceiveGift);
  }
  SetShown(m_tfParent, wish.IsReveive != 2 && !m_allList.empty());
  // From here the page has two faces: with a gift to claim, the get button and yesterday's text;
  // otherwise the general tips and today's text.
  SetShown(m_btnGet, m_canReceiveGift);
  SetShown(m_goTipYestodayText, m_canReceiveGift);
  SetShown(m_goTipsText, !m_canReceiveGift);
  SetShown(m_goTipTodayText, !m_canReceiveGift);
  RefreshBoxTips();
}

void SpringActivityWishPageUI::RefreshBoxTips() {
  const auto& data = WishData();
  const auto* gift = data.GetCurWishGiftCfg(data.GetCurCumuDay());
  if (gift == nullptr) return;
  // Progress is capped at the gift's day: for a day 7 gift, 3 login days read as 3 and 9 read as
  // 7.
  m_textBoxTips->SetText(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_LEJIDENGLU, gift->Day,
                              std::min(gift->Day, data.GetWishData().LoginDay), gift->Day));
}

// Both recharge lines are hidden whatever the data says; on this page a charge shows only in the
// doubled counts.
void SpringActivityWishPageUI::RefreshTips() {
  SetShown(m_goTipsRecharge, false);
  SetShown(m_goTipsAlreRecharge, false);
}

void SpringActivityWishPageUI::OnClickWishBtn() {
  // The button has two uses: while a gift is waiting it claims it, and only after the data has
  // changed does a press lead on to the wish window.
  if (m_canReceiveGift) {
    SpringActivityNetMgr::Instance().SpringWishRecRewardReq();
    return;
  }
  OnClickWish2Btn();
}

// The wish is for a coming day: none is taken on the activity's last day.
void SpringActivityWishPageUI::OnClickWish2Btn() {
  // The tab can still be there during the activity's delay, since it is made on IsOpenAndDelay.
  // IsOpen is the narrower test and turns new wishes away by then.
  if (!SpringActivityDataMgr::IsOpen(SpringActivity::Wish)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPRING_ACTIVITY_OVER);
    return;
  }
  // Negative times are raised to 0 before the cast, as -1 would turn into 4294967295 and spoil the
  // day difference.
  const auto end = static_cast<uint32_t>(std::max(0, WishData().GetWishData().EndTime));
  const auto now = static_cast<uint32_t>(std::max(0, TimeUtil::GetServerSeconds()));
  if (TimeUtil::CalcDiffDay(end, now, 0) == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPRING_ACTIVITY_TIME_OUT);
    return;
  }
  UISys::Mgr().ShowWindowAsync<SpringWishChooseUI>();
}

// Sends without a check of its own: RefreshUI shows this button only while m_canReceiveGift is
// true.
void SpringActivityWishPageUI::OnClickGetBtn() { SpringActivityNetMgr::Instance().SpringWishRecRewardReq(); }

void SpringActivityWishPageUI::OnClickBoxBtn() { UISys::Mgr().ShowWindowAsync<SpringWishBuyBoxUI>(); }

// ---- SpiritWishChooseItem ----

void SpiritWishChooseItem::ScriptGenerator() {
  Bind(m_itemRewardItem, "m_itemRewardItem");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goTick, "m_goSelect/m_goTick");
  m_rewardItem = CreateWidget<RewardItem>(m_itemRewardItem, true);
  OnClick("m_btnItemTips", &SpiritWishChooseItem::OnClickItemTipsBtn);
}

void SpiritWishChooseItem::Init(const net::CSXinChunWishAwardEntry& entry) {
  gameObject()->SetActive(true);
  m_bootyId = static_cast<uint32_t>(entry.BootyID);
  // Cleared before the early return, so a cell filled again with an entry that has no awards does
  // not keep the previous award for its click.
  m_bootyConfig.reset();
  if (entry.BootyAwardList.AwardItem.empty()) return;
  m_bootyConfig = entry.BootyAwardList.AwardItem.front();
  if (m_rewardItem != nullptr) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(*m_bootyConfig);
    m_rewardItem->InitItem(&show, false);
  }
}

// The cell does not decide its own selection; it mirrors the window's list, and Selected() reads
// the answer back from the visible mark.
void SpiritWishChooseItem::RefreshSelect(const std::vector<uint32_t>& picked) {
  m_goSelect->SetActive(std::find(picked.begin(), picked.end(), m_bootyId) != picked.end());
}

bool SpiritWishChooseItem::Selected() const { return m_goSelect->ActiveSelf(); }

void SpiritWishChooseItem::OnClickItemTipsBtn() {
  if (m_bootyConfig) RewardItemEquip::ClickItemFunc(nullptr, &*m_bootyConfig);
}

// ---- SpringWishChooseUI ----

void SpringWishChooseUI::ScriptGenerator() {
  Bind(m_rectSpiritItem, "Panel/Scroll/Viewport/m_rectSpiritItem");
  Bind(m_itemSkillChoose, "Panel/Scroll/Viewport/m_rectSpiritItem/m_itemSkillChoose");
  Bind(m_textTips, "Panel/m_textTips");
  m_itemSkillChoose->SetActive(false);
  OnClick("Panel/m_btnEquip", &SpringWishChooseUI::OnClickEquipBtn);
  OnClick("Panel/m_btnClose", &SpringWishChooseUI::Close);
}

void SpringWishChooseUI::Init() {
  Refresh();
  RefreshTips();
}

void SpringWishChooseUI::Refresh() {
  m_allList.clear();
  for (const auto& entry : WishData().GetWishCfg().AwardList) {
    // Entries without awards get no cell, so a cell's index can differ from the entry's index in
    // the config. Picks are therefore kept by BootyID, not by position.
    if (!entry.BootyAwardList.AwardItem.empty()) m_allList.push_back(entry);
  }
  FillList(m_rewardItemList, m_allList.size(), &m_rectSpiritItem->GetTransform(), m_itemSkillChoose,
           [&](SpiritWishChooseItem& cell, size_t i) {
             cell.Init(m_allList[i]);
             cell.BindClickEvent([this](SpiritWishChooseItem& item) { OnClickItem(item); });
           });
  // Needed after each fill, because Init does not touch the selection mark.
  RefreshSelect();
}

void SpringWishChooseUI::OnClickItem(SpiritWishChooseItem& item) {
  // The list must change first: the tip text and the cell marks are both drawn from it.
  RefreshSelectItem(item.BootyId());
  RefreshTips();
  RefreshSelect();
}

// Toggles one id. The search comes before the limit check, so a picked id can still be removed
// when the list is full; only a further new id brings the tip.
void SpringWishChooseUI::RefreshSelectItem(uint32_t bootyId) {
  auto found = std::find(m_selectItemIdList.begin(), m_selectItemIdList.end(), bootyId);
  if (found != m_selectItemIdList.end()) {
    m_selectItemIdList.erase(found);
  } else if (m_selectItemIdList.size() < maxWishCount) {
    m_selectItemIdList.push_back(bootyId);
  } else {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_WISH_NOT_MORE, maxWishCount));
  }
}

void SpringWishChooseUI::RefreshTips() {
  m_textTips->SetText(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_CHOOSE_TIPS, m_selectItemIdList.size(), maxWishCount));
}

void SpringWishChooseUI::RefreshSelect() {
  for (auto* cell : m_rewardItemList) cell->RefreshSelect(m_selectItemIdList);
}

void SpringWishChooseUI::OnClickEquipBtn() {
  // Exactly maxWishCount picks are required. RefreshSelectItem already prevents more, so in
  // practice this stops a choice that is still short.
  if (m_selectItemIdList.size() != maxWishCount) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPRING_ACTIVITY_WISH_COUNT_TIPS);
    return;
  }
  std::vector<net::BootyEntry> picks;
  // The ids go out in the order they were picked, not in the order of the cells.
  for (uint32_t id : m_selectItemIdList) picks.push_back({.BootyID = id});
  SpringActivityNetMgr::Instance().SpringWishChangeReq(picks, WishData().GetWishData().WishDay);
  // Closes at once without waiting for the reply; the picks live only in this window, so they must
  // be sent before it.
  Close();
}

// ---- SpringWishBuyBoxUI ----

void SpringWishBuyBoxUI::ScriptGenerator() {
  Bind(m_rectSpiritItem, "Panel/Scroll/Viewport/m_rectSpiritItem");
  Bind(m_itemSkillChoose, "Panel/Scroll/Viewport/m_rectSpiritItem/m_itemSkillChoose");
  Bind(m_goBtnBuy, "Panel/m_btnBuy");
  Bind(m_textCostNum, "Panel/m_btnBuy/m_textCostNum");
  Bind(m_imgCostIcon, "Panel/m_btnBuy/m_imgCostIcon");
  m_itemSkillChoose->SetActive(false);
  OnClick("Panel/m_btnBuy", &SpringWishBuyBoxUI::OnClickBuyBtn);
  OnClick("Panel/m_btnClose", &SpringWishBuyBoxUI::Close);
}

void SpringWishBuyBoxUI::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringWishBuyBoxUI::Refresh);
}

void SpringWishBuyBoxUI::Refresh() {
  const auto& data = WishData();
  const auto* gift = data.GetCurWishGiftCfg(data.GetCurCumuDay());
  // With no gift for the current cumulative day, the window keeps what it last showed.
  if (gift == nullptr) return;
  const auto& awards = gift->BootyAwardList.AwardItem;
  FillList(m_rewardItemList, awards.size(), &m_rectSpiritItem->GetTransform(), m_itemSkillChoose,
           [&](RewardItemEx& icon, size_t i) { ShowAwardIcon(icon, awards[i]); });
  // The clamp matters because a negative count cast to size_t would be huge and pass as all
  // bought. With 7 gifts configured, a count of 6 keeps the buy button and 7 hides it.
  const bool allBought = static_cast<size_t>(std::max(0, data.GetWishData().CumuCnt())) >= data.GetWishGiftCfgCount();
  m_goBtnBuy->SetActive(!allBought);
  // The price is part of the buy button, so there is nothing to fill in once that is hidden.
  if (allBought) return;
  m_textCostNum->SetText(std::to_string(gift->CurrencyCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgCostIcon, UICommonCfg::GetCurrencyIconName(gift->CurrencyType));
}

void SpringWishBuyBoxUI::OnClickBuyBtn() {
  const auto& data = WishData();
  const int32_t day = data.GetCurCumuDay();
  // The checks run from login days to earlier purchase to currency, and the first that fails ends
  // the press. For a day 5 gift, 4 login days bring the login tip even if the player could not pay
  // either.
  if (data.GetWishData().LoginDay < day) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPRING_ACTIVITY_NOT_ENOUGH_LOGIN_DAY);
    return;
  }
  if (data.CheckHasBuyCumuDay(day)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPRING_ACTIVITY_HAS_BUY);
    return;
  }
  const auto* gift = data.GetCurWishGiftCfg(day);
  // The null test must stay first, as the currency check reads the gift. A negative price is
  // raised to 0 before the unsigned cast, where it would otherwise become an enormous cost.
  if (gift == nullptr ||
      !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(gift->CurrencyType),
                                        static_cast<uint32_t>(std::max(0, gift->CurrencyCnt)), true)) {
    return;
  }
  // Only the day is sent; nothing is deducted or marked as bought here.
  SpringActivityNetMgr::Instance().SpringWisGiftBuyReq(day);
  Close();
}

}  // namespace LumoGame
