/*
 * Fills the god-tree team panel's build and skill cells and moves them to the seat of the player
 * they belong to. GodTreeMakeTeamUI creates one pair of cells for the player and a pair for each
 * invite seat it finds, then hands itself to each cell. On a refresh it places the own pair
 * directly, while the invite cells get a teammate record, work out their seat and call back into
 * SetSeatIndex through PlaceUnder. The own cells take their ids from GodTreeDataMgr, at creation
 * and again on the two update events. A cell answers a click only while it is marked as own.
 */
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/uimodel/UIActorSkeletonWidget.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/social/team/TeamData.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameLogic/social/teaminvite/InvitePlayerItem.h"
#include "GameProto/res/Seal.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

// Cells hold the panel by its base type, so the cast finds SetSeatIndex. It also covers a cell
// that never had initMgr called: a null pointer casts to null and the cell stays where it is.
void PlaceUnder(LevelPageMakeTeamUI* team, int32_t seat, engine::Node* node, engine::Vec3 offset) {
  auto* godTree = dynamic_cast<GodTreeMakeTeamUI*>(team);
  if (godTree != nullptr && node != nullptr) godTree->SetSeatIndex(seat, &node->GetTransform(), offset);
}

}  // namespace

// ---- the build cell

void GodTreeBuildItem::ScriptGenerator() {
  Bind(m_rectModel, "m_rectModel");
  Bind(m_goSelf, "m_goSelf");
}

// Needs the nodes from ScriptGenerator, since m_rectModel and m_goSelf are used unchecked. The
// click listener is added to teammates' cells too, and m_isSelf decides at click time whether
// anything opens.
void GodTreeBuildItem::OnCreate() {
  if (m_mainModel == nullptr)
    m_mainModel = CreateWidgetByType<UIActorSkeletonWidget>(&m_rectModel->GetTransform(), true);
  auto& button = gameObject()->GetOrAddComponent<engine::ui::Button>();
  button.OnClick().AddListener({this, &GodTreeBuildItem::OnClick});
  IsSelf(false);
}

// Without a war ShenJi the own cell is not marked own and opens nothing.
void GodTreeBuildItem::OnClick() {
  if (m_isSelf) GameEvent::Get<IGodTreeUI>()->ShowGodTreeShenJiSelectUI();
}

// Sets the flag that OnClick tests together with the visible mark, so the two cannot disagree.
void GodTreeBuildItem::IsSelf(bool show) {
  m_isSelf = show;
  m_goSelf->SetActive(show);
}

// The own model comes from the player's ShenJi data rather than from config rows as in SetShenJi.
// An unknown id or a model id of 0 keeps the model shown so far.
void GodTreeBuildItem::SetSelfShenJi(uint32_t shenJiId) {
  const ShenJiData* data = ShenJiDataMgr::Instance().GetShenJiData(shenJiId);
  if (data != nullptr && data->ModelID() != 0) SetModel(data->ModelID());
}

// A refit's model wins over the base one. With refit id 0, no refit row, or a row whose ModelID is
// 0, the base row is tried, so ids (5, 0) go straight to base row 5.
void GodTreeBuildItem::SetShenJi(uint32_t shenJiId, uint32_t shenJiRefitId) {
  auto& cfg = ShenJiCfgMgr::Instance();
  const ResDef::ShenJiRefitConfig* refit = shenJiRefitId != 0 ? cfg.GetRefitCfg(shenJiRefitId) : nullptr;
  if (refit != nullptr && refit->ModelID != 0) {
    SetModel(refit->ModelID);
    return;
  }
  const ResDef::ShenJiBaseConfig* base = shenJiId != 0 ? cfg.GetShenJiBaseCfg(shenJiId) : nullptr;
  if (base != nullptr && base->ModelID != 0) SetModel(base->ModelID);
}

