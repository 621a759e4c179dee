/*
 * Times the parts of an effect through the enable, update and disable hooks and through delayed
 * calls made with Invoke. EffectTimeDelay and Delay wait and then switch something, while
 * DestroySelfAfterTime counts down to its object's end. EffectDestroyCtr acts when DelayDestroy or
 * an enable reaches it, and TrailRenderClear watches its parent's scale in each update. Delay
 * switches its own object, which brings it back into OnEnable, so the order of its flag and
 * SetActive matters.
 */
#include "GameComponents/effects/EffectTiming.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/animation/FrameAnimation.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/effects/TrailRenderer.h"
#include "Engine/scene/World.h"

namespace LumoGame {

void EffectTimeDelay::OnEnable() {
  if (trans && ModeSet != EffectTimeDelayMode::None) m_waitFrame = true;
}

// The delay starts one frame after the enable, once the rest of the effect has been set up.
void EffectTimeDelay::Update() {
  if (!m_waitFrame) return;
  m_waitFrame = false;
  Invoke(timeDelay, [this] { OnEffectEventFire(); });
}

void EffectTimeDelay::OnEffectEventFire() {
  m_trigger = true;
  if (!trans) return;
  engine::Node& target = *trans;
  auto* particles = target.GetComponent<engine::ParticleSystem>();
  switch (ModeSet) {
    case EffectTimeDelayMode::ObjectOn:
      target.SetActive(true);
      break;
    case EffectTimeDelayMode::ObjectOff:
      target.SetActive(false);
      break;
    case EffectTimeDelayMode::EmitterOn:
      if (particles != nullptr) particles->Play(true);
      break;
    case EffectTimeDelayMode::EmitterOff:
      if (particles != nullptr) particles->Stop(true);
      break;
    case EffectTimeDelayMode::AnimationStart:
      Animate(true);
      break;
    case EffectTimeDelayMode::AnimationStop:
      Animate(false);
      break;
    case EffectTimeDelayMode::None:
      break;
  }
}

// A frame animation replays the clip it showed last, or else its first clip by name.
void EffectTimeDelay::Animate(bool play) {
  auto* animation = trans->GetComponent<engine::FrameAnimation>();
  if (animation == nullptr) return;
  if (!play) return animation->Stop();
  if (const engine::FrameClip* current = animation->Current()) {
    animation->Play(current->name);
    return;
  }
  const engine::FrameClipSet& clips = animation->Clips();
  // The lowest name is taken so that the choice does not depend on the set's order: of walk and
  // idle, idle plays.
  auto first =
      std::min_element(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (first != clips.end()) animation->Play(first->first);
}

// A delay already counting goes on; only the wait for the first frame ends with the component.
void EffectTimeDelay::OnDisable() {
  m_waitFrame = false;
  if (!trans || !m_trigger) return;
  // Only the two switching modes are undone; particles and animations stay as the event left them.
  if (ModeSet == EffectTimeDelayMode::ObjectOff) trans->SetActive(true);
  if (ModeSet == EffectTimeDelayMode::ObjectOn) trans->SetActive(false);
}

void EffectDestroyCtr::DelayDestroy() {
  SetDisapear();
  SetParticalsStop(false);
  PlayOverAnimations();
}

void EffectDestroyCtr::SetDisapear() {
  m_setDisappeared = true;
  SetListActive(DestroyImmediatelyObjects, false);
}

void EffectDestroyCtr::SetParticalsStop(bool isStop) {
  for (const auto& particles : DestroyLateParticles) {
    if (particles) particles->SetEmissionEnabled(isStop);
  }
}

void EffectDestroyCtr::SetDestroyParameter(bool value) {
  // Enabling the effect again leaves this parameter as it is; PlayNormalAnimations clears it.
  for (const auto& animator : DestroyAnimators) {
    if (animator) animator->SetBool("Destroy", value);
  }
}

void EffectDestroyCtr::OnEnable() {
  // The list is switched on only if SetDisapear hid it, so a first enable keeps the authored
  // states.
  if (m_setDisappeared) {
    SetListActive(DestroyImmediatelyObjects, true);
    m_setDisappeared = false;
  }
  SetParticalsStop(true);
}

void DestroySelfAfterTime::RemoveLeftWork(const LeftWork& work) {
  auto found = std::find(m_kLeftWork.begin(), m_kLeftWork.end(), work);
  if (found != m_kLeftWork.end()) m_kLeftWork.erase(found);
}

void DestroySelfAfterTime::OnEnable() {
  m_invoke = Invoke(_timeToHide, [this] { Finish(); });
}

// The countdown belongs to the enabled component: a disable stops it, and the next enable starts it over.
void DestroySelfAfterTime::OnDisable() {
  if (m_invoke != 0) CancelInvoke(m_invoke);
  m_invoke = 0;
}

void DestroySelfAfterTime::Finish() {
  // The call has fired, so its handle is forgotten before the object goes; OnDisable then has
  // nothing to cancel.
  m_invoke = 0;
  // The list is taken out before it runs, so a callback that adds or removes work cannot disturb
  // the loop; work added now is not run in this pass.
  std::vector<LeftWork> work = std::move(m_kLeftWork);
  m_kLeftWork.clear();
  for (const auto& call : work) {
    if (call) call();
  }
  GetWorld().Destroy(GetNode());
}

void Delay::OnEnable() {
  // One appearance passes here twice. The first pass hides the object and starts the delay;
  // DelayFunc then sets the flag and shows the object, and the second pass just clears the flag.
  // With delayTime 1, an object enabled at 0 s shows at 1 s.
  if (!m_enableMySelf) {
    GetNode().SetActive(false);
    Invoke(delayTime, [this] { DelayFunc(); });
  }
  m_enableMySelf = false;
}

// A component disabled meanwhile leaves its object hidden.
void Delay::DelayFunc() {
  if (!Enabled()) return;
  // Set before SetActive, whose OnEnable would otherwise hide the object again.
  m_enableMySelf = true;
  GetNode().SetActive(true);
}

void TrailRenderClear::Start() {
  m_render = GetNode().GetComponent<engine::TrailRenderer>();
  engine::Transform* parent = GetNode().GetTransform().Parent();
  if (m_render == nullptr) return;
  TrailTime = m_render->Time();
  if (parent == nullptr) return;
  m_parentTrans = &parent->GetNode();
  m_scaleFactorX = parent->LocalScale().x;
  m_render->SetTime(TrailTime * m_scaleFactorX);
}

void TrailRenderClear::Update() {
  if (m_render == nullptr || !m_parentTrans) return;
  const float scale = m_parentTrans->GetTransform().LocalScale().x;
  if (scale == m_scaleFactorX) return;
  m_scaleFactorX = scale;
  // TrailTime stays the unscaled duration, so scale changes do not build up: 2 s become 1 s at
  // scale 0.5 and 4 s at a later scale of 2.
  m_render->SetTime(scale * TrailTime);
}

void TrailRenderClear::OnDisable() {
  if (m_render != nullptr) m_render->Clear();
}

}  // namespace LumoGame
