/*
 * Shows what a box opening gave and offers to open the same box again. RefreshUI is the way in: it
 * keeps the box config and purchase count, sets the buttons, then lays out the award cells. With
 * the skip setting on, everything stands in place at once; otherwise the cells fly in while a
 * timer holds back the buttons. The setting lives in ShopDataMgr and is shared with the shop
 * page's box cell. RefreshBtn and OnClickBuyAgainBtn both price the next opening from the kept
 * count, so that count has to be set before either runs.
 */
#include "GameLogic/commerce/shop/ui/ShopOpenBoxUI.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kCellStep = 140;
// TargetPlace subtracts a fixed 2, the middle column of five, so a change here needs a change
// there.
constexpr size_t kCellsPerLine = 5;
// Lines 140 apart hold a 120-unit icon and the name hung below it only a little smaller.
constexpr float kTenBoxIconScale = 0.8f;
constexpr float kFlySeconds = 0.5f;
constexpr float kGrowSeconds = 0.2f;
// Of ten awards the last sets off 9 x 0.2 = 1.8 seconds after the first and lands half a second
// later.
constexpr float kCellDelay = 0.2f;
constexpr uint8_t kTenTreasureBox = 3;

const char* Background(uint8_t boxType) {
  static constexpr const char* kBackgrounds[] = {"sc_bg_ck01", "sc_bg_ck01", "sc_bg_ck02", "sc_bg_ck03"};
  return kBackgrounds[boxType <= 3 ? boxType : 0];
}

}  // namespace

void ShopOpenBoxUIItem::RefreshUI(const net::CSBootyAwardItem* data) {
  gameObject()->SetActive(data != nullptr);
  if (data == nullptr) return;
  // The reward widget is built on first use and kept, so filling the cell again does not stack a
  // second one on it.
  if (m_rewardItem == nullptr) m_rewardItem = CreateWidgetByType<RewardItemNew>(&gameObject()->GetTransform(), true);
  m_rewardItem->InitItem(data);
}

void ShopOpenBoxUIItem::SetIconScale(float scale) {
  // The widget comes from RefreshUI, so a call before that has no effect. Scaling the widget and
  // not the cell leaves the cell's own scale free for the grow animation.
  if (m_rewardItem != nullptr) m_rewardItem->gameObject()->GetTransform().SetLocalScale({scale, scale, 1});
}

