/*
 * Connects the world boss fight to its screen: it builds the child widgets once, then passes
 * battle events on to them. Boss HP reports are queued by BossHpChange and drained in OnUpdate, or
 * at once by ShowFinalBossHp when the battle ends. OnStartLevel refreshes the skills and the forms
 * and starts the countdown, whose timer lives until the time runs out or the screen is destroyed.
 * Most of what is shown is read from the battle systems on each refresh, so the events act mainly
 * as signals.
 */
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/battleui/TouchMove.h"
#include "GameLogic/combat/battleui/pages/BattleBianShenPage.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/martial/shenji/SummonBtnItem.h"
#include "GameLogic/modes/worldboss/BossHpBarWidget.h"
#include "GameLogic/modes/worldboss/WorldBossCfgMgr.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

BattleSys& BossBattle() { return BattleSys::Instance(); }

// The boss library's name of the boss; the actor's own without a row.
std::string BossName(const GameActor& actor) {
  const BattleCore::ActorEntity* entity = actor.BindEntity();
  const ResDef::WorldBossRandLibConfig* row =
      entity != nullptr ? WorldBossCfgMgr::Instance().GetBossCfg(entity->ActorCfgID()) : nullptr;
  // Both an actor without an entity and an id without a row fall back to the actor's name.
  return row != nullptr ? std::string(row->BossName) : actor.GetActorName();
}

}  // namespace

void WorldBossBattleMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_itemtTouch, "m_rectContainer/m_itemtTouch");
  Bind(m_btnPause, "m_btnPause");
  Bind(m_tfBossHp, "m_tfBossHp");
  Bind(m_textBossName, "m_textBossName");
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_tfLeftSkill, "m_tfLeftSkill");
  Bind(m_tfRightSkill, "m_tfRightSkill");
  Bind(m_itemSkillTemplate, "m_itemSkillTemplate");
  Bind(m_goMpNode, "m_goMpNode");
  Bind(m_imgMp, "m_imgMp");
  Bind(m_textMp, "m_textMp");
  Bind(m_goTime, "m_goTime");
  Bind(m_textTime, "m_textTime");
  Bind(m_itemBianShenPage, "m_itemBianShenPage");
  Bind(m_itemSummon, "m_itemSummon");
  Bind(m_textDamageCnt, "m_textDamageCnt");
  Bind(m_goGmNode, "m_goGmNode");
  OnClick("m_btnPause", [] { BattleHud::OpenPause(); });
}

// Works on the nodes bound in ScriptGenerator, so that has to have run before.
void WorldBossBattleMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_touchView = CreateWidget<TouchMove>(m_itemtTouch, true);
  BattleHud::AddConsoleButton(*this, *m_btnPause);
  // Hidden until HandleHpEvent sees the first world boss; the widget inside is made now so that it
  // is ready to receive it.
  m_tfBossHp->SetActive(false);
  m_bossHpBar = CreateWidget<BossHpBarWidget>(m_tfBossHp->Find("m_itemBossHpBar"), true);
  CreateSkillItems();
  m_battleBianShenPage = CreateWidgetByType<BattleBianShenPage>(&m_itemBianShenPage->GetTransform(), false);
  if (m_battleBianShenPage != nullptr) engine::ui::RectTransform::Of(*m_battleBianShenPage->gameObject()).Stretch();
  // Stands until the first report, since RefreshDamage runs only from HandleHpEvent.
  m_textDamageCnt->SetText("0");
  m_summonBtnItem = SummonBtnItem::CreateOn(*this, *m_itemSummon);
}

// The two move buttons come from the hidden template, each at the origin of its slot.
void WorldBossBattleMainUI::CreateSkillItems() {
  // The pattern stays in the tree to be copied, so it must not show beside the two copies.
  m_itemSkillTemplate->SetActive(false);
  m_leftSkillItem = CreateWidgetByPrefab<BattleSkillItem>(*m_itemSkillTemplate, &m_tfLeftSkill->GetTransform(), true);
  m_rightSkillItem = CreateWidgetByPrefab<BattleSkillItem>(*m_itemSkillTemplate, &m_tfRightSkill->GetTransform(), true);
  for (BattleSkillItem* item : {m_leftSkillItem, m_rightSkillItem}) {
    if (item != nullptr) item->gameObject()->GetTransform().SetLocalPosition(engine::Vec3(0));
  }
}

void WorldBossBattleMainUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::MainPlayerMPChg, &WorldBossBattleMainUI::RefreshSkillInfo);
  AddUIEvent(IBattleUI_Event::MainPlayerZhaoShiChg, &WorldBossBattleMainUI::RefreshSkillInfo);
  AddUIEvent(IBattleLogic_Event::BossHpChange, &WorldBossBattleMainUI::BossHpChange);
  AddUIEvent(IBianShenUI_Event::BianShenStart, &WorldBossBattleMainUI::BianShenStart);
  AddUIEvent(IBianShenUI_Event::BianShenLeftCountChange, &WorldBossBattleMainUI::RefreshBianShenInfo);
  AddUIEvent(IBianShenUI_Event::BianShenEnd, &WorldBossBattleMainUI::BianShenEnd);
  // The arrows keep their own listening apart from the events above; OnDestroy ends it with Stop.
  m_bossArrows.Listen();
}

void WorldBossBattleMainUI::OnVisible() {
  BattleHud::StartMusic(BattleHud::BattleMusic());
  m_goSkillNode->SetActive(FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_BATTLE_SKILL));
}

