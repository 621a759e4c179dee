#pragma once

// The transient effects of a battle that are not part of an actor's model: hit sparks, skill, buff, birth and
// death effects, collectible effects, rings and laser lines. A caller asks for an effect by the template path and
// a placement, gets a 64-bit id at once, and the system loads, places and frees the effect. Live effects of each
// kind are capped so that crowded fights stay cheap.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class Node;
}
namespace BattleCore {
enum class SkillEffectSortlayer : int32_t;
}

namespace LumoGame {

class EffectPos;
class EffectSys;
class ILineRenderController;
using BattleCore::SkillEffectSortlayer;

enum class EffectNumLimitType : int32_t {
  NotLimit = 0,
  HitEffect = 1,
  SkillEffect = 2,
  CollectEffect = 3,
  CollectSuccEffect = 4,
  DeadEffect = 5,
  BronEffect = 6,
  LineSkillEffect = 7,
  MaxEnumCnt = 8,
};

enum class EffectObjectType : int32_t { WorldPosType = 0, FollowType = 1, ConnectionType = 2, LineRender = 3 };

// How one create call is limited. A null parameter means no limit.
class EffectNumLimitParam {
 public:
  bool ForceCreate = false;
  EffectNumLimitType LimitType = EffectNumLimitType::NotLimit;

  // A scratch record that a caller fills right before each create call.
  static EffectNumLimitParam* GetTempNumLimitParam();
  static const EffectNumLimitParam* GetNoNumLimitParam();
};

// The cap on live effects of each kind and the live counts.
class EffectNumLimitCtrl {
 public:
  // The hit and skill caps come from the battle's global parameters.
  EffectNumLimitCtrl();

  void AddCnt(EffectNumLimitType kind);
  void DecCnt(EffectNumLimitType kind);
  // One more effect of the kind may be created.
  bool CheckCnt(EffectNumLimitType kind) const;
  int32_t GetEffectLimitCnt(EffectNumLimitType kind) const;
  // The live count of a kind; 0 when none was ever counted.
  int32_t GetCnt(EffectNumLimitType kind) const;

 private:
  std::array<int32_t, static_cast<size_t>(EffectNumLimitType::MaxEnumCnt)> m_effectNumLimitCnt{};
  std::unordered_map<int32_t, int32_t> m_effectNumRecord;
};

// One effect: a pooled holder object under the effect root that carries the pose, and the loaded template under it.
class EffectObject : public IMemPoolObject {
 public:
  void InitFromPool() override;
  void Destroy() override;

  void LateUpdate();
  void SetDuration(float seconds) { m_durTime = seconds; }
  void SetDelayShowTime(float seconds) { m_delayShowTime = seconds; }
  void SetDelayDestroyTime(float seconds) { m_delayDestroyTime = seconds; }
  bool DontDestroyOnLoad() const { return m_dontDestroyOnLoad; }
  void SetDontDestroyOnLoad(bool keep) { m_dontDestroyOnLoad = keep; }
  // Marks the effect for freeing when it has a positive duration and no destruction was asked yet.
  void MarkDurEffectToDestroy();
  const std::string& GetEffectName() const { return m_effectPath; }

  const engine::Quat& followLocalRot() const { return m_followLocalRot; }
  void SetFollowLocalRot(const engine::Quat& rot) { m_followLocalRot = rot; }

  uint64_t EffectId() const { return m_effectId; }
  engine::Transform* Holder() const;
  engine::Node* EffectGo() const { return m_effectGo.Get(); }
  EffectObjectType EffectType() const { return m_effectType; }
  EffectNumLimitType NumLimitType = EffectNumLimitType::NotLimit;
  bool IsVisible() const { return m_visible; }
  bool IsLoaded() const { return m_isLoadEffect; }
  bool IsMarkedToDestroy() const { return m_destroy; }
  bool IsDelayDestroying() const { return m_delayDestroy; }

 private:
  friend class EffectSys;

  struct WorldArgs {
    engine::Vec3 position{0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 scale{1};
  };
  struct FollowArgs {
    EffectObjectType type = EffectObjectType::FollowType;
    std::string path;
    EffectPos* pos = nullptr;
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 scale{1};
    bool syncRot = false;
    int32_t colliderLayerMask = 0;
    int32_t colliderCount = 0;
    float lineMaxDist = 0;
  };

  void CreateWorld(const std::string& path, const WorldArgs& args, SkillEffectSortlayer sortlayer);
  void CreateFollow(const FollowArgs& args, SkillEffectSortlayer sortlayer);
  void BeginCreate(const std::string& path, SkillEffectSortlayer sortlayer, EffectObjectType type);
  void LoadEffect(const std::string& path);
  void OnEffectLoaded(engine::Node* go);
  void SetEffectGo(engine::Node* go);
  void ApplyVisible();
  void SetEffectActive(bool active);
  void FollowUpdate();
  void LineUpdate();
  void FreeEffectGo();

