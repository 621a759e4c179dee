/*
 * Collects the player's skins of one type, filters and sorts them, and shows them as rows of a
 * loop list. ListedSkins builds the data, SkinListView keeps it in m_dataCache, and the list asks
 * OnGetItemByIndex for rows, which draw themselves in UpdateUI. The cache therefore has to be
 * filled before the list is told its new count. The selection is a skin id held by SkinListView
 * rather than by a row, so it survives a redraw, and it reaches the owner through the callback
 * given to Bind. Row buttons send requests or open the star window, and the list follows on the
 * next refresh.
 */
#include "GameLogic/growth/horse/HorseMainUIFashionPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/costume/FashionNetMgr.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameProto/res/Fashion.h"

namespace LumoGame {

namespace {

constexpr int32_t kMaxStar = 10;
constexpr float kStarSpacing = 5;

// A skin without config, or with ShowType 0, passes at once. For the others, holding one of the
// item in ConditionParam1 is enough, even while CanActive is still false.
bool Listed(const FashionInfo& skin) {
  const FashionConfigData* cfg = skin.FashionCfgData();
  if (cfg == nullptr || cfg->ShowType() == 0) return true;
  const ResDef::FashionActiveData* active = cfg->ActiveData();
  const bool held = active != nullptr && ActorHelper::GetItemNum(static_cast<uint32_t>(active->ConditionParam1)) > 0;
  return held || skin.IsActive() || skin.IsWearing() || skin.CanActive();
}

// A skin without config counts as quality 1, so the sort needs no null test of its own.
int32_t QualityOf(const FashionInfo& skin) {
  return skin.FashionCfgData() == nullptr ? 1 : skin.FashionCfgData()->FashionQuality();
}

}  // namespace

// Without a player the list is empty. The shared pointers keep the listed skins alive for as long
// as the caller holds the vector.
std::vector<std::shared_ptr<FashionInfo>> ListedSkins(FashionType type) {
  std::vector<std::shared_ptr<FashionInfo>> list;
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return list;
  for (const auto& skin : player->FashionData().GetFashionInfosByFashionType(type, false)) {
    if (skin != nullptr && Listed(*skin)) list.push_back(skin);
  }
  // Lower quality and lower ids come first within a group. An active skin of quality 4, an active
  // one of quality 2 and an activatable one of quality 1 end up as 2, 4, 1, since the state is
  // compared before the quality.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->IsActive() != b->IsActive()) return a->IsActive();
    const bool activeA = a->CanActive();
    const bool activeB = b->CanActive();
    if (activeA != activeB) return activeA;
    if (QualityOf(*a) != QualityOf(*b)) return QualityOf(*a) < QualityOf(*b);
    return a->FashionID() < b->FashionID();
  });
  return list;
}

// ---- HorseMainUIFashionPageItem ----

void HorseMainUIFashionPageItem::ScriptGenerator() {
  Bind(m_imgQuality, "bkg/m_imgQuality");
  Bind(m_imgIcon, "bkg/m_imgQuality/m_imgIcon");
  Bind(m_textName, "bkg/m_textName");
  Bind(m_textTips, "bkg/m_textTips");
  Bind(m_rectSpeed, "bkg/m_rectSpeed");
  Bind(m_textSpeedVal, "m_textSpeedVal");
  Bind(m_goPassiveNode, "bkg/m_goPassiveNode");
  Bind(m_rectBtnNode, "bkg/m_rectBtnNode");
  Bind(m_btnRideOn, "m_btnRideOn");
  Bind(m_btnRideOff, "m_btnRideOff");
  Bind(m_btnUpStar, "m_btnUpStar");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_goUpStarRed, "m_goUpStarRed");
  Bind(m_goActiveRed, "m_goActiveRed");
  // The mark may be absent from a row's layout, which is why SetSelectState tests it for null.
  BindOptional(m_goSelect, "bkg/m_goSelect");
  OnClick("m_btnRideOn", &HorseMainUIFashionPageItem::OnRideOn);
  OnClick("m_btnRideOff", &HorseMainUIFashionPageItem::OnRideOff);
  OnClick("m_btnUpStar", &HorseMainUIFashionPageItem::OnUpStar);
  OnClick("m_btnActive", &HorseMainUIFashionPageItem::OnActive);
  // A row has two attribute lines, so a star row with more attributes shows just its first two.
  m_attrItemList = {CreateWidget<HorseMainUISoulPageItemAttr>(&Require("bkg/AttrNode/m_itemAttr1")),
                    CreateWidget<HorseMainUISoulPageItemAttr>(&Require("bkg/AttrNode/m_itemAttr2"))};
  m_starNode = CreateWidgetByType<FashionStarNode>(&Require("bkg/m_textName/m_tfStarNode").GetTransform());
  AddRedPoint(*this, m_goActiveRed);
  AddRedPoint(*this, m_goUpStarRed);
}

