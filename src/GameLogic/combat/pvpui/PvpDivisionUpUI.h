#pragma once

// The announcement of a new division: its badge and name.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PvpDivisionUpUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpDivisionUpUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(int32_t divisionId);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgDiovisionIcon = nullptr;
  engine::ui::Text* m_textDivisionName = nullptr;
};

}  // namespace LumoGame
