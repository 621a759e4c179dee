/*
 * Runs the talent window with its QiYuan and talent tabs, and opens this window, the piece tips
 * and the position picker on request. TianFuUI builds its pages once through SwitchPageMgr; the
 * data events it listens to renew only the red marks on the tabs. TianFuUIController keeps no
 * window pointers: it receives ITianFuUI events, opens or closes windows through UISys, and hands
 * over arguments in a callback that runs when the window is ready.
 */
#include "GameLogic/growth/tianfu/TianFuUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ITianFuUI.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/tianfu/QiYuanPageUI.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuPageUI.h"
#include "GameLogic/growth/tianfu/TianFuSelectEquipUI.h"
#include "GameLogic/growth/tianfu/TianFuTipsUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// These ids tie a page to its tab, so binding, tab creation and red marks must all use the same
// ones.
constexpr auto kQiYuanTab = static_cast<int32_t>(TianFuPageType::QiYuanType);
constexpr auto kTianFuTab = static_cast<int32_t>(TianFuPageType::TianFuType);

}  // namespace

void TianFuUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfScrollViewRoot, "m_rectContainer/InfoPanel/m_tfScrollViewRoot");
  Bind(m_tfTabNode, "m_rectContainer/m_tfTabNode");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_btnClose", &TianFuUI::Close);
  OnClick("m_rectContainer/m_btnTip", &TianFuUI::OnRules);
}

void TianFuUI::BindMemberProperty() {
  FitForgeNotch(*m_goNotchTop, *m_rectContainer);
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<QiYuanPageUI>(kQiYuanTab, TextDefine::ID_LABEL_TIANFU_QIYUAN_NAME);
  m_switchPageMgr->BindChildPage<TianFuPageUI>(kTianFuTab, TextDefine::ID_LABEL_TIANFU_NAME);
  m_switchPageMgr->CreatTabByType<TianFuTabItem>(kQiYuanTab, false);
  m_currencyDisplayBlock =
      CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true);
  if (m_currencyDisplayBlock != nullptr) m_currencyDisplayBlock->SetShowType(kCurrencyMask);
}

void TianFuUI::RegisterEvent() {
  AddUIEvent(ITianFuUI_Event::UpdateTianFuData, &TianFuUI::RefreshTabRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &TianFuUI::RefreshTabRed);
}

// The events report only later changes, so the red marks are set once here for the state at
// opening.
void TianFuUI::OnCreate() { RefreshTabRed(); }

// The pieces gained and the auto-refine choice last as long as the window.
void TianFuUI::OnDestroy() {
  TianFuDataMgr::Instance().ClearRecordTianFuInfo();
  // Both values live in the data manager and would outlast the window; after this the next one
  // starts with an empty record and quality 0.
  TianFuDataMgr::Instance().SetCurChooseQuality(0);
}

void TianFuUI::RefreshTabRed() {
  // The manager does not exist before BindMemberProperty has run; a call before that has no tabs
  // to mark.
  if (m_switchPageMgr == nullptr) return;
  const TianFuDataMgr& data = TianFuDataMgr::Instance();
  m_switchPageMgr->SetTabRedNode(kQiYuanTab, data.CheckCanOperate(TianFuPageType::QiYuanType));
  m_switchPageMgr->SetTabRedNode(kTianFuTab, data.CheckCanOperate(TianFuPageType::TianFuType));
}

void TianFuUI::OnRules() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_TIANFU_QIYUAN_RULE));
}

// ---- TianFuUIController ----

void TianFuUIController::RegUIMessage() {
  AddEventListener(ITianFuUI_Event::ShowTianFuUI, this, &TianFuUIController::ShowTianFuUI);
  AddEventListener(ITianFuUI_Event::ShowTianFuTipsUI, this, &TianFuUIController::ShowTianFuTipsUI);
  AddEventListener(ITianFuUI_Event::CloseTianFuTipsUI, this, &TianFuUIController::CloseTianFuTipsUI);
  AddEventListener(ITianFuUI_Event::ShowTianFuSelectEquipUI, this, &TianFuUIController::ShowTianFuSelectEquipUI);
}

void TianFuUIController::ShowTianFuUI() { UISys::Mgr().ShowWindowAsync<TianFuUI>({}, true); }

// The tips keep their own copy of the piece: the pushes replace the model's pieces while the tips stay open.
void TianFuUIController::ShowTianFuTipsUI(const TianFuInfo& info) {
  // The window opens asynchronously, so the caller's info may be gone when the callback runs; the
  // lambda therefore owns its copy. A null window means there is nothing to fill.
  UISys::Mgr().ShowWindowAsync<TianFuTipsUI>([copy = info](TianFuTipsUI* window) {
    if (window != nullptr) window->Init(copy);
  });
}

void TianFuUIController::CloseTianFuTipsUI() { UISys::Mgr().CloseWindow<TianFuTipsUI>(); }

void TianFuUIController::ShowTianFuSelectEquipUI(uint32_t pos) {
  // The position is captured by value for the same reason. The picker lists no pieces until this
  // Init call gives it the position.
  UISys::Mgr().ShowWindowAsync<TianFuSelectEquipUI>([pos](TianFuSelectEquipUI* window) {
    if (window != nullptr) window->Init(pos);
  });
}

}  // namespace LumoGame
