/*
 * Draws the cave treasure's secondary windows from CaveData() and turns their buttons into
 * requests. A window's Refresh, or its OnCreate, hands each configuration entry to a row through
 * FillList, and the row works out its own state by looking up the role's data under the entry's
 * id. Clicks change no event data apart from the noted last final prize; purchases and claims go
 * to the server. The list and milestone windows then draw themselves anew when
 * DongFuXunBaoDataChange is raised. ScriptGenerator has to bind the nodes before a row or window
 * is drawn.
 */
#include "GameLogic/activities/cavetreasure/DongFuXunBaoSubUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoNetMgr.h"
#include "GameLogic/activities/cavetreasure/FinalRewardItem.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IDongFuXunBaoUI.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Shows one icon per award of the list under parent. The template node lies among the icons, so it
// is hidden first or it would stand there as one more prize. The icon type is a parameter because
// milestone rows use TimesRewardItem and the others CavePrizeIcon.
template <class Icon>
void FillPrizes(UIWindowBase& owner, std::vector<Icon*>& icons, engine::Node& parent, engine::Node& proto,
                const net::CSBootyAwardList& awards) {
  proto.SetActive(false);
  owner.FillList(icons, awards.AwardItem.size(), &parent.GetTransform(), &proto,
                 [&](Icon& icon, size_t i) { icon.SetValue(awards.AwardItem[i]); });
}

// The shared limit line reads "left": it counts the purchases still open, never below none.
uint32_t Left(uint32_t bought, uint32_t limit) { return bought < limit ? limit - bought : 0; }

}  // namespace

// ---- icons

void CavePrizeIcon::ScriptGenerator() {
  // The base binds its own nodes first; the detail button is optional, so a layout without it
  // still works as a plain icon.
  AwardTipsItem::ScriptGenerator();
  if (engine::Node* detail = FindChild("m_btnShowDetail")) {
    OnClick(detail->GetOrAddComponent<engine::ui::Button>(), {this, &CavePrizeIcon::OnShowDetail});
  }
}

void CavePrizeIcon::OnShowDetail() {
  // An icon that has not been given an award yet has nothing to show, so the click is dropped.
  if (CurAwardItem()) RewardItemEquip::ClickItemFunc(nullptr, &*CurAwardItem(), 0, true, false);
}

void PreviewRewardItem::ScriptGenerator() {
  CavePrizeIcon::ScriptGenerator();
  Bind(m_goIsReceived, "m_goIsReceived");
  Bind(m_textChooseChance, "m_textChooseChance");
}

// Shows a pool entry by its first award alone. The chance is text from the configuration with a
// percent sign added, so "2.5" reads "2.5%". An entry without awards leaves the icon's picture as
// it was.
void PreviewRewardItem::SetPool(const net::CSCaveTreasurePoolCfgEntry& pool) {
  m_goIsReceived->SetActive(CaveData().isRewardReceived(pool.PoolID));
  m_textChooseChance->SetText(pool.Probability + "%");
  if (!pool.BootyAwardList.AwardItem.empty()) SetValue(pool.BootyAwardList.AwardItem[0]);
}

// ---- the preview

void DongFuXunBaoAwardPreViewUI::ScriptGenerator() {
  Bind(m_rectSpiritItem, "m_scrollView/Viewport/m_rectSpiritItem");
  Bind(m_itemReward, "m_scrollView/Viewport/m_rectSpiritItem/m_itemReward");
  const std::string final = "m_scrollView/Viewport/m_rectSpiritItem/m_goFinalAward/";
  Bind(m_goSelect, final + "m_goSelect");
  Bind(m_goReward, final + "m_goReward");
  // The widget sits on m_goReward itself, so this has to follow the binding of that node.
  m_finalPrize = CreateWidget<PreviewRewardItem>(m_goReward);
  OnClick("m_btnClose", &DongFuXunBaoAwardPreViewUI::Close);
}

void DongFuXunBaoAwardPreViewUI::OnCreate() {
  m_itemReward->SetActive(false);
  const auto& pools = CaveData().GetCurrPoolListCfg();
  // The lambda refers to the configuration's own list, which is fine because the rows are filled
  // during this call.
  FillList(m_items, pools.size(), &m_rectSpiritItem->GetTransform(), m_itemReward,
           [&](PreviewRewardItem& item, size_t i) { item.SetPool(pools[i]); });
  ShowFinalPrize();
}

