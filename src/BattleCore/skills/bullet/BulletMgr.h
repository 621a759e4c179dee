#pragma once

// The battle's live bullets: creation for the skill handles, the per-frame update with the slow-down of bullets
// aimed at the players, swap-removal, delayed destruction and forced destruction of one caster's skill.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/skills/bullet/Bullet.h"
#include "BattleCore/skills/bullet/BulletParams.h"
#include "Support/Callback.h"

namespace BattleCore {

class FlyBullet;
class LightChainBullet;
class RayBullet;
class ShootPointBullet;

using CreateBulletCallBack = lumo::Callback<void(SkillBulletType, Bullet*)>;

struct ForceDestroySkillBulletData {
  uint32_t ActorId = 0;
  uint32_t SkillId = 0;
  bool CanClear = false;
};

// Requests to end every bullet of one caster's skill; a request that met a bullet in a frame is dropped after it.
class ForceDestroySkillBulletDataMgr {
 public:
  void AddData(uint32_t actorId, uint32_t skillId);
  bool CheckDataExist(uint32_t actorId, uint32_t skillId) const;
  void SetDataStateToClear(uint32_t actorId, uint32_t skillId);
  void ClearNeedClearData();
  void RemoveData(uint32_t actorId, uint32_t skillId);
  void Destroy();
  size_t Count() const { return m_dataList.size(); }

 private:
  static uint64_t Key(uint32_t actorId, uint32_t skillId) { return (uint64_t{actorId} << 32) | skillId; }

  std::unordered_map<uint64_t, ForceDestroySkillBulletData*> m_dictData;
  std::vector<std::unique_ptr<ForceDestroySkillBulletData>> m_dataList;
};

struct BulletFactory {
  static std::unique_ptr<FlyBullet> CreateFlyBulletObejct(BattleContext& context);
  static std::unique_ptr<ShootPointBullet> CreateShootPointBulletObject(BattleContext& context);
  static std::unique_ptr<RayBullet> CreateRayBulletObject(BattleContext& context);
  static std::unique_ptr<LightChainBullet> CreateLightChainBullet(BattleContext& context);
};

class BulletMgr : public BattleSystem {
 public:
  // Follow-up bullets made by hits are updated in the frame they are made; a chain deeper than this within one
  // frame can only be a cycle of follow-ups, and is cut.
  static constexpr int32_t kMaxFollowUpDepth = 32;

  BulletMgr();
  ~BulletMgr() override;

  void FixedUpdate() override;
  void OnDestroy() override;

  CreateBulletBaseParam CreateBaseParam(ActorEntity* caster, uint32_t skillId,
                                        std::span<const SkillAttrDamageData> damageAttr);
  SkillRepeatMgr* GetRepeatMgr(const CreateBulletBaseParam& baseParam) const;
  void CreateFlyBullet(const CreateBulletBaseParam& baseParam, const CreatFlyBulletParam& flyParam,
                       const CreateBulletCallBack& callback = {});
  void CreateRayBullet(const CreateBulletBaseParam& baseParam, const CreateRayBulletParam& rayParam,
                       const CreateBulletCallBack& callback = {});
  // A point attached to the target.
  ShootPointBullet* CreateShootPointBullet(const CreateBulletBaseParam& baseParam,
                                           std::shared_ptr<const SkillElemShootPoint> elemData, ActorEntity* target,
                                           SkillShootPointNumLimit* sharedLimit, FP damageRatio, FP fiveDamageRatio);
  // A free point in the world; both ratios 1.
  ShootPointBullet* CreateShootPointBullet(const CreateBulletBaseParam& baseParam,
                                           std::shared_ptr<const SkillElemShootPoint> elemData, const TSVector& initPos,
                                           const TSVector& initForward, SkillShootPointNumLimit* sharedLimit);
  void CreateLightChainBullet(const CreateBulletBaseParam& baseParam, const CreatLightChainBulletParam& lightParam);

  // Ends a bound point unless the pooled object has been reused since bindSeq was taken.
  void DestroyBindShootPointBullet(ShootPointBullet* bullet, uint32_t bindSeq);
  void DestoryBindNormalBullet(Bullet* bullet);
  // Every fly bullet aimed at the side stops and ends at its next update.
  void ClearFlyBulletBySide(ActorEntitySide side);
  void ForceDestroySkillBullet(uint32_t actorId, uint32_t skillId);
  void RemoveForceDestroySkillBullet(uint32_t actorId, uint32_t skillId);
  void ClearBullet();
  const std::vector<std::unique_ptr<Bullet>>& GetBulletsForDebug() const { return m_listBullet; }
  // Called by a parked bullet's timer.
  void OnBulletDelayDestroyed(Bullet& bullet);

  std::vector<std::unique_ptr<Bullet>> m_listBullet;
  std::vector<std::unique_ptr<Bullet>> m_listDelayDestroy;
  ForceDestroySkillBulletDataMgr m_destroySkillBulletDataMgr;

 private:
  bool HasLiveRepeatMgr(const CreateBulletBaseParam& baseParam) const;
  // The repeat manager test, then the follow-up depth bound.
  bool CanCreate(const CreateBulletBaseParam& baseParam) const;
  ShootPointBullet* DoCreateShootPointBullet(const CreateBulletBaseParam& baseParam, CreateShootPointBulletParam param,
                                             FP damageRatio, FP fiveDamageRatio);
  template <class T, class P>
  T* AddCreated(std::unique_ptr<T> bullet, const CreateBulletBaseParam& baseParam, const P& param);
  FP SlowedStep(FP dt) const;
  void DoDestroyBullet(std::unique_ptr<Bullet> bullet);
  void FlushVisuals();

  int32_t m_updatingDepth = -1;  // the depth of the bullet being updated; -1 outside the update pass
};

}  // namespace BattleCore
