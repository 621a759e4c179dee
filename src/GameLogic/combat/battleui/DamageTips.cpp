/*
 * Turns a reported hit into a floating number, animates it for about a second and gives it back to
 * the pool. CreateDamageTips filters the hit, takes a pooled object, picks its lane and hands
 * ownership to DamgeTipsCtrl; ShowDamage then fills it in and starts a per-frame timer.
 * OnLateUpdate drives the animation from that timer until the number is too old or its node is
 * gone, when it takes itself out of the controller and frees itself. The controller's live count
 * caps the display, and its per-actor lists decide the lanes.
 */
#include "GameLogic/combat/battleui/DamageTips.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "BattleCore/actors/DummyPoint.h"
#include "BattleCore/skills/SkillImpact.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battleui/HudCanvasRoot.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using BattleCore::FP;
using ResDef::TextDefine;

constexpr float kLifeSeconds = 1;
// Ages in seconds: below 0.3 the number is held at the pop scale, above 0.7 it shrinks and fades,
// and in between its scale is left alone.
constexpr float kPopSeconds = 0.3f;
constexpr float kShrinkAfter = 0.7f;
constexpr float kMoveSpeed = 4.8f;
constexpr float kPopScale = 1.5f;
constexpr float kEndScale = 0.3f;
// TypeIDs of rows in the damage-number table, which ApplyStyle looks up.
constexpr uint32_t kTypeNormal = 1;
constexpr uint32_t kTypeCrit = 6;
constexpr uint32_t kTypeHeal = 7;
constexpr uint32_t kTypeBlock = 8;
constexpr int32_t kDefaultCritShake = 3;

float RandomFloat(float min, float max) {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<float>(min, max)(engine);
}

engine::Vec3 ToUISpace(const engine::Vec3& world) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  // Without a battle camera the world position is passed through unconverted.
  return camera != nullptr ? UISys::ConvertToUISpace(world, *camera) : world;
}

bool IsCtrlActorId(uint32_t actorId) {
  GameActor* actor = ActorManager::Instance().GetActorByID(actorId);
  return actor != nullptr && actor->IsCtrlActor();
}

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

}  // namespace

DamageTips::DamageTips() = default;

DamageTips::~DamageTips() {
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  if (engine::Node* go = m_go.Get()) engine::World::Current().Destroy(*go);
}

int32_t DamageTips::MaxTipsNum() {
  // -1 means not read yet; after the first read the value is kept in the static, so a later change
  // of the parameter has no effect.
  if (m_maxTipsNum < 0) m_maxTipsNum = static_cast<int32_t>(Param(ResDef::FuncIdDef::DamageTipMaxCount));
  return m_maxTipsNum;
}

engine::Node* DamageTips::DamageTipRoot() { return HudCanvasRoot(m_damageTipRoot, kRootPath); }

void DamageTips::CreateDamageTips(GameActor* actor, const BattleCore::DamageInfo& damage, uint32_t casterActorId) {
  if (actor == nullptr || actor->IsCtrlActor()) return;
  // The numbers live on the UI canvas; a battle run without one (a headless or tool run) shows none.
  if (!UISys::HasMgr() || UISys::Mgr().RootCanvas() == nullptr) return;
  const auto& option = damage.m_runtimeOption;
  // Zero damage is still shown for a miss, a shield, a blocked death or gained mana. A hit with
  // damage 0 and m_hitShield 30 passes; the same hit with none of these stops here.
  if (damage.damage == 0 && !damage.isMiss && option.m_hitShield < 1 && option.m_noDeathBlock < 1 &&
      damage.addMP <= FP::Zero) {
    return;
  }
  // A full display drops new numbers rather than queueing them.
  if (DamgeTipsCtrl::GetTipsNum() >= MaxTipsNum()) return;
  std::unique_ptr<DamageTips> tips = GameMemPool<DamageTips>::Instance().Alloc();
  DamageTips* shown = tips.get();
  // Picked before AddTips: once in the list, this number would count as holding a lane itself,
  // with whatever lane its last use left in it.
  shown->m_lane = DamgeTipsCtrl::FreeLane(actor);
  // Ownership moves to the controller here; the raw pointer stays good because the object itself
  // does not move.
  DamgeTipsCtrl::AddTips(actor, std::move(tips));
  shown->ShowDamage(actor, damage, casterActorId);
}

