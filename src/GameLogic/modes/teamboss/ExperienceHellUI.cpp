/*
 * Drives a chapter carousel with one cell for each chapter row and a last cell that has no chapter
 * behind it. InitUI loads the rows and settles the first card; after that the refresh methods work
 * from the selected index, the selected level and the current chapter config. A drag or an arrow
 * asks for a level through ChapterTeamConfirm, and the OnSelectChapter event brings the choice
 * back through RefreshBySelect. The enter button saves the level, checks the stamina and starts
 * the fight, either directly or through the tip window.
 */
#include "GameLogic/modes/teamboss/ExperienceHellUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/chapter/ChapterTeamConfirm.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameLogic/social/team/TeamPanelActions.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

namespace {

constexpr int32_t kTypeNormal = 1;
constexpr int32_t kTypeTeamBoss = 4;
// Stands in for a level that has no config when the window is opened.
constexpr uint32_t kUnknownLevel = 4041;
// The board opened when neither the selected level nor the first level of its chapter has one of
// its own.
constexpr uint32_t kTeamBossBoard = 155;
constexpr float kSnapThreshold = 30;
constexpr uint32_t kRedDotEffect = 8;
constexpr int32_t kCurrencyShowType = 28;
// From this many rewards on, the fitter sizes the reward row; below it the row has its original
// width.
constexpr size_t kRewardsBeforeFitter = 6;
constexpr float kRewardTipOffset = -600;

float Param(FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

// Gives null when there is no current player, so callers test the result before they read any
// progress.
ChapterGroupInfo* ProgressOf(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  return player ? player->LevelData().GetChapterGroupInfo(chapterId) : nullptr;
}

ActorSaveData& Save() { return ClientSaveData::Instance().GetSaveData<ActorSaveData>(); }

void StartLevel(uint32_t levelId) { LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(levelId), 1); }

}  // namespace

void ExperienceHellUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_goBottom, "m_rectContainer/m_goBottom");
  Bind(m_scrollChapter, "m_rectContainer/m_scrollChapter");
  Bind(m_itemChapter, "m_rectContainer/m_scrollChapter/Viewport/m_itemChapter");
  Bind(m_tfChapterRoot, "m_rectContainer/m_scrollChapter/Viewport/m_tfChapterRoot");
  Bind(m_goRewardInfo, "m_rectContainer/m_goRewardInfo");
  Bind(m_rectRewardRoot, "m_rectContainer/m_goRewardInfo/m_scrollReward/m_goContent");
  Bind(m_itemReward, "m_rectContainer/m_goRewardInfo/m_scrollReward/m_goContent/m_itemReward");
  Bind(m_goLockBg, "m_rectContainer/m_goLockBg");
  Bind(m_textLockTips, "m_rectContainer/m_goLockBg/m_textLockTips");
  Bind(m_btnLeft, "m_rectContainer/m_btnLeft");
  Bind(m_goLeftRed, "m_rectContainer/m_btnLeft/m_goRed");
  Bind(m_btnRight, "m_rectContainer/m_btnRight");
  Bind(m_goRightRed, "m_rectContainer/m_btnRight/m_goRed");
  Bind(m_tfMakeTeam, "m_rectContainer/m_tfMakeTeam");
  Bind(m_btnEnter, "m_rectContainer/m_btnEnter");
  Bind(m_textCostStma, "m_rectContainer/m_btnEnter/cost/m_textCostStma");
  Bind(m_tfCurrency, "m_rectContainer/m_tfCurrency");
  Bind(m_goTeammate, "m_rectContainer/m_goTeammate");
  Bind(m_btnTeamInvite, "m_rectContainer/m_btnTeamInvite");
  Bind(m_textTeamInviteNum, "m_rectContainer/m_btnTeamInvite/m_textTeamInviteNum");
  Bind(m_textExtraAwardTips, "m_rectContainer/m_textExtraAwardTips");
  OnClick("m_rectContainer/m_btnClose", &ExperienceHellUI::OnClickCloseBtn);
  OnClick("m_rectContainer/m_btnLeft", &ExperienceHellUI::OnClickLeftBtn);
  OnClick("m_rectContainer/m_btnRight", &ExperienceHellUI::OnClickRightBtn);
  OnClick("m_rectContainer/m_goBottom/m_btnRank", &ExperienceHellUI::OnClickRankBtn);
  OnClick("m_rectContainer/m_goBottom/m_btnRule", &ExperienceHellUI::OnClickRuleBtn);
  OnClick("m_rectContainer/m_btnEnter", &ExperienceHellUI::OnClickEnterBtn);
  OnClick("m_rectContainer/m_goTeammate/m_btnUrge", &ExperienceHellUI::OnClickUrgeBtn);
  OnClick("m_rectContainer/m_goTeammate/m_btnLeave", &ExperienceHellUI::OnClickLeaveBtn);
  OnClick("m_rectContainer/m_btnTeamInvite", &ExperienceHellUI::OnClickTeamInviteBtn);
}

