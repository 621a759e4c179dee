/*
 * Redraws the whole window from WelfareDataMgr when it is created and again on a second-charge or
 * charge-data event. Reward items are kept between redraws, and so are the background and button
 * effects while they are alive; the title effect is rebuilt whenever the page is filled. The
 * buttons only send a claim request or open the quick-buy window, so what the player sees changes
 * when one of those events runs Refresh.
 */
#include "GameLogic/commerce/welfare/offers/SecondChargeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUIItem.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr uint32_t kSecondChargeBgEffect = 70;
constexpr uint32_t kSecondChargeBuyEffect = 71;

}  // namespace

// Gives null both for a missing parent and for an effect that did not come alive, so callers can
// store the result as it is. Only a live effect is registered with the window.
UIEffectGo* SecondChargeUI::MakeEffect(uint32_t id, engine::Node* parent) {
  if (parent == nullptr) return nullptr;
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(id, &parent->GetTransform());
  if (!UIEffectHelper::IsAlive(effect)) return nullptr;
  AddUIEffect(effect);
  return effect;
}

void SecondChargeUI::ScriptGenerator() {
  Bind(m_bgImagetitle, "CenterPanel/Bg/m_bgImagetitle");
  Bind(m_tfTitleEffectNode, "CenterPanel/Bg/m_bgImagetitle/m_tfTitleEffectNode");
  Bind(m_tfBgEffectNode, "CenterPanel/Bg/m_tfBgEffectNode");
  Bind(m_payNumTxt, "CenterPanel/m_imgBG/m_tfTextNode/Image/m_payNumTxt");
  Bind(m_textChargeTip, "CenterPanel/m_imgBG/m_tfTextNode/Image/m_payNumTxt/m_textChargeTip");
  Bind(m_textAwardTip, "CenterPanel/m_imgBG/m_tfTextNode/Image/m_payNumTxt/m_textAwardTip");
  Bind(m_textAwardValue, "CenterPanel/m_imgBG/m_tfTextNode/Image3/m_textAwardValue");
  Bind(m_tfContent, "CenterPanel/ScrollView/Viewport/m_tfContent");
  m_contentFitter = m_tfContent->GetComponent<engine::ui::ContentSizeFitter>();
  Bind(m_itemReward, "CenterPanel/ScrollView/Viewport/m_tfContent/m_itemReward");
  // This node is the template handed to FillList, so it is hidden to keep it from showing as a
  // reward of its own.
  m_itemReward->SetActive(false);
  Bind(m_textChargeValue, "CenterPanel/ButtonNode/m_textChargeValue");
  Bind(m_btnGet, "CenterPanel/ButtonNode/m_btnGet");
  Bind(m_btnToCharge, "CenterPanel/ButtonNode/m_btnToCharge");
  Bind(m_tfByGoEffectNode, "CenterPanel/ButtonNode/m_btnToCharge/m_tfByGoEffectNode");
  OnClick("CenterPanel/ButtonNode/m_btnGet", &SecondChargeUI::OnClickGet);
  OnClick("CenterPanel/ButtonNode/m_btnToCharge", &SecondChargeUI::OnClickToCharge);
  OnClick("m_btnClose", &SecondChargeUI::Close);
}

void SecondChargeUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::RefreshSecondCharge, &SecondChargeUI::Refresh);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &SecondChargeUI::Refresh);
}

// The button is set even when UpdatePage stops early for lack of a configuration, so the claim
// state stays current on its own.
void SecondChargeUI::Refresh() {
  OnEffectInit();
  UpdatePage();
  SetButton();
}

void SecondChargeUI::OnEffectInit() {
  ShowBGEffect();
  ShowByGoEffect();
}

void SecondChargeUI::ShowBGEffect() {
  // Refresh runs many times in a window's life; the check keeps a second effect from being laid
  // over a live one. If creation failed, the member is null and the next Refresh tries again.
  if (!UIEffectHelper::IsAlive(m_bgEffect)) m_bgEffect = MakeEffect(kSecondChargeBgEffect, m_tfBgEffectNode);
}

