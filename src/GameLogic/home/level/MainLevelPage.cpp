/*
 * Runs the home screen's level page: picking a chapter, difficulty and stage, paying the entry
 * cost and handling the two-player team. RefreshBySelect is the centre: from a level id it finds
 * the chapter, stores it in m_curChapterCfg and redraws the stages, toggles and picture from it.
 * Stage cells report taps through ILevelUI, which come back to ChangeSelectStage. A difficulty
 * toggle does not redraw the page itself but sends a team request, after a confirmation if the
 * player is in a team. The enter button uses the m_selectLevelID and m_selectCostStma left by the
 * last selection.
 */
#include "GameLogic/home/level/MainLevelPage.h"

#include <algorithm>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/LevelCfgMgr.h"
#include "GameLogic/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/core/ZLogger.h"
#include "GameLogic/events/IActorLogicEvent.h"
#include "GameLogic/events/IConfirmUI.h"
#include "GameLogic/events/ILevelUI.h"
#include "GameLogic/events/ITeamLogic.h"
#include "GameLogic/events/ITeamUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/guide/GuideSys.h"
#include "GameLogic/home/level/LevelDifficultToggleItem.h"
#include "GameLogic/home/level/LevelPageRole.h"
#include "GameLogic/player/ActorHelper.h"
#include "GameLogic/team/TeamNetMsgMgr.h"
#include "GameLogic/team/TeamSys.h"
#include "GameLogic/ui/UICommonCfg.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Width of one stage in the strip, and also the strip's height: ten stages make a 1200 x 120 view.
// RefreshStages sizes the progress bar from it too, so the bar's end stays in step with the cells.
constexpr float kStageWidth = 120;
constexpr float kProgressHeight = 6;

engine::ui::RectTransform& RectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node); }

int32_t IntParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

}  // namespace

// How much taller than 9:16 the screen is, capped at a quarter. 1080 x 1920 gives 0, 1080 x 2160
// gives 19440 / 17280 - 1 = 0.125, and 1080 x 2400 or taller gives 0.25. Wider screens clamp to 0,
// as does a width of zero or less, which also avoids the division.
float MainLevelPage::TallScreenFactor(float width, float height) {
  if (width <= 0) return 0;
  return std::clamp(height * 9 / (width * 16) - 1, 0.0f, 0.25f);
}

// The first unfinished stage, or the last one when all are done: with 10 levels, 3 finished gives
// index 3 and 10 finished gives 9. An empty chapter also gives 0, which is no valid index there,
// so callers must rule out empty lists before using it.
int32_t MainLevelPage::SelectedStageIndex(int32_t finished, int32_t levelCount) {
  return std::max(0, std::min(finished, levelCount - 1));
}

void MainLevelPage::ScriptGenerator() {
  Bind(m_itemRoleNode, "TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode");
  Bind(m_textRoleName, "TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/m_textName");
  Bind(m_textFighting, "TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/m_textFighting");
  Bind(m_imgSelectChapter, "ChapterNode/m_btnSelectChapter/m_imgSelectChapter");
  OnClick("ChapterNode/m_btnSelectChapter", &MainLevelPage::OnClickChapter);
  BindTopLayer();
  BindIconMembers();
}

