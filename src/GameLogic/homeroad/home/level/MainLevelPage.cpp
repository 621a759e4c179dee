/*
 * Runs the level page: it shows one chapter with its stage row, cost, difficulty toggles, team
 * panel and picture, and starts the chosen stage. RefreshBySelect is the centre. It turns a level
 * id into its chapter, lets RefreshStages settle m_selectLevelID, and leaves m_curChapterCfg and
 * m_selectDifficultType for the steps after it. Chapter, stage and team changes arrive as events.
 * A tap on a difficulty toggle only asks ChapterTeamConfirm for a level change and redraws nothing
 * itself.
 */
#include "GameLogic/homeroad/home/level/MainLevelPage.h"

#include <algorithm>

#include "Engine/effects/ParticleSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/chapter/ChapterIcon.h"
#include "GameLogic/homeroad/chapter/ChapterTeamConfirm.h"
#include "GameLogic/homeroad/chapter/SectionItem.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/guide/GuideSys.h"
#include "GameLogic/homeroad/home/level/LevelDifficultToggleItem.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/homeroad/home/level/LevelPageRole.h"
#include "GameLogic/homeroad/home/level/LevelPageRoleInfoUI.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreeUIController.h"
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The room one stage takes in the row. The row's width and the progress bar's length are multiples
// of it, and it is also the row's height.
constexpr float kStageWidth = 120;
constexpr uint32_t kNormal = static_cast<uint32_t>(ResDef::LevelDifficultType::DifficultNormal);
constexpr int32_t kElite = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultElite);
constexpr uint32_t kEnterEffectId = 110;
constexpr float kProgressHeight = 6;

engine::ui::RectTransform& RectOf(engine::Node& node) { return engine::ui::RectTransform::Of(node); }

int32_t IntParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

}  // namespace

// An elite chapter's co-op team panel stands where the road's stage row does, and every open stage of the chapter can
// be chosen again, not only its frontier: so there the chapter picture is shorter, its top where the road's is, and
// the stage row stands between its foot and the team's seats, on neither. Above the picture stands a new role's
// guide task, which is drawn over whatever lies under it, so the invitations' button stands on the picture itself,
// in its top left corner inside the frame, clear of the icon column beside it and of the play tips. On the road it
// keeps its place under the picture.
const MainLevelPage::Placement MainLevelPage::kElitePlacement{.frameCentre = {0, 104},
                                                              .frameSize = {560, 192},
                                                              .pictureSize = {520, 152},
                                                              .stageRow = {0, -56},
                                                              .invite = {-170, 146}};

// Measures how much taller than 16:9 the screen is. 720 by 1280 gives 0, 720 by 1440 gives 0.125,
// and from 720 by 1600 on the result stays at 0.25. A wider screen gives 0, and so does a width of
// 0, which would otherwise be divided by.
float MainLevelPage::TallScreenFactor(float width, float height) {
  if (width <= 0) return 0;
  return std::clamp(height * 9 / (width * 16) - 1, 0.0f, 0.25f);
}

// The index of the first unfinished stage, or of the last one when all are done: 3 finished of 10
// gives 3, 10 of 10 gives 9. An empty chapter also gives 0, which is no valid index there, so
// callers test for an empty list first.
int32_t MainLevelPage::SelectedStageIndex(int32_t finished, int32_t levelCount) {
  return std::max(0, std::min(finished, levelCount - 1));
}

void MainLevelPage::ScriptGenerator() {
  Bind(m_itemRoleNode, "TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode");
  Bind(m_imgSelectChapter, "ChapterNode/m_btnSelectChapter/m_imgSelectChapter");
  OnClick("ChapterNode/m_btnSelectChapter", &MainLevelPage::OnClickChapter);
  Bind(m_tfEffectRoot, "ChapterNode/m_btnSelectChapter/m_tfEffectRoot");
  Bind(m_tfEnterEffectNode, "TopLayer/m_btnEnter/m_tfEnterEffectNode");
  BindTopLayer();
  BindIconMembers();
}

