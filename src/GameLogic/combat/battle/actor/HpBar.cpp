/*
 * Shows an actor's health bar and supplies the placement helpers that TitleDisplay uses too. Awake
 * picks a template for the entity, binds its widgets, applies any special length and only then
 * records the full sizes; Start shows the bar, and the late update runs UpdateHp, which checks
 * visibility, moves the bar and scales its fills from those sizes. A position goes from
 * HpBarWorldPoint through BattleWorldToUI to PlaceOnUi. The bars share one static root, and
 * OnDestroy puts the template's layout back before it gives the node up.
 */
#include "GameLogic/combat/battle/actor/HpBar.h"

#include <algorithm>
#include <optional>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/shenji/ShenJiBattleLook.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using BattleCore::ActorEntityType;

template <class T>
lumo::Ref<T> Bind(engine::Node& root, std::string_view path) {
  return lumo::Ref<T>(ZEngineUtil::FindChildComponent<T>(&root.GetTransform(), path));
}

// Takes null and returns null, so the helpers below can be called for a widget that was not found.
engine::ui::RectTransform* RectOf(engine::Component* c) {
  return c ? c->GetNode().GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Zero stands for a widget that is absent, and a fill scaled from it gets no width.
engine::Vec2 SizeOf(engine::Component* c) {
  engine::ui::RectTransform* rect = RectOf(c);
  return rect ? rect->SizeDelta() : engine::Vec2(0);
}

void SetActive(engine::Component* c, bool active) {
  if (c) c->GetNode().SetActive(active);
}

// Bars grow from their left edge, so that a width alone shows the share.
void GrowFromLeft(engine::Component* c) {
  engine::ui::RectTransform* rect = RectOf(c);
  if (rect == nullptr) return;
  // Moving the pivot from the centre to the left edge would shift the picture by half its width,
  // so the position is moved back by as much. A centred bar at x 10 with width 40 has its left
  // edge at -10, and -10 becomes its new x. This holds only for a pivot that was centred before,
  // so it must run once per template layout.
  const engine::Vec2 at = rect->AnchoredPosition();
  rect->SetPivot({0, 0.5f});
  rect->SetAnchoredPosition({at.x - rect->SizeDelta().x / 2, at.y});
}

// Width w placed so the bar starts at the left edge of a background of width w + offset.
void SetBarWidth(engine::Component* c, float width) {
  engine::ui::RectTransform* rect = RectOf(c);
  if (rect == nullptr) return;
  rect->SetSizeDelta({width, rect->SizeDelta().y});
  // Relies on GrowFromLeft having put the pivot on the left edge. A width of 95 gives x -47.5, so
  // the bar spans -47.5 to 47.5 around its anchor.
  rect->SetAnchoredPosition({-width / 2, rect->AnchoredPosition().y});
}

}  // namespace

// Some resource layers make a root of a short-form allocation: the node is put under its parent here.
engine::Node* AllocBattleWidget(const std::string& templatePath, engine::Transform* parent) {
  engine::Node* node = ZResources::AllocGameObject(templatePath, parent);
  if (node && parent && node->GetTransform().Parent() != parent) node->GetTransform().SetParent(parent, false);
  return node;
}

