/*
 * Fills the preparation window from the god-tree data manager and the config tables, and turns
 * taps and swipes into level choices, ticket counts and start requests. InitData does the first
 * fill. Later the registered events run the same Init methods again, so those must cope with
 * repeated calls and with an activity that is not running. A swipe or tap on the carousel ends in
 * OnEndDrag, which asks OnClickSelectBtn whether the role may take the row. m_curSelectIdx and
 * m_mapBaseConfigs are shared by the carousel, the highlights and the fight button. Being alone,
 * captain or member of a team decides whether a choice is stored locally, also sent to the team,
 * or answered with a question.
 */
#include "GameLogic/modes/godtree/GodTreeMainUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeMakeTeamUI.h"
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Seal.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The two chapter values go to SetChapterType. The god-tree one is also what
// OnSelectGodTreeChapter compares an incoming selection with, to decide whether this window still
// applies.
constexpr int32_t kChapterNormal = 1;
constexpr int32_t kChapterGodTree = 8;
constexpr int32_t kActivityGodTree = 107;
constexpr float kSnapThreshold = 30;
// Limits for the scaling of the carousel cells, largest at the centre. With the base size of 140,
// a scale of 1.2 gives 140 * 1.2 = 168, and the border scale leaves 140.
constexpr float kCenterScale = 1.2f;
constexpr float kBorderScale = 1;
constexpr float kDefaultCellSize = 140;
constexpr int32_t kRankBoard = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_GODTREE_ACHI_VAL);

GodTreeDataMgr& Tree() { return GodTreeDataMgr::Instance(); }

// Stores the choice in the chapter data only. Telling the team is a separate request, which the
// captain's branch of OnClickSelectBtn adds.
void SetLevel(const ResDef::GodTreeMapBaseConfig& row) {
  SelectChapterDataMgr::Instance().SetGodTreeLevelIdAndDiffcult(row.LevelID, static_cast<int32_t>(row.Difficult));
}

}  // namespace

// ---- cells

void GodTreeDifficultyItem::ScriptGenerator() {
  Bind(m_imgBg, "scale/m_imgBg");
  Bind(m_goSelect, "scale/m_goSelect");
  Bind(m_textIndex, "scale/m_textIndex");
}

// Keeps a pointer to the table row, not a copy, so the row must outlive the cell's use of it. The
// index is the position in m_mapBaseConfigs, and taps and highlights are matched by it.
void GodTreeDifficultyItem::InitDifficultyInfo(const ResDef::GodTreeMapBaseConfig& row, int32_t index) {
  m_godTreeMapBaseConfig = &row;
  m_index = index;
  m_textIndex->SetText(G::R(TextDefine::LabelId21180361, row.Difficult));
}

void GodTreeDifficultyItem::SetHighlight(bool show) { m_goSelect->SetActive(show); }
bool GodTreeDifficultyItem::Highlighted() const { return m_goSelect->ActiveSelf(); }

void GodTreeBuildLibarayItem::ScriptGenerator() {
  Bind(m_imgQuality, "m_imgQuality");
  Bind(m_imgIcon, "m_imgQuality/m_imgIcon");
}

void GodTreeBuildLibarayItem::InitItem(const ResDef::ShenJiRefitConfig& refit, int32_t index) {
  m_shenJiRefitConfig = &refit;
  m_index = index;
  UICommonCfg::SetSprite(*m_imgQuality, UICommonCfg::GetItemQualityImgName(refit.RefitQuality));
  UICommonCfg::SetSprite(*m_imgIcon, refit.RefitIcon);
}

// Gives 0 until InitItem has run. The click handler of the library cells takes 0 as having no item
// to show.
uint32_t GodTreeBuildLibarayItem::GetItemId() const {
  return m_shenJiRefitConfig ? m_shenJiRefitConfig->ActiveItemID : 0;
}

// ---- the window