void SecondChargeUI::ShowByGoEffect() {
  if (!UIEffectHelper::IsAlive(m_byGoEffect)) {
    m_byGoEffect = MakeEffect(kSecondChargeBuyEffect, m_tfByGoEffectNode);
  }
}

// The title effect follows the configuration: the previous one goes first.
void SecondChargeUI::ShowTitleEffect(uint32_t effectId) {
  if (UIEffectHelper::IsAlive(m_titleEffect)) UIEffectHelper::DestroyGoUiEffect(m_titleEffect);
  m_titleEffect = MakeEffect(effectId, m_tfTitleEffectNode);
  // Records the id only if the effect was really made, so TitleEffectId tells what is on show and
  // not just what is configured.
  m_titleEffectId = m_titleEffect != nullptr ? effectId : 0;
}

void SecondChargeUI::UpdatePage() {
  const auto& data = WelfareDataMgr::Instance();
  const auto& cfg = data.SecondChargeActCfg();
  // Without a configuration the texts, rewards and amounts stay as they were.
  if (!cfg) return;
  m_textChargeTip->SetText(cfg->Title);
  m_payNumTxt->SetText(cfg->TitleNum);
  m_textAwardTip->SetText(cfg->MinTitle);
  m_textAwardValue->SetText(cfg->ShowText);
  ShowTitleEffect(cfg->TitleEffectID);
  // An empty sprite name keeps the title picture already in place.
  if (!cfg->TitleBgImg.empty()) UISpriteHelper::Instance().SetSprite(*m_bgImagetitle, cfg->TitleBgImg);
  const auto& awards = data.SecondChargeAwardItems();
  FillList(m_items, awards.size(), &m_tfContent->GetTransform(), m_itemReward,
           [&](FirstChargeUIItem& item, size_t i) { item.SetValue(awards[i]); });
  // Four rewards leave the fitter off and five switch it on. The component is looked up on the
  // content node and may be absent, hence the null check.
  if (m_contentFitter != nullptr) m_contentFitter->SetEnabled(awards.size() > kRowRewards);
  m_textChargeValue->SetText(G::R(ResDef::TextDefine::ID_LABEL_WELFARE_SECOND_CHARGE_VALUE_TIP,
                                  AmountText(data.SecondChargeCurRmb()), AmountText(data.SecondChargeRequiredRmb())));
}

std::string SecondChargeUI::AmountText(uint32_t amount) {
  const LocalAreaType area = BaseConfigInfo::localAreaType;
  if (area != LocalAreaType::TW && area != LocalAreaType::US) return lumo::Format("{0}", amount);
  // Cents as dollars, without trailing zeros: 600 is $6 and 1999 is $19.99.
  std::string dollars = std::to_string(amount / 100);
  if (const uint32_t cents = amount % 100; cents != 0) {
    // Works on whole numbers to avoid rounding. For 1905 the cents are 5, so a zero goes in front
    // and the text is 19.05; for 1950 the cents are 50, which is cut to 5 and gives 19.5.
    dollars += "." + std::string(cents < 10 ? "0" : "") + std::to_string(cents % 10 == 0 ? cents / 10 : cents);
  }
  return lumo::Format("${0}", dollars);
}

void SecondChargeUI::SetButton() {
  const auto& data = WelfareDataMgr::Instance();
  const bool reached = data.CheckSecondChargeCanTake();
  // Both buttons follow the same flag in opposite ways, so exactly one of them is shown. Grey
  // comes from a separate flag, the claimed one.
  m_btnGet->SetActive(reached);
  m_btnToCharge->SetActive(!reached);
  UISpriteHelper::SetGray(*m_btnGet, data.HaveDrawSecondCharge());
}

void SecondChargeUI::OnClickGet() {
  // A claimed bundle sends no second request. The check is made here as well because the grey set
  // in SetButton is only asked for as a look.
  if (WelfareDataMgr::Instance().HaveDrawSecondCharge()) return;
  WelfareNetMgr::Instance().SendSecondChargeGiftAwardReq();
}

void SecondChargeUI::OnClickToCharge() { GameEvent::Get<IShopUI>()->ShowQuickBuyUI(); }

}  // namespace LumoGame
