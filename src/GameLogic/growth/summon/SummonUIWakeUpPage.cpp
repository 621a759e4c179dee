/*
 * Drives two pages of the summon window: a carousel of awake types and a furnace page. On the
 * first, data events lead to RefreshAll, which fills the carousel items and asks the centring
 * helper to bring the selected type to the middle; the helper's callback lands in CenterOnChild,
 * which updates frame, model, buttons, cost and attribute lists. This relies on a child's index
 * under the item parent doubling as its awake type, with the hidden template at index 0. The wear,
 * level-up and furnace buttons only send requests, and the pages redraw when a data event arrives.
 */
#include "GameLogic/growth/summon/SummonUIWakeUpPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/UICenterOnChild.h"
#include "GameLogic/framework/commonui/UIScrollScale.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/summon/SummonNetMgr.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Entries read from each attribute list of an awake row. It must not exceed the array size that
// ListOf fixes in the header, which is also 2.
constexpr size_t kAwakeAttrCount = 2;
// Entries read from StoveAttrList, and so the number of rows the furnace page keeps.
constexpr size_t kStoveAttrCount = 3;
constexpr int32_t kTipsPosY = -400;

}  // namespace

// ---- WakeUpItem ----

void SummonUIWakeUpPage::WakeUpItem::ScriptGenerator() {
  Bind(m_imgQualitIcon, "m_imgQualitIcon");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_goSelect, "m_goSelect");
}

void SummonUIWakeUpPage::WakeUpItem::Init(uint32_t summonID, uint32_t awakeType, uint32_t awakeLevel) {
  // Stored before the row lookup, so RefreshSelectFrame can still match this item when there is no
  // row to draw.
  m_awakeType = awakeType;
  const ResDef::SummonAwakeConfig* row = SummonCfgMgr::Instance().GetSummonAwakeConfig(summonID, awakeType, awakeLevel);
  if (row == nullptr) return;
  // The name is joined with the level, so awakeLevel 3 adds "Lv.3". Callers pass at least 1 here,
  // because they turn level 0 into 1 first.
  m_textName->SetText(StringUtility::JoinWords(row->Name, G::R("Lv.{0}", awakeLevel)));
  UICommonCfg::SetSprite(*m_imgIcon, row->Icon);
  UICommonCfg::SetSprite(*m_imgQualitIcon, GetQualityIconName(row->AwakeUpQuality));
}

void SummonUIWakeUpPage::WakeUpItem::RefreshSelectFrame(int32_t type) {
  // The item holds its type unsigned while the page keeps its selection signed, hence the cast
  // before comparing.
  m_goSelect->SetActive(static_cast<int32_t>(m_awakeType) == type);
}

// Only 7 and 6 have backgrounds of their own; every other value, 0 and 5 alike, falls through to
// the last sprite.
const char* SummonUIWakeUpPage::WakeUpItem::GetQualityIconName(uint32_t quality) {
  if (quality == 7) return "Yszhxt_pjdi_cai";
  if (quality == 6) return "Yszhxt_pjdi_hong";
  return "Yszhxt_pjdi_huang";
}

// ---- SummonUIWakeUpPage ----

SummonUIWakeUpPage::SummonUIWakeUpPage() = default;
SummonUIWakeUpPage::~SummonUIWakeUpPage() = default;

