#pragma once

// The hero's in-battle level label and experience bar on the battle HUD; experience arriving glides the bar.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class AddExpParam;

class BattleMainExpDIsplay : public UIWindowWidget {
 public:
  static constexpr const char* kName = "BattleMainExpDIsplay";

  void InitExp(int32_t level, int32_t exp);
  void TextDisplay(int32_t level);
  void RefreshExp(const AddExpParam& param);
  void StopAnim();

  int32_t CurLevel() const { return m_curlevel; }
  bool Animating() const { return m_ltDescr != 0; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void InitPvpExp(int32_t level, int32_t exp);
  void Tween(float from, float to, bool setText, int32_t endExp);
  void SetBar(float value);

  int32_t m_curlevel = 0;
  uint32_t m_ltDescr = 0;
  engine::ui::Slider* m_sliderSli = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
};

}  // namespace LumoGame
