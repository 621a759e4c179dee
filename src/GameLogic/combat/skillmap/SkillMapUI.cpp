/*
 * Draws the catalogue window with its two tabs, and the detail and rules windows. SkillMapUI
 * creates a page when its tab is first chosen and afterwards only hides and shows it. SkillMapPage
 * keeps one row per set, while SkillCustomPage keeps rows only near the visible part and recycles
 * the others through two pools. Row places and the unfolded set live in SkillMapDataMgr, so clicks
 * change that state first and then raise an event that makes the page lay itself out again. Swaps
 * and activations go to the server, and the rows change when its push raises RefreshCutomShow.
 */
#include "GameLogic/combat/skillmap/SkillMapUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/SkillGroup.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A row of the text table by number: the chapter's name and a level's place in it.
constexpr auto kChapterStageText = static_cast<ResDef::TextDefine>(21410001);

constexpr uint32_t kRedDotEffect = 8;
constexpr uint32_t kCustomFunc = static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_PET_GROUPCUSTOM);
constexpr const char* kTitleOn = "EADDB2";
constexpr const char* kTitleOff = "8F7B63";
// How far above or below the view a row may lie before RefreshShow gives it back to its pool.
constexpr float kBand = 2000;
// Added to the background of an unfolded set beyond the height of its group rows.
constexpr float kBgExtra = 120;

SkillMapDataMgr& Store() { return SkillMapDataMgr::Instance(); }

void AddRedDotEffect(UIWindowBase& owner, engine::Node* node) {
  if (node == nullptr) return;
  // The effect hangs below the dot's node, so it shows and hides with the dot; the owner is told
  // of it through AddUIEffect.
  if (UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &node->GetTransform())) {
    owner.AddUIEffect(effect);
  }
}

// The group a set shows: the one in use once the server has sent the set.
uint32_t ShownGroup(uint32_t setId, uint32_t fallback) {
  // A set the server has not sent is still locked, so the caller's fallback, usually the set's
  // first group, fills its row.
  const net::CSSkillGroupSetData* set = Store().FindGroupSet(setId);
  return set ? set->CurGroupID : fallback;
}

}  // namespace

// ---- tabs ----

void SkillMapTapItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_goRedDot, "m_goRedDot");
}

void SkillMapTapItem::OnCreate() {
  AddRedDotEffect(*this, m_goRedDot);
  // Pushes from the server end in this event, so the dot follows unlocks and activations while the
  // window is open.
  GameEvent::AddListener(ISkillMapUI_Event::RefreshCutomShow.Id(), this, &SkillMapTapItem::RefreshRedDot);
}

void SkillMapTapItem::Init(SkillMapTabType tapType) {
  m_tapType = tapType;
  m_textTitle->SetText(G::R(tapType == SkillMapTabType::SkillCustom ? TextDefine::ID_SkillMap_CustomGroup
                                                                    : TextDefine::ID_SkillMap_SkillMap));
  // RefreshRedDot reads m_tapType, so the type has to be stored first.
  RefreshRedDot();
}

void SkillMapTapItem::RefreshRedDot() {
  // The event can reach a tab that has no game object; there is nothing to draw then.
  if (gameObject() == nullptr) return;
  // IsCustomRedDotShown is also false while the custom function is closed, so the dot never points
  // to a tab that OnClickTap would refuse.
  m_goRedDot->SetActive(m_tapType == SkillMapTabType::SkillCustom && Store().IsCustomRedDotShown());
}

// Called on every tab with the chosen type, not just on the clicked one; each compares it with its
// own type, so the tab chosen before loses its highlight.
void SkillMapTapItem::OnClick(SkillMapTabType selectedType) {
  m_textTitle->SetColor(UICommonCfg::ParseColor(selectedType == m_tapType ? kTitleOn : kTitleOff));
}

// ---- set rows ----

void SkillItemGroup::ScriptGenerator() {
  Bind(m_tfrootItem, "m_tfrootItem");
  Bind(m_tfUnLcok, "m_tfUnLcok");
  Bind(m_textUnLock, "m_tfUnLcok/m_textUnLock");
}