void MainLevelPage::BindTopLayer() {
  Bind(m_rectTitle, "TopLayer/m_rectTitle");
  Bind(m_textChapterOrder, "TopLayer/m_rectTitle/m_textChapterOrder");
  Bind(m_textChapterName, "TopLayer/m_rectTitle/m_textChapterName");
  Bind(m_textDifficult, "TopLayer/m_rectTitle/m_textDifficult");
  Bind(m_btnHellInfo, "TopLayer/m_rectTitle/m_btnHellInfo");
  // The info button beside the title opens the same chapter window as a tap on the picture.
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
  m_levelPageRoleInfoUI = CreateWidget<LevelPageRoleInfoUI>(m_itemRoleNode, true);
  // Kept as a member because each chapter effect is created on this layer, and OnSortingOrderChg
  // resets it along with the others.
  m_effectSortingLayer = &m_tfEffectRoot->GetOrAddComponent<UIEffectSortingLayer>();
  m_effSortingLayerList.push_back(
      &Require("TopLayer/m_btnTeamInvite/effect").GetOrAddComponent<UIEffectSortingLayer>());
  CreateIcons();
  RefreshExtraAwardText();
  AdaptToScreen();
  // The road's layout is read from the template once, before any PlaceForDifficulty call has moved
  // these nodes. Read later, it could pick up the elite values, and a return to a normal chapter
  // would not restore the road.
  engine::ui::RectTransform& frame = RectOf(Require("ChapterNode/m_btnSelectChapter"));
  m_roadPlacement = {.frameCentre = frame.AnchoredPosition(),
                     .frameSize = frame.SizeDelta(),
                     .pictureSize = RectOf(m_imgSelectChapter->GetNode()).SizeDelta(),
                     .stageRow = RectOf(*m_goSectionScrollView).AnchoredPosition(),
                     .invite = RectOf(*m_btnTeamInvite).AnchoredPosition()};
}

void MainLevelPage::RefreshExtraAwardText() {
  using ResDef::FuncIdDef;
  const float fightDiff =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(FuncIdDef::LeadStudentFightValDiff));
  const int32_t maxCount = IntParam(FuncIdDef::LeadStudentDailyMaxCount);
  // The text receives the fight value ratio, the award count, the awards left today and the daily
  // maximum. A difference of 0.5 is passed as 1.5, and 2 awards taken of 5 are passed as 3 and 5.
  // Whether the line shows at all is up to RefreshExtraAwardTips.
  m_textTeamExtraAwardTips->SetText(
      TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_TEAM_MAINPAGE_EXTRA_AWARD_TIPS,
                                        {fightDiff + 1.0f, IntParam(FuncIdDef::LeadStudentAwardCount),
                                         maxCount - ActorHelper::GetLeadStudentBootyCount(), maxCount}));
}

void MainLevelPage::AdaptToScreen() {
  const glm::vec2 screen = engine::ui::UiScreen::Size();
  // At a factor of 0.125 the title stands at 430 + 31.25 = 461.25, the toggles at 351.25 and the
  // guide task at 437.5. At the largest factor, 0.25, the first two move up by 62.5 and the task
  // by 75.
  const float t = TallScreenFactor(screen.x, screen.y);
  RectOf(*m_rectTitle).SetAnchoredPosition({0, 430 + 250 * t});
  RectOf(*m_rectGroupType).SetAnchoredPosition({0, 320 + 250 * t});
  RectOf(*m_itemGuideTask).SetAnchoredPosition({0, 400 + 300 * t});
}

void MainLevelPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerFightValChange, &MainLevelPage::RefreshPlayerInfo);
  // The fight value has two listeners: the role panel shows the number, and the extra award line
  // may have to appear or vanish with it.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerFightValChange, &MainLevelPage::RefreshExtraAwardTips);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange, &MainLevelPage::OnLevelDataChange);
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &MainLevelPage::OnInviteInfoChange);
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &MainLevelPage::OnTeamInfoChange);
  AddUIEvent(ILevelUI_Event::OnSelectChapter, &MainLevelPage::OnSelectChapter);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerNameChange, &MainLevelPage::RefreshPlayerInfo);
  AddUIEvent(ILevelUI_Event::OnChangeSelectStage, &MainLevelPage::ChangeSelectStage);
  RegisterIconEvents();
  AddUIEvent(ILevelUI_Event::OnSelectGodTreeChapter, &MainLevelPage::OnSelectGodTreeChapter);
}

