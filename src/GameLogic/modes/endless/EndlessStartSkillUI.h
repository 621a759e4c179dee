#pragma once

// The start skills of an endless battle entered past wave 1: the rolled attack and defence skills in two columns,
// a paid re-roll, a restart from wave 1 without them, and the start from the entered wave with them, which the
// countdown presses by itself when it runs out.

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
struct LadderPriceConfig;
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

class StarItemTemp;

// One offered skill: its icon, name coloured by column, and a star per level or the super weapon's red star.
class EndlessSkillItem : public UIEventItem<EndlessSkillItem> {
 public:
  void SetData(const ResDef::RandomSkillLibraryConfig& data);
  void RefreshData(const ResDef::RandomSkillLibraryConfig& config);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowStars(int32_t count);

  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_goSkillItem = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfStarRoot = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::Node* m_goRedStar = nullptr;
  std::vector<StarItemTemp*> m_starList;
};

class EndlessStartSkillUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessStartSkillUI";
  static constexpr int32_t kDefaultCountdown = 99;

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool IsFixedUI() const override { return true; }

  void Init(const BattleCore::BattleRollSkillEventParam& data);
  // The price of the next re-roll, clamped to the ladder's top step; null without a row.
  static const ResDef::LadderPriceConfig* GetLadder();

  void OnClickRefreshBtn();
  void OnClickStartBtn();
  void OnClickRestartBtn();
  // The waves began at the entry wave without the window (the battle's own timer ended the pick first): it closes
  // as its start does, sending nothing.
  void OnFightStarted();
  void OnUpdateAutoStartTime();

  int32_t SecondsLeft() const { return m_autoTimerNum; }
  size_t AttackCount() const { return m_attSkillList.size(); }
  size_t DefendCount() const { return m_defSkillList.size(); }
  const std::vector<EndlessSkillItem*>& AttackItems() const { return m_attSkillItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override { StopTimer(); }

 private:
  void OnRandomSkillSuccess();
  void UpdateSkillList();
  void ShowCountdown();
  void StopTimer();
  void CloseAsStarted();

  BattleCore::BattleRollSkillEventParam m_battleRollSkillEventData;
  bool m_inited = false;
  bool m_started = false;
  int32_t m_autoTimerNum = kDefaultCountdown;
  GameTimerPtr m_gameTimer;
  std::vector<const ResDef::RandomSkillLibraryConfig*> m_attSkillList;
  std::vector<const ResDef::RandomSkillLibraryConfig*> m_defSkillList;
  std::vector<EndlessSkillItem*> m_attSkillItemList;
  std::vector<EndlessSkillItem*> m_defSkillItemList;

  engine::ui::Text* m_textAutoStartTime = nullptr;
  engine::ui::Text* m_textSubTitle = nullptr;
  engine::ui::Text* m_textMaxNum = nullptr;
  engine::ui::Text* m_textNowNum = nullptr;
  engine::Node* m_rectAttackItemRoot = nullptr;
  engine::Node* m_rectDefendItemRoot = nullptr;
  engine::Node* m_itemSkillTemp = nullptr;
  engine::ui::Image* m_imgUseIcon = nullptr;
  engine::ui::Text* m_textUseMoney = nullptr;
};

}  // namespace LumoGame