void SummonUIWakeUpPage::ScriptGenerator() {
  Bind(m_scrollGo, "m_goScrollRect");
  Bind(m_tfItemParent, "m_tfItemParent");
  Bind(m_itemWakeUp, "m_itemWakeUp");
  Bind(m_btnChange, "m_btnChange");
  Bind(m_textChangeBtnName, "m_textChangeBtnName");
  Bind(m_btnActivate, "m_btnActivate");
  Bind(m_itemActivateRedPoint, "m_itemActivateRedPoint");
  // The cost icon's node is both the picture and a click target: the same name is bound here as an
  // image and passed to OnClick below for OnCostItem. The level-up icon works the same way.
  Bind(m_imgActivateItemIcon, "m_btnActivateItemIcon");
  Bind(m_textActivate, "m_textActivate");
  Bind(m_btnUpLv, "m_btnUpLv");
  Bind(m_itemUpLvRedPoint, "m_itemUpLvRedPoint");
  Bind(m_imgUpLvItemIcon, "m_btnUpLvItemIcon");
  Bind(m_textUpLv, "m_textUpLv");
  Bind(m_tfAttrParent, "m_tfAttrParent");
  Bind(m_itemProTipItem, "m_itemProTipItem");
  OnClick("m_btnChange", &SummonUIWakeUpPage::OnChange);
  // Activating and levelling up share one handler and one request; the two buttons differ only in
  // when RefreshState shows them.
  OnClick("m_btnActivate", &SummonUIWakeUpPage::OnUpLv);
  OnClick("m_btnUpLv", &SummonUIWakeUpPage::OnUpLv);
  OnClick("m_btnActivateItemIcon", &SummonUIWakeUpPage::OnCostItem);
  OnClick("m_btnUpLvItemIcon", &SummonUIWakeUpPage::OnCostItem);
  OnClick("m_btnLeft", &SummonUIWakeUpPage::OnLeft);
  OnClick("m_btnRight", &SummonUIWakeUpPage::OnRight);
}

void SummonUIWakeUpPage::RegisterEvent() {
  AddUIEvent(ISummonUI_Event::RefreshAll, &SummonUIWakeUpPage::RefreshAll);
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUIWakeUpPage::RefreshAll);
}

void SummonUIWakeUpPage::OnCreate() {
  // Both templates stay in the scene as sources for AdjustIconNum, so they are hidden rather than
  // removed. The carousel template keeps its place as child 0, which is what shifts the real items
  // to index 1 and up.
  m_itemWakeUp->SetActive(false);
  m_itemProTipItem->SetActive(false);
  auto* scroll = m_scrollGo;
  // The item width comes from the template itself, so resizing the template also adjusts the
  // scaling helper.
  const float width = engine::ui::RectTransform::Of(*m_itemWakeUp).SizeDelta().x;
  m_centerOnChild = std::make_unique<UICenterOnChild>();
  m_centerOnChild->Init(*scroll, 30);
  // The callbacks capture this. The page owns both helpers through unique_ptr, so they do not
  // outlive it through that ownership.
  m_centerOnChild->SetCallback(UICenterOnChild::IndexCallback([this](int32_t index) { CenterOnChild(index); }));
  m_scrollScale = std::make_unique<UIScrollScale>();
  m_scrollScale->Init(*scroll, 1, 0.8f, width);
  m_scrollScale->SetCallback([this](engine::ui::RectTransform& child, float scale) { OnScrollScale(child, scale); });
}

// The helpers are advanced from here every time the page updates. The null checks cover an update
// that comes before OnCreate has built them.
void SummonUIWakeUpPage::OnUpdate() {
  if (m_centerOnChild) m_centerOnChild->Update();
  if (m_scrollScale) m_scrollScale->Update();
}

// Scales the first child of the carousel slot and not the slot itself, so the slot keeps its own
// size and position while its content grows or shrinks. A slot without children is left alone.
void SummonUIWakeUpPage::OnScrollScale(engine::ui::RectTransform& child, float scale) {
  engine::Transform& tf = child.GetNode().GetTransform();
  if (tf.ChildCount() > 0) tf.GetChild(0)->SetLocalScale({scale, scale, scale});
}

// Level used for display: the owned level, or 1 when the summon is not owned or the type is not
// active, so that a preview can be drawn. Level 4 stays 4, and level 0 becomes 1. RefreshState
// reads the raw level instead, because it must tell inactive from active.
uint32_t SummonUIWakeUpPage::ShownLevel(int32_t awakeType) const {
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(SelectedId());
  const uint32_t level = info == nullptr ? 0 : info->GetAwakeUpLevel(static_cast<uint32_t>(awakeType));
  return level == 0 ? 1 : level;
}