// Works on nodes that ScriptGenerator binds (the notch, the container, the arrows' dots), so it
// has to run after it.
void ExperienceHellUI::BindMemberProperty() {
  Bind(m_goFirstPass, "m_rectContainer/m_goFirstPass");
  Bind(m_btnFirstPass, "m_rectContainer/m_goFirstPass/m_btnFirstPass");
  Bind(m_goFirstPassRed, "m_rectContainer/m_goFirstPass/m_btnFirstPass/m_goRed");
  OnClick("m_rectContainer/m_goFirstPass/m_btnFirstPass", &ExperienceHellUI::OnClickFirstPassBtn);
  MainLoginUI::FitNotchOffset(*m_goNotchTop, *m_rectContainer);
  // The effect is created once under each dot; later refreshes only switch the dot's node on and
  // off.
  for (engine::Node* dot : {m_goFirstPassRed, m_goLeftRed, m_goRightRed}) {
    UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &dot->GetTransform());
  }
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_tfCurrency->GetTransform(), true)) {
    bar->SetShowType(kCurrencyShowType);
  }
  // Both sizes are read before anything here resizes the nodes. The card's width feeds the scroll
  // scale, and the content's width is put back whenever a chapter has few rewards.
  m_defaultSize = engine::ui::RectTransform::Of(*m_itemChapter).SizeDelta();
  m_tfContentOriginalSize = engine::ui::RectTransform::Of(*m_rectRewardRoot).SizeDelta().x;
}

void ExperienceHellUI::RegisterEvent() {
  UIWindow::RegisterEvent();
  AddUIEvent(ITeamLogic_Event::OnTeamInfoChange, &ExperienceHellUI::OnTeamInfoChange);
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &ExperienceHellUI::OnInviteInfoChange);
  // Only InitUI and this event change m_selectLevelID; drags and arrows merely ask for a level.
  AddUIEvent(ILevelUI_Event::OnSelectChapter, &ExperienceHellUI::OnSelectChapter);
  AddUIEvent(ITeamLogic_Event::OnFirstPassDataChange, &ExperienceHellUI::RefreshFirstPassBtnRed);
}

void ExperienceHellUI::OnCreate() {
  SelectChapterDataMgr::Instance().SetChapterType(kTypeTeamBoss);
  // The two item nodes are the templates that the card and reward lists are filled from, so they
  // stay hidden themselves.
  m_itemChapter->SetActive(false);
  m_itemReward->SetActive(false);
  m_centerOnChild = std::make_unique<UICenterOnChild>();
  m_centerOnChild->Init(*m_scrollChapter, kSnapThreshold);
  m_centerOnChild->SetCallback(UICenterOnChild::IndexCallback([this](int32_t index) {
    if (!m_centering) OnEndDrag(index);
  }));
  m_scrollScale.Init(*m_scrollChapter, 1, 0.5f, m_defaultSize.x);
  m_scrollScale.SetCallback([](engine::ui::RectTransform& cell, float scale) {
    engine::Transform& transform = cell.GetNode().GetTransform();
    // The cell's child is scaled and not the cell, so the cell keeps its own size in the list. A
    // cell without a child, or a scale of zero or less, is left alone.
    if (transform.ChildCount() > 0 && scale > 0) transform.GetChild(0)->SetLocalScale({scale, scale, scale});
  });
  // The remaining count never drops below zero: with a daily most of 5 and 7 already counted,
  // max(0, 5 - 7) shows 0. The text is built once here; RefreshExtraAwardTips only shows or hides
  // it.
  const int32_t most = static_cast<int32_t>(Param(FuncIdDef::LeadStudentDailyMaxCount));
  m_textExtraAwardTips->SetText(G::R(TextDefine::ID_TIPS_TEAM_MAINPAGE_EXTRA_AWARD_TIPS,
                                     Param(FuncIdDef::LeadStudentFightValDiff) + 1,
                                     static_cast<int32_t>(Param(FuncIdDef::LeadStudentAwardCount)),
                                     std::max(0, most - ActorHelper::GetLeadStudentBootyCount()), most));
  // The events report changes only, so the state at opening is drawn by hand.
  OnInviteInfoChange();
  RefreshExtraAwardTips();
}

