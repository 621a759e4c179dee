#pragma once

// The gift-code window of the personal settings: one field for a code of letters and digits and the exchange
// button, which sends it; the settings net module shows the answer.

#include <string>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class InputField;
}

namespace LumoGame {

class ExChangeGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "ExChangeGiftUI";
  static constexpr size_t kMaxCodeLength = 29;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // A code the server can take: ASCII letters and digits, 1 to 29 of them.
  static bool IsSendableCode(const std::string& code);
  void OnClickExChangeBtn();

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ui::InputField* m_inputField = nullptr;
};

}  // namespace LumoGame