void MainLevelPage::OnCreate() {
  // These two nodes are the templates from which FillList fills the stage row and the toggles, so
  // they are hidden themselves.
  m_itemSection->SetActive(false);
  m_itemToggleType->SetActive(false);
  m_selectLevelID = SelectChapterDataMgr::Instance().CurSelectLevelId;
  CreateEnterEffect();
  RefreshPlayerInfo();
  RefreshExtraAwardTips();
  // The events report only later changes, so the invitations and the team state are drawn by hand
  // once here.
  OnInviteInfoChange();
  OnTeamInfoChange();
  RefreshBySelect(m_selectLevelID);
  RefreshBtnInfo();
  CheckAllFuncOpen();
  CheckAllBtnRedNote();
}

void MainLevelPage::OnDestroy() {
  if (m_startButtonEffectGo != nullptr) DestroyUIEffect(m_startButtonEffectGo);
  m_startButtonEffectGo = nullptr;
  // The pointers are dropped without being deleted, as the particle systems belong to the effect's
  // nodes and not to the page.
  m_particleSystems.clear();
  PlaySound(false);
  // The timer's callback reads members of this page and must not fire after it is gone.
  GameTimerMgr::Instance().DestroyTimer(m_onceTimer);
  KillTimer(m_popPlayTips);
}

void MainLevelPage::CreateEnterEffect() {
  // The layer is fetched before the effect's row is looked up, so OnSortingOrderChg has it even
  // when the effect is missing.
  m_startButtonEffectSortingLayer = &m_tfEnterEffectNode->GetOrAddComponent<UIEffectSortingLayer>();
  const auto* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kEnterEffectId);
  if (row == nullptr) return;
  m_startButtonEffectGo = UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_tfEnterEffectNode->GetTransform(),
                                                           m_startButtonEffectSortingLayer);
  if (m_startButtonEffectGo != nullptr) AddUIEffect(m_startButtonEffectGo);
}

void MainLevelPage::RefreshBySelect(uint32_t levelId) {
  // These point into the chapter effect that RefreshChapterPicture is about to destroy. They are
  // collected again only if the new chapter has an effect.
  m_particleSystems.clear();
  m_selectLevelID = levelId;
  auto& levels = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = levels.GetLevelCfg(levelId);
  if (level == nullptr) return;
  const ResDef::ChapterConfig* chapter = levels.GetChapterCfg(level->ChapterID);
  const auto* chapterLevels = levels.GetLevelCfgs(level->ChapterID);
  const std::optional<int32_t> finished = LevelPageRole::FinishedLevelCount(level->ChapterID);
  // All lookups are tested before the first widget is written, so a failed one leaves the former
  // chapter on display instead of a mixture of two. A chapter without a progress record is not
  // shown either.
  if (chapter == nullptr || chapterLevels == nullptr || chapterLevels->empty() || !finished) return;
  // Has to be set before RefreshStages, whose TeamStageIndex reads the chapter's difficulty, and
  // before the toggles and the picture, which read it too.
  m_curChapterCfg = chapter;
  m_selectDifficultType = static_cast<int32_t>(chapter->Difficult);
  m_textChapterOrder->SetText(lumo::Format("{0}.", chapter->ChapterNum));
  m_textChapterName->SetText(chapter->Name);
  // May replace the requested level: m_selectLevelID afterwards names the stage that is really
  // selected in the row.
  RefreshStages(*chapterLevels, *finished);
  RefreshTeamPanel();
  InitToggleGroupTypes();
  RefreshChapterPicture();
  RefreshTravelAndPlay();
  if (m_levelPageMakeTeamUI != nullptr) m_levelPageMakeTeamUI->ResetModelAnimation();
  RefreshToggleGroupTypes(m_selectDifficultType);
}

void MainLevelPage::RefreshStages(const std::vector<const ResDef::LevelBaseConfig*>& levels, int32_t finished) {
  const auto count = static_cast<int32_t>(levels.size());
  // With 10 stages and the fourth selected (index 3), the row is 1200 wide and the progress bar
  // 360 long.
  RectOf(*m_goSectionScrollView).SetSizeDelta({count * kStageWidth, kStageWidth});
  const int32_t selected = TeamStageIndex(levels, SelectedStageIndex(finished, count));
  // Written only after TeamStageIndex has read the requested id from the same member, and before
  // the cells are filled, since each cell is given the selected id.
  m_selectLevelID = levels[selected]->LevelID;
  RectOf(*m_rectProgress).SetSizeDelta({selected * kStageWidth, kProgressHeight});
  FillList(m_stageList, levels.size(), &m_tfSectionContent->GetTransform(), m_itemSection,
           [&](SectionItem& cell, size_t i) {
             cell.SetData(static_cast<int32_t>(i), *levels[i], m_selectLevelID, finished);
           });
  ShowCost(*levels[selected]);
}

