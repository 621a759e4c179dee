/*
 * Lists the team invitations received and sends the player's answers. The window takes the list
 * from TeamSys at creation and on each change event, then fills reusable rows by index, and each
 * row caches the ids that its answer needs. Pressing an answer button puts a hold on that
 * invitation in TeamSys, and the row must pair it with a release when the finger lifts, when the
 * row gets another invitation or when it is destroyed. The refuse-all switch is kept in step with
 * the state in TeamSys and the server's answer.
 */
#include "GameLogic/social/team/TeamInviteInfoUI.h"

#include <algorithm>
#include <utility>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/wenzhang/WenZhangConfigMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

// The chapter types with a mission text, outline colour and title image of their own; other types
// share the defaults.
constexpr int32_t kChapterTeamBoss = 4;
constexpr int32_t kChapterGodTree = 8;
// A mission line longer than this pushes the title image aside.
constexpr size_t kLongMission = 60;
constexpr float kLongMissionTitleRight = -240;

float InviteParam(FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

// The outline is a hex colour for UICommonCfg::ParseColor. It points at a string literal, so it
// stays valid after LevelLineOf returns.
struct LevelLine {
  std::string text;
  const char* outline;
};

// Picks wording and outline by chapter type. God-tree invitations show the difficulty sent with
// the invitation, while the other types show the chapter's name and the level's Sort.
LevelLine LevelLineOf(const TeamInviteData& data, const ResDef::LevelBaseConfig& level,
                      const ResDef::ChapterConfig& chapter) {
  switch (chapter.ChapterType) {
    case kChapterTeamBoss:
      // The pattern is built in two steps: LabelId21180058, the pattern of the default case, is
      // fetched unfilled and wrapped in LabelId21180134. The outer call then fills in the three
      // arguments, with a fixed label where the default case has the difficulty name.
      return {G::R(G::R(TextDefine::LabelId21180134, G::R(TextDefine::LabelId21180058)),
                   G::R(TextDefine::LabelId21180369), chapter.Name, level.Sort),
              "29647b"};
    case kChapterGodTree:
      return {G::R(TextDefine::LabelId21180368, G::R(TextDefine::LabelId21180367), data.LevelDiffcult), "292849"};
    default:
      return {G::R(TextDefine::LabelId21180058, UICommonCfg::GetChapterDifficultName(chapter.Difficult), chapter.Name,
                   level.Sort),
              "7e1414"};
  }
}

}  // namespace

// ---- TeamInviteInfoUIItem ----

void TeamInviteInfoUIItem::ScriptGenerator() {
  Bind(m_imgBkg, "m_imgBkg");
  Bind(m_imgHead, "m_imgHead");
  Bind(m_tfHeadIcon, "m_tfHeadIcon");
  Bind(m_imgSex, "nameRow/m_imgSex");
  Bind(m_textName, "nameRow/m_textName");
  Bind(m_textFighting, "m_rectFightNode/m_imgFightNode/m_textFighting");
  Bind(m_rectElemNode, "m_rectElemNode");
  Bind(m_textFloor, "m_rectElemNode/m_textFloor");
  Bind(m_textElemAttr, "m_rectElemNode/m_textElemAttr");
  Bind(m_textMission, "m_rectMissionNode/m_textMission");
  // Added when the node has none, so FillLevelLine can set the colour without a null check.
  m_textMissionOutline = &m_textMission->GetNode().GetOrAddComponent<engine::ui::Outline>();
  Bind(m_goDifficultElite, "m_rectMissionNode/m_goDifficultElite");
  Bind(m_goDifficultHell, "m_rectMissionNode/m_goDifficultHell");
  Bind(m_goExtraAwardTips, "m_goExtraAwardTips");
  OnClick("buttons/m_btnAccept", &TeamInviteInfoUIItem::OnClickAcceptBtn);
  OnClick("buttons/m_btnRefuse", &TeamInviteInfoUIItem::OnClickRefuseBtn);
  HoldOnPress("buttons/m_btnAccept");
  HoldOnPress("buttons/m_btnRefuse");
}

