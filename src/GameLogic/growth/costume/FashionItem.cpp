/*
 * Draws one costume of the wardrobe, with its icon, name, stars, attributes and the buttons that
 * fit its state, and sends the player's choices to the server. RefreshData is the centre: it
 * redraws everything from the stored FashionInfo, and the costume, gold, diamond and equipment
 * events all lead back to it. SetFashionState must run early in it, because it stores the
 * activation kind that ShowStar and OnClickExchange read later. Clicks change nothing locally;
 * they send a request or ask the UI for the star window. Two smaller widgets show just the icon,
 * one with a bobbing upgrade marker and one with a tip for the unlocking item.
 */
#include "GameLogic/growth/costume/FashionItem.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/costume/FashionItemTipsUI.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/costume/FashionText.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kMaxStar = 10;
constexpr int32_t kSecondsPerDay = 86400;
constexpr float kMarkerTopY = 53;
const engine::Vec2 kMarkerRest{41, 35};

// The kind decides how the three condition parameters are read. For kMoney they are currency and
// price in 1 and 2; for kGoods, item and count in 1 and 2; for kUnlock, the item in 1 and an
// optional price with its currency in 2 and amount in 3. SetNotWornState and OnClickExchange must
// both follow this layout.
enum ActiveKind : uint32_t { kMoney = 1, kGoods = 2, kUnlock = 3, kPvpAward = 4 };

// Table values are signed while the checks take unsigned numbers. Without the clamp, -1 would turn
// into 4294967295; here it becomes 0.
uint32_t Param(int32_t value) { return static_cast<uint32_t>(std::max(value, 0)); }

bool CurrencyEnough(int32_t currency, int32_t price, bool showTip) {
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(currency), Param(price), showTip);
}

void IfFashionUi(void (IFashionUI::*method)(uint32_t), uint32_t id) {
  if (auto* ui = GameEvent::Get<IFashionUI>()) (ui->*method)(id);
}

}  // namespace

// ---- FashionSubItem ----

void FashionSubItem::ScriptGenerator() {
  Bind(m_goCanLvUp, "m_goCanLvUp");
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem == nullptr) return;
  m_equipItem->transform()->SetSiblingIndex(0);
  m_equipItem->transform()->SetLocalPosition({0, 0, 0});
}

// Runs on each refresh of the owning item, so it replaces the data and the click handler of the
// same widget. A null costume keeps the previous one.
void FashionSubItem::Init(const FashionInfo* info) {
  if (info == nullptr) return;
  m_data = info;
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByFashionInfo(info);
    m_equipItem->BindClickEvent([this](UILoopItemWidget&) {
      // The handler reads m_data at the time of the click, so it follows the latest state. It
      // opens the star window for an owned costume of a kind with stars, even when the material is
      // lacking.
      if (m_data != nullptr && m_data->IsActive() && m_data->IsCanUpStarType()) {
        IfFashionUi(&IFashionUI::ShowFashionUpStarUI, m_data->FashionID());
      }
    });
  }
  ShowCanUpQuality(*info);
}

void FashionSubItem::ShowCanUpQuality(const FashionInfo& info) {
  const bool shown = info.IsCanUpStar();
  m_goCanLvUp->SetActive(shown);
  // An id of -1 means that no tween runs. Testing it keeps repeated refreshes from starting a
  // second tween on the same marker.
  if (shown && m_upQualityTweenId == -1) {
    m_upQualityTweenId = engine::Tween::MoveLocalY(*m_goCanLvUp, kMarkerTopY, m_animTime).SetPingPong().Id();
  } else if (!shown && m_upQualityTweenId != -1) {
    // Cancelling leaves the marker wherever the movement had brought it, so it is put back to its
    // resting place for the next bob to start from there.
    engine::ui::RectTransform::Of(*m_goCanLvUp).SetAnchoredPosition(kMarkerRest);
    StopBobbing();
  }
}

void FashionSubItem::StopBobbing() {
  if (m_upQualityTweenId != -1) engine::Tween::Cancel(m_upQualityTweenId);
  m_upQualityTweenId = -1;
}

// The tween moves a node of this widget, so it must not outlive it.
void FashionSubItem::OnDestroy() { StopBobbing(); }

// ---- FashionInfoItem ----

