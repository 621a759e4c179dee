/*
 * Shows one exchange shop's offers and sends the exchanges the player asks for. Init fixes the
 * shop type, draws the header and asks the server for the offers; the reply comes back as an
 * event, is cached, filtered to the header's currency and drawn through the loop list. Each drawn
 * row holds its own copy of its offer and turns a click into a buy request, by way of a count
 * window for some currencies. The header must be set before the reply is handled, because the
 * currency it stores is the filter for the rows.
 */
#include "GameLogic/shop/ui/MenPaiExchangeUI.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/config/LocalizationManager.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/equipment/EquipItem.h"
#include "GameLogic/events/IActorLogicEvent.h"
#include "GameLogic/events/IMenPaiLogic.h"
#include "GameLogic/events/IShopLogicEvent.h"
#include "GameLogic/events/IXianYuanMainUI.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/player/ActorHelper.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/GoodsInfo.h"
#include "GameLogic/player/ItemConfigData.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/sect/MenPaiDataMgr.h"
#include "GameLogic/shop/ShopConfigMgr.h"
#include "GameLogic/shop/ShopNetMsgMgr.h"
#include "GameLogic/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::CurrencyType;
using ResDef::ExchangeShopType;
using ResDef::TextDefine;

namespace {

constexpr auto kSectTitle = TextDefine::ID_LABEL_DUIHUAN_TITLE01;
constexpr auto kSuperMonthCardTitle = TextDefine::ID_LABEL_DUIHUAN_TITLE03;
constexpr auto kGrottoTitle = TextDefine::LabelId21180289;
// Hex digits for the color tag around the number of exchanges left, written without the leading #,
// which the format string adds.
constexpr const char* kSomeLeft = "258952";
constexpr const char* kNoneLeft = "E53937";

struct ShopHeader {
  int32_t shopType;
  CurrencyType currency;
};

// The currency each exchange shop shows in its header; a shop not listed has none.
constexpr std::array<ShopHeader, 8> kHeaders{{
    {1, CurrencyType::CURRENCY_MENPAI_GONGXIAN},
    {4, CurrencyType::CURRENCY_SUIJIAOYIN},
    {6, CurrencyType::CURRENCY_XIAKE_VALUE},
    {7, CurrencyType::CURRENCY_XIANJUN_BAOJIN},
    {10, CurrencyType::CURRENCY_TREASURE_SCORE},
    {13, CurrencyType::CURRENCY_REPUTATION},
    {14, CurrencyType::CURRENCY_SUPERMONTHCARD_SCORE},
    {16, CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL},
}};

// A linear search by shop type: 13 gives CURRENCY_REPUTATION, while 3 is not in the table and
// gives nullopt, on which RefreshGongXian leaves the header's icon, name and amount as they were.
std::optional<CurrencyType> HeaderCurrency(int32_t shopType) {
  for (const ShopHeader& header : kHeaders) {
    if (header.shopType == shopType) return header.currency;
  }
  return std::nullopt;
}

struct ExchangeRoute {
  CurrencyType currency;
  uint8_t shopType;
  bool countStep;  // asks for a count first
};

// Where an offer priced in a currency is bought, and how.
constexpr std::array<ExchangeRoute, 8> kRoutes{{
    {CurrencyType::CURRENCY_MENPAI_GONGXIAN, 1, false},
    {CurrencyType::CURRENCY_SUIJIAOYIN, 4, false},
    {CurrencyType::CURRENCY_XIAKE_VALUE, 6, false},
    {CurrencyType::CURRENCY_XIANJUN_BAOJIN, 7, false},
    {CurrencyType::CURRENCY_TREASURE_SCORE, 10, false},
    {CurrencyType::CURRENCY_REPUTATION, 13, true},
    {CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL, 16, true},
    {CurrencyType::CURRENCY_SUPERMONTHCARD_SCORE, 14, true},
}};

// The search goes by the offer's currency, not by the window's shop type, so the type sent to the
// server follows from the price. The pointer leads into a constant table and stays valid; null
// means the currency is not traded here, and the click then sends nothing.
const ExchangeRoute* RouteOf(int32_t currency) {
  for (const ExchangeRoute& route : kRoutes) {
    if (static_cast<int32_t>(route.currency) == currency) return &route;
  }
  return nullptr;
}

// The replies this window takes: the card, theme and martial-hall shops have windows of their own.
bool IsOwnShopType(uint8_t type) {
  // Of the types from 1 to 16, this leaves out 2, 12 and 15. A new shop type that uses this window
  // has to be added here, or its replies are dropped and its list stays empty.
  constexpr std::array<uint8_t, 13> kTypes{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16};
  return std::ranges::find(kTypes, type) != kTypes.end();
}

// Before the player's data exists the amount counts as 0, so callers need no null check of their
// own.
uint32_t HeldMoney(CurrencyType currency) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetMoney(currency);
}

