/*
 * Draws the spirit window, keeps its selection, paging, red marks and model effect in step, and
 * opens the windows reached from the spirit events. A click on a cell goes through Select, which
 * stores the id and shares it with the pages, and then the model, highlight, names and marks are
 * redrawn from that id. Data pushes take a shorter path that rebuilds the row and texts but leaves
 * the selection and model alone. The cells in m_spiritItems run parallel to the sorted spirit
 * list, and the paging and red checks index into them by that order. ShowItem therefore has to run
 * before anything that walks the cells.
 */
#include "GameLogic/growth/spirit/SpiritUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/spirit/SpiritAttrDetailUI.h"
#include "GameLogic/growth/spirit/SpiritBasePageUI.h"
#include "GameLogic/growth/spirit/SpiritBreakPageUI.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritFormatPageUI.h"
#include "GameLogic/growth/spirit/SpiritSkillChooseUI.h"
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"
#include "GameLogic/growth/spirit/SpiritSkillUnlockUI.h"
#include "GameLogic/growth/spirit/SpiritSkillUpLvUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kSpiritCurrencyMask = 24;  // gold and diamonds

// Null while there is no current player, so callers test the result before using it.
SpiritData* CurSpiritData() {
  PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->SpiritData();
}

// Rebuilds at once instead of waiting for a later layout pass, for nodes whose texts or children
// have just changed. A null node is ignored.
void RebuildSpiritLayout(engine::Node* node) {
  if (node != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
}

}  // namespace

// ---- SpiritItem ----

void SpiritItem::ScriptGenerator() {
  Bind(m_tfItem, "m_tfItem");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goFighting, "m_goFighting");
  Bind(m_itemRed, "m_itemRed");
  // Needs m_tfItem bound above, since the icon is created under it. The icon is then moved to the
  // centre of its anchors.
  m_equipItem = CreateWidgetByType<EquipItem>(&m_tfItem->GetTransform(), true);
  if (m_equipItem != nullptr && m_equipItem->gameObject() != nullptr) {
    engine::ui::RectTransform::Of(*m_equipItem->gameObject()).SetAnchoredPosition({0, 0});
  }
}

void SpiritItem::RegisterEvent() {
  // Equipment, gold and spirit data can each change the answer of GetRedState. Gold goes through
  // OnGoldChange because that event carries the old and new amounts.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritItem::RefreshRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &SpiritItem::OnGoldChange);
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritItem::RefreshRed);
}

// Null hides the cell and leaves its former id in place; a later call with a spirit turns the cell
// on again. The id is stored before RefreshRed because GetRedState looks the spirit up by it.
void SpiritItem::Init(const SpiritInfo* info) {
  gameObject()->SetActive(info != nullptr);
  if (info == nullptr) return;
  m_spiritID = info->SpiritId();
  const ResDef::SpiritBaseConfig* base = info->GetSpiritBaseConfig();
  // A spirit without a base row still refreshes the icon, with item id 0, so the cell does not
  // keep the icon of the spirit it showed before.
  if (m_equipItem != nullptr) m_equipItem->RefreshDataByItemId(base == nullptr ? 0 : base->ActivateItemID, 0, 0);
  m_goFighting->SetActive(info->IsWear());
  RefreshRed();
}

void SpiritItem::Refresh(uint32_t selectedId) { m_goSelect->SetActive(m_spiritID == selectedId); }

// The first two checks concern this cell's spirit. The skill check takes no spirit, so when it
// holds, every cell answers true together. The spirit is looked up again on each call, so no
// pointer is held across data pushes.
bool SpiritItem::GetRedState() const {
  const SpiritData* data = CurSpiritData();
  if (data == nullptr) return false;
  const SpiritInfo* info = data->GetSpiritInfo(m_spiritID);
  return data->CheckBasePageRed(info) || SpiritData::CheckSpiritCanBreak(info) || data->CheckSkillPageRed();
}

void SpiritItem::RefreshRed() { m_itemRed->SetActive(GetRedState()); }

// ---- SpiritUI ----

void SpiritUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfScrollViewRoot, "m_rectContainer/InfoPanel/m_tfScrollViewRoot");
  Bind(m_tfTabNode, "m_tfTabNode");
  Bind(m_rectModelNode, "m_rectModelNode");
  Bind(m_hlayItem, "m_rectContainer/tfItem/ScrollRect/Viewport/m_hlayItem");
  Bind(m_itemSpirit, "m_itemSpirit");
  Bind(m_btnLeft, "m_btnLeft");
  Bind(m_btnRight, "m_btnRight");
  Bind(m_imgLeftRed, "m_imgLeftRed");
  Bind(m_imgRightRed, "m_imgRightRed");
  Bind(m_rectFightLayout, "m_rectFightLayout");
  Bind(m_textFight, "m_rectContainer/m_rectFightLayout/m_textFight");
  Bind(m_rectName, "m_rectName");
  Bind(m_textName, "m_rectContainer/m_rectName/m_textName");
  Bind(m_textLv, "m_rectContainer/m_rectName/m_textLv");
  Bind(m_textStep, "m_rectContainer/m_rectName/m_textStep");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_btnClose", &SpiritUI::Close);
  OnClick("m_btnTip", &SpiritUI::OnTip);
  OnClick("m_btnLeft", &SpiritUI::OnLeft);
  OnClick("m_btnRight", &SpiritUI::OnRight);
  OnClick("m_rectContainer/m_rectFightLayout/m_btnDetail", &SpiritUI::OnDetail);
}

// Uses the nodes that ScriptGenerator binds, so it has to run after it. The page group made here
// must exist before OnCreate selects a spirit, or Select would have no group to hand the id to.
void SpiritUI::BindMemberProperty() {
  FitForgeNotch(*m_goNotchTop, *m_rectContainer);
  CreatePages();
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&Require("m_tfCurrency").GetTransform(), true)) {
    bar->SetShowType(kSpiritCurrencyMask);
  }
  m_btnScrollbar = &Require("m_rectContainer/tfItem/ScrollRect/ScrollBar").GetOrAddComponent<engine::ui::Scrollbar>();
  m_btnScrollbar->SetHandleRect(
      &engine::ui::RectTransform::Of(Require("m_rectContainer/tfItem/ScrollRect/ScrollBar/handle")));
  if (auto* row = Require("m_rectContainer/tfItem/ScrollRect").GetComponent<engine::ui::ScrollRect>()) {
    row->SetHorizontalScrollbar(m_btnScrollbar);
  }
  // Fires while the row is scrolled, so the arrow marks follow the scroll position and not just
  // the arrow buttons.
  m_btnScrollbar->OnValueChanged().AddListener({this, &SpiritUI::OnBarValueChanged});
  CreateModelWidget();
}

// The numbers given to BindChildPage are the tab indices that RefreshRed uses for its marks: 0
// base, 1 break, 2 skill. Moving a page means changing both places. Page 3 gets no mark there.
void SpiritUI::CreatePages() {
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<SpiritBasePageUI>(0, TextDefine::ID_LABEL_SPIRIT_INFO);
  m_switchPageMgr->BindChildPage<SpiritBreakPageUI>(1, TextDefine::ID_LABEL_BIANSHEN_BREAK);
  m_switchPageMgr->BindChildPage<SpiritSkillPageUI>(2, TextDefine::ID_LABEL_BIANSHEN_SKILL);
  m_switchPageMgr->BindChildPage<SpiritFormatPageUI>(3, TextDefine::ID_LABEL_SPIRIT_FORMAT);
  m_switchPageMgr->CreatTabByType<SpiritTabItem>(0, true);
}

// The model view sits on the model panel, whose drags turn the model about its upright axis.
void SpiritUI::CreateModelWidget() {
  m_modelWidget = CreateWidgetByType<UIActorWidget>(&m_rectModelNode->GetTransform(), true);
  if (m_modelWidget != nullptr) m_modelWidget->FitRiderInFootFrame();
  auto& trigger = Require("m_tfModel").GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::Drag, {this, [this](engine::ui::PointerEventData& data) { TriggerOnDrag(data); }});
}