void FashionInfoItem::ScriptGenerator() {
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem == nullptr) return;
  m_equipItem->transform()->SetSiblingIndex(0);
  m_equipItem->transform()->SetLocalPosition({0, 0, 0});
}

void FashionInfoItem::Init(const FashionInfo* info) {
  if (info == nullptr || m_equipItem == nullptr) return;
  m_data = info;
  m_equipItem->RefreshDataByFashionInfo(info);
  const ResDef::FashionActiveData* active = info->FashionCfgData() ? info->FashionCfgData()->ActiveData() : nullptr;
  auto goods = std::make_shared<GoodsInfo>();
  // The tip is about the item that unlocks the costume, not the costume itself; without activation
  // data the id is 0.
  goods->UpdateData(1, active == nullptr ? 0 : Param(active->ConditionParam1), 1, {});
  // The handler holds its own shared pointer, which keeps the goods alive after Init returns.
  m_equipItem->BindClickEvent([goods](UILoopItemWidget&) { FashionItemTipsUI::Open(goods, 1, false); });
}

// ---- FashionItemProperty ----

void FashionItemProperty::ScriptGenerator() { m_textProVal = gameObject()->GetComponent<engine::ui::Text>(); }

void FashionItemProperty::ShowProperty(const std::string& str) {
  if (m_textProVal != nullptr) m_textProVal->SetText(str);
}

void FashionItemProperty::SetColor(const engine::Color& color) {
  if (m_textProVal != nullptr) m_textProVal->SetColor(color);
}

// ---- FashionItem ----

void FashionItem::ScriptGenerator() {
  Bind(m_textProName, "m_textProName");
  Bind(m_goStarNode, "m_textProName/m_goStarNode");
  Bind(m_vlayProperty, "m_vlayProperty");
  Bind(m_textProVal, "m_vlayProperty/m_textProVal");
  Bind(m_goUnWear, "m_goUnWear");
  Bind(m_btnStarUpUnWear, "m_goUnWear/m_btnStarUpUnWear");
  Bind(m_goStarUpRedPointUnWear, "m_goUnWear/m_btnStarUpUnWear/m_goStarUpRedPointUnWear");
  Bind(m_goNotWear, "m_goNotWear");
  Bind(m_btnActive, "m_goNotWear/m_btnActive");
  Bind(m_goActiveRedPoint, "m_goNotWear/m_btnActive/m_goActiveRedPoint");
  Bind(m_btnExchange, "m_goNotWear/m_btnExchange");
  Bind(m_textExchange, "m_goNotWear/m_btnExchange/m_textExchange");
  Bind(m_textCost, "m_goNotWear/m_btnExchange/m_textCost");
  Bind(m_imgCost, "m_goNotWear/m_btnExchange/m_imgCost");
  Bind(m_btnWear, "m_goNotWear/m_btnWear");
  Bind(m_btnStarUp, "m_goNotWear/m_btnStarUp");
  Bind(m_goStarUpRedPoint, "m_goNotWear/m_btnStarUp/m_goStarUpRedPoint");
  Bind(m_textDes, "m_goNotWear/m_textDes");
  Bind(m_imgChoose, "m_imgChoose");
  Bind(m_textPvpAwardDesc, "m_textPvpAwardDesc");
  OnClick("m_goUnWear/m_btnUnWear", &FashionItem::OnClickUnWear);
  OnClick("m_goUnWear/m_btnStarUpUnWear", &FashionItem::OnClickStarUp);
  OnClick("m_goNotWear/m_btnStarUp", &FashionItem::OnClickStarUp);
  OnClick("m_goNotWear/m_btnActive", &FashionItem::OnClickActive);
  OnClick("m_goNotWear/m_btnExchange", &FashionItem::OnClickExchange);
  OnClick("m_goNotWear/m_btnWear", &FashionItem::OnClickWear);
}

void FashionItem::RegisterEvent() {
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &FashionItem::OnDataChange);
  // Money changes matter because the price colour depends on what the player can pay.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &FashionItem::OnWalletChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &FashionItem::OnWalletChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FashionItem::OnDataChange);
}

void FashionItem::OnDataChange() { RefreshData(); }

// The old and new amounts are ignored, since the refresh reads the wallet again.
void FashionItem::OnWalletChange(uint32_t, uint32_t) { RefreshData(); }

