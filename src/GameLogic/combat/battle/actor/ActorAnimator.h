#pragma once

// The animation of an actor's body, mount and wings: one set of parameters reaching every animator of the actor
// and surviving model reloads; and the sprite-frame variant for monsters drawn as frame sequences.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/render/SpriteRenderer.h"
#include "GameBase/view/ActorViewAgents.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"

namespace LumoGame {

// The ids of the animation parameters the presentation sets.
struct AnimatorParamDefine {
  static int32_t Moving();
  static int32_t SkillIndex();
  static int32_t ImpactId();
  static int32_t Death();
  static int32_t MoveSpeed();
  static int32_t SkillSpeed();
  static int32_t Show();
  static int32_t Appear();
  static int32_t UIIdleIdx();
  static int32_t Mount();
  static int32_t MountIndex();
};

class ActorAnimator : public ActorCmptOf<ActorAnimator> {
 public:
  engine::Animator* MainAnimator() const { return m_mainAnimator.Get(); }
  bool WeaponHasAnim() const { return false; }

  virtual void OnModelShow(int32_t type);
  virtual void OnModelDestroy(int32_t type);
  virtual void ReBind();
  // Takes the animator of the mount or wing object now shown and brings it to the actor's parameters.
  void ReBindHorseAnim();
  void ReBindWingAnim();
  virtual void SetBool(int32_t id, bool value);
  virtual void SetInteger(int32_t id, int32_t value);
  virtual void SetFloat(int32_t id, float value);
  virtual void OnInit() {}
  void SetLayerWeight(int32_t layer, int32_t weight) { m_agent.SetLayerWeight(layer, weight); }
  // Clip events (the event's int value): 2 a footstep, 3 the end of a hit reaction.
  void OnAnimEventHandle(int32_t eventId);
  // The footstep sound for a random value in [0, 100): one sound never plays more than three times in a row.
  int32_t NextStepSound(int32_t randomValue);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void SetMainAnimator(engine::Animator* animator);

  ActorAnimatorAgent m_agent;

 private:
  void SetSideAnimator(lumo::Ref<engine::Animator>& slot, engine::Node* obj);
  void OnClipEvent(const engine::AnimationEvent& event);
  void PlayStepSound();

  lumo::Ref<engine::Animator> m_mainAnimator;
  int m_mainEventId = -1;
  lumo::Ref<engine::Animator> m_horseAnimator;
  lumo::Ref<engine::Animator> m_wingAnimator;
  bool m_lastRandomVal = false;
  int32_t m_soundEffCnt = 0;
  int32_t m_soundEffCntMax = 3;
};

// The named sprite sequences of one kind of frame-animated monster, read from its frame clips.
class MonsterFrameSprites {
 public:
  const std::vector<engine::SpritePtr>* GetSpriteList(const std::string& name) const;
  bool IsLoop(const std::string& name) const { return name == "run" || name == "idle"; }
  void Add(const std::string& name, std::vector<engine::SpritePtr> sprites) { m_lists[name] = std::move(sprites); }

 private:
  std::unordered_map<std::string, std::vector<engine::SpritePtr>> m_lists;
};

class FrameSpriteManager : public BaseLogicSys<FrameSpriteManager> {
 public:
  bool OnInit() override { return true; }
  // Loads the pool from its frame-clip description on first use; null when there is none.
  MonsterFrameSprites* GeFrameSpritePool(const std::string& name);
  void AddPool(const std::string& name, std::unique_ptr<MonsterFrameSprites> pool);

 private:
  std::unordered_map<std::string, std::unique_ptr<MonsterFrameSprites>> m_monsters;
};

class FrameAnimator;

// Maps the animation parameters to sequence names.
class FrameAnimatorAgent {
 public:
  static const std::vector<std::string>& AnimationNameList();

  void SetBool(int32_t id, bool value, bool save);
  void SetInteger(int32_t id, int32_t value, bool save);
  void SetFloat(int32_t id, float value, bool save);
  void BindFrameAnimator(FrameAnimator* animator);
  void SetFirstFrame();
  void RecoveryAnimator(FrameAnimator* animator);
  void ReBindAnimator(FrameAnimator* animator);
  void PlayAction(const std::string& name);

 private:
  FrameAnimator* m_frameAnimator = nullptr;
  bool m_paramMoving = false;
  int32_t m_paramSkillIndex = 0;
  int32_t m_paramImpactId = 0;
  bool m_paramDeath = false;
  bool m_paramAppear = false;
  std::vector<std::pair<int32_t, bool>> m_boolMap;
  std::vector<std::pair<int32_t, int32_t>> m_intMap;
  std::vector<std::pair<int32_t, float>> m_floatMap;
};

class FrameAnimator : public ActorAnimator {
 public:
  static constexpr float kTickInterval = 0.0575f;
  static constexpr float kFrameInterval = 0.115f;

  void OnInit() override;
  void OnModelShow(int32_t type) override;
  void ReBind() override;
  void SetBool(int32_t id, bool value) override;
  void SetInteger(int32_t id, int32_t value) override;
  void SetFloat(int32_t id, float value) override;

  void PlayAnimation(const std::string& name);
  void BindSpriteRenderer(engine::SpriteRenderer* renderer);
  void SetSpriteRenderer(const engine::SpritePtr& sprite);
  void UpdateTimer();
  void NextFrame();
  void Reset() { m_currentFrameIndex = 0; }

  const std::string& CurAnimationName() const { return m_curAnimationName; }
  int32_t CurrentFrameIndex() const { return m_currentFrameIndex; }
  bool Enabled() const { return m_enabled; }

  std::string FrameConfigFile;
  float SpeedScale = 1;
  std::function<void()> FinishEvent;

 protected:
  void OnDestroy() override;

 private:
  bool m_enabled = false;
  bool m_isBackward = false;
  std::string m_curAnimationName;
  GameTimerPtr m_gameTimer;
  std::vector<engine::SpritePtr> m_curSpriteList;
  FrameAnimatorAgent m_frameAgent;
  bool m_isLoop = false;
  lumo::Ref<engine::SpriteRenderer> m_spriteRenderer;
  int32_t m_currentFrameIndex = 0;
  float m_prevFrameTime = 0;
};

}  // namespace LumoGame