// Fills the row for a group and may be called again for another one: the three cards are created
// once and then only refilled. An unknown group id leaves the cards as they were, and StateShow
// returns at once because data is null.
void SkillItemGroup::Init(uint32_t groupId) {
  data = SkillMapConfigMgr::Instance().GetGroupSkillBank(groupId);
  if (data != nullptr) {
    for (SkillShowEnum value :
         {SkillShowEnum::InitiativeSkill, SkillShowEnum::PassivitySkill, SkillShowEnum::UltimateSkill}) {
      // A reference into the map, so a new card is stored by the assignment below. If creation
      // fails the entry stays null and the next Init tries again.
      ItemSkill*& card = m_skillItems[value];
      if (card == nullptr) card = CreateWidgetByType<ItemSkill>(&m_tfrootItem->GetTransform(), true);
      if (card != nullptr) card->RefreShow(value, *data);
    }
  }
  StateShow();
}

ItemSkill* SkillItemGroup::Card(SkillShowEnum value) const {
  auto found = m_skillItems.find(value);
  return found == m_skillItems.end() ? nullptr : found->second;
}

void SkillItemGroup::StateShow() {
  if (data == nullptr) return;
  // The store answers only Activation or DotActivate, so exactly one of the unlock notice and the
  // cards is visible.
  const GrouDataState state = Store().GetGroupSetDataState(data->GroupSetID);
  const bool locked = state == GrouDataState::DotActivate;
  if (locked) m_textUnLock->SetText(G::R(TextDefine::ID_SkillMap_LevelUnlock, GetUnLockText()));
  m_tfUnLcok->SetActive(locked);
  m_tfrootItem->SetActive(state == GrouDataState::Activation);
}

// Follows the tables from the group's set to the level that unlocks it and on to that level's
// chapter. A missing link anywhere gives an empty text.
std::string SkillItemGroup::GetUnLockText() const {
  const auto* set = data ? SkillMapConfigMgr::Instance().GroupSetIDGetGroupUnlock(data->GroupSetID) : nullptr;
  const auto* level = set ? LevelCfgMgr::Instance().GetLevelCfg(set->UnlockPassLevelID) : nullptr;
  const auto* chapter = level ? LevelCfgMgr::Instance().GetChapterCfg(level->ChapterID) : nullptr;
  if (chapter == nullptr) return {};
  // The chapter and the level's place in it ("Bamboo road stage 3"), a display text of the text table.
  return G::R(kChapterStageText, chapter->Name, level->Sort);
}

void SkillCustomItemGroup::ScriptGenerator() {
  SkillItemGroup::ScriptGenerator();
  Bind(m_rectbg, "m_rectbg");
  Bind(m_tfBG, "m_rectbg/m_tfBG");
  Bind(m_tfDrop, "m_rectbg/m_tfBG/m_tfDrop");
  Bind(m_tfDropText, "m_rectbg/m_tfBG/m_tfDropText");
  Bind(m_goRedDot, "m_goRedDot");
  OnClick("m_rectbg/m_tfBG/m_btnDropGroup", &SkillCustomItemGroup::OnClickDrop);
}

void SkillCustomItemGroup::OnCreate() { AddRedDotEffect(*this, m_goRedDot); }

void SkillCustomItemGroup::StateShow() {
  SkillItemGroup::StateShow();
  if (data == nullptr) return;
  // The drop button lies below m_tfBG, so hiding it for a locked set also keeps that set from
  // being unfolded.
  m_tfBG->SetActive(Store().GetGroupSetDataState(data->GroupSetID) == GrouDataState::Activation);
  m_goRedDot->SetActive(Store().GetCustomGroupIsRed(data->GroupSetID));
}

// Takes the height of the unfolded group rows, or 0 for a folded set. The new height is counted
// from m_rectbgSizeY and not from the present size, so repeated calls do not add up: 452.5 gives
// m_rectbgSizeY + 572.5 each time.
void SkillCustomItemGroup::SetBgSize(float sizeY) {
  const bool unfolded = sizeY != 0;
  m_tfDropText->SetActive(unfolded);
  m_tfDrop->GetTransform().SetLocalRotation(engine::rotation::AngleAxis(unfolded ? 180.0f : 0.0f, {0, 0, 1}));
  const engine::Vec2 size = m_rectbg->SizeDelta();
  m_rectbg->SetSizeDelta({size.x, unfolded ? m_rectbgSizeY + sizeY + kBgExtra : m_rectbgSizeY});
}

