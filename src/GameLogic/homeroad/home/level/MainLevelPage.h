#pragma once

// The level page of the home screen: the chapter of the selected stage with its picture, the row of stages of a
// normal chapter, the stamina cost and the enter button that starts the level; around it the role summary and,
// while in a co-op team, the urge, leave and invite buttons.

#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"

namespace engine {
class ParticleSystem;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LevelDifficultToggleItem;
class LevelPageMakeTeamUI;
class LevelPageRoleInfoUI;
class MainLevelPageBtnBase;
class MainLvPageGuideTaskBtn;
class MainLvPageOfficialWelfareBtnGroup;
class FuncOpenTypeList;
class SectionItem;
class UIEffectGo;
class UIEffectSortingLayer;

class MainLevelPage : public HomeChildPage {
 public:
  static constexpr const char* kName = "MainLevelPage";
  static constexpr uint32_t kFirstLevelId = 1011;

  void OnCenterOn(bool isSelf) override;
  // Called every frame; does work only when the playing state changes.
  void PlaySound(bool play);
  void RefreshBySelect(uint32_t levelId);
  void ChangeSelectStage(uint32_t levelId);
  // Selects the furthest unlocked elite chapter (the first one when none is) at its first unfinished stage.
  static void JumpBattleDiff();

  uint32_t SelectLevelID() const { return m_selectLevelID; }
  int32_t SelectDifficultType() const { return m_selectDifficultType; }
  int32_t SelectCostStma() const { return m_selectCostStma; }
  size_t StageCount() const { return m_stageList.size(); }
  const std::vector<LevelDifficultToggleItem*>& DifficultToggles() const { return m_difficultToggleItems; }
  uint32_t LoopSoundId() const { return m_loopSoundId; }
  LevelPageMakeTeamUI* MakeTeamPanel() const { return m_levelPageMakeTeamUI; }

  // The screen-height adaptation factor: 0 on a 9:16 screen, growing to 0.25 on taller ones.
  static float TallScreenFactor(float width, float height);
  // The stage selected for a chapter of `levelCount` stages of which the first `finished` are finished.
  static int32_t SelectedStageIndex(int32_t finished, int32_t levelCount);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnSortingOrderChg() override;

 private:
  void CreateEnterEffect();
  // The index of the stage shown: the frontier's, or in a co-op team the team's stage among the open ones.
  int32_t TeamStageIndex(const std::vector<const ResDef::LevelBaseConfig*>& levels, int32_t frontier) const;
  void BindTopLayer();
  void AdaptToScreen();
  void RefreshPlayerInfo();
  void RefreshExtraAwardTips();
  void RefreshExtraAwardText();
  void OnTeamInfoChange();
  void OnInviteInfoChange();
  void OnSelectChapter(uint32_t levelId, ResDef::LevelDifficultType difficulty, ResDef::ChapterType chapterType);
  void OnSelectGodTreeChapter(uint32_t levelId, ResDef::LevelDifficultType difficulty, ResDef::ChapterType chapterType,
                              int32_t levelDifficulty);
  void OnLevelDataChange() { RefreshBySelect(m_selectLevelID); }
  void RefreshStages(const std::vector<const ResDef::LevelBaseConfig*>& levels, int32_t finished);
  void ShowCost(const ResDef::LevelBaseConfig& level);
  void RefreshTeamPanel();
  void RefreshChapterPicture();
  void InitToggleGroupTypes();
  void RefreshToggleGroupTypes(int32_t difficulty);
  // Shows the stage row on normal and elite chapters and places it, the chapter picture and the invitations' button
  // for the kind.
  void PlaceForDifficulty(int32_t difficulty);
  void OnClickToggle(LevelDifficultToggleItem& toggle);
  int32_t TargetChapterOf(int32_t difficulty) const;
  void SwitchToChapter(int32_t chapterId, int32_t difficulty);
  void OnClickEnterBtn();
  void OnClickChapter();
  void OnClickInvite();
  void OnClickUrge();
  void OnClickLeave();

  // ---- The icon columns, the tour and play buttons and the play tips ----
 public:
  void CheckAllFuncOpen();
  void CheckAllBtnRedNote();
  void CheckGuideTaskOpen();
  void OnFuncOpenDataChange(const FuncOpenTypeList& changeList);
  void CheckFuncOpenByType(uint32_t id);
  void CheckFuncOpenByTypes(std::initializer_list<uint32_t> ids);
  void OnRefreshMainLevelPageBtn();
  void CheckIconScrollView();
  void OnClickIconScrollViewBtn();
  void RefreshReceiveRed(uint32_t startTime, const net::CSBootyAwardList& awards);
  void RefreshPlayReceiveRed();
  void RefreshPlayTips();
  void ShowPopPlayTips();
  static bool CehckPlyaTipsShowNum(const ResDef::ChallengeActivityCfg& row);
  static bool CheckIsPlayTipsNewDay();
  static void SavePlayTipsData();
  const std::map<uint32_t, MainLevelPageBtnBase*>& BtnDict() const { return m_btnDict; }
  MainLvPageGuideTaskBtn* GuideTaskBtn() const { return m_mainLvPageGuideTaskBtn; }
  MainLvPageOfficialWelfareBtnGroup* WelfareGroup() const { return m_welfareGroup; }
  size_t QueuedPlayTips() const { return m_popPlayTipsList.size(); }
  static bool ScrollViewFold() { return m_scrollViewFold; }