// Both helpers need a call on each update to move and scale the cards. The centring helper exists
// only from OnCreate on, hence the check.
void ExperienceHellUI::OnUpdate() {
  if (m_centerOnChild) m_centerOnChild->Update();
  m_scrollScale.Update();
}

// Having no rows gives an empty list and not an error; the coming-soon card is then the only one,
// at index 0.
void ExperienceHellUI::ReloadChapters() {
  const auto* rows = LevelCfgMgr::Instance().GetChaptersByType(kTypeTeamBoss);
  m_listChapterConfig = rows ? *rows : std::vector<const ResDef::ChapterConfig*>{};
}

// Null means that no chapter is on view, and callers must expect it. With 4 chapters, indices 0 to
// 3 give a row, while 4, the coming-soon card, gives null.
const ResDef::ChapterConfig* ExperienceHellUI::CenteredChapter() const {
  if (m_curSelectIdx < 0 || IsComingSoon()) return nullptr;
  return m_listChapterConfig[static_cast<size_t>(m_curSelectIdx)];
}

void ExperienceHellUI::Show(uint32_t levelId) {
  // The window may be ready only after this call has returned, so the level is captured by value,
  // and the callback copes with getting no window.
  UISys::Mgr().ShowWindowAsync<ExperienceHellUI>([levelId](ExperienceHellUI* window) {
    if (window != nullptr) window->InitUI(levelId);
  });
}

// The index is settled before InitChapterItems, which centres the list on it. A level whose
// chapter is not in the list leaves the first card selected.
void ExperienceHellUI::InitUI(uint32_t levelId) {
  m_curSelectIdx = 0;
  ReloadChapters();
  if (const auto* level = LevelCfgMgr::Instance().GetLevelCfg(levelId)) {
    auto found = std::find_if(m_listChapterConfig.begin(), m_listChapterConfig.end(),
                              [&](const auto* chapter) { return chapter->ChapterID == level->ChapterID; });
    if (found != m_listChapterConfig.end()) m_curSelectIdx = static_cast<int32_t>(found - m_listChapterConfig.begin());
  } else {
    levelId = kUnknownLevel;
  }
  // The request carries the level as it was passed in, or the fallback. RefreshBySelect may then
  // settle on another level of the same chapter, chosen by the player's progress.
  TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(levelId, 1);
  RefreshArrows();
  InitChapterItems();
  RefreshBySelect(levelId);
  InitModel();
  RefreshFirstPassBtnRed();
}

void ExperienceHellUI::InitChapterItems() {
  ReloadChapters();
  const size_t chapters = m_listChapterConfig.size();
  // One cell more than there are chapters: with 4 chapters, cells 0 to 3 show them and cell 4 is
  // the coming-soon card.
  FillList(m_listChapterItem, chapters + 1, &m_tfChapterRoot->GetTransform(), m_itemChapter,
           [&](SelectChapterUIItem& cell, size_t i) {
             if (i < chapters) {
               cell.UpdateUI(*m_listChapterConfig[i]);
             } else {
               cell.UpdateForComingSoon();
             }
           });
  // CenterAtOnce keeps the centring callback from reaching OnEndDrag, so the details of the card
  // have to be refreshed by a call of their own.
  CenterAtOnce(m_curSelectIdx);
  RefreshCenterOnChild(m_curSelectIdx);
}

void ExperienceHellUI::InitModel() {
  // InitUI can run again on an open window, so a panel that already exists is kept and not created
  // twice.
  if (m_levelPageMakeTeamUI != nullptr) return;
  m_levelPageMakeTeamUI = CreateWidget<LevelPageMakeTeamUI>(&m_tfMakeTeam->GetTransform().GetChild(0)->GetNode(), true);
  if (m_levelPageMakeTeamUI != nullptr) m_levelPageMakeTeamUI->SetCapterType(kTypeTeamBoss);
}

