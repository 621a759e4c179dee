#pragma once

// The pause window of a ladder battle: the rival's waves with the current one marked, the battle's skills,
// continue, quit through a confirmation, the music switch and the damage statistics. While it is open a
// single-player battle stands still and the seconds spent paused are counted for the finish report.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battleresult/BattlePauseWindow.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class WuGuanZhengBaWaveItem;

class WuGuanPauseSkillItem : public UIWindowWidget {
 public:
  void RefreshUI(int32_t skillId, int32_t skillLv);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textName = nullptr;
};

class WuGuanPauseUI : public BattlePauseWindow {
 public:
  static constexpr const char* kName = "WuGuanPauseUI";

  bool IsSpecialAlphaUI() const override { return true; }

  void RefreshWave();
  void RefreshSkill();
  void InitUI();
  void RefreshUI() { InitUI(); }

  const std::vector<WuGuanZhengBaWaveItem*>& Waves() const { return m_waveItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  std::vector<WuGuanZhengBaWaveItem*> m_waveItems;
  std::vector<WuGuanPauseSkillItem*> m_skillItems;
  engine::Node* m_tfWaveRoot = nullptr;
  engine::Node* m_itemWave = nullptr;
  engine::Node* m_tfSkillRoot = nullptr;
  engine::Node* m_itemSkill = nullptr;
  engine::ui::Toggle* m_toggleMusic = nullptr;
  engine::Node* m_goOn = nullptr;
  engine::Node* m_goOff = nullptr;
};

}  // namespace LumoGame