float SkillCustomItemGroup::BgHeight() const { return m_rectbg->SizeDelta().y; }

// Keeps at most one set unfolded. A click on a folded page opens the set, a click on the open set
// folds it, and a click on another set moves the unfolding there. OnCutomUnfold then makes the
// page lay out its rows and, if a set is open, scroll to it.
void SkillCustomItemGroup::OnClickDrop() {
  SkillMapDataMgr& data = Store();
  const auto index = static_cast<int32_t>(m_setIndex);
  if (!data.isUnfold) {
    data.UnfoldIndex = index;
    data.isUnfold = true;
  } else {
    // UnfoldIndex keeps its value when a set is folded: ReturnUnfoldedChildren needs it to find
    // the group rows that have to disappear.
    data.isUnfold = false;
    if (data.UnfoldIndex != index) {
      // Has to run while UnfoldIndex still names the old set. If set 0 is open and set 2 is
      // clicked, this refresh puts away the group rows of set 0; once the index is 2, the page
      // would no longer look for them.
      if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->RefreshCutomShow();
      data.UnfoldIndex = index;
      data.isUnfold = true;
    }
  }
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->OnCutomUnfold();
}

void SkillCustomChildItemGroup::ScriptGenerator() {
  SkillItemGroup::ScriptGenerator();
  Bind(m_tfUse, "m_tfUse");
  Bind(m_btnChange, "m_btnChange");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_goActiveCost, "m_btnActive/m_goActiveCost");
  Bind(m_textActive, "m_btnActive/m_goActiveCost/m_textActive");
  Bind(m_imgActiveIcon, "m_btnActive/m_goActiveCost/m_imgActiveIcon");
  Bind(m_textLevel, "m_btnActive/m_textLevel");
  Bind(m_goRedDot, "m_btnActive/m_goRedDot");
  OnClick("m_btnChange", &SkillCustomChildItemGroup::OnClickChange);
  OnClick("m_btnActive", &SkillCustomChildItemGroup::OnClickActive);
}

void SkillCustomChildItemGroup::OnCreate() { AddRedDotEffect(*this, m_goRedDot); }

// Shows one of three things for an unlocked set: the mark of the group in use, the change button
// or the activate button. With the state None all three are hidden. The cost, level text and red
// dot lie below the activate button, so they are filled in any state but seen only with that
// button.
void SkillCustomChildItemGroup::StateShow() {
  SkillItemGroup::StateShow();
  if (data == nullptr) return;
  const CustomChildSkillState state = Store().GetGroupDataState(data->GroupSetID, data->GroupID);
  m_tfUse->SetActive(state == CustomChildSkillState::Using);
  m_btnChange->SetActive(state == CustomChildSkillState::Replaceble);
  m_btnActive->SetActive(state == CustomChildSkillState::Activate);
  // The same two types that the store's red-dot rule counts as activation by items; both places
  // have to agree, or the dots on the set and on its group would differ.
  if (data->ActiveType == 2 || data->ActiveType == 4) {
    m_goActiveCost->SetActive(true);
    m_textLevel->GetNode().SetActive(false);
    const PlayerData* player = CurPlayerData();
    const uint32_t have = player ? player->GetItemNum(data->ActiveParam[0]) : 0;
    const uint32_t need = data->ActiveParam[1];
    // The count owned turns red when it is too small and green otherwise: with 3 of 5 items the
    // text reads 3/5 with a red 3.
    const char* inner = have < need ? "#cb3646" : "#418B01";
    m_textActive->SetText("<color=#02802f><color=" + std::string(inner) + ">" + std::to_string(have) + "</color>/" +
                          std::to_string(need) + "</color>");
    if (have >= need) isActive = true;
    const BootyBaseShowData cost =
        BootyHelper::GetBaseShowData(static_cast<int32_t>(data->ActiveParam[0]), static_cast<int32_t>(need), 1);
    // With no icon name the image keeps the sprite it has.
    if (!cost.Icon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgActiveIcon, cost.Icon);
    m_goRedDot->SetActive(have >= need);
  } else if (data->ActiveType == 3) {
    // This type has no item cost, so the stage that unlocks the set is shown in place of the
    // count.
    m_textLevel->SetText(GetUnLockText());
    m_textLevel->GetNode().SetActive(true);
    m_goActiveCost->SetActive(false);
  } else {
    m_goRedDot->SetActive(false);
  }
}

