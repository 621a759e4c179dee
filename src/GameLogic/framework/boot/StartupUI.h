#pragma once

// What the boot steps draw on the start-up screen.

#include <cstdint>
#include <string>

namespace LumoGame {

class StartupUI {
 public:
  virtual ~StartupUI() = default;
  virtual void ShowText(const std::string& title) = 0;
  // The bar runs from 0 to `maxValue`; `isPercentage` changes nothing.
  virtual void SetProgress(uint32_t curValue, uint32_t maxValue, bool isPercentage) = 0;
  virtual void ShowProgressBar(bool show) = 0;
  virtual void ShowDownInfo(float downzise, float totalsize, bool show, float speendown, bool init) = 0;
  virtual void BeginDownload() = 0;
};

}  // namespace LumoGame
