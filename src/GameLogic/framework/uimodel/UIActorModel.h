#pragma once

// The actor behind a model in a window: a display actor of the battle presentation without a kernel entity,
// built under the window's model root on the UI actor layer, with the scene effects of the part it shows.

#include <cstdint>
#include <vector>

#include "GameLogic/combat/battle/actor/GameActor.h"

namespace LumoGame {

class UIEffectGo;

class UIActorModel : public GameActor {
 public:
  explicit UIActorModel(engine::Transform& parent);
  ~UIActorModel() override;

  ActorType GetActorType() const override { return ActorType::eUIActor; }

  void UpdateDisplayInfo(int32_t bodyType, uint32_t clothId, uint32_t weaponID, uint32_t horseID,
                         uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft, uint32_t faBaoIDRight,
                         bool showModelSceneEffect);
  void UpdateDisplayInfo(uint32_t modelID, bool showIdle1, bool showModelSceneEffect);
  // The spirit that floats beside the model, by the picture of its activation item; 0 for none.
  void SetSpiritID(uint32_t spiritID);
  uint32_t SpiritID() const { return m_spiritID; }
  engine::Node* SpiritGo() const { return m_spiritGo.Get(); }
  void SetInterfaceShow(ModelType type, bool isShow) { SetModelShow(type, isShow); }
  engine::Node* GetModelGo(ModelType type) const;
  void ResetHorseModelOffset();
  // The rider sits when the display has a mount: the mount layers weigh in and the riding pose follows the mount.
  // The model does so itself whenever its parts change or a body or mount is shown, in every window alike.
  void ResetMountAnimation();
  void ShowLoadingEffect();
  void HideLoadingEffect();
  void OnDestroy();

  const std::vector<UIEffectGo*>& SceneEffects() const { return m_sceneEffect; }
  ModelType CurSceneEffectType() const { return curSceenEffectType; }
  engine::Node* SceneEffectRoot() const { return m_sceneEffectRoot.Get(); }

 protected:
  bool OnCreate(BattleCore::ActorEntity& entity) override { return true; }

 private:
  void CreateUISceneEffectRoot(engine::Transform& parent);
  void CreateLoadingEffect();
  void CreateNewModel(engine::Transform& parent);
  void UpdateUISceneEffect(int32_t type);
  void ShowSceneEffects(ModelType type, const std::vector<uint32_t>& ids, bool sortBehind);
  void DeleteSceneEffect();
  void OnModelLoadStateChg(bool isLoading);
  void DestroySpirit();

  UIEffectGo* m_loadingEffect = nullptr;
  lumo::Ref<engine::Node> m_sceneEffectRoot;
  std::vector<UIEffectGo*> m_sceneEffect;
  bool m_showSceneEffect = false;
  ModelType curSceenEffectType = ModelType::MaxModelType;
  uint32_t m_spiritID = 0;
  lumo::Ref<engine::Node> m_spiritGo;
};

}  // namespace LumoGame
