/*
 * Shows the personal gifts as a list of rows and turns taps into pick, purchase or free-claim
 * requests. The window fills one row per gift, and a row keeps just the gift's id, looking the
 * data up again in WelfareDataMgr at each use. Nothing here changes a purchase count: requests go
 * out, and the rows are filled again when the personal gift update event arrives. A free claim
 * takes one of two paths, straight to the server or through an advertisement whose notification
 * sends the same request.
 */
#include "GameLogic/commerce/welfare/diy/PersonalDiyUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/net/OfferAdvert.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

WelfareDataMgr& PersonalGifts() { return WelfareDataMgr::Instance(); }

// Every button of the personal gift asks for its activity first.
bool PersonalDiyOpen() {
  // A closed activity also shows a tip, so this belongs in tap handlers and not in code that
  // merely refreshes the view.
  if (WelfareDataMgr::Open(WelfareActivity::CustomBag)) return true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  return false;
}

bool AdReady() { return AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_ACTIVITY); }

// Only the look changes here, and a node without an Image is left as it is. The refusal of a sold
// out gift is made in BuyableGift.
void SetGrey(engine::Node* button, bool grey) {
  if (auto* image = button->GetComponent<engine::ui::Image>()) UISpriteHelper::SetGray(*image, grey);
}

}  // namespace

// ---- PersonalDiyKind ----

PersonalGiftData* PersonalDiyKind::Find(uint32_t giftId) { return PersonalGifts().GetPersonalGift(giftId); }

bool PersonalDiyKind::Open() { return PersonalDiyOpen(); }

// The window arrives later through a callback, so bag and box are captured by value; the caller's
// variables may be gone by then.
void PersonalDiyKind::OpenPick(uint32_t bag, uint32_t box) {
  UISys::Mgr().ShowWindowAsync<PersonalDiySelectUI>({[bag, box](PersonalDiySelectUI* window) {
    if (window != nullptr) window->Init(bag, box);
  }});
}

void PersonalDiyKind::Change(uint32_t bag, uint32_t box, uint32_t booty) {
  PersonalGifts().ChangeGiftBoxBooty(bag, box, booty);
}

// ---- PersonalDiyUiItem ----

void PersonalDiyUiItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  BindGiftRow("m_tfAwardNode/m_itemGift");
}

void PersonalDiyUiItem::RegisterEvent() {
  // Every row listens to the same notification, so OnAdWatchNotify has to pick out its own gift by
  // id.
  AddUIEvent(IADLogic_Event::AdWatchNotify, &PersonalDiyUiItem::OnAdWatchNotify);
}

PersonalGiftData* PersonalDiyUiItem::Gift() const { return PersonalGifts().GetPersonalGift(m_giftId); }

// The id must be stored before InitDiy and InitBtn, because both find the gift through it. Null
// data leaves the row unchanged. For the limit line, 2 bought of 3 gives 1 and 3, while 4 bought
// of 3 gives 0 and 3.
void PersonalDiyUiItem::Init(const PersonalGiftData* data) {
  if (data == nullptr) return;
  m_giftId = data->GiftID;
  m_textTitle->SetText(data->GoodName);
  // The shared line reads "left": it counts the purchases still open, never below none.
  m_textLimitCount->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT,
                                 data->BuyCnt < data->LimitBuyCnt ? data->LimitBuyCnt - data->BuyCnt : 0,
                                 data->LimitBuyCnt));
  std::string cost = G::R(TextDefine::ID_LABEL_SHOP_MONEY, data->Price);
  // The gift id doubles as the shop goods id. Until the shop knows the goods, the row keeps the
  // plain text made from the gift's own price.
  if (const auto* goods = ShopDataMgr::Instance().GetGoodInfo(data->GiftID)) {
    cost = LocalizationManager::Instance().MoneyShowText(std::move(cost), goods->ShowPrice1, goods->ShowPrice2);
  }
  m_textCost->SetText(cost);
  InitDiy();
  InitBtn();
}

void PersonalDiyUiItem::InitDiy() {
  PersonalGiftData* gift = Gift();
  if (gift == nullptr) return;
  const auto& boxes = gift->GetDiyItems();
  FillList(m_diyItems, boxes.size(), &m_tfAwardNode->GetTransform(), m_itemGift,
           [&](DiyItem& cell, size_t i) { cell.Init(boxes[i], i); });
}

// Exactly one of the three buttons is active: pick while a box is still open, otherwise free or
// buy depending on IsFree. A sold out gift keeps its button, greyed, so that a tap can still be
// answered with the limit tip.
void PersonalDiyUiItem::InitBtn() {
  const PersonalGiftData* gift = Gift();
  if (gift == nullptr) return;
  const bool allPicked = gift->IsCanBuy();
  const bool soldOut = gift->SoldOut();
  const bool adReady = AdReady();
  m_btnFree->SetActive(gift->IsFree() && allPicked);
  SetGrey(m_btnFree, soldOut);
  if (auto* image = m_btnFree->GetComponent<engine::ui::Image>()) {
    UISpriteHelper::Instance().SetSprite(*image, adReady ? "yy_btn_002" : "Com_btn_011");
  }
  m_tfFreeRed->SetActive(!soldOut);
  m_btnBuy->SetActive(!gift->IsFree() && allPicked);
  SetGrey(m_btnBuy, soldOut);
  m_btnSelect->SetActive(!allPicked);
  m_imgAD->SetActive(adReady);
}

