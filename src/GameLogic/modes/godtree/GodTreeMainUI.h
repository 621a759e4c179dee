#pragma once

// Where a god-tree run is prepared and started: the active map's difficulties on a snapping carousel, the ShenJi
// library of the activity, the award tickets at hand and the number the next run uses, the time left of the
// activity, and the co-op team with its own build and skill. Every change of the ticket count is sent to the
// server, which so always holds what the next run uses.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/UICenterOnChild.h"
#include "GameLogic/framework/commonui/UIScrollScale.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Level.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct GodTreeMapBaseConfig;
struct ShenJiRefitConfig;
}  // namespace ResDef

namespace LumoGame {

class GodTreeMakeTeamUI;

// One difficulty of the carousel.
class GodTreeDifficultyItem : public UIEventItem<GodTreeDifficultyItem> {
 public:
  static constexpr const char* kName = "GodTreeDifficultyItem";

  void InitDifficultyInfo(const ResDef::GodTreeMapBaseConfig& row, int32_t index);
  void SetHighlight(bool show);
  bool Highlighted() const;
  int32_t Index() const { return m_index; }
  const ResDef::GodTreeMapBaseConfig* Row() const { return m_godTreeMapBaseConfig; }

 protected:
  void ScriptGenerator() override;

 private:
  const ResDef::GodTreeMapBaseConfig* m_godTreeMapBaseConfig = nullptr;
  int32_t m_index = 0;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::ui::Text* m_textIndex = nullptr;
};

// One ShenJi of the activity's library; a tap shows the tips of its item.
class GodTreeBuildLibarayItem : public UIEventItem<GodTreeBuildLibarayItem> {
 public:
  static constexpr const char* kName = "GodTreeBuildLibarayItem";

  void InitItem(const ResDef::ShenJiRefitConfig& refit, int32_t index);
  uint32_t GetItemId() const;

 protected:
  void ScriptGenerator() override;

 private:
  const ResDef::ShenJiRefitConfig* m_shenJiRefitConfig = nullptr;
  int32_t m_index = 0;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
};

class GodTreeMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeMainUI";

  bool IsFixedUI() const override { return true; }
  // The back key does what the close button does: a team is asked first whether to leave it, so no team outlives
  // the window unasked, and the home's chapter type goes back to the road's.
  bool CloseTopPart() override {
    OnClickCloseBtn();
    return true;
  }
  void InitData(uint32_t level, int32_t diffcult);
  int32_t NowAwardTicketCnt() const { return m_nowAwardTicketCnt; }
  // Stores the count and sends it to the server.
  void SetNowAwardTicketCnt(int32_t count);
  int32_t CurSelectIdx() const { return m_curSelectIdx; }
  bool CarouselMoving() const { return m_centerOnChild && m_centerOnChild->IsMoving(); }
  const std::vector<GodTreeDifficultyItem*>& DifficultyItems() const { return m_listDifficultyItem; }
  const std::vector<GodTreeBuildLibarayItem*>& LibraryItems() const { return m_listShenJiLibraryItem; }
  GodTreeMakeTeamUI* MakeTeam() const { return m_godTreeMakeTeamUI; }
  bool OnClickSelectBtn(int32_t selectIdx, bool isInit);
  void OnEndDrag(int32_t index);
  void OnClickDifficulty(int32_t index);
  void UpdateTime();
  int64_t RecoverTime() const { return m_recoverTime; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void InitBaseData();
  void InitModel();
  void InitDifficulty(uint32_t level, int32_t diffcult);
  void InitShenJiList();
  void StartTimer();
  void StopTimer();
  void RefreshTitleTime();
  void SetFightButton(bool active);
  void CenterAtOnce(int32_t index);
  void RefreshHighlights();
  void OnStartDrag();
  void OnUpdataGodTreeInfo();
  void OnSelectGodTreeChapter(uint32_t levelId, ResDef::LevelDifficultType difficulty, ResDef::ChapterType chapterType,
                              int32_t levelDifficulty);
  void OnTeamInfoChange();
  void OnInviteInfoChange();
  void OnClickRankBtn();
  void OnClickAwardBtn();
  void OnClickRuleBtn();
  void OnClickCloseBtn();
  void OnClickTicketBtn();
  void OnClickAddBtn();
  void OnClickSubBtn();
  void OnClickFightBtn();
  void OnClickLeaveBtn() { OnLeaveClose({}); }
  void OnClickChatBtn();
  void OnClickAchieveBtn();
  void OnClickTeamInviteBtn();
  void OnClickUrgeBtn();
  void OnLeaveClose(std::function<void()> callback);
  void AskToLeaveFor(const ResDef::GodTreeMapBaseConfig& row);

  int32_t m_nowAwardTicketCnt = 0;
  GodTreeMakeTeamUI* m_godTreeMakeTeamUI = nullptr;
  int32_t m_curSelectIdx = 0;
  glm::vec2 m_defaultSize{0, 0};
  bool m_centering = false;
  std::unique_ptr<UICenterOnChild> m_centerOnChild;
  UIScrollScale m_scrollScale;
  const std::vector<const ResDef::GodTreeMapBaseConfig*>* m_mapBaseConfigs = nullptr;
  std::vector<GodTreeDifficultyItem*> m_listDifficultyItem;
  std::vector<GodTreeBuildLibarayItem*> m_listShenJiLibraryItem;
  int64_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;

  engine::Node* m_goDifficulty = nullptr;
  engine::ui::ScrollRect* m_scrollDifficulty = nullptr;
  engine::Node* m_tfDifficultyRoot = nullptr;
  engine::Node* m_itemDifficulty = nullptr;
  engine::ui::Text* m_textRecommend = nullptr;
  engine::ui::Text* m_textTitleName = nullptr;
  engine::ui::Text* m_textTitleTime = nullptr;
  engine::ui::Text* m_textTicketCnt = nullptr;
  engine::ui::Image* m_imgTicket = nullptr;
  engine::Node* m_goLibrary = nullptr;
  engine::Node* m_tfLibraryRoot = nullptr;
  engine::Node* m_itemLibrary = nullptr;
  engine::Node* m_goUseTicket = nullptr;
  engine::ui::Text* m_textUseTicketCnt = nullptr;
  engine::ui::Image* m_imgUseTicket = nullptr;
  engine::Node* m_btnFight = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_btnLeave = nullptr;
  engine::Node* m_btnUrge = nullptr;
  engine::Node* m_tfMakeTeam = nullptr;
  engine::Node* m_btnTeamInvite = nullptr;
  engine::ui::Text* m_textTeamInviteNum = nullptr;
};

}  // namespace LumoGame
