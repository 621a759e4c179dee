#pragma once

// The world boss's skill pick at the start of a fight: the rolled attack and defence skills in six slots each, a
// paid re-roll, and the start of the fight on the player's word or when the pick's time, counted from the level's
// start, runs out.

#include <cstdint>
#include <vector>

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

class StarItemTemp;

// A slot: empty, or a skill with its stars (or the red star of an attack skill at its top level).
class WorldBossLearnSkillItem : public UIEventItem<WorldBossLearnSkillItem> {
 public:
  void Init(const ResDef::RandomSkillLibraryConfig* config);
  const ResDef::RandomSkillLibraryConfig* Config() const { return m_config; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  const ResDef::RandomSkillLibraryConfig* m_config = nullptr;
  std::vector<StarItemTemp*> m_stars;
  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_goSkillItem = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goRedStar = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
};

class WorldBossLearnSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "WorldBossLearnSkillUI";
  static constexpr size_t kSlots = 6;
  static constexpr int32_t kDefaultSeconds = 60;

  void Init(const BattleCore::BattleRollSkillEventParam& roll);
  void UpdateCostInfo(int32_t rollCnt);
  void OnClickRerandomBtn();
  void OnClickStartBtn();
  void OnTick();
  // The fight began without the window (the battle's own timer ended the pick first): it closes, sending nothing.
  void OnFightStarted();

  int32_t SecondsLeft() const { return m_levelTimeLimit; }
  int32_t Cost() const { return m_cost; }
  const std::vector<WorldBossLearnSkillItem*>& AttackSlots() const { return m_attackSkillItemList; }
  const std::vector<WorldBossLearnSkillItem*>& DefendSlots() const { return m_defendSkillItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnRandomSkillSuccess(int32_t reRollCnt);
  void ShowTime();
  void MakeSlots();

  BattleCore::BattleRollSkillEventParam m_battleRollSkillEventData;
  int32_t m_levelTimeLimit = kDefaultSeconds;
  GameTimerPtr m_leftTimeTimer;
  int32_t m_cost = 0;
  int32_t m_costType = 0;
  int32_t m_curRollCnt = 0;
  std::vector<WorldBossLearnSkillItem*> m_attackSkillItemList;
  std::vector<WorldBossLearnSkillItem*> m_defendSkillItemList;

  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textTotalDamage = nullptr;
  engine::Node* m_tfAttackSkillNodeRoot = nullptr;
  engine::Node* m_tfDefendSkillNodeRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::Node* m_btnRerandom = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_goCurrency = nullptr;
};

}  // namespace LumoGame
