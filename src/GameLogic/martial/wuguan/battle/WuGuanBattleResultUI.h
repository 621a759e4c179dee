#pragma once

// The end of a ladder battle: win or loss, kills and battle time, the rank before and after, and the rewards.
// A tap on the background closes it and leaves the battle for the home screen.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battleresult/BattleResultWindow.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameProto/net/LevelFlow.h"

namespace engine::ui {
class GridLayoutGroup;
class Text;
}  // namespace engine::ui

namespace engine {
class Animator;
}  // namespace engine

namespace LumoGame {

class RewardItemEquip;

class WuGuanBattleResultUI : public BattleResultWindow {
 public:
  static constexpr const char* kName = "WuGuanBattleResultUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool IsFixedUI() const override { return true; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // The back key does what a tap does: the window goes and the ended battle is left.
  bool CloseTopPart() override {
    Close();
    return true;
  }

  void InitUI(const net::CSFinLevelRes& resData);
  void OnClickShtjBtn();
  void DestoryTimer();

  bool IsWin() const { return m_isWin; }
  const std::vector<RewardItemEquip*>& Rewards() const { return m_rewardItemList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowRank(const net::CSWuGuanResultData& result);
  void ShowRewards(const net::CSBootyAwardList& booty);

  bool m_isWin = false;
  GameTimerPtr m_rewardTimer;
  GameTimerPtr m_closeTimer;
  std::vector<RewardItemEquip*> m_rewardItemList;
  engine::Animator* m_rewardAnimator = nullptr;
  engine::ui::GridLayoutGroup* m_rewardGrid = nullptr;
  engine::Node* m_goWinTitle = nullptr;
  engine::Node* m_goLoseTitle = nullptr;
  engine::Node* m_goWinInfo = nullptr;
  engine::Node* m_goLoseTips = nullptr;
  engine::Node* m_goWinTips = nullptr;
  engine::ui::Text* m_textKill = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textOldRank = nullptr;
  engine::ui::Text* m_textNewRank = nullptr;
  engine::Node* m_goArrow = nullptr;
  engine::Node* m_scrollReward = nullptr;
  engine::Node* m_rectRewardNode = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
};

}  // namespace LumoGame