void GodTreeMainUI::ScriptGenerator() {
  Bind(m_goDifficulty, "m_goDifficulty");
  Bind(m_scrollDifficulty, "m_goDifficulty/m_scrollDifficulty");
  Bind(m_tfDifficultyRoot, "m_goDifficulty/m_scrollDifficulty/Viewport/m_tfDifficultyRoot");
  Bind(m_itemDifficulty, "m_goDifficulty/m_scrollDifficulty/Viewport/m_itemDifficulty");
  Bind(m_textRecommend, "m_goDifficulty/m_textRecommend");
  Bind(m_textTitleName, "top/title/m_textTitleName");
  Bind(m_textTitleTime, "top/m_textTitleTime");
  Bind(m_textTicketCnt, "top/m_btnTicket/m_textTicketCnt");
  Bind(m_imgTicket, "top/m_btnTicket/m_imgTicket");
  Bind(m_goLibrary, "m_goLibrary");
  Bind(m_tfLibraryRoot, "m_goLibrary/m_tfLibraryRoot");
  Bind(m_itemLibrary, "m_goLibrary/m_itemLibrary");
  Bind(m_goUseTicket, "m_goUseTicket");
  Bind(m_textUseTicketCnt, "m_goUseTicket/m_textUseTicketCnt");
  Bind(m_imgUseTicket, "m_goUseTicket/m_imgUseTicket");
  Bind(m_btnFight, "bottom/m_btnFight");
  Bind(m_textFight, "bottom/m_btnFight/m_textFight");
  Bind(m_btnLeave, "bottom/m_btnLeave");
  Bind(m_btnUrge, "bottom/m_btnUrge");
  Bind(m_tfMakeTeam, "m_tfMakeTeam");
  Bind(m_btnTeamInvite, "m_btnTeamInvite");
  Bind(m_textTeamInviteNum, "m_btnTeamInvite/m_textTeamInviteNum");
  OnClick("top/m_btnRank", &GodTreeMainUI::OnClickRankBtn);
  OnClick("top/m_btnAward", &GodTreeMainUI::OnClickAwardBtn);
  OnClick("top/m_btnRule", &GodTreeMainUI::OnClickRuleBtn);
  OnClick("top/m_btnClose", &GodTreeMainUI::OnClickCloseBtn);
  OnClick("top/m_btnTicket", &GodTreeMainUI::OnClickTicketBtn);
  OnClick("m_goUseTicket/m_btnAdd", &GodTreeMainUI::OnClickAddBtn);
  OnClick("m_goUseTicket/m_btnSub", &GodTreeMainUI::OnClickSubBtn);
  OnClick("bottom/m_btnFight", &GodTreeMainUI::OnClickFightBtn);
  OnClick("bottom/m_btnLeave", &GodTreeMainUI::OnClickLeaveBtn);
  OnClick("bottom/m_btnUrge", &GodTreeMainUI::OnClickUrgeBtn);
  OnClick("bottom/m_btnChat", &GodTreeMainUI::OnClickChatBtn);
  OnClick("bottom/m_btnAchieve", &GodTreeMainUI::OnClickAchieveBtn);
  OnClick("m_btnTeamInvite", &GodTreeMainUI::OnClickTeamInviteBtn);
}

// OnCreate passes the x of this size to the scaling helper, so it has to be set before OnCreate
// runs.
void GodTreeMainUI::BindMemberProperty() { m_defaultSize = {kDefaultCellSize, kDefaultCellSize}; }

void GodTreeMainUI::RegisterEvent() {
  UIWindow::RegisterEvent();
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &GodTreeMainUI::OnTeamInfoChange);
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &GodTreeMainUI::OnInviteInfoChange);
  AddUIEvent(ILevelUI_Event::OnSelectGodTreeChapter, &GodTreeMainUI::OnSelectGodTreeChapter);
  AddUIEvent(IGodTreeUI_Event::UpdataGodTreeBaseData, &GodTreeMainUI::InitBaseData);
  AddUIEvent(IGodTreeUI_Event::UpdataGodTreeInfo, &GodTreeMainUI::OnUpdataGodTreeInfo);
}

