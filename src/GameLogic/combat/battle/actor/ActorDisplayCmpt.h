#pragma once

// The display component every actor gets first: what the actor looks like (its display information and one
// model object per model type) and the binding of its transform to the kernel entity's.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/render/Renderer.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/combat/battle/actor/ActorModel.h"
#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

namespace BattleCore {
class ActorEntity;
}
namespace ResDef {
struct ActorEffectConfig;
struct BianShenBaseConfig;
struct ModelConfig;
struct WeaponClothModelConfig;
}  // namespace ResDef

namespace LumoGame {

class ActorDisplayCmpt;
class GoDummyPoint;

// The ids a look is built from, as the role's data gives them.
struct ActorDisplaySource {
  int32_t m_bodyType = 0;  // RoleBodyType: none 0, male 1, female 2
  uint32_t m_clothId = 0;
  uint32_t m_weaponID = 0;
  uint32_t m_horseID = 0;
  uint32_t m_wingID = 0;
  uint32_t m_equipSuitStarLv = 0;
  uint32_t m_faBaoIDLeft = 0;
  uint32_t m_faBaoIDRight = 0;
  uint32_t m_spiritID = 0;

  void Clear() { *this = ActorDisplaySource{}; }
};

// Which models an actor shows, resolved into model configuration rows. Each setter acts only when the row it
// resolves to changes, and then marks that one model dirty on the owning display.
class ActorDisplayInfo {
 public:
  void SetOwner(ActorDisplayCmpt* owner) { m_ownCmpt = owner; }

  void SetPlayerDisplay(int32_t bodyType, uint32_t clothId, uint32_t weaponID, uint32_t horseID,
                        uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft, uint32_t faBaoIDRight);
  // Resolves the source's ids again (after a change of costume data, say).
  void RefreshPlayerDisplay();
  // A monster, or a transformation form: the body alone, whatever the source held before.
  void SetMonsterDisplay(uint32_t modelID);
  void SetBianShenDisplay(uint32_t modelID);
  void SetSpiritID(uint32_t id) { m_source.m_spiritID = id; }
  void MarkModelDirty(ModelType type);

  // Model id of the body.
  void SetBodyResId(uint32_t modelId);
  // Weapon item id.
  void SetWeaponResId(uint32_t itemId);
  // Cloth item id; without a cloth model the default cloth when `useDefault`.
  void SetClothResId(uint32_t itemId, bool useDefault);
  // Mount appearance id.
  void SetHorseResId(uint32_t fashionId);
  // Wing appearance id.
  void SetWingResID(uint32_t fashionId);
  void SetEffectID(uint32_t effectId);
  // Treasure ids.
  void SetFaBaoResIDLeft(uint32_t faBaoId);
  void SetFaBaoResIDRight(uint32_t faBaoId);

  uint32_t BodyResId() const { return m_bodyResId; }
  uint32_t WeaponResId() const { return m_weaponResId; }
  uint32_t ClothResId() const { return m_clothResId; }
  uint32_t HorseResId() const { return m_horseResId; }
  uint32_t HorseFashionId() const { return m_horseFashionId; }
  uint32_t WingResID() const { return m_wingResID; }
  uint32_t EffectID() const { return m_effectID; }
  uint32_t FaBaoResIDLeft() const { return m_faBaoResIDLeft; }
  uint32_t FaBaoResIDRight() const { return m_faBaoResIDRight; }
  const ActorDisplaySource& Source() const { return m_source; }

  bool IsMount() const { return HorseModelConfig != nullptr; }
  // Rides in a running battle.
  bool IsBattleMount() const;
  // The body's capsule height, 0 without a body.
  float GetModelCfgHigh() const;
  int32_t GetBodyType() const { return m_source.m_bodyType; }
  uint32_t GetFaBaoIDLeft() const { return m_source.m_faBaoIDLeft; }
  uint32_t GetFaBaoIDRight() const { return m_source.m_faBaoIDRight; }

  const ResDef::ModelConfig* BodyModelConfig = nullptr;
  const ResDef::WeaponClothModelConfig* WeaponModelCfg = nullptr;
  const ResDef::WeaponClothModelConfig* ClothModelCfg = nullptr;
  // Shown in a window: the parts face the viewer instead of standing up from the battle's ground.
  bool IsShowInUI = false;
  uint32_t MountIndex = 0;
  const ResDef::ModelConfig* HorseModelConfig = nullptr;
  const ResDef::ModelConfig* WingModelCfg = nullptr;
  const ResDef::ActorEffectConfig* EffectCfg = nullptr;
  const ResDef::ModelConfig* FaBaoModelCfgLeft = nullptr;
  const ResDef::ModelConfig* FaBaoModelCfgRight = nullptr;

 private:
  // Stores a resolved row; marks the model dirty when it changed.
  template <class Row>
  void Assign(const Row*& field, const Row* row, ModelType type);
  void SetSingleBody(uint32_t modelID);

