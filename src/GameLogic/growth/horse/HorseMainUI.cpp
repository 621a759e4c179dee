/*
 * Runs the mount window: a row of tabs that switches between five pages, the power number, the red
 * points and a model preview. Binding fills the widgets and the page map, then OnCreate builds the
 * tabs and draws the first state; later, events redraw all of it or just the red points. The pages
 * and tabs are matched by the tab type's number. The preview follows m_tryOnFashionId, which falls
 * back to the worn skin when it is 0. A controller at the end opens this window and the skill
 * windows on UI events.
 */
#include "GameLogic/growth/horse/HorseMainUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseMainUIBaseInfoPage.h"
#include "GameLogic/growth/horse/HorseMainUIFashionPage.h"
#include "GameLogic/growth/horse/HorseMainUISkillPage.h"
#include "GameLogic/growth/horse/HorseMainUISoulPage.h"
#include "GameLogic/growth/horse/HorseMainUIWakeUpPage.h"
#include "GameLogic/growth/horse/HorseSkillWindows.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"

namespace LumoGame {

using ResDef::TextDefine;
using Tab = EnumHorseMainUITabType;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;
// Tab types double as indices from 0 up to this count, so a new type needs both a page in
// BindMemberProperty and a label in GetTapName.
constexpr int32_t kTabCount = static_cast<int32_t>(Tab::TYPE_MAX);

}  // namespace

// ---- HorseMainUISoulPageItemAttr ----

void HorseMainUISoulPageItemAttr::ScriptGenerator() {
  Bind(m_textAttrName, "m_textAttrName");
  Bind(m_textAttrVal, "m_textAttrVal");
}

void HorseMainUISoulPageItemAttr::SetData(const AttrDisplayInfo& info) {
  m_textAttrName->SetText(info.attrName);
  m_textAttrVal->SetText(PlusValue(info.strVal));
  // The rebuild comes after both texts are set, since their new lengths decide the layout.
  ForceRebuildLayout();
}

void HorseMainUISoulPageItemAttr::ForceRebuildLayout() { RebuildLayoutNow(gameObject()); }

// ---- HorsePageTapItem ----

void HorsePageTapItem::ScriptGenerator() {
  Bind(m_goChoose, "m_goChoose");
  Bind(m_textTap, "m_textTap");
  Bind(m_tfRedNode, "m_tfRedNode");
  // The outline sits on the label's own node and may be absent, which is why OnClick tests it for
  // null.
  BindOptional(m_outline, "m_textTap");
  AddRedPoint(*this, m_tfRedNode);
}

// Any number without a case of its own, 0 included, gets the default label.
TextDefine HorsePageTapItem::GetTapName(int32_t tapType) {
  switch (tapType) {
    case 1:
      return TextDefine::ID_Horse_LingPo;
    case 2:
      return TextDefine::ID_Horse_GuaLing;
    case 3:
      return TextDefine::LabelId21180037;
    case 4:
      return TextDefine::ID_LABEL_HORSE_UI_TAB_WAKEUP;
    default:
      return TextDefine::LabelId21180036;
  }
}

void HorsePageTapItem::Init(int32_t tapType) {
  m_tapType = tapType;
  m_textTap->SetText(G::R(GetTapName(tapType)));
}

void HorsePageTapItem::RefreshRedNote(bool isShow) { m_tfRedNode->SetActive(isShow); }

// Takes the tab type that is now selected, not this tab's own. The window passes the same number
// to every tab and each compares it with its m_tapType: on 2, tab 2 lights up and the others go
// dim. Init must have set m_tapType before.
void HorsePageTapItem::OnClick(int32_t tapType) {
  const bool selected = tapType == m_tapType;
  m_goChoose->SetActive(selected);
  if (m_outline != nullptr) m_outline->SetEnabled(selected);
  m_textTap->SetColor(UICommonCfg::ParseColor(selected ? "6B4D22" : "CAD8D3"));
}

// ---- HorseMainUI ----

void HorseMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_rectMainActorModel, "m_rectContainer/ModelNode/m_rectMainActorModel");
  Bind(m_textPower, "m_rectContainer/propertyNode/m_btnPowerBg/m_textPower");
  Bind(m_hlayTap, "m_rectContainer/m_goBottomNode/m_hlayTap");
  Bind(m_itemTap, "m_rectContainer/m_goBottomNode/m_hlayTap/m_itemTap");
  Bind(m_goTopInfo, "m_rectContainer/m_goTopInfo");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_textTaoZhuang, "m_rectContainer/m_rectPageRoot/m_itemMChangePage/m_btnTaoZhuang/m_textTaoZhuang");
  Bind(m_tfRedNode, "m_rectContainer/m_rectPageRoot/m_itemMChangePage/m_btnYuanFen/m_tfRedNode");
  OnClick("m_rectContainer/propertyNode/m_btnPowerBg", [] {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowPropertyDetailUI(EquipPropertyDetailUIType::horse);
  });
  OnClick("m_rectContainer/m_goBottomNode/m_btnClose", &HorseMainUI::Close);
  OnClick("m_rectContainer/m_rectPageRoot/m_itemMChangePage/m_btnTaoZhuang", &HorseMainUI::OnClickTaoZhuang);
  OnClick("m_rectContainer/m_rectPageRoot/m_itemMChangePage/m_btnYuanFen", [] {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowFashionYuanFenUI();
  });
}

void HorseMainUI::BindMemberProperty() {
  FitScreen();
  AddPage<HorseMainUIBaseInfoPage>("m_rectContainer/m_rectPageRoot/m_itemLevelPage", Tab::TYPE_BASE_INFO);
  AddPage<HorseMainUISoulPage>("m_rectContainer/m_rectPageRoot/m_itemSoulPage", Tab::TYPE_SOUL);
  AddPage<HorseMainUISkillPage>("m_rectContainer/m_rectPageRoot/m_itemStonePage", Tab::TYPE_STONE);
  AddPage<HorseMainUIFashionPage>("m_rectContainer/m_rectPageRoot/m_itemMChangePage", Tab::TYPE_CHANGE);
  AddPage<HorseMainUIWakeUpPage>("m_rectContainer/m_rectPageRoot/m_itemWakeUpPage", Tab::TYPE_WAKEUP);
  // The model widget has to exist before OnCreate draws the mount; the drawing code skips its work
  // when the widget is null.
  m_HoreModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  AddRedPoint(*this, m_tfRedNode);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
  }
}

// Files the page under its tab number, the key that tab switching looks up, and hands it this
// window as owner. A second page for the same type would replace the first in the map.
template <class Page>
void HorseMainUI::AddPage(const char* path, Tab type) {
  auto* page = CreateWidget<Page>(&Require(path), false);
  page->InitOwner(this);
  m_pageDic[static_cast<int32_t>(type)] = page;
}

void HorseMainUI::FitScreen() { FitGrowthScreen(*m_rectContainer, *m_goNotchTop); }

// Equipment, mount, skill and fashion bond changes redraw power, red points and model. Soul and
// gold changes touch the red points alone, so they leave the model and an open set view as they
// are.
void HorseMainUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUI::RefreshAll);
  AddUIEvent(IHorseLogic_Event::OnHorseDataChange, &HorseMainUI::RefreshAll);
  AddUIEvent(IHorseLogic_Event::OnHorseSkillDataChange, &HorseMainUI::RefreshAll);
  AddUIEvent(IFashionUI_Event::UpdateFashionYuanFenData, &HorseMainUI::RefreshAll);
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &HorseMainUI::CheckRedPoint);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &HorseMainUI::OnGoldChange);
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &HorseMainUI::OnFashionData);
}

// Tabs come first because ShowAttrInfo goes on to CheckRedPoint, which walks m_tapItems.
void HorseMainUI::OnCreate() {
  ShowTaps();
  ShowAttrInfo();
  ShowHorseModel();
}