// Sets up the parts that do not depend on the activity or the chosen level. InitData relies on
// m_centerOnChild being there, because InitDifficulty centres the carousel through it.
void GodTreeMainUI::OnCreate() {
  m_centerOnChild = std::make_unique<UICenterOnChild>();
  m_centerOnChild->Init(*m_scrollDifficulty, kSnapThreshold);
  m_centerOnChild->SetOnStartDragCallback([this] { OnStartDrag(); });
  // CenterAtOnce raises m_centering around its own jump, so an end-of-move report made during that
  // jump is not taken for a choice of the player. Without the check OnEndDrag could call
  // CenterAtOnce, which would report again.
  m_centerOnChild->SetOnEndMovingCallback([this](int32_t index) {
    if (!m_centering) OnEndDrag(index);
  });
  m_scrollScale.Init(*m_scrollDifficulty, kCenterScale, kBorderScale, m_defaultSize.x);
  // Scales the first child of the cell, under which the visuals hang, and leaves the cell's own
  // transform alone. The spacing of the carousel therefore does not change while cells grow and
  // shrink.
  m_scrollScale.SetCallback([](engine::ui::RectTransform& cell, float scale) {
    engine::Transform& transform = cell.GetNode().GetTransform();
    if (transform.ChildCount() > 0 && scale > 0) transform.GetChild(0)->SetLocalScale({scale, scale, scale});
  });
  const int32_t ticketItem = GodTreeConfigMgr::Instance().GetIntParam(ResDef::GodTreeFuncID::AWARDTICKETITEMID);
  if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(ticketItem)) {
    UICommonCfg::SetSprite(*m_imgTicket, goods->IconName_Man);
    UICommonCfg::SetSprite(*m_imgUseTicket, goods->IconName_Man);
  }
  OnInviteInfoChange();
}

// The snapping moves first and the scaling follows, so the scales are worked out from the
// positions of this same update.
void GodTreeMainUI::OnUpdate() {
  if (m_centerOnChild) m_centerOnChild->Update();
  m_scrollScale.Update();
}

// The loop timer calls UpdateTime through a plain pointer to this window, so it must be gone
// before the window is.
void GodTreeMainUI::OnDestroy() { StopTimer(); }

// Level and difficulty name the row to preselect; difficulty 0 means no wish and gives the first
// row. The chapter type is set before the rest, as InitDifficulty already stores a level in the
// same chapter data.
void GodTreeMainUI::InitData(uint32_t level, int32_t diffcult) {
  SelectChapterDataMgr::Instance().SetChapterType(kChapterGodTree);
  InitBaseData();
  InitModel();
  InitDifficulty(level, diffcult);
  InitShenJiList();
  StartTimer();
  // A window opened on a team's level comes after the team's change: it takes the team's state itself.
  OnTeamInfoChange();
  OnInviteInfoChange();
}

// Proposes one ticket for the next run if any was bought, otherwise none: with 3 bought the top
// shows 3 and the use count becomes 1. It also handles the base data event, so a count picked
// earlier is replaced then.
void GodTreeMainUI::InitBaseData() {
  const int32_t bought = Tree().BuyAwardTicketCnt();
  m_textTicketCnt->SetText(std::to_string(bought));
  SetNowAwardTicketCnt(bought > 0 ? 1 : 0);
}

void GodTreeMainUI::SetNowAwardTicketCnt(int32_t count) {
  m_nowAwardTicketCnt = count;
  m_textUseTicketCnt->SetText(std::to_string(count));
  // The request takes an unsigned count. The clamp keeps a negative one from wrapping: -1 would
  // turn into 4294967295, and is sent as 0 instead.
  GodTreeNetMgr::Instance().EnterGodTreeLevelInfoReq(static_cast<uint32_t>(std::max(0, count)));
}

