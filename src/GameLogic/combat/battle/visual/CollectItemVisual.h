#pragma once

// The views of the kernel's collectibles: a model from the item's row, birth effects, a short flight in from the
// dropping monster, a recoil-and-fly toward the collector, a pick-up sound and effect. Rewards add a name label
// and fly to their receiver when the level ends; random-skill boxes get an edge-of-screen arrow.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/tables/CollectItem.h"
#include "Support/Ref.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
namespace BattleCore {
class CollectItemEntity;
}

namespace LumoGame {

class CollectItemVisuall;

enum class CollectItemAnimType : int32_t { Appear = 1, Pick = 2 };

class CollectItemConfigMgr {
 public:
  static CollectItemConfigMgr& Instance();
  CollectItemConfigMgr();

  const ResDef::CollectItemConfig* GetItemCfg(uint32_t itemID);
  int32_t GetExpItemSortingLayer(const ResDef::CollectItemConfig* config);
  int32_t GetExpItemSortingLayer(const std::string& iconName);
  // Forgets the icons seen, for a fresh process state in tests.
  void Reset();

 private:
  ResDictionary<uint32_t, ResDef::CollectItemConfig> m_dictCollectItemCfgs;
  std::unordered_map<uint32_t, int32_t> m_dictCollectItemIconLayer;
  std::vector<std::string> m_allIcon;
};

// Moves a visual's model: the first phase blends linearly to an end point; a pick then flies to the actor.
class CollectItemAnimAgent {
 public:
  using Callback = std::function<void()>;

  void OnInitAnim(engine::Node* moved, Callback callback);
  void StartAnim(CollectItemAnimType type, const ResDef::CollectItemConfig* row, const engine::Vec3& start,
                 const engine::Vec3& end, engine::Node* actor, CollectItemVisuall* visual);
  void OnUpdate(float dt);
  void StopAnim();
  bool Running() const { return m_startAnim; }

 private:
  void SetCurvePath();
  void Place(const engine::Vec3& pos);

  lumo::Ref<engine::Node> m_transform;
  const ResDef::CollectItemConfig* m_itemcfg = nullptr;
  CollectItemAnimType m_animType = CollectItemAnimType::Appear;
  engine::Vec3 m_startcurvePos{0};
  engine::Vec3 m_endcurvePos{0};
  float m_runTime = 0;
  float m_totalTime = 0;
  bool m_startCurveAnim = false;
  bool m_startMoveAnim = false;
  float m_flySpeed = 0;
  lumo::Ref<engine::Node> m_actorendTrans;
  bool m_startAnim = false;
  float m_animTotalTime = 0;
  float m_runAnimTotalTime = 0;
  CollectItemVisuall* m_visual = nullptr;
  Callback m_animCallBack;
};

class CollectItemVisuall : public BattleCore::IEntityVisual, public lumo::Tracked {
 public:
  ~CollectItemVisuall() override;

  void Init(BattleCore::CollectItemEntity& entity, const ResDef::CollectItemConfig& config);
  void OnEntityEvent(int32_t eventId) override;
  void Destroy();
  void RefreshModelVisble(bool visible);
  void RequestLoopUpdate();

  BattleCore::CollectItemEntity* Entity() const { return m_entity; }
  engine::Node* Model() const { return m_model.Get(); }
  engine::SpriteRenderer* Icon() const { return m_srIcon.Get(); }
  bool IsCollectAnim() const { return isCollectAnim; }
  uint64_t BornEffectId() const { return m_bronEffectGoID; }

 protected:
  virtual void OnDoCreate() {}
  virtual void OnDoDestory() {}
  virtual void InitIcon();
  virtual engine::Node* CreateRootObject();

  void CreteModel();
  void CreateAppear();
  void CreateEffect();
  void DestroyEffects();
  void DropItemSpecialSortingOrder();
  void CreateStaticDummy(engine::Node& root);
  void Sync();
  void Update();
  CollectItemAnimAgent& Agent();
  void OnDataChange();
  void OnCantCollect();
  uint64_t CreateBornEffect(int32_t effectId);

  BattleCore::CollectItemEntity* m_entity = nullptr;
  const ResDef::CollectItemConfig* m_itemConfig = nullptr;
  int32_t m_funcType = 0;
  lumo::Ref<engine::Node> m_model;
  lumo::Ref<engine::SpriteRenderer> m_srIcon;
  uint64_t m_bronEffectGoID = 0;
  uint64_t m_bronTopEffectGoID = 0;
  uint64_t m_collectEffectGoID = 0;
  int64_t m_lastTipsTime = 0;
  std::unique_ptr<CollectItemAnimAgent> m_animAgent;
  bool isCollectAnim = false;
  lumo::Ref<engine::Node> m_displayItem;
  GameTimerPtr m_updateTimer;
};

class CollectItemBootysVisuall : public CollectItemVisuall {
 public:
  void OnEntityEvent(int32_t eventId) override;
  void LevelEndBootysFly();

 protected:
  void OnDoCreate() override;
  void OnDoDestory() override;
  void InitIcon() override;

 private:
  void InitName();
  void RefreshNameShow();
  void LevelEndBootysFlyEnd();
  // The reward's display record, built once from the kernel's reward entry; null without one.
  const BootyBaseShowData* ShowData();

  lumo::Ref<engine::SpriteRenderer> m_srNameBkg;
  lumo::Ref<engine::Node> m_goName;
  GameTimerPtr m_timer;
  std::optional<BootyBaseShowData> m_bootyShowData;
};

class CollectItemBoxVisuall : public CollectItemVisuall {
 protected:
  void OnDoCreate() override;
  void OnDoDestory() override;
};

// The logic system that keeps the live collectible views.
class CollectItemMgr : public BaseLogicSys<CollectItemMgr> {
 public:
  bool OnInit() override { return true; }

  BattleCore::IEntityVisual* Create(BattleCore::Entity& entity);
  void Remove(CollectItemVisuall* visual);
  void StartCollectItemEndAnim();
  size_t Count() const { return m_itemEntities.size(); }
  const std::vector<std::unique_ptr<CollectItemVisuall>>& Items() const { return m_itemEntities; }

  // Effect anchors must outlive the effects that follow them; they are dropped once their effect is gone.
  EffectPosEx& KeepEffectPos(std::unique_ptr<EffectPosEx> pos, uint64_t effectId);
  size_t EffectPosCount() const { return m_effectPoses.size(); }

  static BattleCore::IEntityVisual* AllocVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

 private:
  void PruneEffectPoses();

  std::vector<std::unique_ptr<CollectItemVisuall>> m_itemEntities;
  std::vector<std::pair<uint64_t, std::unique_ptr<EffectPosEx>>> m_effectPoses;
};

}  // namespace LumoGame