// What the header shows: the sect's contribution as the server counts it, else the bag's amount.
uint32_t HeaderAmount(int32_t shopType, CurrencyType currency) {
  // Only the header reads the sect's own figure. The click on a row counts what is affordable from
  // HeldMoney even in shop 1, which has no effect there because its route has no count step.
  return shopType == 1 ? MenPaiDataMgr::Instance().GetCurMenPaiGongXian() : HeldMoney(currency);
}

void ShowCurrencyTip(int32_t currency) {
  // The tip window works on items, so the currency is first mapped to the item that stands for it;
  // 0 means there is none, and the tap does nothing.
  const uint32_t item = ItemConfigMgr::Instance().GetItemIdByCurrencyType(static_cast<uint32_t>(currency));
  if (item != 0) EquipItem::SimpleClickFunc(item, 0, true, 1, false);
}

bool English() { return LocalizationManager::Instance().IsEnglish(); }

}  // namespace

// ---- a row ----

void MenPaiExchangeUIItem::ScriptGenerator() {
  Bind(m_imgQuality, "bkg/m_imgQuality");
  Bind(m_imgIcon, "bkg/m_imgQuality/m_imgIcon");
  Bind(m_textNum, "bkg/m_imgQuality/m_textNum");
  Bind(m_textName, "bkg/m_textName");
  Bind(m_imgCost, "bkg/Cost/m_imgCost");
  Bind(m_textCost, "bkg/Cost/m_textCost");
  Bind(m_imgExchange, "bkg/m_btnExchange");
  Bind(m_textLeftTimes, "bkg/m_textLeftTimes");
  // Looked up with FindChild and tested for null before use, unlike the bound nodes above, which
  // are used without a test.
  m_textLimitType = FindChild("bkg/m_textLimitType");
  OnClick("bkg/m_btnExchange", &MenPaiExchangeUIItem::OnClickExchangeBtn);
  // The currency is read at the moment of the tap, not when the handler is set, so a row reused
  // for another offer shows the right tip.
  OnClick("bkg/Cost/m_imgCost", [this] { ShowCurrencyTip(m_currencyType); });
}

void MenPaiExchangeUIItem::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiExchangeUIItem::RefreshCost);
}

// A limit of 0 puts no cap on the offer.
uint32_t MenPaiExchangeUIItem::LeftCnt() const {
  if (m_csExchangeShopItemData.BuyLimitCnt == 0) return UINT32_MAX;
  // Raising the limit to at least the bought count keeps the unsigned subtraction from wrapping.
  // With a limit of 3 and 5 bought it gives 5 - 5 = 0, not a number near four billion; with 3 and
  // 1 it gives 2.
  const uint32_t limit = std::max(m_csExchangeShopItemData.BuyLimitCnt, m_csExchangeShopItemData.BuyCnt);
  return limit - m_csExchangeShopItemData.BuyCnt;
}

