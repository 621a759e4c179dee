#include "GameLogic/combat/battle/visual/CameraMgr.h"

#include "Engine/animation/Animator.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {

constexpr const char* kShakeRig = "battle/art/camera/shake";

// The shakes are clips of an invisible one-bone skeleton: its animator fires "shake1".."shake6" and falls back to
// a rest state that keys nothing, so the bone, and the camera that copies it, ends exactly where it started.
void AddShakeRig(engine::Node& holder, engine::Node& camNode) {
  auto& content = engine::ContentLibrary::Default();
  engine::Node& rig = engine::World::Current().CreateNode("CameraShake", &holder.GetTransform());
  auto& skeleton = rig.AddComponent<engine::SkeletonRenderer>();
  skeleton.SetSkeletonData(content.Skeleton(kShakeRig));
  skeleton.Initialize();
  rig.AddComponent<engine::Animator>().SetController(content.Controller(kShakeRig));
  auto& follow = camNode.AddComponent<engine::BoneOverride>();
  follow.rotation = false;
  follow.scale = false;
  follow.SetSkeleton(&skeleton);
  follow.SetBone(CameraMgr::kShakeBone);
}

}  // namespace

engine::Node& CameraMgr::EnsureCameraRoot() {
  engine::World& world = engine::World::Current();
  if (engine::Node* existing = world.Find("CameraRoot")) return *existing;
  engine::Node& root = world.CreateNode("CameraRoot");
  world.MarkPersistent(root);
  engine::Node& holder = world.CreateNode("CameraHolder", &root.GetTransform());
  // The kernel camera faces up the screen, which turns the root to look down at the ground: the holder backs
  // away along that view, and a shake moves the camera within the holder.
  holder.GetTransform().SetLocalPosition(engine::Vec3(0, 0, -kCameraHeight));
  engine::Node& camNode = world.CreateNode("Camera", &holder.GetTransform());
  engine::Camera& cam = camNode.AddComponent<engine::Camera>();
  cam.SetOrthographic(true);
  cam.SetDepth(1);
  cam.SetClearFlags(engine::CameraClear::Nothing);
  cam.SetNearClipPlane(1);
  cam.SetFarClipPlane(kCameraHeight * 2);
  AddShakeRig(holder, camNode);
  return root;
}

void CameraMgr::Init(engine::Node& root) {
  m_go = &root;
  m_cam = root.GetComponentInChildren<engine::Camera>(true);
  m_ani = root.GetComponentInChildren<engine::Animator>(true);
  if (engine::Camera* cam = m_cam.Get(); cam && UISys::DesignSceneScale != 0) {
    cam->SetOrthographicSize(UISys::DesignSceneScale * kDesignSizeFactor);
  }
  root.SetActive(false);
}

engine::Camera* CameraMgr::Camera() const { return m_cam.Get(); }

// Only one view moves the camera at a time: the old one lets go before the new one binds.
void CameraMgr::SetControllTarget(ICameraControllTarget* newTarget) {
  engine::Node* root = m_go.Get();
  if (m_controllTarget && root) m_controllTarget->RmvTransform(root->GetTransform());
  m_controllTarget = newTarget;
  FrameTarget(newTarget);
  if (!newTarget || !root) return;
  newTarget->AddTransform(root->GetTransform());
  float size = newTarget->OrthographicSize();
  if (size != 0) SetOrthographicSize(size);
}

// A box laid out for the band the HUD leaves open is smaller than the screen: the camera shows the whole screen
// at the box's scale, and the box in the band.
void CameraMgr::FrameTarget(const ICameraControllTarget* target) {
  m_frameScale = 1;
  m_bandRise = 0;
  const float boxSize = target ? target->InitOrthographicSize() : 0;
  const float screenSize = UISys::DesignSceneScale * kDesignSizeFactor;
  if (boxSize > 0 && screenSize > boxSize) {
    m_frameScale = screenSize / boxSize;
    m_bandRise = BattleScreenFrame::CurrentBand().centreRise;
  }
  if (engine::Transform* holder = Holder()) holder->SetLocalPosition(engine::Vec3(0, 0, holder->LocalPosition().z));
}

// The kernel's box size, zoomed as the level asks.
void CameraMgr::SetOrthographicSize(float size) { ApplySize(size); }

void CameraMgr::ApplySize(float boxSize) {
  engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  const float size = boxSize * m_frameScale;
  cam->SetOrthographicSize(size);
  // The holder looks at a point below the box's centre, which the screen then shows at the band's centre.
  if (engine::Transform* holder = Holder()) {
    const engine::Vec3 local = holder->LocalPosition();
    holder->SetLocalPosition(engine::Vec3(0, -m_bandRise * 2 * size, local.z));
  }
}

BandRows CameraMgr::BoxRows() const {
  if (m_frameScale <= 1) return {};
  const float centre = 0.5f + m_bandRise;
  const float half = 0.5f / m_frameScale;
  return {centre - half, centre + half};
}

// The camera's parent under the root, which a shake does not move; none when the camera hangs on the root itself.
engine::Transform* CameraMgr::Holder() const {
  engine::Camera* cam = m_cam.Get();
  engine::Node* root = m_go.Get();
  if (!cam || !root) return nullptr;
  engine::Transform* parent = cam->GetNode().GetTransform().Parent();
  return parent && parent != &root->GetTransform() ? parent : nullptr;
}

std::string_view CameraMgr::ShakeTrigger(CameraShakeType type) {
  switch (type) {
    case CameraShakeType::eUnderAtk:
      return "shake2";
    case CameraShakeType::eCritHit:
      return "shake3";
    case CameraShakeType::eCritHit2:
      return "shake4";
    case CameraShakeType::eCritHit3:
      return "shake5";
    case CameraShakeType::eCritHit4:
      return "shake6";
    default:
      return "shake1";
  }
}

void CameraMgr::Shake(CameraShakeType type) {
  if (engine::Animator* ani = m_ani.Get()) ani->SetTrigger(ShakeTrigger(type));
}

void CameraMgr::OnEnterBattle() {
  engine::Node* root = m_go.Get();
  if (root && m_cam) root->SetActive(true);
}

// A shake may leave the camera lifted; the next battle starts level, and a shake cut short by leaving does not
// play on into it.
void CameraMgr::OnLeaveBattle() {
  engine::Node* root = m_go.Get();
  engine::Camera* cam = m_cam.Get();
  if (!root || !cam) return;
  root->SetActive(false);
  if (engine::Animator* ani = m_ani.Get()) ani->Rebind();
  engine::Transform& camTrans = cam->GetNode().GetTransform();
  engine::Vec3 local = camTrans.LocalPosition();
  camTrans.SetLocalPosition(engine::Vec3(local.x, 0, local.z));
  SetControllTarget(nullptr);
}

void CameraMgr::OnPlayerDestroy(lumo::Tracked* player) {
  if (player && m_controllActor.Get() == player) m_controllActor = nullptr;
}

void CameraFirstLateUpdate::OnLateUpdate() {
  // The scrolling background moves here, before every other system's late update.
  BattleSys::Instance().GetLevelMgr().ScrollSceneGoUpdate();
}

}  // namespace LumoGame
