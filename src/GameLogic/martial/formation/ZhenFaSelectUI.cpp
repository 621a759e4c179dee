/*
 * Builds the scrolling list of formations and handles what a click on a cell does. A data change
 * first rebuilds the window's configuration lists, then redraws the rows from them; an equipment
 * change only redraws. RefreshList hands each cell an id and a callback, and the cell looks up its
 * own configuration and held data. Clicks come back through that callback to the window, which
 * opens the enhance window or sends an activation request. A separate timer controls how long the
 * skip button stays after a new activation.
 */
#include "GameLogic/martial/formation/ZhenFaSelectUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"

namespace LumoGame {

namespace {

constexpr float kActivationSeconds = 5.0f;
constexpr const char* kSelectNameColor = "392D2F";

}  // namespace

// ---- ZhenFaItemStar and ZhenFaStarGroup ----

void ZhenFaItemStar::ScriptGenerator() {
  Bind(m_imgLight, "m_imgLight");
  Bind(m_imgDark, "m_imgDark");
}

// Only the lit image is switched, and IsLight reads the same node back, so the node itself is the
// star's state.
void ZhenFaItemStar::SetLight(bool light) { m_imgLight->SetActive(light); }

bool ZhenFaItemStar::IsLight() const { return m_imgLight->ActiveSelf(); }

void ZhenFaStarGroup::Init(uint32_t maxStar, uint32_t curStar) {
  m_owner.AdjustIconNum(m_stars, maxStar, &m_parent.GetTransform(), &m_itemStar);
  // The smaller of the two counts is the limit: with maxStar 5, a curStar of 3 lights indexes 0 to
  // 2, and a curStar of 7 lights all five.
  for (size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->SetLight(i < std::min(maxStar, curStar));
}

// ---- ZhenFaSelectItem ----

void ZhenFaSelectItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goEffect, "m_goEffect");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_imgNameBg, "m_imgNameBg");
  Bind(m_textName, "m_imgNameBg/m_textName");
  Bind(m_goPower, "m_goPower");
  Bind(m_textPower, "m_goPower/m_textPower");
  Bind(m_goLockCondition, "m_goLockCondition");
  Bind(m_imgLock, "m_goLockCondition/m_imgLock");
  Bind(m_textUnLock, "m_goLockCondition/m_textUnLock");
  Bind(m_goRedPoint, "m_goRedPoint");
  OnClick("Item", &ZhenFaSelectItem::OnClickItem);
}

void ZhenFaSelectItem::BindMemberProperty() {
  engine::Node& star = Require("m_goStars/m_itemStar");
  // The template sits under the same parent as the stars, so it is hidden to keep it from showing
  // as an extra one.
  star.SetActive(false);
  m_starGroup = std::make_unique<ZhenFaStarGroup>(*this, Require("m_goStars"), star);
  m_effectSortingLayer = &m_goEffect->GetOrAddComponent<UIEffectSortingLayer>();
  // The effect is made once under the red point node; later refreshes only switch that node, which
  // hides or shows the effect with it.
  if (auto* dot =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedPoint->GetTransform())) {
    AddUIEffect(dot);
  }
  m_goRedPoint->SetActive(false);
}

void ZhenFaSelectItem::OnDestroy() { DestroyEffect(); }

// Called again on the same cell at every list refresh, so the id, configuration and callback are
// all replaced before drawing. With no configuration for the id, RefreshView returns at once and
// the cell ignores clicks.
void ZhenFaSelectItem::Init(uint32_t zhenFaId, ClickCallback callback) {
  m_zhenFaId = zhenFaId;
  m_config = ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(zhenFaId);
  m_callback = std::move(callback);
  RefreshView();
}

void ZhenFaSelectItem::RefreshView() {
  if (m_config == nullptr) return;
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  UICommonCfg::SetSprite(*m_imgIcon, m_config->Icon);
  m_textName->SetText(m_config->Name);
  // Lit for either reason: the formation can be activated now, or the data manager reports
  // something to do for it.
  m_goRedPoint->SetActive(data.IsReachActiveCondition(m_zhenFaId) || data.IsShowRedOnSelectPageItem(m_zhenFaId));
  const uint32_t maxStar = ZhenFaConfigMgr::Instance().GetMaxStar(m_zhenFaId);
  if (held != nullptr) {
    m_goLockCondition->SetActive(false);
    m_starGroup->Init(maxStar, held->StarLevel);
    m_goPower->SetActive(true);
    m_textPower->SetText(std::to_string(held->FightVal));
    if (held->WakeUpLevel > 0) {
      m_imgIcon->GetNode().SetActive(false);
      ShowWakeUpEffect(held->WakeUpLevel);
    } else {
      m_imgIcon->GetNode().SetActive(true);
    }
    SetGray(false);
    return;
  }
  m_goPower->SetActive(false);
  // A formation not held still shows its full number of stars, all dark.
  m_starGroup->Init(maxStar, 0);
  m_imgIcon->GetNode().SetActive(true);
  SetGray(true);
  // Once the condition is met the lock text goes away, but the cell stays grey until the formation
  // is actually held.
  if (data.IsReachActiveCondition(m_zhenFaId)) {
    m_goLockCondition->SetActive(false);
  } else {
    m_textUnLock->SetText(m_config->UnlockText);
    if (!m_config->UnlockText.empty()) m_goLockCondition->SetActive(true);
  }
}

