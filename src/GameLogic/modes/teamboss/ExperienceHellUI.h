#pragma once

// The team-boss chapter window: the chapters of the team-boss mode on a snapping carousel that ends in a
// coming-soon card, the centred chapter's rewards and lock, the co-op team panel, the fight button with its stamina,
// a member's urge and leave buttons, the pending invitations, the ranking, rules and first-pass awards, and the red
// points of the first-pass button and the arrows. A chosen chapter becomes current when the server confirms it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/UICenterOnChild.h"
#include "GameLogic/framework/commonui/UIScrollScale.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Chapter.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class LevelPageMakeTeamUI;
class RewardItemEx;
class SelectChapterUIItem;

class ExperienceHellUI : public UIWindow {
 public:
  static constexpr const char* kName = "ExperienceHellUI";

  bool IsFixedUI() const override { return true; }
  // The back key does what the close button does (a team is asked first whether to leave it).
  bool CloseTopPart() override {
    OnClickCloseBtn();
    return true;
  }
  // Opens the window, or brings it up again, on the team-boss level's chapter.
  static void Show(uint32_t levelId);
  void InitUI(uint32_t levelId);

  int32_t CurSelectIdx() const { return m_curSelectIdx; }
  uint32_t SelectLevelID() const { return m_selectLevelID; }
  int32_t SelectCostStma() const { return m_selectCostStma; }
  size_t CardCount() const { return m_listChapterItem.size(); }
  LevelPageMakeTeamUI* MakeTeamPanel() const { return m_levelPageMakeTeamUI; }
  // Selects the chapter of the card, as a drag that ends on it would: false when nothing is asked of the server.
  bool OnClickSelectBtn(int32_t index);
  void OnEndDrag(int32_t index);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool IsComingSoon() const { return m_curSelectIdx >= static_cast<int32_t>(m_listChapterConfig.size()); }
  int32_t ChapterCount() const { return static_cast<int32_t>(m_listChapterConfig.size()); }
  const ResDef::ChapterConfig* CenteredChapter() const;
  void ReloadChapters();
  void InitChapterItems();
  void InitModel();
  void CenterAtOnce(int32_t index);
  void RefreshBySelect(uint32_t levelId);
  void RefreshCenterOnChild(int32_t index);
  void RefreshArrows();
  void RefreshChapterInfo();
  void RefreshRewardInfo();
  void RefreshFirstPassBtnRed();
  void RefreshExtraAwardTips();
  void OnTeamInfoChange();
  void OnInviteInfoChange();
  void OnSelectChapter(uint32_t levelId, ResDef::LevelDifficultType difficulty, ResDef::ChapterType chapterType);
  void StepLeft();
  void StepRight();
  void OnClickCloseBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickRankBtn();
  void OnClickRuleBtn();
  void OnClickEnterBtn();
  void OnClickUrgeBtn();
  void OnClickLeaveBtn() { OnLeaveClose({}); }
  void OnClickTeamInviteBtn();
  void OnClickFirstPassBtn();
  void OnLeaveClose(std::function<void()> followUp);

  std::vector<const ResDef::ChapterConfig*> m_listChapterConfig;
  std::vector<SelectChapterUIItem*> m_listChapterItem;
  std::vector<RewardItemEx*> m_rewardItems;
  int32_t m_curSelectIdx = 0;
  uint32_t m_selectLevelID = 1011;
  int32_t m_selectCostStma = 0;
  const ResDef::ChapterConfig* m_curChapterCfg = nullptr;
  bool m_onClick = true;
  // Set while the window centres a card itself, so that only a drag's end reaches OnEndDrag.
  bool m_centering = false;
  glm::vec2 m_defaultSize{0, 0};
  float m_tfContentOriginalSize = 0;
  std::unique_ptr<UICenterOnChild> m_centerOnChild;
  UIScrollScale m_scrollScale;
  LevelPageMakeTeamUI* m_levelPageMakeTeamUI = nullptr;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goBottom = nullptr;
  engine::ui::ScrollRect* m_scrollChapter = nullptr;
  engine::Node* m_itemChapter = nullptr;
  engine::Node* m_tfChapterRoot = nullptr;
  engine::Node* m_goRewardInfo = nullptr;
  engine::Node* m_rectRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goLockBg = nullptr;
  engine::ui::Text* m_textLockTips = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_goLeftRed = nullptr;
  engine::Node* m_btnRight = nullptr;
  engine::Node* m_goRightRed = nullptr;
  engine::Node* m_tfMakeTeam = nullptr;
  engine::Node* m_btnEnter = nullptr;
  engine::ui::Text* m_textCostStma = nullptr;
  engine::Node* m_tfCurrency = nullptr;
  engine::Node* m_goTeammate = nullptr;
  engine::Node* m_btnTeamInvite = nullptr;
  engine::ui::Text* m_textTeamInviteNum = nullptr;
  engine::ui::Text* m_textExtraAwardTips = nullptr;
  engine::Node* m_goFirstPass = nullptr;
  engine::Node* m_btnFirstPass = nullptr;
  engine::Node* m_goFirstPassRed = nullptr;
};

// The tip before a fight alone, with the switch that stops it from showing again.
class ExperienceHellTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "ExperienceHellTipsUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void InitselectLevelID(uint32_t levelId) { m_selectLevelID = levelId; }

  uint32_t m_selectLevelID = 0;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void KeepToggle();
  void OnClickClose();
  void OnClickReceive();

  engine::ui::Toggle* m_Toggle = nullptr;
};

}  // namespace LumoGame
