/*
 * Shows the shop's tiers on a board, the goods of the selected tier and that tier's extra award,
 * and sends the purchases and claims. A click on a tier raises CutSeletTier, which runs RecefTier:
 * it stores the tier in currSeletTier, refreshes the tier items and redraws goods and extra award
 * from that field. The RefreshShopShow event takes the same path through ShowTier and keeps the
 * selection. The widgets read locks, counts and red points from the data manager at each redraw;
 * sending a request redraws nothing by itself.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureShopPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

GreatAdventureDataMgr& ShopData() { return GreatAdventureDataMgr::Instance(); }

// Anchored positions by tier minus 1, so tier 1 stands at {-38, -174}. With a larger tierNum the
// added entries would be zero and those tiers would overlap at the origin.
const engine::Vec2 kTierPos[GreatAdventureShopPage::tierNum] = {
    {-38, -174}, {248, -48}, {54, 27}, {-239, 85}, {-90, 175}};

}  // namespace

// ---- GreatAdventureShopTierItem ----

void GreatAdventureShopTierItem::ScriptGenerator() {
  Bind(m_goSeletImage, "m_goSeletImage");
  Bind(m_imgTierIcon, "m_imgTierIcon");
  Bind(m_imgBottom, "m_imgBottom");
  Bind(m_textTier, "m_imgBottom/m_textTier");
  Bind(m_tfRedNode, "m_tfRedNode");
  OnClick(gameObject()->GetOrAddComponent<engine::ui::Button>(), {this, &GreatAdventureShopTierItem::MyBtnOnClick});
}

void GreatAdventureShopTierItem::OnCreate() {
  UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform());
}

void GreatAdventureShopTierItem::Init(uint32_t tier) {
  m_currTier = tier;
  UnlockShow();
  m_textTier->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_TIER, tier));
  // Kept as a member because MyBtnOnClick tests it to decide whether there is an unlock to
  // acknowledge.
  isUnlockRed = ShopData().GreatAdventureGetUnlockShopRed(tier);
  isShowBuyRed = ShopData().GreatAdventureGetUnlockIsBuyShopRed(tier);
  // The third reason for the red point is an extra award that is ready but not taken; one reason
  // is enough to show it.
  const bool extra = ShopData().GetGreatAdventrueExtraShopItemIsUnlock(tier) &&
                     !ShopData().GetGreatAdventureShopItemIsGetExtraAwardByTier(tier);
  m_tfRedNode->SetActive(extra || isUnlockRed || isShowBuyRed);
}

bool GreatAdventureShopTierItem::RedShown() const { return m_tfRedNode->ActiveSelf(); }

void GreatAdventureShopTierItem::UnlockShow() {
  m_locked = !ShopData().GetGreatAdventrueShopItemIsUnlock(m_currTier);
  UISpriteHelper::Instance().SetSprite(*m_imgTierIcon, m_locked ? "kefvo_dh_shop_02" : "kefvo_dh_shop_01");
  UISpriteHelper::Instance().SetSprite(*m_imgBottom, m_locked ? "kefvo_dh_shop_sm_02" : "kefvo_dh_shop_sm_01");
  m_textTier->SetColor(UICommonCfg::ParseColor(m_locked ? "E6C38D" : "000000"));
  // The outline is optional; a label without one only changes its text colour.
  if (auto* outline = m_textTier->GetNode().GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(UICommonCfg::ParseColor(m_locked ? "000000" : "FFFDE8"));
  }
}

void GreatAdventureShopTierItem::SeletShow(bool selected) {
  if (selected) {
    // Cleared before Init, which reads the flag again, so this reason for the red point drops in
    // the same redraw. Being selected is enough here, whereas the unlock red is cleared by a
    // click.
    ShopData().GreatAdventureClearUnlockShopIsBuyRed(m_currTier);
    SendGreatAdventureRefreshRed();
  }
  Init(m_currTier);
  m_goSeletImage->SetActive(selected);
}

void GreatAdventureShopTierItem::MyBtnOnClick() {
  // Acknowledged before CutSeletTier, so the redraw that the event causes already sees the flag
  // cleared.
  if (isUnlockRed) {
    ShopData().GreatAdventureClearUnlockShopRed(m_currTier);
    SendGreatAdventureRefreshRed();
  }
  if (auto* ui = GameEvent::Get<IGreatAdventureUI>()) ui->CutSeletTier(m_currTier);
}

// ---- GreatAdventureShopTierAwardItem ----

void GreatAdventureShopTierAwardItem::ScriptGenerator() {
  Bind(m_itemAward, "Award/m_itemAward");
  Bind(m_goSoldout, "Award/m_goSoldout");
  Bind(m_textName, "m_textName");
  Bind(m_textCanBuy, "m_textCanBuy");
  Bind(m_textBuyNum, "m_btnBuy/m_textBuyNum");
  Bind(m_imgBuyIcon, "m_btnBuy/m_imgBuyIcon");
  Bind(m_goMask, "m_goMask");
  OnClick("m_btnBuy", &GreatAdventureShopTierAwardItem::OnClickBuyBtn);
}

void GreatAdventureShopTierAwardItem::Init(const net::CSJHExchangeShopCommodityCfg& row) {
  cfgData = row;
  // The purchases left, not those made: 2 left of 5 shows "2/5", and 0 shows the sold-out mark.
  const int32_t left = ShopData().GetGreatAdventureShopItemBuyCntByID(row.ExchangeID);
  m_goSoldout->SetActive(left == 0);
  m_textCanBuy->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_PURCHASE_LIMITATION,
                             std::to_string(left) + "/" + std::to_string(row.LimitBuyCnt)));
  m_textBuyNum->SetText(std::to_string(row.CurrencyCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgBuyIcon, UICommonCfg::GetCurrencyIconName(row.CurrencyType));
  // The icon is made on the first Init and reused when the row is filled with other goods.
  if (m_icon == nullptr) m_icon = CreateWidgetByType<RewardItemEquip>(&m_itemAward->GetTransform(), true);
  // front() needs a non-empty list; without an award the icon and name stay as they are.
  if (!row.BootyList.AwardItem.empty()) {
    const auto& first = row.BootyList.AwardItem.front();
    if (m_icon != nullptr) m_icon->RefreshData(&first);
    const int32_t goods = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
    m_textName->SetText(BootyHelper::GetBaseShowData(first.AwardItemID, 1, goods).ItemName);
  }
  // A negative floos is raised to 0 before the cast, since -1 would become 4294967295.
  m_goMask->SetActive(!ShopData().GetGreatAdventrueShopItemIsUnlock(static_cast<uint32_t>(std::max(0, row.floos))));
}

bool GreatAdventureShopTierAwardItem::MaskShown() const { return m_goMask->ActiveSelf(); }
bool GreatAdventureShopTierAwardItem::SoldOut() const { return m_goSoldout->ActiveSelf(); }

// The server checks the purchases left, the lock and the price.
void GreatAdventureShopTierAwardItem::OnClickBuyBtn() {
  // Each click asks for one unit of the row last given to Init.
  GreatAdventureNetMgr::Instance().JhExchangeCommodityReq(cfgData.ExchangeID, 1);
}

// ---- GreatAdventureShopPage ----

void GreatAdventureShopPage::ScriptGenerator() {
  Bind(m_tfTierRoot, "Chessboard/m_tfTierRoot");
  Bind(m_itemTier, "Chessboard/m_tfTierRoot/m_itemTier");
  Bind(m_textExchangeHint, "Extra/m_textExchangeHint");
  Bind(m_itemExtraAward, "Extra/m_itemExtraAward");
  Bind(m_btnCurrTierExtraAward, "Extra/m_btnCurrTierExtraAward");
  Bind(m_goAwarded, "Extra/m_goAwarded");
  Bind(m_textUnlcokHint, "Extra/m_textUnlcokHint");
  Bind(m_tfTierAwardRoot, "Goods/m_tfTierAwardRoot");
  Bind(m_itemAward, "Goods/m_tfTierAwardRoot/m_itemAward");
  // Both templates stay hidden; FillList gets them as the pattern for the items shown.
  m_itemTier->SetActive(false);
  m_itemAward->SetActive(false);
  OnClick("Extra/m_btnCurrTierExtraAward", &GreatAdventureShopPage::OnClickCurrTierExtraAwardBtn);
}

void GreatAdventureShopPage::BindMemberProperty() {
  ShowTier();
  ShowTireAward();
}

void GreatAdventureShopPage::RegisterEvent() {
  AddUIEvent(IGreatAdventureUI_Event::CutSeletTier, &GreatAdventureShopPage::RecefTier);
  AddUIEvent(IGreatAdventureUI_Event::RefreshShopShow, &GreatAdventureShopPage::ShowTier);
}

void GreatAdventureShopPage::ShowPage() { gameObject()->SetActive(true); }
void GreatAdventureShopPage::ConcealPage() { gameObject()->SetActive(false); }

void GreatAdventureShopPage::ShowTier() {
  FillList(allTier, tierNum, &m_tfTierRoot->GetTransform(), m_itemTier, [](GreatAdventureShopTierItem& item, size_t i) {
    engine::ui::RectTransform::Of(*item.gameObject()).SetAnchoredPosition(kTierPos[i]);
    item.Init(static_cast<uint32_t>(i + 1));
  });
  // Passing the current selection again restores the highlight and redraws the goods and the extra
  // award.
  RecefTier(currSeletTier);
}

void GreatAdventureShopPage::RecefTier(uint32_t tier) {
  // Stored first, as the two calls at the end read the field and not the parameter.
  currSeletTier = tier;
  for (GreatAdventureShopTierItem* item : allTier) item->SeletShow(item->Tier() == tier);
  ShowTireAward();
  ShowTireExtraAward();
}

// A tier the configuration lacks leaves the goods of the last display in place.
void GreatAdventureShopPage::ShowTireAward() {
  const auto* goods = GreatAdventureConfigMgr::Instance().GetCurrTierJhExchangeShopData(currSeletTier);
  if (goods == nullptr) return;
  // FillList asks by index, so the container's rows are gathered as pointers first. They are
  // needed only during the call, since each item copies its row.
  std::vector<const net::CSJHExchangeShopCommodityCfg*> rows;
  for (const auto& [id, row] : *goods) rows.push_back(&row);
  FillList(currAwardItem, rows.size(), &m_tfTierAwardRoot->GetTransform(), m_itemAward,
           [&](GreatAdventureShopTierAwardItem& item, size_t i) { item.Init(*rows[i]); });
}

void GreatAdventureShopPage::ShowTireExtraAward() {
  const uint32_t tier = currSeletTier;
  // Taken, ready and unlocked are asked separately, and each drives its own part of the display.
  // They are applied before the configuration check, so a tier without an entry still shows its
  // state while the texts and the icon stay as they were.
  const bool taken = ShopData().GetGreatAdventureShopItemIsGetExtraAwardByTier(tier);
  const bool ready = ShopData().GetGreatAdventrueExtraShopItemIsUnlock(tier);
  const bool unlocked = ShopData().GetGreatAdventrueShopItemIsUnlock(tier);
  m_goAwarded->SetActive(taken);
  if (auto* image = m_btnCurrTierExtraAward->GetComponent<engine::ui::Image>()) UISpriteHelper::SetGray(*image, !ready);
  m_btnCurrTierExtraAward->SetActive(!taken);
  m_textUnlcokHint->GetNode().SetActive(!unlocked);
  const auto* unlock = GreatAdventureConfigMgr::Instance().GetCurrTierJhExchangeUnclokShopData(tier);
  if (unlock == nullptr) return;
  const auto bought = static_cast<int64_t>(ShopData().GetGreatAdventureShopItemBuyNum(tier));
  // Red until the needed number is bought, then green: 3 of 5 is red, 5 of 5 green.
  const char* colour = bought < unlock->ExtraBootyNeedBuyCnt ? "<color=#E13232>" : "<color=#258952>";
  m_textExchangeHint->SetText(
      G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_EXCHANGE_GET,
           std::string(colour) + std::to_string(bought) + "</color>/" + std::to_string(unlock->ExtraBootyNeedBuyCnt)));
  // For tier 3 the arguments are 2, UnlockCurFoolsBuyCnt and 3, the tier before coming first.
  m_textUnlcokHint->SetText(
      G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_EXCHANGE_UNLOCK, tier - 1, unlock->UnlockCurFoolsBuyCnt, tier));
  if (unlockReward == nullptr)
    unlockReward = CreateWidgetByType<RewardItemEquip>(&m_itemExtraAward->GetTransform(), true);
  if (unlockReward != nullptr && !unlock->BootyList.AwardItem.empty()) {
    unlockReward->RefreshData(&unlock->BootyList.AwardItem.front());
  }
}

// Sent while the button is grey too: the server answers.
void GreatAdventureShopPage::OnClickCurrTierExtraAwardBtn() {
  GreatAdventureNetMgr::Instance().JhExchangeExtarCommodityReq(currSeletTier);
}

}  // namespace LumoGame