void MainLevelPage::BindTopLayer() {
  Bind(m_rectTitle, "TopLayer/m_rectTitle");
  Bind(m_textChapterOrder, "TopLayer/m_rectTitle/m_textChapterOrder");
  Bind(m_textChapterName, "TopLayer/m_rectTitle/m_textChapterName");
  Bind(m_textDifficult, "TopLayer/m_rectTitle/m_textDifficult");
  Bind(m_btnHellInfo, "TopLayer/m_rectTitle/m_btnHellInfo");
  OnClick("TopLayer/m_rectTitle/m_btnInfo", &MainLevelPage::OnClickChapter);
  Bind(m_rectGroupType, "TopLayer/m_rectGroupType");
  Bind(m_itemToggleType, "TopLayer/m_rectGroupType/m_itemToggleType");
  Bind(m_goSectionScrollView, "TopLayer/m_goSectionScrollView");
  Bind(m_tfSectionContent, "TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent");
  Bind(m_rectProgress, "TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent/Image/m_rectProgress");
  Bind(m_itemSection, "TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent/m_itemSection");
  Bind(m_btnEnter, "TopLayer/m_btnEnter");
  Bind(m_textCostStma, "TopLayer/m_btnEnter/m_textCostStma");
  OnClick("TopLayer/m_btnEnter", &MainLevelPage::OnClickEnterBtn);
  Bind(m_itemMakeTeam, "TopLayer/m_itemMakeTeam");
  Bind(m_goTeammate, "TopLayer/m_goTeammate");
  OnClick("TopLayer/m_goTeammate/m_btnUrge", &MainLevelPage::OnClickUrge);
  OnClick("TopLayer/m_goTeammate/m_btnLeave", &MainLevelPage::OnClickLeave);
  Bind(m_btnTeamInvite, "TopLayer/m_btnTeamInvite");
  Bind(m_textTeamInviteNum, "TopLayer/m_btnTeamInvite/m_textTeamInviteNum");
  OnClick("TopLayer/m_btnTeamInvite", &MainLevelPage::OnClickInvite);
  Bind(m_textTeamExtraAwardTips, "TopLayer/m_textTeamExtraAwardTips");
  Bind(m_itemGuideTask, "TopLayer/m_itemGuideTask");
}

void MainLevelPage::BindMemberProperty() {
  // TODO(home-icons): the role summary widget (LevelPageRoleInfoUI) and the effect sorting layers.
  CreateIcons();
  RefreshExtraAwardText();
  AdaptToScreen();
}

// The third argument is what is left of the daily maximum: with a maximum of 5 and 2 already
// taken, the text gets 3 and 5. The first is the configured fight value difference plus one, so
// 0.2 is passed as 1.2. RefreshExtraAwardTips decides separately whether the text is visible.
void MainLevelPage::RefreshExtraAwardText() {
  using ResDef::FuncIdDef;
  const float fightDiff =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(FuncIdDef::LeadStudentFightValDiff));
  const int32_t maxCount = IntParam(FuncIdDef::LeadStudentDailyMaxCount);
  m_textTeamExtraAwardTips->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_TEAM_MAINPAGE_EXTRA_AWARD_TIPS,
                                        {fightDiff + 1.0f, IntParam(FuncIdDef::LeadStudentAwardCount),
                                         maxCount - ActorHelper::GetLeadStudentBootyCount(), maxCount}));
}

// Moves the title, toggles and guide task up on tall screens. At a factor of 0.125 their heights
// become 461.25, 351.25 and 437.5; at 0 they are the base values. The title and the toggles share
// the 250 slope, so the gap between them stays at 110.
void MainLevelPage::AdaptToScreen() {
  const glm::vec2 screen = engine::ui::UiScreen::Size();
  const float t = TallScreenFactor(screen.x, screen.y);
  RectOf(*m_rectTitle).SetAnchoredPosition({0, 430 + 250 * t});
  RectOf(*m_rectGroupType).SetAnchoredPosition({0, 320 + 250 * t});
  RectOf(*m_itemGuideTask).SetAnchoredPosition({0, 400 + 300 * t});
}

void MainLevelPage::RegisterEvent() {
  // A change of fighting value has two listeners: one redraws the number, the other rechecks
  // whether the extra team award can be had.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerFightValChange, &MainLevelPage::RefreshPlayerInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerFightValChange, &MainLevelPage::RefreshExtraAwardTips);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange, &MainLevelPage::OnLevelDataChange);
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &MainLevelPage::OnInviteInfoChange);
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &MainLevelPage::OnTeamInfoChange);
  AddUIEvent(ILevelUI_Event::OnSelectChapter, &MainLevelPage::OnSelectChapter);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange, &MainLevelPage::RefreshPlayerInfo);
  AddUIEvent(ILevelUI_Event::OnChangeSelectStage, &MainLevelPage::ChangeSelectStage);
  RegisterIconEvents();
  // TODO(god-tree): ILevelUI::OnSelectGodTreeChapter opens GodTreeMainUI for chapters of type 8.
}