void SkillCustomChildItemGroup::OnClickChange() {
  // Nothing changes on screen yet; the row is redrawn when the server's push arrives.
  if (data != nullptr) SkillMapNetMgr::Instance().SwapSkillGroupReq(data->GroupID);
}

// Once the row has seen enough items it keeps asking; a refusal comes back from the server as a tip.
void SkillCustomChildItemGroup::OnClickActive() {
  if (!isActive) {
    // The tip is shown locally and no request is sent.
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_SkillMap_DotActivate));
    return;
  }
  if (data != nullptr) SkillMapNetMgr::Instance().SkillGroupActiveReq(data->GroupID);
}

// ---- the catalogue page ----

void SkillMapPage::ScriptGenerator() {
  Bind(m_tfWeaponRoot, "m_tfWeaponRoot");
  Bind(m_tfBaseRoot, "m_tfBaseRoot");
}

void SkillMapPage::RegisterEvent() { AddUIEvent(ISkillMapUI_Event::RefreshCutomShow, &SkillMapPage::RecefShow); }

void SkillMapPage::ShowPage(const engine::Node* rowTemplate) {
  gameObject()->SetActive(true);
  // Stored before the refresh, which does nothing without a template; for the same reason an event
  // that comes before the first ShowPage is ignored.
  m_itemGroup = rowTemplate;
  RecefShow();
}

void SkillMapPage::ConcealPage() { gameObject()->SetActive(false); }

void SkillMapPage::RecefShow() {
  if (m_itemGroup == nullptr) return;
  Fill(Store().GetAllWeaponSkillData(), *m_tfWeaponRoot, m_skillWeaponItmGroup);
  Fill(Store().GetAllBaseSkillData(), *m_tfBaseRoot, m_skillBaseItmGroup);
}

void SkillMapPage::Fill(const lumo::OrderedMap<uint32_t, const ResDef::GroupSkillBankConfig*>& groups,
                        engine::Node& root, std::map<uint32_t, SkillItemGroup*>& rows) {
  for (const auto& [groupId, row] : groups) {
    // Rows are keyed by set while the incoming map is keyed by the set's first group. When the
    // player swaps groups the set therefore keeps its row, and Init fills it with the group now in
    // use.
    SkillItemGroup*& shown = rows[row->GroupSetID];
    if (shown == nullptr) shown = CreateWidgetByPrefab<SkillItemGroup>(*m_itemGroup, &root.GetTransform());
    if (shown != nullptr) shown->Init(ShownGroup(row->GroupSetID, groupId));
  }
}

// ---- the custom page ----

void SkillCustomPage::ScriptGenerator() {
  Bind(m_scroll, "m_scroll");
  Bind(m_rectContentCustom, "m_scroll/Viewport/m_rectContentCustom");
  Bind(m_itemCutomGroup, "m_itemCutomGroup");
  Bind(m_itemChild, "m_itemChild");
  // Both nodes serve only as templates. Rows made from them are switched on in CreatOneInfo and
  // CreatOneChildInfo.
  m_itemCutomGroup->SetActive(false);
  m_itemChild->SetActive(false);
  // Rows are placed by their top edge, at distances below the content's top.
  m_rectContentCustom->SetPivot({0.5f, 1.0f});
}

void SkillCustomPage::RegisterEvent() {
  AddUIEvent(ISkillMapUI_Event::RefreshCutomShow, &SkillCustomPage::OnRefreshCutomShow);
  // A change of equipment runs the same full refresh as a push.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SkillCustomPage::OnRefreshCutomShow);
  AddUIEvent(ISkillMapUI_Event::OnCutomUnfold, &SkillCustomPage::MovePosIndex);
  if (auto* scroll = m_scroll->GetComponent<engine::ui::ScrollRect>()) {
    // Scrolling moves the content as a whole, so rows keep their places in it; the pass only
    // creates rows that come near and puts away those that are far off.
    scroll->OnValueChanged().AddListener({this, [this](engine::Vec2) { RefreshAllCustomShow(false); }});
  }
}

