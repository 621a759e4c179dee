#pragma once

// The grotto's skill window: the attack skills held and the buffs of the opened buff cells, six of each. Opened
// from the grotto it is a plain list; in a grotto battle it is the pause window (BattleInit), which stands the
// battle still until it closes and reports the seconds paused. Also the notice of skills just gained or raised.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/combat/battleresult/BattlePauseWindow.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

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

// One entry of either panel: a skill with its stars, as the pause window shows it, or a buff.
class MysticalGrottoSkillItem : public PauseUISkillItem {
 public:
  static constexpr const char* kName = "MysticalGrottoSkillItem";

  // In battle the row is taken at the level the own role has reached in the running battle.
  void Init(const ResDef::RandomSkillLibraryConfig* row, bool inBattle);
  void BuffInit(const ResDef::MysticalGrottoCostConfig* row);
  bool ShowsContent() const;
};

class MysticalGrottoSkillUI : public BattlePauseWindow {
 public:
  static constexpr const char* kName = "MysticalGrottoSkillUI";
  static constexpr size_t kPanelRows = 6;

  bool IsSpecialAlphaUI() const override { return true; }

  void Init();
  void BattleInit();

  bool IsBattle() const { return isBattle; }
  const std::vector<MysticalGrottoSkillItem*>& AttackItems() const { return m_skillAttackItemList; }
  const std::vector<MysticalGrottoSkillItem*>& DefendItems() const { return m_skillDefendItemList; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowButtons(bool inBattle);
  void FillPanels(const std::vector<const ResDef::RandomSkillLibraryConfig*>& skills,
                  const std::vector<const ResDef::MysticalGrottoCostConfig*>& buffs, bool inBattle);

  std::vector<MysticalGrottoSkillItem*> m_skillAttackItemList;
  std::vector<MysticalGrottoSkillItem*> m_skillDefendItemList;
  bool isBattle = false;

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
