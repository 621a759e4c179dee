/*
 * Drives the main battle window for a boss fight: boss HP bar, damage total, time limit, skill bar
 * and the BianShen page. BindMemberProperty builds the child widgets that the event handlers later
 * use, and OnStartLevel fills them and starts the countdown. From then on battle events drive the
 * skills, page, HP bar and damage, while a one-second timer drives the clock. The boss bar stays
 * hidden until a world boss first reports its HP.
 */
#include "GameLogic/battleui/WorldBossBattleMainUI.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/battle/actor/GameActor.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battleui/BattleHud.h"
#include "GameLogic/battleui/BattleSkillBar.h"
#include "GameLogic/battleui/TouchMove.h"
#include "GameLogic/battleui/pages/BattleBianShenPage.h"
#include "GameLogic/config/ParamConfigMgr.h"
#include "GameLogic/core/TimeUtil.h"
#include "GameLogic/events/IBattleLogic.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/events/IBianShenUI.h"
#include "GameLogic/player/FuncOpenMgr.h"
#include "GameLogic/shenji/SummonBtnItem.h"
#include "GameLogic/worldboss/BossHpBarWidget.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

BattleSys& BossBattle() { return BattleSys::Instance(); }

}  // namespace

void WorldBossBattleMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_itemtTouch, "m_rectContainer/m_itemtTouch");
  Bind(m_btnPause, "m_btnPause");
  Bind(m_tfBossHp, "m_tfBossHp");
  Bind(m_textBossName, "m_textBossName");
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_goTime, "m_goTime");
  Bind(m_textTime, "m_textTime");
  Bind(m_itemBianShenPage, "m_itemBianShenPage");
  Bind(m_itemSummon, "m_itemSummon");
  Bind(m_textDamageCnt, "m_textDamageCnt");
  Bind(m_goGmNode, "m_goGmNode");
  OnClick("m_btnPause", [] { BattleHud::OpenPause(); });
}

void WorldBossBattleMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_touchView = CreateWidget<TouchMove>(m_itemtTouch, true);
  BattleHud::AddConsoleButton(*this, *m_btnPause);
  // Hidden until BossHpChange has an actor to show; the bar widget is created now all the same, so
  // it is ready for RecvActor.
  m_tfBossHp->SetActive(false);
  m_bossHpBar = CreateWidget<BossHpBarWidget>(m_tfBossHp->Find("m_itemBossHpBar"), true);
  m_skillBar = CreateWidget<BattleSkillBar>(m_goSkillNode, true);
  m_skillBar->CreateSkillButtons();
  m_battleBianShenPage = CreateWidgetByType<BattleBianShenPage>(&m_itemBianShenPage->GetTransform(), false);
  // The page can fail to be created, so each direct use of it in this class checks for null first.
  if (m_battleBianShenPage != nullptr) engine::ui::RectTransform::Of(*m_battleBianShenPage->gameObject()).Stretch();
  m_textDamageCnt->SetText("0");
  SummonBtnItem::CreateOn(*this, *m_itemSummon);
}

void WorldBossBattleMainUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::MainPlayerMPChg, &WorldBossBattleMainUI::RefreshSkillInfo);
  AddUIEvent(IBattleUI_Event::MainPlayerZhaoShiChg, &WorldBossBattleMainUI::RefreshSkillInfo);
  AddUIEvent(IBattleLogic_Event::BossHpChange, &WorldBossBattleMainUI::BossHpChange);
  AddUIEvent(IBianShenUI_Event::BianShenStart, &WorldBossBattleMainUI::BianShenStart);
  AddUIEvent(IBianShenUI_Event::BianShenLeftCountChange, &WorldBossBattleMainUI::RefreshBianShenInfo);
  AddUIEvent(IBianShenUI_Event::BianShenEnd, &WorldBossBattleMainUI::BianShenEnd);
}

void WorldBossBattleMainUI::OnVisible() {
  BattleHud::StartMusic(BattleHud::BattleMusic());
  // Hides only the node while the skill function is locked. The skill bar exists either way, so
  // RefreshSkillInfo can still be called.
  m_goSkillNode->SetActive(FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_BATTLE_SKILL));
}

