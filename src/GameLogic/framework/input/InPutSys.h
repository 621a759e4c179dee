#pragma once

// Turns the player's hand into game actions outside the UI widgets: the joystick's screen direction becomes the
// controlled hero's move input in the camera's frame, a tap on the map goes to the god-tree mode, and desktop and
// editor builds have developer keys. A press on a control of the HUD or a window is not a tap on the map; a press on
// the move stick's area is one only when it lets go where it began, since the stick takes every drag there.

#include <optional>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/ILogicSys.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace LumoGame {

// A move control: gives a screen direction while the player steers.
class IUICtrlMove {
 public:
  virtual ~IUICtrlMove() = default;
  virtual std::optional<engine::Vec2> TryGetMoveDir() = 0;
  // The area whose presses the control takes, or none.
  virtual const engine::Node* TouchArea() const { return nullptr; }
};

// What the input system needs of the battle. The battle system installs itself.
class IInputBattle {
 public:
  virtual ~IInputBattle() = default;
  virtual bool IsLevelLoaded() const = 0;
  virtual bool IsInBattle() const = 0;
  virtual bool IsGodTree() const = 0;
  virtual engine::Camera* BattleCamera() const = 0;
  // The controlled hero's held move input; none stops it.
  virtual void SetRuntimeInput(bool move, std::optional<engine::Vec2> dir) = 0;
  virtual void OnClickScreen(const engine::Vec3& worldPos) = 0;
};

class InPutSys : public BaseLogicSys<InPutSys> {
 public:
  bool OnInit() override { return true; }
  void OnUpdate() override;

  void SetMoveCtrlUI(IUICtrlMove* ctrl) { m_moveCtrlUI = ctrl; }
  IUICtrlMove* MoveCtrlUI() const { return m_moveCtrlUI; }
  void SetBattle(IInputBattle* battle) { m_battle = battle; }
  IInputBattle* Battle() const { return m_battle; }
  // The skill editor's camera, used while the editor runs.
  void SetEditorCamera(engine::Camera* camera) { m_editorCamera = camera; }

  void OnUIManualStop() { HeroStopManualMove(); }
  void UpdateManualMove();
  std::optional<engine::Vec2> TryGetManualMoveScreenDir();
  void StartMoveToScreenDir(float dragX, float dragY);
  void HeroStopManualMove();
  // The sine and cosine of the camera's yaw; none without a camera.
  std::optional<std::pair<float, float>> GetCurrentCameraRotation() const;
  void ProccessSysInput();
  void OnTouchDragBegin(const engine::Vec3& pos);

 private:
  // What a press begins on: open ground, the move stick's area, or another control.
  enum class PressOn { Ground, Stick, Control };
  // A press on the stick's area, held: it is a tap on the map if it lets go near where it began.
  struct StickPress {
    int fingerId = 0;
    engine::Vec3 at{0};
    bool dragged = false;
  };
  void UpdateMapTap();
  void FollowStickPress();
  PressOn WhatIsUnder(const engine::Vec3& pos) const;

  std::optional<StickPress> m_stickPress;
  IUICtrlMove* m_moveCtrlUI = nullptr;
  IInputBattle* m_battle = nullptr;
  engine::Camera* m_editorCamera = nullptr;
  engine::Vec2 m_moveDir{0};
};

}  // namespace LumoGame
