/*
 * Fills the privilege rows once when the window is created, then keeps two parts current by event:
 * shop data redraws the cost, pass data redraws the button. The price and the goods id both come
 * from the shop's entry for the token, looked up afresh each time, while the bought state comes
 * from the pass data. Buying only starts a charge check; nothing here marks the token as bought.
 */
#include "GameLogic/commerce/xiakexing/BuyXiaKeLingUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IXiaKeXingLogic.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- BuyXiaKeLingUIItem ----

void BuyXiaKeLingUIItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textDesc, "m_textDesc");
}

void BuyXiaKeLingUIItem::SetData(const ResDef::XiaKeXingPrivilegeConfig& row) {
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, row.Icon, true, false);
  m_textDesc->SetText(row.Desc);
}

// ---- BuyXiaKeLingUI ----

void BuyXiaKeLingUI::ScriptGenerator() {
  Bind(m_btnBuy, "bkg/m_btnBuy");
  Bind(m_imgBuy, "bkg/m_btnBuy");
  Bind(m_textCost, "bkg/m_btnBuy/m_textCost");
  Bind(m_textHadBuy, "bkg/m_btnBuy/m_textHadBuy");
  Bind(m_tfItemRoot, "bkg/m_tfItemRoot");
  Bind(m_itemPrivilege, "bkg/m_tfItemRoot/m_itemPrivilege");
  OnClick("bkg/m_btnBuy", &BuyXiaKeLingUI::OnClickBuy);
  OnClick("bkg/m_btnClose", &BuyXiaKeLingUI::Close);
}

void BuyXiaKeLingUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &BuyXiaKeLingUI::OnShopDataChange);
  AddUIEvent(IXiaKeXingLogic_Event::OnXiaKeXingDataChange, &BuyXiaKeLingUI::RefreshBtn);
}

void BuyXiaKeLingUI::OnCreate() {
  // The template sits under the same root as the rows, so it is hidden to keep it from showing as
  // an extra, empty one; the filled rows are switched on one by one.
  m_itemPrivilege->SetActive(false);
  const auto rows = XiaKeXingCfgMgr::Instance().GetAllPrivilegeCfgs();
  FillList(m_itemList, rows.size(), &m_tfItemRoot->GetTransform(), m_itemPrivilege,
           [&](BuyXiaKeLingUIItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.SetData(*rows[i]);
           });
  // Only this first call may ask the server. OnShopDataChange passes false, so a goods list that
  // arrives without the token cannot set off request after request.
  RefreshCost(true);
  RefreshBtn();
}

// Without the token in the goods list the list is asked for once; its arrival fills the cost.
void BuyXiaKeLingUI::RefreshCost(bool askWhenMissing) {
  const net::CSGoodsInfoEntry* token = ShopDataMgr::Instance().GetXiaKeLingGoodsInfo();
  if (token != nullptr) {
    const std::string price = LocalizationManager::Instance().MoneyShowText(
        G::R(TextDefine::ID_LABEL_SHOP_MONEY, token->Price), token->ShowPrice1, token->ShowPrice2);
    m_textCost->SetText(G::R(TextDefine::ID_LABEL_XIAKEXING_COST, price));
  } else if (askWhenMissing) {
    ShopDataMgr::Instance().UpdateDataFromSrv();
  }
  // The cost text may have changed width, so the button's layout is worked out again at once.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_btnBuy));
}

// A closed pass or a missing push counts as not bought, so the button then stays live with the
// cost showing.
void BuyXiaKeLingUI::RefreshBtn() {
  const bool bought = XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing();
  if (auto* button = m_btnBuy->GetComponent<engine::ui::Button>()) button->SetInteractable(!bought);
  UISpriteHelper::SetGray(*m_imgBuy, bought);
  m_textCost->GetNode().SetActive(!bought);
  m_textHadBuy->GetNode().SetActive(bought);
  // Sent on each refresh, so also when the window opens, not just when the token is bought.
  if (auto* sect = GameEvent::Get<IMenPaiLogic>()) sect->OnMenPaiNpcDataChange();
}

void BuyXiaKeLingUI::OnClickBuy() {
  // Until the goods entry has arrived a tap does nothing.
  if (const net::CSGoodsInfoEntry* token = ShopDataMgr::Instance().GetXiaKeLingGoodsInfo()) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(token->GoodsID);
  }
}

}  // namespace LumoGame