// The flag is up only for the length of the call, so it covers a callback made before
// CenterOnChild returns. Without it, the window's own centring could be taken for a drag and ask
// for another level.
void ExperienceHellUI::CenterAtOnce(int32_t index) {
  m_centering = true;
  m_centerOnChild->CenterOnChild(index, true);
  m_centering = false;
}

// Goes from the level to its chapter, then to the chapter's level rows and the player's progress,
// and picks the level to fight from these. When a link is missing it returns early: the level
// asked for and the chapter config are already set, but the stamina cost, the index and the card's
// details stay as they were.
void ExperienceHellUI::RefreshBySelect(uint32_t levelId) {
  m_selectLevelID = levelId;
  RefreshFirstPassBtnRed();
  const auto* level = LevelCfgMgr::Instance().GetLevelCfg(levelId);
  m_curChapterCfg = level ? LevelCfgMgr::Instance().GetChapterCfg(level->ChapterID) : nullptr;
  const auto* rows = m_curChapterCfg ? LevelCfgMgr::Instance().GetLevelCfgs(m_curChapterCfg->ChapterID) : nullptr;
  ChapterGroupInfo* progress = m_curChapterCfg ? ProgressOf(m_curChapterCfg->ChapterID) : nullptr;
  if (rows == nullptr || rows->empty() || progress == nullptr) return;
  const int32_t n = static_cast<int32_t>(rows->size());
  // The finished count serves as the row of the next level, capped at the last one. With 3 levels,
  // 0 finished gives row 0, 2 gives row 2, and 3 gives min(3, 2) = 2. OnClickSelectBtn reckons
  // from the unlocked count instead, so the level chosen here can differ from the one it asked
  // for.
  const int32_t k = n > 1 ? std::min(progress->GetFinMaxLevelCount(), n - 1) : 0;
  const ResDef::LevelBaseConfig* chosen = (*rows)[static_cast<size_t>(k)];
  m_selectLevelID = chosen->LevelID;
  m_selectCostStma = chosen->OpenConsumeTiLi;
  m_textCostStma->SetText(lumo::Format("x{0}", chosen->OpenConsumeTiLi));
  // A chapter outside the list keeps the card that was current.
  auto found = std::find(m_listChapterConfig.begin(), m_listChapterConfig.end(), m_curChapterCfg);
  if (found != m_listChapterConfig.end()) m_curSelectIdx = static_cast<int32_t>(found - m_listChapterConfig.begin());
  CenterAtOnce(m_curSelectIdx);
  RefreshCenterOnChild(m_curSelectIdx);
}

void ExperienceHellUI::RefreshCenterOnChild(int32_t index) {
  m_curSelectIdx = index;
  RefreshChapterInfo();
  RefreshRewardInfo();
  // The flag keeps a single refresh silent. It starts true for the first one, an arrow raises it
  // again, and each refresh clears it below, so a drag is heard.
  if (!m_onClick) AudioSys::GameMgr().PlayUISoundEffect(SysSoundSlideChapter);
  RefreshArrows();
  m_onClick = false;
}

void ExperienceHellUI::RefreshArrows() {
  m_btnLeft->SetActive(m_curSelectIdx > 0);
  // The right arrow still shows on the last chapter because the coming-soon card follows it: with
  // 4 chapters it is there at index 3 and gone at index 4.
  m_btnRight->SetActive(m_curSelectIdx < ChapterCount());
}

void ExperienceHellUI::RefreshChapterInfo() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  // The coming-soon card has nothing to fight, rank or unlock, so the lock is hidden along with
  // the buttons.
  if (chapter == nullptr) {
    m_goLockBg->SetActive(false);
    m_btnEnter->SetActive(false);
    m_tfMakeTeam->SetActive(false);
    m_goBottom->SetActive(false);
    return;
  }
  const bool unlocked = ActorHelper::GetChapterIsUnlock(chapter->ChapterID);
  // A team member who is not the captain gets no enter button, even in an unlocked chapter.
  // OnTeamInfoChange makes the same test, and the two must agree, or the button would depend on
  // which ran last.
  m_btnEnter->SetActive(unlocked && !(TeamSys::Instance().IsInTeam() && !TeamSys::Instance().IsSelfCaptain()));
  m_tfMakeTeam->SetActive(unlocked);
  m_goBottom->SetActive(unlocked);
  m_goLockBg->SetActive(!unlocked);
  if (!unlocked) m_textLockTips->SetText(chapter->UnlockDesc);
}