engine::Node* MakeBattleWidgetRoot(const std::string& templatePath) {
  // With a null UI root the widget is allocated without a parent; a failed allocation returns
  // null, and callers pass that on as a missing parent.
  engine::Node* root = AllocBattleWidget(templatePath, ActorBattleHooks::UiRoot());
  if (root == nullptr) return nullptr;
  if (auto* rect = root->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  root->GetTransform().SetLocalPosition(engine::Vec3(0));
  root->GetTransform().SetLocalScale(engine::Vec3(1));
  return root;
}

void PlaceOnUi(engine::Node& node, const engine::Vec3& uiPos) {
  auto* rect = node.GetComponent<engine::ui::RectTransform>();
  engine::Transform* parent = node.GetTransform().Parent();
  auto* parentRect = parent ? parent->GetNode().GetComponent<engine::ui::RectTransform>() : nullptr;
  // Without a rectangle on both the node and its parent there is no anchored position to work out,
  // so the world position is set directly.
  if (rect == nullptr || parentRect == nullptr) {
    node.GetTransform().SetPosition(uiPos);
    return;
  }
  // The layout places rectangles by their anchored position: the offset from the parent's centre, in the
  // parent's units.
  const engine::Rect world = parentRect->WorldRect();
  const engine::Vec2 size = parentRect->Size();
  // World units per parent unit. With a parent 960 units wide that covers 1920 in the world from x
  // 0, sx is 2, and a point at x 1440 lies (1440 - 960) / 2 = 240 units right of the centre. A
  // parent of size zero falls back to 1, which avoids a division by zero.
  const float sx = size.x > 0 ? world.w / size.x : 1.0f;
  const float sy = size.y > 0 ? world.h / size.y : 1.0f;
  // The anchors must sit at the parent's centre, because the position set next is measured from
  // there.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({(uiPos.x - (world.x + world.w / 2)) / sx, (uiPos.y - (world.y + world.h / 2)) / sy});
}

// Root canvases fit the screen, so their world space is the screen's pixels: the UI point over a world point is
// its screen point. Going through the interface camera's world instead would put every bar near the screen's
// corner, since that camera's units are not the canvas's.
engine::Vec3 BattleWorldToUI(const engine::Vec3& worldPos) {
  engine::Camera* camera = ActorBattleHooks::BattleCamera();
  if (camera == nullptr) return worldPos;
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldPos, engine::ui::UiScreen::Size());
  // Depth is dropped, so bars lie flat on the canvas and overlap by sibling order alone.
  return {screen.x, screen.y, 0};
}

// Battle models stand up toward +z: the bar floats its offset over the top of the drawn model, so a small slime's
// bar sits on its back and a golem's over its head.
engine::Vec3 HpBarWorldPoint(GameActor& actor, float offset) {
  // An actor without a display counts as having no height, which puts the point just the offset
  // above its position.
  const float h = actor.Display() ? actor.Display()->GetHpBarHeight() : 0.0f;
  const engine::Vec3 pos = actor.Position();
  return {pos.x, pos.y, pos.z + h + offset};
}

// The first offset is in world units over the model, the second is how much narrower the fills are
// than their background, and the third is subtracted from the time bar's y, so -4 raises it by 4.
HpBar::HpBar() : m_posOffset(0.13f), m_hpPosOffset(5), m_timeBgOffsetY(-4) {}

engine::Node* HpBar::HpBarRoot() {
  if (m_hpBarRoot) return m_hpBarRoot.Get();
  // The root is shared through UISys, so one made earlier is taken over instead of making a
  // second. When a host supplies the UI root, UISys is neither read nor written, which keeps the
  // host's root out of the normal interface.
  if (UISys::HasMgr() && UISys::Mgr().HpRootTransform && !ActorBattleHooks::HasHostUiRoot()) {
    m_hpBarRoot = UISys::Mgr().HpRootTransform.Get();
    return m_hpBarRoot.Get();
  }
  m_hpBarRoot = MakeBattleWidgetRoot("UI/HpBarRoot");
  if (UISys::HasMgr() && !ActorBattleHooks::HasHostUiRoot()) UISys::Mgr().HpRootTransform = m_hpBarRoot.Get();
  return m_hpBarRoot.Get();
}

// Falls back to the bar node itself when the template has no RectTransform at its top.
engine::Node* HpBar::RootObject() const { return m_rectRoot ? &m_rectRoot->GetNode() : m_goHpBar.Get(); }

// Choosing the template also sets m_isOwnBar or m_isTeamPlayer, so this must run after Awake
// clears those flags and before ShowWidgets reads them. It needs a non-null entity and an
// up-to-date m_isSummomObj. The cast to PlayerEntity rests on the actor type tested just before
// it.
const char* HpBar::TemplateName() {
  if (m_entity->ActorType() == ActorEntityType::eGamePlayer) {
    const auto* player = static_cast<const BattleCore::PlayerEntity*>(m_entity);
    if (ActorHelper::IsSelfRoleId(player->m_roleId)) {
      m_isOwnBar = true;
      return "UI/PlayerHpBar";
    }
    m_isTeamPlayer = true;
    return "UI/TeamPlayerHpBar";
  }
  return m_isSummomObj ? "UI/SummonHpBar" : "UI/EnemyHpBar";
}