void DamageTips::InitFromPool() {
  // A reused number normally still has its node and skips straight to being switched on; the block
  // runs on first use or after the node has been destroyed.
  if (m_go.Get() == nullptr) {
    // The parts found on an object that has gone with its canvas are gone too, even if none is made again.
    m_rectTrans = nullptr;
    m_text = nullptr;
    m_textRect = nullptr;
    m_outline = nullptr;
    engine::Node* root = DamageTipRoot();
    engine::Node* go = ZResources::AllocGameObject(kTipPath, root != nullptr ? &root->GetTransform() : nullptr);
    // A number left without a node still counts as live until its first OnLateUpdate sees the null
    // m_go and returns it.
    if (go == nullptr) return;
    m_go = go;
    m_rectTrans = go->GetComponent<engine::ui::RectTransform>();
    engine::Node* text = &engine::tpl::FindNode(*go, "m_text");
    m_text = text != nullptr ? text->GetComponent<engine::ui::Text>() : nullptr;
    m_textRect = text != nullptr ? text->GetComponent<engine::ui::RectTransform>() : nullptr;
    m_outline = text != nullptr ? text->GetComponent<engine::ui::Outline>() : nullptr;
    go->GetTransform().SetLocalScale(engine::Vec3(1));
    go->GetTransform().SetLocalPosition(engine::Vec3(0));
  }
  m_go.Get()->SetActive(true);
}

void DamageTips::Destroy() {
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  if (engine::Node* go = m_go.Get()) {
    if (m_text != nullptr) engine::Tween::Cancel(*m_text);
    // Hidden, not destroyed, so that InitFromPool can switch the same node on again.
    go->SetActive(false);
  }
  m_owner = nullptr;
  m_ownerKey = nullptr;
}

void DamageTips::ShowDamage(GameActor* actor, const BattleCore::DamageInfo& damage, uint32_t casterActorId) {
  m_owner = actor;
  m_ownerKey = actor;
  m_casterActorId = casterActorId;
  m_extraSpeedScale = damage.isCrit ? Param(ResDef::FuncIdDef::CritSpeedScale) : 1.0f;
  m_extraFontScale = damage.isCrit ? Param(ResDef::FuncIdDef::CritFontScale) : 1.0f;
  engine::Transform* head = actor->GetDummyPoint(BattleCore::DummyPoint::DM_ACTOR_S_HEAD);
  // The world position is taken once, so the number stays where the hit landed even if the actor
  // moves on.
  m_initPos = head != nullptr ? head->Position() : actor->Position();
  if (engine::Node* go = m_go.Get()) {
    go->GetTransform().SetPosition(ToUISpace(m_initPos));
    go->GetTransform().SetLocalScale(engine::Vec3(1));
  }
  if (m_text != nullptr) {
    // The previous use faded the alpha, so the colour must be reset before a style is applied.
    m_text->SetColor(engine::colors::White);
    engine::Transform& textTf = m_text->GetNode().GetTransform();
    // Lane 2, for example, starts 2 * 44 = 88 units above the head. The drift target below is
    // relative to this, 30 to 50 higher and up to 15 to either side.
    textTf.SetLocalPosition(engine::Vec3(0, static_cast<float>(m_lane) * kLaneHeight, 0));
    m_movefrom = textTf.LocalPosition();
    m_moveTo = m_movefrom + engine::Vec3(RandomFloat(-15, 15), RandomFloat(30, 50), 0);
  }
  SetText(damage);
  m_startTime = GameTime::time;
  if (GameTimer::IsNull(m_timer)) {
    GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_timer, "update damage tips", {this, &DamageTips::OnLateUpdate});
  }
}

// The style of a plain hit rises with its share of the caster's attack: the last row whose threshold it reaches,
// scanning from the end down to the second row (the first row is never a threshold).
uint32_t DamageTips::PlainDamageType(const BattleCore::DamageInfo& damage) const {
  // Also keeps the division below from dividing by zero.
  if (damage.m_casterAtk == FP::Zero) return kTypeNormal;
  const FP dealt = damage.damage >= 1 ? FP(static_cast<int64_t>(damage.damage)) : FP::Zero;
  const int32_t percent = (dealt / damage.m_casterAtk * FP(100)).AsInt();
  std::span<const ResDef::BattleDamageNumConfig> rows = DamageNumCfgMgr::Instance().GetDamageNumConfig();
  // The first match from the end wins, so thresholds are expected to rise with the row index. With
  // coefficients 0, 100 and 200, a hit of 250 on an attack of 100 is 250 percent and takes the
  // third row, 150 percent takes the second, and 50 percent falls through to the normal type.
  for (size_t i = rows.size(); i-- > 1;) {
    const auto& row = rows[i];
    if (row.DamageCoefficient != 0 && percent >= static_cast<int32_t>(row.DamageCoefficient)) return row.TypeID;
  }
  return kTypeNormal;
}