bool GodTreeBuildItem::FrameShown() const {
  const auto* frame = gameObject()->GetComponent<engine::ui::Image>();
  return frame != nullptr && frame->Enabled();
}

// The holder is hidden before the load starts, so the previous model is not seen in the meantime,
// and the load's callback shows it again. Id 0 stops after the hiding, which is how an empty seat
// is cleared. The id is recorded even when nothing gets loaded.
void GodTreeBuildItem::SetModel(uint32_t modelId) {
  m_modelId = modelId;
  m_rectModel->SetActive(false);
  if (modelId == 0 || m_mainModel == nullptr) return;
  // The callback can run after the cell is gone, so it captures a reference to the node and tests
  // it, and does not touch the cell itself.
  lumo::Ref<engine::Node> area(m_rectModel);
  m_mainModel->UpdateDisPlayInfoAsync(modelId, [area] {
    if (area) area->SetActive(true);
  });
}

// An empty seat shows no build cell, as it shows no skill cell: its bed frame shows only under a teammate.
void GodTreeBuildItem::SetTeammateData(const TeammateData* data, int32_t seatindex, engine::Vec3 offset) {
  m_vector3 = offset;
  int32_t seat = seatindex;
  if (data != nullptr) {
    SetShenJi(data->ShenJiId, data->ShenJiRefitId);
    // A captain goes to seat 0 whatever SeatIndex says: a captain with SeatIndex 2 lands on 0,
    // another teammate with 2 lands on 2. With no data the caller's seat number stands.
    seat = data->IsCaptain ? 0 : data->SeatIndex;
  } else {
    SetModel(0);
  }
  if (auto* frame = gameObject()->GetComponent<engine::ui::Image>()) frame->SetEnabled(data != nullptr);
  PlaceUnder(m_teamMgr, seat, gameObject(), m_vector3);
  // Invite cells belong to other players, so the own mark is taken off and a click opens nothing.
  IsSelf(false);
}

// ---- the skill cell

void GodTreeSkillItem::ScriptGenerator() {
  Bind(m_goSkillBg, "m_goSkillBg");
  Bind(m_imgSkillIcon, "m_goSkillBg/m_imgSkillIcon");
  Bind(m_goSelf, "m_goSelf");
}

void GodTreeSkillItem::OnCreate() {
  auto& button = gameObject()->GetOrAddComponent<engine::ui::Button>();
  button.OnClick().AddListener({this, &GodTreeSkillItem::OnClick});
  IsSelf(false);
}

void GodTreeSkillItem::OnClick() {
  if (m_isSelf) GameEvent::Get<IGodTreeUI>()->ShowGodTreeSkillSelectUI();
}

void GodTreeSkillItem::IsSelf(bool show) {
  m_isSelf = show;
  m_goSelf->SetActive(show);
}

void GodTreeSkillItem::SetBgShow(bool isShow) { m_goSkillBg->SetActive(isShow); }
bool GodTreeSkillItem::BgShown() const { return m_goSkillBg->ActiveSelf(); }

// Hides the background as well as storing the panel, so m_goSkillBg must already be bound. The
// cell stays blank until SetSkill or SetTeammateData shows it.
void GodTreeSkillItem::initMgr(LevelPageMakeTeamUI* teamMgr) {
  m_teamMgr = teamMgr;
  SetBgShow(false);
}

// An id without a config row returns before anything changes; otherwise the icon is set first and
// the background shown after it.
void GodTreeSkillItem::SetSkill(uint32_t skillId) {
  const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  if (row == nullptr) return;
  UICommonCfg::SetSprite(*m_imgSkillIcon, row->SkillIcon);
  SetBgShow(true);
}

