#pragma once

// One currency or item with the amount a cost needs, written red while the role holds less.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class CurrencyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CurrencyItem";
  static constexpr const char* kShortColor = "a80a1b";

  void Init(int32_t itemId, int32_t val);
  engine::ui::Text* Text() const { return m_textCurrency; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;
};

}  // namespace LumoGame
