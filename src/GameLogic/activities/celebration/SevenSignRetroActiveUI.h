#pragma once

// Asks whether to sign a missed celebration day for its price; paying sends the claim and closes. The server
// checks the purse and refuses with its text.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SevenSignRetroActiveUI : public UIWindow {
 public:
  static constexpr const char* kName = "SevenSignRetroActiveUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Display(uint32_t day);
  void OnClickAwardBtn();
  void OnClickCloseBtn() { Close(); }
  uint32_t Day() const { return m_day; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textRetroActive = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;
  uint32_t m_day = 0;
};

}  // namespace LumoGame