void GodTreeMainUI::InitModel() {
  // The team widget is created once and kept, so a further InitData does not stack a second one on
  // the same node.
  if (m_godTreeMakeTeamUI != nullptr) return;
  m_godTreeMakeTeamUI = CreateWidget<GodTreeMakeTeamUI>(&m_tfMakeTeam->GetTransform().GetChild(0)->GetNode(), true);
  if (m_godTreeMakeTeamUI != nullptr) m_godTreeMakeTeamUI->SetCapterType(kChapterGodTree);
}

// Passing difficulty 0 skips the row search, so new activity info starts again at the first
// difficulty of the map.
void GodTreeMainUI::OnUpdataGodTreeInfo() {
  InitDifficulty(0, 0);
  InitShenJiList();
  StartTimer();
}

// Rebuilds the carousel for the running map and selects the row matching both level and
// difficulty. With no match the selection stays at index 0.
void GodTreeMainUI::InitDifficulty(uint32_t level, int32_t diffcult) {
  if (!Tree().GodTreeIsStart()) {
    m_goDifficulty->SetActive(false);
    // With the rows cleared, OnClickSelectBtn and OnClickFightBtn return early, so no level can be
    // chosen or started while no activity runs.
    m_mapBaseConfigs = nullptr;
    m_textTitleName->SetText(G::R(TextDefine::LabelId21180362));
    return;
  }
  m_goDifficulty->SetActive(true);
  m_curSelectIdx = 0;
  m_itemDifficulty->SetActive(false);
  m_mapBaseConfigs = GodTreeConfigMgr::Instance().GetMapBaseConfigsByMapId(Tree().CurActMapId());
  if (m_mapBaseConfigs == nullptr) return;
  const auto& rows = *m_mapBaseConfigs;
  AdjustIconNum(m_listDifficultyItem, rows.size(), &m_tfDifficultyRoot->GetTransform(), m_itemDifficulty);
  // For rows (10, 1), (11, 2), (12, 3) as level and difficulty, a call with 11 and 2 selects index
  // 1. A call with 11 and 3 matches none, because both parts must agree, and keeps index 0.
  if (diffcult != 0) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->LevelID == level && static_cast<int32_t>(rows[i]->Difficult) == diffcult) {
        m_curSelectIdx = static_cast<int32_t>(i);
        break;
      }
    }
  }
  // Cells and rows are read with the same index, so this depends on AdjustIconNum having brought
  // the list to exactly the number of rows.
  for (size_t i = 0; i < m_listDifficultyItem.size(); ++i) {
    m_listDifficultyItem[i]->gameObject()->SetActive(true);
    m_listDifficultyItem[i]->InitDifficultyInfo(*rows[i], static_cast<int32_t>(i));
    m_listDifficultyItem[i]->BindClickEvent([this](GodTreeDifficultyItem& cell) { OnClickDifficulty(cell.Index()); });
  }
  CenterAtOnce(m_curSelectIdx);
  RefreshHighlights();
  // isInit fills the texts and stores the level without telling the team or asking a member to
  // leave. Otherwise a captain's window would send a change request each time it is rebuilt.
  OnClickSelectBtn(m_curSelectIdx, true);
}

// Jumps to the cell without a glide and with the end report muted. The mute covers only reports
// made inside the call; callers set m_curSelectIdx beforehand, so a later report for that index
// merely redraws the highlights.
void GodTreeMainUI::CenterAtOnce(int32_t index) {
  m_centering = true;
  m_centerOnChild->CenterOnChild(index, true);
  m_centering = false;
}

void GodTreeMainUI::RefreshHighlights() {
  for (GodTreeDifficultyItem* cell : m_listDifficultyItem) cell->SetHighlight(cell->Index() == m_curSelectIdx);
}