void ExperienceHellUI::RefreshRewardInfo() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  m_goRewardInfo->SetActive(chapter != nullptr);
  if (chapter == nullptr) return;
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(chapter->BootyID));
  const size_t count = rows == nullptr ? 0 : rows->size();
  auto& root = engine::ui::RectTransform::Of(*m_rectRewardRoot);
  auto* fitter = m_rectRewardRoot->GetComponent<engine::ui::ContentSizeFitter>();
  // The fitter may have changed the width for an earlier chapter, so a short list gets the
  // original back: 5 rewards restore it and turn the fitter off, 6 leave the width to the fitter.
  if (count < kRewardsBeforeFitter) root.SetSizeDelta({m_tfContentOriginalSize, root.SizeDelta().y});
  if (fitter != nullptr) fitter->SetEnabled(count >= kRewardsBeforeFitter);
  // This has to come before the loop, which reads one icon from m_rewardItems for each reward row.
  AdjustIconNum(m_rewardItems, count, &m_rectRewardRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < count; ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEx* icon = m_rewardItems[i];
    icon->InitItem(row, false);
    icon->ActiveNum(false);
    icon->ShowPinJie(true);
    // The click keeps the config row itself, so an icon reused for another chapter needs its
    // callback set anew each time.
    icon->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        icon, [row](RewardItemEx*) { RewardItemEquip::ClickItemFunc(row, nullptr, kRewardTipOffset, true, false); }));
  }
  // Comes last, once the icons and the fitter are settled, so that the row is laid out for the
  // rewards now in it.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void ExperienceHellUI::RefreshFirstPassBtnRed() {
  // The button is bound in BindMemberProperty; a call before that does nothing.
  if (m_goFirstPass == nullptr) return;
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  m_goFirstPass->SetActive(chapter != nullptr);
  if (chapter == nullptr) return;
  // The chapter's first level stands for the whole chapter in the award queries, the same level
  // that OnClickFirstPassBtn opens. Level 0 is asked when the chapter has none.
  const auto* first = LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter->ChapterID);
  const int32_t level = first ? static_cast<int32_t>(first->LevelID) : 0;
  const auto& data = ExperiencHellDataMgr::Instance();
  m_goFirstPassRed->SetActive(data.IsLevelFirstPassAwardRed(level));
  m_goLeftRed->SetActive(data.IsLeftOrRightFirstPassAwardRed(level, true));
  m_goRightRed->SetActive(data.IsLeftOrRightFirstPassAwardRed(level, false));
}

// Returns whether the caller may move to the card: true for a player alone or a captain. A
// member's choice is still handed to ChapterTeamConfirm, but the false result keeps the member's
// card in place. An index outside the chapters, the coming-soon card's among them, is refused
// before anything is asked.
bool ExperienceHellUI::OnClickSelectBtn(int32_t index) {
  if (index < 0 || index >= ChapterCount()) return false;
  const ResDef::ChapterConfig* chapter = m_listChapterConfig[static_cast<size_t>(index)];
  uint32_t levelId = 0;
  const auto* rows = LevelCfgMgr::Instance().GetLevelCfgs(chapter->ChapterID);
  if (rows != nullptr && !rows->empty()) {
    ChapterGroupInfo* progress = ProgressOf(chapter->ChapterID);
    if (progress == nullptr) {
      ZLogger::Warning("Not find chapterId : {0}", chapter->ChapterID);
      return false;
    }
    const int32_t unlocked = progress->GetUnlockMaxLevelCount();
    // Turns the count of unlocked levels into a row, within the list. With 3 levels, counts 0 and
    // 1 give row 0, 2 gives row 1, and 5 gives min(4, 2) = 2.
    const int32_t k = std::min(unlocked < 2 ? 0 : unlocked - 1, static_cast<int32_t>(rows->size()) - 1);
    levelId = (*rows)[static_cast<size_t>(k)]->LevelID;
  }
  const auto& team = TeamSys::Instance();
  ChapterTeamConfirm::RequestLevelChange(levelId, std::nullopt);
  return !team.IsInTeam() || team.IsSelfCaptain();
}