void SkillCustomPage::ShowPage() {
  gameObject()->SetActive(true);
  // The content gets its height before any row is placed in it.
  RecefSize();
  RefreshAllCustomShow(false);
}

void SkillCustomPage::ConcealPage() { gameObject()->SetActive(false); }

void SkillCustomPage::RecefSize() {
  const engine::Vec2 size = m_rectContentCustom->SizeDelta();
  m_rectContentCustom->SetSizeDelta({size.x, Store().CountAllSize()});
}

// Puts the group rows of the set named by UnfoldIndex back into the pool, whether or not it is
// still unfolded. RefreshAllCustomShow visits group rows only while their set is unfolded, so
// without this step they would stay on screen after folding.
void SkillCustomPage::ReturnUnfoldedChildren() {
  if (Store().UnfoldIndex < 0) return;
  for (auto& [setId, info] : Store().GetCutomnData()) {
    if (static_cast<int32_t>(info.m_index) != Store().UnfoldIndex) continue;
    for (auto& [groupId, child] : info.m_childData) RecefOneChildInfo(setId, groupId);
  }
}

// The full refresh: size, then group rows away, then all rows placed again. Group rows of a set
// that is still unfolded are made anew by the last step, so they also take up their new state.
void SkillCustomPage::OnRefreshCutomShow() {
  if (gameObject() == nullptr) return;
  RecefSize();
  ReturnUnfoldedChildren();
  RefreshAllCustomShow(true);
}

void SkillCustomPage::RefreshAllCustomShow(bool reposition) {
  SkillMapDataMgr& data = Store();
  // RefreshShow changes the entries of this map but adds and removes none, so the loop may go on
  // over it.
  for (auto& [setId, info] : data.GetCutomnData()) {
    const auto index = static_cast<int32_t>(info.m_index);
    RefreshShow(index, -1, reposition);
    if (!data.isUnfold || index != data.UnfoldIndex) continue;
    for (auto& [groupId, child] : info.m_childData) RefreshShow(index, static_cast<int32_t>(child.m_index), reposition);
  }
}

void SkillCustomPage::PlaceRow(UIWindowBase& row, int32_t index, int32_t childIndex) {
  // CountNowPos measures to a row's top edge, so the pivot has to be at the top; x and z stay as
  // they are.
  if (auto* rect = row.rectTransform()) rect->SetPivot({0.5f, 1.0f});
  engine::Transform& transform = row.gameObject()->GetTransform();
  engine::Vec3 position = transform.LocalPosition();
  position.y = Store().CountNowPos(index, childIndex).y;
  transform.SetLocalPosition(position);
}

