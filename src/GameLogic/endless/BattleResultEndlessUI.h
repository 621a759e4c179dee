#pragma once

// The end of an endless battle: the wave reached and its record mark, the experience bar, the rewards, the kills
// of a multi-player battle and the waves fought. A tap on the rewards or the close button leaves the battle.

#include <cstdint>
#include <vector>

#include "GameLogic/core/GameTimer.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameProto/net/LevelFlow.h"

namespace engine::ui {
class EventTrigger;
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

struct BootyBaseShowData;
class PlayerKillInfoItem;
class RewardItemEquip;

class BattleResultEndlessUI : public UIWindow {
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
  void StartExpBar(const net::CSFinLevelRes& resData);
  void RefreshKillInfo(const net::CSFinLevelRes& resData);
  void StopBarAnime();

  float m_barMaxWidth = 0;
  uint32_t m_pBarAnimeID = 0;
  bool m_inited = false;
  bool m_bgmFinish = false;
  bool m_bDrag = false;
  uint32_t m_shownLevel = 0;
  GameTimerPtr m_onceGameTimer;
  GameTimerPtr m_bgmTimer;
  std::vector<RewardItemEquip*> m_rewardItemList;
  std::vector<PlayerKillInfoItem*> m_playerKillInfoList;

  engine::ui::Text* m_textWave = nullptr;
  engine::ui::Image* m_imgBar = nullptr;
  engine::ui::Text* m_textHeroLevel = nullptr;
  engine::ui::Text* m_textExp = nullptr;
  engine::Node* m_tfNewRecorde = nullptr;
  engine::Node* m_rectRewardNode = nullptr;
  engine::Node* m_scrollItem = nullptr;
  engine::ui::EventTrigger* m_scrollTrigger = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_rectKillInfo = nullptr;
  engine::Node* m_rectKillRoot = nullptr;
  engine::Node* m_itemPlayer = nullptr;
  engine::ui::Text* m_textCurLevelCount = nullptr;
};

}  // namespace LumoGame
