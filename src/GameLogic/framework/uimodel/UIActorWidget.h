#pragma once

// A window widget that shows a player's or a monster's model, drawn in the window's own order: the widget's node
// carries one sorting group at the window's order plus m_sortOrder, so the model and its effects lie just above
// the window's graphics and below the next window.

#include <cstdint>
#include <memory>

#include "GameLogic/combat/battle/actor/ActorTypes.h"
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"

namespace engine {
class SortingGroup;
}
namespace engine::ui {
class RectTransform;
}

namespace LumoGame {

class OtherPlayerData;
class PlayerData;
class UIActorModel;

// Centres a model widget on its slot's anchor (the slot's pivot), so that the model's feet, at the model root's
// origin, stand there.
void StandModelOnSlot(engine::ui::RectTransform* widget);

class UIActorWidget : public UIEffectWidget {
 public:
  UIActorWidget();
  ~UIActorWidget() override;

  // The current player; every id given as 0 is filled from the player's data.
  void UpdateMainPlayerModel(uint32_t weaponID = 0, uint32_t clothID = 0, uint32_t horseID = 0,
                             uint32_t equipSuitStarLv = 0, uint32_t wingID = 0, uint32_t faBaoIDLeft = 0,
                             uint32_t faBaoIDRight = 0, bool showModelSceneEffect = true);
  // The current player without treasures; the first argument is only there to pick this form.
  void UpdateMainPlayerModel(bool forbidden, uint32_t weaponID, uint32_t clothID = 0, uint32_t horseID = 0,
                             uint32_t equipSuitStarLv = 0, uint32_t wingID = 0, bool showModelSceneEffect = true);
  // Another player, from that player's data.
  void UpdateMainPlayerModel(const PlayerData* playerData, uint32_t weaponID = 0, uint32_t clothID = 0,
                             uint32_t horseID = 0, uint32_t equipSuitStarLv = 0, uint32_t wingID = 0,
                             uint32_t faBaoIDLeft = 0, uint32_t faBaoIDRight = 0, bool showModelSceneEffect = true);
  // Another player seen through a role detail: worn costumes or equipment, wing and fighting treasures; no mount.
  void UpdateMainPlayerModel(const OtherPlayerData& other, bool showModelSceneEffect = true);
  void UpdatePlayerModel(int32_t bodyType, uint32_t clothId, uint32_t weaponId, uint32_t horseID = 0,
                         uint32_t equipSuitStarLv = 0, uint32_t wingID = 0, uint32_t faBaoIDLeft = 0,
                         uint32_t faBaoIDRight = 0, bool showModelSceneEffect = true);
  void UpdateMonsterModel(uint32_t modelID, bool showIdle1 = false, bool showModelSceneEffect = true);
  void SetModelSpiritID(uint32_t spiritID);
  void ChangeScale(float scale);
  // A frame drawn for the hero on foot: while the shown player rides his mount, which lifts him, the model is drawn
  // smaller by kRiderShare, so that rider and mount stay inside it.
  void FitRiderInFootFrame();
  static constexpr float kRiderShare = 0.65f;
  void ChangeRotaY(float rotaY);
  void ChangeLocalPos(const engine::Vec3& pos);
  void SetActive(bool bActive);
  void SetInterfaceShow(ModelType type, bool isShow);
  engine::Node* GetModelGo(ModelType modelType) const;
  void SetSortingOrder(int32_t sortingOrder);
  void RefreshSkeletonSorting(bool forceRefreshRenderer = false);
  // Whether the model-created event of this type says a player model's body or weapon has just been made.
  bool IsPlayerPartCreated(int32_t modelType) const;
  // Draws the body again, with the parts made since.
  void RedrawBody();

  UIActorModel* UIActor() const { return m_uiActor.get(); }
  engine::Transform* GoModelRootTrans() const { return m_modelRootTrans; }
  engine::Transform* GoModelTrans() const;
  engine::SortingGroup* SortingGroup() const { return m_sortingGroup.Get(); }
  float CurScale() const { return m_curScale; }

 protected:
  void OnUpdate() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnSortingOrderChg() override;

 private:
  void OnModelPartChanged(int32_t type);

  std::unique_ptr<UIActorModel> m_uiActor;
  engine::Transform* m_modelRootTrans = nullptr;
  engine::ui::RectTransform* m_RectTransform = nullptr;
  void ApplyScale();

  float m_curScale = 150;
  // The model root's scale for a player on foot, and whether the shown player rides and is fitted to such a frame.
  engine::Vec3 m_footScale{1};
  bool m_rides = false;
  bool m_fitRider = false;
  float m_curRotY = 0;
  int32_t m_sortOrder = 1;
  lumo::Ref<engine::SortingGroup> m_sortingGroup;
};

}  // namespace LumoGame
