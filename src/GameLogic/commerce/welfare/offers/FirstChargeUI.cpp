/*
 * Shows the first-charge gift with its row of rewards and, depending on whether the player has
 * charged, a button to claim it or one to open the quick buy. Refresh rereads WelfareDataMgr on
 * each of the window's data events and may close this window in favour of the second-charge one.
 * Claiming only sends a request; the button turns grey once the data says the gift is drawn.
 */
#include "GameLogic/commerce/welfare/offers/FirstChargeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/offers/FirstChargeUIItem.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

// Ids handed to UIEffectHelper, one for each effect node bound below.
constexpr uint32_t kFirstChargeBgEffect = 70;
constexpr uint32_t kFirstChargeTitleEffect = 72;
constexpr uint32_t kFirstChargeBuyEffect = 71;

}  // namespace

void FirstChargeUI::ScriptGenerator() {
  Bind(m_tfTitleEffectNode, "CenterPanel/Bg/m_bgImagetitle/m_tfTitleEffectNode");
  Bind(m_tfBgEffectNode, "CenterPanel/Bg/m_tfBgEffectNode");
  Bind(m_tfContent, "CenterPanel/m_scrollView/Viewport/m_tfContent");
  // Null when the node has no fitter, so later uses check it first.
  m_contentFitter = m_tfContent->GetComponent<engine::ui::ContentSizeFitter>();
  Bind(m_itemReward, "CenterPanel/m_scrollView/Viewport/m_tfContent/m_itemReward");
  m_itemReward->SetActive(false);
  Bind(m_textPayInfo, "CenterPanel/m_textPayInfo");
  Bind(m_btnGet, "CenterPanel/m_btnGet");
  Bind(m_btnToCharge, "CenterPanel/m_btnToCharge");
  Bind(m_tfByGoEffectNode, "CenterPanel/m_btnToCharge/m_tfByGoEffectNode");
  OnClick("CenterPanel/m_btnGet", &FirstChargeUI::OnClickGet);
  OnClick("CenterPanel/m_btnToCharge", &FirstChargeUI::OnClickToCharge);
  OnClick("CenterPanel/m_btnClose", &FirstChargeUI::Close);
}

void FirstChargeUI::RegisterEvent() {
  // Both events lead to a full redraw, as a claim changes the grey state and a charge changes
  // which button shows.
  AddUIEvent(IWelfareUI_Event::RefreshFirstCharge, &FirstChargeUI::Refresh);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &FirstChargeUI::Refresh);
}

void FirstChargeUI::Refresh() {
  SetAward();
  SetButton();
  // May close the window, so it comes before the effects; without the check that follows, they
  // would be made under a window that is already destroyed.
  CheckChangeShowSecondChargeUI();
  if (IsDestroyed()) return;
  OnEffectInit();
}

void FirstChargeUI::SetAward() {
  const auto& data = WelfareDataMgr::Instance();
  // Without a configuration the text stays as it was.
  if (const auto& cfg = data.FirstChargeActCfg()) m_textPayInfo->SetText(cfg->ShowText);
  const auto& awards = data.FirstChargeAwardItems();
  FillList(m_items, awards.size(), &m_tfContent->GetTransform(), m_itemReward,
           [&](FirstChargeUIItem& item, size_t i) { item.SetValue(awards[i]); });
  // The content is sized to its items only when they exceed one row; with exactly kRowRewards of
  // them the fitter is off.
  if (m_contentFitter != nullptr) m_contentFitter->SetEnabled(awards.size() > kRowRewards);
}

bool FirstChargeUI::RowScrolls() const { return m_contentFitter != nullptr && m_contentFitter->Enabled(); }

void FirstChargeUI::SetButton() {
  const auto& data = WelfareDataMgr::Instance();
  const bool charged = data.CheckIsHaveCharge();
  m_btnGet->SetActive(charged);
  m_btnToCharge->SetActive(!charged);
  UISpriteHelper::SetGray(*m_btnGet, data.HaveDrawFirCharge());
}

// Moves on only when the second charge's function and activity are both open, the first gift is
// drawn and the second is not. While the first gift is unclaimed this window stays, so that it can
// still be claimed.
void FirstChargeUI::CheckChangeShowSecondChargeUI() {
  const auto& data = WelfareDataMgr::Instance();
  if (!FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_SECOND_CHARGE)) return;
  if (!WelfareDataMgr::Open(WelfareActivity::SecondCharge)) return;
  if (!data.HaveDrawFirCharge() || data.HaveDrawSecondCharge()) return;
  Close();
  GameEvent::Get<IWelfareUI>()->ShowSecondChargeUI();
}

// Returns null when no live effect comes back, so the next OnEffectInit tries again. A live one is
// registered with the window through AddUIEffect.
UIEffectGo* FirstChargeUI::MakeEffect(uint32_t id, engine::Node* parent) {
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(id, &parent->GetTransform());
  if (!UIEffectHelper::IsAlive(effect)) return nullptr;
  AddUIEffect(effect);
  return effect;
}

// Each effect is made once and kept for the window's life.
void FirstChargeUI::OnEffectInit() {
  if (!UIEffectHelper::IsAlive(m_bgEffect)) m_bgEffect = MakeEffect(kFirstChargeBgEffect, m_tfBgEffectNode);
  if (!UIEffectHelper::IsAlive(m_titleEffect)) m_titleEffect = MakeEffect(kFirstChargeTitleEffect, m_tfTitleEffectNode);
  if (!UIEffectHelper::IsAlive(m_byGoEffect)) m_byGoEffect = MakeEffect(kFirstChargeBuyEffect, m_tfByGoEffectNode);
}

void FirstChargeUI::OnClickGet() {
  // Checked again on the click, because SetButton only greys the button after the claim and leaves
  // it active.
  if (WelfareDataMgr::Instance().HaveDrawFirCharge()) return;
  WelfareNetMgr::Instance().SendFirstChargeGiftAwardReq();
}

void FirstChargeUI::OnClickToCharge() { GameEvent::Get<IShopUI>()->ShowQuickBuyUI(); }

}  // namespace LumoGame