void DamageTips::SetText(const BattleCore::DamageInfo& damage) {
  const auto& option = damage.m_runtimeOption;
  std::string text;
  uint32_t type = kTypeNormal;
  // The first matching branch wins, so the order is a priority: a crit taken by a shield shows the
  // shield text in the normal style and does not shake the camera.
  if (damage.addMP > FP::Zero) {
    text = damage.addMP.ToString();
  } else if (option.m_hitShield >= 1) {
    text = G::R(TextDefine::ID_TIPS_SHILED_DAMAGE, option.m_hitShield);
  } else if (option.m_noDeathBlock >= 1) {
    text = G::R(TextDefine::ID_TIPS_NODEATH_BUFF, option.m_noDeathBlock);
  } else if (damage.isCrit) {
    text = std::to_string(damage.damage);
    type = kTypeCrit;
    GameActor* owner = m_owner.Get();
    // The skill editor keeps the last style for a hit on a live target and does not shake.
    if (GameRuntime::IsSkillEditor() && owner != nullptr) return;
    if (IsCtrlActorId(m_casterActorId)) ShakeOnCrit();
  } else if (damage.isMiss) {
    text = "MISS!";
  } else if (damage.damage < 0) {
    text = std::to_string(std::abs(damage.damage));
    type = kTypeHeal;
  } else if (damage.magicType != 0) {
    text = std::to_string(damage.damage);
  } else {
    text = damage.damage >= 1 ? std::to_string(damage.damage) : std::string();
    type = PlainDamageType(damage);
  }
  // Applied on top of the branch chosen above: a blocked crit of 120 becomes the parry label
  // followed by 120 in the block style, and any crit shake has already happened.
  if (damage.isBlockDamage) {
    text = G::R(TextDefine::ID_LABEL_PARRY) + text;
    type = kTypeBlock;
  }
  ApplyStyle(type, text);
}

void DamageTips::ShakeOnCrit() {
  // The default stands when the target has gone or has no monster row; otherwise the row's value
  // replaces it.
  int32_t shake = kDefaultCritShake;
  if (GameActor* owner = m_owner.Get()) {
    if (const ResDef::MonsterCfg* row = MonsterCfgMgr::Instance().GetMonsterCfg(owner->GetActorConfigId()))
      shake = row->CritHitShakeType;
  }
  if (CameraMgr* camera = BattleSys::Instance().GetCameraMgr()) camera->Shake(static_cast<CameraShakeType>(shake));
}

void DamageTips::ApplyStyle(uint32_t type, const std::string& text) {
  m_damageType = type;
  if (m_text == nullptr) return;
  // A type without a row changes no style but still gets its text below.
  if (const ResDef::BattleDamageNumConfig* row = DamageNumCfgMgr::Instance().GetDmgCfgByTypeID(type)) {
    m_text->SetColor(GetFontColor(1, 1, 1, 1) * UICommonCfg::ParseColor(row->DamageTextColor));
    m_text->SetFontSize(static_cast<int>(row->DamageTextSize));
    if (m_outline != nullptr) {
      m_outline->SetEnabled(true);
      m_outline->SetEffectColor(UICommonCfg::ParseColor(row->DamageOutline));
    }
    ZUIUitl::SetGradientColor(&m_text->GetNode(), UICommonCfg::ParseColor(row->DamageColorUp),
                              UICommonCfg::ParseColor(row->DamageColorDown), engine::colors::White,
                              engine::colors::White, false, 0, 0);
  }
  m_text->SetText(text);
}

void DamageTips::OnLateUpdate() {
  const float age = GameTime::time - m_startTime;
  // A number whose engine object went with its world is returned at once.
  if (age > kLifeSeconds || m_go.Get() == nullptr) {
    // Looked up by m_ownerKey because m_owner may already be null. `self` now owns this very
    // object, so nothing may touch a member after Free; hence the return.
    std::unique_ptr<DamageTips> self = DamgeTipsCtrl::RemoveTips(m_ownerKey, this);
    if (self) GameMemPool<DamageTips>::Instance().Free(std::move(self));
    return;
  }
  // Converted again on each update, so the number stays over its world point while the camera
  // moves.
  if (engine::Node* go = m_go.Get()) go->GetTransform().SetPosition(ToUISpace(m_initPos));
  PlayAnimation();
}