void MainLevelPage::OnCreate() {
  // These two nodes are the templates for the stage cells and the difficulty toggles, so they are
  // hidden themselves.
  m_itemSection->SetActive(false);
  m_itemToggleType->SetActive(false);
  // TODO(battle-screens): the first stage comes from SelectChapterDataMgr::CurSelectLevelId.
  const auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // A saved id is taken only if the level still exists in the configuration; otherwise
  // m_selectLevelID keeps its initial value. The id serves to find the chapter: RefreshStages then
  // selects the stage by progress, not necessarily the saved one.
  if (save.LastSelectLevelID > 0 && LevelCfgMgr::Instance().GetLevelCfg(save.LastSelectLevelID) != nullptr) {
    m_selectLevelID = static_cast<uint32_t>(save.LastSelectLevelID);
  }
  RefreshPlayerInfo();
  RefreshExtraAwardTips();
  OnInviteInfoChange();
  OnTeamInfoChange();
  RefreshBySelect(m_selectLevelID);
  RefreshBtnInfo();
  CheckAllFuncOpen();
  CheckAllBtnRedNote();
}

void MainLevelPage::OnDestroy() {
  PlaySound(false);
  KillTimer(m_popPlayTips);
}

// Redraws the page for the chapter that levelId belongs to. The level decides only the chapter,
// since RefreshStages replaces m_selectLevelID with the stage that the player's progress points
// to.
void MainLevelPage::RefreshBySelect(uint32_t levelId) {
  m_selectLevelID = levelId;
  auto& levels = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = levels.GetLevelCfg(levelId);
  if (level == nullptr) return;
  const ResDef::ChapterConfig* chapter = levels.GetChapterCfg(level->ChapterID);
  const auto* chapterLevels = levels.GetLevelCfgs(level->ChapterID);
  const std::optional<int32_t> finished = LevelPageRole::FinishedLevelCount(level->ChapterID);
  // Everything is looked up before anything is drawn, so a missing chapter, an empty level list or
  // absent progress leaves the displayed chapter as it was. RefreshStages relies on the list not
  // being empty.
  if (chapter == nullptr || chapterLevels == nullptr || chapterLevels->empty() || !finished) return;
  // Both members must be set before the calls below: RefreshChapterPicture dereferences
  // m_curChapterCfg without a check, and RefreshTeamPanel reads m_selectDifficultType.
  m_curChapterCfg = chapter;
  m_selectDifficultType = static_cast<int32_t>(chapter->Difficult);
  m_textChapterOrder->SetText(lumo::Format("{0}.", chapter->ChapterNum));
  m_textChapterName->SetText(chapter->Name);
  RefreshStages(*chapterLevels, *finished);
  RefreshTeamPanel();
  InitToggleGroupTypes();
  RefreshChapterPicture();
  RefreshTravelAndPlay();
  RefreshToggleGroupTypes(m_selectDifficultType);
}

// Needs a non-empty list, as it indexes the selected stage. With 10 levels and 3 finished, stage
// index 3 is selected, the view is 1200 wide and the progress bar 3 * 120 = 360, which is one
// stage width for each stage before the selected one.
void MainLevelPage::RefreshStages(const std::vector<const ResDef::LevelBaseConfig*>& levels, int32_t finished) {
  const auto count = static_cast<int32_t>(levels.size());
  RectOf(*m_goSectionScrollView).SetSizeDelta({count * kStageWidth, kStageWidth});
  const int32_t selected = SelectedStageIndex(finished, count);
  // Set before the cells are filled, because each cell compares its own level id with this one to
  // show its selection mark.
  m_selectLevelID = levels[selected]->LevelID;
  RectOf(*m_rectProgress).SetSizeDelta({selected * kStageWidth, kProgressHeight});
  FillList(m_stageList, levels.size(), &m_tfSectionContent->GetTransform(), m_itemSection,
           [&](LevelStageCell& cell, size_t i) {
             cell.SetData(static_cast<int32_t>(i), *levels[i], m_selectLevelID, finished);
           });
  ShowCost(*levels[selected]);
}

// Keeps the displayed cost and the one checked in OnClickEnterBtn the same; every change of stage
// has to pass through here.
void MainLevelPage::ShowCost(const ResDef::LevelBaseConfig& level) {
  m_selectCostStma = static_cast<int32_t>(level.OpenConsumeTiLi);
  m_textCostStma->SetText(lumo::Format("x{0}", level.OpenConsumeTiLi));
}

// Answers a tap on a stage cell. Only the selection and its cost change, as the chapter and its
// progress remain the same.
void MainLevelPage::ChangeSelectStage(uint32_t levelId) {
  m_selectLevelID = levelId;
  if (const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelId)) ShowCost(*level);
}