void HorseMainUI::ShowTaps() {
  AdjustIconNum(m_tapItems, kTabCount, &m_hlayTap->GetTransform(), m_itemTap);
  // Bounded by the list's real size as well as the tab count, so a shorter list is never overrun.
  for (int32_t i = 0; i < kTabCount && i < static_cast<int32_t>(m_tapItems.size()); ++i) {
    m_tapItems[i]->BindClickEvent(
        [this](HorsePageTapItem& item) {
          ShowChooseTapTypeItems(item.TapType());
          AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
        },
        i);
    m_tapItems[i]->Init(i);
    m_tapItems[i]->OnClick(m_curTapType);
  }
}

// Every check comes before the first change, so a refused switch leaves page, selection and
// highlight as they were. A tap on the current tab or one without a page does nothing.
void HorseMainUI::ShowChooseTapTypeItems(int32_t tapType) {
  auto found = m_pageDic.find(tapType);
  if (tapType == m_curTapType || found == m_pageDic.end()) return;
  // A page that reports 0 has no unlock condition; any other number must pass the function-open
  // check.
  const int32_t func = found->second->GetFuncOpenType();
  if (func != 0 && !FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(func), true)) return;
  // One pass shows the chosen page and hides the rest, so two pages are never left open together.
  for (auto& [type, page] : m_pageDic) page->Show(type == tapType);
  m_curTapType = tapType;
  for (HorsePageTapItem* tab : m_tapItems) tab->OnClick(tapType);
}

void HorseMainUI::ShowAttrInfo() {
  HorseDataMgr& data = HorseSys::Instance().GetDataMgr();
  // Without mount data, or with a power of 0, the number on screen stays and the red points are
  // not recomputed from here.
  if (!data.HasHorseData() || data.GetHorseFight() == 0) return;
  m_textPower->SetText(std::to_string(data.GetHorseFight()));
  CheckRedPoint();
}

void HorseMainUI::CheckRedPoint() {
  const HorseSys& horse = HorseSys::Instance();
  for (HorsePageTapItem* tab : m_tapItems) {
    tab->RefreshRedNote(horse.CheckPageRedPoint(static_cast<Tab>(tab->TapType())));
  }
  // The bond button's red point depends on player data; with no current player it keeps its last
  // state.
  if (const PlayerData* player = CurPlayerData()) m_tfRedNode->SetActive(player->FashionData().BYuanFenShowRed());
}

// The amounts are ignored, since the red points are worked out afresh from current data.
void HorseMainUI::OnGoldChange(uint32_t, uint32_t) { CheckRedPoint(); }

void HorseMainUI::RefreshAll() {
  ShowAttrInfo();
  ShowHorseModel();
}

// New fashion data drops any preview and goes back to the worn skin before redrawing.
void HorseMainUI::OnFashionData() {
  m_tryOnFashionId = HorseSys::Instance().GetCurHorseFashionId();
  RefreshAll();
}

// Only an unset choice is filled with the worn skin, so a skin being tried on survives RefreshAll.
// The set view does not: each call here returns to the mount.
void HorseMainUI::ShowHorseModel() {
  if (m_tryOnFashionId == 0) m_tryOnFashionId = HorseSys::Instance().GetCurHorseFashionId();
  m_isShowTaoZhuang = false;
  ShowMountModel(m_tryOnFashionId);
}

// An id with no skin row yields model id 0. If no model row is found, or the widget is missing,
// the function returns early and the previous model stays on screen.
void HorseMainUI::ShowMountModel(uint32_t fashionId) {
  const ResDef::HorseFashionExConfig* skin = HorseCfgMgr::Instance().GetHorseFashionExCfg(fashionId);
  const uint32_t modelId = skin == nullptr ? 0 : skin->ModelID;
  const ResDef::SkeletonModelConfig* model = ModelConfigMgr::Instance().GetSkeletonModelCfg(modelId);
  if (model == nullptr || m_HoreModel == nullptr) return;
  m_HoreModel->UpdateMonsterModel(modelId, false, true);
  // UIScale is a factor while the widget is given a hundred times that, so 1 becomes 100.
  m_HoreModel->ChangeScale(model->UIScale * 100);
  m_HoreModel->ChangeLocalPos(engine::Vec3(model->UIOffsetX, model->UIOffsetY, 0));
}

