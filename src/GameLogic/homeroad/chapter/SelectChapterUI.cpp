/*
 * Runs the chapter picker: a row of cells that snaps to the centre, tabs for two difficulties, and
 * the lock, reward and background details that go with them. The shared state is m_curSelectIdx,
 * an index into m_listChapterConfig, where one past the end stands for the closing "coming soon"
 * cell. InitUI and a tab click rebuild the list and the index and then fill the cells. Arrows and
 * swipes lead to the CenterOnChild callback, which refreshes the details for the new index. The
 * select button asks for a level through ChapterTeamConfirm and closes the window.
 */
#include "GameLogic/homeroad/chapter/SelectChapterUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/chapter/ChapterIcon.h"
#include "GameLogic/homeroad/chapter/ChapterProgress.h"
#include "GameLogic/homeroad/chapter/ChapterTeamConfirm.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kNormal = 1;
constexpr int32_t kElite = 2;
constexpr int32_t kTypeNormal = 1;
constexpr int32_t kTypeTeamBoss = 4;
constexpr float kSnapThreshold = 30;
// The English description takes the cell's whole width.
constexpr float kEnglishDescWidth = 540;
// Seven no-break spaces leave room for the chapter number that overlaps the description.
constexpr const char* kDescIndent = "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0";

// Drawing the elite tab's lock asks without tips; a tap on the tab asks with them.
bool EliteOpen(bool showTips) {
  return FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_LV_ELITE, showTips);
}

}  // namespace

// ---- SelectChapterUIItem ----

void SelectChapterUIItem::ScriptGenerator() {
  Bind(m_imgChapterIcon, "scale/m_imgChapterIcon");
  m_effectLayer = &Require("scale/m_imgChapterIcon/m_tfEffectRoot").GetOrAddComponent<UIEffectSortingLayer>();
  Bind(m_tfLockParent, "scale/m_tfLockParent");
  Bind(m_imgLock, "scale/m_tfLockParent/BG/m_imgLock");
  Bind(m_comingSoonNode, "scale/m_comingSoonNode");
  Bind(m_textTiaozhan, "scale/m_comingSoonNode/m_textTiaozhan");
  Bind(m_textChapterDesc, "scale/newlayer/m_textChapterDesc");
  Bind(m_goBkgSumStage, "scale/newlayer/m_goBkgSumStage");
  Bind(m_textSumStage, "scale/newlayer/m_goBkgSumStage/m_textSumStage");
  Bind(m_rectChapterName, "scale/newlayer/m_rectChapterName");
  Bind(m_textChapterNum, "scale/newlayer/m_rectChapterName/m_textChapterNum");
  Bind(m_textChapterName, "scale/newlayer/m_rectChapterName/m_textChapterName");
}

void SelectChapterUIItem::OnSortingOrderChg() {
  if (m_effectLayer != nullptr) m_effectLayer->ResetLayer();
}

void SelectChapterUIItem::UpdateUI(const ResDef::ChapterConfig& chapter) {
  // The cell may have shown the coming-soon look before, so each of the two update methods has to
  // undo the visibility set by the other.
  m_comingSoonNode->SetActive(false);
  UISpriteHelper::Instance().SetSprite(*m_imgChapterIcon, ChapterIconName(chapter));
  m_textSumStage->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_SUM_STAGE_NUM, {chapter.StageCount}));
  m_textChapterDesc->GetNode().SetActive(true);
  m_textChapterDesc->SetText(kDescIndent + chapter.Desc);
  // A number below 1 leaves the prefix empty; 3 becomes "3.".
  m_textChapterNum->SetText(chapter.ChapterNum < 1 ? "" : lumo::Format("{0}.", chapter.ChapterNum));
  m_textChapterName->SetText(chapter.Name);
  if (LocalizationManager::Instance().IsEnglish()) {
    auto& desc = engine::ui::RectTransform::Of(m_textChapterDesc->GetNode());
    desc.SetSizeDelta({kEnglishDescWidth, desc.SizeDelta().y});
  }
  // Team-boss chapters are checked one by one. For the others, ids are taken to rise with
  // progress: if the highest unlocked id of that difficulty and type is 5, chapter 5 is open and
  // chapter 6 is locked.
  m_locked = chapter.ChapterType == kTypeTeamBoss
                 ? !ActorHelper::GetChapterIsUnlock(chapter.ChapterID)
                 : ActorHelper::GetCurUnlockChapterID(chapter.Difficult, chapter.ChapterType) < chapter.ChapterID;
  m_tfLockParent->SetActive(m_locked);
  m_imgLock->SetActive(m_locked);
  m_imgChapterIcon->GetNode().SetActive(true);
  m_goBkgSumStage->SetActive(true);
  m_rectChapterName->SetActive(true);
  UISpriteHelper::SetGray(*m_imgChapterIcon, m_locked);
}