// Shows either the chosen final prize or the empty choice mark. "Chosen" means that an award is
// found for the current final pool, so an id whose entry has no award counts as not chosen. The
// whole pool entry is then looked up as well, because SetPool needs its chance and received mark
// besides the award.
void DongFuXunBaoAwardPreViewUI::ShowFinalPrize() {
  const bool chosen = CaveData().GetCSBootyAwardByPoolID() != nullptr;
  m_goSelect->SetActive(!chosen);
  m_goReward->SetActive(chosen);
  if (!chosen || m_finalPrize == nullptr) return;
  if (const auto* pool = CaveData().GetCaveTreasurePoolCfgEntryByPoolID(CaveData().CurrFinalPoolID()))
    m_finalPrize->SetPool(*pool);
}

// ---- the gift-pack shop

void BuyGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_rectAwardParent/m_itemReward");
  Bind(m_btnBuy, "m_btnBuy");
  Bind(m_textGet, "m_btnBuy/m_textGet");
  Bind(m_textLimtTimes, "m_textLimtTimes");
  OnClick("m_btnBuy", &BuyGiftItem::OnBuy);
}

// A limit of 0 sells nothing.
void BuyGiftItem::SetGift(const net::CSCaveTreasureGiftCfgEntry& gift) {
  m_gift = gift;
  TextConfigMgr& texts = TextConfigMgr::Instance();
  m_textTitle->SetText(gift.GiftName);
  // The gift is a goods of the shop: its price reads in the player's area, as the shop's do.
  m_textGet->SetText(ShopDataMgr::Instance().MoneyTextOf(gift.GiftID, gift.SalePrice));
  // The role's purchases are looked up by the gift id and not by the row's place, so a reordered
  // configuration still shows the right count.
  const uint32_t bought = CaveData().GiftBought(gift.GiftID);
  // With 2 bought of 5 the line is given 3 and 5. With 6 bought of 5, Left gives 0 where a plain
  // unsigned subtraction would wrap to a huge number.
  m_textLimtTimes->SetText(
      texts.GetText(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, {Left(bought, gift.LimitCnt), gift.LimitCnt}));
  FillPrizes(*this, m_rewards, *m_rectAwardParent, *m_itemReward, gift.BootyAwardList);
  // Kept for OnBuy, which tests it again: the button may have no Selectable, and then graying
  // alone would not stop a click.
  m_canBuy = bought < gift.LimitCnt;
  if (auto* button = m_btnBuy->GetComponent<engine::ui::Selectable>()) button->SetInteractable(m_canBuy);
  UISpriteHelper::SetGray(*m_btnBuy, !m_canBuy);
}

void BuyGiftItem::OnBuy() {
  if (!m_gift || !m_canBuy) return;
  // A priced pack goes to the shop's charge check. Its awards are not shown from here: they arrive
  // later as the pushed CSCaveTreasureBuyGiftRes, which DongFuXunBaoNetMgr handles.
  if (m_gift->SalePrice != 0) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(m_gift->GiftID);
    return;
  }
  // A free pack is taken through the celebration's gift claim, keyed by its goods id.
  ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationBuyGiftReq(m_gift->GiftID);
}

void DongFuXunBaoListUI::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_itemTemplate, "Scroll/Viewport/m_rectAward/m_itemTemplate");
  // The template is only the pattern for the rows, so it must not show as a row itself.
  m_itemTemplate->SetActive(false);
  OnClick("m_btnClose", &DongFuXunBaoListUI::Close);
}

void DongFuXunBaoListUI::RegisterEvent() {
  AddUIEvent(IDongFuXunBaoUI_Event::DongFuXunBaoDataChange, &DongFuXunBaoListUI::Refresh);
}

// Replaces the base's OnCreate, so it has to call Refresh itself. The shop is asked for its data
// first because the rows take their price text from ShopDataMgr.
void DongFuXunBaoBuyGiftUI::OnCreate() {
  ShopDataMgr::Instance().UpdateDataFromSrv();
  Refresh();
}

void DongFuXunBaoBuyGiftUI::Refresh() {
  const auto& gifts = CaveData().GetBuyGiftListCfg();
  FillList(m_items, gifts.size(), &m_rectAward->GetTransform(), m_itemTemplate,
           [&](BuyGiftItem& row, size_t i) { row.SetGift(gifts[i]); });
}

// ---- tasks and currency offers

void GetGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_rectAwardParent/m_itemReward");
  Bind(m_btnGet, "m_btnGet");
  Bind(m_textGet, "m_btnGet/m_textGet");
  Bind(m_imgCost, "m_btnGet/m_imgCost");
  Bind(m_goReceived, "m_goReceived");
  OnClick("m_btnGet", &GetGiftItem::OnButton);
}

