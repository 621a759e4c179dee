/*
 * Lists the diamond gifts, lets the player choose the reward of each optional box in a second
 * window, and sends the request to buy or claim a gift. DiamondDiyUI fills one row for each gift,
 * a row fills one cell for each box, and a tap on an optional box or the select button opens
 * DiamondDiySelectUI. Widgets keep ids and look the gift up in WelfareDataMgr when they need it,
 * so handlers act on current data and must cope with a gift that is gone. Choices stay local to
 * the second window until its yes button writes them to the shared data.
 */
#include "GameLogic/welfare/diy/DiamondDiyUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activity/ActivityDataMgr.h"
#include "GameLogic/commonui/reward/BootyHelper.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/GameTimer.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/events/IWelfareUI.h"
#include "GameLogic/player/ActorHelper.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/welfare/WelfareDataMgr.h"
#include "GameLogic/welfare/WelfareNetMgr.h"
#include "GameProto/res/Currency.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

WelfareDataMgr& DiyData() { return WelfareDataMgr::Instance(); }

// Every button of the diamond DIY asks for its activity first.
bool DiamondDiyOpen() {
  if (WelfareDataMgr::Open(WelfareActivity::PersonDiamondDiy)) return true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  return false;
}

// A `boxId` of 0 asks for no particular box, and the window then starts on the gift's first one.
// The ids are captured by value because the callback may run after this function has returned, and
// the window it receives can be null.
void OpenDiamondPick(uint32_t bagId, uint32_t boxId) {
  UISys::Mgr().ShowWindowAsync<DiamondDiySelectUI>({[bagId, boxId](DiamondDiySelectUI* window) {
    if (window != nullptr) window->Init(bagId, boxId);
  }});
}

}  // namespace

// ---- DiamondDiyItem ----

void DiamondDiyItem::ScriptGenerator() {
  Bind(m_itemRewad, "Item/m_itemRewad");
  Bind(m_btnAdd, "Item/m_btnAdd");
  Bind(m_btnExchange, "Item/m_btnExchange");
  OnClick("Item/m_btnAdd", &DiamondDiyItem::OnClickAddBtn);
  OnClick("Item/m_btnExchange", &DiamondDiyItem::OnClickExchangeBtn);
  m_reward = CreateWidget<RewardItemEx>(m_itemRewad, true);
  if (m_reward != nullptr && m_reward->DefaultButton() != nullptr) {
    // The icon's own button is given this cell's handler, so a tap on a filled box can lead to the
    // choice window as well as to the item's details.
    OnClick(*m_reward->DefaultButton(), {this, &DiamondDiyItem::OnClickReward});
  }
}

// Looked up anew on each call instead of keeping a pointer, which a change of the gift list could
// leave dangling. Null when the gift or the box no longer exists.
const DiamondGiftDiyEntry* DiamondDiyItem::Entry() const {
  DiamondGiftData* gift = DiyData().GetDiamondGift(m_bagId);
  return gift == nullptr ? nullptr : gift->GetDiyItem(m_boxId);
}

void DiamondDiyItem::Init(const DiamondGiftDiyEntry& entry, size_t) {
  m_bagId = entry.BagId;
  m_boxId = entry.BoxID;
  // A booty id of 0 means nothing is chosen. An optional box with id 0 shows only the add button,
  // one with id 7 shows the reward and the exchange button, and a fixed box with id 7 shows the
  // reward alone.
  const bool picked = entry.bootyID != 0;
  m_btnAdd->SetActive(entry.IsOptional() && !picked);
  m_btnExchange->SetActive(entry.IsOptional() && picked);
  m_itemRewad->SetActive(picked);
  if (const net::CSBootyAwardItem* award = entry.GetCurAwardItem(); award != nullptr && m_reward != nullptr) {
    m_reward->InitItem(award, false);
    m_reward->ActiveNum(true);
  }
}