// Returns true only when a captain's change was sent to the team. False covers several cases: a
// bad index, the first fill, a role without a team, and a member who is being asked to leave.
// OnEndDrag therefore has to check IsInTeam as well before it treats false as a refusal.
bool GodTreeMainUI::OnClickSelectBtn(int32_t selectIdx, bool isInit) {
  if (m_mapBaseConfigs == nullptr || selectIdx < 0 || selectIdx >= static_cast<int32_t>(m_mapBaseConfigs->size()))
    return false;
  const ResDef::GodTreeMapBaseConfig* row = (*m_mapBaseConfigs)[static_cast<size_t>(selectIdx)];
  if (row == nullptr) return false;
  m_textRecommend->SetText(G::R(TextDefine::LabelId21180363, 0, row->FightingNum));
  m_textTitleName->SetText(row->LevelName);
  const TeamSys& team = TeamSys::Instance();
  if (isInit || !team.IsInTeam()) {
    SetLevel(*row);
    return false;
  }
  if (team.IsSelfCaptain()) {
    SetLevel(*row);
    TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(row->LevelID, row->Difficult);
    return true;
  }
  AskToLeaveFor(*row);
  return false;
}

// A member cannot change the team's level: confirming leaves the team and takes the level alone.
void GodTreeMainUI::AskToLeaveFor(const ResDef::GodTreeMapBaseConfig& row) {
  // The answer comes after this method has returned, so the lambdas hold copies of the two numbers
  // instead of the row reference. They do not capture the window either, and so do not depend on
  // it still being open.
  const uint32_t level = row.LevelID;
  const uint32_t difficult = row.Difficult;
  TeamPanelActions::AskConfirm(
      TextDefine::ID_TIPS_TEAM_CANT_CHANGE_CHAPTER_LEAVE, TextPivotType::Center, [level, difficult] {
        // The level is taken in the callback of the leave request, not right after sending it,
        // since up to then the role still counts as a member.
        TeamNetMsgMgr::Instance().LeaveBattleTeamReq([level, difficult] {
          SelectChapterDataMgr::Instance().SetGodTreeLevelIdAndDiffcult(level, static_cast<int32_t>(difficult));
          TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(level, difficult);
        });
      });
}

// No cell is highlighted while the carousel moves; RefreshHighlights brings the mark back when the
// move ends. A member's list does not scroll, so no end would follow and the highlight has to
// stay.
void GodTreeMainUI::OnStartDrag() {
  if (!m_scrollDifficulty->Horizontal()) return;
  for (GodTreeDifficultyItem* cell : m_listDifficultyItem) cell->SetHighlight(false);
}

// A tap chooses the difficulty it points at, as a swipe onto it would: the carousel glides there and the selection
// follows where the glide ends. A member's carousel stands still, so the tap asks at once to leave the team. A tap
// on the chosen difficulty while the carousel glides away from it brings it back.
void GodTreeMainUI::OnClickDifficulty(int32_t index) {
  if (index == m_curSelectIdx && !CarouselMoving()) return;
  if (!m_scrollDifficulty->Horizontal()) {
    OnClickSelectBtn(index, false);
    return;
  }
  OnStartDrag();
  // This is a real glide and m_centering stays false, so its end reaches OnEndDrag like that of a
  // swipe. The selection index is not touched before then.
  m_centerOnChild->CenterOnChild(index, false);
}

// Settles the selection once the carousel rests. Going from 0 to 2, a role without a team gets
// false but is in no team, and a captain gets true, so both end with index 2. For a member false
// and IsInTeam hold together, so the index stays 0 and the list jumps back.
void GodTreeMainUI::OnEndDrag(int32_t index) {
  if (index != m_curSelectIdx) {
    if (!OnClickSelectBtn(index, false) && TeamSys::Instance().IsInTeam()) {
      CenterAtOnce(m_curSelectIdx);  // a member's list snaps back to the team's row
    } else {
      m_curSelectIdx = index;
      CenterAtOnce(m_curSelectIdx);
    }
  }
  RefreshHighlights();
}