// One row type serves two kinds of entry, told apart by BuyCurType. A nonzero type is a currency
// offer, with a price, a currency icon and a purchase limit; zero is a task with progress and a
// claim. The offer part returns early, so both parts must set the texts, the cost icon, the button
// and the received mark themselves.
void GetGiftItem::SetTask(const net::CSCaveTreasureTaskCfgEntry& task) {
  m_taskId = task.TaskID;
  TextConfigMgr& texts = TextConfigMgr::Instance();
  const net::CSCaveTreasureTaskDataEntry* data = CaveData().TaskData(task.TaskID);
  m_textTitle->SetText(task.TaskDesc);
  FillPrizes(*this, m_rewards, *m_rectAwardParent, *m_itemReward, task.BootyAwardList);
  if (task.BuyCurType != 0) {
    // No data for the entry means that nothing has been bought yet.
    const uint32_t bought = data != nullptr ? data->BuyCnt : 0;
    m_textProgress->SetText(
        texts.GetText(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, {Left(bought, task.BuyLimitCnt), task.BuyLimitCnt}));
    m_textGet->SetText(std::to_string(task.BuyCurCnt));
    m_imgCost->GetNode().SetActive(true);
    // The currency may be unknown to the item configuration; the price then stands with whatever
    // picture the image already has.
    if (const auto* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfg(task.BuyCurType)) {
      UISpriteHelper::Instance().SetSprite(*m_imgCost, currency->Icon);
    }
    // With a limit of 3, the third purchase hides the button and shows the received mark. A limit
    // of 0 counts as sold out from the start.
    const bool soldOut = bought >= task.BuyLimitCnt;
    m_btnGet->SetActive(!soldOut);
    m_goReceived->SetActive(soldOut);
    return;
  }
  // Missing data and negative progress both count as 0. The value is widened to 64 bits so that it
  // compares with MaxProgress without a signed and unsigned mix-up.
  const int64_t progress = data != nullptr ? std::max(data->Progress, 0) : 0;
  const bool claimed = data != nullptr && data->HaveDrawn != 0;
  const bool reached = progress >= int64_t{task.MaxProgress};
  // The shown progress stops at the goal: 7 of 5 reads "5/5", while reached is judged on the full
  // 7.
  m_textProgress->SetText(lumo::Format("{0}/{1}", std::min<int64_t>(progress, task.MaxProgress), task.MaxProgress));
  m_textGet->SetText(G::R(reached ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  m_imgCost->GetNode().SetActive(false);
  m_btnGet->SetActive(!claimed);
  // An unreached task is grayed but its button stays clickable; a claimed one has no button at
  // all.
  UISpriteHelper::SetGray(*m_btnGet, !reached);
  m_goReceived->SetActive(claimed);
}

// The server refuses what is not reached or cannot be paid.
void GetGiftItem::OnButton() { DongFuXunBaoNetMgr::Instance().DongFuXunBaoTaskFinishReq(m_taskId); }

// Tasks and currency offers come in one list and keep the configuration's order.
void DongFuXunBaoGetGiftUI::Refresh() {
  const auto& tasks = CaveData().GetTaskListCfg();
  FillList(m_items, tasks.size(), &m_rectAward->GetTransform(), m_itemTemplate,
           [&](GetGiftItem& row, size_t i) { row.SetTask(tasks[i]); });
}

// ---- the final-prize choice

void DongFuXunBaoFinalAwardChooseUI::ScriptGenerator() {
  Bind(m_rectAward, "ImageBg/Scroll/Viewport/m_rectAward");
  Bind(m_itemTemplate, "ImageBg/Scroll/Viewport/m_rectAward/m_itemTemplate");
  m_itemTemplate->SetActive(false);
  OnClick("ImageBg/m_btnClose", &DongFuXunBaoFinalAwardChooseUI::Close);
  OnClick("ImageBg/m_btnCancel", &DongFuXunBaoFinalAwardChooseUI::Close);
  OnClick("ImageBg/m_btnConfirm", &DongFuXunBaoFinalAwardChooseUI::OnConfirm);
}

void DongFuXunBaoFinalAwardChooseUI::Refresh() {
  const auto& pools = CaveData().GetFinalPrizeCfgListCfg();
  // Each row gets the picked id so that it can mark itself, and a callback for its tap. The
  // callback outlives this call, so it holds a reference to the window and tests it before use.
  FillList(m_items, pools.size(), &m_rectAward->GetTransform(), m_itemTemplate, [&](FinalRewardItem& item, size_t i) {
    item.SetValue(pools[i], m_chooseId, [window = lumo::Ref(this)](uint32_t poolId) {
      if (window) window->OnPick(poolId);
    });
  });
}

// Picking is local to the window: nothing is sent before OnConfirm. The redraw of the rows moves
// the mark from the old pick to the new one.
void DongFuXunBaoFinalAwardChooseUI::OnPick(uint32_t poolId) {
  m_chooseId = poolId;
  Refresh();
}

void DongFuXunBaoFinalAwardChooseUI::OnConfirm() {
  // Notes the choice in force before this one, so it must come before the request. It is 0 when no
  // prize was chosen yet, and DongFuXunBaoItem::OnRefereshRewardList reads that 0 as a first
  // choice.
  CaveData().SetLastFinalPoolId(CaveData().CurrFinalPoolID());
  DongFuXunBaoNetMgr::Instance().DongFuXunBaoSelectFinalReq(m_chooseId);
  Close();
}

// ---- milestones

void TimesGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_rectAwardParent/m_itemReward");
  Bind(m_btnGetBtn, "m_btnGetBtn");
  Bind(m_goHasReceived, "m_goHasReceived");
  Bind(m_goNotFinish, "m_goNotFinish");
  // These two marks are gray in each state of the row, so it is set once here and not in
  // SetMilestone.
  UISpriteHelper::SetGray(*m_goHasReceived, true);
  UISpriteHelper::SetGray(*m_goNotFinish, true);
  OnClick("m_btnGetBtn", &TimesGiftItem::OnGet);
}

void TimesGiftItem::SetMilestone(const net::CSCaveTreasureOpenCntCfgEntry& milestone) {
  m_openCnt = milestone.OpenCnt;
  m_textTitle->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_DONFXUNBAO_OPEN_GIFT_TIMES, {milestone.OpenCnt}));
  // Exactly one of the three nodes shows. With 12 openings, milestone 20 reads as not finished,
  // while milestone 10 shows its claim button, or the received mark once claimed.
  const bool reached = CaveData().OpenGiftTimes() >= milestone.OpenCnt;
  const bool claimed = CaveData().IsMilestoneClaimed(milestone.OpenCnt);
  m_goNotFinish->SetActive(!reached);
  m_goHasReceived->SetActive(reached && claimed);
  m_btnGetBtn->SetActive(reached && !claimed);
  FillPrizes(*this, m_rewards, *m_rectAwardParent, *m_itemReward, milestone.BootyList);
}