void MenPaiExchangeUIItem::UpdateUI(int32_t shopType, const net::CSExchangeShopItemData& offer) {
  (void)shopType;
  // The offer is copied because the window replaces its cached list with each reply it accepts,
  // while clicks on this row and later cost refreshes still need the values.
  m_csExchangeShopItemData = offer;
  // Has to be set before RefreshCost below, which returns at once while it is false.
  m_hasData = true;
  m_shopItemNO = offer.ExchangeShopItemNO;
  m_currencyType = static_cast<int32_t>(offer.CurrencyType);
  m_currencyVal = offer.CurrencyCount;
  const std::shared_ptr<ItemConfigData> item = ItemConfigDataMgr::Instance().GetItemConfig(offer.ItemID);
  if (item == nullptr) return;
  if (English()) {
    m_textName->SetFontSize(24);
    m_textLeftTimes->SetFontSize(20);
  }
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(item->Quality())));
  UICommonCfg::SetSprite(*m_imgIcon, item->IconName());
  m_textName->SetText(item->ItemName());
  m_textNum->SetText(lumo::Format("x{0}", offer.ItemCnt));
  RefreshCost();
  const uint32_t left = LeftCnt();
  m_bHaveCnt = left != 0;
  // Grey is only the look of the button: its click handler stays bound and deals with an exhausted
  // offer itself.
  m_imgExchange->SetGrey(!m_bHaveCnt);
  // An offer without a limit hides this label, so the UINT32_MAX that LeftCnt returns for it is
  // never seen, although the text is still set.
  m_textLeftTimes->GetNode().SetActive(offer.BuyLimitCnt != 0);
  const std::string count = lumo::Format("<color=#{0}>{1}</color>", m_bHaveCnt ? kSomeLeft : kNoneLeft, left);
  m_textLeftTimes->SetText(G::R(TextDefine::ID_LABEL_MENPAI_EXCHANGE_CNT_LEFT, count));
  if (m_textLimitType != nullptr) m_textLimitType->SetActive(false);
}

void MenPaiExchangeUIItem::RefreshCost() {
  // The contribution event can arrive before the row has been given an offer; there is no price to
  // draw then.
  if (!m_hasData) return;
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(m_currencyType));
  const bool enough = ActorHelper::CheckCurrencyEnough(static_cast<CurrencyType>(m_currencyType), m_currencyVal, false);
  m_textCost->SetText(G::R(enough ? TextDefine::ID_COLOR_MENPAI_EXCHANGE_CURRENCY_ENOUGH
                                  : TextDefine::ID_COLOR_MENPAI_EXCHANGE_CURRENCY_NOT_ENOUGH,
                           m_currencyVal));
}

// A row with none left still asks the server when the currency suffices: the server has the last word.
void MenPaiExchangeUIItem::OnClickExchangeBtn() {
  if (!m_hasData) return;
  // No return here on purpose: the tip is shown and the request may still follow.
  if (!m_bHaveCnt) UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_EXCHANGE_NO_CNT);
  const auto currency = static_cast<CurrencyType>(m_currencyType);
  if (!ActorHelper::CheckCurrencyEnough(currency, m_currencyVal, true)) return;
  // How many exchanges the balance covers, rounded down: 250 held at a price of 60 gives 4. A
  // price of 0 would divide by zero, so it counts as no bound at all.
  const uint32_t affordable = m_currencyVal == 0 ? UINT32_MAX : HeldMoney(currency) / m_currencyVal;
  const ExchangeRoute* route = RouteOf(m_currencyType);
  if (route == nullptr) return;
  if (route->countStep) return CheckNumToNet(route->shopType, LeftCnt(), affordable);
  SendOne(route->shopType);
}

void MenPaiExchangeUIItem::CheckNumToNet(int32_t shopType, uint32_t haveCnt, uint32_t affordable) {
  const auto type = static_cast<uint8_t>(shopType);
  // A choice needs at least two to choose from. With 5 left but only 1 affordable, one is sent at
  // once; an exhausted offer, with 0 left, takes this way too and leaves the answer to the server.
  if (haveCnt < 2 || affordable < 2) return SendOne(type);
  // The smaller bound wins: 5 left and 3 affordable let the player pick from 1 to 3.
  const auto most = static_cast<int32_t>(std::min(haveCnt, affordable));
  const uint32_t number = m_shopItemNO;
  // The window opens later, and by then this row may have been redrawn for another offer or be
  // gone. The callbacks therefore capture copies of the offer, its number and the shop type, and
  // not the row itself.
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([offer = m_csExchangeShopItemData, most, number, type](auto* w) {
    if (w == nullptr) return;
    w->InitUI(static_cast<int32_t>(offer.ItemID), 1, most,
              [number, type](int32_t count) { ShopNetMsgMgr::Instance().ExchangeShopBuyReq(number, type, count); });
  });
}

void MenPaiExchangeUIItem::SendOne(uint8_t shopType) const {
  ShopNetMsgMgr::Instance().ExchangeShopBuyReq(m_shopItemNO, shopType, 1);
}

// ---- the window ----

