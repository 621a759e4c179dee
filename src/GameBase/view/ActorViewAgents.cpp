/*
 * Spreads one actor's animator settings over several animators and runs the per-frame following of
 * name plates and bind points. Each value setter writes to the listed animators and then remembers
 * the value, which RecoveryAnimator replays on an animator that missed it. Plates and bind agents
 * sit in static pools whose LateUpdate and LateLoop read the followed positions at that moment, so
 * whatever moves later shows only at the next call. Animation events take a separate path, from
 * the node's animator through OnEvent to the registered handlers.
 */
#include "GameBase/view/ActorViewAgents.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameBase/util/ZTransform.h"

namespace LumoGame {

// Listing an animator does not give it the remembered values; RecoveryAnimator does that. One
// already listed is not added again, so it gets each change once.
void ActorAnimatorAgent::AddAnimator(engine::Animator* animator) {
  if (animator == nullptr) return;
  for (const auto& known : m_listAnimator) {
    if (known.Get() == animator) return;
  }
  m_listAnimator.emplace_back(animator);
}

void ActorAnimatorAgent::RmvAnimator(engine::Animator* animator) {
  // Also sweeps out references that no longer point to an animator.
  std::erase_if(m_listAnimator, [animator](const auto& known) { return known.Get() == animator || !known; });
}

void ActorAnimatorAgent::SetBool(int32_t id, bool value) {
  ForEach([&](engine::Animator& a) {
    if (a.HasParameter(id)) a.SetBool(id, value);
  });
  // Remembered even if no listed animator has the parameter, so one that has it can still receive
  // the value through RecoveryAnimator. Integers and floats work the same way.
  m_boolMap.Set(id, value);
}

void ActorAnimatorAgent::SetInteger(int32_t id, int32_t value) {
  ForEach([&](engine::Animator& a) {
    if (a.HasParameter(id)) a.SetInteger(id, value);
  });
  m_intMap.Set(id, value);
}

void ActorAnimatorAgent::SetFloat(int32_t id, float value) {
  ForEach([&](engine::Animator& a) {
    if (a.HasParameter(id)) a.SetFloat(id, value);
  });
  m_floatMap.Set(id, value);
}

void ActorAnimatorAgent::SetLayerWeight(int32_t layer, int32_t weight) {
  ForEach([&](engine::Animator& a) { a.SetLayerWeight(layer, static_cast<float>(weight)); });
  m_layerMap.Set(layer, weight);
}

void ActorAnimatorAgent::SetTrigger(int32_t id) {
  // Triggers are one-time signals and are not remembered, so a recovered animator does not fire
  // old ones again.
  ForEach([&](engine::Animator& a) { a.SetTrigger(id); });
}

void ActorAnimatorAgent::ResetTrigger(int32_t id) {
  ForEach([&](engine::Animator& a) { a.ResetTrigger(id); });
}

void ActorAnimatorAgent::SetSpeed(float speed) {
  ForEach([&](engine::Animator& a) { a.SetSpeed(speed); });
  m_speed = speed;
}

// Works on any animator, listed or not. Parameters that were never set through this agent keep the
// animator's own values.
void ActorAnimatorAgent::RecoveryAnimator(engine::Animator* animator) const {
  if (animator == nullptr || animator->IsDestroyed()) return;
  animator->SetSpeed(m_speed);
  for (const auto& [id, value] : m_intMap) {
    if (animator->HasParameter(id)) animator->SetInteger(id, value);
  }
  for (const auto& [id, value] : m_boolMap) {
    if (animator->HasParameter(id)) animator->SetBool(id, value);
  }
  for (const auto& [id, value] : m_floatMap) {
    if (animator->HasParameter(id)) animator->SetFloat(id, value);
  }
  for (const auto& [layer, weight] : m_layerMap) animator->SetLayerWeight(layer, static_cast<float>(weight));
}

void ActorAnimatorAgent::ReBindAnimator(engine::Animator* animator) const {
  if (animator == nullptr || animator->IsDestroyed()) return;
  // Rebinding comes first so that the replayed values are the ones that remain.
  animator->Rebind();
  RecoveryAnimator(animator);
}

// Clears the memory only; the animators keep their current values. A RecoveryAnimator call right
// after this sets speed 1 and no parameters.
void ActorAnimatorAgent::ClearAllValue() {
  m_boolMap.Clear();
  m_intMap.Clear();
  m_floatMap.Clear();
  m_layerMap.Clear();
  m_speed = 1;
  m_cullingMode = 1;
}

void ActorNameAgent::Init(engine::Transform* rootTrans, engine::Transform* followTrans) {
  m_rootTrans = rootTrans ? &rootTrans->GetNode() : nullptr;
  m_followTrans = followTrans ? &followTrans->GetNode() : nullptr;
  if (!m_inited) {
    m_inited = true;
    // The agent must already be owned by a shared_ptr, or shared_from_this throws. Later calls
    // only swap the nodes, so the pool holds one entry per agent.
    ActorNameAgentPool::AddAgent(shared_from_this());
  }
}

void ActorNameAgent::SetVisible(bool visible) {
  // The flag starts out false, so the node is first touched when the plate is shown.
  if (visible == m_visible) return;
  m_visible = visible;
  if (m_rootTrans) m_rootTrans->SetActive(visible);
}

void ActorNameAgent::Destroy() {
  m_rootTrans = nullptr;
  // Nothing sets this back, Init included, so a destroyed agent is finished and a new plate needs
  // a new agent.
  m_destroy = true;
}

void ActorNameAgent::LateUpdate(const engine::Camera* camera, const engine::Transform* cameraTrans) {
  if (!m_rootTrans || !m_followTrans) return;
  engine::Transform& plate = m_rootTrans->GetTransform();
  // The position has to be set before CalUIScale, which reads it to find the plate's depth. A
  // followed point at height 1.5 with m_hpPosY 0.5 puts the plate at 2.
  plate.SetPosition(m_followTrans->GetTransform().Position() + engine::Vec3(0, m_hpPosY, 0));
  // Taking the camera's rotation keeps the plate parallel to the screen.
  plate.SetRotation(cameraTrans->Rotation());
  // 0.16 is the largest scale; where it takes effect, a plate further away looks smaller in a
  // perspective view.
  float s = ZTransform::CalUIScale(camera, cameraTrans, &plate, 0.16f);
  plate.SetLocalScale(engine::Vec3(s, s, 1));
}

void ActorNameAgentPool::SetCurrCamera(engine::Camera* camera) { m_currCamera = camera; }

void ActorNameAgentPool::LateUpdate() {
  engine::Camera* camera = m_currCamera.Get();
  // Without a camera nothing is updated, and destroyed agents stay listed until one is set.
  if (camera == nullptr) return;
  for (size_t i = 0; i < m_listAgent.size();) {
    auto agent = m_listAgent[i];
    // Tested before visibility, so hidden agents are dropped too.
    if (agent->IsDestroyed()) {
      m_listAgent.erase(m_listAgent.begin() + static_cast<std::ptrdiff_t>(i));
      continue;  // the next one now stands at this place
    }
    if (agent->Visible()) agent->LateUpdate(camera, &camera->GetTransform());
    ++i;
  }
}

void ActorBindTransformAgent::SetBindTransform(engine::Transform* actorBind, engine::Transform* horseBind) {
  m_tranActorBind = actorBind ? &actorBind->GetNode() : nullptr;
  m_transHorseBind = horseBind ? &horseBind->GetNode() : nullptr;
}

void ActorBindTransformAgent::Unbind() {
  m_tranActorBind = nullptr;
  m_transHorseBind = nullptr;
}

void ActorBindTransformAgent::LateUpdate() {
  // An agent with either end missing stays in the pool and does nothing until it is bound again.
  if (!IsValid()) return;
  ZTransform::BindTransformEx(&m_tranActorBind->GetTransform(), &m_transHorseBind->GetTransform());
}

std::shared_ptr<ActorBindTransformAgent> ActorBindTransformPool::CreateBindTransform() {
  // The pool shares ownership, so letting go of the returned pointer does not end the binding;
  // DestroyBindTranform takes it off the list.
  m_listTransform.push_back(std::make_shared<ActorBindTransformAgent>());
  return m_listTransform.back();
}

void ActorBindTransformPool::DestroyBindTranform(const std::shared_ptr<ActorBindTransformAgent>& agent) {
  if (agent == nullptr || agent->m_destroy) return;
  agent->m_destroy = true;
  std::erase(m_listTransform, agent);
}

void ActorBindTransformPool::LateLoop() {
  for (size_t i = 0; i < m_listTransform.size(); ++i) m_listTransform[i]->LateUpdate();
}

int AnimEventBehaviour::AddEventHandle(Handler handler) {
  // Ids start at 1 and are not handed out again after a removal. The handler must not be empty,
  // since calling an empty std::function throws.
  m_handle.emplace_back(++m_nextId, std::move(handler));
  return m_nextId;
}

void AnimEventBehaviour::RemoveEventHandle(int id) {
  std::erase_if(m_handle, [id](const auto& entry) { return entry.first == id; });
}

void AnimEventBehaviour::OnAnimEventHandle(int32_t eventId) {
  // Because of the copy, a handler removed during the round still runs in it, and one added during
  // it waits for the next event.
  auto handlers = m_handle;  // a handler may remove itself
  for (const auto& [id, handler] : handlers) handler(eventId);
}

void AnimEventBehaviour::OnEnable() {
  // Looked up at each enabling, so an animator replaced while this was disabled is picked up.
  m_animator = GetNode().GetComponent<engine::Animator>();
  if (m_animator) m_listenerId = m_animator->AddEventListener({this, &AnimEventBehaviour::OnEvent});
}

void AnimEventBehaviour::OnDisable() {
  // Undoes the registration made in OnEnable; the listener holds a plain pointer to this component
  // and must not outlast it.
  if (m_animator) m_animator->RemoveEventListener(m_listenerId);
  m_animator = nullptr;
}

void AnimEventBehaviour::OnEvent(const engine::AnimationEvent& event) {
  // Events with other names are ignored; only the integer is passed on.
  if (event.name == "OnAnimEventHandle") OnAnimEventHandle(event.intValue);
}

}  // namespace LumoGame