void SelectChapterUIItem::UpdateForComingSoon() {
  m_comingSoonNode->SetActive(true);
  m_imgChapterIcon->GetNode().SetActive(false);
  m_tfLockParent->SetActive(false);
  m_textChapterDesc->GetNode().SetActive(false);
  m_goBkgSumStage->SetActive(false);
  m_rectChapterName->SetActive(false);
  m_textTiaozhan->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_TITLE_COMING_SOON));
  // Clears what an earlier chapter may have left in this cell.
  m_locked = false;
}

// ---- SelectChapterTabItem ----

void SelectChapterTabItem::ScriptGenerator() { Bind(m_lockNode, "LockNode"); }

void SelectChapterTabItem::SetState(bool select) {
  SwitchTabItem::SetState(select);
  // The check runs again at each state change, so the lock goes away with the first redraw after
  // the function opens. It depends on m_difficult, which BindTabs sets before any redraw it
  // triggers through RefreshDifficultInfo.
  m_lockNode->SetActive(m_difficult == kElite && !EliteOpen(false));
}

// ---- SelectChapterUI ----

std::vector<const ResDef::ChapterConfig*> SelectChapterUI::GetChapterInfoWithoutGuide(int32_t difficulty) {
  // Keeps the order of the config list, and the positions in the result serve as cell indexes. A
  // difficulty without chapters gives an empty list, which leaves just the coming-soon cell.
  std::vector<const ResDef::ChapterConfig*> shown;
  const auto* all = LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(difficulty, kTypeNormal);
  if (all == nullptr) return shown;
  for (const ResDef::ChapterConfig* chapter : *all) {
    // Chapter 0 is the guide chapter.
    if (chapter->ChapterID != 0 && chapter->IsLocked != 1) shown.push_back(chapter);
  }
  return shown;
}

// Goes by the levels the player holds progress for, whereas the data manager's GetFrontierLevel
// goes by finished ones.
std::optional<uint32_t> SelectChapterUI::LastUnlockedLevel(int32_t chapterId) {
  const auto progress = GetChapterProgress(chapterId);
  if (!progress) return std::nullopt;
  const auto* levels = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
  // 0 marks a chapter without level rows, while the empty result above means that the player holds
  // no progress in it.
  if (levels == nullptr || levels->empty()) return 0u;
  const int32_t last = static_cast<int32_t>(levels->size()) - 1;
  // Counts below 2, zero included, give the first level; 5 gives index 4; a count of 12 in a
  // chapter of 10 levels is held at index 9.
  const int32_t index = progress->unlocked < 2 ? 0 : std::min(progress->unlocked - 1, last);
  return (*levels)[index]->LevelID;
}

void SelectChapterUI::ScriptGenerator() {
  Bind(m_imgBkg, "bkg/m_imgBkg");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_scrollChapter, "m_rectContainer/m_scrollChapter");
  Bind(m_itemChapter, "m_rectContainer/m_scrollChapter/Viewport/m_itemChapter");
  Bind(m_tfChapterRoot, "m_rectContainer/m_scrollChapter/Viewport/m_tfChapterRoot");
  Bind(m_btnSelect, "m_rectContainer/m_btnSelect");
  Bind(m_goRewardInfo, "m_rectContainer/m_goRewardInfo");
  Bind(m_rectRewardRoot, "m_rectContainer/m_goRewardInfo/m_rectRewardRoot");
  Bind(m_itemReward, "m_rectContainer/m_goRewardInfo/m_rectRewardRoot/m_itemReward");
  Bind(m_goDifficultNode, "m_rectContainer/m_goDifficultNode");
  Bind(m_itemNormal, "m_rectContainer/m_goDifficultNode/m_itemNormal");
  Bind(m_itemElite, "m_rectContainer/m_goDifficultNode/m_itemElite");
  Bind(m_itemHell, "m_rectContainer/m_goDifficultNode/m_itemHell");
  Bind(m_goLockBg, "m_rectContainer/m_goLockBg");
  Bind(m_textLockTips, "m_rectContainer/m_goLockBg/m_textLockTips");
  Bind(m_btnLeft, "m_rectContainer/m_btnLeft");
  Bind(m_btnRight, "m_rectContainer/m_btnRight");
  OnClick("m_rectContainer/m_btnClose", &SelectChapterUI::Close);
  OnClick("m_rectContainer/m_btnSelect", &SelectChapterUI::OnClickSelectBtn);
  OnClick("m_rectContainer/m_btnLeft", &SelectChapterUI::OnClickLeftBtn);
  OnClick("m_rectContainer/m_btnRight", &SelectChapterUI::OnClickRightBtn);
}

