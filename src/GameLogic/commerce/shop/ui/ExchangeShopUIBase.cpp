/*
 * Drives an exchange shop window from its shop type. Init stores the type, fills the title and
 * header and asks the server for the offers; the reply comes back through OnExchangeShopChange,
 * which caches it, picks the offers to show and calls the derived window's RefreshList. The
 * header's currency is shared state: it sets the icon, name and amount and also decides which
 * offers are shown, so it must be set before a reply is handled. Later currency events repeat the
 * header step alone and leave the list as it is.
 */
#include "GameLogic/commerce/shop/ui/ExchangeShopUIBase.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IXianYuanMainUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::CurrencyType;
using ResDef::ExchangeShopType;
using ResDef::TextDefine;

namespace {

// The one shop type whose amount is read from MenPaiDataMgr instead of the player's money.
constexpr int32_t kSectShop = 1;
constexpr int32_t kEnglishTipSize = 24;

struct ShopHeader {
  int32_t shopType;
  CurrencyType currency;
};

// The currency each exchange shop shows in its header; a shop not listed has none.
constexpr std::array<ShopHeader, 9> kHeaders{{
    {1, CurrencyType::CURRENCY_MENPAI_GONGXIAN},
    {4, CurrencyType::CURRENCY_SUIJIAOYIN},
    {6, CurrencyType::CURRENCY_XIAKE_VALUE},
    {7, CurrencyType::CURRENCY_XIANJUN_BAOJIN},
    {10, CurrencyType::CURRENCY_TREASURE_SCORE},
    {13, CurrencyType::CURRENCY_REPUTATION},
    {14, CurrencyType::CURRENCY_SUPERMONTHCARD_SCORE},
    {15, CurrencyType::CURRENCY_WUGUAN_SCORE},
    {16, CurrencyType::CURRENCY_MYSTICAL_GROTTO_CRYSTAL},
}};

// Gives 0 while there is no player data, so the header shows 0 rather than failing.
uint32_t HeaderMoney(CurrencyType currency) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetMoney(currency);
}

bool EnglishShown() { return LocalizationManager::Instance().IsEnglish(); }

}  // namespace

// The martial hall's tips show the count of the currency's item; the other shops' do not.
void ShowExchangeCurrencyTip(int32_t shopType, int32_t currency) {
  // A currency with no item behind it yields 0, and then no tip opens.
  const uint32_t item = ItemConfigMgr::Instance().GetItemIdByCurrencyType(static_cast<uint32_t>(currency));
  const bool showCount = shopType == static_cast<int32_t>(ExchangeShopType::EXCHANGE_SHOP_WUGUAN);
  if (item != 0) EquipItem::SimpleClickFunc(item, 0, true, 1, showCount);
}

bool ExchangeShopUIBase::ArrayComparer::operator()(const net::CSExchangeShopItemData& a,
                                                   const net::CSExchangeShopItemData& b) const {
  // In this shop, offers with exchanges left come first and the number decides within each group.
  // Number 3 with 5 of 5 bought sorts after number 7 with 2 of 5 bought, although 3 is the lower
  // number.
  if (m_shopType == static_cast<int32_t>(ExchangeShopType::EXCHANGE_SHOP_MIJING)) {
    const bool aLeft = a.BuyLimitCnt > a.BuyCnt;
    const bool bLeft = b.BuyLimitCnt > b.BuyCnt;
    if (aLeft != bLeft) return aLeft;
  }
  return a.ExchangeShopItemNO < b.ExchangeShopItemNO;
}

// Scans the table and takes the first match, so a shop type should be listed once. The 0 for an
// unlisted type is what RefreshGongXian tests before it touches the header.
int32_t ExchangeShopUIBase::CurrencyOfShop(int32_t shopType) {
  for (const ShopHeader& header : kHeaders) {
    if (header.shopType == shopType) return static_cast<int32_t>(header.currency);
  }
  return 0;
}

void ExchangeShopUIBase::ScriptGenerator() {
  OnClick("bkg/Image/m_btnClose", &ExchangeShopUIBase::Close);
  Bind(m_textTitle, "bkg/Image/m_textTitle");
  Bind(m_textTip, "bkg/m_textTip");
  Bind(m_textName, "gongXian/gongXianNode/m_textName");
  Bind(m_imgGongXian, "gongXian/gongXianNode/GongXian/m_imgGongXian");
  Bind(m_textGongXian, "gongXian/gongXianNode/m_textGongXian");
  // Captures this, not the values, so a tap uses the shop and currency current at that moment, not
  // those at binding time, when both are still 0.
  OnClick("gongXian/gongXianNode/GongXian/m_imgGongXian",
          [this] { ShowExchangeCurrencyTip(m_curShopType, m_curCurrencyType); });
}

void ExchangeShopUIBase::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnExchangeShopChange, &ExchangeShopUIBase::OnExchangeShopChange);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &ExchangeShopUIBase::RefreshGongXian);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerMysticalGrottoChange, &ExchangeShopUIBase::RefreshGongXian);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGongXunCntChange, &ExchangeShopUIBase::RefreshGongXian);
  AddUIEvent(IXianYuanMainUI_Event::UpdateXianYuanData, &ExchangeShopUIBase::RefreshGongXian);
  // Takes whatever arguments an event carries and drops them, so one handler serves the three
  // events below; the amount is read afresh in RefreshGongXian.
  const auto refresh = [this](auto...) { RefreshGongXian(); };
  UIBase::AddUIEvent(IActorLogicEvent_Event::OnMainPlayerSuiJiaoYinChange, refresh, this);
  UIBase::AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, refresh, this);
  UIBase::AddUIEvent(IActorLogicEvent_Event::OnMainPlayerWuGuanChange, refresh, this);
}