// Follows the same seat rule as the build cell: captain to 0, teammate to SeatIndex, empty seat to
// the number passed in.
void GodTreeSkillItem::SetTeammateData(const TeammateData* data, int32_t seatindex, engine::Vec3 offset) {
  m_vector3 = offset;
  int32_t seat = seatindex;
  if (data != nullptr) {
    SetBgShow(true);
    SetSkill(data->SkillId);
    seat = data->IsCaptain ? 0 : data->SeatIndex;
  } else {
    SetBgShow(false);
  }
  PlaceUnder(m_teamMgr, seat, gameObject(), m_vector3);
  IsSelf(false);
}

// ---- the team widget

void GodTreeMakeTeamUI::ScriptGenerator() {
  LevelPageMakeTeamUI::ScriptGenerator();
  Bind(m_buildItem, "SelfIcon/m_buildItem");
  Bind(m_skillItem, "SelfIcon/m_skillItem");
}

// The base class binds first, then the cells are created. Each cell needs initMgr before its first
// SetTeammateData, because without a panel PlaceUnder moves nothing.
void GodTreeMakeTeamUI::BindMemberProperty() {
  LevelPageMakeTeamUI::BindMemberProperty();
  m_godTreeBuildItem = CreateWidget<GodTreeBuildItem>(m_buildItem, true);
  m_godTreeSkillItem = CreateWidget<GodTreeSkillItem>(m_skillItem, true);
  if (m_godTreeBuildItem != nullptr) m_godTreeBuildItem->initMgr(this);
  if (m_godTreeSkillItem != nullptr) m_godTreeSkillItem->initMgr(this);
  m_playerNum = ExperiencHellDataMgr::Instance().TeamBossPlayerNum;
  for (int32_t n = 1; n <= m_maxTeamNum; ++n) {
    engine::Node* seat = Lookup("m_btnInvite_" + std::to_string(n));
    // A missing seat node is skipped, so positions in m_inviteSeats follow the seats found and not
    // the number n. RefreshInviteTeammate matches seats and cells by position, which relies on
    // each seat found having both of its cells.
    if (seat == nullptr) continue;
    m_inviteSeats.push_back(seat);
    if (engine::Node* node = Lookup("m_btnInvite_" + std::to_string(n) + "/m_buildItem")) {
      if (auto* cell = CreateWidget<GodTreeBuildItem>(node, true)) {
        cell->initMgr(this);
        m_teamInviteBuildItems.push_back(cell);
      }
    }
    if (engine::Node* node = Lookup("m_btnInvite_" + std::to_string(n) + "/m_skillItem")) {
      if (auto* cell = CreateWidget<GodTreeSkillItem>(node, true)) {
        cell->initMgr(this);
        m_teamInviteSkillItems.push_back(cell);
      }
    }
    // Seat names count from 1 and the comparison from 0: with m_playerNum at 2, seats 1 and 2 are
    // active and seat 3 is off. Hidden seats still stay in the list and get their cells.
    seat->SetActive(n - 1 < m_playerNum);
  }
}

// The events run the same methods as OnCreate, so a changed war ShenJi or skill is read afresh
// from GodTreeDataMgr and no id travels with the call.
void GodTreeMakeTeamUI::RegisterEvent() {
  LevelPageMakeTeamUI::RegisterEvent();
  AddUIEvent(IGodTreeUI_Event::UpdateGodTreeBattleShenJi, &GodTreeMakeTeamUI::CreatSelfBuildModel);
  AddUIEvent(IGodTreeUI_Event::UpdateGodTreeBattleSkill, &GodTreeMakeTeamUI::CreatSelfSkill);
}

void GodTreeMakeTeamUI::OnCreate() {
  LevelPageMakeTeamUI::OnCreate();
  CreatSelfBuildModel();
  CreatSelfSkill();
}

// Counts active nodes among the seats found, so it reflects what BindMemberProperty or later code
// switched on, not the team's size.
size_t GodTreeMakeTeamUI::VisibleSeats() const {
  size_t shown = 0;
  for (engine::Node* seat : m_inviteSeats) shown += seat->ActiveSelf() ? 1 : 0;
  return shown;
}