void SelectChapterUI::BindMemberProperty() {
  MainLoginUI::FitNotchOffset(*m_goNotchTop, *m_rectContainer);
  // The template's size is read here because OnCreate passes its width to the scroll scaling, so
  // this step has to come first.
  m_defaultSize = engine::ui::RectTransform::Of(*m_itemChapter).SizeDelta();
  BindTabs();
}

// Only the normal and elite difficulties can be chosen here: the hell template gets no tab.
void SelectChapterUI::BindTabs() {
  auto bind = [this](engine::Node* node, int32_t difficult) {
    auto* tab = CreateWidget<SelectChapterTabItem>(node, true);
    tab->SetDifficult(difficult);
    tab->UpdateTabName(TextConfigMgr::Instance().GetText(difficult == kNormal ? TextDefine::LabelId21180108
                                                                              : TextDefine::LabelId21180110),
                       false);
    tab->BindClickEvent([this](SwitchTabItem& clicked) { OnClickDiffcultBtn(clicked); });
    // Keyed by difficulty, so RefreshDifficultInfo can mark the tab whose key equals the current
    // one.
    m_dicSwitchDificultItems[difficult] = tab;
  };
  bind(m_itemNormal, kNormal);
  bind(m_itemElite, kElite);
  m_itemHell->SetActive(false);
}

void SelectChapterUI::OnCreate() {
  // These two nodes are the templates for the chapter cells and reward icons, so they stay hidden
  // themselves.
  m_itemChapter->SetActive(false);
  m_itemReward->SetActive(false);
  m_centerOnChild = std::make_unique<UICenterOnChild>();
  m_centerOnChild->Init(*m_scrollChapter, kSnapThreshold);
  m_centerOnChild->SetCallback(UICenterOnChild::IndexCallback([this](int32_t index) { CenterOnChild(index); }));
  m_scrollScale.Init(*m_scrollChapter, 1, 0.5f, m_defaultSize.x);
  m_scrollScale.SetCallback([](engine::ui::RectTransform& cell, float scale) {
    engine::Transform& transform = cell.GetNode().GetTransform();
    // Scales the cell's first child and not the cell, so the cell keeps its own size in the row; a
    // scale of 0 or less is ignored.
    if (transform.ChildCount() > 0 && scale > 0) transform.GetChild(0)->SetLocalScale({scale, scale, scale});
  });
}

void SelectChapterUI::OnUpdate() {
  if (m_centerOnChild) m_centerOnChild->Update();
  m_scrollScale.Update();
}

void SelectChapterUI::InitUI(uint32_t levelId, int32_t difficulty) {
  m_lastSelectDifficult = m_curSelectDifficult;
  m_curSelectDifficult = difficulty;
  m_listChapterConfig = GetChapterInfoWithoutGuide(difficulty);
  const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelCfg(levelId);
  if (level == nullptr) return;
  const auto found = std::find_if(m_listChapterConfig.begin(), m_listChapterConfig.end(),
                                  [&](const auto* chapter) { return chapter->ChapterID == level->ChapterID; });
  // A chapter that the list leaves out, such as the guide chapter, falls back to the first cell.
  m_curSelectIdx = found == m_listChapterConfig.end() ? 0 : static_cast<int32_t>(found - m_listChapterConfig.begin());
  RefreshArrows();
  RefreshChapterItems();
  RefreshDifficultInfo();
}