void MainLevelPage::RefreshTeamPanel() {
  // TODO(home-icons): the co-op team panel (LevelPageMakeTeamUI) is created, sorted and refreshed here.
  m_itemMakeTeam->SetActive(m_selectDifficultType == 2);
  if (m_selectDifficultType == 1) m_textDifficult->SetText("");
}

void MainLevelPage::RefreshChapterPicture() {
  // TODO(home-icons): chapters with an EffectID show that common effect instead of the picture.
  m_imgSelectChapter->GetNode().SetActive(true);
  const auto& icons = m_curChapterCfg->IconName;
  if (icons.empty()) return;
  // The package's map variant picks the picture. A variant outside the list, negative or too
  // large, falls back to the first: with 3 pictures, variant 2 uses the third and variant 3 the
  // first.
  const int32_t variant = BattleSys::Instance().GetPackageMapResIndex();
  const std::string& sprite = variant >= 0 && variant < static_cast<int32_t>(icons.size()) ? icons[variant] : icons[0];
  if (sprite.empty()) return;  // the template's picture stays
  UISpriteHelper::Instance().SetSprite(*m_imgSelectChapter, sprite);
}

void MainLevelPage::RefreshPlayerInfo() {
  // TODO(home-icons): LevelPageRoleInfoUI::UpdateUI with the role's head and body type.
  const auto role = LevelPageRole::NameAndFighting();
  // Without role data the texts keep their last content instead of being blanked.
  if (!role) return;
  m_textRoleName->SetText(role->first);
  m_textFighting->SetText(TextConfigMgr::Instance().GetThousandFormatStr(role->second, 1000000, 1));
}

void MainLevelPage::RefreshExtraAwardTips() {
  m_textTeamExtraAwardTips->GetNode().SetActive(TeamSys::Instance().CanGetExtraAward());
}

void MainLevelPage::OnTeamInfoChange() {
  m_btnHellInfo->SetActive(false);
  const auto& team = TeamSys::Instance();
  // Only a team member who is not captain loses the enter button and gets the urge and leave panel
  // instead. A lone player and a captain can both start the level.
  const bool member = team.IsInTeam() && !team.IsSelfCaptain();
  m_btnEnter->SetActive(!member);
  m_goTeammate->SetActive(member);
  RefreshExtraAwardTips();
}

void MainLevelPage::OnInviteInfoChange() {
  const size_t invites = TeamSys::Instance().GetAllInviteList().size();
  m_btnTeamInvite->SetActive(invites > 0);
  if (invites > 0) {
    m_textTeamInviteNum->SetText(lumo::Format("（{0}）", invites));
    // TODO(platform): ZPlatform::Vibrate unless TeamSys::CloseInviteVibrate is set.
  }
}

// Team boss chapters leave this page's selection untouched. For the others the team buttons are
// redone after the selection.
void MainLevelPage::OnSelectChapter(uint32_t levelId, ResDef::LevelDifficultType, ResDef::ChapterType chapterType) {
  if (chapterType == ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS) {
    // TODO(pve): open ExperienceHellUI with the level id unless one is open.
    return;
  }
  RefreshBySelect(levelId);
  OnTeamInfoChange();
}

// Makes one toggle each for difficulties 1 and 2, which is why the list index is passed on plus
// one. The stage strip belongs to difficulty 1 only; difficulty 2 shows the team panel instead.
void MainLevelPage::InitToggleGroupTypes() {
  if (m_curChapterCfg == nullptr) return;
  FillList(m_difficultToggleItems, 2, &m_rectGroupType->GetTransform(), m_itemToggleType,
           [this](LevelDifficultToggleItem& toggle, size_t i) {
             // The click handler captures nothing and finds the page through the toggle's parent,
             // so it depends on the toggles being direct children of this page.
             toggle.BindClickEvent([](LevelDifficultToggleItem& clicked) {
               if (auto* page = dynamic_cast<MainLevelPage*>(clicked.Parent())) page->OnClickToggle(clicked);
             });
             toggle.OnInit(static_cast<int32_t>(i) + 1, m_curChapterCfg->Difficult);
           });
  m_goSectionScrollView->SetActive(m_curChapterCfg->Difficult == 1);
}

