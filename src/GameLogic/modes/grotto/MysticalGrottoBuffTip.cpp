/*
 * Shows a list of buffs as rows that appear one after another. Init starts a global coroutine,
 * InitBuffUI, which sizes the list, prepares hidden rows and then fills and reveals them with a
 * pause between each. The coroutine runs outside the window's own calls, so its handle is kept in
 * item_Coro and stopped both before a new fill and in OnDestroy. Closing also runs the caller's
 * close action once and brings the currency display back.
 */
#include "GameLogic/modes/grotto/MysticalGrottoBuffTip.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kOpenSound = 288;  // the reward window's sound
constexpr uint32_t kBgEffect = 90;
constexpr float kFirstRowDelay = 0.2f;
constexpr float kRowDelay = 0.1f;

}  // namespace

void MysticalGrottoBuffItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textgrid, "m_textgrid");
}

void MysticalGrottoBuffItem::Init(const ResDef::MysticalGrottoCostConfig* data) {
  // A null entry leaves the row's previous icon and text as they were.
  if (data == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, data->GridIcon);
  // The first parameter of the config row is used as a text id, not as a number to display.
  m_textgrid->SetText(G::R(static_cast<ResDef::TextDefine>(data->Param[0])));
}

void MysticalGrottoBuffTip::ScriptGenerator() {
  Bind(m_itemicon, "bkg/m_itemicon");
  Bind(m_scrollRect, "bkg/m_scrollRect");
  Bind(m_imgViewport, "bkg/m_scrollRect/m_imgViewport");
  Bind(m_rectRoot, "bkg/m_scrollRect/m_imgViewport/m_rectRoot");
  Bind(m_tfBgEffectNode, "m_tfBgEffectNode");
}

void MysticalGrottoBuffTip::BindMemberProperty() {
  // This node is the template that AdjustIconNum receives for the rows, so it must not show as a
  // row itself.
  m_itemicon->SetActive(false);
  m_bgEffectGO = UIEffectHelper::CreateUIEffectGoById(kBgEffect, &m_tfBgEffectNode->GetTransform());
}

void MysticalGrottoBuffTip::OnCreate() { AudioSys::GameMgr().PlayUISoundEffect(kOpenSound); }

void MysticalGrottoBuffTip::StopFill() {
  // Resetting the handle afterwards makes a second call a no-op, so Init and OnDestroy can both
  // call this without checking.
  if (item_Coro) CoroutineMgr::Instance().StopCoroutine(*item_Coro);
  item_Coro.reset();
}

void MysticalGrottoBuffTip::Init(std::vector<const ResDef::MysticalGrottoCostConfig*> buffs) {
  // A fill still in progress would write to the same rows as the new one, so it ends first.
  StopFill();
  item_Coro = CoroutineMgr::Instance().StartGlobalCoroutine(
      "InitBuffUI", InitBuffUI(lumo::Ref<MysticalGrottoBuffTip>(this), std::move(buffs)));
}

// Up to five rows fit without scrolling; from six on the list doubles its height and scrolls.
engine::Task MysticalGrottoBuffTip::InitBuffUI(lumo::Ref<MysticalGrottoBuffTip> window,
                                               std::vector<const ResDef::MysticalGrottoCostConfig*> buffs) {
  for (MysticalGrottoBuffItem* row : window->m_rewardItem) row->gameObject()->SetActive(false);
  // Five buffs give a height of 160 with scrolling off; six give 320 with scrolling on.
  const bool scrolls = buffs.size() >= kScrollFrom;
  if (auto* scroll = window->m_scrollRect->GetComponent<engine::ui::ScrollRect>()) scroll->SetVertical(scrolls);
  auto& rect = engine::ui::RectTransform::Of(*window->m_scrollRect);
  rect.SetSizeDelta({rect.SizeDelta().x, scrolls ? kLongList : kShortList});
  window->AdjustIconNum(window->m_rewardItem, buffs.size(), &window->m_rectRoot->GetTransform(), window->m_itemicon);
  // Hidden again after the count is adjusted, so no row, new or reused, is visible during the
  // first delay.
  for (MysticalGrottoBuffItem* row : window->m_rewardItem) row->gameObject()->SetActive(false);
  co_await engine::WaitSeconds(kFirstRowDelay);
  for (size_t i = 0; i < buffs.size(); ++i) {
    // The window may have been closed during the wait before this step, so it is checked again
    // ahead of each row access.
    if (!window || window->IsDestroyed()) co_return;
    window->m_rewardItem[i]->Init(buffs[i]);
    window->m_rewardItem[i]->gameObject()->SetActive(true);
    window->m_imgViewport->SetRaycastTarget(false);
    // Row i appears about 0.2 + 0.1 * i seconds after the start, so the third row comes at roughly
    // 0.4 seconds.
    co_await engine::WaitSeconds(kRowDelay);
  }
}

void MysticalGrottoBuffTip::OnDestroy() {
  engine::Tween::Cancel(*m_scrollRect);
  StopFill();
  if (m_CloseActionCall) {
    // The action is moved out and the member emptied before the call, so the action cannot be run
    // a second time through this window.
    std::function<void()> action = std::move(m_CloseActionCall);
    m_CloseActionCall = nullptr;
    action();
  }
  if (m_bgEffectGO != nullptr) UIEffectHelper::DestroyGoUiEffect(m_bgEffectGO);
  m_bgEffectGO = nullptr;
  // Announces the reward window's type name rather than this window's own, so listeners waiting
  // for that window to close react to this one too.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->DispatchDestroyUI(GetRewardUI::kTypeName);
  CurrencyDiplayBlockMgr::Instance().PlayAllCurrencyEffect();
  CurrencyDiplayBlockMgr::Instance().SetCurrencyEffectType(CurrencyEffectType::Show);
}

}  // namespace LumoGame
