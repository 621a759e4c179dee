#pragma once

// The shader widgets of a body model: they write tint, gray, outline and hit highlight into the body's material
// properties and flip the model with the actor's facing. Skeletal bodies get an `ActorSkeletonWidget`, sprite
// bodies an `ActorFrameAnimationWidget`; windows also use the skeleton widget alone to load a model by id.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/render/Color.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Animator;
class Renderer;
class SkeletonRenderer;
}  // namespace engine
namespace ResDef {
struct ModelConfig;
struct SkeletonModelConfig;
}  // namespace ResDef

namespace LumoGame {

// The named shader properties of a body, staged before they are applied to its renderer. Applying keeps the
// values in the renderer's own material (so a later read sees them) and turns them into the renderer's tint and
// draw effects, which is how the backend shows them.
class ActorPropertyBlock {
 public:
  void Clear() { m_values.clear(); }
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, const engine::Color& color);
  // 0 for a property never set.
  float GetFloat(std::string_view name) const;
  engine::Color GetColor(std::string_view name, const engine::Color& fallback) const;
  bool Has(std::string_view name) const { return m_values.find(name) != m_values.end(); }

  // Replaces the block with the properties the renderer's material holds.
  void ReadFrom(engine::Renderer& renderer);
  void ApplyTo(engine::Renderer& renderer) const;

 private:
  std::map<std::string, engine::Vec4, std::less<>> m_values;
};

class ActorBaseModelWidget {
 public:
  virtual ~ActorBaseModelWidget() = default;

  void Init(const ResDef::ModelConfig* row, engine::Node* go, engine::Transform* trans);
  // Each of r, g, b and a divided by 255.
  static void SetColor(float r, float g, float b, float a, engine::Color& color);

  virtual void OnDestroy();
  virtual void InitShader() {}
  virtual void ReleaseModel() {}
  virtual void OnTransRotChg(float orientation) {}
  virtual void EnableOutLine(uint32_t width, const std::string& color) {}
  virtual void DisableOutLine() {}
  // The colour's components run from 0 to 255.
  virtual void EnableHighLight(const engine::Color& color, float phase) {}
  virtual void DisableHighLight() {}
  virtual void UpdateHighLight(float phase) {}
  virtual void SetActorColor(const engine::Color& color) {}
  virtual void SetGray(bool gray) {}

  const ActorPropertyBlock& PropertyBlock() const { return m_mpb; }
  const engine::Color& HighLightColor() const { return m_highLightColor; }
  const engine::Color& OutlineColor() const { return m_outlineColor; }

 protected:
  // The highlight a step of `phase` toward 0 leaves, or nothing while it is already below 0.1.
  static std::optional<float> SteppedHighlight(float current, float phase);

  const ResDef::ModelConfig* m_modelCfg = nullptr;
  lumo::Ref<engine::Node> m_modelGo;
  engine::Transform* m_modelTrans = nullptr;
  ActorPropertyBlock m_mpb;
  engine::Color m_highLightColor = engine::colors::White;
  engine::Color m_outlineColor = engine::colors::White;
};

class ActorSkeletonWidget : public ActorBaseModelWidget, public lumo::Tracked {
 public:
  ~ActorSkeletonWidget() override;

  // The transform under which the widget loads its own model (windows).
  void Init(engine::Transform* root) { m_root = root; }
  using ActorBaseModelWidget::Init;
  // Loads the row's model under the root on a later frame; the callback runs once it is there. Without a root or
  // a path nothing is loaded and the callback never runs.
  void AsyncCreateModel(const ResDef::SkeletonModelConfig* row, std::function<void()> onCreate);
  // 0 only remembers; below 1 mirrors the skeleton, otherwise not.
  void SetForward(int32_t x);
  void SetAnimTimeScale(float scale);
  void SetTintColor(const engine::Color& color);

  void OnDestroy() override;
  void InitShader() override;
  void ReleaseModel() override;
  void OnTransRotChg(float orientation) override;
  void EnableOutLine(uint32_t width, const std::string& color) override;
  void DisableOutLine() override;
  void EnableHighLight(const engine::Color& color, float phase) override;
  void DisableHighLight() override;
  void UpdateHighLight(float phase) override;
  void SetActorColor(const engine::Color& color) override { SetTintColor(color); }
  void SetGray(bool gray) override;

  engine::Node* SkeletonModel() const { return m_modelGo.Get(); }
  bool IsSyncCreate() const { return m_isSyncCreate; }
  GoDummyPoint& DummyPoint() { return m_actorDummyPoint; }

 private:
  void OnModelArrived(uint32_t operId);
  void SetSkeletonScale(float x, float y);
  void Apply();

  engine::Transform* m_root = nullptr;
  lumo::Ref<engine::SkeletonRenderer> m_modelMR;
  lumo::Ref<engine::Animator> m_skeletonAnimator;
  bool m_needRevertAnimTimeScale = false;
  std::string m_modelResPath;
  BAsyncOper m_loadModelOper;
  bool m_isSyncCreate = false;
  GoDummyPoint m_actorDummyPoint;
  int32_t m_forward = 0;
  std::function<void()> m_onCreate;
  GameTimerPtr m_loadTimer;
};

class ActorFrameAnimationWidget : public ActorBaseModelWidget {
 public:
  void InitShader() override;
  // Forgets the renderer; the object stays, it belongs to the body model.
  void ReleaseModel() override { m_modelRenderer = nullptr; }
  void OnTransRotChg(float orientation) override;
  void EnableOutLine(uint32_t width, const std::string& color) override;
  void DisableOutLine() override;
  void EnableHighLight(const engine::Color& color, float phase) override;
  void DisableHighLight() override;
  void UpdateHighLight(float phase) override;
  void SetActorColor(const engine::Color& color) override;
  void SetGray(bool gray) override;

 private:
  // Reads the renderer's current properties, lets `write` change them and applies them; nothing without one.
  template <class Fn>
  void Write(Fn write);

  lumo::Ref<engine::Renderer> m_modelRenderer;
};

}  // namespace LumoGame
