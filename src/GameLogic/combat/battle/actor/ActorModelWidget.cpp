/*
 * Stages shader properties by name in a block and pushes the block into a renderer's material,
 * tint and draw effects. The two widgets keep that block differently: the skeleton widget reads
 * the material once, when it gets its renderer, and then trusts its own copy, while the frame
 * widget reads the material again before each write. A hit highlight is switched on once and then
 * fades through repeated UpdateHighLight calls. The skeleton widget can also load its own model:
 * the request only starts a one-shot frame timer, and an operation id decides on arrival whether
 * the request still counts.
 */
#include "GameLogic/combat/battle/actor/ActorModelWidget.h"

#include <algorithm>
#include <cmath>

#include "Engine/animation/Animator.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/Renderer.h"
#include "GameLogic/combat/battle/actor/ActorModelLoader.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

// These strings are the keys of both the staged block and the material. One that does not match
// the material's property is not found by ReadFrom, so the feature reads as off until it is set.
constexpr const char* kColor = "_Color";
constexpr const char* kGrayPhase = "_GrayPhase";
constexpr const char* kOutLineOpen = "_OutLineOpen";
constexpr const char* kOutlineWidth = "_OutlineWidth";
constexpr const char* kOutlineColor = "_OutlineColor";
constexpr const char* kHightLightOpen = "_HightLightOpen";
constexpr const char* kHighlightColor = "_HighlightColor";
constexpr const char* kHighlightVal = "_HighlightVal";

// Every property the widgets write; a read takes these from the renderer's material.
constexpr const char* kAllProperties[] = {kColor,        kGrayPhase,      kOutLineOpen,    kOutlineWidth,
                                          kOutlineColor, kHightLightOpen, kHighlightColor, kHighlightVal};

constexpr const char* kSkeletonModelName = "SkeletonModel";

// Highlight colours arrive as 0 to 255, so (255, 51, 0, 255) becomes (1, 0.2, 0, 1). Tints skip
// this step and are written as given.
engine::Color ScaledColor(const engine::Color& color255) {
  engine::Color color;
  ActorBaseModelWidget::SetColor(color255.r, color255.g, color255.b, color255.a, color);
  return color;
}

}  // namespace

// --- ActorPropertyBlock ---

void ActorPropertyBlock::SetFloat(std::string_view name, float value) {
  // Floats share the map with colours by sitting in x; GetFloat on a colour therefore returns its
  // red component.
  m_values[std::string(name)] = engine::Vec4(value, 0, 0, 0);
}

void ActorPropertyBlock::SetColor(std::string_view name, const engine::Color& color) {
  m_values[std::string(name)] = color;
}

float ActorPropertyBlock::GetFloat(std::string_view name) const {
  auto it = m_values.find(name);
  return it == m_values.end() ? 0.0f : it->second.x;
}

engine::Color ActorPropertyBlock::GetColor(std::string_view name, const engine::Color& fallback) const {
  auto it = m_values.find(name);
  return it == m_values.end() ? fallback : engine::Color(it->second);
}

void ActorPropertyBlock::ReadFrom(engine::Renderer& renderer) {
  // Cleared first, so a property the material lacks ends up absent instead of keeping a value
  // staged for an earlier renderer. Absent floats then read as 0, which means off for the
  // switches.
  m_values.clear();
  const engine::Material& material = renderer.MaterialInstance();
  for (const char* name : kAllProperties) {
    if (auto value = material.GetVector(name)) m_values[name] = *value;
  }
}

void ActorPropertyBlock::ApplyTo(engine::Renderer& renderer) const {
  engine::Material& material = renderer.MaterialInstance();
  // The material gets the raw values, while the draw effects below get derived ones. A highlight
  // value of 1.5 stays 1.5 in the material but is drawn as 1.
  for (const auto& [name, value] : m_values) material.SetVector(name, value);
  // Without a staged colour the renderer keeps the tint it has; falling back to white here would
  // wipe it.
  if (Has(kColor)) renderer.SetTint(GetColor(kColor, engine::colors::White));
  engine::DrawEffects& effects = renderer.MutableEffects();
  // Switches are stored as floats 0 and 1, so 0.5 separates them.
  effects.grey = GetFloat(kGrayPhase) > 0.5f;
  const bool outline = GetFloat(kOutLineOpen) > 0.5f;
  // Width and colour stay staged while the outline is off; only the drawn effect is cleared, by a
  // transparent colour and zero width.
  effects.outline = outline ? GetColor(kOutlineColor, engine::colors::White) : engine::colors::Clear;
  effects.outlineWidth = outline ? GetFloat(kOutlineWidth) : 0.0f;
  effects.highlight = GetFloat(kHightLightOpen) > 0.5f ? std::clamp(GetFloat(kHighlightVal), 0.0f, 1.0f) : 0.0f;
}