void DamageTips::PlayAnimation() {
  if (m_text == nullptr || m_go.Get() == nullptr) return;
  const float dt = GameTime::deltaTime;
  const float age = GameTime::time - m_startTime;
  // A share of the distance left, not of the whole path, so the drift slows as it nears the
  // target. At 60 frames a second and speed scale 1 it is 4.8 / 60 = 0.08 a frame; the clamp stops
  // a long frame, such as 0.25 s giving 1.2, from overshooting.
  const float t = std::clamp(dt * kMoveSpeed * m_extraSpeedScale, 0.0f, 1.0f);
  // m_movefrom is the current position, advanced each frame, not the fixed start.
  m_movefrom += (m_moveTo - m_movefrom) * t;
  engine::Transform& tf = m_text->GetNode().GetTransform();
  tf.SetLocalPosition(m_movefrom);
  if (age < kPopSeconds) {
    tf.SetLocalScale(GetFontScale(kPopScale));
  } else if (age > kShrinkAfter) {
    const engine::Vec3 target = GetFontScale(kEndScale);
    // An easing that does not reach its target: over the last 0.3 s it covers about a quarter of
    // the way, so a plain number goes from 1.5 to roughly 1.2, while its alpha drops by about 0.3.
    tf.SetLocalScale(tf.LocalScale() + (target - tf.LocalScale()) * std::clamp(dt, 0.0f, 1.0f));
    engine::Color c = m_text->GetColor();
    c.a -= dt;
    m_text->SetColor(c);
  }
}

engine::Vec3 DamageTips::GetFontScale(float value) {
  m_fontScale = engine::Vec3(m_extraFontScale * value, m_extraFontScale * value, 1);
  return m_fontScale;
}

engine::Color DamageTips::GetFontColor(float r, float g, float b, float a) {
  m_fonColor = engine::Color(r, g, b, a);
  return m_fonColor;
}

void DamgeTipsCtrl::AddTips(GameActor* actor, std::unique_ptr<DamageTips> tips) {
  // The newest number is at the back, which FreeLane and Last rely on.
  m_dicDamageTips[actor].push_back(std::move(tips));
  ++m_damageTipCnt;
}

std::unique_ptr<DamageTips> DamgeTipsCtrl::RemoveTips(GameActor* actor, DamageTips* tips) {
  --m_damageTipCnt;
  std::unique_ptr<DamageTips> found;
  auto it = m_dicDamageTips.find(actor);
  if (it == m_dicDamageTips.end()) return found;
  auto& list = it->second;
  auto pos = std::find_if(list.begin(), list.end(), [tips](const auto& p) { return p.get() == tips; });
  if (pos != list.end()) {
    // Moved out before the erase, which would otherwise destroy the object while its own
    // OnLateUpdate is running.
    found = std::move(*pos);
    list.erase(pos);
  }
  // Dropping the empty list keeps keys of departed actors from piling up in the map.
  if (list.empty()) m_dicDamageTips.erase(it);
  return found;
}

int32_t DamgeTipsCtrl::FreeLane(GameActor* actor) {
  auto it = m_dicDamageTips.find(actor);
  if (it == m_dicDamageTips.end() || it->second.empty()) return 0;
  bool held[DamageTips::kLaneCount] = {};
  // Lane values come from this function or the default 0, so the index stays below kLaneCount.
  for (const auto& tips : it->second) held[tips->Lane()] = true;
  for (int32_t lane = 0; lane < DamageTips::kLaneCount; ++lane) {
    // With lanes 0 and 2 held, this gives 1.
    if (!held[lane]) return lane;
  }
  // With all four held and the newest on lane 3, this gives (3 + 1) % 4 = 0.
  return (it->second.back()->Lane() + 1) % DamageTips::kLaneCount;
}

void DamgeTipsCtrl::Clear() {
  for (auto& [actor, list] : m_dicDamageTips) {
    // Freed directly, not through RemoveTips, which could erase the map entry being iterated. The
    // emptied pointers stay in the lists until the map is cleared.
    for (auto& tips : list) GameMemPool<DamageTips>::Instance().Free(std::move(tips));
  }
  m_dicDamageTips.clear();
  m_damageTipCnt = 0;
}

}  // namespace LumoGame
