#pragma once

// Opens and closes the wait window on the waits that requests, connections and web requests raise.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace LumoGame {

class WaittingUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowWaitUI(uint32_t id);
  void ShowWaitUITip(uint32_t id, const std::string& tip);
  void FinWaitUI(uint32_t id);
  // The waiting overlay for named jobs.
  void ShowAsyncWaitUI(const std::string& className);
  void ShowAsyncWaitUITip(const std::string& recordName, const std::string& showTip);
  void RemoveAsyncWaitRecord(const std::string& className);
};

class LoadingUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowLoadingUI(const lumo::Callback<void()>& action);
  void CloseLoadingUI();
  void OnLoadFinish();
  void ShowFadeUI(const lumo::Callback<void()>& action);
  void ShowAsyncPlotUI();
  void ShowFashionYuanFenUI();
};

}  // namespace LumoGame
