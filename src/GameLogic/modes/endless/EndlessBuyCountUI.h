#pragma once

// The question of buying one more endless battle today, with the price of the next step of its ladder.

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct LadderPriceConfig;
}  // namespace ResDef

namespace LumoGame {

class EndlessBuyCountUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessBuyCountUI";

  // The ladder row of the next purchase (clamped to the top step), or null without the ladder parameter or row.
  static const ResDef::LadderPriceConfig* NextPrice();

  void OnClickConfirmBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textContext = nullptr;
  engine::ui::Text* m_textCancel = nullptr;
  engine::ui::Text* m_textConfirm = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Text* m_textCurrency = nullptr;
};

}  // namespace LumoGame
