#pragma once

// The client side of a running skill: one record per cast with one visual handle per effect, line effect and sound
// element of its timeline, driven by the kernel through the cast's visual interface.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/skills/SkillElemData.h"
#include "BattleCore/skills/caster/SkillElementHandle.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace BattleCore {
class SkillDispData;
class SkillPlayVisualInterface;
class EntityVisualSkillPlayParam;
}  // namespace BattleCore

namespace LumoGame {

class GameActor;
class SkillPlayDataVisual;
class SkillRepeatVisualMgr;
using BattleCore::SkillElementStatus;

// A shot that reached a target, as the follow-up visuals read it.
class SkillShootTargetDataVisual {
 public:
  SkillShootTargetDataVisual(GameActor* target, bool isMiss, bool isDead, float x, float y, float z);

  GameActor* m_target = nullptr;
  bool m_isMiss = false;
  bool m_isDead = false;
  engine::Vec3 m_inDir{0};
};

// Where and how an effect element places its effect; shared by timeline and follow-up effect handles.
class SkillEffectHandleComm {
 public:
  void Init(const BattleCore::SkillElemEffect& element, float mustLifeTime);
  void Destroy();

  // A variant picked with the presentation's own generator; null when the element has none.
  const BattleCore::SkillEffectInfo* SelectEffectInfo() const;
  float GetEffectTime(const BattleCore::SkillEffectInfo& variant) const;
  static engine::Quat GetCasterRotation(BattleCore::SkillEffectDir dirType, GameActor* caster);
  static engine::Quat GetTargetRotation(BattleCore::SkillEffectDir dirType, GameActor* caster, GameActor* target);

  uint64_t CreateWorldPosEffect(const BattleCore::SkillEffectInfo& variant, const engine::Vec3& position,
                                const engine::Quat& rotation, bool forceCreate) const;
  uint64_t CreateActorFollowEffect(GameActor* actor, const BattleCore::SkillEffectInfo& variant,
                                   const engine::Quat& rotation) const;

  uint64_t CreateCasterWorldEffect(GameActor* caster) const;
  uint64_t CreateCasterFollowEffect(GameActor* caster) const;
  uint64_t CreateCasterCenterEffect(GameActor* caster) const;
  uint64_t CreateMapCenterEffect(GameActor* caster) const;
  uint64_t CreateTranslatePosEffect(GameActor* caster) const;
  uint64_t CreateTargetFollowEffect(GameActor* caster, const SkillShootTargetDataVisual& target) const;
  uint64_t CreateWorldEffect(const engine::Vec3& position, const engine::Vec3& normal, bool forceCreate) const;

  const BattleCore::SkillElemEffect* ElemData() const { return m_elemData; }
  const BattleCore::SkillEffectPosition& PosData() const { return m_posData; }
  const EffectVisualDummyParam& PosDummyParam() const { return m_posDummyParam; }
  size_t EffectInfoCount() const { return m_listEffectInfo.size(); }

 private:
  const BattleCore::SkillElemEffect* m_elemData = nullptr;
  BattleCore::SkillEffectPosition m_posData;
  EffectVisualDummyParam m_posDummyParam;
  float m_mustLifeTime = 0;
  std::vector<const BattleCore::SkillEffectInfo*> m_listEffectInfo;
};

// One visual element of a cast.
class SkillHandleVisual : public lumo::Tracked {
 public:
  explicit SkillHandleVisual(uint32_t handleId) : m_skillHandleGID(handleId) {}
  virtual ~SkillHandleVisual() = default;

  void Init(SkillPlayDataVisual& playData);
  void Start();
  void Stop();
  void Destroy();

  uint32_t m_skillHandleGID = 0;
  SkillElementStatus Status = SkillElementStatus::ELEM_STATUS_INIT;
  GameActor* CasterActor() const;
  uint32_t m_skillId = 0;
  SkillPlayDataVisual* m_playData = nullptr;

 protected:
  virtual void OnInit() {}
  virtual void OnDestroy() {}
  virtual void OnStart(SkillPlayDataVisual& playData) {}
  virtual void OnStop() {}

 private:
  lumo::Ref<GameActor> m_casterActor;
};

template <class T>
class SkillTemplateHandleVisual : public SkillHandleVisual {
 public:
  SkillTemplateHandleVisual(uint32_t handleId, const T& elem) : SkillHandleVisual(handleId), m_elemData(&elem) {}
  const T& ElemData() const { return *m_elemData; }

