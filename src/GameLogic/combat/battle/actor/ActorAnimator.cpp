/*
 * Keeps an actor's animation in step with its parameters while its models come and go. Model
 * events tell ActorAnimator which body, mount or wing animator to hand to its agent, and the Set
 * calls go through that agent; clip events of the body come back as step and impact events.
 * FrameAnimator takes the same calls for sprite-drawn monsters: its own agent remembers the values
 * and turns some of them into sequence names, FrameSpriteManager supplies the sprites, and a loop
 * timer advances the frames. That agent must be bound before a parameter can start a sequence.
 */
#include "GameLogic/combat/battle/actor/ActorAnimator.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr int32_t kAnimEventStep = 2;
constexpr int32_t kAnimEventImpactEnd = 3;
constexpr int32_t kSysSoundMoveA = 289;
constexpr int32_t kSysSoundMoveB = 290;

// Updates an id in place or appends it, so an id occurs once and the entries stay in the order in
// which the ids were first set. RecoveryAnimator replays them in that order.
template <class V>
void Remember(std::vector<std::pair<int32_t, V>>& cache, int32_t id, V value) {
  for (auto& [key, old] : cache) {
    if (key == id) {
      old = value;
      return;
    }
  }
  cache.emplace_back(id, value);
}

int32_t Hash(const char* name) { return engine::Animator::StringToHash(name); }

}  // namespace

// The parameter name is turned into a string and hashed on the first call, so Moving() yields the
// hash of "Moving". Renaming a method here changes the id that is sent to the animators.
#define LUMO_ANIM_PARAM(Name)              \
  int32_t AnimatorParamDefine::Name() {    \
    static const int32_t id = Hash(#Name); \
    return id;                             \
  }
LUMO_ANIM_PARAM(Moving)
LUMO_ANIM_PARAM(SkillIndex)
LUMO_ANIM_PARAM(ImpactId)
LUMO_ANIM_PARAM(Death)
LUMO_ANIM_PARAM(MoveSpeed)
LUMO_ANIM_PARAM(SkillSpeed)
LUMO_ANIM_PARAM(Show)
LUMO_ANIM_PARAM(Appear)
LUMO_ANIM_PARAM(UIIdleIdx)
LUMO_ANIM_PARAM(Mount)
LUMO_ANIM_PARAM(MountIndex)
#undef LUMO_ANIM_PARAM

// --- ActorAnimator ---

void ActorAnimator::Awake() {
  // Both handlers are virtual, so a FrameAnimator registered through this base method receives the
  // events in its own override.
  AddEventListener(ActorEventType::ModelShow, lumo::Callback<void(int32_t)>(this, &ActorAnimator::OnModelShow));
  AddEventListener(ActorEventType::ModelDestroy, lumo::Callback<void(int32_t)>(this, &ActorAnimator::OnModelDestroy));
}

void ActorAnimator::SetMainAnimator(engine::Animator* animator) {
  // Setting the same animator again changes nothing, which keeps the clip listener from being
  // registered twice.
  if (m_mainAnimator.Get() == animator) return;
  if (m_mainAnimator) {
    // The listener captures this, so it has to leave the old animator before the reference and its
    // event id are overwritten.
    m_mainAnimator->RemoveEventListener(m_mainEventId);
    m_agent.RmvAnimator(m_mainAnimator.Get());
  }
  m_mainAnimator = animator;
  if (!animator) return;
  m_mainEventId = animator->AddEventListener(
      engine::Animator::EventListener(this, [this](const engine::AnimationEvent& e) { OnClipEvent(e); }));
  m_agent.AddAnimator(animator);
  // The new animator starts without the actor's state; binding it once it is in the agent brings
  // it to the current parameters.
  ReBind();
}

void ActorAnimator::SetSideAnimator(lumo::Ref<engine::Animator>& slot, engine::Node* obj) {
  // The old animator leaves the agent before the slot is overwritten. A null node, or one without
  // an animator, leaves the slot empty and adds nothing.
  if (slot) m_agent.RmvAnimator(slot.Get());
  slot = obj ? obj->GetComponent<engine::Animator>() : nullptr;
  if (!slot) return;
  m_agent.AddAnimator(slot.Get());
  m_agent.ReBindAnimator(slot.Get());
}

void ActorAnimator::OnModelShow(int32_t type) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->Display()) return;
  engine::Node* obj = actor->Display()->GetModelGo(static_cast<ModelType>(type));
  switch (static_cast<ModelType>(type)) {
    case ModelType::MainModelType: {
      engine::Animator* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
      if (animator) animator->SetLogWarnings(false);
      SetMainAnimator(animator);
      m_agent.RecoveryAnimator(animator);
      break;
    }
    case ModelType::HorseModelType:
      ReBindHorseAnim();
      break;
    case ModelType::WingModelType:
      ReBindWingAnim();
      break;
    default:
      break;
  }
}

