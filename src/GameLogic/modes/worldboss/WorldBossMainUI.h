#pragma once

// The world boss's lobby: the current boss with its model, stage and HP bars, the activity's countdown or hours,
// the battle news, the fights left, and the fight, purchase, ranking, rules, rewards and exchange buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace net {
struct CSWorldBossDataEntry;
}  // namespace net

namespace LumoGame {

class UIActorWidget;

// One line of the battle news, as tall as its text.
class WorldBossBattleInfo : public UIEventItem<WorldBossBattleInfo> {
 public:
  void SetValue(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

class WorldBossMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "WorldBossMainUI";

  // The ladder step of the next purchase: step 1 before any, then twice the number bought.
  static int32_t BuyStep(int32_t bought) { return bought == 0 ? 1 : 2 * bought; }
  // The purchase question; null when there is no price row or nothing is left to buy (the limit tip shows).
  static std::optional<ButtonTipTitleConfirmUIParam> BuyQuestion();

  void SetActivityData();
  void SetBattleInfo();
  void SetBoss();
  void RefreshAD();
  void OnClickFightBtn();
  void OnClickBuyChallengeCntBtn();

  bool IsOpenActivity() const { return m_isOpenActivity; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void HideModel();
  void ShowModel();
  void UpdateHpShow(const net::CSWorldBossDataEntry& boss);
  void StartTimer();
  void UpdateTime();
  void SetTimeText();
  void ShowLeftTime();

  bool m_isOpenActivity = false;
  int32_t m_worldBossStatus = 0;
  int32_t m_leftBattleCount = 0;
  int64_t m_recoverTime = 0;  // whole seconds to the activity's end
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
  UIActorWidget* m_topPlayerModel = nullptr;
  std::vector<WorldBossBattleInfo*> m_worldBossBattleInfos;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goNoModel = nullptr;
  engine::ui::Image* m_imgBossModel = nullptr;
  engine::Node* m_goModel = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textFixTitle = nullptr;
  engine::Node* m_goBossHp = nullptr;
  engine::ui::Image* m_imgCurHP = nullptr;
  engine::ui::Image* m_imgNextHP = nullptr;
  engine::ui::Text* m_textHpCount = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_tfBattleInfo = nullptr;
  engine::Node* m_goInfoItem = nullptr;
  engine::Node* m_goLeftCntPlate = nullptr;
  engine::ui::Text* m_textLeftCnt = nullptr;
  engine::Node* m_btnBuyChallengeCnt = nullptr;
  engine::Node* m_goRedPoint = nullptr;
};

}  // namespace LumoGame