// A press on an answer keeps the invitation from running out under the finger; the release lets it go.
void TeamInviteInfoUIItem::HoldOnPress(std::string_view path) {
  engine::Node* button = nullptr;
  Bind(button, path);
  auto& trigger = button->GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::PointerDown, Cb(&TeamInviteInfoUIItem::OnAnswerPressed));
  trigger.Add(engine::ui::EventType::PointerUp, Cb(&TeamInviteInfoUIItem::OnAnswerReleased));
}

// An earlier hold is dropped first, so a row holds at most one invitation. The held id is kept
// apart from m_roleIdCache because the row can be given another invitation before the finger
// lifts, and the release must go to the one that was pressed.
void TeamInviteInfoUIItem::OnAnswerPressed(engine::ui::PointerEventData&) {
  ReleaseHeldInvitation();
  m_heldRoleId = m_roleIdCache;
  TeamSys::Instance().HoldInviteData(m_heldRoleId, true);
}

void TeamInviteInfoUIItem::OnAnswerReleased(engine::ui::PointerEventData&) { ReleaseHeldInvitation(); }

// Safe to call repeatedly, as 0 means nothing is held. The exchange clears the id before TeamSys
// is called, so if that call leads back into this row, the same hold is not released twice.
void TeamInviteInfoUIItem::ReleaseHeldInvitation() {
  if (m_heldRoleId == 0) return;
  TeamSys::Instance().HoldInviteData(std::exchange(m_heldRoleId, 0), false);
}

// A row that goes while pressed (its window closed) lifts the finger off its invitation.
void TeamInviteInfoUIItem::OnDestroy() { ReleaseHeldInvitation(); }

// The head is made at the first fill and kept for later ones. Its icon takes no clicks in this
// list.
void TeamInviteInfoUIItem::CreateSelfHead() {
  if (m_playerHeadItem != nullptr) return;
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHeadIcon->GetTransform(), true);
  m_playerHeadItem->SetIconBtnCanClick(false);
}

// Fills the row for one invitation and caches the ids that Accept and Refuse will send. A refresh
// that brings the same invitation keeps its hold: if role 7 is held, data for 7 leaves it alone,
// while data for 9 releases 7 first.
void TeamInviteInfoUIItem::UpdateUI(const TeamInviteData& data) {
  if (data.RoleId != m_heldRoleId) ReleaseHeldInvitation();  // the row now shows another invitation
  m_roleIdCache = data.RoleId;
  m_worldIDCache = data.WorldID;
  m_levelD = data.LevelID;
  m_levelDiffcult = data.LevelDiffcult;
  const net::CSRoleBaseShowData& profile = data.BaseShowData;
  UISpriteHelper::Instance().SetSprite(*m_imgSex, UICommonCfg::GetSexIcon(profile.BodyType));
  m_textName->SetText(UITextFormatHelper::SetPlayerNameFormat(profile.RoleName, profile.WorldID));
  CreateSelfHead();
  m_playerHeadItem->SetValue(profile, true);
  m_textFighting->SetText(std::to_string(profile.FightVal));
  // This must run before FillElementNode, which picks the title image by the m_chapterType set
  // here.
  FillLevelLine(data);
  FillElementNode(data);
  m_goDifficultElite->SetActive(false);
  m_goDifficultHell->SetActive(false);
  m_goExtraAwardTips->SetActive(false);
}