// An unknown id leaves the current choice alone, yet the mount is still redrawn.
void HorseMainUI::TryOnFashion(uint32_t fashionId) {
  if (HorseCfgMgr::Instance().GetHorseFashionExCfg(fashionId) != nullptr) m_tryOnFashionId = fashionId;
  ShowHorseModel();
}

// Clearing the choice makes ShowHorseModel fall back to the worn skin, so this shows that skin
// rather than an empty stage.
void HorseMainUI::TakeOffFashion() {
  m_tryOnFashionId = 0;
  ShowHorseModel();
}

void HorseMainUI::OnClickTaoZhuang() {
  m_isShowTaoZhuang = !m_isShowTaoZhuang;
  m_textTaoZhuang->SetText(G::R(m_isShowTaoZhuang ? TextDefine::LabelId21180104 : TextDefine::LabelId21180105));
  // Same fallback as ShowHorseModel, but the result is not stored in m_tryOnFashionId.
  const uint32_t skin = m_tryOnFashionId != 0 ? m_tryOnFashionId : HorseSys::Instance().GetCurHorseFashionId();
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const ResDef::FashionShowConfig* set = items.GetFashionShowConfig(skin);
  // The player model wearing the linked set replaces the mount in the same widget only if all
  // these hold; otherwise the mount is drawn.
  if (set != nullptr && m_isShowTaoZhuang && items.HasConnectionFashion(skin) && m_HoreModel != nullptr) {
    const auto& list = set->ConnectionFashionList;
    m_HoreModel->UpdateMainPlayerModel(list[0], list[1], list[2], 0, list[3], 0, 0, true);
    return;
  }
  // Calls ShowMountModel directly because ShowHorseModel would clear m_isShowTaoZhuang, the flag
  // just toggled above.
  ShowMountModel(skin);
}

// ---- HorseUIController ----

void HorseUIController::RegUIMessage() {
  AddEventListener(IHorseUI_Event::ShowHorseMainUI, this, &HorseUIController::ShowHorseMainUI);
  AddEventListener(IHorseUI_Event::ShowSelectHorseSkillUI, this, &HorseUIController::ShowSelectHorseSkillUI);
  AddEventListener(IHorseUI_Event::ShowHorseSkillUpLevelPage, this, &HorseUIController::ShowHorseSkillUpLevelPage);
  AddEventListener(IHorseUI_Event::ShowComposeResultUI, this, &HorseUIController::ShowComposeResultUI);
}

void HorseUIController::ShowHorseMainUI(Tab tabType) {
  UISys::Mgr().ShowWindowAsync<HorseMainUI>(
      [tabType](HorseMainUI* window) {
        if (window != nullptr) window->Init(tabType);
      },
      true);
}

// One event serves both directions: false closes the window, true opens it and fills it once it is
// there.
void HorseUIController::ShowSelectHorseSkillUI(bool show) {
  if (!show) {
    UISys::Mgr().CloseWindow<HorseSkillSelectItemUI>();
    return;
  }
  UISys::Mgr().ShowWindowAsync<HorseSkillSelectItemUI>([](HorseSkillSelectItemUI* window) {
    if (window != nullptr) window->InitData();
  });
}

void HorseUIController::ShowHorseSkillUpLevelPage(uint32_t skillGid) {
  UISys::Mgr().ShowWindowAsync<HorseSkillUpLevelPage>([skillGid](HorseSkillUpLevelPage* window) {
    if (window != nullptr) window->UpdatePage(skillGid);
  });
}

void HorseUIController::ShowComposeResultUI(bool success, uint32_t itemID) {
  // Both results are copied into the callback, as the arguments may be gone by the time the window
  // is ready.
  UISys::Mgr().ShowWindowAsync<HorseSkillCompoundResultUI>([success, itemID](HorseSkillCompoundResultUI* window) {
    if (window != nullptr) window->InitUI(success, itemID);
  });
}

}  // namespace LumoGame