void ShopOpenBoxUI::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_tfBaoxiangguangxiao, "m_tfBaoxiangguangxiao");
  Bind(m_rectBottomParentEffect, "m_rectBottomParentEffect");
  Bind(m_btnClose, "m_btnClose");
  OnClick("m_btnClose", &ShopOpenBoxUI::Close);
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_itemReward, "m_tfItemRoot/m_itemReward");
  Bind(m_textName, "m_textName");
  Bind(m_textQuality, "m_textQuality");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_goBuyAgain, "m_goBuyAgain");
  OnClick("m_goBuyAgain/m_btnBuyAgain", &ShopOpenBoxUI::OnClickBuyAgainBtn);
  Bind(m_textAgain, "m_goBuyAgain/m_btnBuyAgain/m_textAgain");
  Bind(m_rectItemBuy, "m_goBuyAgain/m_btnBuyAgain/m_rectItemBuy");
  Bind(m_imgItemIcon, "m_goBuyAgain/m_btnBuyAgain/m_rectItemBuy/m_imgItemIcon");
  Bind(m_textItemCost, "m_goBuyAgain/m_btnBuyAgain/m_rectItemBuy/m_textItemCost");
  Bind(m_goUseCurrency, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency");
  Bind(m_imgDiscount, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectDiscount/m_imgDiscount");
  Bind(m_textDiscount, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectDiscount/m_textDiscount");
  Bind(m_rectOriginal, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectOriginal");
  Bind(m_imgOriginal, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectOriginal/m_imgOriginal");
  Bind(m_textOriginal, "m_goBuyAgain/m_btnBuyAgain/m_goUseCurrency/m_rectOriginal/m_textOriginal");
  Bind(m_toggleSkipAnim, "m_goBuyAgain/m_toggleSkipAnim");
  m_toggleSkipAnim->OnValueChanged().AddListener({this, [this](bool isOn) { OnToggleSkipAnimChange(isOn); }});
  m_itemReward->SetActive(false);
}

void ShopOpenBoxUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ShopOpenBoxUI::RefreshBtn);
}

std::pair<float, float> ShopOpenBoxUI::TargetPlace(uint8_t boxType, size_t index, size_t count) {
  // A single box's awards stand side by side in one line around the centre, so none hides another.
  if (boxType != kTenTreasureBox) {
    // The middle may fall between two cells: 3 awards stand at -140, 0 and 140, and 2 awards at
    // -70 and 70.
    const float middle = count > 1 ? static_cast<float>(count - 1) / 2 : 0;
    return {(static_cast<float>(index) - middle) * kCellStep, 0};
  }
  // Rows of five run downwards, so index 7 is column 2 of row 1 and lands at x 0, y -140.
  return {(static_cast<float>(index % kCellsPerLine) - 2) * kCellStep,
          -static_cast<float>(index / kCellsPerLine) * kCellStep};
}

void ShopOpenBoxUI::RefreshUI(const net::CSBootyAwardList& bootyAwardList, const ResDef::BuyBoxConfig& boxConfig,
                              int32_t alreadyBuyNum) {
  // An empty list leaves the window as it was. RefreshItemInfoList relies on this when it takes
  // the first award.
  if (bootyAwardList.AwardItem.empty()) return;
  // A quick buy-again never shows the earlier opening's buttons early.
  KillTimer(m_delayShowTimer);
  m_alreadyBuyNum = alreadyBuyNum;
  // The address is kept for later taps and events, so the config row must outlive its use here.
  m_boxCfgCache = &boxConfig;
  // Kept because ShowButtons may run from the timer, when the award list is no longer at hand.
  m_awardCount = bootyAwardList.AwardItem.size();
  RefreshBtn();
  const uint8_t type = boxConfig.BoxType;
  const bool known = type >= 1 && type <= 3;
  if (known) UICommonCfg::SetSprite(*m_imgBg, Background(type));
  // The range test stops the lookup for unknown types, which then play the animation.
  const bool skip = known && ShopDataMgr::Instance().SkipAnim(type);
  if (known)
    m_textAgain->SetText(G::R(type == kTenTreasureBox ? TextDefine::LabelId21180057 : TextDefine::LabelId21180056));
  m_toggleSkipAnim->SetIsOnWithoutNotify(skip);
  m_textName->GetNode().SetActive(false);
  m_textDesc->GetNode().SetActive(false);
  m_textQuality->GetNode().SetActive(false);
  if (skip) {
    m_tfBaoxiangguangxiao->SetActive(false);
    ShowButtons();
  } else {
    if (known) {
      AudioSys::GameMgr().PlayUISoundEffect(type == kTenTreasureBox ? SysSoundTakeCardFiveReward
                                                                    : SysSoundTakeCardOneReward);
    }
    m_tfBaoxiangguangxiao->SetActive(true);
    // Both buttons stay away during the flight, so the player can neither close the window nor buy
    // again from it until ShowButtons runs.
    m_goBuyAgain->SetActive(false);
    m_btnClose->SetActive(false);
    m_delayShowTimer =
        AddTimer(type == kTenTreasureBox ? BTN_DELAY_TIME2 : BTN_DELAY_TIME1, &ShopOpenBoxUI::ShowButtons);
  }
  RefreshItemInfoList(bootyAwardList, skip);
}

void ShopOpenBoxUI::ShowButtons() {
  m_btnClose->SetActive(true);
  m_goBuyAgain->SetActive(true);
  // One name and one description can speak for a single award only; with more, both stay hidden.
  m_textName->GetNode().SetActive(m_awardCount == 1);
  m_textDesc->GetNode().SetActive(m_awardCount == 1);
}

void ShopOpenBoxUI::RefreshItemInfoList(const net::CSBootyAwardList& awards, bool needSkipAnim) {
  const auto& items = awards.AwardItem;
  AdjustIconNum(m_itemList, items.size(), &m_tfItemRoot->GetTransform(), m_itemReward);
  const engine::ui::RectTransform& start = engine::ui::RectTransform::Of(*m_rectBottomParentEffect);
  for (size_t i = 0; i < items.size(); ++i) {
    ShopOpenBoxUIItem& cell = *m_itemList[i];
    cell.RefreshUI(&items[i]);
    cell.SetIconScale(m_boxCfgCache->BoxType == kTenTreasureBox ? kTenBoxIconScale : 1);
    engine::Node& node = *cell.gameObject();
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(node);
    // Cells are reused between openings, and a tween left from the last one would pull this cell
    // away from its new place.
    engine::Tween::Cancel(cell);
    const auto [x, y] = TargetPlace(m_boxCfgCache->BoxType, i, items.size());
    const engine::Vec2 target{x, y};
    if (needSkipAnim) {
      rect.SetAnchoredPosition(target);
      // A cancelled grow tween can leave the cell at any scale from 0 to 1, so the skipping path
      // sets it to full size.
      node.GetTransform().SetLocalScale({1, 1, 1});
      continue;
    }
    // The cells fly out of the box at the bottom, one after another.
    const float delay = static_cast<float>(i) * kCellDelay + EFFECT_DELAY_TIME;
    // Cell positions are relative to the item root, so the root's own place is taken off: a start
    // at y -400 with the root at 100 gives -500.
    const engine::Vec2 from =
        start.AnchoredPosition() - engine::ui::RectTransform::Of(*m_tfItemRoot).AnchoredPosition();
    // The start place and zero scale are set now because the tweens wait out their delay first;
    // until then the cell would show at its old spot.
    rect.SetAnchoredPosition(from);
    node.GetTransform().SetLocalScale({0, 0, 0});
    // The tween callbacks run after this turn of the loop has ended, so they copy a pointer and do
    // not capture the local reference.
    engine::ui::RectTransform* moved = &rect;
    engine::Tween::To<engine::Vec2>(&cell, from, target, kFlySeconds,
                                    {&cell, [moved](engine::Vec2 p) { moved->SetAnchoredPosition(p); }})
        .SetDelay(delay);
    engine::Node* grown = &node;
    // Growing takes 0.2 seconds against 0.5 for the flight, so a cell is at full size well before
    // it lands.
    engine::Tween::Value(&cell, 0, 1, kGrowSeconds,
                         {&cell, [grown](float k) { grown->GetTransform().SetLocalScale({k, k, 1}); }})
        .SetDelay(delay);
  }
  const net::CSBootyAwardItem& first = items.front();
  // An award with an item id of 0 is known by its type alone, which is turned into the matching
  // item id for its name and text.
  const int32_t itemId = first.AwardItemID != 0
                             ? first.AwardItemID
                             : static_cast<int32_t>(ItemConfigMgr::Instance().GetItemIdByBootyItemType(
                                   static_cast<uint32_t>(first.AwardItemType)));
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId)) {
    m_textName->SetText(UICommonCfg::GetColorDesc(goods->Name, goods->Quality));
    m_textDesc->SetText(goods->FuncDesc);
  }
}