void SelectChapterUI::RefreshChapterItems() {
  m_listChapterConfig = GetChapterInfoWithoutGuide(m_curSelectDifficult);
  const size_t chapters = m_listChapterConfig.size();
  // One cell more than there are chapters: with 8 chapters, indexes 0 to 7 show them and index 8
  // shows the coming-soon look.
  FillList(m_listChapterItem, chapters + 1, &m_tfChapterRoot->GetTransform(), m_itemChapter,
           [&](SelectChapterUIItem& cell, size_t i) {
             if (i < chapters) {
               cell.UpdateUI(*m_listChapterConfig[i]);
             } else {
               cell.UpdateForComingSoon();
             }
           });
  // Comes after the fill, since the cell to be centred must exist by then.
  m_centerOnChild->CenterOnChild(m_curSelectIdx, true);
}

void SelectChapterUI::CenterOnChild(int32_t index) {
  m_curSelectIdx = index;
  RefreshChapterInfo();
  RefreshRewardInfo();
  RefreshDifficultInfo();
  // The arrow handlers set m_onClick, which keeps the slide sound silent for moves they started.
  // It is cleared at the end of this method so that the next swipe is heard again.
  if (!m_onClick) AudioSys::GameMgr().PlayUISoundEffect(SysSoundSlideChapter);
  RefreshArrows();
  m_onClick = false;
}

void SelectChapterUI::RefreshArrows() {
  m_btnLeft->SetActive(m_curSelectIdx > 0);
  // The right arrow stays on at the last real chapter, because the coming-soon cell lies one step
  // further: with 8 chapters it goes off at index 8.
  m_btnRight->SetActive(m_curSelectIdx < static_cast<int32_t>(m_listChapterConfig.size()));
}

void SelectChapterUI::OnClickLeftBtn() {
  if (m_curSelectIdx <= 0) return;
  // The index moves before the scrolling does, so a second quick tap counts from the new position.
  --m_curSelectIdx;
  // Set before the centring call, because the callback reads the flag to decide about the sound.
  m_onClick = true;
  m_centerOnChild->CenterOnChild(m_curSelectIdx, false);
  RefreshArrows();
}

void SelectChapterUI::OnClickRightBtn() {
  // An index equal to the list size is valid here, being the coming-soon cell, so the step is
  // refused only once that cell is reached.
  if (m_curSelectIdx >= static_cast<int32_t>(m_listChapterConfig.size())) return;
  ++m_curSelectIdx;
  m_onClick = true;
  m_centerOnChild->CenterOnChild(m_curSelectIdx, false);
  RefreshArrows();
}

bool SelectChapterUI::IsComingSoon() const {
  return m_curSelectIdx >= static_cast<int32_t>(m_listChapterConfig.size());
}

// Null stands for the coming-soon cell or a negative index, so callers have to test the result.
// The pointer leads to the config row and does not depend on this window's list, which may be
// rebuilt while the pointer is held.
const ResDef::ChapterConfig* SelectChapterUI::CenteredChapter() const {
  if (m_curSelectIdx < 0 || IsComingSoon()) return nullptr;
  return m_listChapterConfig[m_curSelectIdx];
}

bool SelectChapterUI::IsUnlocked(const ResDef::ChapterConfig& chapter) const {
  // Compares with the highest unlocked id of the current difficulty, not of the chapter's own, so
  // it suits chapters from the shown list, which was fetched for that difficulty.
  return ActorHelper::GetCurUnlockChapterID(m_curSelectDifficult, kTypeNormal) >= chapter.ChapterID;
}

void SelectChapterUI::RefreshChapterInfo() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  if (chapter == nullptr) {
    // The coming-soon cell can be centred but not chosen, so it gets neither a lock notice nor a
    // select button.
    m_goLockBg->SetActive(false);
    m_btnSelect->SetActive(false);
    return;
  }
  const bool unlocked = IsUnlocked(*chapter);
  m_goLockBg->SetActive(!unlocked);
  if (!unlocked) m_textLockTips->SetText(chapter->UnlockDesc);
  m_btnSelect->SetActive(unlocked);
}

