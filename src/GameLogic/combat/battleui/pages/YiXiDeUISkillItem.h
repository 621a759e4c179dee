#pragma once

// The icon of a random skill at the player's current level of it, in the level-up skill choice.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class YiXiDeUISkillItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "YiXiDeUISkillItem";

  void Init(uint32_t skillId);
  void SetResetState();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgYiXiDeIcon = nullptr;
};

// A score number of the archery page.
class ArrowScoreItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ArrowScoreItem";

  void SetTextNum(uint32_t score);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

}  // namespace LumoGame
