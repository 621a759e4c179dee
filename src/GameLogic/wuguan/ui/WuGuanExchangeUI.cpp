/*
 * Shows a shop's goods with their cost and remaining purchases, and a second window with the
 * rewards by rank. Init stores the shop type, shows the balance and asks for the goods; the reply
 * comes back through OnExchangeShopChange, is cached, sorted for some shops, and laid out as rows
 * by RefreshList. A row copies its goods entry and handles its own purchase, either directly or
 * through a quantity window. The award window builds its rows from config and asks the server just
 * for the player's own place.
 */
#include "GameLogic/wuguan/ui/WuGuanExchangeUI.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/config/LocalizationManager.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/equipment/EquipItem.h"
#include "GameLogic/events/IActorLogicEvent.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IMenPaiLogic.h"
#include "GameLogic/events/IShopLogicEvent.h"
#include "GameLogic/events/IXiangYangUI.h"
#include "GameLogic/player/ActorHelper.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/GoodsInfo.h"
#include "GameLogic/player/ItemConfigData.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/rank/PlayerRankDataMgr.h"
#include "GameLogic/rank/PlayerRankNetMgr.h"
#include "GameLogic/sect/MenPaiDataMgr.h"
#include "GameLogic/shop/AdType.h"
#include "GameLogic/shop/ShopConfigMgr.h"
#include "GameLogic/shop/ShopNetMsgMgr.h"
#include "GameLogic/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::CurrencyType;
using ResDef::TextDefine;

namespace {

constexpr int32_t kLadderShop = static_cast<int32_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_WUGUAN);
// OnClickExchangeBtn sends an order just for goods priced in this currency.
constexpr int32_t kLadderScore = static_cast<int32_t>(CurrencyType::CURRENCY_WUGUAN_SCORE);
constexpr int32_t kSectShop = 1;
constexpr int32_t kEnglishTipSize = 24;
constexpr int32_t kEnglishNameSize = 24;
constexpr int32_t kEnglishLeftSize = 20;
constexpr float kAwardTipOffset = -400;

struct ShopCurrency {
  int32_t shopType;
  int32_t currency;
};

// Pairs of shop type and currency, searched from the front: type 4 gives 9 and type 16 gives 22. A
// type may pass AcceptedType and still have no pair here, such as 3 or 5.
constexpr std::array<ShopCurrency, 9> kShopCurrencies{
    {{1, 6}, {4, 9}, {6, 11}, {7, 15}, {10, 17}, {13, 13}, {14, 18}, {15, 21}, {16, 22}}};

bool English() { return LocalizationManager::Instance().IsEnglish(); }

// Without a current player the balance is 0, so callers need no check of their own.
uint32_t Held(int32_t currency) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetMoney(static_cast<CurrencyType>(currency));
}

void ShowCurrencyItemTip(int32_t currency) {
  const uint32_t item = ItemConfigMgr::Instance().GetItemIdByCurrencyType(static_cast<uint32_t>(currency));
  // Item 0 means the currency has no item to describe, and the click does nothing.
  if (item != 0) EquipItem::SimpleClickFunc(item, 0, true, 1, true);
}

// The replies of the shop types this window knows; other types are never its own.
bool AcceptedType(int32_t type) { return type >= 1 && type <= 16 && type != 2 && type != 12; }

// The shop type in the request is fixed to the ladder shop; it is not taken from the window's
// current type.
void SendBuy(uint32_t number, int32_t count) {
  ShopNetMsgMgr::Instance().ExchangeShopBuyReq(number, static_cast<uint8_t>(kLadderShop), count);
}

}  // namespace

// ---- WuGuanExchangeUIItem

void WuGuanExchangeUIItem::ScriptGenerator() {
  Bind(m_imgQuality, "bkg/m_imgQuality");
  Bind(m_imgIcon, "bkg/m_imgQuality/m_imgIcon");
  Bind(m_textNum, "bkg/m_imgQuality/m_textNum");
  Bind(m_textName, "bkg/m_textName");
  Bind(m_imgCost, "bkg/Cost/m_imgCost");
  Bind(m_textCost, "bkg/Cost/m_textCost");
  Bind(m_imgExchange, "bkg/m_btnExchange");
  Bind(m_textLeftTimes, "bkg/m_textLeftTimes");
  Bind(m_textLimitType, "bkg/m_textLimitType");
  OnClick("bkg/m_btnExchange", &WuGuanExchangeUIItem::OnClickExchangeBtn);
  // The currency is read at the click, not when the handler is bound, so it follows the latest
  // UpdateUI.
  OnClick("bkg/Cost/m_imgCost", [this] { ShowCurrencyItemTip(m_currencyType); });
}