void SelectChapterUI::RefreshRewardInfo() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  const bool shown = chapter != nullptr && IsUnlocked(*chapter);
  m_goRewardInfo->SetActive(shown);
  if (!shown) return;
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(chapter->BootyID));
  const size_t count = rows == nullptr ? 0 : rows->size();
  // Must run before the loop, which indexes m_rewardItems up to `count`. A missing row list counts
  // as zero icons.
  AdjustIconNum(m_rewardItems, count, &m_rectRewardRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < count; ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEx* icon = m_rewardItems[i];
    icon->InitItem(row, false);
    icon->ActiveNum(false);
    // The callback holds a copy of the row pointer, so the config row has to outlive the icon's
    // click handler.
    icon->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        icon, [row](RewardItemEx*) { RewardItemEquip::ClickItemFunc(row, nullptr, -600, true, false); }));
  }
}

void SelectChapterUI::RefreshDifficultInfo() {
  if (IsComingSoon()) {
    m_goDifficultNode->SetActive(false);
    return;
  }
  m_goDifficultNode->SetActive(true);
  for (auto& [difficult, tab] : m_dicSwitchDificultItems) tab->SetState(difficult == m_curSelectDifficult);
  const std::string background = LevelCfgMgr::GetChapterDifficultBkgName(m_curSelectDifficult);
  // An empty name switches the image off, so the picture of the previous difficulty does not stay
  // on show.
  m_imgBkg->SetEnabled(!background.empty());
  if (!background.empty()) UISpriteHelper::Instance().SetSprite(*m_imgBkg, background);
}

void SelectChapterUI::OnClickDiffcultBtn(SwitchTabItem& clicked) {
  auto& tab = static_cast<SelectChapterTabItem&>(clicked);
  // A refused tap returns before any state changes, so the current tab, list and index stay as
  // they are.
  if (tab.Difficult() == kElite && !EliteOpen(true)) return;
  // Read before the difficulty and the list are replaced, because the index has its meaning only
  // together with the old list.
  const ResDef::ChapterConfig* centred = CenteredChapter();
  m_lastSelectDifficult = m_curSelectDifficult;
  m_curSelectDifficult = tab.Difficult();
  const int32_t unlocked = ActorHelper::GetCurUnlockChapterID(m_curSelectDifficult, kTypeNormal);
  // Stays 0 when no counterpart is found; 0 matches no entry, as the list leaves chapter 0 out.
  int32_t sameNumber = 0;
  if (centred != nullptr) {
    for (const auto* chapter : LevelCfgMgr::Instance().GetChaptersByChapterNum(kTypeNormal, centred->ChapterNum)) {
      if (chapter->Difficult != m_curSelectDifficult) continue;
      sameNumber = chapter->ChapterID;
      break;
    }
  }
  m_listChapterConfig = GetChapterInfoWithoutGuide(m_curSelectDifficult);
  // Whichever comes first in the list wins: the highest unlocked chapter or the counterpart of the
  // centred one. In a list of rising chapters, with the third unlocked and the counterpart fifth,
  // it lands on the third; with the fifth unlocked and the counterpart third, it lands on the
  // third too. So the player keeps the same chapter number where possible, without going past the
  // unlocked one.
  const auto found = std::find_if(m_listChapterConfig.begin(), m_listChapterConfig.end(), [&](const auto* chapter) {
    return chapter->ChapterID == unlocked || chapter->ChapterID == sameNumber;
  });
  m_curSelectIdx = found == m_listChapterConfig.end() ? 0 : static_cast<int32_t>(found - m_listChapterConfig.begin());
  RefreshChapterItems();
  RefreshDifficultInfo();
  RefreshRewardInfo();
}

void SelectChapterUI::OnClickSelectBtn() {
  const ResDef::ChapterConfig* chapter = CenteredChapter();
  if (chapter == nullptr) return;
  const std::optional<uint32_t> levelId = LastUnlockedLevel(chapter->ChapterID);
  // Without progress in the chapter nothing is requested and the window stays open.
  if (!levelId) return;
  // A captain choosing an elite chapter keeps the teammate.
  const bool askCaptain = m_curSelectDifficult == kNormal;
  ChapterTeamConfirm::RequestLevelChange(
      *levelId, askCaptain ? std::optional(TextDefine::ID_TIPS_TEAM_DIFFICULT_KICK_TEAMMATE) : std::nullopt);
  // Does not wait for an answer: in a team the confirm dialog can still be open when this window
  // closes.
  Close();
}

}  // namespace LumoGame
