#pragma once

// The custom boss's window: the chosen boss with its name, level, model and weakened state, its difficulty buffs
// with their toggles, the resulting difficulty and recommended fighting strength, the activity's time left, the
// defeat-record ticker, and the buttons that change boss, choose every buff, fight, and open the rewards, the
// record and the rules.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
struct CustomBossConfig;
struct CustomBossBuffConfig;
}  // namespace ResDef

namespace LumoGame {

class BossBuffItem;
class CustomBossTip;
class UIActorWidget;

class CustomBossMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "CustomBossMainUI";

  // The difficulty and recommended fighting strength of the shown boss with its chosen buffs.
  int32_t ComHardVal() const;
  uint32_t ComFigntVal() const;
  const ResDef::CustomBossConfig* ShownBoss() const { return m_monsterCfg; }
  bool IsAll() const { return m_isAll; }
  CustomBossTip* Ticker() const { return m_bossTip; }

  void OnClickLeftBtn() { ChangeBoss(-1); }
  void OnClickRigntBtn() { ChangeBoss(1); }
  void OnClickAllBtn();
  void OnClickFightBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitBossList();
  void ChangeBoss(int32_t value);
  void InitBossInfo();
  void ShowModel();
  void InitBuffItem();
  void InitHardValue();
  void InitXuRuoState();
  void SetTimeText();
  void StartTimer();
  void UpdateTime();
  void ShowTimeLine();
  void StopTimer();
  void RefreshPlayerBattleInfo();
  void InitAwardRedPoint();
  void IsModelDisplay(bool show);
  template <class Row>
  int64_t SumOfChosen(int64_t own, int64_t (*value)(const Row&)) const;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goModel = nullptr;
  UIActorWidget* m_topBossModel = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textFitFight = nullptr;
  engine::ui::Text* m_textNandu = nullptr;
  engine::Node* m_goIsXuRuo = nullptr;
  engine::ui::Text* m_textXuRuoTime = nullptr;
  engine::Node* m_tfAwardRed = nullptr;
  engine::Node* m_itemTip = nullptr;
  CustomBossTip* m_bossTip = nullptr;
  engine::ui::Text* m_textSelectNum = nullptr;
  engine::Node* m_imgAll = nullptr;
  engine::Node* m_rectBuff = nullptr;
  engine::Node* m_itemBuff = nullptr;
  std::vector<BossBuffItem*> m_bossBuffItems;
  engine::ui::Text* m_textTime = nullptr;

  std::vector<const ResDef::CustomBossConfig*> m_bossList;
  size_t m_curIndex = 0;
  const ResDef::CustomBossConfig* m_monsterCfg = nullptr;
  const std::vector<const ResDef::CustomBossBuffConfig*>* m_curBossBuffConfigs = nullptr;
  bool m_isAll = false;
  int64_t m_XuRuoTime = 0;    // weakened seconds left
  int64_t m_recoverTime = 0;  // whole seconds to the activity's end, or to the end of its delay
  bool m_isDelay = false;
  GameTimerPtr m_gameTimer;
};

}  // namespace LumoGame