void MainLevelPage::RefreshToggleGroupTypes(int32_t difficulty) {
  for (LevelDifficultToggleItem* toggle : m_difficultToggleItems) toggle->RefreshDifficult(difficulty);
  m_goSectionScrollView->SetActive(difficulty == 1);
}

// Picks the chapter to open when the difficulty changes: the player's currently unlocked one if it
// qualifies, else the one with the same chapter number as now, else 0. The caller must have
// checked that m_curChapterCfg is set and that a chapter list exists for the difficulty, as both
// are dereferenced here.
int32_t MainLevelPage::TargetChapterOf(int32_t difficulty) const {
  auto& levels = LevelCfgMgr::Instance();
  const int32_t unlocked = ActorHelper::GetCurUnlockChapterID(difficulty, 1);
  for (const ResDef::ChapterConfig* chapter : *levels.GetDiffcultAllChapterCfgs(difficulty, 1)) {
    // Guide chapters are skipped even when one is the unlocked chapter, so in that case the search
    // by chapter number below decides. The same happens when the configuration marks the unlocked
    // chapter as locked.
    if (GuideSys::CheckIsGuideChapter(chapter->ChapterID)) continue;
    if (chapter->ChapterID == unlocked && chapter->IsLocked != 1) return unlocked;
  }
  for (const ResDef::ChapterConfig* chapter : levels.GetChaptersByChapterNum(1, m_curChapterCfg->ChapterNum)) {
    if (chapter->Difficult == difficulty) return chapter->ChapterID;
  }
  return 0;
}

void MainLevelPage::OnClickToggle(LevelDifficultToggleItem& toggle) {
  auto playClick = [] { AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick); };
  const int32_t difficulty = toggle.GetChapterDifficult();
  // The last two conditions are what TargetChapterOf relies on. A refused tap still makes the
  // click sound.
  if (toggle.GetLockState(true) || m_curChapterCfg == nullptr ||
      LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficulty, 1) == nullptr) {
    playClick();
    return;
  }
  const int32_t chapterId = TargetChapterOf(difficulty);
  // Covers a TargetChapterOf result without progress data, and guards SwitchToChapter, which
  // dereferences the same lookup unchecked.
  if (!LevelPageRole::FinishedLevelCount(chapterId)) {
    ZLogger::Warning("Not find chapterId : {0}", chapterId);
    return;
  }
  SwitchToChapter(chapterId, difficulty);
  playClick();
}

// Requests the change to the chapter's first unfinished stage; nothing on the page is redrawn
// here. A player without a team sends the request at once. In a team the player must first agree
// to part from the teammate, and the request follows that.
void MainLevelPage::SwitchToChapter(int32_t chapterId, int32_t difficulty) {
  const auto* levels = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
  if (levels == nullptr || levels->empty()) return;
  const int32_t count = static_cast<int32_t>(levels->size());
  const uint32_t levelId = (*levels)[SelectedStageIndex(*LevelPageRole::FinishedLevelCount(chapterId), count)]->LevelID;
  auto& team = TeamSys::Instance();
  if (!team.IsInTeam()) {
    TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(levelId, 1);
    return;
  }
  auto& texts = TextConfigMgr::Instance();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = texts.GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Center);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, texts.GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  // Called once the kick or the leave has succeeded.
  auto change = [levelId] { TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(levelId, 1); };
  std::function<void()> confirm;
  // The captain removes the teammate and a member leaves; both hand over the same follow-up
  // request. The captain's wording also depends on the difficulty being switched to.
  if (team.IsSelfCaptain()) {
    param.m_content =
        texts.GetText(difficulty == 1 ? TextDefine::ID_TIPS_TEAM_DIFFICULT_KICK_TEAMMATE : TextDefine::LabelId21180107);
    // The teammate is looked up when the button is pressed, not when the dialog opens, so the id
    // is the current one even if the dialog stayed open for a while.
    confirm = [change] {
      TeamNetMsgMgr::Instance().KickBattleTeamPlayerReq(TeamSys::Instance().GetTeammateRoleId(), change);
    };
  } else {
    param.m_content = texts.GetText(TextDefine::ID_TIPS_TEAM_CANT_CHANGE_CHAPTER_LEAVE);
    confirm = [change] { TeamNetMsgMgr::Instance().LeaveBattleTeamReq(change); };
  }
  param.SetButtonInfo(1, texts.GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline), confirm);
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

