#pragma once

// One of the two equipped-skill buttons of the battle HUD: icon, MP cost, grey when MP is short, a cooldown
// sweep and a ready effect; a press casts the skill through the battle session.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace ResDef {
struct SkillBaseConfg;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;

class BattleSkillItem : public UIEventItem<BattleSkillItem> {
 public:
  static constexpr const char* kName = "BattleSkillItem";

  void RefreshState(uint32_t skillID, float curMP);
  void OnClickSkillItem();

  int32_t SkillID() const { return m_skillID; }
  float CdLeftTime() const { return m_cdLeftTime; }
  bool ReadyEffectShown() const { return m_readyShown; }
  bool IconGrey() const { return m_iconGrey; }

 protected:
  void BindMemberProperty() override;
  void OnUpdate() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowEmpty();
  void ShowReadyEffect(bool show);
  void SetIconGrey(bool grey);
  void ShowCooldown(float fraction);

  int32_t m_skillID = -1;
  const ResDef::SkillBaseConfg* m_cfg = nullptr;
  float m_cdLeftTime = 0;
  float m_totalCD = 0;
  bool m_readyShown = false;
  bool m_iconGrey = false;

  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_goEmpty = nullptr;
  engine::ui::Text* m_textEmpty = nullptr;
  engine::Node* m_goCd = nullptr;
  engine::ui::Text* m_textCd = nullptr;
  engine::ui::Image* m_imgCd = nullptr;
  engine::Node* m_goEffect1 = nullptr;
  engine::Node* m_goEffect2 = nullptr;
  UIEffectGo* m_effect1 = nullptr;
  UIEffectGo* m_effect2 = nullptr;
};

}  // namespace LumoGame