void SummonUIWakeUpPage::RefreshAll() {
  const uint32_t id = SelectedId();
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(id);
  const auto rows = SummonCfgMgr::Instance().GetSummonAwakeAll(id, 0);
  // Brings the item list to one widget per row, which is what lets the loop below use the same
  // index for both.
  AdjustIconNum(m_awakeUpItems, rows.size(), &m_tfItemParent->GetTransform(), m_itemWakeUp);
  for (size_t i = 0; i < rows.size(); ++i) {
    const uint32_t type = rows[i]->SummonAwakeType;
    // An unowned summon takes the level from its config row, an owned one from its own data;
    // either way 0 is shown as 1.
    uint32_t level = info == nullptr ? rows[i]->Level : info->GetAwakeUpLevel(type);
    m_awakeUpItems[i]->Init(id, type, level == 0 ? 1 : level);
  }
  // A selection of 1 or more survives the refresh, so an incoming data event does not throw the
  // player back to the first type.
  if (m_curSelectType < 1 && !rows.empty()) m_curSelectType = static_cast<int32_t>(rows.front()->SummonAwakeType);
  m_centerOnChild->CenterOnChild(m_curSelectType, true);
  // The level and lists are also refreshed here directly, so new data reaches them without
  // depending on the centring callback.
  m_curSelectLevel = ShownLevel(m_curSelectType);
  RefreshAttrLists();
}

// Receives the centred child's index and treats it as an awake type. It is the one place that
// moves the selection from the carousel to the rest of the page.
void SummonUIWakeUpPage::CenterOnChild(int32_t type) {
  if (type == 0) return;  // the hidden template
  // Must be set before the calls below: RefreshModel reads the field, and RefreshState compares
  // the worn type with it rather than with its argument.
  m_curSelectType = type;
  RefreshCurrSeleItem(type);
  RefreshModel();
  RefreshState(type);
  m_curSelectLevel = ShownLevel(type);
  RefreshAttrLists();
}

// Draws the three lists for the current selection. m_curSelectLevel has to be brought up to date
// first, as both callers do through ShownLevel.
void SummonUIWakeUpPage::RefreshAttrLists() {
  const uint32_t id = SelectedId();
  const auto type = static_cast<uint32_t>(m_curSelectType);
  RefreshSummonAttr(id, type, m_curSelectLevel);
  RefreshInheritAttr(id, type, m_curSelectLevel);
  RefreshRoleAttr(id, type, m_curSelectLevel);
}

void SummonUIWakeUpPage::RefreshCurrSeleItem(int32_t awakeType) {
  for (WakeUpItem* item : m_awakeUpItems) item->RefreshSelectFrame(awakeType);
}

void SummonUIWakeUpPage::RefreshModel() {
  // The model belongs to the owning window, so it is changed only while the wake-up tab is
  // current. A refresh that reaches this page behind another tab then leaves that tab's model
  // alone.
  if (m_ownerUI == nullptr || m_ownerUI->CurTabType() != EnumSummonUITabType::TYPE_WAKE_UP) return;
  const uint32_t id = SelectedId();
  const auto type = static_cast<uint32_t>(m_curSelectType);
  const ResDef::SummonAwakeConfig* row =
      SummonCfgMgr::Instance().GetSummonAwakeConfig(id, type, ShownLevel(m_curSelectType));
  // ShownLevel is at least 1, so an inactive type previews its level 1 model.
  if (row != nullptr) m_ownerUI->ShowModel(id, row->ModelID, false);
}