// Claims by the opening count kept in the row, so a later sort of the shared list cannot make it
// claim another milestone.
void TimesGiftItem::OnGet() { DongFuXunBaoNetMgr::Instance().DongFuXunBaoOpenCountAwardReq(false, m_openCnt); }

void DongFuXunBaoTimesGiftUI::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_itemTemplate, "Scroll/Viewport/m_rectAward/m_itemTemplate");
  Bind(m_btnReceiveAll, "m_btnReceiveAll");
  m_itemTemplate->SetActive(false);
  OnClick("m_btnClose", &DongFuXunBaoTimesGiftUI::Close);
  OnClick("m_btnReceiveAll", &DongFuXunBaoTimesGiftUI::OnReceiveAll);
}

void DongFuXunBaoTimesGiftUI::RegisterEvent() {
  AddUIEvent(IDongFuXunBaoUI_Event::DongFuXunBaoDataChange, &DongFuXunBaoTimesGiftUI::Refresh);
}

// The shared list is sorted in place, so the main window's next target follows this order.
void DongFuXunBaoTimesGiftUI::Refresh() {
  // Taken by non-const reference because the sort below changes the manager's own list; a copy
  // here would leave the main window's order untouched.
  auto& milestones = CaveData().GetTimesGiftListCfg();
  m_anyClaimable = std::any_of(milestones.begin(), milestones.end(),
                               [](const auto& m) { return CaveData().IsMilestoneClaimable(m.OpenCnt); });
  // The button's state and OnReceiveAll both rest on m_anyClaimable, so a click agrees with what
  // was last drawn.
  if (auto* button = m_btnReceiveAll->GetComponent<engine::ui::Selectable>()) button->SetInteractable(m_anyClaimable);
  UISpriteHelper::SetGray(*m_btnReceiveAll, !m_anyClaimable);
  // Unclaimed milestones come first, and within each group the lower count leads. With 5, 10 and
  // 20 and only 5 claimed, the order becomes 10, 20, 5.
  std::stable_sort(milestones.begin(), milestones.end(), [](const auto& a, const auto& b) {
    const bool aClaimed = CaveData().IsMilestoneClaimed(a.OpenCnt);
    const bool bClaimed = CaveData().IsMilestoneClaimed(b.OpenCnt);
    if (aClaimed != bClaimed) return !aClaimed;
    return a.OpenCnt < b.OpenCnt;
  });
  // The rows are filled after the sort, since they take their milestone by place in the list.
  FillList(m_items, milestones.size(), &m_rectAward->GetTransform(), m_itemTemplate,
           [&](TimesGiftItem& row, size_t i) { row.SetMilestone(milestones[i]); });
}

void DongFuXunBaoTimesGiftUI::OnReceiveAll() {
  // The count is 0 because the flag asks for all milestones and none in particular.
  if (m_anyClaimable) DongFuXunBaoNetMgr::Instance().DongFuXunBaoOpenCountAwardReq(true, 0);
}

}  // namespace LumoGame
