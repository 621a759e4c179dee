/*
 * Runs the costume window: type tabs, a list of costumes and a dressed preview of the player. A
 * tab fills the list through ShowChooseFashion; a click on a cell sets m_chooseModelInfo, and
 * ShowModel files its id under clothes or weapon before drawing. The two ids are kept apart, so
 * one choice of each is previewed together. Data events come back through Show, which refreshes
 * tabs, model and red dots. Choosing a cell only changes the preview and sends no request.
 */
#include "GameLogic/growth/costume/FashionUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/costume/FashionItem.h"
#include "GameLogic/growth/costume/FashionText.h"

namespace LumoGame {

using ResDef::FuncType;
using ResDef::TextDefine;

namespace {

constexpr uint32_t kCurrencyShowMask = 24;
constexpr size_t kWeaponTabs = 4;
constexpr float kListPad = 8;
constexpr float kListGap = 8;

// Null while there is no current player, so each caller checks it before reading costumes.
PlayerFashionData* Fashions() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->FashionData();
}

// Tab 0 is clothes; tabs 1 to 4 use their index directly as the FashionType, so tab 3 is type 3.
// Changing the enum's values or kWeaponTabs changes what these tabs list.
FashionType TabType(size_t index) {
  return index == 0 ? FashionType::ClothFashionType : static_cast<FashionType>(index);
}

}  // namespace

// ---- FashionTap ----

void FashionTap::ShowTap(FashionType fType) {
  const PlayerFashionData* fashions = Fashions();
  // Without player data the tab keeps its former type and name.
  if (fashions == nullptr) return;
  m_fashionType = fType;
  UpdateTabName(fashions->GetFashionTypeNameByFashionType(fType), true);
}

// ---- FashionUI ----

void FashionUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_hlayTap, "m_rectContainer/Content/m_hlayTap");
  Bind(m_itemTab, "m_rectContainer/Content/m_hlayTap/m_itemTab");
  Bind(m_rectContent, "m_rectContainer/Content/scrollFashion/m_rectContent");
  Bind(m_goModelNode, "m_rectContainer/m_goModelNode");
  Bind(m_btnYuanFen, "m_rectContainer/m_btnYuanFen");
  Bind(m_tfRedNode, "m_rectContainer/m_btnYuanFen/m_tfRedNode");
  Bind(m_textTaoZhuang, "m_rectContainer/m_btnTaoZhuang/m_textTaoZhuang");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_rectContainer/m_btnClose", &FashionUI::OnClickClose);
  OnClick("m_rectContainer/m_btnYuanFen", &FashionUI::OnClickYuanFen);
  OnClick("m_rectContainer/m_btnTaoZhuang", &FashionUI::OnClickTaoZhuang);
}

void FashionUI::BindMemberProperty() {
  FitScreen();
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(
      &Require("m_rectContainer/m_goModelNode/m_rectMainActorModel").GetTransform(), true);
  if (auto* bar =
          CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_rectContainer/m_tfTopInfo").GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowMask);
  }
}

void FashionUI::FitScreen() { FitNotchBand(*m_goNotchTop, *m_rectContainer); }

void FashionUI::RegisterEvent() {
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &FashionUI::Show);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FashionUI::Show);
  // The wear and unwear handlers first adjust the chosen costume and then call Show, because Show
  // draws from that choice.
  AddUIEvent(IFashionUI_Event::ActiveFashionSuccessResult, &FashionUI::OnActive);
  AddUIEvent(IFashionUI_Event::WearFashionSuccessResult, &FashionUI::OnWear);
  AddUIEvent(IFashionUI_Event::UnWearFashionSuccessResult, &FashionUI::OnUnWear);
  AddUIEvent(IFashionUI_Event::ShowFashionUIModel, &FashionUI::ShowModelNode);
  AddUIEvent(IFashionUI_Event::UpdateFashionYuanFenData, &FashionUI::RefreshYuanFenBtn);
}

void FashionUI::OnCreate() {
  // This node is the template Show passes on for making the tabs, so it is not shown itself.
  m_itemTab->SetActive(false);
  Init();
  if (auto* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedNode->GetTransform())) {
    AddUIEffect(effect);
  }
}

void FashionUI::OnDestroy() { m_chooseModelInfo = nullptr; }

void FashionUI::Open() {
  UISys::Mgr().ShowWindowAsync<FashionUI>([](FashionUI*) {}, true);
}

void FashionUI::Init() {
  // Show has to run first: it makes the tabs that ShowChooseFashion then marks as selected.
  Show();
  ShowChooseFashion(FashionType::ClothFashionType);
}