void WorldBossBattleMainUI::OnStartLevel() {
  // Ends the catching up that ShowFinalBossHp switched on, so the bar plays at its own pace again
  // in the new level.
  m_battleEnded = false;
  RefreshSkillInfo();
  RefreshBianShenInfo();
  if (BattleHud::MusicOn()) BattleHud::PlayBattleMusic();
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // A level can start while the timer of the last one still runs; it is dropped before a new one
  // takes its place.
  timers.DestroyTimer(m_leftTimeTimer);
  // Has to come before the test below, because it is what reads the time limit into m_timeLimt.
  RefreshLeftTime();
  if (m_timeLimt > 0)
    timers.CreateLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1, {this, &WorldBossBattleMainUI::RefreshLeftTime});
}

void WorldBossBattleMainUI::RefreshLeftTime() {
  // The remaining time is read from the battle on each tick, not counted down here, so the label
  // can't drift away from the fight's own clock.
  m_timeLimt = BossBattle().GetCurBattleLimitTime();
  m_goTime->SetActive(true);
  if (m_timeLimt > 0) {
    // In any other battle the label keeps its text while time is left.
    if (BossBattle().IsWorldBoss()) m_textTime->SetText(TimeUtil::GetFormatTimeAuto(m_timeLimt, " : "));
    return;
  }
  m_textTime->SetText("00:00");
  // Reached from the timer's own tick when the time runs out, and also from OnStartLevel when
  // there is no time limit and no timer has been made.
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
}

void WorldBossBattleMainUI::RefreshSkillInfo() {
  BattleHud::RefreshMpAndSkills(engine::ui::RectTransform::Of(m_imgMp->GetNode()), *m_textMp, m_leftSkillItem,
                                m_rightSkillItem);
}

void WorldBossBattleMainUI::RefreshBianShenInfo() { BattleHud::RefreshBianShenPage(m_battleBianShenPage); }

void WorldBossBattleMainUI::BianShenStart(uint32_t type, uint32_t actorId) {
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  // Other actors can change form too, so the id is compared with the actor under control. Only its
  // own change hides the MP bar and starts the page's countdown.
  const bool own = ctrl != nullptr && ctrl->ActorID() == actorId;
  m_goMpNode->SetActive(!own);
  if (own && m_battleBianShenPage != nullptr) m_battleBianShenPage->BianShenStart(type);
}

void WorldBossBattleMainUI::BianShenEnd(uint32_t type) {
  // Done before the page is checked, so that the MP bar comes back even when the page could not be
  // created.
  m_goMpNode->SetActive(true);
  if (m_battleBianShenPage == nullptr) return;
  m_battleBianShenPage->BianShenEnd(type);
  // Brings the page up to date with the uses left after this form.
  RefreshBianShenInfo();
}

// Boss HP reports come with the hits of a kernel step; the screen takes them up once a frame, in order.
void WorldBossBattleMainUI::BossHpChange(const GameActor& actor) { m_worldBossHpEvent.push_back({.actor = &actor}); }

void WorldBossBattleMainUI::OnUpdate() {
  // Queued reports go first, so that a boss first reported in this frame has reached the bar
  // before it catches up.
  HandleHpEvents();
  if (m_battleEnded && m_bossHpBar != nullptr) m_bossHpBar->CatchUp();
  m_bossArrows.Refresh();
}

void WorldBossBattleMainUI::HandleHpEvents() {
  while (!m_worldBossHpEvent.empty()) {
    // Taken as a copy, because pop_front destroys the front element and a reference to it would
    // dangle. Popping before the handling also keeps the queue consistent should a handler add a
    // report.
    const WorldBossHpEvent event = m_worldBossHpEvent.front();
    m_worldBossHpEvent.pop_front();
    HandleHpEvent(event);
  }
}

// Hits that land while the result opens are shown at once too, each frame until the screen closes.
void WorldBossBattleMainUI::ShowFinalBossHp() {
  // Stays set, so OnUpdate goes on catching the bar up for later hits.
  m_battleEnded = true;
  HandleHpEvents();
  if (m_bossHpBar != nullptr) m_bossHpBar->CatchUp();
}

// The bar takes the first world boss that reports its HP and plays its segments back; the damage follows every
// report.
void WorldBossBattleMainUI::HandleHpEvent(const WorldBossHpEvent& event) {
  // The actor may be gone by the time its report is handled; the bar is then left alone, but the
  // damage is still refreshed.
  const GameActor* actor = event.actor.Get();
  if (actor != nullptr && actor->IsWorldBoss() && !m_init) {
    // Set once and not reset here, so a second world boss doesn't take over the bar or the name.
    m_init = true;
    m_tfBossHp->SetActive(true);
    m_textBossName->SetText(BossName(*actor));
    if (m_bossHpBar != nullptr) m_bossHpBar->RecvActor(*actor);
  }
  RefreshDamage();
}

void WorldBossBattleMainUI::RefreshDamage() {
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  m_textDamageCnt->GetNode().SetActive(ctrl != nullptr);
  // Without an actor under control the number is hidden, not set to 0, and its last text is kept.
  if (ctrl == nullptr) return;
  m_textDamageCnt->SetText(WorldBossDataMgr::DamageText(ctrl->RealTotalDamageCnt, ctrl->RealTotalDamage()));
}

void WorldBossBattleMainUI::OnDestroy() {
  // Reports still waiting are dropped: handling them would touch widgets of a screen that is going
  // away.
  m_worldBossHpEvent.clear();
  // The tick calls back into this object, so the timer must not outlive it.
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
  m_bossArrows.Stop();
}

}  // namespace LumoGame