// A co-op team plays the stage its data names, which its captain chose among the chapter's open stages (an elite
// chapter's circles offer each stage won already): in a team the page shows that stage, not the frontier, so that
// every member's page names the stage the team's battle is. A player alone on an elite chapter keeps the stage he
// took until a win moves the choice on.
int32_t MainLevelPage::TeamStageIndex(const std::vector<const ResDef::LevelBaseConfig*>& levels,
                                      int32_t frontier) const {
  uint32_t chosen = m_selectLevelID;
  if (!TeamSys::Instance().IsInTeam()) {
    if (m_curChapterCfg == nullptr || m_curChapterCfg->Difficult != kElite) return frontier;
    chosen = SelectChapterDataMgr::Instance().CurSelectLevelId;
  }
  // Only stages before the frontier are searched. With the frontier at index 3, a choice at index
  // 1 gives 1, while a choice at index 5, or one from another chapter, falls back to 3.
  for (int32_t i = 0; i < frontier; ++i) {
    if (levels[static_cast<size_t>(i)]->LevelID == chosen) return i;
  }
  return frontier;
}

// A free stage shows no stamina line under the enter button rather than a cost of "x0".
void MainLevelPage::ShowCost(const ResDef::LevelBaseConfig& level) {
  // Remembered for OnClickEnterBtn, which checks the player's stamina against it.
  m_selectCostStma = static_cast<int32_t>(level.OpenConsumeTiLi);
  m_textCostStma->SetText(lumo::Format("x{0}", level.OpenConsumeTiLi));
  m_textCostStma->GetNode().Parent()->SetActive(level.OpenConsumeTiLi > 0);
}

// A captain's stage is the team's: the server tells the members, whose pages follow. A player alone chooses for
// himself at once, so that the invitations he sends name the stage the page shows.
void MainLevelPage::ChangeSelectStage(uint32_t levelId) {
  m_selectLevelID = levelId;
  if (const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelId)) ShowCost(*level);
  const TeamSys& team = TeamSys::Instance();
  // A member who is not captain takes neither branch: his tap changes this page's selection, but
  // neither the stored choice nor the team's stage.
  if (!team.IsInTeam()) {
    SelectChapterDataMgr::Instance().ChooseStage(levelId);
  } else if (team.IsSelfCaptain()) {
    TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(levelId, kNormal);
  }
}

void MainLevelPage::RefreshTeamPanel() {
  if (m_selectDifficultType == 2) {
    // The panel is made when the first elite chapter is shown and afterwards only hidden, not
    // destroyed. Until then the pointer is null, which is why its other users in this class test
    // it.
    if (m_levelPageMakeTeamUI == nullptr) {
      m_levelPageMakeTeamUI = CreateWidget<LevelPageMakeTeamUI>(m_itemMakeTeam, true);
      // The panel compares this type with the currently chosen one and ignores team events while
      // they differ.
      m_levelPageMakeTeamUI->SetCapterType(1);
    }
    m_levelPageMakeTeamUI->ChangeSortingOrder();
    m_levelPageMakeTeamUI->Show(true);
    m_levelPageMakeTeamUI->RefreshUI();
  } else if (m_selectDifficultType == 1) {
    if (m_levelPageMakeTeamUI != nullptr) m_levelPageMakeTeamUI->Show(false);
    m_textDifficult->SetText("");
  }
}