void FashionItem::OnCreate() {
  m_textProVal->SetActive(false);
  m_fashionSubItem = CreateWidgetByPrefab<FashionSubItem>(Require("m_goFashionNode/m_itemTemplate"),
                                                          &Require("m_goFashionNode").GetTransform(), true);
  // The template is hidden once its copy exists, so only the copy is seen.
  Require("m_goFashionNode/m_itemTemplate").SetActive(false);
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&m_goStarNode->GetTransform(), true);
  m_btnStarUp->SetActive(false);
  // Each red dot gets its effect once, at creation; later refreshes only switch the dot nodes on
  // and off.
  for (engine::Node* dot : {m_goStarUpRedPointUnWear, m_goActiveRedPoint, m_goStarUpRedPoint}) {
    if (auto* effect = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &dot->GetTransform()))
      AddUIEffect(effect);
  }
}

void FashionItem::RefreshData(const FashionInfo* info) {
  if (info == nullptr) return;
  // Only the pointer is kept, so the costume must live as long as this item shows it. That is also
  // why the event handlers can redraw without being given the data again.
  m_fashionInfo = info;
  RefreshData();
}

void FashionItem::RefreshData() {
  if (m_fashionInfo == nullptr) return;
  if (m_fashionSubItem != nullptr) m_fashionSubItem->Init(m_fashionInfo);
  SetFashionState();
  ShowProperty();
  ShowGoodActiveRedNode();
  ShowStarUpRedNode();
  ShowStar();
}

void FashionItem::RefreshChooseState(uint32_t fashionId) {
  m_imgChoose->SetActive(m_fashionInfo != nullptr && m_fashionInfo->FashionID() == fashionId);
}

// At most one button shows. Each flag counts only if the other two are false, so passing two true
// flags hides all three.
void FashionItem::SetBtnState(bool active, bool exchange, bool wear) {
  m_btnActive->SetActive(active && !exchange && !wear);
  m_btnExchange->SetActive(!active && exchange && !wear);
  m_btnWear->SetActive(!active && !exchange && wear);
}

void FashionItem::SetFashionState() {
  const bool worn = m_fashionInfo->IsWearing();
  m_goUnWear->SetActive(worn);
  m_goNotWear->SetActive(!worn);
  const FashionConfigData* cfg = m_fashionInfo->FashionCfgData();
  m_activeType = cfg == nullptr ? 0 : cfg->FashionActiveType();
  // The reward text belongs to this one kind; for an owned costume ShowPvpAward may hide it again
  // once the time is over.
  m_textPvpAwardDesc->GetNode().SetActive(m_activeType == kPvpAward);
  const bool stars = m_fashionInfo->IsActive() && m_fashionInfo->IsCanUpStarType();
  // Both star buttons are set before the early returns below, so the worn and the owned states get
  // the right value too.
  m_btnStarUp->SetActive(stars);
  m_btnStarUpUnWear->SetActive(stars);
  if (worn) {
    // The item may have been hidden by an earlier costume or state, so a worn one is switched on
    // explicitly.
    gameObject()->SetActive(true);
    return;
  }
  if (m_fashionInfo->IsActive()) {
    if (m_activeType < kMoney || m_activeType > kPvpAward) return;
    m_textDes->GetNode().SetActive(false);
    gameObject()->SetActive(true);
    SetBtnState(false, false, true);
    if (m_activeType == kPvpAward) ShowPvpAward();
    return;
  }
  SetNotWornState(m_activeType);
}

// The days left of an owned PvP reward; none once its end has come, where the server's count would turn negative.
void FashionItem::ShowPvpAward() {
  // Signed 64-bit values let the end lie before now without wrapping. The division drops the rest:
  // 90000 seconds left give 1 day, and 3600 give 0.
  const auto now = static_cast<int64_t>(TimeUtil::GetServerSeconds());
  const auto end = static_cast<int64_t>(m_fashionInfo->FashionEndTime());
  m_textPvpAwardDesc->GetNode().SetActive(end > now);
  if (end > now)
    m_textPvpAwardDesc->SetText(G::R(TextDefine::ID_TIPS_FASHION_PVP_AWARD_DESC, (end - now) / kSecondsPerDay));
}

