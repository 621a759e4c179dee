/*
 * Declares the battle, the small systems and layer caches around it, and the static facade a host
 * drives it with. The expected order is RegDriver, CreateContext, CreateBattle, StartLevel, then
 * FixedUpdate for each frame, and finally DestroyBattle. The context owns the battle while the
 * battle keeps a reference back to it, so the two are tied together for their whole life. Input
 * and stepper belong to the caller and are only borrowed.
 */
#pragma once

// One running battle: its ordered systems, the level logic of the mode, the stepper and input source, the
// recorded input and the result snapshot.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/InputCmdDataSet.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore {

class BattleCameraMgr;
class BattleContext;
class BattleGmMgr;
class BattleInput;
// Incomplete here although m_logic holds it in a unique_ptr; that is why the battle's destructor
// is defined in the source file, where the full type is known.
class BattleLevelLogic;
class BattleStep;
class IBattleCoreDriver;
struct StartLevelParam;

// The level system; it has no behaviour of its own.
class BattleLevel : public BattleSystem {};

// Read-only counts for the host's debug overlay.
class BattleStat : public BattleSystem {
 public:
  int32_t CollectEntityIndexEntityCount() const;
  int32_t CollectEntityIndexNodeCount() const;
  int32_t LoopTimerCount() const;
};

// A named physics layer whose id the host gives on first use; cached for the life of the process.
class BattleLayerCache {
 public:
  // Stores the name and nothing else, so static instances can be constructed before any driver is
  // registered.
  explicit BattleLayerCache(const char* name) : m_name(name) {}
  int32_t LayerId();
  int32_t LayerMask();

  const std::string m_name;

 private:
  void Load();

  // Lets several threads ask for the layer at once: one runs Load, the others wait and then read
  // the finished values.
  std::once_flag m_once;
  std::atomic<bool> m_cached = false;
  int32_t m_layerId = 0;
  int32_t m_layerMask = 0;
};

// These accessors return layer ids, not masks. For a layer with id 9 the mask is 512; passing the
// 9 itself as a mask would select bits 0 and 3 instead.
class BattleLayer {
 public:
  static int32_t WalkerLayer() { return m_ColliderWalk.LayerId(); }
  static int32_t BounderLayer() { return m_ColliderBoundary.LayerId(); }
  static int32_t ColliderSceneBoxLayer() { return m_colliderSceneBox.LayerId(); }
  static int32_t ColliderSceneWater() { return m_colliderSceneWater.LayerId(); }
  static int32_t ActorAtkLayer() { return m_actorAtk.LayerId(); }
  static int32_t ActorDefLayer() { return m_actorDef.LayerId(); }
  static int32_t ColliderAtkBox() { return m_colliderAtkBox.LayerId(); }
  static int32_t ColliderDefBox() { return m_colliderDefBox.LayerId(); }

  static inline BattleLayerCache m_ColliderWalk{"Collider_Walk"};
  static inline BattleLayerCache m_ColliderBoundary{"Collider_Boundary"};
  static inline BattleLayerCache m_colliderSceneBox{"Collider_Scene_Box"};
  static inline BattleLayerCache m_colliderSceneWater{"Collider_Scene_Water"};
  static inline BattleLayerCache m_colliderCollectItem{"Collider_Collect_Item"};
  static inline BattleLayerCache m_actorNone{"Actor_None"};
  static inline BattleLayerCache m_actorAtk{"Actor_Atk"};
  static inline BattleLayerCache m_actorDef{"Actor_Def"};
  static inline BattleLayerCache m_colliderAtkBox{"Collider_Atk_Box"};
  static inline BattleLayerCache m_colliderDefBox{"Collider_Def_box"};
};

class Battle {
 public:
  explicit Battle(BattleContext& context);
  ~Battle();
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  BattleContext& Context() const { return m_context; }
  bool Create();
  void AddSystem(std::unique_ptr<BattleSystem> system);
  bool CallSystemInit();