// Null means that the tap is finished: a closed activity and a reached limit have already shown
// their tip, and a missing gift ends silently. Whether the boxes are picked is not part of this
// test.
PersonalGiftData* PersonalDiyUiItem::BuyableGift() const {
  if (!PersonalDiyOpen()) return nullptr;
  PersonalGiftData* gift = Gift();
  if (gift == nullptr) return nullptr;
  if (gift->SoldOut()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return nullptr;
  }
  return gift;
}

void PersonalDiyUiItem::OnClickSelectBtn() {
  PersonalGiftData* gift = Gift();
  if (gift == nullptr || !PersonalDiyOpen()) return;
  // The dialog opens at the first box that has no pick yet, or with box 0 when all of them are
  // filled.
  const auto optional = gift->GetUnSelectDiyItems();
  PersonalDiyKind::OpenPick(gift->GiftID, optional.empty() ? 0 : optional.front()->BoxID);
}

void PersonalDiyUiItem::OnClickBuyBtn() {
  if (PersonalGiftData* gift = BuyableGift()) ShopNetMsgMgr::Instance().ChargeCheckReq(gift->GiftID);
}

// The advertisement type is written as a string holding its number, the gift id as a number. A
// failed serialization gives an empty string.
std::string PersonalDiyUiItem::AdExtra(uint32_t giftId) {
  ZJsonData extra;
  extra.AddDictData("Extra", std::to_string(static_cast<int32_t>(AdType::AD_TYPE_ACTIVITY)));
  extra.AddDictData("Param1", static_cast<uint32_t>(giftId));
  return ZJson::Serialize(extra).value_or("");
}

void PersonalDiyUiItem::OnClickFreeBtn() {
  PersonalGiftData* gift = BuyableGift();
  // The free state and the picks are tested again at the tap, since the button reflects the data
  // of the last refresh.
  if (gift == nullptr || !gift->IsFree() || !gift->IsCanBuy()) return;
  // With an advertisement ready nothing is claimed yet; the request follows from OnAdWatchNotify.
  // Without the return the gift would be requested before the advertisement was watched.
  if (AdReady()) {
    AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_ACTIVITY, AdExtra(gift->GiftID), false);
    return;
  }
  WelfareNetMgr::Instance().GetFreeReq(gift->GiftID);
}

void PersonalDiyUiItem::OnAdWatchNotify(AdType adType, int32_t param) {
  // A negative param is refused before the cast, which would turn -1 into 4294967295. An id of 0
  // is a row that has not been filled, and it would otherwise match a param of 0.
  if (adType != AdType::AD_TYPE_ACTIVITY || param < 0 || m_giftId == 0) return;
  if (static_cast<uint32_t>(param) == m_giftId) WelfareNetMgr::Instance().GetFreeReq(m_giftId);
}

// ---- PersonalDiyUI ----

void PersonalDiyUI::ScriptGenerator() {
  Bind(m_rectConntect, "m_rectConntect");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_tfContent, "m_rectConntect/ActivityPanel/ScrollView/Viewprot/Mask/m_tfContent");
  Bind(m_itemDiy, "m_rectConntect/ActivityPanel/ScrollView/Viewprot/Mask/m_tfContent/m_itemDiy");
  // The row node is only the template for FillList, so it stays hidden itself.
  m_itemDiy->SetActive(false);
  Bind(m_textTime, "m_rectConntect/LimitTime/m_textTime");
  OnClick("m_rectConntect/m_btnClose", &PersonalDiyUI::Close);
  FitNotchBand(*m_goNotchTop, *m_rectConntect);
}

// An update refills the whole list, which also covers gifts that were added or removed.
void PersonalDiyUI::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdatePeraonalGift, &PersonalDiyUI::Init); }

void PersonalDiyUI::OnCreate() {
  const auto& gifts = PersonalGifts().GetPersonalGiftList();
  // Only the first gift is looked up, as a sample of whether the shop goods are loaded; if it is
  // unknown, the shop data is requested. The rows are filled without waiting for the answer.
  if (!gifts.empty() && ShopDataMgr::Instance().GetGoodInfo(gifts.front().GiftID) == nullptr) {
    ShopDataMgr::Instance().UpdateDataFromSrv();
  }
  // Opening the window counts as having seen the gifts, so their red point goes off.
  PersonalGifts().SetPersonalGiftRed(false);
  SetTimeText();
  Init();
}

void PersonalDiyUI::Init() {
  auto& gifts = PersonalGifts().GetPersonalGiftList();
  // The pointer into the list is used only during the row's Init, which stores the id instead, so
  // a later change of the list leaves no row with a dangling pointer.
  FillList(m_diyUiItems, gifts.size(), &m_tfContent->GetTransform(), m_itemDiy,
           [&](PersonalDiyUiItem& row, size_t i) { row.Init(&gifts[i]); });
}

void PersonalDiyUI::SetTimeText() { StartActivityCountdown(WelfareActivity::CustomBag, "PersonalDiyUI"); }

std::string PersonalDiyUI::FormatTimeLeft(int64_t seconds) const {
  return TimeUtil::GetFormatTime(static_cast<double>(seconds), FormatTimeType::ChineseDayHourMinSecType, " : ");
}

}  // namespace LumoGame