  EffectSys* m_owner = nullptr;
  lumo::Ref<engine::Node> m_trans;  // the holder
  uint64_t m_effectId = 0;
  std::string m_effectPath;
  bool m_dontDestroyOnLoad = false;
  float m_durTime = 5;
  float m_createTime = 0;
  float m_delayDestroyTime = 0;
  float m_delayShowTime = 0;
  EffectObjectType m_effectType = EffectObjectType::WorldPosType;
  SkillEffectSortlayer m_sortlayer{};  // over the actors
  EffectPos* m_followPos = nullptr;
  engine::Quat m_followLocalRot{1, 0, 0, 0};
  bool m_syncRotation = false;
  ILineRenderController* m_lineRender = nullptr;
  float m_lineMaxDistance = 0;
  int32_t m_lineColliderLayer = 0;
  int32_t m_lineColliderCount = 0;
  bool m_destroy = false;
  bool m_delayDestroy = false;
  BAsyncOper m_oper;
  bool m_isLoadEffect = false;
  lumo::Ref<engine::Node> m_effectGo;
  bool m_effectActive = true;
  bool m_created = false;
  bool m_visible = true;
  float m_waitVisibleTime = 0;
};

class EffectSys : public BaseLogicSys<EffectSys> {
 public:
  EffectSys();
  ~EffectSys() override;

  bool OnInit() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  // Follow effects. The local rotation is the look rotation of `forward`.
  uint64_t CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Vec3& forward, float scale,
                                 float duration, float delayDestroy, bool syncRot, SkillEffectSortlayer sortlayer,
                                 const EffectNumLimitParam* limit, bool dontDestroyOnLoad = false);
  uint64_t CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot, float scale,
                                 float duration, float delayDestroy, bool syncRot, SkillEffectSortlayer sortlayer,
                                 const EffectNumLimitParam* limit, bool dontDestroyOnLoad = false);
  uint64_t CreateFollowingEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot, float scaleX,
                                 float scaleY, float scaleZ, float duration, float delayDestroy, bool syncRot,
                                 SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                 bool dontDestroyOnLoad = false);

  // World effects, placed once.
  uint64_t CreateWorldPosEffect(const std::string& path, const engine::Vec3& position, const engine::Vec3& forward,
                                float scale, float duration, SkillEffectSortlayer sortlayer, float delayDestroy,
                                const EffectNumLimitParam* limit, float delayShowTime = 0);
  // The root sits at the origin with no rotation, so a world and a local rotation give the same pose.
  uint64_t CreateWorldPosEffect(const std::string& path, const engine::Vec3& position, const engine::Quat& rotation,
                                float scale, float duration, SkillEffectSortlayer sortlayer, float delayDestroy,
                                const EffectNumLimitParam* limit, float delayShowTime, bool WordlRot);
  uint64_t CreateWorldPosEffect(const std::string& path, const engine::Vec3& position, const engine::Quat& rotation,
                                float scaleX, float scaleY, float scaleZ, float duration, float delayDestroy,
                                SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                float delayShowTime = 0);

  // Line effects: a ray from the followed position that reflects on the given physics layers.
  uint64_t CreateLineRenderEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot, float scale,
                                  float duration, float delayDestroy, bool syncRot, int32_t colliderLayerMask,
                                  int32_t colliderCount, float lineMaxDist, SkillEffectSortlayer sortlayer,
                                  const EffectNumLimitParam* limit, bool dontDestroyOnLoad = false);
  uint64_t CreateLineRenderEffect(const std::string& path, EffectPos* pos, const engine::Quat& localRot, float scaleX,
                                  float scaleY, float scaleZ, float duration, float delayDestroy, bool syncRot,
                                  int32_t colliderLayerMask, int32_t colliderCount, float lineMaxDist,
                                  SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit,
                                  bool dontDestroyOnLoad = false);

  EffectObject* GetEffectObject(uint64_t effectId) const;
  // Ids not in the map are ignored. Without `force` the effect lives on for its delay-destroy time.
  void DestroyEffect(uint64_t effectId, bool force);
  void DelayDestroyEffect(uint64_t effectId);
  void DelayDestroyEffect(EffectObject& effect);
  // Marks every effect with a positive duration and no destruction asked yet; the level calls it when left.
  void ClearDurEffect();
  uint64_t AllocEffectId() { return m_nextEffectId++; }

  EffectNumLimitCtrl& NumLimitCtrl() { return m_numLimitCtrl; }
  engine::Transform* EffectRoot() const;
  size_t LiveEffectCount() const { return m_listAllEffect.size(); }
  size_t FreeHolderCount() const { return m_listEffectTransPool.size(); }

  engine::Node& AllocEffectGo();
  void FreeEffectGo(engine::Node& holder);

 private:
  uint64_t CreateWorld(const std::string& path, const EffectObject::WorldArgs& args, float duration, float delayDestroy,
                       float delayShowTime, SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit);
  uint64_t CreateFollow(const EffectObject::FollowArgs& args, float duration, float delayDestroy,
                        SkillEffectSortlayer sortlayer, const EffectNumLimitParam* limit, bool dontDestroyOnLoad);
  bool CanCreate(const std::string& path, const EffectNumLimitParam* limit) const;
  EffectObject& CreateEffectObject(EffectNumLimitType kind);
  void FreeEffectObejct(size_t index);
  void EnsureRoot();

  std::unordered_map<uint64_t, EffectObject*, UlongEqualityComparer> m_allEffect;
  std::vector<std::unique_ptr<EffectObject>> m_listAllEffect;
  uint64_t m_nextEffectId = 1;
  std::vector<lumo::Ref<engine::Node>> m_listEffectTransPool;
  lumo::Ref<engine::Node> m_effectRoot;
  EffectNumLimitCtrl m_numLimitCtrl;
};

}  // namespace LumoGame