// Needs m_curChapterCfg to be set. RefreshBySelect, its caller, has done so by this point.
void MainLevelPage::RefreshChapterPicture() {
  // The old effect goes first, on both paths: a chapter with a plain picture must not keep the
  // previous chapter's effect, and a new effect must not be laid over the old one.
  if (m_curEffecGo != nullptr) {
    DestroyUIEffect(m_curEffecGo);
    m_curEffecGo = nullptr;
  }
  if (m_curChapterCfg->EffectID < 1) {
    m_imgSelectChapter->GetNode().SetActive(true);
    // Undoes the disabling that a chapter with an effect leaves behind on the image.
    m_imgSelectChapter->SetEnabled(true);
    const std::string& sprite = ChapterIconName(*m_curChapterCfg);
    // Without a sprite name the image keeps the picture it had.
    if (!sprite.empty()) UISpriteHelper::Instance().SetSprite(*m_imgSelectChapter, sprite);
    return;
  }
  m_imgSelectChapter->SetEnabled(false);
  const auto* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(m_curChapterCfg->EffectID));
  if (row == nullptr) return;
  m_curEffecGo =
      UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_tfEffectRoot->GetTransform(), m_effectSortingLayer);
  if (m_curEffecGo == nullptr) return;
  AddUIEffect(m_curEffecGo);
  // One configured factor is used for all three axes, so the effect keeps its proportions.
  m_curEffecGo->SetLocalScale({row->Scale, row->Scale, row->Scale});
  if (engine::Node* go = m_curEffecGo->gameObject()) {
    // Collected for OnCenterOn, which plays them while the page is centred and stops them when it
    // is not.
    m_particleSystems = go->GetComponentsInChildren<engine::ParticleSystem>(true);
  }
}

void MainLevelPage::RefreshPlayerInfo() {
  const auto role = LevelPageRole::ShowInfo();
  // Without a role the panel keeps what it last showed.
  if (!role || m_levelPageRoleInfoUI == nullptr) return;
  m_levelPageRoleInfoUI->UpdateUI(*role);
}

void MainLevelPage::RefreshExtraAwardTips() {
  m_textTeamExtraAwardTips->GetNode().SetActive(TeamSys::Instance().CanGetExtraAward());
}

void MainLevelPage::OnTeamInfoChange() {
  m_btnHellInfo->SetActive(false);
  const auto& team = TeamSys::Instance();
  // A member who is not captain cannot start the battle, so he gets the urge and leave buttons in
  // place of the enter button. A captain and a player alone get the enter button.
  const bool member = team.IsInTeam() && !team.IsSelfCaptain();
  m_btnEnter->SetActive(!member);
  m_goTeammate->SetActive(member);
  RefreshExtraAwardTips();
}

void MainLevelPage::OnInviteInfoChange() { TeamPanelActions::ShowInvites(*m_btnTeamInvite, *m_textTeamInviteNum); }

void MainLevelPage::OnSelectChapter(uint32_t levelId, ResDef::LevelDifficultType, ResDef::ChapterType chapterType) {
  if (chapterType == ResDef::ChapterType::CHAPTER_TYPE_TEAM_BOSS) {
    // A team-boss level belongs to a window of its own, which is opened only if none is there yet.
    // This page keeps its chapter in that case.
    if (UISys::Mgr().GetWindow<ExperienceHellUI>() == nullptr) ExperienceHellUI::Show(levelId);
    return;
  }
  RefreshBySelect(levelId);
  OnTeamInfoChange();
}

// A co-op team's data naming a god-tree level opens the god-tree window on it.
void MainLevelPage::OnSelectGodTreeChapter(uint32_t levelId, ResDef::LevelDifficultType,
                                           ResDef::ChapterType chapterType, int32_t levelDifficulty) {
  if (chapterType != ResDef::ChapterType::CHAPTER_TYPE_GODTREE) return;
  if (UISys::Mgr().GetWindow<GodTreeMainUI>() == nullptr) GodTreeUIController::ShowMainUI(levelId, levelDifficulty);
}

void MainLevelPage::InitToggleGroupTypes() {
  if (m_curChapterCfg == nullptr) return;
  // Cells 0 and 1 become difficulty 1 (normal) and 2 (elite). As this runs on every successful
  // RefreshBySelect, OnInit also reads the elite lock anew each time.
  FillList(m_difficultToggleItems, 2, &m_rectGroupType->GetTransform(), m_itemToggleType,
           [this](LevelDifficultToggleItem& toggle, size_t i) {
             toggle.BindClickEvent([](LevelDifficultToggleItem& clicked) {
               // The handler captures nothing and finds the page through the clicked toggle's
               // parent; under any other kind of parent the tap is ignored.
               if (auto* page = dynamic_cast<MainLevelPage*>(clicked.Parent())) page->OnClickToggle(clicked);
             });
             toggle.OnInit(static_cast<int32_t>(i) + 1, m_curChapterCfg->Difficult);
           });
  PlaceForDifficulty(m_curChapterCfg->Difficult);
}

void MainLevelPage::RefreshToggleGroupTypes(int32_t difficulty) {
  for (LevelDifficultToggleItem* toggle : m_difficultToggleItems) toggle->RefreshDifficult(difficulty);
  PlaceForDifficulty(difficulty);
}

