/*
 * Builds the gift list once from the config rows and afterwards updates just the purchase counts
 * and the red dots. Each item combines three sources: its config row, the shop's entry for the
 * price text, and the grotto data manager for the number bought. A tap sends a request and changes
 * nothing locally; the new count appears when the gift data event makes the window call UpdateItem
 * on its items.
 */
#include "GameLogic/modes/grotto/MysticalGrottoGiftUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/grotto/MysticalGrottoConfigMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kNotchCloseOffset = 50;

}  // namespace

void MysticalGrottoGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_textCostValue, "m_btnGet/m_textCostValue");
  Bind(m_goFreeRedDot, "m_btnGet/m_goFreeRedDot");
  OnClick("m_btnGet", &MysticalGrottoGiftItem::OnClickGet);
}

void MysticalGrottoGiftItem::BindMemberProperty() { m_itemReward->SetActive(false); }

// Free is judged by the config row's price, not the shop's, and an item without a row counts as
// not free.
bool MysticalGrottoGiftItem::IsFree() const { return m_curGiftData != nullptr && m_curGiftData->Price == 0; }

// The item keeps the row's address, not a copy, so the row must outlive the item. UpdateItem and
// OnClickGet both read it later.
void MysticalGrottoGiftItem::SetValue(const ResDef::MysticalGrottoGiftConfig& row) {
  m_curGiftData = &row;
  m_textTitle->SetText(row.Name);
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(row.GoodID));
  if (goods == nullptr) return;  // a gift the shop does not list keeps only its title
  m_textCostValue->SetText(
      LocalizationManager::Instance().GiftPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
  ShowProgress();
  // The first fill reads the stored red flag; UpdateItem instead asks the data manager to work it
  // out again for this gift.
  if (IsFree()) m_goFreeRedDot->SetActive(MysticalGrottoDataMgr::Instance().isMysticalGrottoRed);
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row.BootyID);
  // A booty without config rows gives a count of 0, so the callback, which dereferences rows,
  // never runs on null.
  FillList(m_rewardItems, rows ? rows->size() : 0, &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             icon.gameObject()->SetActive(true);
             icon.InitItem((*rows)[i]);
             icon.SetDefalutCB((*rows)[i]->ItemID, (*rows)[i]->ItemCnt);
           });
}

// The count left is signed, so a gift bought past its limit shows a negative rest rather than a wrapped one.
void MysticalGrottoGiftItem::ShowProgress() {
  // With 4 bought of 5 the text gets 1 and 5 and the gift can be bought; at 5 of 5 it gets 0 and 5
  // and buying stops. Both numbers are widened to 64 bits, so the subtraction cannot overflow.
  const auto bought =
      static_cast<int64_t>(MysticalGrottoDataMgr::Instance().GetMysticalGrottoGiftBuyCount(m_curGiftData->GoodID));
  const int64_t limit = m_curGiftData->LimitCnt;
  m_textProgress->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, limit - bought, limit));
  m_isCanBuy = bought < limit;
}

void MysticalGrottoGiftItem::UpdateItem() {
  if (m_curGiftData == nullptr) return;
  if (IsFree())
    m_goFreeRedDot->SetActive(MysticalGrottoDataMgr::Instance().UpdateIsMysticalGrottoRed(m_curGiftData->GoodID));
  ShowProgress();
}

// The checks run in order of precedence: once the activity has closed, even a sold-out gift
// reports the end of the activity. The limit check relies on the last ShowProgress, and m_isCanBuy
// starts as false, so an item whose count was never worked out sends no request.
void MysticalGrottoGiftItem::OnClickGet() {
  if (!MysticalGrottoDataMgr::IsActivityOpen()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (m_curGiftData == nullptr) return;
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  const auto goodId = static_cast<uint32_t>(m_curGiftData->GoodID);
  if (IsFree()) {
    MysticalGrottoNetMgr::Instance().MysticalGrottoBuyFreeGiftReq(goodId);
  } else {
    ShopNetMsgMgr::Instance().ChargeCheckReq(goodId);
  }
}

void MysticalGrottoGiftUI::ScriptGenerator() {
  Bind(m_rectRoot, "bg/ScrollView/m_rectRoot");
  Bind(m_itemGift, "bg/m_itemGift");
  Bind(m_btnClose, "m_btnClose");
  OnClick("m_btnClose", &MysticalGrottoGiftUI::Close);
}

void MysticalGrottoGiftUI::RegisterEvent() {
  AddUIEvent(IMysticalGrottoUI_Event::OnRefreshGiftDataChange, &MysticalGrottoGiftUI::OnGiftDataChange);
}

// The template is hidden, and each item made from it is switched on before it is filled.
void MysticalGrottoGiftUI::OnCreate() {
  m_itemGift->SetActive(false);
  const auto rows = MysticalGrottoConfigMgr::Instance().GiftList();
  FillList(m_mysticalGrottoGiftItem, rows.size(), &m_rectRoot->GetTransform(), m_itemGift,
           [&](MysticalGrottoGiftItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.SetValue(rows[i]);
           });
  // A mini-game screen takes its own offset even if it also has a notch; other notch screens use
  // 50, and the rest 0.
  const int32_t offset = ZavPlatform::IsMiniGameScreen() ? UISys::MiniGameScreenOffset()
                         : ZavPlatform::IsNotchScreen()  ? kNotchCloseOffset
                                                         : 0;
  if (offset != 0) {
    auto& rect = engine::ui::RectTransform::Of(*m_btnClose);
    // The shift is relative to the current position, so it must run once per window: a y of -30
    // becomes -80 on a notch screen, and a second pass would make it -130.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, rect.AnchoredPosition().y - static_cast<float>(offset)});
  }
}

void MysticalGrottoGiftUI::OnGiftDataChange() {
  for (MysticalGrottoGiftItem* item : m_mysticalGrottoGiftItem) item->UpdateItem();
}

}  // namespace LumoGame