// A row may have shown another skin before, so each button and line is switched on or off
// explicitly instead of relying on its earlier state. A null skin or one without config leaves the
// row as it was.
void HorseMainUIFashionPageItem::UpdateUI(const FashionInfo* skin) {
  if (skin == nullptr || skin->FashionCfgData() == nullptr) return;
  const FashionConfigData& cfg = *skin->FashionCfgData();
  // The button handlers work from this id and do nothing while it is 0.
  m_fashionId = skin->FashionID();
  UICommonCfg::SetSprite(*m_imgIcon, cfg.FashionIcon());
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(cfg.FashionQuality()));
  m_textName->SetText(cfg.FashionName());
  if (m_starNode != nullptr) {
    UICommonCfg::SetFashionStar(static_cast<int32_t>(skin->FashionStar()), kMaxStar, *m_starNode, kStarSpacing);
  }
  // A skin without a star row shows no attributes and no speed.
  const ResDef::FashionUpQualityConfig* star = cfg.FashionUpQualityConfig();
  m_rectSpeed->SetActive(star != nullptr);
  for (HorseMainUISoulPageItemAttr* line : m_attrItemList) line->gameObject()->SetActive(false);
  if (star != nullptr) {
    for (size_t i = 0; i < m_attrItemList.size(); ++i) {
      // The index test has to come first, as it guards the access to ImpactData. An entry with
      // DataType 0 is empty, and an attribute without display info hides its line as well.
      const bool shown = i < star->ImpactData.size() && star->ImpactData[i].DataType != 0;
      const auto info = shown ? AttrHelper::GetAttrDisplayInfo(&star->ImpactData[i]) : std::nullopt;
      m_attrItemList[i]->gameObject()->SetActive(info.has_value());
      if (info) m_attrItemList[i]->SetData(*info);
    }
    m_textSpeedVal->SetText(G::R("+{0}%", star->AddSpeed * 100));
    RebuildLayoutNow(m_rectSpeed);
  }
  m_goPassiveNode->SetActive(false);
  const bool active = skin->IsActive();
  const bool worn = skin->IsWearing();
  // The three states exclude each other: an active skin gets one of the ride buttons and perhaps
  // the star button, an activatable one gets the activate button, and any other shows the tip text
  // instead.
  const bool canActive = !active && skin->CanActive();
  m_btnRideOn->SetActive(active && !worn);
  m_btnRideOff->SetActive(active && worn);
  m_btnUpStar->SetActive(active && skin->IsCanUpStarType() && !skin->IsMaxStar());
  m_goUpStarRed->SetActive(skin->IsCanUpStar());
  m_btnActive->SetActive(canActive);
  RebuildLayoutNow(m_rectBtnNode);
  m_textTips->GetNode().SetActive(!active && !skin->CanActive());
  // The tip is hidden for an active skin, so its text is written just for the others.
  if (!active) m_textTips->SetText(cfg.Description());
}

void HorseMainUIFashionPageItem::SetSelectState(bool selected) {
  if (m_goSelect != nullptr) m_goSelect->SetActive(selected);
}

// Just sends the request. The buttons change when the row is next drawn from the player's data.
void HorseMainUIFashionPageItem::OnRideOn() {
  if (m_fashionId != 0) FashionNetMgr::Instance().WearFashionReq(static_cast<int32_t>(m_fashionId));
}

void HorseMainUIFashionPageItem::OnRideOff() {
  if (m_fashionId != 0) FashionNetMgr::Instance().UnWearFashionReq(static_cast<int32_t>(m_fashionId));
}

void HorseMainUIFashionPageItem::OnUpStar() {
  if (m_fashionId == 0) return;
  if (auto* ui = GameEvent::Get<IFashionUI>()) ui->ShowFashionUpStarUI(m_fashionId);
}

void HorseMainUIFashionPageItem::OnActive() {
  if (m_fashionId == 0) return;
  // The sound answers the tap: it starts before the request is sent and does not wait for the
  // result.
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundPopFashionActiveUI);
  FashionNetMgr::Instance().ActiveFashionReq(static_cast<int32_t>(m_fashionId));
}

