#pragma once

// Asks whether to sign a missed carnival day for diamonds; paying sends the sign and tells the login page which
// day to claim once the server has signed it.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class TribalCarnivalSignRetroActiveUI : public UIWindow {
 public:
  static constexpr const char* kName = "TribalCarnivalSignRetroActiveUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Display(uint32_t day);
  void OnClickAwardBtn();
  uint32_t Day() const { return m_day; }

 protected:
  void ScriptGenerator() override;

 private:
  uint32_t Price() const;

  uint32_t m_day = 0;
  engine::ui::Text* m_textRetroActive = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;
};

}  // namespace LumoGame