void WuGuanExchangeUIItem::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &WuGuanExchangeUIItem::RefreshCost);
}

void WuGuanExchangeUIItem::UpdateUI(int32_t /*shopType*/, const net::CSExchangeShopItemData* data) {
  if (data == nullptr) return;
  // Copied because the pointer leads into the window's cached list, which the next reply replaces,
  // while the click handler needs the entry later.
  m_csExchangeShopItemData = *data;
  m_hasData = true;
  m_shopItemNO = data->ExchangeShopItemNO;
  m_currencyType = static_cast<int32_t>(data->CurrencyType);
  m_currencyVal = data->CurrencyCount;
  const std::shared_ptr<ItemConfigData> item = ItemConfigDataMgr::Instance().GetItemConfig(data->ItemID);
  // From here on the row needs the item config; without it the earlier look stays, though the
  // goods data above is already stored.
  if (item == nullptr) return;
  if (English()) {
    m_textName->SetFontSize(kEnglishNameSize);
    m_textLeftTimes->SetFontSize(kEnglishLeftSize);
  }
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(item->Quality())));
  UICommonCfg::SetSprite(*m_imgIcon, item->IconName());
  m_textName->SetText(item->ItemName());
  m_textNum->SetText(lumo::Format("x{0}", data->ItemCnt));
  RefreshCost();
  // Taking the larger of the two keeps the unsigned subtraction below from wrapping. Bought 2 of 5
  // leaves 3; bought 7 of 5 makes the limit 7, leaves 0 and turns the button grey.
  const uint32_t limit = std::max(data->BuyCnt, data->BuyLimitCnt);
  m_bHaveCnt = data->BuyCnt != limit;
  m_imgExchange->SetGrey(!m_bHaveCnt);
  // The coloured number is built first and then put into the localized sentence as its argument,
  // so the translation needs no colour of its own.
  const std::string left =
      lumo::Format("<color=#{0}>{1}</color>", m_bHaveCnt ? "258952" : "E53937", limit - data->BuyCnt);
  m_textLeftTimes->SetText(G::R(TextDefine::ID_LABEL_MENPAI_EXCHANGE_CNT_LEFT, left));
  m_textLimitType->SetActive(false);
}

void WuGuanExchangeUIItem::RefreshCost() {
  // The event can arrive before the first UpdateUI, when there is no currency or price to show.
  if (!m_hasData) return;
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(m_currencyType));
  const bool enough = ActorHelper::CheckCurrencyEnough(static_cast<CurrencyType>(m_currencyType), m_currencyVal, false);
  m_textCost->SetText(G::R(enough ? TextDefine::ID_COLOR_MENPAI_EXCHANGE_CURRENCY_ENOUGH
                                  : TextDefine::ID_COLOR_MENPAI_EXCHANGE_CURRENCY_NOT_ENOUGH,
                           m_currencyVal));
}