void ActorAnimator::ReBindHorseAnim() {
  GameActor* actor = OwnActor();
  engine::Node* obj = actor && actor->Display() ? actor->Display()->GetModelGo(ModelType::HorseModelType) : nullptr;
  // With no mount node to be found the slot keeps what it had; emptying it is left to
  // OnModelDestroy.
  if (obj) SetSideAnimator(m_horseAnimator, obj);
}

void ActorAnimator::ReBindWingAnim() {
  GameActor* actor = OwnActor();
  engine::Node* obj = actor && actor->Display() ? actor->Display()->GetModelGo(ModelType::WingModelType) : nullptr;
  if (obj) SetSideAnimator(m_wingAnimator, obj);
}

void ActorAnimator::OnModelDestroy(int32_t type) {
  switch (static_cast<ModelType>(type)) {
    case ModelType::WingModelType:
      m_wingAnimator = nullptr;
      break;
    case ModelType::HorseModelType:
      m_horseAnimator = nullptr;
      break;
    case ModelType::MainModelType:
      // Passing null goes through the full detach, so the clip listener is removed as well as the
      // reference.
      SetMainAnimator(nullptr);
      break;
    default:
      break;
  }
}

void ActorAnimator::OnDestroy() {
  SetMainAnimator(nullptr);
  m_horseAnimator = nullptr;
  m_wingAnimator = nullptr;
  m_agent.ClearAnimator();
}

void ActorAnimator::ReBind() { m_agent.ReBindAnimator(m_mainAnimator.Get()); }
void ActorAnimator::SetBool(int32_t id, bool value) { m_agent.SetBool(id, value); }
void ActorAnimator::SetInteger(int32_t id, int32_t value) { m_agent.SetInteger(id, value); }
void ActorAnimator::SetFloat(int32_t id, float value) { m_agent.SetFloat(id, value); }

void ActorAnimator::OnClipEvent(const engine::AnimationEvent& event) { OnAnimEventHandle(event.intValue); }

void ActorAnimator::OnAnimEventHandle(int32_t eventId) {
  GameActor* actor = OwnActor();
  if (!actor) return;
  if (eventId == kAnimEventStep) {
    ActorEventHelper::SendAnimRun(*actor);
    // The step event goes out for every actor, but only the controlled one is heard.
    if (actor->IsCtrlActor()) PlayStepSound();
  } else if (eventId == kAnimEventImpactEnd) {
    ActorEventHelper::SendAnimImpactEnd(*actor);
  }
}

int32_t ActorAnimator::NextStepSound(int32_t randomValue) {
  // Values 0 to 50 choose one sound and 51 to 99 the other, so the split is very slightly uneven.
  bool choice = randomValue > 50;
  if (choice != m_lastRandomVal) {
    m_lastRandomVal = choice;
    m_soundEffCnt = 0;
  } else {
    ++m_soundEffCnt;
  }
  // The count is 0 on the first play after a change, so the fourth equal choice is turned round.
  // After a switch to the first sound by 60, the values 70 and 80 repeat it with counts 1 and 2;
  // 90 makes the count 3, plays the other sound and starts again from 0.
  if (m_soundEffCnt >= m_soundEffCntMax) {
    choice = !choice;
    m_lastRandomVal = choice;
    m_soundEffCnt = 0;
  }
  return choice ? kSysSoundMoveA : kSysSoundMoveB;
}

void ActorAnimator::PlayStepSound() {
  AudioSys::GameMgr().PlayUISoundEffect(NextStepSound(ZavUtil::RandomRangeInt(0, 100)));
}

// --- frame sprites ---

const std::vector<engine::SpritePtr>* MonsterFrameSprites::GetSpriteList(const std::string& name) const {
  auto it = m_lists.find(name);
  return it == m_lists.end() ? nullptr : &it->second;
}

void FrameSpriteManager::AddPool(const std::string& name, std::unique_ptr<MonsterFrameSprites> pool) {
  // The manager owns the pool. Replacing a name frees its former pool, so pointers got earlier for
  // that name must not be kept; PlayAnimation copies its sprite list and is not affected.
  m_monsters[name] = std::move(pool);
}