// Marking the cell as own is what makes its click work. Id 0 returns early, leaving both the model
// and the mark as they were.
void GodTreeMakeTeamUI::CreatSelfBuildModel() {
  const uint32_t id = GodTreeDataMgr::Instance().GetCurWarShenJiId();
  if (id == 0 || m_godTreeBuildItem == nullptr) return;
  m_godTreeBuildItem->SetSelfShenJi(id);
  m_godTreeBuildItem->IsSelf(true);
}

void GodTreeMakeTeamUI::CreatSelfSkill() {
  const uint32_t id = GodTreeDataMgr::Instance().GetCurWarSkillId();
  if (id == 0 || m_godTreeSkillItem == nullptr) return;
  m_godTreeSkillItem->SetSkill(id);
  m_godTreeSkillItem->IsSelf(true);
}

// The base refresh runs for every state, but the own nodes move only in the three states handled
// here. In a team a captain sits at 0 and others at their own seat id; in NotWaiting and Waiting
// the player is at 0.
void GodTreeMakeTeamUI::RefreshTeammate(int32_t state) {
  LevelPageMakeTeamUI::RefreshTeammate(state);
  const TeamSys& team = TeamSys::Instance();
  int32_t seat = 0;
  if (state == static_cast<int32_t>(TeamUIState::haveTeam)) {
    seat = team.IsSelfCaptain() ? 0 : team.getmySelfSeatID();
  } else if (state != static_cast<int32_t>(TeamUIState::NotWaiting) &&
             state != static_cast<int32_t>(TeamUIState::Waiting)) {
    return;
  }
  SetSeatIndex(seat, &m_selfInvteItem->GetTransform(), m_personOffsetVector);
  if (m_godTreeBuildItem) SetSeatIndex(seat, &m_buildItem->GetTransform(), m_buildOffsetVector);
  if (m_godTreeSkillItem) SetSeatIndex(seat, &m_skillItem->GetTransform(), m_skillOffsetVector);
}

// Teammate a feeds cell a. Seats beyond the teammate list get null, which clears them and sends
// them to seat a + 1: with one teammate, the second cell (a = 1) goes to seat 2.
void GodTreeMakeTeamUI::RefreshInviteTeammate(int32_t state) {
  LevelPageMakeTeamUI::RefreshInviteTeammate(state);
  const std::vector<TeammateData>& mates = TeamSys::Instance().GetTeammateDatas();
  for (size_t a = 0; a < m_inviteSeats.size(); ++a) {
    const TeammateData* mate = a < mates.size() ? &mates[a] : nullptr;
    const auto seat = static_cast<int32_t>(a) + 1;
    if (a < m_teamInviteBuildItems.size()) m_teamInviteBuildItems[a]->SetTeammateData(mate, seat, m_buildOffsetVector);
    if (a < m_teamInviteSkillItems.size()) m_teamInviteSkillItems[a]->SetTeammateData(mate, seat, m_skillOffsetVector);
  }
}

// A cell with a rectangle keeps its template's place in the card it moves to: the offsets are those of a larger
// card, and on this one the build cell's would stand past the card's left edge, over the neighbouring seat.
void GodTreeMakeTeamUI::SetSeatIndex(int32_t index, engine::Transform* tsf, engine::Vec3 offset) {
  // Valid indexes run from 0 to m_seat.size() - 1; with four seats, -1 and 4 are both ignored and
  // the node keeps its present parent. The emptiness and sign checks come before the cast to
  // size_t below.
  if (m_seat.empty() || index < 0 || index >= static_cast<int32_t>(m_seat.size()) || tsf == nullptr) return;
  tsf->SetParent(&m_seat[static_cast<size_t>(index)]->GetTransform(), false);
  if (tsf->GetNode().GetComponent<engine::ui::RectTransform>() == nullptr) tsf->SetLocalPosition(offset);
}

}  // namespace LumoGame