void WorldBossBattleMainUI::OnStartLevel() {
  RefreshSkillInfo();
  RefreshBianShenInfo();
  if (BattleHud::MusicOn()) BattleHud::PlayBattleMusic();
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // A level may start again in the same window, so the previous countdown goes before a new one is
  // made.
  timers.DestroyTimer(m_leftTimeTimer);
  // Called before the check below because it also loads m_timeLimt. With a limit of 90 the clock
  // shows at once and the timer starts; with 0 the text becomes 00:00 and no timer is made.
  RefreshLeftTime();
  if (m_timeLimt > 0)
    timers.CreateLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1, {this, &WorldBossBattleMainUI::RefreshLeftTime});
}

// Reads the limit afresh from the battle on each tick instead of counting down locally, so the
// clock cannot drift from the battle's own value. When nothing is left it stops the timer that
// calls it.
void WorldBossBattleMainUI::RefreshLeftTime() {
  m_timeLimt = BossBattle().GetCurBattleLimitTime();
  m_goTime->SetActive(true);
  if (m_timeLimt > 0) {
    // In a battle that is not a world boss one, the text keeps its previous value while time
    // remains.
    if (BossBattle().IsWorldBoss()) m_textTime->SetText(TimeUtil::GetFormatTimeAuto(m_timeLimt, " : "));
    return;
  }
  m_textTime->SetText("00:00");
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
}

void WorldBossBattleMainUI::RefreshSkillInfo() { m_skillBar->Refresh(); }

void WorldBossBattleMainUI::RefreshBianShenInfo() { BattleHud::RefreshBianShenPage(m_battleBianShenPage); }

// The event arrives for any actor, so the id is compared with the controlled entity. Only the
// player's own change hides the MP display and starts the page; another actor's leaves the page
// alone and MP shown. Without a controlled entity it counts as another's.
void WorldBossBattleMainUI::BianShenStart(uint32_t type, uint32_t actorId) {
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  const bool own = ctrl != nullptr && ctrl->ActorID() == actorId;
  m_skillBar->ShowMp(!own);
  if (own && m_battleBianShenPage != nullptr) m_battleBianShenPage->BianShenStart(type);
}

// Carries no actor id, so every end event brings MP back. The page is ended before it is
// refreshed, so the refresh works on the finished state.
void WorldBossBattleMainUI::BianShenEnd(uint32_t type) {
  m_skillBar->ShowMp(true);
  if (m_battleBianShenPage == nullptr) return;
  m_battleBianShenPage->BianShenEnd(type);
  RefreshBianShenInfo();
}

// The bar takes the first world boss that reports its HP and plays its segments back; the damage follows every
// report.
void WorldBossBattleMainUI::BossHpChange(const GameActor& actor) {
  if (actor.IsWorldBoss() && !m_init) {
    // Nothing here clears this flag again, so a later world boss replaces neither the name nor the
    // bar.
    m_init = true;
    m_tfBossHp->SetActive(true);
    m_textBossName->SetText(actor.GetActorName());
    if (m_bossHpBar != nullptr) m_bossHpBar->RecvActor(actor);
  }
  // Outside the block above, so the figure also updates on reports from actors that are not world
  // bosses.
  RefreshDamage();
}

// Damage past the record unit is kept as a count of units and the rest; int64 holds the sum of both.
void WorldBossBattleMainUI::RefreshDamage() {
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  m_textDamageCnt->GetNode().SetActive(ctrl != nullptr);
  // With no controlled entity the damage text has just been hidden, and there is nothing to sum.
  if (ctrl == nullptr) return;
  const int64_t unit = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage));
  // With a unit of 1,000,000,000, a count of 3 and a rest of 5, the total is 3,000,000,005, more
  // than 32 bits can hold; hence the 64-bit factors.
  const int64_t total = static_cast<int64_t>(ctrl->RealTotalDamageCnt) * unit + ctrl->RealTotalDamage();
  m_textDamageCnt->SetText(std::to_string(total));
}

// The timer calls back into this window, so it must not outlive it.
void WorldBossBattleMainUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer); }

}  // namespace LumoGame
