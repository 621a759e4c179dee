#pragma once

// Asks to confirm a pet's level reset and shows its price, the pet function rows 1 (currency) and 2 (amount).
// Confirming sends the reset and closes at once; the server weighs the price.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ResetChongWuLvUI : public UIWindowTpl<ResetChongWuLvUI> {
 public:
  static constexpr const char* kName = "ResetChongWuLvUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(uint32_t petID);
  void SetMaterailInfo();

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickMakeSureBtn();

  uint32_t m_petID = 0;
  engine::ui::Image* m_imgMaterialIcon = nullptr;
  engine::ui::Text* m_textMaterialCnt = nullptr;
};

}  // namespace LumoGame