void FashionUI::Show() {
  // One clothes tab while the weapon costumes are locked, five once they are open. The count is
  // taken again on each refresh, so an unlock shows up at the next data event.
  const size_t tabs = FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_YIGUI_WUQIFASHION) ? 1 + kWeaponTabs : 1;
  AdjustIconNum(m_fashionTaps, tabs, &m_hlayTap->GetTransform(), m_itemTab);
  for (size_t i = 0; i < m_fashionTaps.size(); ++i) {
    FashionTap* tab = m_fashionTaps[i];
    tab->ShowTap(TabType(i));
    tab->BindClickEvent([this](SwitchTabItem& item) { ShowChooseFashion(static_cast<FashionTap&>(item).Type()); });
    // This passes the current type to the tab, as RefreshTapState does; it doesn't reload the
    // list.
    tab->OnClick(m_curType);
  }
  ShowModel();
  RefreshTapRed();
  RefreshYuanFenBtn();
}

void FashionUI::RefreshTapRed() {
  const PlayerFashionData* fashions = Fashions();
  for (FashionTap* tab : m_fashionTaps) {
    const FashionType type = tab->Type();
    // A tab is marked when some costume of its type can be activated or can gain a star; without
    // player data the marks are off.
    tab->ShowRedNode(fashions != nullptr &&
                     (fashions->CheckCanActiveByFashionType(type) || fashions->CheckCanUpStarByFashionType(type)));
  }
}

void FashionUI::RefreshYuanFenBtn() {
  m_btnYuanFen->SetActive(FuncOpenMgr::IsOpen(FuncType::FUNC_TYPE_FASHION_YUANFEN));
  const PlayerFashionData* fashions = Fashions();
  m_tfRedNode->SetActive(fashions != nullptr && fashions->BYuanFenShowRed());
}

// A costume shown only to those concerned is listed once its item is held, or it is owned, worn or activatable.
bool FashionUI::Listed(const FashionInfo& info) const {
  const FashionConfigData* cfg = info.FashionCfgData();
  // A missing config or a ShowType of 0 lists the costume without further checks.
  if (cfg == nullptr || cfg->ShowType() == 0) return true;
  const ResDef::FashionActiveData* active = cfg->ActiveData();
  const PlayerData* player = CurPlayerData();
  // ConditionParam1 is used as an item id here. With 3001 and one such item in the bag the costume
  // is listed; with 0 no item is looked up and only the costume's own state decides.
  const bool held = active != nullptr && player != nullptr && active->ConditionParam1 > 0 &&
                    player->GetItemNum(static_cast<uint32_t>(active->ConditionParam1)) > 0;
  return held || info.IsActive() || info.IsWearing() || info.CanActive();
}

void FashionUI::ShowChooseFashion(FashionType fashionType) {
  const PlayerFashionData* fashions = Fashions();
  if (fashions == nullptr) return;
  FashionInfoList list;
  for (const FashionInfoPtr& info : fashions->GetFashionInfosByFashionType(fashionType, false)) {
    if (Listed(*info)) list.push_back(info);
  }
  // A type with nothing to list leaves the old cells, m_curType and the tab marks untouched, so
  // the window stays on the previous tab.
  if (list.empty()) return;
  fashions->SortFashionList(list);
  AdjustIconNum(m_chooseFashionItems, list.size(), &m_rectContent->GetTransform(), nullptr);
  for (size_t i = 0; i < m_chooseFashionItems.size(); ++i) {
    m_chooseFashionItems[i]->RefreshData(list[i].get());
    m_chooseFashionItems[i]->BindClickEvent([this](FashionItem& cell) { ClickChooseFashion(cell); });
  }
  PlaceCells();
  m_curType = fashionType;
  RefreshTapState(fashionType);
  // The remembered id is picked by type, so returning to a tab marks the costume chosen there
  // before.
  const uint32_t chosen = fashionType == FashionType::ClothFashionType ? m_chooseModelClothId : m_chooseModelWeaponId;
  for (FashionItem* cell : m_chooseFashionItems) cell->RefreshChooseState(chosen);
}

// The cells stack down from the top of the list, which grows to hold them.
void FashionUI::PlaceCells() {
  auto& content = engine::ui::RectTransform::Of(*m_rectContent);
  // Anchor and pivot sit at the top centre, so negative y runs downwards and a taller content
  // grows at its lower end.
  content.SetAnchors({0.5f, 1}, {0.5f, 1});
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  // y is the top edge of the next cell. Two cells 100 high start at -8 and -116 and leave y at
  // -224, so the content becomes 224 + 8 = 232 high. It therefore ends with a gap plus the padding
  // below the last cell.
  float y = -kListPad;
  for (FashionItem* cell : m_chooseFashionItems) {
    auto& rect = engine::ui::RectTransform::Of(*cell->gameObject());
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, y});
    y -= rect.SizeDelta().y + kListGap;
  }
  content.SetSizeDelta({content.SizeDelta().x, -y + kListPad});
}

