#pragma once

// The model objects an actor is assembled from: the body, weapon, costume, mount, effect, wings, treasures,
// ground shadow, facing arrow and elite mark. Each loads its own object under the actor's display root.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/effects/TrailRenderer.h"
#include "Engine/render/Color.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/actor/ActorModelEffects.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace ResDef {
struct ModelHorseConfig;
}

namespace LumoGame {

class ActorBaseModelWidget;
class ActorBindTransformAgent;
class ActorDisplayInfo;
class GameActor;

using OnModelCreateDelegate = std::function<void(ModelType, engine::Node*)>;
using OnModelDestroyDelegate = std::function<void(ModelType)>;
using OnBeforeModelDestroyDelegate = std::function<void(ModelType)>;

class ActorModelInterface {
 public:
  virtual ~ActorModelInterface();

  void Init(GameActor& ownActor, ModelType type, ActorDisplayInfo& info, OnModelCreateDelegate onCreate,
            OnModelDestroyDelegate onDestroy, OnBeforeModelDestroyDelegate onBeforeDestroy, bool showInUi);
  // Resolves the path when dirty and (re)loads the object.
  void CheckDirty();
  // An empty path destroys the object; the path in use changes nothing; any other starts a load that voids the
  // one pending.
  void DoCreateModel(const std::string& resPath);
  void DestroyModel();
  // DestroyModel, then OnDestroy.
  void Destroy();
  void Show(bool show);
  void SetModelGo(engine::Node* go);
  void RefreshShaderParam() { OnRefreshShaderParam(); }

  virtual std::string GetModelResPath() { return {}; }
  virtual void SetModelVisibleByType(bool visible, ModelType type) {}
  virtual void OnVisibleChg(bool visible) { IsDirty = true; }
  virtual void OnModelCreate(ModelType type, engine::Node* obj) {}
  virtual void OnBeforeModelDestroy(ModelType type) {}
  virtual void OnModelDestroy(ModelType type) {}
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void OnTransRotChg(int32_t orientation) {}
  virtual void OnShow(bool show) {}
  virtual void OnRefreshShaderParam() {}
  virtual engine::Quat GetModelLocalRotation() { return engine::Quat(1, 0, 0, 0); }
  virtual void DisableHighLight() {}
  virtual void UpdateHighLight(float phase) {}
  virtual void EnableHighLight(const engine::Color& color, float phase) {}
  virtual void SetActorColor(const engine::Color& color) {}
  virtual void Enable(bool enable) {}
  virtual void ResetTransScale() {}

  engine::Node* Object() const { return m_go.Get(); }
  ModelType GetModelType() const { return m_modelType; }
  bool ModelValid() const { return m_modelValid; }
  const std::string& CurResPath() const { return m_curResPath; }

  bool IsDirty = true;
  bool IsLoading = false;

 protected:
  // The transform the loaded object is put under (the display root by default).
  virtual engine::Transform* AttachParent();
  void OnLoaded(engine::Node* obj, const std::string& path);
  engine::Transform* Trans() const { return m_go ? &m_go->GetTransform() : nullptr; }
  // The body's object, or null while it is not loaded.
  engine::Node* BodyGo() const;
  // An attach point of the actor by name, or null.
  engine::Transform* DummyPoint(const std::string& name) const;
  // The layer of the model's effects: the window layer in windows, the actor side's layer in battle.
  int EffectLayer() const;
  // Destroys the effect handles, then creates the costume effects of the recorded id on the object.
  void RecreateFashionEffects();
  // Whether the body row lists the point, and its listed position (zero when not).
  bool HasInitPos(const std::string& point) const;
  engine::Vec3 GetDummyPointInitPos(const std::string& point) const;
  // The root point back to (0, 0) and the bind point to its listed position, both following their bones again.
  void ResetDummyPoints();
  // A weapon, costume, wing or treasure whose body went away waits, hidden, on the display root.
  void DetachFromBody();

  uint32_t m_effectID = 0;
  ModelEffectList m_goEffList;