bool MenPaiExchangeUI::ArrayComparer::operator()(const net::CSExchangeShopItemData& a,
                                                 const net::CSExchangeShopItemData& b) const {
  if (m_shopType == static_cast<int32_t>(ExchangeShopType::EXCHANGE_SHOP_MIJING)) {
    const bool aLeft = a.BuyLimitCnt > a.BuyCnt;
    const bool bLeft = b.BuyLimitCnt > b.BuyCnt;
    if (aLeft != bLeft) return aLeft;
  }
  return a.ExchangeShopItemNO < b.ExchangeShopItemNO;
}

void MenPaiExchangeUI::ScriptGenerator() {
  OnClick("bkg/Image/m_btnClose", &MenPaiExchangeUI::Close);
  Bind(m_textTitle, "bkg/Image/m_textTitle");
  Bind(m_textTip, "bkg/m_textTip");
  Bind(m_textName, "gongXian/gongXianNode/m_textName");
  Bind(m_imgGongXian, "gongXian/gongXianNode/GongXian/m_imgGongXian");
  Bind(m_textGongXian, "gongXian/gongXianNode/m_textGongXian");
  m_itemNode = &Require("bkg/m_goScrollRect/m_itemNode");
  OnClick("gongXian/gongXianNode/GongXian/m_imgGongXian", [this] { ShowCurrencyTip(m_curCurrencyType); });
}

void MenPaiExchangeUI::BindMemberProperty() {
  // The node found by ScriptGenerator is only the template for CreateItem, so it is hidden and
  // never shown as a row.
  m_itemNode->SetActive(false);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<MenPaiExchangeUIItem>>("bkg/m_goScrollRect");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with no rows and only learns where to get them; OnExchangeShopChange sets
    // the real count once the offers are here.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &MenPaiExchangeUI::OnGetItemByIndex});
  }
}

void MenPaiExchangeUI::RegisterEvent() {
  // The offers arrive only through this event. The other events report balances, each for its own
  // kind of currency, and all lead to the same redraw of the header.
  AddUIEvent(IShopLogicEvent_Event::OnExchangeShopChange, &MenPaiExchangeUI::OnExchangeShopChange);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiExchangeUI::RefreshGongXian);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerMysticalGrottoChange, &MenPaiExchangeUI::RefreshGongXian);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGongXunCntChange, &MenPaiExchangeUI::RefreshGongXian);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSuiJiaoYinChange, &MenPaiExchangeUI::OnSuiJiaoYinChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &MenPaiExchangeUI::OnCurrencyChange);
  AddUIEvent(IXianYuanMainUI_Event::UpdateXianYuanData, &MenPaiExchangeUI::RefreshGongXian);
}

// The old and new values are not needed, since the redraw reads the current balance again.
void MenPaiExchangeUI::OnSuiJiaoYinChange(uint32_t, uint32_t) { RefreshGongXian(); }

void MenPaiExchangeUI::OnCurrencyChange(CurrencyType, uint32_t, uint32_t) { RefreshGongXian(); }

void MenPaiExchangeUI::Init(int32_t shopType) {
  m_curShopType = shopType;
  // Needs the shop type set above, and has to come before the query: it stores the currency by
  // which the reply's rows are filtered.
  RefreshGongXian();
  ShopNetMsgMgr::Instance().QueryExchangeShopReq(static_cast<uint8_t>(shopType));
  const ResDef::ExchangeShopConfig* row = ShopConfigMgr::Instance().GetExchangeShopConfig(shopType);
  // A shop without a configuration row gets an empty description, so the template's sample text
  // does not remain.
  m_textTip->SetText(row == nullptr ? std::string{} : row->Desc);
  if (English()) m_textTip->SetFontSize(24);
  SetTitleTextName();
}

void MenPaiExchangeUI::SetTitleTextName() {
  switch (m_curShopType) {
    case 1:
      return m_textTitle->SetText(G::R(kSectTitle));
    case 13:
      // A text that starts with "id:" is taken as not found, and the template's title is kept in
      // its place.
      if (const std::string title = G::R(TextDefine::ID_LABEL_WORLD_BOSS_GONGXIAN); !title.starts_with("id:")) {
        m_textTitle->SetText(title);
      }
      return;
    case 14:
      return m_textTitle->SetText(G::R(kSuperMonthCardTitle));
    case 16:
      return m_textTitle->SetText(G::R(kGrottoTitle));
    default:
      return;  // the template's title
  }
}

