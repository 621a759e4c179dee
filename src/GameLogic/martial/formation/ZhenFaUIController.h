#pragma once

// Opens the formation windows on the formation interface's window events, passing each its parameters.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

class ZhenFaUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowZhenFaSelectUI();
  void ShowZhenFaRuleUI(uint32_t ruleType);
  void ShowZhenFaEnhanceUI(uint32_t zhenFaId);
  void ShowZhenFaPropertyDetailUI(uint32_t zhenFaId);
  void ShowZhenFaEnhanceTipUI(uint32_t zhenFaId);
  void ShowZhenFaInlayAndComposeUI(uint32_t zhenFaId, uint32_t pageType, uint32_t slot);
  void ShowZhenFaVolumeDecomposeUI();
};

}  // namespace LumoGame