// --- ActorBaseModelWidget ---

void ActorBaseModelWidget::Init(const ResDef::ModelConfig* row, engine::Node* go, engine::Transform* trans) {
  // Only stores the references. InitShader looks up the renderer from them, so it has to run after
  // this.
  m_modelCfg = row;
  m_modelGo = go;
  m_modelTrans = trans;
}

void ActorBaseModelWidget::SetColor(float r, float g, float b, float a, engine::Color& color) {
  color = engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void ActorBaseModelWidget::OnDestroy() {
  // Both calls dispatch to the derived widget and need its renderer, so this must run before
  // ReleaseModel, which drops the renderer and would leave the effects on the body.
  DisableHighLight();
  DisableOutLine();
}

std::optional<float> ActorBaseModelWidget::SteppedHighlight(float current, float phase) {
  // The cut-off ends a fade that would otherwise only approach 0. With phase 0.5 a highlight of 1
  // goes 0.5, 0.25, 0.125, 0.0625 and then stops. That remainder stays in the material until
  // DisableHighLight; a phase of 1 or more reaches 0 in one step.
  if (current < 0.1f) return std::nullopt;
  return current + (0.0f - current) * std::clamp(phase, 0.0f, 1.0f);
}

// --- ActorSkeletonWidget ---

ActorSkeletonWidget::~ActorSkeletonWidget() { GameTimerMgr::Instance().DestroyTimer(m_loadTimer); }

void ActorSkeletonWidget::Apply() {
  if (m_modelMR) m_mpb.ApplyTo(*m_modelMR);
}

void ActorSkeletonWidget::InitShader() {
  // Needs both the row and the object from Init. While no skeleton renderer is found, the colour,
  // gray, outline and highlight setters do nothing.
  if (!m_modelGo || !m_modelCfg) return;
  m_modelResPath = m_modelCfg->ModelFile;
  m_modelMR = m_modelGo->GetComponent<engine::SkeletonRenderer>();
  // Later setters change single entries and apply the whole block, so the block must first hold
  // the material's own values.
  if (m_modelMR) m_mpb.ReadFrom(*m_modelMR);
}

void ActorSkeletonWidget::SetGray(bool gray) {
  if (!m_modelMR) return;
  m_mpb.SetFloat(kGrayPhase, gray ? 1.0f : 0.0f);
  Apply();
}

void ActorSkeletonWidget::EnableOutLine(uint32_t width, const std::string& color) {
  if (!m_modelMR) return;
  m_outlineColor = UICommonCfg::ParseColor(color);
  m_mpb.SetFloat(kOutLineOpen, 1);
  m_mpb.SetFloat(kOutlineWidth, static_cast<float>(width));
  m_mpb.SetColor(kOutlineColor, m_outlineColor);
  Apply();
}

void ActorSkeletonWidget::DisableOutLine() {
  if (!m_modelMR) return;
  m_mpb.SetFloat(kOutLineOpen, 0);
  Apply();
}

void ActorSkeletonWidget::EnableHighLight(const engine::Color& color, float phase) {
  if (!m_modelMR) return;
  m_highLightColor = ScaledColor(color);
  m_mpb.SetFloat(kHightLightOpen, 1);
  m_mpb.SetColor(kHighlightColor, m_highLightColor);
  m_mpb.SetFloat(kHighlightVal, phase);
  Apply();
}

void ActorSkeletonWidget::DisableHighLight() {
  if (!m_modelMR) return;
  m_mpb.SetFloat(kHighlightVal, 0);
  m_mpb.SetFloat(kHightLightOpen, 0);
  Apply();
}

void ActorSkeletonWidget::UpdateHighLight(float phase) {
  if (!m_modelMR) return;
  std::optional<float> next = SteppedHighlight(m_mpb.GetFloat(kHighlightVal), phase);
  if (!next) return;
  m_mpb.SetFloat(kHighlightVal, *next);
  Apply();
}

void ActorSkeletonWidget::SetTintColor(const engine::Color& color) {
  if (!m_modelMR) return;
  m_mpb.SetColor(kColor, color);
  Apply();
}

void ActorSkeletonWidget::SetSkeletonScale(float x, float y) {
  // Looked up on the object each time instead of using m_modelMR, because OnModelArrived sets the
  // facing before m_modelMR is assigned.
  auto* skeleton = m_modelGo ? m_modelGo->GetComponent<engine::SkeletonRenderer>() : nullptr;
  if (engine::Skeleton* posed = skeleton ? skeleton->GetSkeleton() : nullptr) posed->SetScale(engine::Vec2(x, y));
}

void ActorSkeletonWidget::OnTransRotChg(float orientation) {
  // The orientation is used as the x scale itself, so a magnitude other than 1 would stretch the
  // skeleton. It is not remembered for a model loaded later; SetForward is.
  if (m_modelGo) SetSkeletonScale(orientation, 1);
}

void ActorSkeletonWidget::SetForward(int32_t x) {
  // Stored even when no model exists yet, so that OnModelArrived can apply it to the new one.
  m_forward = x;
  if (x == 0) return;
  SetSkeletonScale(x < 1 ? -1.0f : 1.0f, 1);
}

void ActorSkeletonWidget::SetAnimTimeScale(float scale) {
  // An Animator takes precedence; the time scale of a SkeletonAnimation is set only when there is
  // none.
  if (!m_skeletonAnimator && m_modelGo) m_skeletonAnimator = m_modelGo->GetComponent<engine::Animator>();
  if (m_skeletonAnimator) {
    m_skeletonAnimator->SetSpeed(scale);
  } else if (auto* animation = m_modelGo ? m_modelGo->GetComponent<engine::SkeletonAnimation>() : nullptr) {
    animation->SetTimeScale(scale);
  }
  m_needRevertAnimTimeScale = true;
}

void ActorSkeletonWidget::AsyncCreateModel(const ResDef::SkeletonModelConfig* row, std::function<void()> onCreate) {
  // The old model goes at once, so between this call and the arrival SkeletonModel() is null.
  ReleaseModel();
  m_modelResPath = row ? row->ModelFile : std::string();
  if (!m_root || m_modelResPath.empty()) return;
  m_loadModelOper.Begin();
  m_isSyncCreate = true;
  m_onCreate = std::move(onCreate);
  // The id is captured by value: when a newer request begins, the callback of the older one can be
  // told apart and dropped.
  const uint32_t operId = m_loadModelOper.CurrOperId();
  GameTimerMgr::Instance().DestroyTimer(m_loadTimer);
  m_loadTimer = GameTimerMgr::Instance().CreateOnceFrameTimer(
      "ActorSkeletonWidget", lumo::Callback<void()>(this, [this, operId] { OnModelArrived(operId); }));
}

void ActorSkeletonWidget::OnModelArrived(uint32_t operId) {
  // The one-shot timer has fired, so its handle is dropped before anything below can start another
  // load.
  m_loadTimer = nullptr;
  if (!m_loadModelOper.IsCurrOperValid(operId) || !m_root) return;
  engine::Node* obj = ActorModelLoader::Load(m_modelResPath, m_root);
  m_modelGo = obj;
  if (obj) {
    m_modelTrans = &obj->GetTransform();
    m_modelTrans->SetLocalScale(engine::Vec3(1));
    obj->SetName(kSkeletonModelName);
    if (m_forward != 0) SetForward(m_forward);
    m_modelMR = obj->GetComponent<engine::SkeletonRenderer>();
    // Replaces the whole block, so effects staged for the previous model do not carry over to this
    // one.
    if (m_modelMR) m_mpb.ReadFrom(*m_modelMR);
    m_actorDummyPoint.Refresh(m_modelTrans);
  }
  // Moved out before the call because the callback may request another model, which assigns
  // m_onCreate while the old function is still running. It also runs when the load returned no
  // object, so callers must check SkeletonModel().
  std::function<void()> onCreate = std::move(m_onCreate);
  m_onCreate = nullptr;
  if (onCreate) onCreate();
}

void ActorSkeletonWidget::ReleaseModel() {
  if (m_needRevertAnimTimeScale) {
    SetAnimTimeScale(1);
    // Cleared after the call, since SetAnimTimeScale raises the flag again itself. The cached
    // animator is dropped too, so the next model looks up its own.
    m_needRevertAnimTimeScale = false;
    m_skeletonAnimator = nullptr;
  }
  if (m_modelGo) {
    if (auto* skeleton = m_modelGo->GetComponent<engine::SkeletonRenderer>()) skeleton->ClearTextureOverrides();
    ActorModelLoader::Destroy(*m_modelGo);
  }
  m_modelGo = nullptr;
  m_modelTrans = nullptr;
  m_modelMR = nullptr;
}

void ActorSkeletonWidget::OnDestroy() {
  // The effects are switched off while the renderer is still known; after ReleaseModel these calls
  // would return early.
  DisableHighLight();
  DisableOutLine();
  ReleaseModel();
  if (m_isSyncCreate) m_loadModelOper.Cancel();
  GameTimerMgr::Instance().DestroyTimer(m_loadTimer);
}

// --- ActorFrameAnimationWidget ---

template <class Fn>
void ActorFrameAnimationWidget::Write(Fn write) {
  // Reading first keeps property changes made on the material by other code, which applying a
  // stale block would overwrite. Without a renderer `write` does not run either, so the remembered
  // outline and highlight colours stay as they were.
  if (!m_modelRenderer) return;
  m_mpb.ReadFrom(*m_modelRenderer);
  write();
  m_mpb.ApplyTo(*m_modelRenderer);
}

void ActorFrameAnimationWidget::InitShader() {
  // The block is not filled here because Write does that each time. Until the first write
  // UpdateHighLight therefore sees 0 and does nothing.
  m_modelRenderer = m_modelGo ? m_modelGo->GetComponent<engine::Renderer>() : nullptr;
}

void ActorFrameAnimationWidget::SetActorColor(const engine::Color& color) {
  Write([&] { m_mpb.SetColor(kColor, color); });
}

void ActorFrameAnimationWidget::SetGray(bool gray) {
  Write([&] { m_mpb.SetFloat(kGrayPhase, gray ? 1.0f : 0.0f); });
}

void ActorFrameAnimationWidget::EnableOutLine(uint32_t width, const std::string& color) {
  Write([&] {
    m_outlineColor = UICommonCfg::ParseColor(color);
    m_mpb.SetFloat(kOutLineOpen, 1);
    m_mpb.SetFloat(kOutlineWidth, static_cast<float>(width));
    m_mpb.SetColor(kOutlineColor, m_outlineColor);
  });
}

void ActorFrameAnimationWidget::DisableOutLine() {
  Write([&] {
    m_mpb.SetFloat(kOutLineOpen, 0);
    m_mpb.SetColor(kOutlineColor, engine::colors::White);
    m_mpb.SetFloat(kOutlineWidth, 0);
  });
}

void ActorFrameAnimationWidget::EnableHighLight(const engine::Color& color, float phase) {
  Write([&] {
    m_highLightColor = ScaledColor(color);
    m_mpb.SetFloat(kHightLightOpen, 1);
    m_mpb.SetColor(kHighlightColor, m_highLightColor);
    m_mpb.SetFloat(kHighlightVal, phase);
  });
}

void ActorFrameAnimationWidget::DisableHighLight() {
  Write([&] {
    m_mpb.SetFloat(kHightLightOpen, 0);
    m_mpb.SetColor(kHighlightColor, engine::colors::White);
    m_mpb.SetFloat(kHighlightVal, 0);
  });
}

void ActorFrameAnimationWidget::UpdateHighLight(float phase) {
  if (!m_modelRenderer) return;
  // The value is the one this widget last wrote, read before the renderer's block replaces the staged one.
  std::optional<float> next = SteppedHighlight(m_mpb.GetFloat(kHighlightVal), phase);
  if (!next) return;
  Write([&] { m_mpb.SetFloat(kHighlightVal, *next); });
}

void ActorFrameAnimationWidget::OnTransRotChg(float orientation) {
  if (!m_modelTrans) return;
  engine::Vec3 scale = m_modelTrans->LocalScale();
  // The absolute value makes repeated calls harmless: a scale of 1.2 with orientation -1 becomes
  // -1.2 and stays -1.2 on the next such call, instead of flipping back.
  scale.x = std::fabs(scale.x) * orientation;
  m_modelTrans->SetLocalScale(scale);
}

}  // namespace LumoGame