void DiamondDiyItem::OnClickReward() {
  const DiamondGiftDiyEntry* entry = Entry();
  if (entry == nullptr) return;
  // A fixed box has nothing to choose, so its icon opens the item's details; an optional one
  // behaves like the add button.
  if (!entry->IsOptional()) {
    if (const auto* award = entry->GetCurAwardItem()) RewardItemEquip::ClickItemFunc(nullptr, award);
    return;
  }
  OnClickAddBtn();
}

void DiamondDiyItem::OnClickAddBtn() {
  if (!DiamondDiyOpen()) return;
  OpenDiamondPick(m_bagId, m_boxId);
}

// ---- DiamondDiyUIItem ----

void DiamondDiyUIItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectAwardNode, "m_rectAwardNode");
  Bind(m_itemGift, "m_rectAwardNode/m_itemGift");
  // The node is only the pattern for the cells FillList makes, so it stays hidden itself.
  m_itemGift->SetActive(false);
  Bind(m_textLimitCount, "BtnNode/m_textLimitCount");
  Bind(m_btnSelect, "BtnNode/m_btnSelect");
  Bind(m_btnBuy, "BtnNode/m_btnBuy");
  Bind(m_textCost, "BtnNode/m_btnBuy/m_textCost");
  Bind(m_btnFree, "BtnNode/m_btnFree");
  Bind(m_imgAD, "BtnNode/m_btnFree/m_imgAD");
  Bind(m_tfFreeRed, "BtnNode/m_btnFree/m_tfFreeRed");
  Bind(m_imgBuyed, "BtnNode/m_imgBuyed");
  OnClick("BtnNode/m_btnSelect", &DiamondDiyUIItem::OnClickSelectBtn);
  OnClick("BtnNode/m_btnBuy", &DiamondDiyUIItem::OnClickBuyBtn);
  OnClick("BtnNode/m_btnFree", &DiamondDiyUIItem::OnClickFreeBtn);
}

DiamondGiftData* DiamondDiyUIItem::Gift() const { return DiyData().GetDiamondGift(m_giftId); }

void DiamondDiyUIItem::Init(const DiamondGiftData* data) {
  if (data == nullptr) return;
  // Must be set before InitDiy and InitBtn, which find the gift through this id rather than
  // through `data`.
  m_giftId = data->GiftID;
  m_textTitle->SetText(data->GoodName);
  m_textLimitCount->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, data->BuyCnt, data->LimitBuyCnt));
  m_textCost->SetText(std::to_string(data->Price));
  InitDiy();
  InitBtn();
}

void DiamondDiyUIItem::InitDiy() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  const auto& boxes = gift->GetDiyItems();
  FillList(m_diyItems, boxes.size(), &m_rectAwardNode->GetTransform(), m_itemGift,
           [&](DiamondDiyItem& cell, size_t i) { cell.Init(boxes[i], i); });
  // Cells were just added or hidden, so the layout is rebuilt now instead of showing the old
  // arrangement until the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectAwardNode));
}

// Free and buy exclude each other, and both need every choice made and purchases left. With 1 of 3
// bought, all picked and a price, only the buy button shows; at 3 of 3 it gives way to the bought
// mark. The select button depends on the choices alone.
void DiamondDiyUIItem::InitBtn() {
  const DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  const bool allPicked = gift->IsBootyAllSelect();
  const bool canBuy = gift->BuyCnt < gift->LimitBuyCnt;
  m_btnFree->SetActive(gift->IsFree() && allPicked && canBuy);
  // The red dot is a child of the free button, so it is seen only while that button is shown.
  m_tfFreeRed->SetActive(canBuy);
  m_btnBuy->SetActive(!gift->IsFree() && allPicked && canBuy);
  m_btnSelect->SetActive(!allPicked);
  m_imgAD->SetActive(false);
  m_textLimitCount->GetNode().SetActive(canBuy);
  m_imgBuyed->SetActive(!canBuy);
}

void DiamondDiyUIItem::OnClickSelectBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr || !DiamondDiyOpen()) return;
  const auto optional = gift->GetUnSelectDiyItems();
  // Opens on the first box of the list, or passes 0 when the list is empty and leaves the choice
  // to the window's Init.
  OpenDiamondPick(gift->GiftID, optional.empty() ? 0 : optional.front()->BoxID);
}

