#pragma once

// The display component every actor gets first: what the actor looks like (its display information and one
// model object per model type) and the binding of its transform to the kernel entity's.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/render/Renderer.h"
#include "GameLogic/battle/actor/ActorCmpt.h"
#include "GameLogic/battle/actor/ActorModel.h"
#include "GameLogic/battle/actor/ActorTypes.h"

namespace ResDef {
struct ModelConfig;
struct WeaponClothModelConfig;
}  // namespace ResDef

namespace LumoGame {

// Which models an actor shows, resolved into model configuration rows.
class ActorDisplayInfo {
 public:
  void SetPlayerDisplay(int32_t bodyType, uint32_t clothId, uint32_t weaponId, uint32_t horseId, uint32_t suitStar,
                        uint32_t wingId, uint32_t leftFaBao, uint32_t rightFaBao);
  void SetMonsterDisplay(uint32_t modelId);
  void SetOwner(class ActorDisplayCmpt* owner) { m_owner = owner; }

  uint32_t BodyModelId = 0;
  int32_t BodyType = 0;
  uint32_t ClothId = 0;
  uint32_t WeaponId = 0;
  uint32_t HorseId = 0;
  uint32_t SuitStar = 0;
  uint32_t WingId = 0;
  uint32_t LeftFaBaoId = 0;
  uint32_t RightFaBaoId = 0;

  const ResDef::ModelConfig* BodyModelCfg = nullptr;
  const ResDef::WeaponClothModelConfig* WeaponCfg = nullptr;
  const ResDef::WeaponClothModelConfig* ClothCfg = nullptr;
  const ResDef::ModelConfig* HorseModelCfg = nullptr;
  const ResDef::ModelConfig* WingModelCfg = nullptr;
  const ResDef::ModelConfig* LeftFaBaoCfg = nullptr;
  const ResDef::ModelConfig* RightFaBaoCfg = nullptr;
  uint32_t MountIndex = 0;
  // Shown in a window: the parts face the viewer instead of standing up from the battle's ground.
  bool IsShowInUI = false;

  bool IsMount() const { return HorseModelCfg != nullptr; }
  // Rides in a running battle.
  bool IsBattleMount() const;

 private:
  // Looks every id up again and marks the models dirty.
  void Resolve(bool player);

  class ActorDisplayCmpt* m_owner = nullptr;
};

class ActorDisplayCmpt : public ActorCmptOf<ActorDisplayCmpt> {
 public:
  ActorDisplayInfo& DisplayInfo() { return m_displayInfo; }
  const ActorDisplayInfo& DisplayInfo() const { return m_displayInfo; }

  // Creates the model of a type (once) and starts loading it.
  ActorModelInterface* AddModel(ModelType type, bool showInUi = false);
  void RemoveModel(ModelType type);
  ActorModelInterface* GetModel(ModelType type) const;
  engine::Node* GetModelObj(ModelType type) const;
  engine::Node* MainModel() const { return m_mainModel.Get(); }
  bool IsLoading() const { return m_isLoading; }

  void OnVisibleChg(bool visible);
  // The body's capsule height, 0 without a body.
  float GetHpBarHeight() const;
  void OnVisibleChgToModel(ModelType type, bool show);
  // Places the static attach points from the body row.
  void RefreshStaticDummyPos();
  // The transform of an attach point by name: the static ones, then the bones and nodes of the models.
  engine::Transform* FindDummyPoint(const std::string& name) const;

  // Moves the actor to where the kernel entity is: at once, or eased toward it for display.
  void SyncPosition(bool immediate);
  void SetSortingLayerID(int32_t layerId);
  void SetSortingOrder(int32_t order);
  int32_t SortingLayerID() const { return m_sortingLayerID; }
  int32_t SortingOrder() const { return m_sortingOrder; }
  engine::SortingGroup* SortingGroup() const { return m_sortingGroup.Get(); }
  // +1 facing left, -1 facing right.
  int32_t Orientation() const { return m_orientation; }
  // Marks a model type to resolve its path again at the next update.
  void SetModelDirty(ModelType type);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnEntityTransformChange(int32_t eventId);
  void OnEntityInitPos(int32_t eventId);
  void OnSelfActive(int32_t eventId);
  // The controlled player's MP, equipped skills and collected gold and ore, for the battle HUD.
  void OnHudEvent(int32_t eventId);
  void OnModelCreated(ModelType type, engine::Node* obj);
  void OnModelDestroyed(ModelType type);
  void OnBeforeModelDestroy(ModelType type);
  void ApplyEntityRotation(bool force);
  engine::Vec3 EntityPosition() const;
  engine::SortingGroup& EnsureSortingGroup();
  engine::Transform* FindBonePoint(const std::string& name) const;

  ActorDisplayInfo m_displayInfo;
  std::array<std::unique_ptr<ActorModelInterface>, static_cast<size_t>(ModelType::MaxModelType)> m_actorModels;
  std::vector<ActorModelInterface*> m_allModel;
  bool m_modelDirty = false;
  bool m_isLoading = false;
  lumo::Ref<engine::SortingGroup> m_sortingGroup;
  int32_t m_sortingLayerID = 0;
  int32_t m_sortingOrder = 0;
  lumo::Ref<engine::Node> m_mainModel;
  engine::Vec3 m_fromPos{0, 0, 0};
  engine::Vec3 m_targetPos{0, 0, 0};
  float m_smoothTime = 0;
  float m_smoothElapsed = 0;
  bool m_smoothing = false;
  int32_t m_orientation = -1;
};

}  // namespace LumoGame