// Each event adds to the rotation the model already has, so a drag accumulates: a horizontal delta
// of 10 turns it by -10 about the y axis. Vertical movement is ignored, and nothing happens while
// there is no model.
void SpiritUI::TriggerOnDrag(engine::ui::PointerEventData& data) {
  engine::Transform* model = m_modelWidget != nullptr ? m_modelWidget->GoModelTrans() : nullptr;
  if (model == nullptr) return;
  model->SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, -data.delta.x, 0)) * model->LocalRotation());
}

void SpiritUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritUI::OnSpiritDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpiritUI::OnRoleDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &SpiritUI::OnGoldChange);
}

void SpiritUI::OnCreate() {
  // The template cell itself stays hidden; ShowItem makes the visible cells from it.
  m_itemSpirit->SetActive(false);
  // Comes before Select because it sorts the list and sets m_firstSpiritId. The selection is still
  // 0 at this point, so ShowItem highlights nothing and RefreshClickItem is called separately
  // below.
  ShowItem();
  if (!m_spiritItems.empty() && m_allSpiritNum > 0) {
    Select(m_firstSpiritId);
    RefreshModel(m_curSelectSpiritId);
    RefreshClickItem(m_curSelectSpiritId);
    RefreshNameInfo();
  }
  RefreshRed();
  // Hides the equipment page's model while this window lives. OnDestroy shows it again, so the two
  // calls must stay paired.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(false);
}

// The retry ends once the effect list is filled, or when CreateEffect finds that the spirit has no
// effect and clears m_showEffect.
void SpiritUI::OnUpdate() {
  // The model may still be loading when it is shown: its effect is tried again until it takes.
  if (m_goEffList.empty() && m_showEffect) CreateEffect();
}

void SpiritUI::OnDestroy() {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowEquipPageModel(true);
  DestroyEffect();
}

// Stores the id and announces it, first as the pages' parameter 0 and then by event. It redraws
// nothing in this window, so callers refresh the model, highlight and names afterwards.
void SpiritUI::Select(uint32_t spiritId) {
  m_curSelectSpiritId = spiritId;
  if (m_switchPageMgr) m_switchPageMgr->SetShareParam(0, spiritId);
  if (auto* ui = GameEvent::Get<ISpiritUI>()) ui->SetCurSelectSpirit(spiritId);
}

