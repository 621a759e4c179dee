#pragma once

// The level-up pop-up: the old and new level and the rewards of every level passed, added up per item. Opened by
// its controller for the home pop-up queue, which waits for its close button.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class RewardItemEx;

class LevelUpUI : public UIWindow {
 public:
  static constexpr const char* kName = "LevelUpUI";

  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  void InitUI(uint32_t oldLv, uint32_t newLv);
  // The rewards of levels oldLv to newLv - 1: item id and count, in first-seen order.
  static std::vector<std::pair<int32_t, int32_t>> CollectRewards(uint32_t oldLv, uint32_t newLv);
  size_t RewardCount() const { return m_rewardItems.size(); }
  // The review service's answer for this device: unless it has reviewed ("is_comment" 1), the store's review is
  // offered. The request outlives the window, so the answer is handled here, by no instance.
  static void OnCheckCommentRes(CSMsgResult result, const std::string& text);

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  // The frame's height with the rewards' row (as the template has it) and with the line that says none came.
  static constexpr float kFrameHeight = 640;
  static constexpr float kFrameHeightPlain = 476;

  void OnClickClose();
  static void CheckStoreComment();

  engine::ui::Text* m_textOldLevel = nullptr;
  engine::ui::Text* m_textNewLevel = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
  uint32_t m_loopSoundId = 0;
};

// Opens the level-up pop-up on its event and closes it on the close event.
class LevelUpUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowLevelUpUI(uint32_t oldLevel, uint32_t newLevel);
  void CloseLevelUpUI();
};

}  // namespace LumoGame
