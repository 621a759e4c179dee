/*
 * Draws the selected ShenJi's attributes, the price of its next level and the level-up button, and
 * sends the level-up request. A refresh first copies the selection out of the window's shared data
 * into m_curData, then RefreshUI draws the lists, the cost, the limit text and the red point from
 * it. The shared base class holds the selection and cost code. A click changes nothing locally: it
 * either sends the request or opens the shop.
 */
#include "GameLogic/martial/shenji/ShenJiBasePage.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiItems.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/shenji/ShenJiUIHelpers.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Same value as kAttrDamageReduce in ShenJiDataMgr.cpp, which builds the inherited list. The two
// must change together, or the filter in RefreshUI hides the wrong row.
constexpr int32_t kDamageReduceAttr = 10;
constexpr const char* kContent = "ScrollView/Viewport/m_tfContent/";

std::string Path(const char* leaf) { return std::string(kContent) + leaf; }

}  // namespace

// ---- ShenJiPageBase ----

bool ShenJiPageBase::TakeSelection(ShenJiTabType tab) {
  // Two failures differ here. Without shared data m_curData stays as it was and the result is
  // false; with shared data of another type the pointer form of any_cast gives null instead of
  // throwing, so m_curData is emptied and the result is still true.
  const std::any* selected = ShareData1();
  if (selected == nullptr) return false;
  SetShareData2(static_cast<int32_t>(tab));
  const auto* data = std::any_cast<ShenJiDataPtr>(selected);
  m_curData = data == nullptr ? nullptr : *data;
  return true;
}

// Called from the page's ScriptGenerator, because OnCreate already uses the two row templates
// bound here.
void ShenJiPageBase::BindCost() {
  Bind(m_tfMyAttr, Path("MyInfoLayout/m_tfMyAttr"));
  Bind(m_itemMyAttr, "m_goTemplates/m_itemMyAttr");
  Bind(m_tfPlayerAttr, Path("PlayerInfoLayout/m_tfPlayerAttr"));
  Bind(m_itemPlayerAttr, "m_goTemplates/m_itemPlayerAttr");
  Bind(m_textCLInfo, Path("ItemLayout/m_textCLInfo"));
  Bind(m_goCost, Path("ItemLayout/CostLayout"));
  Bind(m_imgCost, Path("ItemLayout/CostLayout/m_imgCost"));
  Bind(m_textCost, Path("ItemLayout/CostLayout/m_textCost"));
  Bind(m_textLimit, "m_textLimit");
  m_rewardItem = CreateWidgetByType<RewardItemEx>(&Require(Path("ItemLayout/m_tfItem")).GetTransform(), true);
}

void ShenJiPageBase::ShowCost(uint32_t itemId, uint32_t itemCnt, uint32_t currencyType, uint32_t currencyCnt) {
  if (m_rewardItem != nullptr) {
    m_rewardItem->InitItem(static_cast<int32_t>(itemId), static_cast<int32_t>(itemCnt));
    // The widget's own count and name are switched off since m_textCLInfo below carries the item
    // name together with the held and needed amount.
    m_rewardItem->ActiveNum(false);
    m_rewardItem->ActiveName(false);
    m_rewardItem->SetDefalutCB(static_cast<int32_t>(itemId), static_cast<int32_t>(itemCnt));
  }
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId)))
    m_textCLInfo->SetText(G::R(TextDefine::LabelId21180316, goods->Name, ShenJiHeldText(itemId, itemCnt)));
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(currencyType)));
  m_textCost->SetText(std::to_string(currencyCnt));
  // A price of 0 hides the whole currency line, icon included; the item part stays.
  m_goCost->SetActive(currencyCnt != 0);
}

// ---- ShenJiBasePage ----

void ShenJiBasePage::ScriptGenerator() {
  Bind(m_textName, Path("m_textName"));
  Bind(m_textStrongLv, Path("m_textStrongLv"));
  Bind(m_btnStrong, "m_btnStrong");
  BindCost();
  OnClick("m_btnStrong", &ShenJiBasePage::OnClickStrongBtn);
}

void ShenJiBasePage::OnCreate() {
  // The templates are only copied from, so they must not appear as rows themselves.
  m_itemMyAttr->SetActive(false);
  m_itemPlayerAttr->SetActive(false);
  SetText(Path("MyInfoLayout/m_textTitleSJsx"), G::R(TextDefine::LabelId21180312));
  SetText(Path("PlayerInfoLayout/m_textTitleWJsx"), G::R(TextDefine::LabelId21180313));
  m_redGo = ShenJiRedPoint(*this, Require("m_btnStrong/m_tfRed"));
}

void ShenJiBasePage::OnPageShowed(int32_t, int32_t newShowType) {
  // The callback also reports other tabs; without this test the page would store its own tab in
  // the shared data while another one is being shown.
  if (newShowType != static_cast<int32_t>(ShenJiTabType::Base)) return;
  RefreshCurrentChildPage();
}

void ShenJiBasePage::RefreshCurrentChildPage() {
  TakeSelection(ShenJiTabType::Base);
  RefreshUI();
}