// Writes all five values on every call, so nothing of the other layout is left over after a
// switch. A difficulty other than 1 or 2 hides the stage row and takes the road's layout.
void MainLevelPage::PlaceForDifficulty(int32_t difficulty) {
  const bool elite = difficulty == 2;
  m_goSectionScrollView->SetActive(difficulty == 1 || elite);
  const Placement& place = elite ? kElitePlacement : m_roadPlacement;
  engine::ui::RectTransform& frame = RectOf(Require("ChapterNode/m_btnSelectChapter"));
  frame.SetAnchoredPosition(place.frameCentre);
  frame.SetSizeDelta(place.frameSize);
  // The picture is sized apart from its frame: on elite chapters 520 by 152 within 560 by 192,
  // which is 40 less each way.
  RectOf(m_imgSelectChapter->GetNode()).SetSizeDelta(place.pictureSize);
  RectOf(*m_goSectionScrollView).SetAnchoredPosition(place.stageRow);
  RectOf(*m_btnTeamInvite).SetAnchoredPosition(place.invite);
}

// Prefers the newest unlocked chapter of the difficulty. Failing that, it takes the chapter with
// the same number as the present one, so normal chapter 3 leads to elite chapter 3. If there is
// none, the result is 0. The caller must have made sure that m_curChapterCfg and the difficulty's
// chapter list exist, as both are dereferenced here.
int32_t MainLevelPage::TargetChapterOf(int32_t difficulty) const {
  auto& levels = LevelCfgMgr::Instance();
  const int32_t unlocked = ActorHelper::GetCurUnlockChapterID(difficulty, 1);
  for (const ResDef::ChapterConfig* chapter : *levels.GetDiffcultAllChapterCfgs(difficulty, 1)) {
    // A guide chapter is not accepted as the target even when it is the unlocked one; the search
    // by number then decides.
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
  // GetLockState(true) asks for the not-open tip itself, so a locked toggle needs only the click
  // sound here. The other two tests guard the pointers that TargetChapterOf dereferences.
  if (toggle.GetLockState(true) || m_curChapterCfg == nullptr ||
      LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficulty, 1) == nullptr) {
    playClick();
    return;
  }
  const int32_t chapterId = TargetChapterOf(difficulty);
  // SwitchToChapter dereferences this same optional without testing it, so the test has to come
  // before that call.
  if (!LevelPageRole::FinishedLevelCount(chapterId)) {
    ZLogger::Warning("Not find chapterId : {0}", chapterId);
    return;
  }
  SwitchToChapter(chapterId, difficulty);
  playClick();
}

void MainLevelPage::SwitchToChapter(int32_t chapterId, int32_t difficulty) {
  const auto* levels = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
  // SelectedStageIndex answers 0 even for an empty list, so the list must be known to hold a level
  // before it is indexed.
  if (levels == nullptr || levels->empty()) return;
  const int32_t count = static_cast<int32_t>(levels->size());
  // The same frontier rule as in the stage row: with 3 of 10 stages finished, the request names
  // the fourth.
  const uint32_t levelId = (*levels)[SelectedStageIndex(*LevelPageRole::FinishedLevelCount(chapterId), count)]->LevelID;
  // The message depends on the target: one text for going to normal, another for going to elite.
  ChapterTeamConfirm::RequestLevelChange(
      levelId, difficulty == 1 ? TextDefine::ID_TIPS_TEAM_DIFFICULT_KICK_TEAMMATE : TextDefine::LabelId21180107);
}

void MainLevelPage::OnClickChapter() {
  // The window opens asynchronously. The copies let it start with the selection at the moment of
  // the tap, even if the page has moved on by then.
  const uint32_t levelId = m_selectLevelID;
  const int32_t difficulty = m_selectDifficultType;
  UISys::Mgr().ShowWindowAsync<SelectChapterUI>({this, [levelId, difficulty](SelectChapterUI* window) {
                                                   if (window != nullptr) window->InitUI(levelId, difficulty);
                                                 }});
}

