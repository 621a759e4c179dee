#pragma once

// The personal signature editor: one line of text, sent when it is not empty and shorter than 26 characters.

#include <cstddef>
#include <string_view>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class InputField;
}

namespace LumoGame {

class JiangHuSignUI : public UIWindow {
 public:
  static constexpr const char* kName = "JiangHuSignUI";
  // Characters counted in UTF-16 units, as the server counts them.
  static constexpr size_t kMaxSignLength = 25;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  static bool IsSignTooLong(std::string_view sign);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickOK();

  engine::ui::InputField* m_inputField = nullptr;
};

}  // namespace LumoGame