// Chooses between the activate button (level 0) and the wear and level-up pair (level 1 or more),
// then fills in the cost. The same cost text and icon go to both button sets, since only one set
// is visible.
void SummonUIWakeUpPage::RefreshState(int32_t awakeType) {
  const uint32_t id = SelectedId();
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(id);
  const auto type = static_cast<uint32_t>(awakeType);
  const uint32_t level = info == nullptr ? 0 : info->GetAwakeUpLevel(type);
  const bool active = level != 0;
  // An unowned summon is never worn, which also keeps info from being read when it is null.
  const bool worn = info != nullptr && static_cast<int32_t>(info->AwakeType()) == m_curSelectType;
  m_btnChange->SetActive(active);
  m_btnUpLv->SetActive(active);
  m_btnActivate->SetActive(!active);
  m_textChangeBtnName->SetText(G::R(worn ? TextDefine::ID_LABEL_UNLOAD : TextDefine::ID_LABEL_SUMMON_WEAR));
  // Looked up with the raw level, so an inactive type reads the level 0 row for its activation
  // cost, while a type at level 3 reads row 3 for its next step.
  const ResDef::SummonAwakeConfig* row = SummonCfgMgr::Instance().GetSummonAwakeConfig(id, type, level);
  if (row == nullptr) return;
  // Remembered for OnCostItem, which has no other way to know which item the clicked icon stands
  // for.
  m_needItemId = row->NeedItemID;
  const std::string cost = SummonCostText(row->NeedItemID, row->NeedItemCnt);
  m_textActivate->SetText(cost);
  m_textUpLv->SetText(cost);
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_needItemId))) {
    UICommonCfg::SetSprite(*m_imgActivateItemIcon, goods->IconName_Man);
    UICommonCfg::SetSprite(*m_imgUpLvItemIcon, goods->IconName_Man);
  }
  RefreshRedDot(id, awakeType);
}

// Sets both dots from one check. They sit with buttons that RefreshState never shows together, so
// there is no need to tell activation from levelling here.
void SummonUIWakeUpPage::RefreshRedDot(uint32_t summonId, int32_t awakeType) {
  const bool red = SummonDataMgr::Instance().CheckSummonAwakeUpCanLvUp(summonId, static_cast<uint32_t>(awakeType));
  m_itemActivateRedPoint->SetActive(red);
  m_itemUpLvRedPoint->SetActive(red);
}

// Shared body of the three attribute lists. The pointer to member picks which array of the row is
// read, and nameTextId supplies the matching label; rows is that list's own widget cache, reused
// between refreshes.
void SummonUIWakeUpPage::RefreshAttrList(std::vector<EquipProTipItem*>& rows, uint32_t summonId, uint32_t awakeType,
                                         uint32_t level, ListOf list, int32_t nameTextId) {
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const ResDef::SummonAwakeConfig* row = cfg.GetSummonAwakeConfig(summonId, awakeType, level);
  if (row == nullptr) return;
  // The row one level up provides the comparison: at level 3 the entries of row 3 are shown
  // against those of row 4. At the last level there is no such row, and Show gets a null pointer
  // and false.
  const ResDef::SummonAwakeConfig* next = cfg.GetSummonAwakeConfig(summonId, awakeType, level + 1);
  AdjustIconNum(rows, kAwakeAttrCount, &m_tfAttrParent->GetTransform(), m_itemProTipItem);
  for (size_t i = 0; i < kAwakeAttrCount; ++i) {
    SummonAttrRow::Show(*rows[i], (row->*list)[i], next == nullptr ? nullptr : &(next->*list)[i], next != nullptr,
                        nameTextId);
  }
}

void SummonUIWakeUpPage::RefreshSummonAttr(uint32_t summonId, uint32_t awakeType, uint32_t level) {
  RefreshAttrList(m_summonAttrListtems, summonId, awakeType, level, &ResDef::SummonAwakeConfig::SummonAttrList,
                  static_cast<int32_t>(TextDefine::ID_LABEL_SUMMON));
}

void SummonUIWakeUpPage::RefreshInheritAttr(uint32_t summonId, uint32_t awakeType, uint32_t level) {
  RefreshAttrList(m_inheritAttrListtems, summonId, awakeType, level, &ResDef::SummonAwakeConfig::InheritAttrList,
                  static_cast<int32_t>(TextDefine::ID_LABEL_INHERIT));
}

void SummonUIWakeUpPage::RefreshRoleAttr(uint32_t summonId, uint32_t awakeType, uint32_t level) {
  RefreshAttrList(m_roleAttrListtems, summonId, awakeType, level, &ResDef::SummonAwakeConfig::RoleAttrList,
                  static_cast<int32_t>(TextDefine::ID_LABEL_ROLE));
}

