#pragma once

// What an actor's buffs look like: looping effects on attach points (or on the top UI layer) while a buff lasts,
// an end effect when it goes, a trigger effect when it fires, the tint of the newest high-lighted buff, and the
// visual side of the kernel's buff states (invisibility).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "Support/Ref.h"

namespace ResDef {
struct BuffVisualConfig;
struct BuffEffectDef;
}  // namespace ResDef
namespace BattleCore {
class BufferItem;
}

namespace LumoGame {

class GameActor;

// The tint of a buff, red, green and blue on a 0-255 scale.
class BuffVisualHighLightData {
 public:
  engine::Vec3 m_color{0};
};

class BuffVisualItem : public IMemPoolObject {
 public:
  void InitFromPool() override;
  void Destroy() override;

  void Init(int32_t buffId, GameActor* actor, const ResDef::BuffVisualConfig* config);
  void ReloadBuffEffect();
  void SetVisible(bool visible);
  void PlayTriggerEffect();

  int32_t m_buffID = 0;
  const ResDef::BuffVisualConfig* m_visualConfig = nullptr;
  bool m_visible = true;
  std::vector<uint64_t> m_effectList;
  std::vector<std::string> m_uiEffectList;
  GameActor* OwnActor() const { return m_ownActor.Get(); }

  // A follow effect at the entry's attach point; 0 when refused.
  static uint64_t CreateBuffEffect(GameActor* actor, const ResDef::BuffEffectDef& def, float duration);

 private:
  void ClearEffects();
  void PlayEndEffect();

  lumo::Ref<GameActor> m_ownActor;
};

class BuffVisualCmpt : public ActorCmptOf<BuffVisualCmpt> {
 public:
  ~BuffVisualCmpt() override;

  void OnBuffAdd(BattleCore::BufferItem& item);
  void OnBuffRmv(int32_t buffId);
  void SetAllBuffVisiable(bool visible);
  void OnBuffTriggerEffect(BattleCore::BufferItem& item);
  void AddBuffDispEffect(int32_t buffId);
  void RmvBuffDispEffect(int32_t buffId);
  void RefreshBuffRimEffect();

  const std::vector<std::unique_ptr<BuffVisualItem>>& Items() const { return m_listBuffVisual; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBuffVisualBind(int32_t eventId);
  BuffVisualItem* FindItem(int32_t buffId) const;

  std::vector<std::unique_ptr<BuffVisualItem>> m_listBuffVisual;
  BuffVisualHighLightData m_rimShaderEffect;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class BuffStateVisual {
 public:
  BuffStateVisual(int32_t stateId, GameActor* actor);
  virtual ~BuffStateVisual() = default;

  void Enter(float param);
  void Leave();
  void Destroy() { OnDestroy(); }
  bool IsRunning() const { return m_running; }

 protected:
  virtual void OnEnter(float param) {}
  virtual void OnLeave() {}
  virtual void OnDestroy() {}

  int32_t m_buffStateId = 0;
  bool m_running = false;
  lumo::Ref<GameActor> m_ownActor;
};

// The stun is only tracked.
class BuffStateStunVisual : public BuffStateVisual {
 public:
  using BuffStateVisual::BuffStateVisual;
};

class BuffStateInvisibleVisual : public BuffStateVisual {
 public:
  using BuffStateVisual::BuffStateVisual;

 protected:
  void OnEnter(float param) override;
  void OnLeave() override;
};

class BuffStateData : public IMemPoolObject {
 public:
  static constexpr int32_t kStateCount = 20;
  void InitFromPool() override;
  void Destroy() override;

  std::array<std::unique_ptr<BuffStateVisual>, kStateCount> m_allState;
  std::array<bool, kStateCount> m_allStateSet{};
};

class BuffStateVisualCmpt : public ActorCmptOf<BuffStateVisualCmpt> {
 public:
  ~BuffStateVisualCmpt() override;
  bool IsStateSet(int32_t stateId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBuffStateChanged(int32_t eventId);
  void SetState(int32_t stateId, float param);
  void ClrState(int32_t stateId);
  void ReleaseData();

  std::unique_ptr<BuffStateData> m_buffStateData;
};

}  // namespace LumoGame
