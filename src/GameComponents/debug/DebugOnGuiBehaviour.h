#pragma once

// Lends its owner a per-frame GUI callback: the debug console draws its developer panels through it.

#include "Engine/gui/Gui.h"
#include "GameComponents/debug/DebugData.h"

namespace LumoGame {

class DebugOnGuiBehaviour : public engine::gui::GuiBehaviour {
 public:
  DebugEvent m_onGui;

 protected:
  void OnGUI() override { m_onGui.Invoke(); }
};

}  // namespace LumoGame