// Handles a costume that is neither worn nor owned. It expects the table row to be present, as it
// reads the row and its activation data directly.
void FashionItem::SetNotWornState(uint32_t kind) {
  const FashionConfigData& cfg = *m_fashionInfo->FashionCfgData();
  const ResDef::FashionActiveData& active = *cfg.ActiveData();
  // ShowType 0 keeps a costume visible while the player cannot get it yet. Another value hides it
  // until then, except for kMoney, which is shown in any case.
  const bool listed = cfg.ShowType() == 0;
  switch (kind) {
    case kMoney:
      m_textDes->GetNode().SetActive(false);
      gameObject()->SetActive(true);
      SetBtnState(false, true, false);
      ShowPrice(active.ConditionParam1, active.ConditionParam2, G::R(TextDefine::ID_LABEL_FASHION_EXCHANGE));
      return;
    case kGoods:
      // With enough of the item the activate button replaces the description; otherwise the
      // description tells the player about the costume and no button is offered.
      if (PlayerFashionData::CheckCanActiveFashion(Param(active.ConditionParam1), Param(active.ConditionParam2))) {
        m_textDes->GetNode().SetActive(false);
        gameObject()->SetActive(true);
        SetBtnState(true, false, false);
        return;
      }
      gameObject()->SetActive(listed);
      m_textDes->GetNode().SetActive(true);
      m_textDes->SetText(cfg.Description());
      SetBtnState(false, false, false);
      return;
    case kUnlock:
      m_textDes->GetNode().SetActive(false);
      // A single piece of the item is needed here, whatever ConditionParam2 holds, since that is
      // the currency for this kind.
      if (!PlayerFashionData::CheckCanActiveFashion(Param(active.ConditionParam1), 1)) {
        gameObject()->SetActive(listed);
        SetBtnState(false, false, false);
        return;
      }
      gameObject()->SetActive(true);
      // An amount of 0 means the item alone is enough. With parameters 2 and 100 in places 2 and
      // 3, the exchange button shows a price of 100 in currency 2 instead.
      if (active.ConditionParam3 == 0) {
        SetBtnState(true, false, false);
        return;
      }
      SetBtnState(false, true, false);
      ShowPrice(active.ConditionParam2, active.ConditionParam3, G::R(TextDefine::ID_LABEL_FASHION_ACTIVE));
      return;
    case kPvpAward:
      gameObject()->SetActive(listed);
      // The costume is not owned, so there is no end time to count from and the full duration is
      // shown: 604800 seconds give 7 days.
      m_textPvpAwardDesc->SetText(
          G::R(TextDefine::ID_TIPS_FASHION_PVP_AWARD_DESC, cfg.FashionDuration() / kSecondsPerDay));
      m_textDes->GetNode().SetActive(true);
      m_textDes->SetText(cfg.Description());
      SetBtnState(false, false, false);
      return;
    default:
      return;
  }
}

void FashionItem::ShowPrice(int32_t currency, int32_t price, const std::string& label) {
  m_textExchange->SetText(label);
  m_textCost->SetText(std::to_string(price));
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(currency));
  // The check runs on every refresh, so it must not raise a tip; OnClickExchange asks for one.
  m_textCost->SetColor(CurrencyEnough(currency, price, false) ? engine::ColorFromRgb(0x4E5264)
                                                              : UICommonCfg::GetRedColor());
}

void FashionItem::ShowStar() {
  // kUnlock shows neither stars nor attributes, while kPvpAward loses only the stars. The name
  // moves up or down to suit: y is -26 with the attribute list and 0 without it.
  const bool noStars = m_activeType == kUnlock || m_activeType == kPvpAward;
  const bool attrs = m_activeType != kUnlock;
  m_goStarNode->SetActive(!noStars);
  m_vlayProperty->SetActive(attrs);
  SetNameY(attrs ? -26.0f : 0.0f);
  if (!noStars && m_fashionStarNode != nullptr) {
    UICommonCfg::SetFashionStar(static_cast<int32_t>(m_fashionInfo->FashionStar()), kMaxStar, *m_fashionStarNode, 5);
  }
}