void SummonUIWakeUpPage::OnChange() {
  const uint32_t id = SelectedId();
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(id);
  if (info == nullptr) return;
  const auto type = static_cast<uint32_t>(m_curSelectType);
  // One button does both jobs: if the selected type is the one worn, it is taken off, otherwise it
  // is put on. This is the same comparison that picks the button's label in RefreshState.
  if (info->AwakeType() == type) {
    SummonNetMgr::Instance().UnWearSummonAwakeReq(id, type);
  } else {
    SummonNetMgr::Instance().WearSummonAwakeReq(id, type);
  }
}

void SummonUIWakeUpPage::OnUpLv() {
  SummonNetMgr::Instance().SummonAwakeUpLvReq(SelectedId(), static_cast<uint32_t>(m_curSelectType));
}

void SummonUIWakeUpPage::OnCostItem() {
  // Zero means no cost item has been set by RefreshState, so there is nothing to show a tip for.
  if (m_needItemId == 0) return;
  EquipItem::SimpleClickFunc(m_needItemId, kTipsPosY, false, ActorHelper::GetItemNum(m_needItemId), true);
}

// Moves by type number, relying on neighbouring children having neighbouring types. The selection
// itself changes only when the centring callback reports the new index.
void SummonUIWakeUpPage::OnLeft() { m_centerOnChild->CenterOnChild(m_curSelectType - 1, true); }

void SummonUIWakeUpPage::OnRight() { m_centerOnChild->CenterOnChild(m_curSelectType + 1, true); }

// ---- SummonUIFairyFurnacePage ----

void SummonUIFairyFurnacePage::ScriptGenerator() {
  Bind(m_textSummonTime, "m_textSummonTime");
  Bind(m_textSummonCount, "m_textSummonCount");
  Bind(m_rectAttrContent, "m_rectAttrContent");
  Bind(m_tfAttrParent, "m_tfAttrParent");
  Bind(m_itemAttr, "m_itemAttr");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_btnWakeUp, "m_btnWakeUp");
  Bind(m_imgBtn, "m_imgBtn");
  Bind(m_textBtnName, "m_textBtnName");
  Bind(m_imgCurrencyIcon, "m_imgCurrencyIcon");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_tfWakeUpRed, "m_tfWakeUpRed");
  Bind(m_textCollect, "m_textCollect");
  Bind(m_imgCollectIcon, "m_imgCollectIcon");
  Bind(m_textPromote, "m_textPromote");
  Bind(m_imgPromoteIcon, "m_imgPromoteIcon");
  OnClick("m_btnWakeUp", &SummonUIFairyFurnacePage::OnWakeUp);
}

void SummonUIFairyFurnacePage::RegisterEvent() {
  AddUIEvent(ISummonUI_Event::RefreshAll, &SummonUIFairyFurnacePage::RefreshAll);
  // Both data events go straight to RefreshStoveAttr, because RefreshAll is empty on this page.
  AddUIEvent(ISummonUI_Event::UpdateSummonStoveData, &SummonUIFairyFurnacePage::RefreshStoveAttr);
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUIFairyFurnacePage::RefreshStoveAttr);
}

void SummonUIFairyFurnacePage::OnCreate() {
  m_itemAttr->SetActive(false);
  // Draws at once from the data already held, without waiting for the first event.
  RefreshStoveAttr();
}

// The pending timer calls back into this page, so it must be stopped before the page goes away.
void SummonUIFairyFurnacePage::OnDestroy() { KillTimer(m_onceTimer); }

void SummonUIFairyFurnacePage::RefreshLayout() {
  // Drops a rebuild still waiting, so several calls within one frame lead to a single rebuild.
  KillTimer(m_onceTimer);
  // Once, at the next frame, as the base page does.
  m_onceTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("SummonUIFairyFurnacePage",
                                                              {this, &SummonUIFairyFurnacePage::RebuildLayout});
}

void SummonUIFairyFurnacePage::RebuildLayout() {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectAttrContent));
}

// This page has no red dot condition; the marker is simply kept hidden at every refresh.
void SummonUIFairyFurnacePage::RefreshRedDot() { m_tfWakeUpRed->SetActive(false); }