// Shows the activity's ShenJi library together with the ticket counter; both are hidden while no
// activity runs.
void GodTreeMainUI::InitShenJiList() {
  if (!Tree().GodTreeIsStart()) {
    m_goLibrary->SetActive(false);
    m_goUseTicket->SetActive(false);
    return;
  }
  m_goLibrary->SetActive(true);
  m_goUseTicket->SetActive(true);
  m_itemLibrary->SetActive(false);
  const auto* rows = GodTreeConfigMgr::Instance().GetShenJiLibraryConfigsByLibraryID(Tree().CurActShenJiLibraryId());
  if (rows == nullptr) return;
  AdjustIconNum(m_listShenJiLibraryItem, rows->size(), &m_tfLibraryRoot->GetTransform(), m_itemLibrary);
  for (size_t i = 0; i < m_listShenJiLibraryItem.size(); ++i) {
    GodTreeBuildLibarayItem* cell = m_listShenJiLibraryItem[i];
    cell->gameObject()->SetActive(true);
    const ResDef::ShenJiRefitConfig* refit = ShenJiCfgMgr::Instance().GetRefitCfg((*rows)[i]->ShenJiID);
    if (refit == nullptr) continue;  // left as created
    cell->InitItem(*refit, static_cast<int32_t>(i));
    // The handler works on the cell it is given and captures nothing, so cells reused for another
    // library show the item set last.
    cell->BindClickEvent([](GodTreeBuildLibarayItem& item) {
      if (item.GetItemId() != 0) EquipItem::SimpleClickFunc(item.GetItemId(), 0, true, 1, true);
    });
  }
}

// Takes the remaining time afresh from the activity's end and the server clock. Calling it again
// corrects the local countdown, while a timer that already exists is kept rather than doubled.
void GodTreeMainUI::StartTimer() {
  if (!Tree().GodTreeIsStart()) {
    StopTimer();
    m_textTitleTime->SetText("");
    SetFightButton(false);
    return;
  }
  const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivityGodTree);
  if (entry == nullptr) return;
  // The difference is signed, so an end already past gives a negative number: an end at 100 with
  // the server at 130 gives -30.
  m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
  RefreshTitleTime();
  if (!m_gameTimer)
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "GodTreeMainUI", 1, {this, &GodTreeMainUI::UpdateTime});
  SetFightButton(true);
}

void GodTreeMainUI::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void GodTreeMainUI::RefreshTitleTime() {
  m_textTitleTime->SetText(
      G::R(TextDefine::ID_LABEL_FIVE_ELEM_LEFT_TIME,
           TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::DayHourMinType, " : ")));
}

// Counts down locally without asking the server. From 2, the first tick shows 1; the second
// reaches 0, stops the timer and greys the fight button.
void GodTreeMainUI::UpdateTime() {
  --m_recoverTime;
  if (m_recoverTime <= 0) {
    StopTimer();
    SetFightButton(false);
    return;
  }
  RefreshTitleTime();
}

// The grey state is a look only: the click still asks the server, which refuses a closed activity.
void GodTreeMainUI::SetFightButton(bool active) {
  UISpriteHelper::SetGray(*m_btnFight, !active);
  m_textFight->SetText(G::R(active ? TextDefine::LabelId21180364 : TextDefine::LabelId21180365));
}

// A god-tree selection rebuilds the carousel on the given level and then applies the team state
// again. Any other chapter type means the choice has moved to a different mode, so the play UI and
// this window close without the question the close button asks.
void GodTreeMainUI::OnSelectGodTreeChapter(uint32_t levelId, ResDef::LevelDifficultType,
                                           ResDef::ChapterType chapterType, int32_t levelDifficulty) {
  if (static_cast<int32_t>(chapterType) == kChapterGodTree) {
    InitDifficulty(levelId, levelDifficulty);
    OnTeamInfoChange();
    return;
  }
  if (auto* level = GameEvent::Get<ILevelUI>()) level->OnClosePlayUI();
  Close();
}