void ZhenFaSelectItem::SetGray(bool isLock) {
  for (engine::ui::Image* image : {m_imgBg, m_imgIcon, m_imgNameBg, m_imgLock}) UISpriteHelper::SetGray(*image, isLock);
  // Set in both states, so the name has the same colour whether or not the cell is grey.
  m_textName->SetColor(UICommonCfg::ParseColor(kSelectNameColor));
  m_goEffect->SetActive(!isLock);
}

void ZhenFaSelectItem::ShowWakeUpEffect(uint32_t wakeUpLevel) {
  // Refreshes repeat for the same cell, so the old effect goes first; otherwise effects would pile
  // up under m_goEffect.
  DestroyEffect();
  const ResDef::ZhenFaWakeUpConfig* row = ZhenFaConfigMgr::Instance().GetZhenFaWakeUpConfig(m_zhenFaId, wakeUpLevel);
  // The wake-up row supplies the effect id and the effect table supplies the path; a missing row
  // at either step ends without an effect.
  const ResDef::CommonEffectConfig* effect =
      row == nullptr ? nullptr : CommonEffectConfigMgr::Instance().GetCommonEffectConfig(row->BevelEffectID);
  if (effect == nullptr) return;
  m_effectGo = UIEffectHelper::CreateUIEffectGo(effect->EffectPath, &m_goEffect->GetTransform(), m_effectSortingLayer);
  if (m_effectGo == nullptr) return;
  m_effectGo->AddUIParticleMaskBehaviour();
  m_effectGo->CheckClipEffect();
}

void ZhenFaSelectItem::DestroyEffect() {
  // The effect is tested for being alive before it is destroyed, and the pointer is cleared either
  // way so that no later call uses it.
  if (UIEffectHelper::IsAlive(m_effectGo)) UIEffectHelper::DestroyGoUiEffect(m_effectGo);
  m_effectGo = nullptr;
}

void ZhenFaSelectItem::OnClickItem() {
  if (m_config != nullptr && m_config->IsHide != 1 && m_callback) m_callback(m_zhenFaId);
}

bool ZhenFaSelectItem::RedShown() const { return m_goRedPoint->ActiveSelf(); }
bool ZhenFaSelectItem::LockShown() const { return m_goLockCondition->ActiveSelf(); }
bool ZhenFaSelectItem::PowerShown() const { return m_goPower->ActiveSelf(); }

// ---- ZhenFaSelectItemGroup ----

void ZhenFaSelectItemGroup::BindMemberProperty() {
  engine::Node& root = Require("itemRoot");
  auto& tf = root.GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    // A child that yields no widget is left out, so Count() can be lower than the number of
    // children and later cells move down an index.
    if (auto* cell = CreateWidget<ZhenFaSelectItem>(&tf.GetChild(i)->GetNode())) m_zhenFaSelectItemList.push_back(cell);
  }
}

ZhenFaSelectItem* ZhenFaSelectItemGroup::GetItem(int32_t i) const {
  // An index out of range gives null, which makes ShowItem and HideItem do nothing.
  return i >= 0 && i < Count() ? m_zhenFaSelectItemList[static_cast<size_t>(i)] : nullptr;
}

void ZhenFaSelectItemGroup::ShowItem(int32_t i) {
  if (auto* cell = GetItem(i)) cell->gameObject()->SetActive(true);
}

void ZhenFaSelectItemGroup::HideItem(int32_t i) {
  if (auto* cell = GetItem(i)) cell->gameObject()->SetActive(false);
}

// ---- ZhenFaSelectUI ----

void ZhenFaSelectUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_tfContent, "m_rectContainer/m_goScroll/Viewport/m_tfContent");
  Bind(m_itemGroup, "m_goTemplates/m_itemGroup");
  Bind(m_btnSkipAnim, "m_btnSkipAnim");
  OnClick("m_rectContainer/m_btnClose", &ZhenFaSelectUI::Close);
  OnClick("m_rectContainer/m_btnDetail", &ZhenFaSelectUI::OnClickDetail);
  OnClick("m_btnSkipAnim", &ZhenFaSelectUI::EndActivation);
}

void ZhenFaSelectUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  m_btnSkipAnim->SetActive(false);
}

void ZhenFaSelectUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaSelectUI::OnDataChange);
  AddUIEvent(IZhenFaUI_Event::NewZhenFaActive, &ZhenFaSelectUI::OnNewZhenFaActive);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ZhenFaSelectUI::RefreshList);
}

void ZhenFaSelectUI::OnCreate() { OnDataChange(); }

// Stops a pending EndActivation from being called on a window that is gone.
void ZhenFaSelectUI::OnDestroy() { KillTimer(m_updateAnimTimer); }

void ZhenFaSelectUI::OnDataChange() {
  // Must come before RefreshList, which reads the list rebuilt here.
  RebuildData();
  RefreshList();
}

void ZhenFaSelectUI::RebuildData() {
  m_zhenFaBaseConfigList.clear();
  for (const auto* row : ZhenFaConfigMgr::Instance().ZhenFaBaseConfigs()) {
    if (row->IsHide != 1) m_zhenFaBaseConfigList.push_back(row);
  }
  m_showList.clear();
  for (const auto* row : m_zhenFaBaseConfigList) {
    // Walks the already filtered list, so the held formations keep table order and contain no
    // hidden ones.
    if (ZhenFaDataMgr::Instance().GetZhenFaData(row->ZhenFaID) != nullptr) m_showList.push_back(row);
  }
  ZhenFaDataMgr::Instance().SetZhenFaShowList(m_showList);
}

void ZhenFaSelectUI::RefreshList() {
  const size_t count = m_zhenFaBaseConfigList.size();
  // Rounds up to whole rows: 5 formations at 2 per row give (5 + 1) / 2 = 3 rows, and none give 0.
  AdjustIconNum(m_rows, (count + kCellsPerRow - 1) / kCellsPerRow, &m_tfContent->GetTransform(), m_itemGroup);
  for (size_t r = 0; r < m_rows.size(); ++r) {
    for (int32_t c = 0; c < kCellsPerRow; ++c) {
      const size_t i = r * kCellsPerRow + static_cast<size_t>(c);
      ZhenFaSelectItem* cell = m_rows[r]->GetItem(c);
      if (cell == nullptr) continue;
      if (i >= count) {
        // With 5 formations the last row's second cell has index 5 and no entry; it may have been
        // visible before, so it is hidden.
        m_rows[r]->HideItem(c);
        continue;
      }
      // The callback captures this window, so it must not be called after the window is destroyed.
      cell->Init(m_zhenFaBaseConfigList[i]->ZhenFaID, [this](uint32_t id) { OnClickZhenFa(id); });
      m_rows[r]->ShowItem(c);
    }
  }
}

void ZhenFaSelectUI::OnClickZhenFa(uint32_t zhenFaId) {
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  if (data.GetZhenFaData(zhenFaId) != nullptr) {
    if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaEnhanceUI(zhenFaId);
  } else if (data.IsReachActiveCondition(zhenFaId)) {
    ZhenFaNetMgr::Instance().ZhenFaActivateReq(zhenFaId);
  }
}

void ZhenFaSelectUI::OnNewZhenFaActive(uint32_t) {
  // Restarts the wait: a second activation 3 seconds after the first keeps the button until second
  // 8, not second 5.
  KillTimer(m_updateAnimTimer);
  m_updateAnimTimer = AddTimer(kActivationSeconds, &ZhenFaSelectUI::EndActivation);
  m_btnSkipAnim->SetActive(true);
}

// Reached from both the timer and the skip button, so it hides the button and stops the timer
// whichever came first.
void ZhenFaSelectUI::EndActivation() {
  m_btnSkipAnim->SetActive(false);
  KillTimer(m_updateAnimTimer);
}

void ZhenFaSelectUI::OnClickDetail() {
  if (auto* ui = GameEvent::Get<IZhenFaUI>()) ui->ShowZhenFaRuleUI(1);
}

ZhenFaSelectItem* ZhenFaSelectUI::CellOf(uint32_t zhenFaId) const {
  for (ZhenFaSelectItemGroup* row : m_rows) {
    for (int32_t c = 0; c < row->Count(); ++c) {
      ZhenFaSelectItem* cell = row->GetItem(c);
      // Hidden cells are passed over because a spare cell keeps the id of the formation it last
      // showed.
      if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->ZhenFaId() == zhenFaId) return cell;
    }
  }
  return nullptr;
}

bool ZhenFaSelectUI::SkipShown() const { return m_btnSkipAnim->ActiveSelf(); }

}  // namespace LumoGame