void DiamondDiyUIItem::OnClickBuyBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr || !DiamondDiyOpen()) return;
  // The row may have been drawn before the last purchase was counted, so the limit is tested again
  // at the tap.
  if (gift->SoldOut()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // Tested before sending, so a purchase the player cannot pay for makes no request.
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, gift->Price, true)) return;
  // Paid and free gifts use the same request, which carries only the gift id.
  WelfareNetMgr::Instance().DiamondDiyFreeDataReq(gift->GiftID);
}

void DiamondDiyUIItem::OnClickFreeBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr || !DiamondDiyOpen()) return;
  if (gift->SoldOut()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // Repeats the conditions under which InitBtn shows the button, in case the gift has changed
  // since; if they fail, the tap does nothing.
  if (gift->IsFree() && gift->IsBootyAllSelect()) WelfareNetMgr::Instance().DiamondDiyFreeDataReq(gift->GiftID);
}

// ---- DiamondDiyUI ----

void DiamondDiyUI::ScriptGenerator() {
  Bind(m_tfContent, "ActivityPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_itemDiy, "ActivityPanel/ScrollView/Viewport/m_tfContent/m_itemDiy");
  m_itemDiy->SetActive(false);
  Bind(m_textTime, "ActivityPanel/LimitTime/Text1/m_textTime");
  OnClick("m_btnClose", &DiamondDiyUI::Close);
}

// A gift update runs the whole Init again, which refreshes every row, its boxes and its buttons.
void DiamondDiyUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdateDiamondGift, &DiamondDiyUI::Init); }

void DiamondDiyUI::OnCreate() {
  // The window draws at once from the gifts already held; newer data reaches it through the
  // UpdateDiamondGift event.
  WelfareNetMgr::Instance().DiamondDiyConfigReq();
  // Opening the window counts as having seen the gifts, so the red mark is cleared here.
  DiyData().SetDiamondGiftRed(false);
  SetTimeText();
  Init();
}

// The timer calls back into this window and must not outlive it.
void DiamondDiyUI::OnDestroy() { StopTimer(); }

void DiamondDiyUI::Init() {
  auto& gifts = DiyData().GetDiamondGiftList();
  // The address into the list is used only during the row's Init; the row keeps the gift id, so
  // the list may change afterwards.
  FillList(m_diyUiItems, gifts.size(), &m_tfContent->GetTransform(), m_itemDiy,
           [&](DiamondDiyUIItem& row, size_t i) { row.Init(&gifts[i]); });
}

std::string DiamondDiyUI::TimeText(int64_t seconds) {
  return TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayToHourMinSecType, ":");
}

void DiamondDiyUI::SetTimeText() {
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::PersonDiamondDiy));
  // Without an activity entry there is no end time, so no countdown starts and the text stays as
  // it was.
  if (entry == nullptr) return;
  // Seconds left by server time, so a wrong device clock does not matter: an end at 10000 with the
  // server at 9940 gives 60.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  StartTimer();
}

void DiamondDiyUI::StartTimer() {
  if (m_recoverTime <= 0) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_textTime->SetText(TimeText(m_recoverTime));
  // An existing timer is kept, since a second one would take two seconds off for each one that
  // passes.
  if (GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "DiamondDiyUI", 1, {this, &DiamondDiyUI::UpdateTime});
  }
}

void DiamondDiyUI::UpdateTime() {
  // Counts down locally, one second for each tick, so the step must match the timer's interval of
  // 1. From 2 the first tick shows 1 second; the next reaches 0, shows the ended text and stops
  // the timer.
  m_recoverTime -= 1;
  if (m_recoverTime <= 0) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    StopTimer();
    return;
  }
  m_textTime->SetText(TimeText(m_recoverTime));
}

void DiamondDiyUI::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// ---- DiamondDiySelectItem ----

void DiamondDiySelectItem::ScriptGenerator() {
  Bind(m_itemReward, "m_itemReward");
  Bind(m_goCanChose, "m_goCanChose");
  Bind(m_goCur, "m_goCur");
  m_reward = CreateWidget<RewardItemNew>(m_itemReward, true);
  // A tap on the cell picks; the icon passes it on.
  if (m_reward != nullptr) m_reward->EnableDefaultButton(false);
}