void FashionItem::SetNameY(float y) {
  auto& rect = engine::ui::RectTransform::Of(m_textProName->GetNode());
  // Only y changes; x is read back so that the layout's own value survives.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void FashionItem::ShowProperty() {
  const FashionConfigData* cfg = m_fashionInfo->FashionCfgData();
  m_textProName->SetText(cfg == nullptr ? std::string() : cfg->FashionName());
  const auto* impact = cfg == nullptr ? nullptr : cfg->ImpactData();
  if (impact == nullptr) return;
  AdjustIconNum(m_proList, impact->size(), &m_vlayProperty->GetTransform(), m_textProVal);
  const engine::Color color =
      m_fashionInfo->IsActive() ? engine::ColorFromRgb(0x343232) : engine::ColorFromRgb(0x5A5B54);
  // Rows are reused between refreshes, so each is switched on or off every time. An empty line
  // hides its row and skips the text and colour, while the index stays in step with the table
  // entry.
  for (size_t i = 0; i < m_proList.size(); ++i) {
    const std::string line = FashionAttrLine((*impact)[i]);
    m_proList[i]->gameObject()->SetActive(!line.empty());
    if (line.empty()) continue;
    m_proList[i]->ShowProperty(line);
    m_proList[i]->SetColor(color);
  }
}

void FashionItem::ShowGoodActiveRedNode() {
  m_goActiveRedPoint->SetActive(m_fashionInfo != nullptr && PlayerFashionData::CheckCanActiveByGood(*m_fashionInfo));
}

void FashionItem::ShowStarUpRedNode() {
  // The two dots sit under the worn and the not-worn branch. Both get the same value, and
  // SetFashionState decides which branch is visible.
  const bool red = m_fashionInfo != nullptr && m_fashionInfo->IsCanUpStar();
  m_goStarUpRedPoint->SetActive(red);
  m_goStarUpRedPointUnWear->SetActive(red);
}

void FashionItem::OnClickUnWear() {
  if (m_fashionInfo) FashionNetMgr::Instance().UnWearFashionReq(static_cast<int32_t>(m_fashionInfo->FashionID()));
}

void FashionItem::OnClickStarUp() {
  if (m_fashionInfo) IfFashionUi(&IFashionUI::ShowFashionUpStarUI, m_fashionInfo->FashionID());
}

void FashionItem::OnClickActive() {
  const FashionConfigData* cfg = m_fashionInfo ? m_fashionInfo->FashionCfgData() : nullptr;
  if (cfg == nullptr || cfg->ActiveData() == nullptr) return;
  const ResDef::FashionActiveData& active = *cfg->ActiveData();
  // The item count is tested again at the click, because it may have changed since the button was
  // drawn. Other kinds go straight to the request.
  if (cfg->FashionActiveType() == kGoods &&
      !PlayerFashionData::CheckCanActiveFashion(Param(active.ConditionParam1), Param(active.ConditionParam2))) {
    return;
  }
  FashionNetMgr::Instance().ActiveFashionReq(static_cast<int32_t>(m_fashionInfo->FashionID()));
}

void FashionItem::OnClickExchange() {
  const FashionConfigData* cfg = m_fashionInfo ? m_fashionInfo->FashionCfgData() : nullptr;
  if (cfg == nullptr || cfg->ActiveData() == nullptr) return;
  const ResDef::FashionActiveData& active = *cfg->ActiveData();
  // These defaults stand for a price of 0 and apply to kinds without a price of their own.
  int32_t currency = 2;
  int32_t price = 0;
  // The kind comes from the last refresh, so the price tested here follows the same parameters as
  // the one on the button.
  if (m_activeType == kMoney) {
    currency = active.ConditionParam1;
    price = active.ConditionParam2;
  } else if (m_activeType == kUnlock) {
    currency = active.ConditionParam2;
    price = active.ConditionParam3;
  }
  // The request carries only the costume's id, not the price. If the player cannot pay, the check
  // shows its tip and nothing is sent.
  if (CurrencyEnough(currency, price, true)) {
    FashionNetMgr::Instance().ActiveFashionReq(static_cast<int32_t>(m_fashionInfo->FashionID()));
  }
}

void FashionItem::OnClickWear() {
  if (m_fashionInfo) FashionNetMgr::Instance().WearFashionReq(static_cast<int32_t>(m_fashionInfo->FashionID()));
}

}  // namespace LumoGame
