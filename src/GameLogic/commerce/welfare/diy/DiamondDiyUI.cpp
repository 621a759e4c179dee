/*
 * Draws the diamond gifts held by WelfareDataMgr and turns taps into requests. Opening the window
 * asks for the configuration and draws at once what is already held; the UpdateDiamondGift event
 * runs Init again to redraw. A row keeps just its gift's id and looks the gift up on each use, so
 * a gift that has disappeared ends the call quietly. Picks go through DiamondDiyKind, which ties
 * the shared box cell and pick dialog to the diamond data.
 */
#include "GameLogic/commerce/welfare/diy/DiamondDiyUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Currency.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

WelfareDataMgr& DiyData() { return WelfareDataMgr::Instance(); }

// Every button of the diamond DIY asks for its activity first.
bool DiamondDiyOpen() {
  // When this returns false the tip has already been shown, so callers simply return.
  if (WelfareDataMgr::Open(WelfareActivity::PersonDiamondDiy)) return true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  return false;
}

void OpenDiamondPick(uint32_t bagId, uint32_t boxId) {
  // The ids are captured by value because the callback may run after this function has returned. A
  // box id of 0 makes the dialog start on the gift's first box.
  UISys::Mgr().ShowWindowAsync<DiamondDiySelectUI>({[bagId, boxId](DiamondDiySelectUI* window) {
    if (window != nullptr) window->Init(bagId, boxId);
  }});
}

}  // namespace

// ---- DiamondDiyKind ----

DiamondGiftData* DiamondDiyKind::Find(uint32_t giftId) { return DiyData().GetDiamondGift(giftId); }

bool DiamondDiyKind::Open() { return DiamondDiyOpen(); }

void DiamondDiyKind::OpenPick(uint32_t bag, uint32_t box) { OpenDiamondPick(bag, box); }

// The pick dialog calls this once per box chosen in it, and only on confirmation; closing the
// dialog drops the choices.
void DiamondDiyKind::Change(uint32_t bag, uint32_t box, uint32_t booty) {
  DiyData().ChangeDiamondGiftBoxBooty(bag, box, booty);
}

// ---- DiamondDiyUIItem ----

void DiamondDiyUIItem::ScriptGenerator() {
  Bind(m_rectAwardNode, "m_rectAwardNode");
  BindGiftRow("m_rectAwardNode/m_itemGift");
  Bind(m_imgBuyed, "BtnNode/m_imgBuyed");
}

DiamondGiftData* DiamondDiyUIItem::Gift() const { return DiyData().GetDiamondGift(m_giftId); }

void DiamondDiyUIItem::Init(const DiamondGiftData* data) {
  if (data == nullptr) return;
  // Must be set before InitDiy and InitBtn, which both find their gift through this id.
  m_giftId = data->GiftID;
  m_textTitle->SetText(data->GoodName);
  // The shared line reads "left": it counts the purchases still open, never below none.
  m_textLimitCount->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT,
                                 data->BuyCnt < data->LimitBuyCnt ? data->LimitBuyCnt - data->BuyCnt : 0,
                                 data->LimitBuyCnt));
  // A free gift writes "0" here, but the text sits under the buy button, which InitBtn hides for
  // it.
  m_textCost->SetText(std::to_string(data->Price));
  InitDiy();
  InitBtn();
}

void DiamondDiyUIItem::InitDiy() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  const auto& boxes = gift->GetDiyItems();
  // The callback captures the boxes by reference, so it must not be kept beyond this call.
  FillList(m_diyItems, boxes.size(), &m_rectAwardNode->GetTransform(), m_itemGift,
           [&](DiamondDiyItem& cell, size_t i) { cell.Init(boxes[i], i); });
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectAwardNode));
}

void DiamondDiyUIItem::InitBtn() {
  const DiamondGiftData* gift = Gift();
  if (gift == nullptr) return;
  // Fixed boxes get their reward from the pool, so normally the optional ones decide this. A gift
  // without boxes counts as fully picked.
  const bool allPicked = gift->IsBootyAllSelect();
  const bool canBuy = gift->BuyCnt < gift->LimitBuyCnt;
  // The price separates free from buy, and allPicked separates both from select. With price 0, all
  // picked and 1 of 2 bought, only the free button shows; at 2 of 2 it goes and m_imgBuyed
  // appears.
  m_btnFree->SetActive(gift->IsFree() && allPicked && canBuy);
  // Lies under the free button, so it is visible only together with it.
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
  OpenDiamondPick(gift->GiftID, optional.empty() ? 0 : optional.front()->BoxID);
}

void DiamondDiyUIItem::OnClickBuyBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr || !DiamondDiyOpen()) return;
  // InitBtn hides the button at the limit, but the count may have changed since the row was drawn,
  // so it is checked again.
  if (gift->SoldOut()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_DIAMOND, gift->Price, true)) return;
  WelfareNetMgr::Instance().DiamondDiyFreeDataReq(gift->GiftID);
}

void DiamondDiyUIItem::OnClickFreeBtn() {
  DiamondGiftData* gift = Gift();
  if (gift == nullptr || !DiamondDiyOpen()) return;
  if (gift->SoldOut()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // A priced gift or an unpicked box sends nothing and shows no tip; InitBtn hides the free button
  // in both cases.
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

void DiamondDiyUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdateDiamondGift, &DiamondDiyUI::Init); }

void DiamondDiyUI::OnCreate() {
  // Nothing here waits for the answer: Init below draws the gifts already held.
  WelfareNetMgr::Instance().DiamondDiyConfigReq();
  DiyData().SetDiamondGiftRed(false);
  SetTimeText();
  Init();
}

void DiamondDiyUI::Init() {
  // Taken by reference so that each row gets a pointer to the manager's own entry; rows use it
  // during Init and keep only the id.
  auto& gifts = DiyData().GetDiamondGiftList();
  FillList(m_diyUiItems, gifts.size(), &m_tfContent->GetTransform(), m_itemDiy,
           [&](DiamondDiyUIItem& row, size_t i) { row.Init(&gifts[i]); });
}

std::string DiamondDiyUI::TimeText(int64_t seconds) {
  // The countdown calls this through FormatTimeLeft with positive values only; from zero down it
  // shows the end text instead.
  return TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::DayToHourMinSecType, ":");
}

void DiamondDiyUI::SetTimeText() { StartActivityCountdown(WelfareActivity::PersonDiamondDiy, "DiamondDiyUI"); }

}  // namespace LumoGame