void SummonUIFairyFurnacePage::SetButtonGrey(bool grey) {
  // The grey effect is a component added on first use, so the prefab does not need to carry it.
  m_imgBtn->GetNode().GetOrAddComponent<UIImageGray>().SetGray(grey);
}

// Redraws the page from the stove data: title, attribute rows, summon time and count, then
// progress and button. Without a config row for the level, only the title and red dot are updated.
void SummonUIFairyFurnacePage::RefreshStoveAttr() {
  RefreshRedDot();
  const net::CSNotifySummonStoveData& stove = SummonDataMgr::Instance().SummonStoveData();
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_SUMMON__FAIRY_FURNACE_LEVEL, stove.Level));
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const ResDef::SummonStoveConfig* row = cfg.GetSummonStoveConfig(stove.Level);
  if (row == nullptr) return;
  // As on the wake-up page, the next level's row is the comparison and is null at the last level.
  const ResDef::SummonStoveConfig* next = cfg.GetSummonStoveConfig(stove.Level + 1);
  AdjustIconNum(m_attrItems, kStoveAttrCount, &m_tfAttrParent->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < kStoveAttrCount; ++i) {
    SummonAttrRow::Show(*m_attrItems[i], row->StoveAttrList[i], next == nullptr ? nullptr : &next->StoveAttrList[i],
                        next != nullptr, 0);
  }
  m_textSummonTime->SetText(G::R(TextDefine::ID_LABEL_SUMMON__CONTINUE_TIME, row->FightTime));
  m_textSummonCount->SetText(G::R(TextDefine::ID_LABEL_SUMMON__BATTLE_COUNT, row->FightCnt));
  UICommonCfg::SetSprite(*m_imgCurrencyIcon,
                         UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(row->NeedMoneyType)));
  m_textProgress->SetText(G::R("{0}/{1}", stove.LingHuo, row->NeedMoneyCnt));
  // Reaching the cost exactly is enough: 50 of 50 enables the button, while 30 of 50 shows "30/50"
  // on a grey button that cannot be pressed.
  const bool enough = stove.LingHuo >= row->NeedMoneyCnt;
  SetButtonGrey(!enough);
  m_btnWakeUp->SetInteractable(enough);
  // Runs after the button has been set, because it may grey the button again.
  RefreshCollect(row->NeedMoneyType);
}

void SummonUIFairyFurnacePage::RefreshCollect(uint32_t moneyType) {
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const int32_t fight = SummonDataMgr::Instance().FightVal();
  // The collect amount depends on the band that holds the current fight value. Outside every band
  // both texts are hidden and nothing else is touched.
  const ResDef::StoveCollectConfig* band = cfg.GetStoveCollectConfig(static_cast<uint32_t>(fight));
  m_textCollect->GetNode().SetActive(band != nullptr);
  m_textPromote->GetNode().SetActive(band != nullptr);
  if (band == nullptr) return;
  m_textCollect->SetText(G::R(TextDefine::ID_LABEL_SUMMON__COLLECT, std::to_string(band->CollectMoneyCnt)));
  const std::string icon = UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(moneyType));
  UICommonCfg::SetSprite(*m_imgCollectIcon, icon);
  UICommonCfg::SetSprite(*m_imgPromoteIcon, icon);
  const ResDef::StoveCollectConfig* nextBand = cfg.GetNextStoveCollectConfig(static_cast<uint32_t>(fight));
  if (nextBand != nullptr) {
    // Fight value still needed for the next band: with 12000 now and a band starting at 15000, the
    // text shows 3000. Subtracting in 64 bits keeps signed and unsigned values from mixing.
    const int64_t missing = static_cast<int64_t>(nextBand->MinFightVal) - fight;
    m_textPromote->SetText(G::R(TextDefine::ID_LABEL_SUMMON__ATTACK_PROMOTE, missing, nextBand->CollectMoneyCnt));
    return;
  }
  m_textPromote->GetNode().SetActive(false);
  m_textBtnName->SetText(G::R(TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR));
  SetButtonGrey(true);
}

void SummonUIFairyFurnacePage::OnWakeUp() { SummonNetMgr::Instance().SummonStoveUpLvReq(); }

}  // namespace LumoGame