void TeamInviteInfoUIItem::FillLevelLine(const TeamInviteData& data) {
  // Reset first, so that an invitation whose level or chapter is unknown does not keep the type,
  // and with it the title image, of the row's previous one.
  m_chapterType = 0;
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(data.LevelID));
  const ResDef::ChapterConfig* chapter = level ? PlayerLevelData::GetChapterCfg(level->ChapterID) : nullptr;
  if (level == nullptr || chapter == nullptr) {
    m_textMission->SetText("");
    return;
  }
  m_chapterType = chapter->ChapterType;
  const LevelLine line = LevelLineOf(data, *level, *chapter);
  const std::string mission = G::R(TextDefine::ID_LABEL_TEAM_MISSION, line.text);
  m_textMission->SetText(mission);
  m_textMissionOutline->SetEffectColor(UICommonCfg::ParseColor(line.outline));
  // The length is counted in UTF-16 units, not bytes. A common Chinese character takes three bytes
  // in UTF-8 but one unit here, so 30 of them count as 30 and not 90. A line of exactly 60 units
  // still leaves the title alone.
  if (lumo::utf8::Utf16Length(mission) > kLongMission) {
    // The band then ends that far from the row's right edge.
    auto& title = engine::ui::RectTransform::Of(m_imgHead->GetNode());
    // Only the horizontal values are replaced; the current y is read back so that the image keeps
    // its vertical layout.
    title.SetAnchorMax({1, title.AnchorMax().y});
    title.SetOffsetMax({kLongMissionTitleRight, title.OffsetMax().y});
  }
}

// An element-team level is recognised by its id being in the ElementTeamChapterID list, not by its
// chapter type. Such rows also show the inviter's highest floor and seal, and the early return
// keeps the choice by chapter type from replacing their title image.
void TeamInviteInfoUIItem::FillElementNode(const TeamInviteData& data) {
  const auto& elementLevels = LevelCfgMgr::Instance().ElementTeamChapterID();
  const bool element = std::find(elementLevels.begin(), elementLevels.end(), data.LevelID) != elementLevels.end();
  m_rectElemNode->SetActive(element);
  UISpriteHelper::Instance().SetSprite(*m_imgBkg, "common_img_neirong");
  if (element) {
    const net::CSRoleBaseShowData& profile = data.BaseShowData;
    UISpriteHelper::Instance().SetSprite(*m_imgHead, "gk_img_yqtitle");
    m_textFloor->SetText(G::R(TextDefine::ID_LABEL_ELEMENT_MOST_FLOOR, profile.ElementTeamMaxFloor));
    const auto* seal = WenZhangConfigMgr::Instance().GetSealBaseConfigByID(profile.SealID);
    // The level shown is one below the stage, so stage 4 reads as 3. Without a config row for the
    // seal, the name is left out and the level text stands alone.
    m_textElemAttr->SetText((seal ? seal->SealName : std::string{}) +
                            G::R(TextDefine::ID_LABEL_ELEMENT_TEAM_SEAL_LEVEL_INFO, profile.SealStage - 1));
    return;
  }
  // Type 0, left by an unknown level, falls through to the default image.
  const char* title = m_chapterType == kChapterGodTree    ? "xs_frame_yqtitle"
                      : m_chapterType == kChapterTeamBoss ? "gk_img_yqtitle_02"
                                                          : "gk_img_yqtitle";
  UISpriteHelper::Instance().SetSprite(*m_imgHead, title);
}

const std::string& TeamInviteInfoUIItem::MissionText() const { return m_textMission->GetText(); }

engine::Color TeamInviteInfoUIItem::MissionOutline() const { return m_textMissionOutline->EffectColor(); }

// The request goes out before the invitation is removed, since it reads the row's cached level and
// world. If the removal refreshes the list, this row may be filled with another invitation, which
// is also why the role id is copied first.
void TeamInviteInfoUIItem::OnClickAcceptBtn() {
  // Id 0 means that the row has no invitation to answer.
  if (m_roleIdCache == 0) return;
  const uint64_t roleId = m_roleIdCache;
  TeamNetMsgMgr::Instance().AccpetInviteBattleReq(roleId, m_levelD, m_worldIDCache, m_levelDiffcult);
  TeamSys::Instance().RemoveInviteData(roleId);
  if (auto* ui = GameEvent::Get<ITeamUI>()) ui->CloseTeamInviteInfoUI();
}

// Works like accepting, with the request sent before the removal, but leaves the window open for
// the remaining invitations.
void TeamInviteInfoUIItem::OnClickRefuseBtn() {
  if (m_roleIdCache == 0) return;
  const uint64_t roleId = m_roleIdCache;
  TeamNetMsgMgr::Instance().RefuseInviteBattleReq(roleId, m_worldIDCache);
  TeamSys::Instance().RemoveInviteData(roleId);
}

