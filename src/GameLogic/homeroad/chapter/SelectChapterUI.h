#pragma once

// The chapter window: the chapters of one difficulty on a snapping carousel that ends in a coming-soon cell, each
// with its lock state and rewards, the normal and elite tabs, and the confirm button that asks the battle-team
// service for the chapter's last unlocked level. The choice takes effect when the server confirms it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/UICenterOnChild.h"
#include "GameLogic/framework/commonui/UIScrollScale.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Chapter.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIEffectSortingLayer;

// One chapter of the carousel, or the coming-soon cell at its end.
class SelectChapterUIItem : public UIEventItem<SelectChapterUIItem> {
 public:
  static constexpr const char* kName = "SelectChapterUIItem";

  void UpdateUI(const ResDef::ChapterConfig& chapter);
  void UpdateForComingSoon();
  bool IsLocked() const { return m_locked; }

 protected:
  void ScriptGenerator() override;
  void OnSortingOrderChg() override;

 private:
  engine::ui::Image* m_imgChapterIcon = nullptr;
  UIEffectSortingLayer* m_effectLayer = nullptr;
  engine::Node* m_tfLockParent = nullptr;
  engine::Node* m_imgLock = nullptr;
  engine::Node* m_comingSoonNode = nullptr;
  engine::ui::Text* m_textTiaozhan = nullptr;
  engine::ui::Text* m_textChapterDesc = nullptr;
  engine::Node* m_goBkgSumStage = nullptr;
  engine::ui::Text* m_textSumStage = nullptr;
  engine::Node* m_rectChapterName = nullptr;
  engine::ui::Text* m_textChapterNum = nullptr;
  engine::ui::Text* m_textChapterName = nullptr;
  bool m_locked = false;
};

// A difficulty tab; the elite tab shows its lock while the elite feature is closed.
class SelectChapterTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "SelectChapterTabItem";

  void SetState(bool select) override;
  int32_t Difficult() const { return m_difficult; }
  void SetDifficult(int32_t difficult) { m_difficult = difficult; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_lockNode = nullptr;
  int32_t m_difficult = 1;
};

class SelectChapterUI : public UIWindow {
 public:
  static constexpr const char* kName = "SelectChapterUI";

  void InitUI(uint32_t levelId, int32_t difficulty);

  // The normal chapters of a difficulty without the guide chapter and the closed ones, in table order.
  static std::vector<const ResDef::ChapterConfig*> GetChapterInfoWithoutGuide(int32_t difficulty);
  // The level the confirm button asks for: the chapter's last unlocked level; nothing without progress.
  static std::optional<uint32_t> LastUnlockedLevel(int32_t chapterId);

  int32_t CurSelectIdx() const { return m_curSelectIdx; }
  int32_t CurSelectDifficult() const { return m_curSelectDifficult; }
  size_t CellCount() const { return m_listChapterItem.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnUpdate() override;
  void OnCreate() override;

 private:
  void BindTabs();
  void RefreshChapterItems();
  void CenterOnChild(int32_t index);
  void RefreshArrows();
  void RefreshChapterInfo();
  void RefreshRewardInfo();
  void RefreshDifficultInfo();
  bool IsComingSoon() const;
  const ResDef::ChapterConfig* CenteredChapter() const;
  bool IsUnlocked(const ResDef::ChapterConfig& chapter) const;
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickDiffcultBtn(SwitchTabItem& tab);
  void OnClickSelectBtn();
  void ConfirmInTeam(uint32_t levelId);

  std::vector<SelectChapterUIItem*> m_listChapterItem;
  std::vector<const ResDef::ChapterConfig*> m_listChapterConfig;
  std::vector<RewardItemEx*> m_rewardItems;
  int32_t m_curSelectIdx = 0;
  int32_t m_curSelectDifficult = 1;
  int32_t m_lastSelectDifficult = 1;
  glm::vec2 m_defaultSize{0, 0};
  std::unique_ptr<UICenterOnChild> m_centerOnChild;
  UIScrollScale m_scrollScale;
  std::map<int32_t, SelectChapterTabItem*> m_dicSwitchDificultItems;
  bool m_onClick = true;

  engine::ui::Image* m_imgBkg = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::ScrollRect* m_scrollChapter = nullptr;
  engine::Node* m_itemChapter = nullptr;
  engine::Node* m_tfChapterRoot = nullptr;
  engine::Node* m_btnSelect = nullptr;
  engine::Node* m_goRewardInfo = nullptr;
  engine::Node* m_rectRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_goDifficultNode = nullptr;
  engine::Node* m_itemNormal = nullptr;
  engine::Node* m_itemElite = nullptr;
  engine::Node* m_itemHell = nullptr;
  engine::Node* m_goLockBg = nullptr;
  engine::ui::Text* m_textLockTips = nullptr;
  engine::Node* m_btnLeft = nullptr;
  engine::Node* m_btnRight = nullptr;
};

}  // namespace LumoGame