void HpBar::Awake() {
  GameActor* actor = OwnActor();
  m_entity = actor ? actor->BindEntity() : nullptr;
  m_isInvsible = false;
  m_timeEnd = false;
  m_isTeamPlayer = false;
  m_isOwnBar = false;
  // Without an entity no bar is made; Start and UpdateHp test for this and do nothing.
  if (m_entity == nullptr) return;
  m_isSummomObj = m_entity->ActorType() == ActorEntityType::eShenJi;
  engine::Node* root = HpBarRoot();
  m_goHpBar = AllocBattleWidget(TemplateName(), root ? &root->GetTransform() : nullptr);
  if (!m_goHpBar) return;
  m_goHpBar->GetTransform().SetLocalScale(engine::Vec3(1));
  m_goHpBar->GetTransform().SetLocalPosition(engine::Vec3(0));
  BindWidgets();
  AddEntityEventListener(BattleCore::ACTOR_STATE_CHANGE,
                         lumo::Callback<void(int32_t)>(this, &HpBar::OnActorStateChange));
  AddEventListener(ActorEventType::BuffImpactInvsible, lumo::Callback<void(bool)>(this, &HpBar::OnEnterInvisible));
  ShowWidgets();
  RequestLoopLateUpdate();
  // Stays hidden until Start, so the bar is not seen at the root's origin before its first
  // placement. The flag is kept in step because RefreshVisible compares against it.
  m_goHpBar->SetActive(false);
  m_goHpBarVisible = false;
  if (const std::optional<float> length = m_isSummomObj ? ShenJiHpBarLength() : std::nullopt) {
    SetHpLength(*length);
    SetTimeLength(*length);
  }
  // Must follow the length changes above, since UpdateHp multiplies these sizes by the HP and time
  // shares. Read earlier, they would bring the template's width back on the first update.
  ReadFullSizes();
}

void HpBar::BindWidgets() {
  engine::Node& bar = *m_goHpBar;
  m_rectRoot = bar.GetComponent<engine::ui::RectTransform>();
  m_imgHpBg = Bind<engine::ui::Image>(bar, "imgHpBg");
  m_imgChg = Bind<engine::ui::Image>(bar, "m_imgChg");
  m_imgHp = Bind<engine::ui::Image>(bar, "m_imgHp");
  m_textHp = Bind<engine::ui::Text>(bar, "m_textHp");
  m_textName = Bind<engine::ui::Text>(bar, "m_textName");
  m_imgLine = Bind<engine::ui::Image>(bar, "m_imgLine");
  m_imgNextHp = Bind<engine::ui::Image>(bar, "m_imgNextHp");
  m_imgTimeBg = Bind<engine::ui::Image>(bar, "imgTimeBg");
  m_imgTime = Bind<engine::ui::Image>(bar, "imgTimeBg/m_imgTime");
  m_tfSpec = ZEngineUtil::FindChildObject(&bar.GetTransform(), "m_tfSpec");
  m_imgSpec = Bind<engine::ui::Image>(bar, "m_tfSpec/m_imgSpec");
  m_rectChg = RectOf(m_imgChg.Get());
  m_rectHp = RectOf(m_imgHp.Get());
  // Saved before GrowFromLeft changes pivots and positions. Saved afterwards, a reused bar would
  // be shifted left by another half width each time.
  SaveLayouts();
  GrowFromLeft(m_imgChg.Get());
  GrowFromLeft(m_imgHp.Get());
  GrowFromLeft(m_imgTime.Get());
}

void HpBar::SaveLayouts() {
  m_savedLayouts.clear();
  for (engine::Component* img :
       {static_cast<engine::Component*>(m_imgHpBg.Get()), static_cast<engine::Component*>(m_imgChg.Get()),
        static_cast<engine::Component*>(m_imgHp.Get()), static_cast<engine::Component*>(m_imgTimeBg.Get()),
        static_cast<engine::Component*>(m_imgTime.Get())}) {
    if (engine::ui::RectTransform* rect = RectOf(img))
      m_savedLayouts.push_back({rect, rect->Pivot(), rect->AnchoredPosition(), rect->SizeDelta()});
  }
}