// With none left the tip shows and the server still decides; free goods are bounded by what is left alone.
void WuGuanExchangeUIItem::OnClickExchangeBtn() {
  if (!m_hasData) return;
  if (!m_bHaveCnt) UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_EXCHANGE_NO_CNT);
  if (!ActorHelper::CheckCurrencyEnough(static_cast<CurrencyType>(m_currencyType), m_currencyVal, true)) return;
  const net::CSExchangeShopItemData& goods = m_csExchangeShopItemData;
  // Compared before subtracting, since the counts are unsigned: more bought than allowed gives 0,
  // not a huge number.
  const uint32_t liftCnt = goods.BuyCnt < goods.BuyLimitCnt ? goods.BuyLimitCnt - goods.BuyCnt : 0;
  // How many the balance pays for, rounded down; a price of 0 takes the other branch and avoids
  // dividing by zero. With 250 held and a price of 60 this is 4; with 3 purchases left, the
  // quantity window then offers 1 to 3.
  const uint32_t canExchangeNum = m_currencyVal == 0 ? liftCnt : Held(m_currencyType) / m_currencyVal;
  if (m_currencyType != kLadderScore) return;
  const uint32_t number = m_shopItemNO;
  // There is nothing to choose when fewer than two can be bought, so one is ordered at once. This
  // also covers a remaining count of 0, where the order for one still goes out.
  if (canExchangeNum < 2 || liftCnt < 2) return SendBuy(number, 1);
  const auto most = static_cast<int32_t>(std::min(liftCnt, canExchangeNum));
  // The window opens later, when this row may already show other goods or be gone. The callbacks
  // therefore hold copies of the numbers and not the row itself.
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([item = goods.ItemID, most, number](ShopBuyNewGoodsUI* w) {
    if (w != nullptr)
      w->InitUI(static_cast<int32_t>(item), 1, most, [number](int32_t count) { SendBuy(number, count); });
  });
}

// ---- WuGuanExchangeUI

bool WuGuanExchangeUI::ArrayComparer::operator()(const net::CSExchangeShopItemData& a,
                                                 const net::CSExchangeShopItemData& b) const {
  if (m_shopType == static_cast<int32_t>(ResDef::ExchangeShopType::EXCHANGE_SHOP_MIJING)) {
    const bool aLeft = a.BuyLimitCnt > a.BuyCnt;
    const bool bLeft = b.BuyLimitCnt > b.BuyCnt;
    // When just one of the two has purchases left, it goes first whatever its number. With goods 3
    // sold out and 5 and 7 available, the order is 5, 7, 3.
    if (aLeft != bLeft) return aLeft;
  }
  return a.ExchangeShopItemNO < b.ExchangeShopItemNO;
}

int32_t WuGuanExchangeUI::CurrencyOfShop(int32_t shopType) {
  for (const ShopCurrency& entry : kShopCurrencies) {
    if (entry.shopType == shopType) return entry.currency;
  }
  // Callers rely on 0 meaning no currency, so the table must not use it for a real one.
  return 0;
}

void WuGuanExchangeUI::ScriptGenerator() {
  OnClick("bkg/Image/m_btnClose", &WuGuanExchangeUI::Close);
  Bind(m_textTitle, "bkg/Image/m_textTitle");
  Bind(m_textTip, "bkg/m_textTip");
  Bind(m_textName, "gongXian/gongXianNode/m_textName");
  Bind(m_imgGongXian, "gongXian/gongXianNode/GongXian/m_imgGongXian");
  Bind(m_textGongXian, "gongXian/gongXianNode/m_textGongXian");
  Bind(m_tfItemRoot, "bkg/scroll/m_tfItemRoot");
  Bind(m_itemNode, "bkg/m_itemGoods");
  // Like the cost icon of a row, this reads the currency at the click, so the binding may come
  // before Init has set it.
  OnClick("gongXian/gongXianNode/GongXian/m_imgGongXian", [this] { ShowCurrencyItemTip(m_curCurrencyType); });
}

// The node is a template and stays hidden; RefreshList switches on the rows made from it.
void WuGuanExchangeUI::BindMemberProperty() { m_itemNode->SetActive(false); }

void WuGuanExchangeUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnExchangeShopChange, &WuGuanExchangeUI::OnExchangeShopChange);
  // The old and new values are ignored: the refresh reads the balance again, so the header follows
  // the player data and not the event's arguments.
  UIBase::AddUIEvent(
      IActorLogicEvent_Event::OnMainPlayerWuGuanChange,
      [this](uint32_t /*oldVal*/, uint32_t /*newVal*/) { RefreshGongXian(); }, this);
}

void WuGuanExchangeUI::Init(int32_t type) {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180179));
  // Set before the refresh and the request: the refresh looks up the currency by this type, and
  // OnExchangeShopChange drops a reply whose type differs from it.
  m_curShopType = type;
  // Besides drawing the header, this sets the currency that RefreshList filters by, so it has to
  // be done before the goods arrive.
  RefreshGongXian();
  ShopNetMsgMgr::Instance().QueryExchangeShopReq(static_cast<uint8_t>(type));
  const ResDef::ExchangeShopConfig* row = ShopConfigMgr::Instance().GetExchangeShopConfig(static_cast<uint8_t>(type));
  // A shop type without a config row gets an empty tip, not the text from the layout.
  m_textTip->SetText(row == nullptr ? std::string{} : row->Desc);
  if (English()) m_textTip->SetFontSize(kEnglishTipSize);
}