void FashionUI::RefreshTapState(FashionType fashionType) {
  for (FashionTap* tab : m_fashionTaps) tab->OnClick(fashionType);
}

void FashionUI::ClickChooseFashion(FashionItem& cell) {
  if (cell.Info() == nullptr) return;
  // Every cell gets the clicked id, so the one marked before loses its mark in the same pass.
  for (FashionItem* other : m_chooseFashionItems) other->RefreshChooseState(cell.Info()->FashionID());
  m_chooseModelInfo = cell.Info();
  ShowModel();
}

void FashionUI::ShowModel() {
  // Only the slot of the chosen kind is overwritten. Choosing clothes 101 and then weapon 205
  // leaves both ids set and draws both. With no choice the two ids stay as they are.
  if (m_chooseModelInfo != nullptr) {
    const bool clothes = m_chooseModelInfo->FashionCfgData() == nullptr ||
                         m_chooseModelInfo->FashionType() == static_cast<uint32_t>(FashionType::ClothFashionType);
    (clothes ? m_chooseModelClothId : m_chooseModelWeaponId) = m_chooseModelInfo->FashionID();
  }
  ShowDressedModel();
}

void FashionUI::ShowDressedModel() {
  if (m_mainActorModel == nullptr) return;
  const bool clothes = m_chooseModelInfo == nullptr ||
                       m_chooseModelInfo->FashionType() == static_cast<uint32_t>(FashionType::ClothFashionType);
  const uint32_t stored = clothes ? m_chooseModelClothId : m_chooseModelWeaponId;
  // ShowSetModel draws the set itself when it returns true. If the toggle is off or the costume
  // has no set, the separately chosen weapon and clothes are drawn with the player's current wing.
  if (!(m_isShowTaoZhuang && ShowSetModel(stored))) {
    const PlayerData* player = CurPlayerData();
    const uint32_t wing = player == nullptr ? 0 : player->WingFashionID();
    m_mainActorModel->UpdateMainPlayerModel(true, m_chooseModelWeaponId, m_chooseModelClothId, 0, 0, wing, true);
  }
  // Both ways of drawing end here, so scale and position are reset whichever model was made.
  PlaceModel(m_mainActorModel);
}

// The matching set of a costume, when it has one with some costume in it.
bool FashionUI::ShowSetModel(uint32_t fashionId) {
  ItemConfigMgr& items = ItemConfigMgr::Instance();
  const ResDef::FashionShowConfig* set = items.GetFashionShowConfig(fashionId);
  // Returning before the model is touched lets the caller fall back to the single costumes. Past
  // this check entries 0 to 3 of the list are read, so a row must provide four.
  if (set == nullptr || !items.HasConnectionFashion(fashionId)) return false;
  const auto& list = set->ConnectionFashionList;
  m_mainActorModel->UpdateMainPlayerModel(list[0], list[1], list[2], 0, list[3], 0, 0, true);
  return true;
}

void FashionUI::ShowModelNode(bool isShow) {
  m_goModelNode->SetActive(isShow);
  ShowModel();
}

void FashionUI::OnClickTaoZhuang() {
  // Flipped before the label and the model are updated, since both read the new value. The chosen
  // ids don't change, so switching back restores the single costumes.
  m_isShowTaoZhuang = !m_isShowTaoZhuang;
  m_textTaoZhuang->SetText(G::R(m_isShowTaoZhuang ? TextDefine::LabelId21180104 : TextDefine::LabelId21180105));
  ShowDressedModel();
}

void FashionUI::OnClickClose() {
  Close();
  // Closing also asks the common UI to show the equipment page's model again.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
}

void FashionUI::OnClickYuanFen() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowFashionYuanFenUI();
}

void FashionUI::OnActive(uint32_t) { Show(); }

void FashionUI::OnWear(uint32_t fashionId) {
  // The worn costume becomes the chosen one, so the ShowModel call inside Show stores its id and
  // the preview follows.
  if (const PlayerFashionData* fashions = Fashions())
    m_chooseModelInfo = fashions->GetFashionInfoByFashionId(fashionId);
  Show();
}

void FashionUI::OnUnWear(uint32_t fashionId) {
  // Only the slot holding this id is emptied: with clothes 101 and weapon 205, taking off 205
  // keeps 101 on the preview.
  if (m_chooseModelWeaponId == fashionId) m_chooseModelWeaponId = 0;
  if (m_chooseModelClothId == fashionId) m_chooseModelClothId = 0;
  // Must be cleared before Show, or ShowModel would write the chosen costume's id back into the
  // slot just emptied.
  m_chooseModelInfo = nullptr;
  Show();
}

}  // namespace LumoGame