void HpBar::RestoreLayouts() {
  for (const SavedLayout& saved : m_savedLayouts) {
    // A rectangle that no longer exists is skipped.
    if (engine::ui::RectTransform* rect = saved.rect.Get()) {
      rect->SetPivot(saved.pivot);
      rect->SetAnchoredPosition(saved.position);
      rect->SetSizeDelta(saved.size);
    }
  }
  m_savedLayouts.clear();
}

void HpBar::ShowWidgets() {
  SetActive(m_textHp.Get(), false);
  SetActive(m_textName.Get(), m_isTeamPlayer);
  if (m_isTeamPlayer && m_textName) m_textName->SetText(ActorName());
  if (m_tfSpec) m_tfSpec->SetActive(false);
  // Decided once, when the bar is made. Only the images are switched off, so RefreshVisible can
  // still turn the bar node on without bringing them back.
  const bool totem = BattleSys::HasInstance() && BattleSys::Instance().IsPengPengTuTeng();
  for (engine::Component* img :
       {static_cast<engine::Component*>(m_imgHpBg.Get()), static_cast<engine::Component*>(m_imgChg.Get()),
        static_cast<engine::Component*>(m_imgHp.Get())})
    SetActive(img, !totem);
}

void HpBar::ReadFullSizes() {
  m_imgChgMaxSize = SizeOf(m_imgChg.Get());
  m_imgHpBgMaxSize = SizeOf(m_imgHpBg.Get());
  m_imgHpMaxSize = SizeOf(m_imgHp.Get());
  m_imgTimeBgMaxSize = SizeOf(m_imgTimeBg.Get());
  m_imgTimeMaxSize = SizeOf(m_imgTime.Get());
}

// Background and fills change together: a length of 100 gives a background of 100 and fills of 95
// with the offset of 5. The heights stay as they are.
void HpBar::SetHpLength(float length) {
  if (engine::ui::RectTransform* bg = RectOf(m_imgHpBg.Get())) bg->SetSizeDelta({length, bg->SizeDelta().y});
  SetBarWidth(m_imgHp.Get(), length - m_hpPosOffset);
  SetBarWidth(m_imgChg.Get(), length - m_hpPosOffset);
}

void HpBar::SetTimeLength(float length) {
  if (!m_imgTimeBg || !m_imgTime) return;
  if (engine::ui::RectTransform* bg = RectOf(m_imgTimeBg.Get())) {
    bg->SetSizeDelta({length, bg->SizeDelta().y});
    // Moves relative to the current y, so each call shifts the background again; Awake makes one
    // call per bar, on the template's own layout.
    bg->SetAnchoredPosition({bg->AnchoredPosition().x, bg->AnchoredPosition().y - m_timeBgOffsetY});
  }
  SetBarWidth(m_imgTime.Get(), length - m_hpPosOffset);
}

// Restarts the countdown from the present time. It has to come before the first UpdateHp of a
// summoned actor, because a fight time still at 0 counts as run out. It does not clear m_timeEnd,
// which only Awake resets.
void HpBar::UpdateSummon(float canShowTime, float fightTime) {
  m_summonCanShowTime = canShowTime;
  m_summonFightTime = fightTime;
  m_summonTime = GameTime::time;
}

void HpBar::Start() {
  if (!m_goHpBar || m_entity == nullptr) return;
  m_goHpBar->SetActive(true);
  // Set before UpdateHp so that its RefreshVisible sees the true state and can hide the bar again
  // at once, for example while the body is still loading.
  m_goHpBarVisible = true;
  if (engine::Node* root = RootObject())
    root->GetTransform().SetLocalScale(engine::Vec3(m_entity->transform->Scale().x.AsFloat()));
  UpdateHp();
}

float HpBar::TimeRatio() {
  // Guards the division below; no fight time means the time is already over.
  if (m_summonFightTime == 0) {
    m_timeEnd = true;
    return 0;
  }
  // With 6 left to show out of a fight time of 10, and 2 gone by since UpdateSummon, the share is
  // (6 - 2) / 10 = 0.4. At zero or below, the end is latched and the result stays at 0.
  const float t = (m_summonCanShowTime - (GameTime::time - m_summonTime)) / m_summonFightTime;
  if (t <= 0) m_timeEnd = true;
  return std::max(t, 0.0f);
}

