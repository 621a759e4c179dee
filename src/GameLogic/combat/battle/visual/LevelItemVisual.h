#pragma once

// The map on screen: each kernel map item as an object from its row (water, rocks, traps, teleporters...), the
// endless map's blocks that the kernel reports in view, each with its background and decorative items, and the
// edge arrows that point at random-skill boxes lying off screen.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "BattleCore/kernel/EntityVisual.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameProto/res/Level.h"
#include "Support/Ref.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine
namespace BattleCore {
class LevelData;
class LevelItemEntity;
class LevelMapCtrl;
}  // namespace BattleCore

namespace LumoGame {

class LevelItemVisual : public BattleCore::IEntityVisual, public lumo::Tracked {
 public:
  LevelItemVisual() = default;
  ~LevelItemVisual() override;

  static std::unique_ptr<LevelItemVisual> Create(BattleCore::LevelItemEntity& entity);
  void OnEntityEvent(int32_t eventId) override;
  void Destroy();
  void RefreshItemOrder();

  BattleCore::LevelItemEntity* BindEntity() const { return m_entity; }
  const ResDef::MapItemCfg* MapItemCfg() const { return mapItemCfg; }
  engine::Node* Go() const { return m_go.Get(); }
  engine::Vec3 Position() const;
  uint64_t DotEffectId() const { return m_effGoID; }
  bool HasOrderTimer() const { return static_cast<bool>(m_timer); }

  // The template a row loads: water drops the two-character variant suffix of its first path.
  static std::string TemplatePath(const ResDef::MapItemCfg& row);

  static BattleCore::IEntityVisual* AllocVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

 private:
  void Init(BattleCore::LevelItemEntity& entity);
  void AdjustSorting();
  void OnDotEffect();
  void OnTeleporterLoading();

  BattleCore::LevelItemEntity* m_entity = nullptr;
  lumo::Ref<engine::Node> m_root;
  lumo::Ref<engine::Node> m_go;
  lumo::Ref<engine::Animator> m_anim;
  EntityTransformBinder m_binder;
  const ResDef::MapItemCfg* mapItemCfg = nullptr;
  uint64_t m_effGoID = 0;
  GameTimerPtr m_timer;
  lumo::Ref<engine::Node> m_itemGo;
  std::vector<uint32_t> m_tmpIdList;
};

class MapBlock {
 public:
  ~MapBlock() { Destroy(); }
  static std::unique_ptr<MapBlock> CreateMapItem(const ResDef::MapConfig* config,
                                                 std::shared_ptr<BattleCore::LevelData> levelData,
                                                 engine::Transform* root, const engine::Vec3& localPos);
  void Destroy();

  engine::Node* Root() const { return m_selfRoot.Get(); }
  engine::Node* Background() const { return m_mapGO.Get(); }
  size_t ItemCount() const { return m_items.size(); }

  // The background a package variant uses: its own entry, or the first when the list has none for it.
  static const std::string& BackgroundPath(const ResDef::MapConfig& row, int32_t packageIndex);

 private:
  void Init(const ResDef::MapConfig& config, std::shared_ptr<BattleCore::LevelData> levelData, engine::Transform* root,
            const engine::Vec3& localPos);
  void LoadMap(engine::Transform& root, const std::string& path);
  void CreateMapItem();

  const ResDef::MapConfig* m_cfg = nullptr;
  std::shared_ptr<BattleCore::LevelData> m_levelData;
  lumo::Ref<engine::Node> m_selfRoot;
  lumo::Ref<engine::Node> m_mapGO;
  std::vector<lumo::Ref<engine::Node>> m_items;
};

class LevelMapVisual : public BattleCore::IEntityVisual, public lumo::Tracked {
 public:
  ~LevelMapVisual() override;

  void Init(BattleCore::LevelMapCtrl& entity);
  void OnEntityEvent(int32_t eventId) override;
  void CheckMap();
  void Update() {}
  void Destroy();

  size_t BlockCount() const { return m_mapItems.size(); }
  MapBlock* Block(uint64_t key) const;
  engine::Node* Root() const { return m_tfRoot.Get(); }

  static BattleCore::IEntityVisual* AllocVisual(int32_t typeId, BattleCore::Entity& entity);
  static void FreeVisual(int32_t typeId, BattleCore::IEntityVisual* visual);

 private:
  BattleCore::LevelMapCtrl* m_entity = nullptr;
  GameTimerPtr m_timer;
  lumo::Ref<engine::Node> m_tfRoot;
  std::unordered_map<uint64_t, std::unique_ptr<MapBlock>> m_mapItems;
  std::vector<uint64_t> m_keyList;
  std::vector<uint64_t> m_tmpList;
};

// The widget that points at an off-screen box; the battle screens provide it.
class IBattleItemArrow {
 public:
  virtual ~IBattleItemArrow() = default;
  virtual void ShowArrow(engine::Node& item) = 0;
  virtual void RemoveItemArrow() = 0;
};

class ItemArrowCtrl {
 public:
  using ArrowFactory = std::function<std::unique_ptr<IBattleItemArrow>()>;
  using ScreenTest = std::function<bool(const engine::Vec3&)>;

  static ItemArrowCtrl& Instance();

  void CreateItemArrow(engine::Node* item);
  void RemoveArrow(engine::Node* item);
  // Only for the controlled actor: arrows follow their items and waiting items that left the screen get one.
  void RefreshShow(bool isCtrlActor);
  bool IsArrowOutScreen(const engine::Vec3& position) const;
  void AddArrow(engine::Node* item, std::unique_ptr<IBattleItemArrow> arrow);
  void RemoveWaitCreatArrow(engine::Node* item);

  // The battle HUD installs the factory of its pooled item arrows.
  void SetArrowFactory(ArrowFactory factory) { m_factory = std::move(factory); }
  // The viewport test; by default the battle camera's.
  void SetViewportTest(std::function<engine::Vec2(const engine::Vec3&)> toViewport) {
    m_toViewport = std::move(toViewport);
  }
  size_t ArrowCount() const { return m_dicItemArrows.size(); }
  size_t WaitingCount() const { return waitCreatBoxArrows.size(); }
  bool HasArrow(engine::Node* item) const { return m_dicItemArrows.count(item) != 0; }

 private:
  std::unordered_map<engine::Node*, std::unique_ptr<IBattleItemArrow>> m_dicItemArrows;
  std::vector<engine::Node*> waitCreatBoxArrows;
  int32_t m_itemArrowCnt = 0;
  ArrowFactory m_factory;
  std::function<engine::Vec2(const engine::Vec3&)> m_toViewport;
};

}  // namespace LumoGame
