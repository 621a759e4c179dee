/*
 * Draws an exchange shop's offers as rows of a loop list and sends the purchases. After a reply
 * the base class calls RefreshList, the list asks OnGetItemByIndex for a node per index, and
 * UpdateUI copies the offer into that row. A tap on the exchange button checks the price, finds
 * the route for the offer's currency and then either buys one at once or opens a window that asks
 * for a count. Rows act on their own copy of the offer, because the base's cache is replaced by
 * the next reply.
 */
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::CurrencyType;
using ResDef::TextDefine;

namespace {

// Hex colours for the number in the remaining-count text, set into its color tag by UpdateUI.
constexpr const char* kSomeLeft = "258952";
constexpr const char* kNoneLeft = "E53937";

// Ties a currency to the shop type sent with a purchase, and says whether a count is asked for.
struct ExchangeRoute {
  CurrencyType currency;
  uint8_t shopType;
  bool countStep;  // asks for a count first
};

// Where an offer priced in a currency is bought, and how.
constexpr std::array<ExchangeRoute, 9> kRoutes{{
    {CurrencyType::CURRENCY_MENPAI_GONGXIAN, 1, false},
    {CurrencyType::CURRENCY_SUIJIAOYIN, 4, false},
    {CurrencyType::CURRENCY_XIAKE_VALUE, 6, false},
    {CurrencyType::CURRENCY_XIANJUN_BAOJIN, 7, false},
    {CurrencyType::CURRENCY_TREASURE_SCORE, 10, false},
    {CurrencyType::CURRENCY_REPUTATION, 13, true},
    {CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL, 16, true},
    {CurrencyType::CURRENCY_SUPERMONTHCARD_SCORE, 14, true},
    {CurrencyType::CURRENCY_WUGUAN_SCORE, 15, true},
}};

// Returns the first match, so a currency should be listed once. Null means the currency cannot be
// traded here, and the click handler then sends nothing.
const ExchangeRoute* RouteOf(int32_t currency) {
  for (const ExchangeRoute& route : kRoutes) {
    if (static_cast<int32_t>(route.currency) == currency) return &route;
  }
  return nullptr;
}

// Gives 0 without player data, which makes the affordable count 0 for any offer with a price.
uint32_t HeldMoney(CurrencyType currency) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetMoney(currency);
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
  // Binds the image on the button's own node, so that UpdateUI can grey the button out.
  Bind(m_imgExchange, "bkg/m_btnExchange");
  Bind(m_textLeftTimes, "bkg/m_textLeftTimes");
  // Looked up with FindChild and tested for null in UpdateUI, so a template without this node
  // still works.
  m_textLimitType = FindChild("bkg/m_textLimitType");
  OnClick("bkg/m_btnExchange", &MenPaiExchangeUIItem::OnClickExchangeBtn);
  OnClick("bkg/Cost/m_imgCost", [this] { ShowExchangeCurrencyTip(m_shopType, m_currencyType); });
}

void MenPaiExchangeUIItem::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiExchangeUIItem::RefreshCost);
}

// A limit of 0 puts no cap on the offer.
uint32_t MenPaiExchangeUIItem::LeftCnt() const {
  // Gives the largest value instead of a real count, so the later minimum with the affordable
  // count is decided by the money alone.
  if (m_csExchangeShopItemData.BuyLimitCnt == 0) return UINT32_MAX;
  // Raising the limit to at least the bought count keeps the unsigned subtraction from wrapping.
  // Limit 10 with 3 bought leaves 7; limit 3 with 5 bought gives 5 - 5 = 0, not a huge number.
  const uint32_t limit = std::max(m_csExchangeShopItemData.BuyLimitCnt, m_csExchangeShopItemData.BuyCnt);
  return limit - m_csExchangeShopItemData.BuyCnt;
}

void MenPaiExchangeUIItem::UpdateUI(int32_t shopType, const net::CSExchangeShopItemData& offer) {
  m_shopType = shopType;
  // Kept by value: the reference points into the window's cache, and a later reply replaces that
  // while the row can still be tapped.
  m_csExchangeShopItemData = offer;
  // Has to be set before RefreshCost is called below, which returns at once without it.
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
  // Remembered for the click handler, which shows the none-left tip by it.
  m_bHaveCnt = left != 0;
  m_imgExchange->SetGrey(!m_bHaveCnt);
  // An offer without a limit hides this text, so the UINT32_MAX that LeftCnt returns for it is
  // never seen.
  m_textLeftTimes->GetNode().SetActive(offer.BuyLimitCnt != 0);
  const std::string count = lumo::Format("<color=#{0}>{1}</color>", m_bHaveCnt ? kSomeLeft : kNoneLeft, left);
  m_textLeftTimes->SetText(G::R(TextDefine::ID_LABEL_MENPAI_EXCHANGE_CNT_LEFT, count));
  if (m_textLimitType != nullptr) m_textLimitType->SetActive(false);
}