 private:
  void BindIconMembers();
  void CheckAllFuncOpenOnChange(const FuncOpenTypeList&) { CheckAllFuncOpen(); }
  void CreateIcons();
  void CreateLeftColumn();
  void CreateRightColumn();
  void RegisterIconEvents();
  void RefreshBtnInfo();
  void RefreshTravelAndPlay();
  void OnClickTravelBtn();
  void OnClickPlayBtn();
  void OnRefreshTourInfo(uint32_t startTime, const net::CSBootyAwardList& awards) {
    RefreshReceiveRed(startTime, awards);
  }
  void MeasureColumn(engine::Node& scroll, engine::Node& content, engine::Node& hint);
  template <class T>
  T* AddIcon(engine::Node& parent, const engine::Node& prefab);
  static bool PlayTipQualifies(const ResDef::ChallengeActivityCfg& row);

  std::map<uint32_t, MainLevelPageBtnBase*> m_btnDict;
  std::vector<MainLevelPageBtnBase*> m_btnOrder;  // creation order, which is the order on screen
  MainLvPageGuideTaskBtn* m_mainLvPageGuideTaskBtn = nullptr;
  MainLvPageOfficialWelfareBtnGroup* m_welfareGroup = nullptr;
  static inline bool m_scrollViewFold = false;
  GameTimerPtr m_popPlayTips;
  int m_foldTween = 0;
  std::deque<const ResDef::ChallengeActivityCfg*> m_popPlayTipsList;
  engine::Node* m_btnIconScrollView = nullptr;
  engine::Node* m_rectIconScrollView = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemIcon = nullptr;
  engine::Node* m_scrollTopLeftScrollViewH2 = nullptr;
  engine::Node* m_tfTopLeftContentH2 = nullptr;
  engine::Node* m_tfLeftIconScrollView = nullptr;
  engine::Node* m_scrollTopRightScrollViewH2 = nullptr;
  engine::Node* m_tfTopRightContentH2 = nullptr;
  engine::Node* m_tfRightIconScrollView = nullptr;
  engine::Node* m_tfTopRightAchorsH = nullptr;
  engine::Node* m_itemComBtn = nullptr;
  engine::Node* m_itemXiakeRoad = nullptr;
  engine::Node* m_btnTravel = nullptr;
  engine::ui::Image* m_imgTravel = nullptr;
  engine::ui::Text* m_textTravel = nullptr;
  engine::Node* m_itemReceiveRedNode = nullptr;
  engine::Node* m_btnPlay = nullptr;
  engine::ui::Image* m_imgPlay = nullptr;
  engine::ui::Text* m_textPlay = nullptr;
  engine::Node* m_itemBtnPlayReceiveRedNode = nullptr;
  engine::Node* m_itemTips = nullptr;
  engine::ui::Text* m_texttips = nullptr;

  uint32_t m_selectLevelID = kFirstLevelId;
  const ResDef::ChapterConfig* m_curChapterCfg = nullptr;
  int32_t m_selectDifficultType = 1;
  int32_t m_selectCostStma = 0;
  uint32_t m_loopSoundId = 0;
  std::vector<SectionItem*> m_stageList;
  std::vector<LevelDifficultToggleItem*> m_difficultToggleItems;

  engine::Node* m_itemRoleNode = nullptr;
  LevelPageRoleInfoUI* m_levelPageRoleInfoUI = nullptr;
  LevelPageMakeTeamUI* m_levelPageMakeTeamUI = nullptr;
  UIEffectGo* m_curEffecGo = nullptr;
  std::vector<engine::ParticleSystem*> m_particleSystems;
  UIEffectSortingLayer* m_effectSortingLayer = nullptr;
  std::vector<UIEffectSortingLayer*> m_effSortingLayerList;
  UIEffectSortingLayer* m_startButtonEffectSortingLayer = nullptr;
  UIEffectGo* m_startButtonEffectGo = nullptr;
  GameTimerPtr m_onceTimer;
  engine::Node* m_tfEffectRoot = nullptr;
  engine::Node* m_tfEnterEffectNode = nullptr;
  engine::ui::Image* m_imgSelectChapter = nullptr;
  engine::ui::Text* m_textChapterOrder = nullptr;
  engine::ui::Text* m_textChapterName = nullptr;
  engine::ui::Text* m_textDifficult = nullptr;
  engine::Node* m_btnHellInfo = nullptr;
  engine::Node* m_rectTitle = nullptr;
  engine::Node* m_rectGroupType = nullptr;
  engine::Node* m_itemToggleType = nullptr;
  engine::Node* m_goSectionScrollView = nullptr;
  // Where the chapter picture, the stage row and the invitations' button stand: on the road as the template puts
  // them, in an elite chapter as the page moves them.
  struct Placement {
    glm::vec2 frameCentre{};
    glm::vec2 frameSize{};
    glm::vec2 pictureSize{};
    glm::vec2 stageRow{};
    glm::vec2 invite{};
  };
  static const Placement kElitePlacement;
  Placement m_roadPlacement;
  engine::Node* m_tfSectionContent = nullptr;
  engine::Node* m_rectProgress = nullptr;
  engine::Node* m_itemSection = nullptr;
  engine::Node* m_btnEnter = nullptr;
  engine::ui::Text* m_textCostStma = nullptr;
  engine::Node* m_itemMakeTeam = nullptr;
  engine::Node* m_goTeammate = nullptr;
  engine::Node* m_btnTeamInvite = nullptr;
  engine::ui::Text* m_textTeamInviteNum = nullptr;
  engine::ui::Text* m_textTeamExtraAwardTips = nullptr;
  engine::Node* m_itemGuideTask = nullptr;
};

}  // namespace LumoGame
