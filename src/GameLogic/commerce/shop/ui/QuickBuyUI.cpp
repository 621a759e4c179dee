/*
 * Draws the diamond and gold top-up windows as cells kept in member lists from one refresh to the
 * next. In both, ScriptGenerator binds the nodes and hides the cell templates, then Refresh sizes
 * the lists and fills the cells by index. QuickBuyUI asks the server for data in OnCreate and
 * draws when a shop or charge event comes in. QuickBuyUIGold draws at once in OnCreate and again
 * when the advertisement data changes.
 */
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

void RebuildLayout(engine::Node& node) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(node));
}

}  // namespace

void QuickBuyUI::ScriptGenerator() {
  OnClick("m_btnClose", &QuickBuyUI::Close);
  Bind(m_rectShopItemRoot, "m_rectShopItemRoot");
  Bind(m_rectShopItemRootBg, "m_rectShopItemRootBg");
  Bind(m_itemProto, "m_rectShopItemRoot/m_itemShopDiamond");
  Bind(m_barProto, "m_rectShopItemRootBg/m_itemBar");
  // Both nodes are only templates that Refresh hands to AdjustIconNum, so they must not show as
  // cells themselves.
  m_itemProto->SetActive(false);
  m_barProto->SetActive(false);
}

void QuickBuyUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &QuickBuyUI::Refresh);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &QuickBuyUI::Refresh);
}

// Draws nothing until the goods list it asks for arrives.
void QuickBuyUI::OnCreate() {
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->OnQuickBuyUIShow();
  ShopDataMgr::Instance().UpdateDataFromSrv();
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
}

void QuickBuyUI::OnDestroy() {
  // Pairs with the OnQuickBuyUIShow sent from OnCreate.
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->OnQuickBuyUIClose();
}

void QuickBuyUI::Refresh() {
  const std::vector<DiamondGoodsData> packs = ShopDataMgr::Instance().GetCurDiamondGoodsDatas();
  // One background bar serves two packs, rounded up: 5 packs give (5 + 1) / 2 = 3 bars, and no
  // packs give none.
  AdjustIconNum(m_itemBarList, (packs.size() + 1) / 2, &m_rectShopItemRootBg->GetTransform(), m_barProto);
  AdjustIconNum(m_itemList, packs.size(), &m_rectShopItemRoot->GetTransform(), m_itemProto);
  // The result is a position in this same vector, so it is compared with the loop index below; a
  // value outside the list marks no cell.
  const int32_t recommended = ShopDataMgr::Instance().GetRecommendIndex(packs);
  for (size_t i = 0; i < packs.size(); ++i) {
    m_itemList[i]->UpdateUI(packs[i]);
    // The empty text matters as much as the label: a cell recommended in an earlier refresh would
    // otherwise keep its mark.
    m_itemList[i]->SetTipsText(static_cast<int32_t>(i) == recommended ? G::R(TextDefine::ID_LABEL_SHOP_RECOMMEND) : "");
  }
  // Runs last, once the number of cells and their contents are settled.
  RebuildLayout(*m_rectShopItemRoot);
}

void QuickBuyUIGold::ScriptGenerator() {
  OnClick("m_btnClose", &QuickBuyUIGold::Close);
  Bind(m_rectShopItemRoot, "m_rectShopItemRoot");
  Bind(m_itemShopGold, "m_rectShopItemRoot/m_itemShopGold");
  Bind(m_textADTip, "m_textADTip");
  m_itemShopGold->SetActive(false);
}

void QuickBuyUIGold::RegisterEvent() { AddUIEvent(IADLogic_Event::OnADDataChange, &QuickBuyUIGold::Refresh); }

void QuickBuyUIGold::OnCreate() {
  Refresh();
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
}

// The gold rows follow the unlocked normal chapter, not the role level.
void QuickBuyUIGold::Refresh() {
  const bool ad = AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_GOLD);
  m_textADTip->SetText(
      G::R(TextDefine::ID_LABEL_AD_LEFT_TIME_TODAY, AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_GOLD)));
  m_textADTip->GetNode().SetActive(false);
  const auto rows = ShopConfigMgr::Instance().GetShopConfigsByTypeAndLv(1, ActorHelper::GetCurUnlockChapterID(1, 1));
  if (ad) {
    // The advertisement cell has its own list, so the gold rows below keep matching their config
    // index. It is drawn without a config row, hence the null.
    AdjustIconNum(m_adItemList, 1, &m_rectShopItemRoot->GetTransform(), m_itemShopGold);
    m_adItemList[0]->UpdateUI(nullptr, true);
  }
  AdjustIconNum(m_itemList, rows.size(), &m_rectShopItemRoot->GetTransform(), m_itemShopGold);
  for (size_t i = 0; i < rows.size(); ++i) m_itemList[i]->UpdateUI(rows[i], false);
  RebuildLayout(*m_rectShopItemRoot);
}

}  // namespace LumoGame