void MainLevelPage::OnClickChapter() {
  // TODO(battle-screens): open SelectChapterUI with InitUI(m_selectLevelID, m_selectDifficultType).
}

void MainLevelPage::OnClickEnterBtn() {
  // TODO(battle): PvpSys::MatchState 1 or 2 shows ID_LABEL_PVP_MATCHING_TIP and stops here.
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickBattleStart);
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Saved before the cost is checked, so the choice is remembered for the next OnCreate even when
  // the player cannot afford to start.
  save.LastSelectLevelID = static_cast<int32_t>(m_selectLevelID);
  save.LastSelectDifficult = m_selectDifficultType;
  save.Save();
  // A cost of 0 skips the currency check altogether. Otherwise the start request goes out only if
  // the player has at least the cost last stored by ShowCost.
  if (m_selectCostStma == 0 || ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_STMA,
                                                                static_cast<uint32_t>(m_selectCostStma), true)) {
    LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(m_selectLevelID), 1);
  }
}

void MainLevelPage::OnClickInvite() {
  // TODO(battle): PvpSys::MatchState 1 or 2 shows ID_LABEL_PVP_MATCHING_TIP_BY_MULITY instead.
  GameEvent::Get<ITeamUI>()->ShowTeamInviteInfoUI();
}

// HandleOnUrge follows directly after the request, without waiting for a reply, and is reached
// only if CheckCanUrge allowed the urge.
void MainLevelPage::OnClickUrge() {
  auto& team = TeamSys::Instance();
  if (!team.CheckCanUrge(true)) return;
  TeamNetMsgMgr::Instance().UrgeBattleStartReq();
  team.HandleOnUrge();
}

// Asks before leaving. The cancel button has an empty callback, so only confirming sends the
// request. Unlike in SwitchToChapter, no follow-up is passed, as no chapter change hangs on it;
// the buttons are switched by OnTeamInfoChange.
void MainLevelPage::OnClickLeave() {
  ButtonTipTitleConfirmUIParam param;
  param.m_title = TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_TEAM_LEAVE_TEAM);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  param.SetButtonInfo(0, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                      [] { TeamNetMsgMgr::Instance().LeaveBattleTeamReq(); });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

void MainLevelPage::OnCenterOn(bool isSelf) { PlaySound(isSelf); }

// m_loopSoundId is 0 while no sea wave sound is held, so repeated calls neither start a second
// loop nor stop one twice. OnDestroy also comes through here, so that the loop does not outlast
// the page.
void MainLevelPage::PlaySound(bool play) {
  if (play && m_loopSoundId == 0) {
    m_loopSoundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundMainLevelSeaWave);
  } else if (!play && m_loopSoundId != 0) {
    AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
    m_loopSoundId = 0;
  }
}

void LevelStageCell::ScriptGenerator() {
  Bind(m_textNum, "m_textNum");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goLock, "m_goLock");
  BindClickEvent([](LevelStageCell& cell) { cell.OnClickCell(cell); });
}

// Fills one cell of the strip. The index counts from 0 while the label counts from 1, so index 3
// is shown as stage 4.
void LevelStageCell::SetData(int32_t index, const ResDef::LevelBaseConfig& level, uint32_t selectLevelId,
                             int32_t finished) {
  m_levelId = level.LevelID;
  m_selectLevelId = selectLevelId;
  // The stage right after the finished ones is open: with 3 finished, indexes 0 to 3 can be tapped
  // and 4 onwards are locked. This matches SelectedStageIndex, whose choice is therefore never a
  // locked stage.
  m_locked = index > finished;
  m_textNum->SetText(std::to_string(index + 1));
  m_goSelect->SetActive(m_levelId == selectLevelId);
  m_goLock->SetActive(m_locked);
}

// Ignores locked stages and the one already selected. The cell does not touch the page but raises
// the event that MainLevelPage has tied to ChangeSelectStage.
void LevelStageCell::OnClickCell(LevelStageCell&) {
  if (m_locked || m_levelId == m_selectLevelId) return;
  m_selectLevelId = m_levelId;
  GameEvent::Get<ILevelUI>()->OnChangeSelectStage(m_levelId);
}

}  // namespace LumoGame