// Members get the leave and urge buttons in place of fight. The horizontal flag does more than
// block swiping: OnStartDrag and OnClickDifficulty read it to recognise a member's carousel.
void GodTreeMainUI::OnTeamInfoChange() {
  const TeamSys& team = TeamSys::Instance();
  const bool member = team.IsInTeam() && !team.IsSelfCaptain();
  m_btnFight->SetActive(!member);
  m_btnLeave->SetActive(member);
  m_btnUrge->SetActive(member);
  m_scrollDifficulty->SetHorizontal(!member);
}

void GodTreeMainUI::OnInviteInfoChange() { TeamPanelActions::ShowInvites(*m_btnTeamInvite, *m_textTeamInviteNum); }

void GodTreeMainUI::OnClickRankBtn() {
  if (auto* ranks = GameEvent::Get<IPlayerRankUI>()) ranks->ShowPlayerRankUI(kRankBoard, true);
}

void GodTreeMainUI::OnClickAwardBtn() { GameEvent::Get<IGodTreeUI>()->ShowGodTreeAwardUI(); }
void GodTreeMainUI::OnClickRuleBtn() { GameEvent::Get<IGodTreeUI>()->ShowGodTreeRuleUI(); }
void GodTreeMainUI::OnClickAchieveBtn() { GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveUI(); }

void GodTreeMainUI::OnClickTicketBtn() {
  GameEvent::Get<IGodTreeUI>()->ShowGodTreeBuyTipUI(GodTreeBuyTipEnum::BuyAwardTicketTip, 0);
}

// The count moves between 0 and the number bought, one request per step. With 3 bought it goes 1,
// 2, 3, and further taps do nothing.
void GodTreeMainUI::OnClickAddBtn() {
  if (m_nowAwardTicketCnt < Tree().BuyAwardTicketCnt()) SetNowAwardTicketCnt(m_nowAwardTicketCnt + 1);
}

void GodTreeMainUI::OnClickSubBtn() {
  if (m_nowAwardTicketCnt >= 1) SetNowAwardTicketCnt(m_nowAwardTicketCnt - 1);
}

void GodTreeMainUI::OnClickFightBtn() {
  if (TeamPanelActions::PvpMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  // The rows are null while no activity runs, so the start request is then never built.
  if (m_mapBaseConfigs == nullptr || m_curSelectIdx < 0 ||
      m_curSelectIdx >= static_cast<int32_t>(m_mapBaseConfigs->size()))
    return;
  const ResDef::GodTreeMapBaseConfig* row = (*m_mapBaseConfigs)[static_cast<size_t>(m_curSelectIdx)];
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickBattleStart);
  LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(row->LevelID), static_cast<int32_t>(row->Difficult));
}

void GodTreeMainUI::OnClickChatBtn() {
  ChatUIController::ShowChat(0, G::R(TextDefine::ID_LABLE_CHAT_CHANNAL_NAME_DETAIL), 0, 0);
}

void GodTreeMainUI::OnClickTeamInviteBtn() { TeamPanelActions::OpenInvites(); }

void GodTreeMainUI::OnClickUrgeBtn() { TeamPanelActions::Urge(); }

// The leave button passes an empty function, while the close button passes one that closes the
// window.
void GodTreeMainUI::OnLeaveClose(std::function<void()> callback) { TeamPanelActions::AskToLeave(std::move(callback)); }

void GodTreeMainUI::OnClickCloseBtn() {
  if (TeamSys::Instance().IsInTeam()) {
    // The question may be answered when the window is already gone. The reference is tested before
    // use, where a captured plain this could dangle.
    lumo::Ref<GodTreeMainUI> self(this);
    OnLeaveClose([self] {
      if (self) self->Close();
    });
    return;
  }
  SelectChapterDataMgr::Instance().SetChapterType(kChapterNormal);
  Close();
}

}  // namespace LumoGame
