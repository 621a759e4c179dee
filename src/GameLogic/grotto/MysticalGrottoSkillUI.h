#pragma once

// The grotto's skill window: the attack skills held and the buffs of the opened buff cells, six of each. Opened
// from the grotto it is a plain list; in a grotto battle it is the pause window (BattleInit), which stands the
// battle still until it closes and reports the seconds paused. Also the notice of skills just gained or raised.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/core/GameTimer.h"
#include "GameLogic/ui/UIEventItem.h"
#include "GameLogic/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MysticalGrottoCostConfig;
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

class ItemtemRandomChestSkill;

// One entry of either panel: a skill with its stars, or a buff.
class MysticalGrottoSkillItem : public UIEventItem<MysticalGrottoSkillItem> {
 public:
  static constexpr const char* kName = "MysticalGrottoSkillItem";

  void Init(const ResDef::RandomSkillLibraryConfig* row, bool inBattle);
  void BuffInit(const ResDef::MysticalGrottoCostConfig* row);
  void SetResetState();
  void RefreshData(const ResDef::RandomSkillLibraryConfig& row);

  uint32_t SkillId() const { return skillId; }
  bool ShowsContent() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowStars(int32_t count);
  void OnClickInfo();

  uint32_t skillId = 0;
  int32_t skilltype = 1;  // 1 a skill, 2 a buff
  std::vector<engine::Node*> m_starList;

  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_goSkillItem = nullptr;
  engine::Node* m_btnInfo = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goRedStar = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
};

class MysticalGrottoSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoSkillUI";
  static constexpr size_t kPanelRows = 6;

  bool IsSpecialAlphaUI() const override { return true; }

  void Init();
  void BattleInit();

  bool IsBattle() const { return isBattle; }
  uint32_t PauseTime() const { return m_pauseTime; }
  const std::vector<MysticalGrottoSkillItem*>& AttackItems() const { return m_skillAttackItemList; }
  const std::vector<MysticalGrottoSkillItem*>& DefendItems() const { return m_skillDefendItemList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowButtons(bool inBattle);
  void FillPanels(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills,
                  const std::vector<const ResDef::MysticalGrottoCostConfig*>& buffs, bool inBattle);
  void OnClickHomePage();
  void OnClickInjuryStatistics();
  void AddPauseSecond() { ++m_pauseTime; }

  std::vector<MysticalGrottoSkillItem*> m_skillAttackItemList;
  std::vector<MysticalGrottoSkillItem*> m_skillDefendItemList;
  bool isBattle = false;
  uint32_t m_pauseTime = 0;
  GameTimerPtr m_pauseTimer;
  float m_lastUpdateTime = 0;

  engine::Node* m_btnBattleHomePage = nullptr;
  engine::Node* m_btnContinue = nullptr;
  engine::Node* m_btnBattleContinue = nullptr;
  engine::Node* m_btnInjuryStatistics = nullptr;
  engine::Node* m_rectAttackItemRoot = nullptr;
  engine::Node* m_rectDefendItemRoot = nullptr;
  engine::Node* m_itemSkillTemp = nullptr;
  engine::ui::Text* m_mapId = nullptr;
};

// The skills just gained or raised by a dig.
class MysticalGrottoSkillUITip : public UIWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoSkillUITip";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills);
  void SetCloseActionCall(std::function<void()> action) { m_CloseActionCall = std::move(action); }
  size_t CellCount() const { return m_itemRandomChestSkillList.size(); }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  std::vector<ItemtemRandomChestSkill*> m_itemRandomChestSkillList;
  std::function<void()> m_CloseActionCall;
  engine::Node* m_tfSkillPanel = nullptr;
  engine::Node* m_itemSkill = nullptr;
};

}  // namespace LumoGame