  ActorDisplayCmpt* m_ownCmpt = nullptr;
  ActorDisplaySource m_source;
  uint32_t m_bodyResId = 0;
  uint32_t m_weaponResId = 0;
  uint32_t m_clothResId = 0;
  uint32_t m_horseResId = 0;
  uint32_t m_horseFashionId = 0;
  uint32_t m_wingResID = 0;
  uint32_t m_effectID = 0;
  uint32_t m_faBaoResIDLeft = 0;
  uint32_t m_faBaoResIDRight = 0;
};

// The binder of an actor's logic object: the full world position (height included), an upright rotation on the
// first placement (the models show the entity's facing), and the scale.
class ActorEntityTransformBinder : public EntityTransformBinder {
 protected:
  void DoSetTransformPos(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& scale,
                         bool isInit) override;
  void OnSyncPos(const engine::Vec3&) override {}
  void OnDestroy() override { DestroyDebugInfo(); }
};

class ActorDisplayCmpt : public ActorCmptOf<ActorDisplayCmpt> {
 public:
  ActorDisplayInfo& DisplayInfo() { return m_displayInfo; }
  const ActorDisplayInfo& DisplayInfo() const { return m_displayInfo; }

  // Creates the model of a type (once) and starts loading it.
  ActorModelInterface* AddModel(ModelType type, bool showInUi = false);
  void RemoveModel(ModelType type);
  ActorModelInterface* GetModel(ModelType type) const;
  engine::Node* GetModelGo(ModelType type) const;
  engine::Node* MainModel() const { return m_mainModel.Get(); }
  // The attach points of the actor's models.
  GoDummyPoint* ActorDummy();
  bool IsLoading() const { return m_isLoading; }

  // Every model resolves its path again at the next update.
  void MarkModelChanged();
  void MarkModelDirty();
  // One model type resolves its path again at the next update.
  void SetModelDirty(ModelType type);
  void OnVisibleChg(bool visible);
  void OnVisibleChgToModel(ModelType type, bool visible);
  void SetModelVisibleByType(bool visible, ModelType type);
  void DisableHighLight();
  void UpdateHighLight(float phase);
  void EnableHighLight(const engine::Color& color, float phase);
  void SetActorColor(const engine::Color& color);
  // How high the body model stands over the actor's ground point, in world units: the top of its drawn rest
  // pose (a skeleton's setup pose, a sprite body's first idle frame); the body's capsule height until the model
  // is loaded, 0 without a body.
  float GetHpBarHeight() const;
  // Places the static attach points from the body row.
  void RefreshStaticDummyPos();
  // The transform of an attach point by name: the static ones, then the bones and nodes of the models.
  engine::Transform* FindDummyPoint(const std::string& name) const;
  // A transformation form takes over the body; a row without a model changes nothing.
  void BianShenVisualChg(const ResDef::BianShenBaseConfig* baseCfg);

  void SetSortingLayerID(int32_t layerId);
  void SetSortingOrder(int32_t order);
  int32_t SortingLayerID() const { return m_sortingLayerID; }
  int32_t SortingOrder() const { return m_sortingOrder; }
  engine::SortingGroup* SortingGroup() const { return m_sortingGroup.Get(); }
  // +1 facing left, -1 facing right.
  int32_t Orientation() const { return m_orientation; }
  const ActorEntityTransformBinder& Binder() const { return m_binder; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindEntity(GameActor& actor);
  void OnEntityActiveChanged(int32_t eventId);
  void OnEntityTransformChanged(int32_t eventId);
  void OnEntityTransformInit(int32_t eventId);
  void OnEntityMpChg(int32_t eventId);
  void OnEntityZhaoShiChg(int32_t eventId);
  void OnCollectGoldVisual(int32_t eventId);
  void OnCollectKuangShiVisual(int32_t eventId);
  void OnRunStepAnim();
  void OnTransPosChg();
  void OnTransRotChg(const engine::Quat& rotation);
  void ModelCreate(ModelType type, engine::Node* go);
  void BeforeModelDestroy(ModelType type);
  void ModelDestroy(ModelType type);
  void RebindDummy();
  // The controlled actor's entity, for the battle HUD's events; null for every other actor.
  BattleCore::ActorEntity* CtrlEntity();
  engine::SortingGroup& EnsureSortingGroup();
  engine::Transform* FindBonePoint(const std::string& name) const;
  // The height of the loaded body model's rest pose over the actor; 0 while no model is loaded.
  float MeasureDrawnHeight() const;

  ActorDisplayInfo m_displayInfo;
  mutable float m_drawnHeight = 0;
  std::array<std::unique_ptr<ActorModelInterface>, static_cast<size_t>(ModelType::MaxModelType)> m_actorModels;
  std::vector<ActorModelInterface*> m_allModel;
  bool m_modelDirty = false;
  bool m_isLoading = false;
  ActorEntityTransformBinder m_binder;
  lumo::Ref<engine::SortingGroup> m_sortingGroup;
  int32_t m_sortingLayerID = 0;
  int32_t m_sortingOrder = 0;
  lumo::Ref<engine::Node> m_mainModel;
  int32_t m_orientation = -1;
};

}  // namespace LumoGame
