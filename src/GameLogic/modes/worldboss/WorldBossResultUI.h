#pragma once

// The outcome of a world-boss fight: the title, this fight's damage and the total damage, the rewards, and the end
// button or, while another boss of the chain is up, the continue button that enters its level. The battle stays
// paused while the window is open; the window animates on the unscaled clock.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battleresult/BattleResultWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace net {
struct CSFinLevelRes;
}  // namespace net

namespace LumoGame {

class RewardItemEquip;

class WorldBossResultUI : public BattleResultWindow {
 public:
  static constexpr const char* kName = "WorldBossResultUI";

  bool IsFixedUI() const override { return true; }

  void InitUI(const net::CSFinLevelRes& res);
  void OnClickEndBtn();
  void OnClickContinueBtn();

  bool CanContinue() const { return m_result; }
  uint32_t NextLevelId() const { return m_nextLevelId; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void ShowRewards(const net::CSFinLevelRes& res);

  std::vector<RewardItemEquip*> m_rewardItemList;
  uint32_t m_nextLevelId = 0;
  bool m_result = false;

  engine::Node* m_goEffectParent = nullptr;
  engine::Node* m_goEffect = nullptr;
  engine::ui::Text* m_textCurAtk = nullptr;
  engine::ui::Text* m_textTotalAtk = nullptr;
  engine::ui::Image* m_imgResult = nullptr;
  // The title board's caption for a win and for the end of the challenge.
  engine::ui::Text* m_textWinTitle = nullptr;
  engine::ui::Text* m_textEndTitle = nullptr;
  engine::Node* m_scrollItem = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnEnd = nullptr;
  engine::Node* m_btnContinue = nullptr;
};

}  // namespace LumoGame