void WuGuanExchangeUI::RefreshGongXian() {
  m_imgGongXian->GetNode().SetActive(true);
  // A type without a currency leaves the icon, name, amount and m_curCurrencyType as they were.
  if (const int32_t currency = CurrencyOfShop(m_curShopType); currency != 0) SetGongXianDisplay(currency);
  // The name's length changes with the currency, so the header is laid out again at once and does
  // not wait for the next layout pass.
  if (engine::Node* header = m_textName->GetNode().Parent())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*header));
}

void WuGuanExchangeUI::SetGongXianDisplay(int32_t currencyType) {
  m_curCurrencyType = currencyType;
  UICommonCfg::SetSprite(*m_imgGongXian, UICommonCfg::GetCurrencyIconName(currencyType));
  m_textName->SetText(UICommonCfg::GetCurrencyName(currencyType));
  // The sect shop's balance comes from the sect data; the other shop types read the player's money
  // for the given currency.
  const uint32_t amount =
      m_curShopType == kSectShop ? MenPaiDataMgr::Instance().GetCurMenPaiGongXian() : Held(currencyType);
  m_textGongXian->SetText(std::to_string(amount));
}

// A reply for another shop than this window's is not its list.
void WuGuanExchangeUI::OnExchangeShopChange(const net::CSQueryExchangeShopRes& resData) {
  const int32_t type = static_cast<int32_t>(resData.Type);
  if (!AcceptedType(type) || type != m_curShopType) return;
  // The reply is read-only, so the list is copied before it is sorted. Assigning it also
  // invalidates pointers to the earlier goods.
  m_dataCahce = resData.ExchangeShopData.AllItemData;
  // Other shop types keep the order in which the server sent the goods.
  if (m_curShopType == 11 || m_curShopType == 4)
    std::stable_sort(m_dataCahce.ExchangeShopItemData.begin(), m_dataCahce.ExchangeShopItemData.end(),
                     ArrayComparer{m_curShopType});
  RefreshList();
}

void WuGuanExchangeUI::RefreshList() {
  // Holds pointers into m_dataCahce, which must not change until the rows are filled. Nothing
  // keeps them afterwards: UpdateUI copies the entry and the click handler takes the id and count
  // by value.
  std::vector<const net::CSExchangeShopItemData*> shown;
  for (const net::CSExchangeShopItemData& goods : m_dataCahce.ExchangeShopItemData) {
    // Goods sold for another currency than the one in the header are left out. For shop type 16
    // the header currency is 22, so just goods priced in 22 get a row.
    if (static_cast<int32_t>(goods.CurrencyType) == m_curCurrencyType) shown.push_back(&goods);
  }
  FillList(m_items, shown.size(), &m_tfItemRoot->GetTransform(), m_itemNode,
           [this, &shown](WuGuanExchangeUIItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.UpdateUI(m_curShopType, shown[i]);
             item.BindClickEvent(
                 [id = shown[i]->ItemID, count = shown[i]->ItemCnt](WuGuanExchangeUIItem&) { OnClickItem(id, count); });
           });
}

void WuGuanExchangeUI::OnExchangeShopBuySucc(const net::CSExchangeShopBuyRes& resData) {
  if (auto* comm = GameEvent::Get<ICommUI>())
    comm->ShowGetRewardUI(resData.BootyAwardList, false, false, AdType::AD_TYPE_SIGN);
}

void WuGuanExchangeUI::OnClickItem(uint32_t itemId, uint32_t count) {
  if (itemId == 0) return;
  // The shop has just an id and a count, so a temporary goods record is built for the detail
  // popup, which takes a shared pointer to one.
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, count);
  EquipItem::CommonClickFunc(info, 0, true, false, false, true, false);
}

// ---- WuGuanAwardItem