void ShenJiBasePage::RefreshUI() {
  // Cleared before the null test, so an empty selection does not leave the limit text of the
  // ShenJi shown before.
  m_textLimit->SetText("");
  if (m_curData == nullptr) return;
  m_textName->SetText(G::R(TextDefine::LabelId21180314, m_curData->Index(), m_curData->ShowName()));
  m_textStrongLv->SetText(G::R(TextDefine::LabelId21180315, m_curData->StrongLv()));
  const auto& inherited = m_curData->CurAttrDatas();
  FillList(m_myAttrItems, inherited.size(), &m_tfMyAttr->GetTransform(), m_itemMyAttr,
           [&](ShenJiAttrItem& row, size_t i) {
             row.RefreshUI(inherited[i].get());
             // The damage reduction entry keeps its slot and is only hidden, so row i always
             // matches inherited[i].
             row.Show(inherited[i]->m_dataType != kDamageReduceAttr);
           });
  RefreshWJAttr();
  if (const ResDef::ShenJiUpLvConfig* row = m_curData->CurLvUpCfg)
    ShowCost(row->CostItemID, row->CostItemCnt, row->CostCurrencyType, row->CostCurrencyCnt);
  // The red point asks for more than a click does: the manager's check also covers the currency,
  // the role level and the top level.
  ShowShenJiRedPoint(m_redGo, ShenJiDataMgr::Instance().CheckCurShenJiCanStrongUp(m_curData->ID()));
}

// A slot that the next level fills shows its attribute now at 0.
void ShenJiBasePage::RefreshWJAttr() {
  const ResDef::ShenJiUpLvConfig* cur = m_curData->CurLvUpCfg;
  // No row for the following level, as at the top one, leaves next null, and the rows then show
  // the current values without a comparison.
  const ResDef::ShenJiUpLvConfig* next =
      cur == nullptr ? nullptr : ShenJiCfgMgr::Instance().GetShenJiUpLvCfg(m_curData->ID(), m_curData->StrongLv() + 1);
  const size_t count = cur == nullptr ? 0 : cur->ShenJiAttr.size();
  FillList(m_wjAttrItems, count, &m_tfPlayerAttr->GetTransform(), m_itemPlayerAttr,
           [&](ShenJiAttrItemEx& row, size_t i) {
             // Works on a copy because the row belongs to the table and is shared by every reader.
             ResDef::ResAttrImpactData copy = cur->ShenJiAttr[i];
             // The levels are paired by slot position, so the table must keep an attribute in the
             // same slot from one level to the next. If slot 2 has DataType 0 now and DataType 2
             // at the next level, it is drawn as type 2.
             const ResDef::ResAttrImpactData* then = next == nullptr ? nullptr : &next->ShenJiAttr[i];
             if (then != nullptr && copy.DataType < 1) copy.DataType = then->DataType;
             if (then != nullptr && copy.AddType == 0) copy.AddType = then->AddType;
             row.RefreshUI(&copy, then, 1, 1);
           });
  RefreshLimit();
}

void ShenJiBasePage::RefreshLimit() {
  const ResDef::ShenJiUpLvConfig* row = m_curData->CurLvUpCfg;
  if (row == nullptr) {
    m_btnStrong->SetActive(false);
    m_textLimit->SetText(G::R(TextDefine::LabelId21180021));
    return;
  }
  const PlayerData* player = CurPlayerData();
  // Reaching the level exactly is enough: with 20 needed, role level 19 hides the button and shows
  // the limit text, and 20 does the reverse. Without player data the button stays visible.
  const bool shortOfLevel = player != nullptr && player->Level() < row->NeedRoleLevel;
  m_btnStrong->SetActive(!shortOfLevel);
  m_textLimit->GetNode().SetActive(shortOfLevel);
  m_textLimit->SetText(G::R(TextDefine::LabelId21180318, row->NeedRoleLevel));
}

// The item is tested here, with the quick-buy offer when short; the currency and the role level are left to the
// server.
void ShenJiBasePage::OnClickStrongBtn() {
  if (m_curData == nullptr) return;
  const ResDef::ShenJiUpLvConfig* row = m_curData->CurLvUpCfg;
  // An item without a goods row counts as short, so no request is sent for it and the code goes on
  // to the quick-buy offer.
  if (row != nullptr && ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row->CostItemID)) != nullptr &&
      ActorHelper::GetItemNum(row->CostItemID) >= row->CostItemCnt) {
    ShenJiNetMgr::Instance().ShenJiUpLvReq(m_curData->ID());
    return;
  }
  if (row == nullptr) return;
  const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(row->CostItemID);
  auto* shop = GameEvent::Get<IShopUI>();
  if (quick == nullptr || shop == nullptr) return;
  // A limit of 0 means none; what is left of a limit never goes below 0.
  const uint32_t left = quick->m_limitCnt > quick->m_buyedCnt ? quick->m_limitCnt - quick->m_buyedCnt : 0;
  // With a limit of 5 and 3 already bought, 2 is passed on.
  shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(row->CostItemID), static_cast<int32_t>(left), 1);
}

}  // namespace LumoGame
