#pragma once

// The pause window of ordinary battles: the random skills learned in this battle split into attack and defence,
// continue, quit through a confirmation, the music switch and the damage statistics. While it is open a
// single-player battle stands still and the seconds spent paused are counted for the finish report.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battleresult/BattlePauseWindow.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class PauseUISkillItem;

class PauseUI : public BattlePauseWindow {
 public:
  static constexpr const char* kName = "PauseUI";
  static constexpr size_t kSkillRows = 6;

  bool IsSpecialAlphaUI() const override { return true; }

  void InitUI();
  void OnClickContinueBtn() { Close(); }
  void OnClickCloseBtn() { Close(); }
  void OnClickTipsBtn();

  const std::vector<PauseUISkillItem*>& AttackItems() const { return m_skillAttackItemList; }
  const std::vector<PauseUISkillItem*>& DefendItems() const { return m_skillDefendItemList; }

  // The learned skills split by their level-1 row: attack (1) and defence (2); others are left out.
  struct SkillSplit {
    std::vector<uint32_t> attack;
    std::vector<uint32_t> defend;
  };
  static SkillSplit SplitSkills(const std::vector<uint32_t>& skills);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  std::vector<uint32_t> LearnedSkills() const;

  std::vector<PauseUISkillItem*> m_skillAttackItemList;
  std::vector<PauseUISkillItem*> m_skillDefendItemList;

  engine::ui::Toggle* m_toggleMusic = nullptr;
  engine::Node* m_goOn = nullptr;
  engine::Node* m_goOff = nullptr;
  engine::Node* m_btnContinue = nullptr;
  engine::Node* m_rectAttackItemRoot = nullptr;
  engine::Node* m_rectDefendItemRoot = nullptr;
  engine::Node* m_itemSkillTemp = nullptr;
  engine::Node* m_btnTips = nullptr;
  engine::ui::Text* m_mapId = nullptr;
};

}  // namespace LumoGame