 protected:
  const T* m_elemData;
};

class SkillEffectHandleVisual : public SkillTemplateHandleVisual<BattleCore::SkillElemEffect> {
 public:
  using SkillTemplateHandleVisual::SkillTemplateHandleVisual;
  const std::vector<uint64_t>& Effects() const { return m_listEffect; }

 protected:
  void OnInit() override;
  void OnDestroy() override;
  void OnStart(SkillPlayDataVisual& playData) override;
  void OnStop() override;

 private:
  SkillEffectHandleComm m_comm;
  std::vector<uint64_t> m_listEffect;
};

class SkillLineEffectHandleVisual : public SkillTemplateHandleVisual<BattleCore::SkillElemLineEffect> {
 public:
  using SkillTemplateHandleVisual::SkillTemplateHandleVisual;
  uint64_t LineEffectId() const { return m_lineEffectId; }
  // The yaw of the caster's facing turned by the element, about the vertical axis.
  static engine::Quat LineLocalRotation(const engine::Vec3& kernelForward, float rotateDegree);

 protected:
  void OnInit() override;
  void OnDestroy() override;
  void OnStart(SkillPlayDataVisual& playData) override;
  void OnStop() override;

 private:
  void EndLine();
  void OnFollowForward();

  uint64_t m_lineEffectId = 0;
  GameTimerPtr m_gameTimer;
  float m_fixedTime = 0.05f;
};

class SkillSoundHandleVisual : public SkillTemplateHandleVisual<BattleCore::SkillElemSound> {
 public:
  using SkillTemplateHandleVisual::SkillTemplateHandleVisual;
  ~SkillSoundHandleVisual() override;
  uint32_t CurSoundGId() const { return m_curSoundGId; }

 protected:
  void OnStart(SkillPlayDataVisual& playData) override;

 private:
  uint32_t m_curSoundGId = 0;
  GameTimerPtr m_gameTimer;
};

// The visual record of one running cast; pooled.
class SkillPlayDataVisual : public IMemPoolObject {
 public:
  void InitFromPool() override;
  void Destroy() override;

  void Create(class SkillCasterVisualCmpt& caster, const BattleCore::EntityVisualSkillPlayParam& param);
  void InitVisualInter(BattleCore::SkillPlayVisualInterface& inter);
  void AddHandle(std::unique_ptr<SkillHandleVisual> handle);
  SkillHandleVisual* FindHandle(uint32_t handleId) const;

  void OnCreateEffectHandle(uint32_t handleId, const BattleCore::SkillElemEffect& elem);
  void OnCreateLineEffectHandle(uint32_t handleId, const BattleCore::SkillElemLineEffect& elem);
  void OnCreateSoundHandle(uint32_t handleId, const BattleCore::SkillElemSound& elem);
  void OnHandleStart(uint32_t handleId);
  void OnHandleStop(uint32_t handleId);
  void OnHandleDestroy(uint32_t handleId);

  uint32_t m_skillGID = 0;
  uint32_t m_skillId = 0;
  int32_t m_skillDispId = 0;
  std::shared_ptr<BattleCore::SkillDispData> m_dispData;
  GameActor* CasterActor() const;
  size_t HandleCount() const { return m_listHandle.size(); }

 private:
  lumo::Ref<GameActor> m_casterActor;
  std::vector<std::unique_ptr<SkillHandleVisual>> m_listHandle;
  // The kernel's callbacks hold this token, so a freed record ignores late calls.
  std::shared_ptr<bool> m_alive;
};

// On every actor that can cast: follows its casts, passes the skill animation to the animator, makes its follow-up
// visual manager and forwards the summon-over event.
class SkillCasterVisualCmpt : public ActorCmptOf<SkillCasterVisualCmpt> {
 public:
  ~SkillCasterVisualCmpt() override;
  size_t PlayCount() const { return m_dictSkillPlay.size(); }
  SkillRepeatVisualMgr* RepeatMgr() const { return m_repeatMgr.get(); }
  SkillPlayDataVisual* FindPlay(uint32_t skillGID) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSkillPlay(int32_t eventId);
  void OnSkillDestroy(int32_t eventId);
  void OnSkillAnimChanged(int32_t eventId);
  void OnSkillAnimScaleChanged(int32_t eventId);
  void OnCreateRepeatMgr(int32_t eventId);
  void OnPlayerSummon(int32_t eventId);

  std::unordered_map<uint32_t, std::unique_ptr<SkillPlayDataVisual>> m_dictSkillPlay;
  std::unique_ptr<SkillRepeatVisualMgr> m_repeatMgr;
};

}  // namespace LumoGame