// The order matters: RefreshGongXian sets m_curCurrencyType, and the reply to the query is
// filtered by it. For a shop type without a currency the field keeps its former value, 0 in a new
// window.
void ExchangeShopUIBase::Init(int32_t shopType) {
  m_curShopType = shopType;
  SetTitleTextName();
  RefreshGongXian();
  // The request carries the type in one byte, so a shop type must lie within 0 to 255 to arrive
  // unchanged.
  ShopNetMsgMgr::Instance().QueryExchangeShopReq(static_cast<uint8_t>(shopType));
  const ResDef::ExchangeShopConfig* row = ShopConfigMgr::Instance().GetExchangeShopConfig(shopType);
  // Without a config row the tip is emptied, so the template's text does not stay on screen.
  m_textTip->SetText(row == nullptr ? std::string{} : row->Desc);
  if (EnglishShown()) m_textTip->SetFontSize(kEnglishTipSize);
}

void ExchangeShopUIBase::SetTitleTextName() {
  switch (m_curShopType) {
    case 1:
      return m_textTitle->SetText(G::R(TextDefine::ID_LABEL_DUIHUAN_TITLE01));
    case 13:
      // A text starting with "id:" is not taken as a title; the template's title then stays.
      if (const std::string title = G::R(TextDefine::ID_LABEL_WORLD_BOSS_GONGXIAN); !title.starts_with("id:")) {
        m_textTitle->SetText(title);
      }
      return;
    case 14:
      return m_textTitle->SetText(G::R(TextDefine::ID_LABEL_DUIHUAN_TITLE03));
    case 15:
      return m_textTitle->SetText(G::R(TextDefine::LabelId21180179));
    case 16:
      return m_textTitle->SetText(G::R(TextDefine::LabelId21180289));
    default:
      return;  // the template's title
  }
}

void ExchangeShopUIBase::RefreshGongXian() {
  m_imgGongXian->GetNode().SetActive(true);
  // A shop type without a currency skips this step, so the icon, name and amount stay as they
  // were.
  if (const int32_t currency = CurrencyOfShop(m_curShopType); currency != 0) SetGongXianDisplay(currency);
  // The new name and amount can differ in width from the old ones, so the row that holds them is
  // laid out again at once. A name node without a parent has nothing to rebuild.
  if (engine::Node* header = m_textName->GetNode().Parent()) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*header));
  }
}

// The header shows the sect's contribution as the server counts it, else the bag's amount.
void ExchangeShopUIBase::SetGongXianDisplay(int32_t currencyType) {
  // Besides the header, this value picks the offers in OnExchangeShopChange. A call from elsewhere
  // changes the header at once, but the list follows only with the next reply.
  m_curCurrencyType = currencyType;
  UICommonCfg::SetSprite(*m_imgGongXian, UICommonCfg::GetCurrencyIconName(currencyType));
  m_textName->SetText(UICommonCfg::GetCurrencyName(currencyType));
  const uint32_t amount = m_curShopType == kSectShop ? MenPaiDataMgr::Instance().GetCurMenPaiGongXian()
                                                     : HeaderMoney(static_cast<CurrencyType>(currencyType));
  m_textGongXian->SetText(std::to_string(amount));
}

// A reply for another shop than this window's is not its list. Offers priced in another currency than the
// header's are left out of the list, not left as holes in it.
void ExchangeShopUIBase::OnExchangeShopChange(const net::CSQueryExchangeShopRes& res) {
  if (static_cast<int32_t>(res.Type) != m_curShopType) return;
  // Replacing the cache leaves the old pointers in m_shownOffers dangling, so they must not be
  // read until the list is rebuilt below.
  m_dataCahce = res.ExchangeShopData.AllItemData;
  auto& offers = m_dataCahce.ExchangeShopItemData;
  // Must run before pointers are taken, since sorting moves the offers within the vector and would
  // leave a pointer aimed at another offer. Other shop types keep the order of the reply.
  if (m_curShopType == 11 || m_curShopType == 4) std::ranges::stable_sort(offers, ArrayComparer{m_curShopType});
  m_shownOffers.clear();
  for (const net::CSExchangeShopItemData& offer : offers) {
    // Stores addresses into the cache, not copies. With offers priced in A, B and A under a header
    // of A, the list gets two entries: index 0 is the first offer and index 1 the third.
    if (static_cast<int32_t>(offer.CurrencyType) == m_curCurrencyType) m_shownOffers.push_back(&offer);
  }
  RefreshList();
}

void ExchangeShopUIBase::OnClickItem(uint32_t itemId, uint32_t count) {
  if (itemId == 0) return;
  // An offer is not an item in the bag, so a GoodsInfo is filled from its id and count for the tip
  // to show.
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, count);
  EquipItem::CommonClickFunc(info, 0, true, false, false, true, false);
}

}  // namespace LumoGame