void ExperienceHellUI::OnEndDrag(int32_t index) {
  // A drag that falls back on the same card asks for nothing.
  if (index == m_curSelectIdx) return;
  // A player alone moves even when the choice was refused, which is how a drag reaches the
  // coming-soon card. In a team, a refusal leaves the index alone, for the captain too.
  if (OnClickSelectBtn(index) || !TeamSys::Instance().IsInTeam()) {
    m_curSelectIdx = index;
  }
  // A member's list snaps back to the current card.
  CenterAtOnce(m_curSelectIdx);
  RefreshCenterOnChild(m_curSelectIdx);
}

// Moves the index without a check, so the caller makes sure that there is a card on the left. The
// chapter's details are not redrawn here: the caller does it, or RefreshBySelect once the choice
// comes back.
void ExperienceHellUI::StepLeft() {
  m_onClick = true;
  --m_curSelectIdx;
  CenterAtOnce(m_curSelectIdx);
  RefreshArrows();
  RefreshFirstPassBtnRed();
}

void ExperienceHellUI::StepRight() {
  m_onClick = true;
  ++m_curSelectIdx;
  CenterAtOnce(m_curSelectIdx);
  RefreshArrows();
}

void ExperienceHellUI::OnClickLeftBtn() {
  if (m_curSelectIdx <= 0) return;
  if (OnClickSelectBtn(m_curSelectIdx - 1)) {
    StepLeft();
  } else if (!TeamSys::Instance().IsInTeam()) {
    // No level change follows a refused choice, so the details are refreshed at once instead of on
    // the event.
    StepLeft();
    RefreshCenterOnChild(m_curSelectIdx);
  }
}

void ExperienceHellUI::OnClickRightBtn() {
  if (IsComingSoon()) return;
  // On the last chapter this asks for the coming-soon card and is refused: with 4 chapters, index
  // 4 is out of range. A player alone still steps onto it below, while a team stays on index 3.
  if (OnClickSelectBtn(m_curSelectIdx + 1)) {
    StepRight();
  } else if (!TeamSys::Instance().IsInTeam()) {
    StepRight();
    RefreshCenterOnChild(m_curSelectIdx);
  }
  // StepRight, unlike StepLeft, leaves the red points alone, so they are refreshed here for both
  // branches.
  RefreshFirstPassBtnRed();
}

// A level of the team-boss type is shown in this window; a choice of any other type closes it
// together with the play window.
void ExperienceHellUI::OnSelectChapter(uint32_t levelId, ResDef::LevelDifficultType, ResDef::ChapterType chapterType) {
  if (static_cast<int32_t>(chapterType) == kTypeTeamBoss) {
    RefreshBySelect(levelId);
    OnTeamInfoChange();
    return;
  }
  if (auto* level = GameEvent::Get<ILevelUI>()) level->OnClosePlayUI();
  Close();
}

void ExperienceHellUI::OnTeamInfoChange() {
  const auto& team = TeamSys::Instance();
  const bool member = team.IsInTeam() && !team.IsSelfCaptain();
  m_btnEnter->SetActive(!member && !IsComingSoon() && CenteredChapter() &&
                        ActorHelper::GetChapterIsUnlock(CenteredChapter()->ChapterID));
  // A member cannot drag the list, since the choice of chapter belongs to the captain. The arrows
  // hold a member back by another way, the false result of OnClickSelectBtn.
  m_scrollChapter->SetHorizontal(!member);
  m_goTeammate->SetActive(member);
  RefreshExtraAwardTips();
}

void ExperienceHellUI::RefreshExtraAwardTips() {
  m_textExtraAwardTips->GetNode().SetActive(TeamSys::Instance().CanGetExtraAward());
}

void ExperienceHellUI::OnInviteInfoChange() { TeamPanelActions::ShowInvites(*m_btnTeamInvite, *m_textTeamInviteNum); }

void ExperienceHellUI::OnClickTeamInviteBtn() { TeamPanelActions::OpenInvites(); }

void ExperienceHellUI::OnClickEnterBtn() {
  if (TeamPanelActions::PvpMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickBattleStart);
  // The level is remembered before the stamina check, so it is kept even when the fight does not
  // start.
  ActorSaveData& save = Save();
  save.LastSelectHellLevelID = static_cast<int32_t>(m_selectLevelID);
  save.Save();
  // A cost of zero skips the currency check altogether.
  if (m_selectCostStma != 0 && !ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_STMA,
                                                                 static_cast<uint32_t>(m_selectCostStma), true)) {
    return;
  }
  // The tip is for a player alone who has not switched it off; a team goes straight to the fight.
  if (TeamSys::Instance().IsInTeam() || save.SkipHellTips != 0) {
    StartLevel(m_selectLevelID);
    return;
  }
  // The tip window may arrive later, so it gets a copy of the level as it was at the click,
  // whatever is selected by then.
  const uint32_t levelId = m_selectLevelID;
  UISys::Mgr().ShowWindowAsync<ExperienceHellTipsUI>([levelId](ExperienceHellTipsUI* tips) {
    if (tips != nullptr) tips->m_selectLevelID = levelId;
  });
}