// ---- TeamInviteInfoUI ----

void TeamInviteInfoUI::ScriptGenerator() {
  m_loopListViewWidget = CreateWidget<TeamInviteInfoList>("m_goScrollRect");
  Bind(m_textExtraAwardTips, "m_textExtraAwardTips");
  Bind(m_textNoInvite, "m_textNoInvite");
  Bind(m_toggleNotAccepInvite, "NotAccepInviteNode/m_toggleNotAccepInvite");
  OnClick("m_btnClose", &TeamInviteInfoUI::Close);
  m_toggleNotAccepInvite->OnValueChanged().AddListener({this, &TeamInviteInfoUI::OnToggleNotAccepInviteChange});
}

void TeamInviteInfoUI::RegisterEvent() {
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &TeamInviteInfoUI::RefreshList);
  // Carries the server's answer on the refuse-all setting back to the switch.
  AddUIEvent(ITeamUI_Event::UpdateNotAcceptInvite, &TeamInviteInfoUI::OnNotAcceptInviteAnswer);
}

void TeamInviteInfoUI::OnCreate() {
  if (m_loopListViewWidget != nullptr) {
    // The list has to be initialised before RefreshList below gives it a count.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &TeamInviteInfoUI::OnGetItemByIndex});
  }
  const int32_t most = static_cast<int32_t>(InviteParam(FuncIdDef::LeadStudentDailyMaxCount));
  // The third argument is what is left of the daily limit, held at 0: with a limit of 5, a count
  // of 2 leaves 3 and a count of 6 leaves 0.
  m_textExtraAwardTips->SetText(G::R(TextDefine::ID_TIPS_TEAM_EXTRA_AWARD_TIPS,
                                     InviteParam(FuncIdDef::LeadStudentFightValDiff) + 1,
                                     static_cast<int32_t>(InviteParam(FuncIdDef::LeadStudentAwardCount)),
                                     std::max(0, most - ActorHelper::GetLeadStudentBootyCount()), most));
  RefreshList();
  // Set without notifying, so that opening the window does not run the listener as if the player
  // had used the switch.
  m_toggleNotAccepInvite->SetIsOnWithoutNotify(TeamSys::Instance().NotAcceptInvite);
}

// The window works from its own m_dataCache, so the count given to the list and the rows filled by
// index agree until the next refresh. The no-invitation text is updated even when there is no list
// widget.
void TeamInviteInfoUI::RefreshList() {
  m_dataCache = TeamSys::Instance().GetAllInviteList();
  m_textNoInvite->SetActive(m_dataCache.empty());
  if (m_loopListViewWidget == nullptr) return;
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), true);
  view->RefreshAllShownItem();
}

// Called by the list for each row it needs. An index outside the cache gives null, and so does a
// row that could not be made.
engine::Node* TeamInviteInfoUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  TeamInviteInfoUIItem* row = m_loopListViewWidget->CreateItem("m_itemInviteInfo");
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->UpdateUI(*m_dataCache[static_cast<size_t>(index)]);
  return row->gameObject();
}

std::vector<TeamInviteInfoUIItem*> TeamInviteInfoUI::Items() const {
  return m_loopListViewWidget != nullptr ? m_loopListViewWidget->GetItemList() : std::vector<TeamInviteInfoUIItem*>{};
}

// The switch itself follows the server's answer, which raises the team UI's refuse-all event.
void TeamInviteInfoUI::OnToggleNotAccepInviteChange(bool isOn) {
  // A value that already matches TeamSys needs no request.
  if (isOn != TeamSys::Instance().NotAcceptInvite) FriendNetMsgMgr::Instance().SetNotAcceptInviteReq(isOn);
}

void TeamInviteInfoUI::OnNotAcceptInviteAnswer(bool notAccept) {
  // The notifying setter would run the listener above and treat the server's answer as a new
  // choice by the player.
  m_toggleNotAccepInvite->SetIsOnWithoutNotify(notAccept);
}

}  // namespace LumoGame