  // Chooses the logic from startParam.LevelType. Returns false if no logic can be made or it fails
  // to initialise or start. The input and stepper must outlive their use by the battle, since
  // Destroy still waits on the stepper.
  bool StartLevel(const StartLevelParam& startParam, BattleInput& input, BattleStep& step);
  // The same with a level logic made by the caller (a tool or a test that runs its own rules).
  bool StartLevel(const StartLevelParam& startParam, BattleInput& input, BattleStep& step,
                  std::unique_ptr<BattleLevelLogic> logic);
  // Turns true just before the logic's GameStart and stays true after the battle has ended, until
  // Destroy drops the logic.
  bool IsStartBattle() const { return m_logic != nullptr; }

  void FixedUpdate(uint32_t frameId);
  // Passes the job update on to the systems alone; the logic is not run and CurrFrameId is left as
  // it was.
  void JobUpdate(uint32_t frameId);
  void BattleFinsh(BattleEndReason reason);
  float TimeFloat() const;
  bool Raycast(const TSVector2& origin, FP height, const TSVector2& direction, FP maxDistance, int32_t layerMask,
               TSVector& hitPoint, TSVector& hitNormal);
  void Destroy();

  // Refreshes on each call while the battle runs; once the end has been processed it returns the
  // stored result unchanged.
  BattleRuntimeCheckSnap& GetCurrSnap();
  void RefreshSnap();

  const std::vector<std::unique_ptr<BattleSystem>>& Systems() const { return m_listSystem; }
  BattleStep* GetBattleStep() const { return m_step; }
  BattleLevelLogic* Logic() const { return m_logic.get(); }
  InputCmdDataSet& InputSet() { return m_inputSet; }
  BattleEndReason GetBattleEndReason() const { return m_battleFinshReason; }
  uint32_t CurrFrameId() const { return m_currFrameId; }
  bool HasProcessBattleFin() const { return m_hasProcessBattleFin; }

  // Borrowed from m_listSystem, as is CameraMgr: set by Create and usable only until Destroy.
  BattleGmMgr* GmMgr = nullptr;
  BattleCameraMgr* CameraMgr = nullptr;

 private:
  template <class T>
  T* Add();
  bool DoStartLevel(const StartLevelParam& startParam, std::unique_ptr<BattleLevelLogic> logic);
  void ProcessBattleEnd();

  BattleContext& m_context;
  // Sole owner of the systems. Its order is the update order.
  std::vector<std::unique_ptr<BattleSystem>> m_listSystem;
  BattleLevel* m_battleLevel = nullptr;
  BattleStep* m_step = nullptr;
  std::unique_ptr<BattleLevelLogic> m_logic;
  // Filled by FixedUpdate only when the start parameters ask for recording, and no longer after
  // the end has been processed.
  InputCmdDataSet m_inputSet;
  BattleRuntimeCheckSnap m_snap;
  bool m_needRecordInputSet = false;
  uint32_t m_currFrameId = 0;
  // Reads as time over until BattleFinsh sets it, so it means something only once the battle is
  // finished.
  BattleEndReason m_battleFinshReason = BattleEndReason::Reason_TimeOver;
  bool m_hasProcessBattleFin = false;
  // Never reset: a destroyed battle cannot be torn down again or brought back, and a new one has
  // to be created.
  bool m_destroyed = false;
};

// The kernel's entry facade.
class BattleCoreMgr {
 public:
  static void RegDriver(IBattleCoreDriver* driver);
  static std::unique_ptr<BattleContext> CreateContext(int32_t fps, int32_t randSeed);
  static Battle* CreateBattle(BattleContext& context);
  static void DestroyBattle(Battle* battle);
  static void ClearLevelCache();
  static int32_t GetBattleVersion();
  static bool IsDebugMode() { return false; }
};

}  // namespace BattleCore
