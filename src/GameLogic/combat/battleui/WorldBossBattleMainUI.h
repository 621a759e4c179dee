#pragma once

// The world boss's battle screen: the move stick, pause, the boss's HP bar, the two move skills with the MP bar,
// the forms page, the summon button, the fight's countdown, the player's running damage and the edge arrow toward
// the boss off the screen.

#include <cstdint>
#include <deque>

#include "GameLogic/combat/battleui/BossEdgeArrows.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "Support/Ref.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace LumoGame {

class BattleBianShenPage;
class BattleSkillItem;
class BossHpBarWidget;
class GameActor;
class SummonBtnItem;
class TouchMove;

// One report of the boss's HP, kept until the screen's next frame.
struct WorldBossHpEvent {
  lumo::Ref<const GameActor> actor;
};

class WorldBossBattleMainUI : public UIWindowTpl<WorldBossBattleMainUI> {
 public:
  static constexpr const char* kName = "WorldBossBattleMainUI";

  ModalType GetModalType() const override { return ModalType::NoneType; }
  bool NeedBlur() const override { return false; }
  bool IsFixedUI() const override { return true; }

  void OnStartLevel();
  void BossHpChange(const GameActor& actor);
  // The battle has ended: the boss's bar shows its hit points at once, where its playback lagged behind the hits.
  void ShowFinalBossHp();
  void RefreshLeftTime();

  bool BossBarReceived() const { return m_init; }
  BossHpBarWidget* BossHpBar() const { return m_bossHpBar; }
  float TimeLimit() const { return m_timeLimt; }
  BattleSkillItem* LeftSkill() const { return m_leftSkillItem; }
  BattleSkillItem* RightSkill() const { return m_rightSkillItem; }
  SummonBtnItem* SummonButton() const { return m_summonBtnItem; }
  size_t PendingHpEvents() const { return m_worldBossHpEvent.size(); }
  const BossEdgeArrows& BossArrows() const { return m_bossArrows; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnVisible() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void CreateSkillItems();
  void RefreshSkillInfo();
  void RefreshBianShenInfo();
  void BianShenStart(uint32_t type, uint32_t actorId);
  void BianShenEnd(uint32_t type);
  void HandleHpEvents();
  void HandleHpEvent(const WorldBossHpEvent& event);
  void RefreshDamage();

  TouchMove* m_touchView = nullptr;
  BattleSkillItem* m_leftSkillItem = nullptr;
  BattleSkillItem* m_rightSkillItem = nullptr;
  BattleBianShenPage* m_battleBianShenPage = nullptr;
  SummonBtnItem* m_summonBtnItem = nullptr;
  std::deque<WorldBossHpEvent> m_worldBossHpEvent;
  BossEdgeArrows m_bossArrows;
  bool m_init = false;
  float m_timeLimt = 0;
  GameTimerPtr m_leftTimeTimer;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_itemtTouch = nullptr;
  engine::Node* m_btnPause = nullptr;
  engine::Node* m_tfBossHp = nullptr;
  BossHpBarWidget* m_bossHpBar = nullptr;
  bool m_battleEnded = false;  // the result is open: the bar no longer plays at its pace
  engine::ui::Text* m_textBossName = nullptr;
  engine::Node* m_goSkillNode = nullptr;
  engine::Node* m_tfLeftSkill = nullptr;
  engine::Node* m_tfRightSkill = nullptr;
  engine::Node* m_itemSkillTemplate = nullptr;
  engine::Node* m_goMpNode = nullptr;
  engine::ui::Image* m_imgMp = nullptr;
  engine::ui::Text* m_textMp = nullptr;
  engine::Node* m_goTime = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_itemBianShenPage = nullptr;
  engine::Node* m_itemSummon = nullptr;
  engine::ui::Text* m_textDamageCnt = nullptr;
  engine::Node* m_goGmNode = nullptr;
};

}  // namespace LumoGame