// Shows either the reward or the "can choose" mark: a null award means the box is still open.
void DiamondDiySelectItem::Show(const net::CSBootyAwardItem* award) {
  m_itemReward->SetActive(award != nullptr);
  m_goCanChose->SetActive(award == nullptr);
  if (award != nullptr && m_reward != nullptr) m_reward->InitItem(award, false);
}

void DiamondDiySelectItem::Init(const DiamondGiftDiyEntry& entry) {
  m_boxId = entry.BoxID;
  // The cell keeps the box's pool so that Refresh can turn a booty id into its reward without
  // going back to the gift.
  m_pool = entry.BootyListsDic;
  m_curSelectBooty = entry.bootyID;
  Show(entry.GetCurAwardItem());
}

// Previews a choice in this cell only and leaves the gift data as it is. An id outside the pool,
// or one without awards, changes nothing, so CurBootyId keeps its earlier value.
void DiamondDiySelectItem::Refresh(uint32_t booty) {
  auto it = m_pool.find(booty);
  if (it == m_pool.end() || it->second.BootyList.AwardItem.empty()) return;
  m_curSelectBooty = booty;
  Show(&it->second.BootyList.AwardItem.front());
}

// Compares box ids, while the pool cell's method of the same name compares booty ids.
void DiamondDiySelectItem::Select(uint32_t curSelect) { m_goCur->SetActive(curSelect == m_boxId); }

// ---- DiamondDiyPoolItem ----

void DiamondDiyPoolItem::ScriptGenerator() {
  Bind(m_itemReward, "m_itemReward");
  Bind(m_goSelect, "m_goSelect");
  OnClick("m_btnItemTips", &DiamondDiyPoolItem::OnClickItemTipsBtn);
  m_reward = CreateWidget<RewardItemNew>(m_itemReward, true);
  if (m_reward != nullptr) m_reward->EnableDefaultButton(false);
}

void DiamondDiyPoolItem::Init(const net::CSDiamondItemContentEntry& entry) {
  // The cell keeps its own entry because the icon and the tips button are given pointers into it.
  m_entry = entry;
  if (!m_entry.BootyList.AwardItem.empty() && m_reward != nullptr) {
    m_reward->InitItem(&m_entry.BootyList.AwardItem.front(), false);
  }
}

// Passing 0 clears the mark, as 0 stands for no booty.
void DiamondDiyPoolItem::Select(uint32_t curSelect) { m_goSelect->SetActive(curSelect == m_entry.BootyID); }

bool DiamondDiyPoolItem::Selected() const { return m_goSelect->ActiveSelf(); }

void DiamondDiyPoolItem::OnClickItemTipsBtn() {
  if (!m_entry.BootyList.AwardItem.empty())
    RewardItemEquip::ClickItemFunc(nullptr, &m_entry.BootyList.AwardItem.front());
}

// ---- DiamondDiySelectUI ----

void DiamondDiySelectUI::ScriptGenerator() {
  Bind(m_tfSelectNode, "m_rectContainer/m_tfSelectNode");
  Bind(m_itemSelectGift, "m_rectContainer/m_tfSelectNode/m_itemSelectGift");
  m_itemSelectGift->SetActive(false);
  Bind(m_tfContent, "m_rectContainer/m_tfContent");
  Bind(m_itemGift, "m_rectContainer/m_tfContent/m_itemGift");
  m_itemGift->SetActive(false);
  OnClick("m_rectContainer/m_btnYes", &DiamondDiySelectUI::OnClickYesBtn);
  OnClick("m_rectContainer/m_btnClose", &DiamondDiySelectUI::Close);
}

DiamondGiftData* DiamondDiySelectUI::Gift() const { return DiyData().GetDiamondGift(m_curGiftId); }

