#pragma once

// The client's handle on the battle scene's camera root: sizes the orthographic camera to the design scale, shows
// it only while a battle runs, hands the root to whichever battle-camera view moves it, and plays shakes as
// animation triggers. The movement itself comes from the kernel's camera entity through that view.

#include <cstdint>
#include <string_view>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "Support/Ref.h"

namespace engine {
class Animator;
class Camera;
class Node;
}  // namespace engine

namespace LumoGame {

enum class CameraShakeType : int32_t {
  eOpenDoor = 1,
  eUnderAtk = 2,
  eCritHit = 3,
  eCritHit2 = 4,
  eCritHit3 = 5,
  eCritHit4 = 6,
};

// A view that binds the camera root to the kernel's camera entity.
class ICameraControllTarget {
 public:
  virtual ~ICameraControllTarget() = default;
  virtual void AddTransform(engine::Transform& root) = 0;
  virtual void RmvTransform(engine::Transform& root) = 0;
  // The camera box's orthographic size; 0 keeps the camera's own.
  virtual float OrthographicSize() const = 0;
  // The box's orthographic size before any zoom; 0 when the view does not know it.
  virtual float InitOrthographicSize() const { return 0; }
};

struct BandRows {
  float low = 0;
  float high = 1;
};

class CameraMgr {
 public:
  static constexpr float kDesignSizeFactor = 6.67f;
  // Height of the camera above the ground plane; the view is orthographic, so it only has to clear the actors.
  static constexpr float kCameraHeight = 50;
  // The bone of the shake rig whose local position the camera copies within its holder.
  static constexpr const char* kShakeBone = "shake";

  // The battle scene's camera rig, made once and kept across scene loads when the scene brings none: the root
  // "CameraRoot" that follows the kernel camera on the x/z ground, a holder that keeps the camera above it, and
  // the orthographic camera, drawn after the interface camera's clear, which a shake rig beside it moves.
  static engine::Node& EnsureCameraRoot();

  void Init(engine::Node& root);
  void SetControllTarget(ICameraControllTarget* newTarget);
  void SetOrthographicSize(float size);
  void Shake(CameraShakeType type);
  static std::string_view ShakeTrigger(CameraShakeType type);
  void OnEnterBattle();
  void OnLeaveBattle();
  void SetControllActor(lumo::Tracked* actor) { m_controllActor = actor; }
  void OnPlayerDestroy(lumo::Tracked* player);
  void SetWidthLimit(float width) { m_widthLimit = width < 0 ? 0 : width; }
  float WidthLimit() const { return m_widthLimit; }
  void UpdateCamera() {}

  engine::Camera* Camera() const;
  ICameraControllTarget* GetControllTarget() const { return m_controllTarget; }
  lumo::Tracked* ControllActor() const { return m_controllActor.Get(); }
  engine::Node* Root() const { return m_go.Get(); }
  // How many times the screen's height the camera shows of the kernel's box: more than 1 when the box is the band
  // that the HUD leaves open.
  float FrameScale() const { return m_frameScale; }
  // The rows of the screen that show the kernel's box, as viewport heights (0 at the bottom, 1 at the top): the
  // band the HUD leaves open, or the whole screen when the box is the screen.
  BandRows BoxRows() const;

 private:
  void FrameTarget(const ICameraControllTarget* target);
  void ApplySize(float boxSize);
  engine::Transform* Holder() const;

  lumo::Ref<engine::Node> m_go;
  lumo::Ref<engine::Camera> m_cam;
  lumo::Ref<engine::Animator> m_ani;
  lumo::Ref<lumo::Tracked> m_controllActor;
  float m_widthLimit = 0;
  ICameraControllTarget* m_controllTarget = nullptr;
  float m_frameScale = 1;
  float m_bandRise = 0;
};

// The first logic system: moves the level's scrolling background before any other system's late update.
class CameraFirstLateUpdate : public BaseLogicSys<CameraFirstLateUpdate> {
 public:
  void OnLateUpdate() override;
};

}  // namespace LumoGame