// Brings one row up to date: childIndex -1 means the set's own row, otherwise a group row of that
// set. It corrects the group shown, drops the row if it is far from the view, and otherwise
// creates, moves and redraws it as needed. An index that no set has is ignored, which covers the
// gaps left by empty sets.
void SkillCustomPage::RefreshShow(int32_t index, int32_t childIndex, bool reposition) {
  SkillMapDataMgr& data = Store();
  auto& sets = data.GetCutomnData();
  auto found = std::find_if(sets.begin(), sets.end(),
                            [&](const auto& entry) { return static_cast<int32_t>(entry.second.m_index) == index; });
  if (found == sets.end()) return;
  const uint32_t setId = found->first;
  SkillMapCustomGroupInfo& info = found->second;
  const float viewHeight = m_scroll->GetComponent<engine::ui::RectTransform>()->Size().y;
  const engine::Vec2 pos = data.CountNowPos(index, childIndex);
  // The place is given in the content's space, which moves when scrolled. Going through world
  // space into the scroll node's space gives the height relative to the view.
  const engine::Vec3 world = m_rectContentCustom->GetNode().GetTransform().TransformPoint({pos.x, pos.y, 0});
  const float c = m_scroll->GetTransform().InverseTransformPoint(world).y;
  // The server may have put another group in use since the row was filled. This runs before the
  // distance check, so m_info is right even for a set that has no row at the moment.
  if (const auto* set = data.FindGroupSet(setId); set && info.m_info && set->CurGroupID != info.m_info->GroupID) {
    info.m_info = SkillMapConfigMgr::Instance().GetGroupSkillBank(set->CurGroupID);
    if (info.isCreat && info.m_obj) info.m_obj->Init(set->CurGroupID);
  }
  SkillMapCustomGroupIChildInfo* child = nullptr;
  if (childIndex >= 0) {
    for (auto& [groupId, entry] : info.m_childData) {
      if (static_cast<int32_t>(entry.m_index) == childIndex) child = &entry;
    }
    if (child == nullptr || child->m_info == nullptr) return;
  }
  const uint32_t groupId = child ? child->m_info->GroupID : 0;
  // Heights grow upwards. With a view 1200 high a row is kept from 2000 down to -3200: one at
  // -3100 stays and one at -3300 is put away. The view's height is part of the lower bound because
  // rows are measured by their top edge.
  if (c > kBand || c < -kBand - viewHeight) {
    // Both calls return at once for a row that was not created, so distant rows cost little at
    // each scroll step.
    child ? RecefOneChildInfo(setId, groupId) : RecefOneInfo(setId);
    return;
  }
  if (child == nullptr) {
    if (!info.isCreat) {
      CreatOneInfo(setId);
    } else if (reposition) {
      // Needed only when the unfolding may have changed; a row just created has already been
      // placed by CreatOneInfo.
      PlaceRow(*info.m_obj, index, -1);
    }
    const bool unfolded = data.isUnfold && data.UnfoldIndex == index;
    // Set at each pass, since a row from the pool may still have the background of an unfolded
    // set. The cast holds because CreatOneInfo stores only this type for set rows.
    static_cast<SkillCustomItemGroup*>(info.m_obj)->SetBgSize(unfolded ? data.CountUnfoldSize() : 0);
    info.m_obj->RefreshShow();
    return;
  }
  if (!child->isCreat) {
    CreatOneChildInfo(setId, groupId);
  } else if (reposition) {
    PlaceRow(*child->m_obj, index, childIndex);
  }
  child->m_obj->RefreshShow();
}

// Gives a set its row, taken from the pool if one waits there and otherwise copied from the
// template. The row has to be filled completely, as a pooled one still shows the set it served
// before.
void SkillCustomPage::CreatOneInfo(uint32_t setId) {
  SkillMapCustomGroupInfo& info = Store().GetCutomnData().At(setId);
  info.isCreat = true;
  SkillCustomItemGroup* row = nullptr;
  if (!m_Obj.empty()) {
    row = m_Obj.front();
    m_Obj.pop_front();
  } else {
    row = CreateWidgetByPrefab<SkillCustomItemGroup>(*m_itemCutomGroup, &m_rectContentCustom->GetNode().GetTransform());
  }
  if (row == nullptr) return;
  // OnClickDrop unfolds by this index, so a reused row would open its former set without it.
  row->SetSetIndex(info.m_index);
  row->Init(ShownGroup(setId, info.m_info ? info.m_info->GroupID : 0));
  // Pooled rows were hidden by RecefOneInfo and the template itself is hidden, so the row has to
  // be switched on in both cases.
  row->gameObject()->SetActive(true);
  info.m_obj = row;
  PlaceRow(*row, static_cast<int32_t>(info.m_index), -1);
}

void SkillCustomPage::CreatOneChildInfo(uint32_t setId, uint32_t groupId) {
  SkillMapCustomGroupInfo& info = Store().GetCutomnData().At(setId);
  SkillMapCustomGroupIChildInfo& child = info.m_childData.At(groupId);
  child.isCreat = true;
  SkillCustomChildItemGroup* row = nullptr;
  if (!m_chilObj.empty()) {
    row = m_chilObj.front();
    m_chilObj.pop_front();
  } else {
    row = CreateWidgetByPrefab<SkillCustomChildItemGroup>(*m_itemChild, &m_rectContentCustom->GetNode().GetTransform());
  }
  if (row == nullptr) return;
  // A group row shows its own group, not the one in use as a set row does.
  row->Init(groupId);
  row->gameObject()->SetActive(true);
  child.m_obj = row;
  // Entered here and erased in RecefOneChildInfo, so the map names only group rows that are on the
  // page.
  m_childItemGroup[groupId] = row;
  PlaceRow(*row, static_cast<int32_t>(info.m_index), static_cast<int32_t>(child.m_index));
}

