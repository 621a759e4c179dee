#pragma once

// The relive offer of a PvP battle: free or for diamonds, with a countdown tip. It never ends the battle itself.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

// The relive kinds the battle takes.
enum class CmdReliveType : uint32_t { PVE_NORMAL_TYPE = 0, PVP_FREE_TYPE = 1, PVP_DIAMOND_TYPE = 2 };

class ReliveUIPvp : public UIWindow {
 public:
  static constexpr const char* kName = "ReliveUIPvp";

  bool IsFixedUI() const override { return true; }

  void Init();
  void OnTimeTick();
  void OnClickCostBtn();
  void OnClickFreeBtn() { OnReliveRes(CmdReliveType::PVP_FREE_TYPE); }
  void OnReliveRes(CmdReliveType reliveType);
  void OnClickCloseBtn() {}

  int32_t LeftTime() const { return m_LeftTime; }
  int32_t CostNum() const { return m_costNum; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowTip();
  // The server took the diamonds.
  void OnDiamondRelive() { OnReliveRes(CmdReliveType::PVP_DIAMOND_TYPE); }

  int32_t m_costNum = 0;
  int32_t m_LeftTime = 0;
  GameTimerPtr m_timer;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

}  // namespace LumoGame