void MenPaiExchangeUIItem::RefreshCost() {
  // The contribution event can reach a row that has not been given an offer yet; there is no price
  // to draw then.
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
  if (!m_bHaveCnt) UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_EXCHANGE_NO_CNT);
  const auto currency = static_cast<CurrencyType>(m_currencyType);
  // Stops before any request when the currency does not cover a single exchange.
  if (!ActorHelper::CheckCurrencyEnough(currency, m_currencyVal, true)) return;
  // How many the held money pays for, rounded down: 250 held at a price of 100 gives 2. A price of
  // 0 is handled apart, since dividing by it is undefined.
  const uint32_t affordable = m_currencyVal == 0 ? UINT32_MAX : HeldMoney(currency) / m_currencyVal;
  const ExchangeRoute* route = RouteOf(m_currencyType);
  if (route == nullptr) return;
  // The shop type comes from the currency's route, not from m_shopType, which serves the currency
  // tip.
  if (route->countStep) return CheckNumToNet(route->shopType, LeftCnt(), affordable);
  SendOne(route->shopType);
}

void MenPaiExchangeUIItem::CheckNumToNet(int32_t shopType, uint32_t haveCnt, uint32_t affordable) {
  const auto type = static_cast<uint8_t>(shopType);
  // With fewer than two possible there is nothing to choose, so one is requested directly. That
  // includes 0 left, where the request still goes out.
  if (haveCnt < 2 || affordable < 2) return SendOne(type);
  // The smaller of the two bounds caps the choice: 5 left and money for 3 gives 3, and an offer
  // without a limit with money for 12 gives 12.
  const auto most = static_cast<int32_t>(std::min(haveCnt, affordable));
  const uint32_t number = m_shopItemNO;
  // The window opens later, when this row may already show another offer or be gone. The lambda
  // therefore captures copies of the offer, the cap, the number and the type, and not this.
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([offer = m_csExchangeShopItemData, most, number, type](auto* w) {
    if (w == nullptr) return;
    // The count chosen in the window comes back through this callback, which sends the purchase
    // for the number and type fixed at the tap.
    w->InitUI(static_cast<int32_t>(offer.ItemID), 1, most,
              [number, type](int32_t count) { ShopNetMsgMgr::Instance().ExchangeShopBuyReq(number, type, count); });
  });
}

void MenPaiExchangeUIItem::SendOne(uint8_t shopType) const {
  ShopNetMsgMgr::Instance().ExchangeShopBuyReq(m_shopItemNO, shopType, 1);
}

// ---- the window ----

void MenPaiExchangeUI::BindMemberProperty() {
  // Serves as the template the rows are created from. It is hidden so that it does not appear as a
  // row itself.
  m_itemNode = &Require("bkg/m_goScrollRect/m_itemNode");
  m_itemNode->SetActive(false);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<MenPaiExchangeUIItem>>("bkg/m_goScrollRect");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // Starts with no rows, since the offers arrive with the server's reply; RefreshList sets the
    // real count then.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &MenPaiExchangeUI::OnGetItemByIndex});
  }
}

void MenPaiExchangeUI::RefreshList() {
  if (m_loopListViewWidget == nullptr || m_loopListViewWidget->LoopRectView() == nullptr) return;
  m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(ShownOffers().size()), true);
  // A new reply can hold as many offers as the last one but with other contents, so rows already
  // on screen are drawn again even if the count is unchanged.
  m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
}

engine::Node* MenPaiExchangeUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // Checked before the lookup because ShownOffers can be shorter than when the list last took its
  // count; null tells the list there is no row here.
  if (index < 0 || static_cast<size_t>(index) >= ShownOffers().size() || m_loopListViewWidget == nullptr) {
    return nullptr;
  }
  const net::CSExchangeShopItemData& offer = *ShownOffers()[static_cast<size_t>(index)];
  MenPaiExchangeUIItem* row = m_loopListViewWidget->CreateItem(*m_itemNode);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->UpdateUI(CurShopType(), offer);
  // Captures the id and count by value, as the offer reference would dangle once the next reply
  // replaces the cache.
  row->BindClickEvent([item = offer.ItemID, count = offer.ItemCnt](UILoopItemWidget&) { OnClickItem(item, count); });
  // The template is inactive, so the row is switched on explicitly; ShownItems also counts a row
  // by this flag.
  row->gameObject()->SetActive(true);
  return row->gameObject();
}

std::vector<MenPaiExchangeUIItem*> MenPaiExchangeUI::ShownItems() const {
  std::vector<MenPaiExchangeUIItem*> shown;
  if (m_loopListViewWidget == nullptr) return shown;
  for (MenPaiExchangeUIItem* item : m_loopListViewWidget->GetItemList()) {
    // The widget's list can hold rows that are switched off at the moment, and those are left out.
    if (item->gameObject()->ActiveSelf()) shown.push_back(item);
  }
  // Rows are reused while scrolling, so their order in the widget's list need not match the
  // screen; sorting by index restores the order of the offers.
  std::ranges::sort(shown, [](const auto* a, const auto* b) { return a->Index() < b->Index(); });
  return shown;
}

}  // namespace LumoGame