// Hides the set's row and keeps it for reuse instead of destroying it. Clearing both isCreat and
// m_obj matters, because the row may soon belong to another set.
void SkillCustomPage::RecefOneInfo(uint32_t setId) {
  SkillMapCustomGroupInfo& info = Store().GetCutomnData().At(setId);
  if (!info.isCreat) return;
  info.isCreat = false;
  if (auto* row = static_cast<SkillCustomItemGroup*>(info.m_obj)) {
    row->gameObject()->SetActive(false);
    m_Obj.push_back(row);
  }
  info.m_obj = nullptr;
}

void SkillCustomPage::RecefOneChildInfo(uint32_t setId, uint32_t groupId) {
  SkillMapCustomGroupIChildInfo& child = Store().GetCutomnData().At(setId).m_childData.At(groupId);
  if (!child.isCreat) return;
  child.isCreat = false;
  if (auto* row = static_cast<SkillCustomChildItemGroup*>(child.m_obj)) {
    row->gameObject()->SetActive(false);
    m_chilObj.push_back(row);
  }
  // Erased by group id before the row can serve another group.
  m_childItemGroup.erase(groupId);
  child.m_obj = nullptr;
}

// The unfolded set's row comes to the top of the view.
void SkillCustomPage::MovePosIndex() {
  // Comes first so that the content already has its new height and the rows their new places
  // before it moves.
  OnRefreshCutomShow();
  SkillMapDataMgr& data = Store();
  // After folding there is no set to scroll to, so the refresh is all.
  if (!data.isUnfold) return;
  auto* scroll = m_scroll->GetComponent<engine::ui::ScrollRect>();
  // Dragging is blocked while the tween moves the content, so that the two do not pull against
  // each other; the completion below allows it again.
  if (scroll) scroll->SetVertical(false);
  // Moving the content up by the row's distance from its top brings that row to the upper edge.
  // The unfolded set is not shifted by its own groups, so set 2 gives 620.
  const float target = -data.CountNowPos(data.UnfoldIndex, -1).y;
  // A second unfolding within the 0.3 seconds replaces the first movement. The id is set to 0 on
  // completion, so a finished tween is not cancelled.
  if (m_moveTween != 0) engine::Tween::Cancel(m_moveTween);
  m_moveTween = KeepTween(engine::Tween::MoveLocalY(m_rectContentCustom->GetNode(), target, 0.3f)
                              .SetEase(engine::Ease::OutQuint)
                              .OnComplete({this,
                                           [this, scroll] {
                                             m_moveTween = 0;
                                             if (scroll) scroll->SetVertical(true);
                                           }})
                              .Id());
}

// ---- the window ----

void SkillMapUI::ScriptGenerator() {
  Bind(m_tfTapRoot, "m_tfTapRoot");
  Bind(m_itemTap, "m_itemTap");
  Bind(m_goSkillMapPage, "m_goSkillMapPage");
  Bind(m_goCustomPage, "m_goCustomPage");
  Bind(m_itemGroup, "m_itemGroup");
  m_itemTap->SetActive(false);
  m_itemGroup->SetActive(false);
  OnClick("m_btnTips", [] {
    // Goes through the event, which SkillMapController answers by opening the window.
    if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->ShowSkillMapTipUI();
  });
  OnClick("m_btnClose", &SkillMapUI::Close);
  FitNotch("m_goContent");
}

void SkillMapUI::OnCreate() {
  AdjustIconNum(m_tapItems, 2, &m_tfTapRoot->GetTransform(), m_itemTap);
  for (size_t i = 0; i < m_tapItems.size(); ++i) {
    // The position in the list is the tab type, so the order of the tabs follows the values of the
    // enum.
    const auto type = static_cast<SkillMapTabType>(i);
    m_tapItems[i]->BindClickEvent([this](SkillMapTapItem& tab) { OnClickTap(tab); }, type);
    m_tapItems[i]->Init(type);
  }
  // The custom page has no widget until its tab is first chosen, so its node has to be hidden by
  // hand here.
  m_goCustomPage->SetActive(false);
  ShowChooseTapTypeItems(m_curTapType);
}

