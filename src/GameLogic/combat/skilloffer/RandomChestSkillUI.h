#pragma once

// What a skill box gave: one cell per won skill, closing by itself after a countdown or on the close button.
// Closing lets the learn-skill queue show its next choice.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/combat/battleui/SkillItemCfg.h"
#include "GameLogic/combat/skilloffer/BattlePauseHold.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class StarItemTemp;

// One won skill at a level; the grotto's skill tip shows the same cell.
class ItemtemRandomChestSkill : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ItemtemRandomChestSkill";

  void Init(int32_t libraryId, int32_t level);

 protected:
  void ScriptGenerator() override;

 private:
  void RefreshUI();

  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgSkillIcon = nullptr;
  engine::ui::Text* m_textSkillName = nullptr;
  engine::ui::Text* m_textSkillDes = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::Node* m_goRedStar = nullptr;
  int32_t m_skillID = 0;
  int32_t m_skillLV = 0;
  std::vector<StarItemTemp*> m_starList;
};

class RandomChestSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "RandomChestSkillUI";

  bool IsFixedUI() const override { return true; }

  void Init(const std::vector<SkillItemCfg>& list);
  void CloseWindow();
  void Hide();
  int32_t TimeLeft() const { return m_timeCnt; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;
  void OnLoadingDestroy() override;

 private:
  void RefreshTime();
  void SetTimeText();

  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemRandomChestSkill = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Button* m_btnClose = nullptr;
  std::vector<ItemtemRandomChestSkill*> m_itemRandomChestSkillList;
  std::vector<SkillItemCfg> m_data;
  int32_t m_canChooseNum = 0;
  int32_t m_timeCnt = 0;
  GameTimerPtr m_gameTimer;
  BattlePauseHold m_pause{true};
};

}  // namespace LumoGame