MonsterFrameSprites* FrameSpriteManager::GeFrameSpritePool(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = m_monsters.find(name);
  if (it != m_monsters.end()) return it->second.get();
  std::unique_ptr<MonsterFrameSprites> pool;
  try {
    // The clips are fetched before the pool is made, so a description that fails to load leaves
    // the pool null and callers simply show nothing.
    auto clips = engine::ContentLibrary::Default().FrameClips(name);
    pool = std::make_unique<MonsterFrameSprites>();
    for (const auto& [clipName, clip] : *clips) pool->Add(clipName, clip->frames);
  } catch (const std::exception& e) {
    ZLogger::Warning("frame sprites {0} do not load: {1}", name, e.what());
  }
  // The raw pointer is taken before the move, which empties the local owner.
  MonsterFrameSprites* raw = pool.get();
  m_monsters[name] = std::move(pool);  // a missing pool is not looked for again
  return raw;
}

// --- FrameAnimatorAgent ---

const std::vector<std::string>& FrameAnimatorAgent::AnimationNameList() {
  static const std::vector<std::string> names = {"appear", "death",  "idle",   "run",    "behit",
                                                 "skill1", "skill2", "skill3", "skill4", "skill_prepare_loop"};
  return names;
}

void FrameAnimatorAgent::SetInteger(int32_t id, int32_t value, bool save) {
  if (id == AnimatorParamDefine::SkillIndex()) {
    m_paramSkillIndex = value;
    // A moving monster keeps its run sequence: the new index is stored but starts nothing.
    // Otherwise 2 plays "skill2" and 0 goes back to "idle".
    if (!m_paramMoving) PlayAction(value != 0 ? lumo::Format("skill{0}", value) : "idle");
  } else if (id == AnimatorParamDefine::ImpactId()) {
    m_paramImpactId = value;
    if (value == 1) PlayAction("behit");
  }
  if (save) Remember(m_intMap, id, value);
}

void FrameAnimatorAgent::SetBool(int32_t id, bool value, bool save) {
  if (id == AnimatorParamDefine::Moving()) {
    m_paramMoving = value;
    // Only the start of movement picks a sequence here; clearing the flag lets later skill indices
    // play again.
    if (value) PlayAction("run");
  } else if (id == AnimatorParamDefine::Death()) {
    m_paramDeath = value;
    if (value) PlayAction("death");
  } else if (id == AnimatorParamDefine::Appear()) {
    m_paramAppear = value;
    PlayAction(value ? "appear" : "idle");
  }
  if (save) Remember(m_boolMap, id, value);
}

void FrameAnimatorAgent::SetFloat(int32_t id, float value, bool save) {
  if (save) Remember(m_floatMap, id, value);
}

void FrameAnimatorAgent::BindFrameAnimator(FrameAnimator* animator) {
  m_frameAnimator = animator;
  SetFirstFrame();
  if (GameRuntime::IsSkillEditor()) PlayAction("idle");
}

void FrameAnimatorAgent::SetFirstFrame() {
  if (!m_frameAnimator) return;
  // Gives the monster a picture before any parameter has started a sequence, with the idle sprites
  // preferred.
  MonsterFrameSprites* pool = FrameSpriteManager::Instance().GeFrameSpritePool(m_frameAnimator->FrameConfigFile);
  if (!pool) return;
  const std::vector<engine::SpritePtr>* candidate = pool->GetSpriteList("idle");
  if (!candidate || candidate->empty()) {
    for (const std::string& name : AnimationNameList()) {
      if (const auto* list = pool->GetSpriteList(name)) candidate = list;
    }
  }
  if (candidate && !candidate->empty()) m_frameAnimator->SetSpriteRenderer(candidate->front());
}

void FrameAnimatorAgent::RecoveryAnimator(FrameAnimator* animator) {
  if (!animator) return;
  // Integers are replayed before booleans, so a remembered run or death starts after the skill or
  // idle sequence and replaces it. Passing false for save keeps the replay from writing to the
  // caches.
  for (const auto& [id, value] : std::vector(m_intMap)) SetInteger(id, value, false);
  for (const auto& [id, value] : std::vector(m_boolMap)) SetBool(id, value, false);
}

void FrameAnimatorAgent::ReBindAnimator(FrameAnimator* animator) {
  if (animator) RecoveryAnimator(animator);
}

void FrameAnimatorAgent::PlayAction(const std::string& name) {
  // Before binding there is no animator to play on, so a parameter set that early is only
  // remembered.
  if (m_frameAnimator) m_frameAnimator->PlayAnimation(name);
}

// --- FrameAnimator ---