void HpBar::UpdateHp() {
  GameActor* actor = OwnActor();
  engine::Node* root = RootObject();
  if (m_entity == nullptr || actor == nullptr || root == nullptr) return;
  // Runs before TimeRatio, so a life time that ends in this update hides the bar in the next one.
  RefreshVisible();
  PlaceOnUi(*root, BattleWorldToUI(HpBarWorldPoint(*actor, m_posOffset)));
  if (m_isOwnBar) KeepOnTop(*root);
  const int32_t hp = m_entity->Data().HP();
  const int32_t maxHp = m_entity->Data().AttrData().MaxHP;
  // No maximum shows an empty bar.
  const float r = maxHp > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f) : 0.0f;
  float t = 1;
  if (m_isSummomObj) {
    // Once the battle is finished a summoned actor's bar keeps its last widths: neither its HP nor
    // its time is drawn any further.
    if (BattleCoreSys::HasInstance() && BattleCoreSys::Instance().IsCurrBattleFinish()) return;
    t = TimeRatio();
  }
  // With 30 of 120 HP, r is 0.25, and a full width of 200 is drawn as 50. The left pivot keeps the
  // bar's start in place while it shrinks.
  if (m_rectHp) m_rectHp->SetSizeDelta({r * m_imgChgMaxSize.x, m_imgHpMaxSize.y});
  if (m_isSummomObj) {
    if (auto* rect = RectOf(m_imgTime.Get())) rect->SetSizeDelta({t * m_imgTimeMaxSize.x, m_imgTimeMaxSize.y});
  }
  const ActorEntityType type = m_entity->ActorType();
  if (m_rectChg &&
      (type == ActorEntityType::eGamePlayer || type == ActorEntityType::eShenJi || type == ActorEntityType::eMonster))
    m_rectChg->SetSizeDelta({r * m_imgChgMaxSize.x, m_imgChgMaxSize.y});
  if (!m_isTeamPlayer && !m_isSummomObj && m_textHp) m_textHp->SetText(lumo::Format("{0}", hp));
}

// Bars share one root and draw in their order under it: the own hero's, drawn last, stays readable over the
// monsters that close in on her, however late they came.
void HpBar::KeepOnTop(engine::Node& root) {
  engine::Transform& bar = root.GetTransform();
  const engine::Transform* parent = bar.Parent();
  // Reorders only when another child comes later: at index 3 of 5 children, 4 < 5 moves the bar,
  // while at index 4 nothing is touched. This spares a reordering on every update.
  if (parent && bar.SiblingIndex() + 1 < parent->ChildCount()) bar.SetAsLastSibling();
}

void HpBar::OnEnterInvisible(bool invisible) {
  m_isInvsible = invisible;
  RefreshVisible();
}

// A body still loading or hidden (a boss while its birth effect plays) has no top to float over: its bar waits
// for it rather than standing at a height measured from nothing.
bool HpBar::BodyShown() {
  GameActor* actor = OwnActor();
  const engine::Node* body = actor && actor->Display() ? actor->Display()->MainModel() : nullptr;
  // Tests the whole hierarchy, so a model under a hidden parent counts as not shown.
  return body != nullptr && body->ActiveInHierarchy();
}

void HpBar::RefreshVisible() {
  // An always visible bar leaves here, so after Start shows it, neither death, invisibility nor
  // the end of its time hides it.
  if (m_alwaysVisible || !m_goHpBar) return;
  const bool visible = m_entity != nullptr && !m_entity->IsDied() && !m_timeEnd && !m_isInvsible && BodyShown();
  // SetActive is called only on a change, which makes it cheap to call this on every update as
  // well as from the events.
  if (visible == m_goHpBarVisible) return;
  m_goHpBarVisible = visible;
  m_goHpBar->SetActive(visible);
}

void HpBar::OnDestroy() {
  // Has to come before the node is released, while the rectangles still belong to this bar.
  RestoreLayouts();
  if (m_goHpBar) ZavUtil::SafeDestroy(*m_goHpBar);
  m_goHpBar = nullptr;
  for (auto& line : m_listLines) {
    if (line) ZavUtil::SafeDestroy(*line);
  }
  m_listLines.clear();
}

}  // namespace LumoGame