void DiamondDiySelectUI::Init(uint32_t bagId, uint32_t kuangId) {
  // Picks of an earlier visit must not be written to the gift opened now.
  m_curSelectDic.clear();
  m_curSelect = kuangId;
  m_curGiftId = bagId;
  DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  // Box 0 is replaced by the gift's first box, so that a pool can be shown at once.
  if (m_curSelect == 0 && !gift->GetDiyItems().empty()) m_curSelect = gift->GetDiyItems().front().BoxID;
  InitList();
  InitPoolList();
}

void DiamondDiySelectUI::InitList() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  const auto optional = gift->GetUnSelectDiyItems();
  FillList(m_curDiySelectItems, optional.size(), &m_tfSelectNode->GetTransform(), m_itemSelectGift,
           [&](DiamondDiySelectItem& cell, size_t i) {
             cell.Init(*optional[i]);
             // Binding again on every fill is harmless: the item only swaps its callback and does
             // not add a second listener.
             cell.BindClickEvent([this](DiamondDiySelectItem& tapped) { SelectCall(tapped); });
             cell.Select(m_curSelect);
           });
}

// The pool starts unmarked, even the box's current choice.
void DiamondDiySelectUI::InitPoolList() {
  DiamondGiftData* gift = Gift();
  const DiamondGiftDiyEntry* box = gift == nullptr ? nullptr : gift->GetDiyItem(m_curSelect);
  if (box == nullptr) return;
  const auto& pool = box->GetPoolList();
  const uint32_t boxId = box->BoxID;
  FillList(m_curDiyPoolItems, pool.size(), &m_tfContent->GetTransform(), m_itemGift,
           [&](DiamondDiyPoolItem& cell, size_t i) {
             cell.Init(pool[i]);
             cell.Select(0);
             // Copied out because the tap comes long after this loop, when `pool` and `i` can no
             // longer be used.
             const uint32_t booty = pool[i].BootyID;
             cell.BindClickEvent([this, boxId, booty](DiamondDiyPoolItem&) { SelectPoolCall(boxId, booty); });
           });
}

// Moves to another box: marks its cell and shows its pool. Picks already made for other boxes stay
// in m_curSelectDic.
void DiamondDiySelectUI::InitSelectItem(uint32_t boxId) {
  m_curSelect = boxId;
  for (auto* cell : m_curDiySelectItems) cell->Select(m_curSelect);
  InitPoolList();
}

void DiamondDiySelectUI::SelectCall(DiamondDiySelectItem& cell) { InitSelectItem(cell.GetBoxId()); }

void DiamondDiySelectUI::SelectPoolCall(uint32_t boxId, uint32_t booty) {
  for (auto* cell : m_curDiyPoolItems) cell->Select(booty);
  // Holds at most one pick for each box. Choosing booty 7 and then 9 for box 1 leaves the single
  // pair (1, 9); a choice for box 2 adds a second pair.
  auto it = std::find_if(m_curSelectDic.begin(), m_curSelectDic.end(), [&](const auto& p) { return p.first == boxId; });
  if (it == m_curSelectDic.end()) {
    m_curSelectDic.emplace_back(boxId, booty);
  } else {
    it->second = booty;
  }
  for (auto* cell : m_curDiySelectItems) {
    // Updates the box's cell as well as the pick list, because the yes button judges completeness
    // by the cells.
    if (cell->GetBoxId() == boxId) cell->Refresh(booty);
  }
}

void DiamondDiySelectUI::OnClickYesBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  for (auto* cell : m_curDiySelectItems) {
    // The first box still without a booty stops the confirmation: the window moves to it, shows a
    // tip and stays open, and nothing has been written yet.
    if (cell->CurBootyId() != 0) continue;
    InitSelectItem(cell->GetBoxId());
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PERSONAIL_GIFT_NOT_ALL);
    return;
  }
  const uint32_t giftId = gift->GiftID;
  // The loop works on copies, so it does not depend on what a change may do to the gift or to this
  // window's picks. Only boxes tapped during this visit are listed; the others keep their earlier
  // choice.
  const auto picks = m_curSelectDic;
  for (const auto& [box, booty] : picks) DiyData().ChangeDiamondGiftBoxBooty(giftId, box, booty);
  Close();
}

}  // namespace LumoGame