// ---- SkinListView ----

void SkinListView::Bind(UIWindowBase& owner, engine::Node& scroll, engine::Node& proto,
                        std::function<void(uint32_t)> onSelect) {
  m_owner = &owner;
  m_itemFashion = &proto;
  // The prototype stays hidden; OnGetItemByIndex passes it to CreateItem for the visible rows.
  m_itemFashion->SetActive(false);
  m_onSelect = std::move(onSelect);
  m_loopListViewWidget = owner.CreateWidget<SkinList>(&scroll);
  // The list starts with 0 rows and gets its real count in Refresh. The row callback holds this
  // pointer, so the view must not be moved and must live as long as the list widget.
  m_loopListViewWidget->LoopRectView()->InitListView(
      0, {m_loopListViewWidget,
          [this](engine::ui::LoopListView& list, int index) { return OnGetItemByIndex(list, index); }});
}

// Needs Bind to have run, because the list widget is used here without a null test.
void SkinListView::Refresh(FashionType type) {
  m_dataCache = ListedSkins(type);
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  // ListedSkins has returned a fresh vector, so rows are matched with their former places by skin
  // id. Without a content node the plain sorted order stands.
  if (engine::ui::RectTransform* content = view->Scroll().Content()) {
    m_rowOrder.Arrange(
        m_dataCache, [](const std::shared_ptr<FashionInfo>& skin) { return skin->FashionID(); }, content->GetNode());
  }
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), false);
  // The count alone may be unchanged, for instance after a skin gains a star, so the rows on
  // screen are redrawn explicitly.
  view->RefreshAllShownItem();
}

engine::Node* SkinListView::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The negative test precedes the cast, which would turn -1 into a huge index. An index outside
  // the cache yields no row.
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  HorseMainUIFashionPageItem* item = m_loopListViewWidget->CreateItem(*m_itemFashion);
  if (item == nullptr) return nullptr;
  const FashionInfo& skin = *m_dataCache[static_cast<size_t>(index)];
  item->UpdateItem(index);
  item->UpdateUI(&skin);
  // A row being drawn takes its mark from the stored id, where 0 means that nothing is selected.
  item->SetSelectState(m_curSelectFashionId != 0 && m_curSelectFashionId == skin.FashionID());
  item->BindClickEvent([this](UILoopItemWidget& row) { OnClickItem(static_cast<HorseMainUIFashionPageItem&>(row)); },
                       skin.FashionID());
  return item->gameObject();
}

// A second tap on the same skin clears the choice: with 7 selected, tapping 7 passes 0 to the
// callback, while tapping 9 passes 9.
void SkinListView::OnClickItem(HorseMainUIFashionPageItem& item) {
  const uint32_t id = item.FashionId();
  m_curSelectFashionId = id == m_curSelectFashionId ? 0 : id;
  if (m_onSelect) m_onSelect(m_curSelectFashionId);
  RefreshMarks();
}

// Does not call m_onSelect, so the tried skin stays on the model until the caller takes it off, as
// OnPageHidden does.
void SkinListView::ClearSelect() {
  m_curSelectFashionId = 0;
  RefreshMarks();
}

void SkinListView::RefreshMarks() {
  // Lets ClearSelect be called before Bind has created the list.
  if (m_loopListViewWidget == nullptr) return;
  for (HorseMainUIFashionPageItem* row : m_loopListViewWidget->GetItemList()) {
    row->SetSelectState(m_curSelectFashionId != 0 && row->FashionId() == m_curSelectFashionId);
  }
}

// ---- HorseMainUIFashionPage ----

void HorseMainUIFashionPage::ScriptGenerator() { m_list.BindTryOn(*this, m_ownerUI); }

void HorseMainUIFashionPage::RegisterEvent() {
  AddUIEvent(IFashionUI_Event::UpdateFashionData, &HorseMainUIFashionPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUIFashionPage::MakeDirty);
}

void HorseMainUIFashionPage::RefreshWhenDirty() {
  // Without a player the refresh is skipped, so the rows stay; ListedSkins would return an empty
  // list and clear them.
  if (CurPlayerData() != nullptr) m_list.Refresh(FashionType::HorseFashionType);
}

void HorseMainUIFashionPage::OnHidden() {
  HorseMainUIPageBase::OnHidden();
  m_list.OnPageHidden(m_ownerUI);
}

}  // namespace LumoGame