// The model's own list is sorted in place, so the data's order is the row's.
void SpiritUI::ShowItem() {
  SpiritData* data = CurSpiritData();
  // Gives the reference below something to bind to when there is no player; the rest then runs as
  // for an empty list.
  static std::vector<SpiritInfoPtr> none;
  std::vector<SpiritInfoPtr>& list = data == nullptr ? none : data->GetSpiritInfos();
  SpiritData::SortSpiritUI(list);
  m_allSpiritNum = static_cast<int32_t>(list.size());
  // Rounds up to whole pages: 9 spirits give (9 + 3) / 4 = 3, and 8 give 11 / 4 = 2. An empty list
  // would give 0 and is raised to 1, which keeps the clamp's bounds in order.
  m_maxPageIdx = std::max(1, (m_allSpiritNum + kItemsPerPage - 1) / kItemsPerPage);
  // Keeps the page the player was on across a data push, unless the list now has fewer pages.
  m_curPageIdx = std::clamp(m_curPageIdx, 1, m_maxPageIdx);
  const bool paged = m_allSpiritNum > kItemsPerPage;
  if (auto* row = m_hlayItem->GetComponent<engine::ui::HorizontalLayoutGroup>()) {
    row->SetChildAlignment(paged ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
  }
  // A row that fits on one page grows from its centre. A longer one is pinned at its left edge, so
  // that it starts with the first spirit and runs off to the right.
  engine::ui::RectTransform::Of(*m_hlayItem).SetPivot({paged ? 0.0f : 0.5f, 0.5f});
  // Brings the number of cells to the length of the list. The loop below indexes m_spiritItems by
  // list position and depends on this.
  AdjustIconNum(m_spiritItems, list.size(), &m_hlayItem->GetTransform(), m_itemSpirit);
  for (size_t i = 0; i < list.size(); ++i) {
    m_spiritItems[i]->Init(list[i].get());
    // Bound again on every pass because sorting can put a different spirit into the same cell.
    m_spiritItems[i]->BindClickEvent([this](SpiritItem& item) { OnClickItem(item); }, list[i]->SpiritId());
  }
  RebuildSpiritLayout(m_hlayItem);
  // The front of the sorted list is the default selection. With an empty list the old value stays,
  // and OnCreate checks the count before using it.
  if (!list.empty()) m_firstSpiritId = list.front()->SpiritId();
  // Cells may have changed spirit, so the highlight is set again by id. An id of 0 means that
  // nothing has been selected yet.
  if (m_curSelectSpiritId != 0) RefreshClickItem(m_curSelectSpiritId);
  m_btnLeft->SetActive(paged);
  m_btnRight->SetActive(paged);
  RefreshBtnRed();
}

void SpiritUI::OnClickItem(SpiritItem& item) {
  // The old effect goes first because CreateEffect can return before its own cleanup, when the new
  // spirit has no effect or the model is not there yet. The former spirit's effect would then
  // remain.
  DestroyEffect();
  Select(item.SpiritId());
  RefreshModel(m_curSelectSpiritId);
  RefreshClickItem(m_curSelectSpiritId);
  RefreshNameInfo();
  RefreshRed();
}

// Puts the role's current look on the model before attaching the spirit. Without a base row the
// position and scale are left as they were.
void SpiritUI::RefreshModel(uint32_t spiritId) {
  if (m_modelWidget == nullptr) return;
  m_modelWidget->UpdateMainPlayerModel();
  m_modelWidget->SetModelSpiritID(spiritId);
  if (const ResDef::SpiritBaseConfig* base = SpiritConfigMgr::Instance().GetSpiritBaseConfig(spiritId)) {
    m_modelWidget->ChangeLocalPos(engine::Vec3(0, base->SpiritUIPosY, 0));
    // The configured size is relative: 1 becomes a scale of 200, and 1.5 becomes 300.
    m_modelWidget->ChangeScale(base->OriginalModelSize * 200);
  }
  // Reads m_curSelectSpiritId and not the argument, so Select has to come before RefreshModel.
  CreateEffect();
}

void SpiritUI::RefreshClickItem(uint32_t spiritId) {
  for (SpiritItem* item : m_spiritItems) item->Refresh(spiritId);
}

// With data for the selected spirit, the texts show its real values. Without it they preview the
// spirit from config: fight value 0, level 1 and the name of star level 1, with empty texts for
// missing rows.
void SpiritUI::RefreshNameInfo() {
  SpiritConfigMgr& cfg = SpiritConfigMgr::Instance();
  const SpiritData* data = CurSpiritData();
  const SpiritInfo* info = data == nullptr ? nullptr : data->GetSpiritInfo(m_curSelectSpiritId);
  if (info != nullptr) {
    // Drops the fraction, so 1234.9 is shown as 1234.
    m_textFight->SetText(std::to_string(static_cast<int64_t>(std::floor(info->GetFight()))));
    m_textName->SetText(info->GetSpiritName());
    m_textLv->SetText("LV." + std::to_string(info->Level()));
    const ResDef::SpiritUpStarLvConfig* star = info->GetSpiritUpStarLvConfig();
    if (star == nullptr) {
      ZLogger::EditorFatal("spirit advance config error,current select spirit Id is {0},please check config",
                           m_curSelectSpiritId);
      return;
    }
    m_textStep->SetText(star->StarName);
  } else {
    const ResDef::SpiritBaseConfig* base = cfg.GetSpiritBaseConfig(m_curSelectSpiritId);
    const ResDef::SpiritUpStarLvConfig* star = cfg.GetSpiritUpStarLvConfig(m_curSelectSpiritId, 1);
    m_textFight->SetText("0");
    m_textName->SetText(base == nullptr ? std::string() : base->Name);
    m_textLv->SetText("LV.1");
    m_textStep->SetText(star == nullptr ? std::string() : star->StarName);
  }
  // Done after the texts are set, since the width of both blocks depends on them.
  RebuildSpiritLayout(m_rectFightLayout);
  RebuildSpiritLayout(m_rectName);
}

// The tab marks describe the selected spirit, while each cell judges its own. The arrow marks come
// last and ask the cells' GetRedState directly.
void SpiritUI::RefreshRed() {
  const SpiritData* data = CurSpiritData();
  if (data != nullptr && m_switchPageMgr) {
    const SpiritInfo* selected = data->GetSpiritInfo(m_curSelectSpiritId);
    m_switchPageMgr->SetTabRedNode(0, data->CheckBasePageRed(selected));
    m_switchPageMgr->SetTabRedNode(1, SpiritData::CheckSpiritCanBreak(selected));
    m_switchPageMgr->SetTabRedNode(2, data->CheckSkillPageRed());
  }
  for (SpiritItem* item : m_spiritItems) item->RefreshRed();
  RefreshBtnRed();
}

// Pages hold four cells: the right arrow lights for a red cell past this page, the left for one before it.
void SpiritUI::RefreshBtnRed() {
  // Pages count from 1, so m_curPageIdx * 4 is the index of the first cell after this page. With 9
  // spirits on page 2, the right arrow checks cell 8 and the left one cells 0 to 3.
  const int32_t n = m_allSpiritNum;
  m_imgRightRed->SetActive(m_curPageIdx != m_maxPageIdx && AnyRed(m_curPageIdx * kItemsPerPage, n));
  m_imgLeftRed->SetActive(m_curPageIdx != 1 && AnyRed(0, (m_curPageIdx - 1) * kItemsPerPage));
}

void SpiritUI::RefreshSliderVal(bool movingLeft) {
  // The number of cells that do not fit in view, which is the full travel of the bar. The floor of
  // 1 avoids a division by zero at exactly four spirits.
  const int32_t n = std::max(1, m_allSpiritNum - kItemsPerPage);
  const int32_t page = movingLeft ? m_curPageIdx - 1 : m_curPageIdx;
  const float shown = static_cast<float>((page - 1) * kItemsPerPage) / static_cast<float>(n);
  // With 9 spirits the travel is 5: moving right to page 2 gives 4 / 5 = 0.8, and page 3 gives 8 /
  // 5, which is cut to 1 so that the bar stops at its end.
  m_btnScrollbar->SetValue(std::clamp(shown, 0.0f, 1.0f));
  // Runs after SetValue so that the page-based marks are the last ones written, even if the bar's
  // listener runs inside that call.
  RefreshBtnRed();
}

// Works from the scroll position and leaves m_curPageIdx alone. A row of four or fewer has nothing
// out of view, so both marks go off.
void SpiritUI::OnBarValueChanged(float value) {
  const int32_t n = m_allSpiritNum;
  if (n <= kItemsPerPage) {
    m_imgLeftRed->SetActive(false);
    m_imgRightRed->SetActive(false);
    return;
  }
  // The bar's value becomes an offset in cells: 9 spirits at 0.5 give 2.5. The left mark then
  // checks cells 0 and 1, the right one cells 7 and 8. Rounding down on the left and up on the
  // right leaves out cells that are partly in view.
  const float position = value * static_cast<float>(n - kItemsPerPage);
  m_imgLeftRed->SetActive(AnyRed(0, static_cast<int32_t>(std::floor(position))));
  m_imgRightRed->SetActive(AnyRed(std::min(n, static_cast<int32_t>(std::ceil(position)) + kItemsPerPage), n));
}

// An index outside the list or beyond the existing cells counts as not red, so callers may pass
// ranges that overrun.
bool SpiritUI::GetItemRedState(int32_t index) const {
  if (index < 0 || index >= m_allSpiritNum || static_cast<size_t>(index) >= m_spiritItems.size()) return false;
  return m_spiritItems[static_cast<size_t>(index)]->GetRedState();
}

// Checks from up to but not including to, and stops at the first red cell. An empty or reversed
// range gives false.
bool SpiritUI::AnyRed(int32_t from, int32_t to) const {
  for (int32_t i = std::max(0, from); i < to; ++i) {
    if (GetItemRedState(i)) return true;
  }
  return false;
}

void SpiritUI::CreateEffect() {
  const ResDef::SpiritBaseConfig* base = SpiritConfigMgr::Instance().GetSpiritBaseConfig(m_curSelectSpiritId);
  // Worked out anew on each call from the selected spirit. False also stops the retries in
  // OnUpdate.
  m_showEffect = base != nullptr && base->EffectID != 0;
  if (!m_showEffect || m_modelWidget == nullptr) return;
  engine::Node* model = m_modelWidget->GetModelGo(ModelType::MainModelType);
  // Leaves m_showEffect true, so OnUpdate calls again on later frames while the effect list is
  // empty.
  if (model == nullptr) return;
  // The old effect is removed only once there is a model to carry the new one.
  DestroyEffect();
  m_goEffList = ActorModelEffects::CreateFashionKindEffectByEffID(*model, base->EffectID, GameLayer::UILayer(), false);
  m_modelWidget->RefreshSkeletonSorting(true);
}

void SpiritUI::DestroyEffect() { ActorModelEffects::DestroyEffect(m_goEffList); }

// A push rebuilds the row and the names; the selection and the model stay.
void SpiritUI::OnSpiritDataChange() {
  // Comes first because RefreshRed walks the cells that this call rebuilds.
  ShowItem();
  RefreshNameInfo();
  RefreshRed();
}

// The role's push brings its attributes with its bag, and a spirit's fight value counts its star's shares of them:
// a break's spirit push comes before the role's, so the name block is read again once the role's arrives.
void SpiritUI::OnRoleDataChange() {
  RefreshNameInfo();
  RefreshRed();
}

void SpiritUI::OnLeft() {
  // Stops at page 1, as OnRight stops at the last page; pressing further leaves the page
  // unchanged.
  m_curPageIdx = std::max(1, m_curPageIdx - 1);
  RefreshSliderVal(true);
}

void SpiritUI::OnRight() {
  m_curPageIdx = std::min(m_maxPageIdx, m_curPageIdx + 1);
  RefreshSliderVal(false);
}

void SpiritUI::OnTip() {
  if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowRuleUI(G::R(TextDefine::ID_LABEL_SPIRIT_RULE_TIPS));
}

void SpiritUI::OnDetail() {
  // Copied so that the callback, which may run after the selection has changed or this window has
  // closed, does not touch this object.
  const uint32_t id = m_curSelectSpiritId;
  UISys::Mgr().ShowWindowAsync<SpiritAttrDetailUI>([id](SpiritAttrDetailUI* window) {
    if (window != nullptr) window->RefreshCurSpiritInfo(id);
  });
}

// ---- SpiritUIController ----

void SpiritUIController::RegUIMessage() {
  AddEventListener(ISpiritUI_Event::ShowSpiritUI, this, &SpiritUIController::ShowSpiritUI);
  // The three skill events each carry a slot number and share one handler, which differs only in
  // the window type it opens.
  AddEventListener(ISpiritUI_Event::ShowSpiritSkillChooseUI, this,
                   &SpiritUIController::ShowSkillWindow<SpiritSkillChooseUI>);
  AddEventListener(ISpiritUI_Event::ShowSpiritSkillUnlockUI, this,
                   &SpiritUIController::ShowSkillWindow<SpiritSkillUnlockUI>);
  AddEventListener(ISpiritUI_Event::ShowSpiritSkillUpLvUI, this,
                   &SpiritUIController::ShowSkillWindow<SpiritSkillUpLvUI>);
}

void SpiritUIController::ShowSpiritUI() { UISys::Mgr().ShowWindowAsync<SpiritUI>({}, true); }

// Window needs an Init that accepts the slot number. The slot is captured by value because the
// window arrives later, and the callback skips a null window. The template is defined in this
// source file, so it can be instantiated only from here.
template <class Window>
void SpiritUIController::ShowSkillWindow(int32_t skillSlot) {
  UISys::Mgr().ShowWindowAsync<Window>([skillSlot](Window* window) {
    if (window != nullptr) window->Init(skillSlot);
  });
}

}  // namespace LumoGame
