#pragma once

// Opens the martial arts' windows on the events of their UI interface, and makes the home strip's martial-arts
// page.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/MartialArt.h"

namespace LumoGame {

class WuXueInfo;

class WuXueUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowRuleUI(const std::string& content);
  void ShowWuXueDetailUI(uint32_t wuxueId, const WuXueInfo& info);
  void ShowWuXueZhaoShiUseUI(net::WuXueInstallPos pos);
};

}  // namespace LumoGame
