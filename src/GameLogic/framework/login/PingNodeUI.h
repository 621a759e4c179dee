#pragma once

// The network-delay badge of the battle screen in multi-player battles: a signal icon and the delay, in the
// colour of its band of the ping table.

#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PingNodeUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PingNodeUI";

  // A delay without a band in the table leaves the badge as it was.
  void SetValue(int32_t ping, bool isWifi);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgBkg = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textPing = nullptr;
};

}  // namespace LumoGame
