#pragma once

// The end of an endless battle: the wave reached and its record mark, the experience bar, the rewards, the kills
// of a multi-player battle and the waves fought. A tap on the rewards or the close button leaves the battle.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battleresult/BattleResultWindow.h"
#include "GameLogic/combat/battleresult/ResultExpBar.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameProto/net/LevelFlow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

struct BootyBaseShowData;
class PlayerKillInfoItem;
class RewardItemEquip;

class BattleResultEndlessUI : public BattleResultWindow {
 public:
  static constexpr const char* kName = "BattleResultEndlessUI";
  // The endless parameter of the waves a battle must fight for the count to show.
  static constexpr int32_t kParamWaveCount = 6;

  bool IsSpecialAlphaUI() const override { return true; }
  // Fixed, as the common result: a close from outside would leave the player in the ended battle.
  bool IsFixedUI() const override { return true; }
  // The back key does what the close button does: the window goes and the ended battle is left.
  bool CloseTopPart() override {
    OnClickCloseBtn();
    return true;
  }

  void InitUI(const net::CSFinLevelRes& resData);
  void OnClickCloseBtn();
  void ShowBooty(const std::vector<BootyBaseShowData>& bootyList);

  const std::vector<RewardItemEquip*>& RewardItems() const { return m_rewardItemList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshKillInfo(const net::CSFinLevelRes& resData);

  ResultExpBar m_expBar;
  std::vector<RewardItemEquip*> m_rewardItemList;
  std::vector<PlayerKillInfoItem*> m_playerKillInfoList;

  engine::ui::Text* m_textWave = nullptr;
  engine::ui::Image* m_imgBar = nullptr;
  engine::ui::Text* m_textHeroLevel = nullptr;
  engine::ui::Text* m_textExp = nullptr;
  engine::Node* m_tfNewRecorde = nullptr;
  engine::Node* m_rectRewardNode = nullptr;
  engine::Node* m_scrollItem = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_textNoReward = nullptr;
  engine::Node* m_rectKillInfo = nullptr;
  engine::Node* m_rectKillRoot = nullptr;
  engine::Node* m_itemPlayer = nullptr;
  engine::ui::Text* m_textCurLevelCount = nullptr;
};

}  // namespace LumoGame