void ShopOpenBoxUI::RefreshBtn() {
  // The equipment event can arrive before the first opening has been shown.
  if (m_boxCfgCache == nullptr) return;
  const ResDef::BuyBoxConfig& cfg = *m_boxCfgCache;
  const bool key = ShopDataMgr::Instance().HaveBoxKey(cfg.BoxID);
  if (key) {
    const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(cfg.CostItemID);
    if (goods != nullptr) UICommonCfg::SetSprite(*m_imgItemIcon, goods->IconName_Man);
    m_textItemCost->SetText(
        lumo::Format("{0}/{1}", ActorHelper::GetItemNum(static_cast<uint32_t>(cfg.CostItemID)), cfg.CostItemCount));
  } else if (const auto* price =
                 LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.LadderPriceID, m_alreadyBuyNum + 1)) {
    // The price is the step after those already bought: with 2 openings behind, the ladder's step
    // 3 is shown.
    UICommonCfg::SetSprite(*m_imgDiscount, UICommonCfg::GetCurrencyIconName(price->CurrencyType));
    m_textDiscount->SetText(lumo::Format("x{0}", price->CurrencyNum));
    // The first price stands beside a later one only where the ladder climbed: a flat price is not shown twice.
    const auto* first = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.LadderPriceID, 1);
    const bool climbed = m_alreadyBuyNum != 0 && first != nullptr &&
                         (first->CurrencyType != price->CurrencyType || first->CurrencyNum != price->CurrencyNum);
    m_rectOriginal->SetActive(climbed);
    if (climbed) {
      UICommonCfg::SetSprite(*m_imgOriginal, UICommonCfg::GetCurrencyIconName(first->CurrencyType));
      m_textOriginal->SetText(lumo::Format("x{0}", first->CurrencyNum));
    }
  }
  m_rectItemBuy->SetActive(key);
  m_goUseCurrency->SetActive(!key);
  // The key and currency groups share this parent, so it is laid out after both have been switched
  // and fits the one still visible.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
      engine::ui::RectTransform::Of(m_rectItemBuy->GetTransform().Parent()->GetNode()));
}

void ShopOpenBoxUI::OnClickBuyAgainBtn() {
  if (m_boxCfgCache == nullptr) return;
  const ResDef::BuyBoxConfig& cfg = *m_boxCfgCache;
  // Asked again at the tap, since the keys held may have changed; a key opening sends a count of 0
  // and no currency flag.
  if (ShopDataMgr::Instance().HaveBoxKey(cfg.BoxID)) {
    ShopNetMsgMgr::Instance().BuyBoxReq(cfg.BoxID, cfg.BoxType, 0, false);
    return;
  }
  const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.LadderPriceID, m_alreadyBuyNum + 1);
  if (price == nullptr || !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(price->CurrencyType),
                                                            static_cast<uint32_t>(price->CurrencyNum), true)) {
    return;
  }
  // Sends the same count that the checked price was taken from, so both refer to one step of the
  // ladder.
  ShopNetMsgMgr::Instance().BuyBoxReq(cfg.BoxID, cfg.BoxType, m_alreadyBuyNum, true);
}

void ShopOpenBoxUI::OnToggleSkipAnimChange(bool isOn) {
  // The toggle can fire before a box is known, and a setting is looked up for types 1 to 3 alone.
  if (m_boxCfgCache == nullptr || m_boxCfgCache->BoxType < 1 || m_boxCfgCache->BoxType > 3) return;
  ShopDataMgr::Instance().SkipAnim(m_boxCfgCache->BoxType) = isOn;
}

}  // namespace LumoGame