void FrameAnimator::OnInit() {
  GameActor* actor = OwnActor();
  const ResDef::ModelConfig* body =
      actor && actor->Display() ? actor->Display()->DisplayInfo().BodyModelConfig : nullptr;
  // Without a body row the name is empty, for which the manager returns no pool, and PlayAnimation
  // then does nothing.
  FrameConfigFile = body ? body->FrameConfigFile : std::string();
}

void FrameAnimator::OnModelShow(int32_t type) {
  if (static_cast<ModelType>(type) != ModelType::MainModelType) return;
  GameActor* actor = OwnActor();
  engine::Node* obj = actor && actor->Display() ? actor->Display()->GetModelGo(ModelType::MainModelType) : nullptr;
  if (!obj) return;
  BindSpriteRenderer(obj->GetComponent<engine::SpriteRenderer>());
  // Binding comes first because the replay on the next line plays through the bound animator.
  // Together they let parameters set before the body was loaded take effect.
  m_frameAgent.BindFrameAnimator(this);
  m_frameAgent.RecoveryAnimator(this);
}

void FrameAnimator::BindSpriteRenderer(engine::SpriteRenderer* renderer) {
  if (!renderer) return;
  m_spriteRenderer = renderer;
  // One timer serves the animator for its whole life; a reloaded body only swaps the renderer.
  if (GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "FrameAnimator", kTickInterval,
                                             lumo::Callback<void()>(this, [this] { UpdateTimer(); }));
  }
}

void FrameAnimator::SetSpriteRenderer(const engine::SpritePtr& sprite) {
  if (m_spriteRenderer) m_spriteRenderer->SetSprite(sprite);
}

void FrameAnimator::UpdateTimer() {
  if (!m_enabled) return;
  if (m_curSpriteList.empty()) {
    m_enabled = false;
    return;
  }
  // SpeedScale stretches the elapsed time, not the interval: at 2 a frame is due after a little
  // more than 0.0575 seconds instead of 0.115. One tick advances one frame at most, so a long
  // pause does not skip frames.
  if ((GameTime::time - m_prevFrameTime) * SpeedScale > kFrameInterval) {
    NextFrame();
    m_prevFrameTime = GameTime::time;
  }
}

void FrameAnimator::NextFrame() {
  const int32_t count = static_cast<int32_t>(m_curSpriteList.size());
  int32_t next = m_currentFrameIndex + 1;
  // With four sprites and index 3, next is 4 and the sequence has ended. A loop wraps to 4 % 4 =
  // 0, while a single run stays on 3 and stops. FinishEvent is raised in both cases, so a looping
  // sequence raises it on every wrap.
  if (next >= count) {
    if (FinishEvent) FinishEvent();
    if (!m_isLoop) {
      m_currentFrameIndex = std::clamp(m_currentFrameIndex, 0, std::max(0, count - 1));
      m_enabled = false;
      return;
    }
  }
  m_currentFrameIndex = count > 0 ? next % count : 0;
  if (count > 0) SetSpriteRenderer(m_curSpriteList[m_currentFrameIndex]);
}

void FrameAnimator::PlayAnimation(const std::string& name) {
  MonsterFrameSprites* pool = FrameSpriteManager::Instance().GeFrameSpritePool(FrameConfigFile);
  if (!pool) return;
  const std::vector<engine::SpritePtr>* list = pool->GetSpriteList(name);
  // An unknown or empty sequence leaves the current one running untouched.
  if (!list || list->empty()) return;
  m_curSpriteList = *list;
  m_curAnimationName = name;
  m_isLoop = pool->IsLoop(name);
  m_enabled = true;
  Reset();
}

// These setters feed the frame agent instead of the base class's agent, and save is true so that
// the value survives a model reload.
void FrameAnimator::SetBool(int32_t id, bool value) { m_frameAgent.SetBool(id, value, true); }
void FrameAnimator::SetInteger(int32_t id, int32_t value) { m_frameAgent.SetInteger(id, value, true); }
void FrameAnimator::SetFloat(int32_t id, float value) { m_frameAgent.SetFloat(id, value, true); }
void FrameAnimator::ReBind() { m_frameAgent.RecoveryAnimator(this); }

void FrameAnimator::OnDestroy() {
  m_enabled = false;
  // The timer's callback captures this, so the timer must end with the component.
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  m_curSpriteList.clear();
  m_isLoop = false;
  FrameConfigFile.clear();
  SpeedScale = 1;
  if (m_spriteRenderer) m_spriteRenderer->SetSprite(nullptr);
}

}  // namespace LumoGame
