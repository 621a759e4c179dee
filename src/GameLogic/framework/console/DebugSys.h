#pragma once

// The developer overlays: one persistent object, "DebugGO", that carries the frame-rate panel, whose custom line
// shows timer and battle figures every frame, and in the kernel's debug mode a text box.

#include <string>

#include "GameLogic/framework/core/ILogicSys.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace LumoGame {

class FPSBehaviour;
class DebugOnGuiBehaviour;

class DebugSys : public BaseLogicSys<DebugSys>, public lumo::Tracked {
 public:
  bool OnInit() override;
  void OnUpdate() override;

  void OpenFpsPannel();
  engine::Node& GetDebugGo();
  DebugOnGuiBehaviour& GetOnGuiBehaviour();
  bool FpsPanelOpen() const { return m_behaviourEnable && m_behaviour; }

  // The panel's custom line for the current frame.
  static std::string StatisticsText();

 private:
  void OnGuiShowDebug();

  lumo::Ref<engine::Node> m_debugGo;
  lumo::Ref<FPSBehaviour> m_behaviour;
  bool m_behaviourEnable = false;
};

}  // namespace LumoGame