void MenPaiExchangeUI::RefreshGongXian() {
  m_imgGongXian->GetNode().SetActive(true);
  if (const std::optional<CurrencyType> currency = HeaderCurrency(m_curShopType)) SetGongXianDisplay(*currency);
  if (engine::Node* header = m_textName->GetNode().Parent()) {
    // The name and the amount have just changed width under this shared parent; rebuilding at once
    // places them correctly without waiting for the next layout pass.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*header));
  }
}

void MenPaiExchangeUI::SetGongXianDisplay(CurrencyType currency) {
  // Besides the header this value steers two other things: which offers OnExchangeShopChange lists
  // and which tip the header's icon opens.
  m_curCurrencyType = static_cast<int32_t>(currency);
  UICommonCfg::SetSprite(*m_imgGongXian, UICommonCfg::GetCurrencyIconName(m_curCurrencyType));
  m_textName->SetText(UICommonCfg::GetCurrencyName(m_curCurrencyType));
  m_textGongXian->SetText(std::to_string(HeaderAmount(m_curShopType, currency)));
}

// Rows priced in another currency than the header's are left out of the list, not left as holes in it.
void MenPaiExchangeUI::OnExchangeShopChange(const net::CSQueryExchangeShopRes& res) {
  if (!IsOwnShopType(static_cast<uint8_t>(res.Type))) return;
  m_dataCahce = res.ExchangeShopData.AllItemData;
  auto& rows = m_dataCahce.ExchangeShopItemData;
  // Sorting has to precede the loop below, since m_shownRows stores positions in this vector and a
  // later sort would make them point at other offers.
  if (m_curShopType == 11 || m_curShopType == 4) std::ranges::stable_sort(rows, ArrayComparer{m_curShopType});
  m_shownRows.clear();
  // Keeps positions, not copies. If the offers' currencies are A, B, A and the header shows A, the
  // result is 0 and 2, and the list gets two rows.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (static_cast<int32_t>(rows[i].CurrencyType) == m_curCurrencyType) m_shownRows.push_back(i);
  }
  if (m_loopListViewWidget == nullptr || m_loopListViewWidget->LoopRectView() == nullptr) return;
  m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(m_shownRows.size()), true);
  // Rows already on screen are fetched again, so that after a purchase they show the new counts
  // even when the number of rows is unchanged.
  m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
}

// Called by the list for each row it needs. The index counts shown rows, and m_shownRows turns it
// into a place in the cache: with places 0 and 2, index 1 draws the third offer. Null tells the
// list there is no such row.
engine::Node* MenPaiExchangeUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_shownRows.size() || m_loopListViewWidget == nullptr) {
    return nullptr;
  }
  const net::CSExchangeShopItemData& offer = m_dataCahce.ExchangeShopItemData[m_shownRows[static_cast<size_t>(index)]];
  MenPaiExchangeUIItem* row = m_loopListViewWidget->CreateItem(*m_itemNode);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->UpdateUI(m_curShopType, offer);
  // The item and count are captured by value, because the reference to the offer ends with the
  // next reply.
  row->BindClickEvent([item = offer.ItemID, count = offer.ItemCnt](UILoopItemWidget&) { OnClickItem(item, count); });
  // The template is inactive, so a row made from it has to be switched on.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

std::vector<MenPaiExchangeUIItem*> MenPaiExchangeUI::ShownItems() const {
  std::vector<MenPaiExchangeUIItem*> shown;
  if (m_loopListViewWidget == nullptr) return shown;
  for (MenPaiExchangeUIItem* item : m_loopListViewWidget->GetItemList()) {
    if (item->gameObject()->ActiveSelf()) shown.push_back(item);
  }
  // Sorted by index, so the result runs from top to bottom whatever the order of the widget's own
  // list.
  std::ranges::sort(shown, [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
  return shown;
}

// Static, since the tip needs nothing from the window; an item id of 0 stands for no item and is
// ignored.
void MenPaiExchangeUI::OnClickItem(uint32_t itemId, uint32_t count) {
  if (itemId == 0) return;
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, count);
  EquipItem::CommonClickFunc(info, 0, true, false, false, true, false);
}

}  // namespace LumoGame