  lumo::Ref<engine::Node> m_goParent;
  engine::Transform* m_transParent = nullptr;
  ActorDisplayInfo* m_displayInfo = nullptr;
  OnModelCreateDelegate m_OnModelCreateDelegate;
  OnModelDestroyDelegate m_OnModelDestroyDelegate;
  OnBeforeModelDestroyDelegate m_OnBeforeModelDestroyDelegate;
  std::shared_ptr<int> m_loadModelOper;
  GameActor* m_ownActor = nullptr;
  lumo::Ref<engine::Node> m_go;
  bool m_modelValid = false;
  std::string m_curResPath;
  ModelType m_modelType = ModelType::NoneModelType;
  bool m_isFromUI = false;
};

class ActorMainModel : public ActorModelInterface {
 public:
  ActorMainModel();
  ~ActorMainModel() override;

  std::string GetModelResPath() override;
  void OnModelCreate(ModelType type, engine::Node* obj) override;
  void OnModelDestroy(ModelType type) override;
  void OnTransRotChg(int32_t orientation) override;
  void OnShow(bool show) override;
  void OnRefreshShaderParam() override;
  engine::Quat GetModelLocalRotation() override;
  void DisableHighLight() override;
  void UpdateHighLight(float phase) override;
  void EnableHighLight(const engine::Color& color, float phase) override;
  void SetActorColor(const engine::Color& color) override;
  void Enable(bool enable) override {}
  void ResetTransScale() override;

  // Puts the animation controller of the body and weapon type on the body when it changed.
  void CheckAnimator();
  ActorBaseModelWidget* Widget() const { return m_actorModelWidget.get(); }
  const std::string& CurrAnimPath() const { return m_currAnimPath; }

 private:
  std::string GetAnimatorPath() const;
  void InitActorOutLine();
  void CheckHorseAnimator();
  void CheckHorseIndex();
  void CreateWidget();

  std::unique_ptr<ActorBaseModelWidget> m_actorModelWidget;
  std::string m_currAnimPath;
  float m_modelScale = 1;
  BAsyncOper m_animLoadOper;
};

// A model attached to an attach point of the body (a bone of a skeleton, or a static point).
class ActorAttachedModel : public ActorModelInterface {
 public:
  void OnModelCreate(ModelType type, engine::Node* obj) override;
  void OnBeforeModelDestroy(ModelType type) override;

 protected:
  virtual std::string DummyName() = 0;
  engine::Transform* AttachParent() override;
  void Reattach();
};

class ActorWeaponModel : public ActorAttachedModel {
 public:
  std::string GetModelResPath() override;
  void OnRefreshShaderParam() override;
  void OnModelDestroy(ModelType type) override;
  void OnShow(bool show) override;
  engine::Quat GetModelLocalRotation() override;
  const std::string& BindPoint() const { return m_bindPoint; }

 private:
  std::string m_bindPoint;
  int32_t m_sortingOrder = 0;

 protected:
 protected:
  std::string DummyName() override;
};

class ActorClothModel : public ActorModelInterface {
 public:
  std::string GetModelResPath() override;
  void OnModelDestroy(ModelType type) override;
  void OnShow(bool show) override;
};

class ActorHorseModel : public ActorAttachedModel {
 public:
  ~ActorHorseModel() override;

  std::string GetModelResPath() override;
  engine::Quat GetModelLocalRotation() override;
  void OnTransRotChg(int32_t orientation) override;
  void OnRefreshShaderParam() override;
  void OnShow(bool show) override;
  void OnModelDestroy(ModelType type) override;
  // Window placement of a mounted player: the mount at its window position, the rider at the holder's origin.
  void ResetUiPos();
  void ResetUiScale();
  // Lets the named point's bone follow the point: the bind point at its listed position, the root at (0, 0).
  void SetBoneOverride(const std::string& name);

  engine::Node* MountPlayer() const { return m_mountPlayer.Get(); }
  ActorBindTransformAgent* BindAgent() const { return m_bindAgent.get(); }
  float ModelPosX() const { return m_modelPosX; }

 protected:
  std::string DummyName() override { return "DM_ACTOR_S_ROOT_HORSE"; }

 private:
  const ResDef::ModelHorseConfig* PlacementRow() const;
  void SeatRider(engine::Transform& point);
  void BindRider(const ResDef::ModelHorseConfig& row);
  void ReleaseBindAgent();