void MainLevelPage::OnClickEnterBtn() {
  // While a PvP match is being sought, the tap gives only a tip: nothing is saved and no level is
  // started.
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickBattleStart);
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Saved before the stamina check, so the choice is remembered even when the player cannot afford
  // the stage now.
  save.LastSelectLevelID = static_cast<int32_t>(m_selectLevelID);
  save.LastSelectDifficult = m_selectDifficultType;
  save.Save();
  // A free stage skips the currency check. For a cost of 5 the request goes out only if the check
  // finds at least that much stamina.
  if (m_selectCostStma == 0 || ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_STMA,
                                                                static_cast<uint32_t>(m_selectCostStma), true)) {
    LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(m_selectLevelID), 1);
  }
}

void MainLevelPage::OnClickInvite() {
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_PVP_MATCHING_TIP_BY_MULITY);
    return;
  }
  GameEvent::Get<ITeamUI>()->ShowTeamInviteInfoUI();
}

void MainLevelPage::OnClickUrge() {
  auto& team = TeamSys::Instance();
  // When urging is not possible now, no request is sent and HandleOnUrge is not told of one.
  if (!team.CheckCanUrge(true)) return;
  TeamNetMsgMgr::Instance().UrgeBattleStartReq();
  team.HandleOnUrge();
}

void MainLevelPage::OnClickLeave() {
  ButtonTipTitleConfirmUIParam param;
  param.m_title = TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = TextConfigMgr::Instance().GetText(TextDefine::ID_TIPS_TEAM_LEAVE_TEAM);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  std::string outline;
  // Button 0 cancels and has an empty callback. Button 1 is the one that sends the leave request;
  // its callback captures nothing of the page and so does not depend on the page's lifetime.
  param.SetButtonInfo(0, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_CANCEL),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Cancle, outline), {});
  param.SetButtonInfo(1, TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_COMM_CONFIRM),
                      UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Confirm, outline),
                      [] { TeamNetMsgMgr::Instance().LeaveBattleTeamReq(); });
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

// Called with true when the page becomes the centred one and with false when it no longer is.
// Particles, the sea sound and the host's button follow that state.
void MainLevelPage::OnCenterOn(bool isSelf) {
  for (engine::ParticleSystem* particles : m_particleSystems) {
    if (isSelf) {
      particles->Play();
    } else {
      particles->Stop();
      particles->Clear(true);
    }
  }
  PlaySound(isSelf);
  // The host's user-info button lies over this page's role panel, so it shows only while the page is centred.
  if (isSelf) {
    MiniGameLib::ShowUserInfoButton();
  } else {
    MiniGameLib::HideUserInfoButton();
  }
  if (isSelf) {
    // A timer still pending from an earlier centring is destroyed first, so at most one is held in
    // m_onceTimer and OnDestroy can find it.
    GameTimerMgr::Instance().DestroyTimer(m_onceTimer);
    m_onceTimer =
        GameTimerMgr::Instance().CreateOnceFrameTimer("EquipPage", {this, [this] {
                                                                      // Tested when the timer fires, as the panel does not
                                                                      // exist until an elite chapter has been shown.
                                                                      if (m_levelPageMakeTeamUI != nullptr) {
                                                                        m_levelPageMakeTeamUI->ResetModelAnimation();
                                                                      }
                                                                    }});
  }
}

void MainLevelPage::OnSortingOrderChg() {
  // Works on a copy: pushing the two single layers into the member list itself would make it grow
  // with each sorting change.
  std::vector<UIEffectSortingLayer*> layers = m_effSortingLayerList;
  layers.push_back(m_effectSortingLayer);
  layers.push_back(m_startButtonEffectSortingLayer);
  for (UIEffectSortingLayer* layer : layers) {
    // The enter effect's layer is set only in OnCreate, so it may still be null here.
    if (layer != nullptr) layer->ResetLayer();
  }
}

void MainLevelPage::JumpBattleDiff() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  // Passes the player's current elite chapter to SelectChapterDataMgr; the page itself is not
  // redrawn here.
  SelectChapterDataMgr::Instance().ChangeSelectDiffcultLevel(player->GetCurUnlockChapterID(kElite, 1, true));
}

// A sound id of 0 means that nothing is playing. Asking twice to play therefore does not start a
// second loop, and asking to stop without a running loop, as OnDestroy may do, has no effect.
void MainLevelPage::PlaySound(bool play) {
  if (play && m_loopSoundId == 0) {
    m_loopSoundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundMainLevelSeaWave);
  } else if (!play && m_loopSoundId != 0) {
    AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
    m_loopSoundId = 0;
  }
}

}  // namespace LumoGame