void SkillMapUI::OnClickTap(SkillMapTapItem& tab) {
  // The custom tab opens only when its function is open to the player; otherwise the present page
  // stays and no sound is played.
  if (tab.TapType() == SkillMapTabType::SkillCustom && !FuncOpenMgr::Instance().CheckFuncOpenUint(kCustomFunc, true)) {
    return;
  }
  ShowChooseTapTypeItems(tab.TapType());
  if (AudioSys::HasInstance()) AudioSys::GameMgr().PlayUISoundEffect(SysSoundSwitchTab);
}

// Hides the other page before showing the chosen one. Showing a page also refreshes it, so it
// catches up with what changed while it was hidden.
void SkillMapUI::ShowChooseTapTypeItems(SkillMapTabType tapType) {
  if (tapType == SkillMapTabType::SkillCustom) {
    if (m_skillMapPage != nullptr) m_skillMapPage->ConcealPage();
    if (m_customPage == nullptr) m_customPage = CreateWidget<SkillCustomPage>(m_goCustomPage);
    if (m_customPage != nullptr) m_customPage->ShowPage();
  } else {
    if (m_customPage != nullptr) m_customPage->ConcealPage();
    if (m_skillMapPage == nullptr) m_skillMapPage = CreateWidget<SkillMapPage>(m_goSkillMapPage);
    if (m_skillMapPage != nullptr) m_skillMapPage->ShowPage(m_itemGroup);
  }
  m_curTapType = tapType;
  for (SkillMapTapItem* tab : m_tapItems) tab->OnClick(tapType);
}

// The rows end with the window but their records stay in SkillMapDataMgr. Without this step the
// next window would take those rows for existing ones and use their old pointers.
void SkillMapUI::OnDestroy() { SkillMapDataMgr::Instance().ClearCutomnData(); }

// ---- detail and rules ----

void SkillMapDetailsUI::ScriptGenerator() {
  Bind(m_textType, "m_imgTypeBg/m_textType");
  Bind(m_imgTypeBg, "m_imgTypeBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textDes, "m_textDes");
  OnClick("m_btnClose", &SkillMapDetailsUI::Close);
}

void SkillMapDetailsUI::Init(uint32_t skillId, uint32_t type) { ShowInfo(skillId, type); }

void SkillMapDetailsUI::ShowInfo(uint32_t skillId, uint32_t type) {
  // The kind of card that stands for a buff. Opened with 2 and no matching row, the window says
  // passive; with another kind and no matching row, initiative. A buff row found for a card that
  // is no buff is dropped, which also gives initiative.
  constexpr uint32_t kBuffKind = 2;
  const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigBySkill(static_cast<int32_t>(skillId),
                                                                                  static_cast<int32_t>(type));
  // A library row describes the card's skill only when it is of the card's kind: a buff row (function type 3) for
  // a buff; the thunder blade's skill row also carries its buff's id.
  if (row != nullptr && (row->FuncType == 3) != (type == kBuffKind)) row = nullptr;
  // Most of the catalogue's skills are no random skill of a battle: without a row the card's kind tells them apart
  // (a buff is the group's passive, a skill its active or ultimate), so that the window never keeps the
  // template's sample skill beside another skill's name.
  ShowType(row != nullptr ? row->ClasifyType : (type == kBuffKind ? 2 : 1));
  ShowSkillLook(static_cast<int32_t>(type), skillId, *m_imgIcon, *m_textName, m_textDes);
}

// 2 stands for passive and 1 for initiative, each with its own label and background; another value
// leaves both as they were.
void SkillMapDetailsUI::ShowType(int32_t classify) {
  if (classify == 2) {
    m_textType->SetText(G::R(TextDefine::ID_SkillMap_Passivity));
    UISpriteHelper::Instance().SetSprite(*m_imgTypeBg, "jntj_board_itemname_01");
  } else if (classify == 1) {
    m_textType->SetText(G::R(TextDefine::ID_SkillMap_Initiative));
    UISpriteHelper::Instance().SetSprite(*m_imgTypeBg, "jntj_board_itemname_02");
  }
}

void SkillMapTipUI::ScriptGenerator() { OnClick("m_btnClose", &SkillMapTipUI::Close); }

}  // namespace LumoGame
