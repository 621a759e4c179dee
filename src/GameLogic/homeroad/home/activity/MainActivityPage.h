#pragma once

// The challenge page behind the level page's play button: the game modes the player has opened or may preview,
// each with its banner, reward preview, countdown and red dot, and a closing row that promises more.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/FuncOpen.h"

namespace engine::ui {
class Image;
class Button;
}  // namespace engine::ui

namespace LumoGame {

class MainChallengeItemBase;
class RewardItemEx;

class MainActivityPage : public UIWindow {
 public:
  static constexpr const char* kName = "MainActivityPage";

  bool IsFullScreen() const override { return true; }
  void InitPage();
  void RefreshRed();
  const std::vector<class MainActivityPageItem*>& Items() const { return m_activityPageItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override { InitPage(); }

 private:
  std::vector<MainActivityPageItem*> m_activityPageItems;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

// One row of the page: a challenge entry, or the closing placeholder.
class MainActivityPageItem : public UIEventItem<MainActivityPageItem> {
 public:
  static constexpr const char* kName = "MainActivityPageItem";

  void Init(const ResDef::ChallengeActivityCfg* row, bool isShowTitle, bool isEnd);
  void RefreshRed();
  MainChallengeItemBase* Entry() const { return m_preItemBase; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  MainChallengeItemBase* m_preItemBase = nullptr;
  engine::Node* m_tfActivityPanel = nullptr;
  engine::Node* m_itemBase = nullptr;
  engine::Node* m_goMoreActivity = nullptr;
};

// One challenge entry: banner, name, lock, reward preview, countdown and red dot; a tap opens the mode.
class MainChallengeItemBase : public UIEventItem<MainChallengeItemBase> {
 public:
  static constexpr const char* kName = "MainChallengeItemBase";

  virtual void Init(const ResDef::ChallengeActivityCfg* row);
  virtual void InitPreviewReward(bool isOpen, int32_t funcType);
  void RefreshRed();
  void SetActiveOpenTimer();
  void ShowTipBtn(bool show);
  void SetLockTip(const std::string& text);
  void RefreshTitle(const std::string& text);
  void SetItemGray(bool gray, int32_t funcType);
  void SetRewardActive(bool active);
  void SetRewardTipText(const std::string& text);
  void SetRewardData(uint32_t bootyId);
  // Remaining seconds of the martial hall's week at `now` (server-local seconds), for reset day `weekDay` and
  // `offset` seconds after its midnight.
  static int32_t WeekResetLeft(double now, float weekDay, float offset);

  const ResDef::ChallengeActivityCfg* Row() const { return m_challengeActivityCfg; }
  size_t RewardCount() const { return m_rewardItems.size(); }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitComm(const ResDef::ChallengeActivityCfg* row);
  void OnClickOpenFuncBtn();
  void OnClickLock();
  std::optional<int32_t> LeftSeconds() const;

  const ResDef::ChallengeActivityCfg* m_challengeActivityCfg = nullptr;
  const ResDef::FuncOpenConfig* m_funcOpenConfig = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
  GameTimerPtr m_activeTimer;

  engine::ui::Image* m_imgBanner = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textLock = nullptr;
  engine::ui::Button* m_btnOpenFunc = nullptr;
  engine::Node* m_btnTip = nullptr;
  engine::Node* m_goAwardNode = nullptr;
  engine::ui::Text* m_textAward = nullptr;
  engine::Node* m_rectAwardRoot = nullptr;
  engine::Node* m_btnLock = nullptr;
  engine::ui::Text* m_textLockDes = nullptr;
  engine::Node* m_goTimer = nullptr;
  engine::ui::Text* m_textTimer = nullptr;
  engine::Node* m_goRedPoint = nullptr;
};

}  // namespace LumoGame