void WuGuanAwardItem::ScriptGenerator() {
  Bind(m_imgRank, "m_imgRank");
  Bind(m_textRange, "m_textRange");
  Bind(m_tfRewardRoot, "m_tfRewardRoot");
  Bind(m_itemReward, "m_itemReward");
  // The reward node is a template; Init switches on the icons made from it.
  m_itemReward->SetActive(false);
}

// A band of one rank shows the rank picture, a wider one shows text: 1 to 1 gives the picture for
// rank 1, and 4 to 10 gives "4-10". Both nodes are switched here so that one of them is visible
// and the other hidden.
void WuGuanAwardItem::Init(const ResDef::WuGuanRankBootyConfig& xyRankBootyConfig) {
  const bool single = xyRankBootyConfig.RankMin == xyRankBootyConfig.RankMax;
  m_imgRank->GetNode().SetActive(single);
  m_textRange->GetNode().SetActive(!single);
  if (single) {
    UICommonCfg::SetSprite(*m_imgRank, UICommonCfg::GetRankImg(xyRankBootyConfig.RankMax));
  } else {
    m_textRange->SetText(G::R("{0}-{1}", xyRankBootyConfig.RankMin, xyRankBootyConfig.RankMax));
  }
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(xyRankBootyConfig.BootyID);
  // An unknown reward id gives an empty list, and so a row without icons.
  m_rows = rows ? *rows : std::vector<const ResDef::BootyConfig*>{};
  FillList(m_rewards, m_rows.size(), &m_tfRewardRoot->GetTransform(), m_itemReward,
           [this](RewardItemEx& icon, size_t i) {
             const ResDef::BootyConfig* row = m_rows[i];
             icon.gameObject()->SetActive(true);
             icon.InitItem(static_cast<int32_t>(row->ItemID), static_cast<int32_t>(row->ItemCnt), row->ItemType);
             // The handler holds the config row's pointer and not its index, so it does not depend
             // on m_rows later; the booty config has to stay loaded while the icon can be clicked.
             icon.SetCallBack({&icon, [row](RewardItemEx*) {
                                 RewardItemEquip::ClickItemFunc(row, nullptr, kAwardTipOffset, true, false);
                               }});
           });
}

// ---- WuGuanAwardUI

void WuGuanAwardUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "panel/scroll/m_tfItemRoot");
  Bind(m_itemAward, "panel/m_itemAward");
  Bind(m_textMyRank, "panel/my/m_textMyRank");
  Bind(m_textInfo, "panel/m_textInfo");
  OnClick("panel/m_btnClose", &WuGuanAwardUI::Close);
}

void WuGuanAwardUI::RegisterEvent() {
  AddUIEvent(IXiangYangUI_Event::OnPlayerRankChanged, &WuGuanAwardUI::HandleRankData);
}

void WuGuanAwardUI::OnCreate() {
  m_itemAward->SetActive(false);
  // The reply is used just for the player's own rank. The reward bands below come from config and
  // are filled without waiting for it.
  PlayerRankNetMgr::Instance().PlayerRankReq(static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN), 1);
  const auto rows = LevelCfgMgr::Instance().GetAllWuGuanRankBootyConfig();
  // The rows variable is local and captured by reference, so the callback must not be kept beyond
  // this FillList call.
  FillList(m_items, rows.size(), &m_tfItemRoot->GetTransform(), m_itemAward, [&rows](WuGuanAwardItem& item, size_t i) {
    item.gameObject()->SetActive(true);
    item.Init(rows[i]);
  });
  // Paired with the close notice in OnDestroy; a listener that tracks whether the window is open
  // needs both.
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIShow();
  m_textInfo->SetText(G::R(TextDefine::LabelId21180337));
  // Shown until HandleRankData replaces it with the rank from the data manager.
  m_textMyRank->SetText(G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

void WuGuanAwardUI::OnDestroy() {
  if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangAwardUIClose();
}

void WuGuanAwardUI::HandleRankData() {
  const int32_t board = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
  const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(board);
  // No entry for this board and a rank of 0 both count as unranked and show the same label; a rank
  // of 12 shows "12".
  m_textMyRank->SetText(self != nullptr && self->Ranking != 0 ? std::to_string(self->Ranking)
                                                              : G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

}  // namespace LumoGame