void ExperienceHellUI::OnClickUrgeBtn() { TeamPanelActions::Urge(); }

// The leave button passes an empty follow-up, while the close button passes one that closes this
// window.
void ExperienceHellUI::OnLeaveClose(std::function<void()> followUp) {
  TeamPanelActions::AskToLeave(std::move(followUp));
}

void ExperienceHellUI::OnClickCloseBtn() {
  if (TeamSys::Instance().IsInTeam()) {
    // The follow-up runs after the question is answered, so it holds a Ref and closes the window
    // only if that still yields one.
    lumo::Ref<ExperienceHellUI> self(this);
    OnLeaveClose([self] {
      if (self) self->Close();
    });
    return;
  }
  SelectChapterDataMgr::Instance().SetChapterType(kTypeNormal);
  Close();
}

// A chapter's board is its first level's: the ranking of any of its levels is the chapter's.
void ExperienceHellUI::OnClickRankBtn() {
  RankConfigMgr& boards = RankConfigMgr::Instance();
  const auto* board = boards.ByLevelGetMultiPlayerRankcfg(static_cast<int32_t>(m_selectLevelID));
  // This is the chapter that RefreshBySelect last set, not necessarily that of the centred card.
  // It is null when the level had no config, and the search for a board then ends at the default
  // one.
  const ResDef::ChapterConfig* chapter = m_curChapterCfg;
  const auto* first = chapter ? LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter->ChapterID) : nullptr;
  if (board == nullptr && first != nullptr)
    board = boards.ByLevelGetMultiPlayerRankcfg(static_cast<int32_t>(first->LevelID));
  const auto rankId = static_cast<int32_t>(board ? board->RankID : kTeamBossBoard);
  if (auto* ranks = GameEvent::Get<IPlayerRankUI>()) ranks->ShowPlayerRankUI(rankId, true);
}

void ExperienceHellUI::OnClickRuleBtn() {
  if (auto* level = GameEvent::Get<ILevelUI>()) level->ShowExperienceHellRuleUI();
}

// Goes by the card on view and not by the selected level; without a chapter or a first level
// nothing opens.
void ExperienceHellUI::OnClickFirstPassBtn() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  m_goFirstPass->SetActive(chapter != nullptr);
  if (chapter == nullptr) return;
  const auto* first = LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter->ChapterID);
  if (first == nullptr) return;
  if (auto* ui = GameEvent::Get<ITeamUI>()) ui->ShowFirstPassLevelUI(static_cast<int32_t>(first->LevelID));
}

// ---- ExperienceHellTipsUI ----

void ExperienceHellTipsUI::ScriptGenerator() {
  Bind(m_Toggle, "m_bg/Toggle");
  OnClick("m_bg/m_btnClose", &ExperienceHellTipsUI::OnClickClose);
  OnClick("m_bg/m_btnReceive", &ExperienceHellTipsUI::OnClickReceive);
}

// The switch starts off each time the window is created, and is set without raising its change
// event.
void ExperienceHellTipsUI::OnCreate() { m_Toggle->SetIsOnWithoutNotify(false); }

// Only switching the tip off is stored; a switch left off writes nothing. Once the flag is 1,
// OnClickEnterBtn starts the level without opening this window. Both buttons come through here, so
// the choice counts even when the player backs out of the fight.
void ExperienceHellTipsUI::KeepToggle() {
  if (!m_Toggle->IsOn()) return;
  ActorSaveData& save = Save();
  save.SkipHellTips = 1;
  save.Save();
}

void ExperienceHellTipsUI::OnClickClose() {
  KeepToggle();
  Close();
}

// The window stays until the level start changes the screens.
void ExperienceHellTipsUI::OnClickReceive() {
  KeepToggle();
  // The level was put here by the callback in OnClickEnterBtn, after the stamina check, so nothing
  // is checked again.
  StartLevel(m_selectLevelID);
}

}  // namespace LumoGame