  std::shared_ptr<ActorBindTransformAgent> m_bindAgent;
  float m_modelScale = 1;
  float m_modelPosX = 0;
  lumo::Ref<engine::Node> m_mountPlayer;
};

// The suit's effect: it rides on the attach point its row names and restarts its particles every gap and play
// time; its trails keep their width in step with the actor's scale.
class ActorEffectModel : public ActorModelInterface, public lumo::Tracked {
 public:
  // A trail of the effect and the width it was made with.
  struct TrailRendererData {
    void InitFromPool() {
      Comp = nullptr;
      OriginalWidth = 0;
    }
    void Destroy() { InitFromPool(); }

    lumo::Ref<engine::TrailRenderer> Comp;
    float OriginalWidth = 0;
  };

  ~ActorEffectModel() override;
  std::string GetModelResPath() override;
  void OnVisibleChg(bool visible) override;
  void OnBeforeModelDestroy(ModelType type) override;
  void OnModelDestroy(ModelType type) override;
  void OnShow(bool show) override;
  size_t TrailCount() const { return m_trailRendererList.size(); }

 private:
  void OnEffectUpdate();
  void CheckTrailWidth();
  void ReleaseTrails();
  float RefreshInterval() const;

  std::vector<std::unique_ptr<TrailRendererData>> m_trailRendererList;
  float m_lastScale = 0;
  GameTimerPtr m_effectGapShowTimer;
  float m_lastRefreshTime = 0;
  bool m_effectVisible = true;
};

class ActorWingModel : public ActorAttachedModel {
 public:
  std::string GetModelResPath() override;
  void OnRefreshShaderParam() override;
  void OnVisibleChg(bool visible) override;
  void OnModelDestroy(ModelType type) override;
  void OnShow(bool show) override;

 protected:
  std::string DummyName() override { return "DM_ACTOR_WING"; }

 private:
  float m_modelScale = 1;
};

class ActorFaBaoModel : public ActorAttachedModel {
 public:
  explicit ActorFaBaoModel(bool left) : m_left(left) {}
  std::string GetModelResPath() override;
  engine::Quat GetModelLocalRotation() override;
  void SetModelVisibleByType(bool visible, ModelType type) override;
  void OnModelDestroy(ModelType type) override;
  void OnShow(bool show) override;
  void OnRefreshShaderParam() override;

 protected:
  std::string DummyName() override { return "DM_ACTOR_S_HEAD"; }

 private:
  bool m_left;
  ModelEffectList m_goFaBaoEffList;
};

class ActorShadowPlayerModel : public ActorModelInterface {
 public:
  void SetModelVisibleByType(bool visible, ModelType type) override;
  void OnModelDestroy(ModelType type) override;
};

class ActorOrientationModel : public ActorAttachedModel {
 public:
  std::string GetModelResPath() override { return "Model/Player/ActorOrientationCmpt"; }
  engine::Quat GetModelLocalRotation() override;
  void OnTransRotChg(int32_t orientation) override;
  void OnShow(bool show) override;

 protected:
  std::string DummyName() override { return "DM_ACTOR_S_ROOT"; }

 private:
  lumo::Ref<engine::Node> m_orientationTrans;
  float m_playerHeight = 0.4f;
  float m_radius = 0.9f;
};

class ActorShadowModel : public ActorModelInterface {
 public:
  std::string GetModelResPath() override { return "Model/Player/ActorShadowCmpt"; }
  engine::Quat GetModelLocalRotation() override;
  void OnRefreshShaderParam() override;
  void OnShow(bool show) override;
  void OnTransRotChg(int32_t orientation) override;

 protected:
  engine::Transform* AttachParent() override;

 private:
  engine::Vec3 m_initLocalPos{0};
};

class ActorEliteSignModel : public ActorAttachedModel {
 public:
  std::string GetModelResPath() override { return "Model/Player/ActorEliteSignCmpt"; }
  engine::Quat GetModelLocalRotation() override;
  void OnShow(bool show) override;
  void OnTransRotChg(int32_t orientation) override;

 protected:
  std::string DummyName() override { return "DM_ACTOR_S_HEAD"; }

 private:
  engine::Vec3 m_initLocalPos{0};
};

class ActorModelFactory {
 public:
  // Null for a type outside 1 to 12.
  static std::unique_ptr<ActorModelInterface> Create(GameActor& ownActor, ModelType modelType, ActorDisplayInfo& info,
                                                     OnModelCreateDelegate onCreate, OnModelDestroyDelegate onDestroy,
                                                     OnBeforeModelDestroyDelegate onBeforeDestroy, bool showInUi);
};

}  // namespace LumoGame
