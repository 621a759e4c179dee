/*
 * Builds the common battle HUD with the pages and widgets of the single battle modes, then keeps
 * it in step with the battle. ScriptGenerator binds the nodes, BindMemberProperty creates widgets
 * on them, and OnCreate fills in the first values and picks the pages that fit the mode, so the
 * three depend on that order. From then on events update single parts, while a frame timer handles
 * the gold text, the change bar, the boss arrows and the ping. Tweens, timers, effects and the
 * listeners on ActorManager outlive a call and are released in OnDestroy.
 */
#include "GameLogic/combat/battleui/BattleMainUI.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battleui/BattleArrows.h"
#include "GameLogic/combat/battleui/BattleGodTreePage.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/combat/battleui/BattleMainExpDIsplay.h"
#include "GameLogic/combat/battleui/BattleSkillBar.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/battleui/TouchMove.h"
#include "GameLogic/combat/battleui/pages/BattleBianShenPage.h"
#include "GameLogic/combat/battleui/pages/BattleEmojiPage.h"
#include "GameLogic/combat/battleui/pages/BattleGuardBlitzPage.h"
#include "GameLogic/combat/battleui/pages/BattleHellLevelPage.h"
#include "GameLogic/combat/battleui/pages/BattleMainPvpWidget.h"
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/combat/battleui/pages/TeleporterProgressRoot.h"
#include "GameLogic/combat/battleui/pages/UniqueSkillShowWidget.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/login/PingNodeUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/martial/shenji/SummonBtnItem.h"
#include "GameLogic/martial/wuguan/battle/BattleWuGuanMainPage.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// The privilege a player must hold before OnClickDoubleSpeed switches the speed; without it the
// click shows a tip.
constexpr uint32_t kPrivilegeNormalLevelAccelerate = 10;
// The martial hall's page shows the rival's waves where the boss bar stands in other modes: the bar goes under them,
// still inside the top strip.
constexpr float kWuGuanBossBarDrop = 40;

BattleSys& Battle() { return BattleSys::Instance(); }

BattleRunData* OwnRunData() { return Battle().RunDatas().GetRunData(0); }

int32_t Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// A null node is skipped, so callers can pass a node that was not bound without testing it first.
void SetActive(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

void SetLabel(engine::ui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void BattleMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  BindTop();
  Bind(m_goSkillNode, "m_goSkillNode");
  BindBoss();
  BindTimeAndWaves();
  OnClick("m_btnPause", [] { BattleHud::OpenPause(); });
  OnClick("m_btnDoubleSpeed", &BattleMainUI::OnClickDoubleSpeed);
  OnClick("m_btnQuit", [] { BattleHud::ConfirmGiveUp(); });
}

void BattleMainUI::BindTop() {
  Bind(m_goGold, "m_goGold");
  Bind(m_imgCurrency, "m_imgCurrency");
  Bind(m_textGold, "m_textGold");
  Bind(m_btnPause, "m_btnPause");
  Bind(m_goKill, "m_goKill");
  Bind(m_imgMonster, "m_imgMonster");
  Bind(m_textKill, "m_textKill");
  Bind(m_btnDoubleSpeed, "m_btnDoubleSpeed");
  // Bound to the same node as m_btnDoubleSpeed: that field shows and hides the button, this one
  // swaps its sprite.
  Bind(m_imgDoubleSpeed, "m_btnDoubleSpeed");
  Bind(m_imgDoubleSpeedState, "m_imgDoubleSpeedState");
  Bind(m_btnQuit, "m_btnQuit");
  Bind(m_goHeroLv, "m_goHeroLv");
  Bind(m_goPing, "m_goPing");
  Bind(m_goEmojiNode, "m_goEmojiNode");
  Bind(m_goPvpNode, "m_goPvpNode");
  Bind(m_goPageNode, "m_goPageNode");
  Bind(m_goBianShenNode, "m_goBianShenNode");
  Bind(m_goHellNode, "m_goHellNode");
  Bind(m_goUniqueSkillShow, "m_goUniqueSkillShow");
  Bind(m_goTeamGain, "m_goTeamGain");
  Bind(m_textTeamGain, "m_textTeamGain");
  Bind(m_goDebug, "m_goDebug");
  Bind(m_textDebug, "m_textDebug");
  Bind(m_goTouch, "m_goTouch");
}

void BattleMainUI::BindMemberProperty() {
  // Dereferences both nodes, so ScriptGenerator must have bound them before this runs.
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_touchMove = CreateWidget<TouchMove>(m_goTouch, true);
  BattleArrowGeometry::InstallFactories();
  if (!Battle().IsXianDaoXunDan())
    CreateWidgetByType<UniqueSkillShowWidget>(&m_goUniqueSkillShow->GetTransform(), true);
  SetActive(m_goBossWarning, false);
  // Read once here; RefreshPing compares each new ping with it.
  m_showPingMinVal = Param(ResDef::FuncIdDef::ShowPingMinVal);
  BattleHud::AddConsoleButton(*this, *m_btnPause);
  m_skillBar = CreateWidget<BattleSkillBar>(m_goSkillNode, true);
  if (Battle().IsPvp() || Battle().IsMiJing()) m_skillBar->ShowMp(false);
  // In this mode no move buttons, summon button or emoji page are made. m_emojiPage then stays
  // null, which is why OnCreate tests it before use.
  if (!Battle().IsXianDaoXunDan()) {
    m_skillBar->CreateSkillButtons();
    SummonBtnItem::CreateOn(*this, Require("m_goSummonNode"));
    m_emojiPage = CreateWidgetByType<BattleEmojiPage>(&m_goEmojiNode->GetTransform(), false);
  }
  m_expDisplay = CreateWidget<BattleMainExpDIsplay>(m_goHeroLv, false);
  m_bianShenPage = CreateWidgetByType<BattleBianShenPage>(&m_goBianShenNode->GetTransform(), false);
  // The page lays its two buttons out from its own corners: it covers its node, so they stay on screen.
  if (m_bianShenPage != nullptr) engine::ui::RectTransform::Of(*m_bianShenPage->gameObject()).Stretch();
  // This widget and the pages below are created whatever the mode; OnCreate switches on those that
  // fit the battle.
  m_pvpWidget = CreateWidgetByType<BattleMainPvpWidget>(&m_goPvpNode->GetTransform(), false);
  CreatePingBadge();
  m_miJingPage = CreateWidgetByType<BattleMiJingPage>(&m_goPageNode->GetTransform(), false);
  m_hellLevelPage = CreateWidgetByType<BattleHellLevelPage>(&m_goHellNode->GetTransform(), false);
  m_guardBlitzPage = CreateWidgetByType<BattleGuardBlitzPage>(&m_goPageNode->GetTransform(), false);
  ApplyChapterLayout();
  if (Battle().IsXianDaoXunDan()) {
    SetActive(m_goXianDaoWaveTips, true);
    SetLabel(m_textXianDaoWaveTips, G::R(TextDefine::ID_LABEL_XDXD_STAGE_TIPS, 0));
  }
  CreateWidgetByType<TeleporterProgressRoot>(transform(), true);
  // These two start hidden; the team gain is switched on by OnTeamGainChg when the player's own
  // gain begins.
  SetActive(m_goWaveTips, false);
  SetActive(m_goTeamGain, false);
  SetActive(m_goDebug, ShowsDebugText());
}

// The badge is the server list's, larger than the HUD's slot: it is scaled down to fit the slot, keeping its shape.
void BattleMainUI::CreatePingBadge() {
  m_pingNode = CreateWidgetByType<PingNodeUI>(&m_goPing->GetTransform(), true);
  if (m_pingNode == nullptr) return;
  const engine::Vec2 slot = engine::ui::RectTransform::Of(*m_goPing).Size();
  const engine::Vec2 badge = engine::ui::RectTransform::Of(*m_pingNode->gameObject()).Size();
  // A badge without a size would make the divisions below meaningless; it keeps its own scale.
  if (badge.x <= 0 || badge.y <= 0) return;
  // The smaller ratio makes both sides fit: a 120 by 40 badge in a 60 by 30 slot gives 0.5 and
  // 0.75, so it is scaled by 0.5 to 60 by 20.
  const float scale = std::min(slot.x / badge.x, slot.y / badge.y);
  m_pingNode->gameObject()->GetTransform().SetLocalScale({scale, scale, 1});
}

// The martial-hall contest and the god tree show their own page in place of the usual counters.
void BattleMainUI::ApplyChapterLayout() {
  if (!Battle().IsWuGuanZhengBa() && !Battle().IsGodTree()) return;
  for (engine::Node* node : {m_goGold, m_goKill, m_goHeroLv, m_goTime, m_goProgress}) SetActive(node, false);
  if (Battle().IsWuGuanZhengBa()) {
    CreateWidgetByType<BattleWuGuanMainPage>(&m_goPageNode->GetTransform(), true);
    auto& bar = engine::ui::RectTransform::Of(*m_goBossHp);
    // The drop is relative to where the bar stands, from y -100 to -140 for example, so running
    // this twice on one HUD would lower the bar twice.
    bar.SetAnchoredPosition(bar.AnchoredPosition() - engine::Vec2{0, kWuGuanBossBarDrop});
  }
  if (Battle().IsGodTree()) m_godTreePage = CreateWidgetByType<BattleGodTreePage>(&m_goPageNode->GetTransform(), true);
}

// Answers true when it closed something. Only the god tree page has a panel to close, and only
// while its info or operate part is shown; otherwise nothing changes and the answer is false.
bool BattleMainUI::CloseTopPart() {
  BattleShenJiOperateWidget* panel = m_godTreePage != nullptr ? m_godTreePage->OperateWidget() : nullptr;
  if (panel == nullptr || !(panel->InfoShown() || panel->OperateShown())) return false;
  panel->OnClickResetBtn();
  return true;
}

void BattleMainUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::RefreshBattleUIGold.Id(), ZEventHandler<>(this, &BattleMainUI::MarkGoldDirty));
  AddUIEvent(IBattleLogic_Event::ShowBossHpBar, &BattleMainUI::ShowBossOrHeroLvNode);
  AddUIEvent(IBattleLogic_Event::ShowMonsterWaveInfo, &BattleMainUI::ShowMonsterWaveInfo);
  AddUIEvent(IBattleLogic_Event::OnLevelClear, &BattleMainUI::OnLevelClear);
  AddUIEvent(IBattleLogic_Event::ShowMonsterBossTips, &BattleMainUI::OnBossTips);
  AddUIEvent(IActorLogicEvent_Event::OnActorDamage, &BattleMainUI::ShowBossHpBar);
  // MP and move changes end in the same refresh of the skill bar, which OnStartLevel also calls.
  AddUIEvent(IBattleUI_Event::MainPlayerMPChg, &BattleMainUI::RefreshMpAndSkills);
  AddUIEvent(IBattleUI_Event::MainPlayerZhaoShiChg, &BattleMainUI::RefreshMpAndSkills);
  AddUIEvent(IBattleUI_Event::OnInsideExpChange, &BattleMainUI::OnInsideExpChange);
  AddUIEvent(IBattleUI_Event::RefreshWorldBossData, &BattleMainUI::RefreshBossHpBar);
  AddUIEvent(IBianShenUI_Event::BianShenStart, &BattleMainUI::OnBianShenStart);
  AddUIEvent(IBianShenUI_Event::BianShenEnd, &BattleMainUI::OnBianShenEnd);
  AddUIEvent(IBianShenUI_Event::BianShenLeftCountChange, &BattleMainUI::RefreshBianShenPage);
  AddUIEvent(IBattleLogic_Event::OnKillAny, &BattleMainUI::OnKillAny);
  AddUIEvent(IBattleUI_Event::RefreshKillMonsterNum, &BattleMainUI::OnRefreshKillNum);
  AddUIEvent(IBattleUI_Event::RefreshCollectGoldNum, &BattleMainUI::OnRefreshCollectGold);
  AddUIEvent(IBattleUI_Event::RefreshCollectKuangShiNum, &BattleMainUI::OnRefreshKuangShi);
  AddUIEvent(IBattleUI_Event::OnActorTeamGainStateChg, &BattleMainUI::OnTeamGainChg);
  AddUIEvent(IBattleUI_Event::RefreshWaveCount, &BattleMainUI::RefreshWaveCount);
  AddUIEvent(IBattleUI_Event::OnBossActorDie, &BattleMainUI::OnBossDie);
  AddUIEvent(IBattleUI_Event::OnBossActorAppear, &BattleMainUI::PlayBossAppearSound);
  AddUIEvent(IBattleLogic_Event::OnBattleTimeScaleChg, &BattleMainUI::RefreshDoubleSpeedBtn);
  AddUIEvent(IBattleUI_Event::ShowBattleGmUI, &BattleMainUI::OnShowBattleGm);
  m_bossArrows.Listen();
  // These lists belong to ActorManager and know nothing of the window's own event registration.
  // OnDestroy has to take the two entries out again, or they would call into a destroyed HUD.
  if (ZavPlatform::IsPcOrEditorPlatform() && ActorManager::HasInstance()) {
    ActorManager& actors = ActorManager::Instance();
    actors.OnActorCreate.emplace_back(this, &BattleMainUI::OnActorCountChg);
    actors.OnActorDestory.emplace_back(this, &BattleMainUI::OnActorCountChg);
    RefreshDebugText();
  }
}

void BattleMainUI::OnCreate() {
  // Clears the count a previous battle may have left, before the mode's own start below; OnDestroy
  // clears it again.
  XDXDDataMgr::Instance().SetMineKuangShiNum(0);
  if (Battle().IsXianDaoXunDan()) XDXDDataMgr::Instance().OnXianDaoLevelStart();
  // The bar in front starts red and the one for the next layer takes a random colour.
  m_imgBossHp->SetColor(UICommonCfg::GetRedColor());
  m_imgBossHpNext->SetColor(RandomHpColor());
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_frameTimer, "BattleMainUI.", {this, &BattleMainUI::OnFrame});
  // The level is kept for the top-level test in OnInsideExpChange. Without run data, neither it
  // nor the experience bar is set here.
  if (BattleRunData* run = OwnRunData()) {
    m_level = run->m_heroLv;
    m_expDisplay->InitExp(run->m_heroLv, static_cast<int32_t>(run->m_exp));
  }
  // Makes the first frame write the gold text without waiting for a gold event.
  m_goldDrity = true;
  // Without a chapter row this whole choice is skipped and the pages keep the state they were
  // created in.
  if (const ResDef::ChapterConfig* chapter = Battle().GetCurChapterCfg()) {
    m_curChapterType = chapter->ChapterType;
    // m_curChapterType must be set first, since ShowsHeroLvNode reads it. The result replaces the
    // state ApplyChapterLayout gave this node.
    SetActive(m_goHeroLv, ShowsHeroLvNode());
    if (m_pvpWidget != nullptr) m_pvpWidget->Show(Battle().IsPvp());
    if (m_emojiPage != nullptr) m_emojiPage->Show(Battle().IsMulti() && !Battle().IsPvp());
    if (m_miJingPage != nullptr) m_miJingPage->gameObject()->SetActive(Battle().IsMiJing());
    if (m_guardBlitzPage != nullptr) {
      // The page is switched off outside its mode, and its clock starts only inside it.
      m_guardBlitzPage->gameObject()->SetActive(Battle().IsGuardBlitz());
      if (Battle().IsGuardBlitz()) m_guardBlitzPage->StartTimer();
    }
  }
  SetActive(m_goBossHp, false);
  ShowBossOrHeroLvNode(false, false);
  RefreshWaveCount(0);
  // Both must hold: the level allows a faster speed and the month card's entrance is open.
  // Otherwise the button is hidden and its picture is left alone.
  const bool doubleSpeed =
      Battle().CurLevelIsSupportMuliltSpeed() && SuperMonthCardDataMgr::Instance().CheckEntranceOpen();
  SetActive(m_btnDoubleSpeed, doubleSpeed);
  if (doubleSpeed) RefreshDoubleSpeedBtn();
}

void BattleMainUI::OnVisible() {
  BattleHud::StartMusic(BattleHud::BattleMusic());
  // PvP shows the moves even to a player who has not yet opened them.
  SetActive(m_goSkillNode, FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_BATTLE_SKILL) || Battle().IsPvp());
}

void BattleMainUI::OnActorCountChg(GameActor*) { RefreshDebugText(); }

// The count is a developer's figure: a player of the desktop build does not see it.
bool BattleMainUI::ShowsDebugText() {
  return ZavPlatform::IsPcOrEditorPlatform() && ClientGm::Instance().ShowDeveloperTools();
}

// The event's flag is ignored; whether the text shows is worked out afresh.
void BattleMainUI::OnShowBattleGm(bool) {
  SetActive(m_goDebug, ShowsDebugText());
  RefreshDebugText();
}

// The developer's count of live monsters, and of those the controlled actor summoned.
void BattleMainUI::RefreshDebugText() {
  if (!ActorManager::HasInstance()) return;
  int32_t own = 0;
  // `own` is filled by the call: with 12 monsters, 3 of them summoned by the controlled actor, the
  // text reads 12 on the first line and 3 on the second.
  const int32_t all = ActorManager::Instance().GetCurMonsterCount(own);
  m_textDebug->SetText(lumo::Format("MonsterNum:{0}\n", all) + lumo::Format("Self MonsterNum:{0}\n", own));
}

// Picks the music afresh for the kind of battle once the boss is dead.
void BattleMainUI::OnBossDie() { BattleHud::PlayBattleMusic(); }

void BattleMainUI::PlayBossAppearSound() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundBattleAppear); }

void BattleMainUI::OnDestroy() {
  // The loop goes through pointers so that the fields themselves are zeroed; 0 stands for no tween
  // and is not cancelled.
  for (uint32_t* tween : {&m_tweenManyEnemy, &m_tweenBossImg, &m_tweenBossNode}) {
    if (*tween != 0) engine::Tween::Cancel(static_cast<int>(*tween));
    *tween = 0;
  }
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // The timers call back into this object, so they have to go before it does.
  timers.DestroyTimer(m_leftTimeTimer);
  timers.DestroyTimer(m_waveTipsTimer);
  timers.DestroyTimer(m_frameTimer);
  // The effect system can be gone before the HUD; its effects are then not touched, but the ids
  // below are still cleared.
  if (EffectSys::HasInstance()) {
    for (uint64_t id : m_effBossGoIDs) EffectSys::Instance().DestroyEffect(id, true);
    if (m_lvUpEffectGoId != 0) EffectSys::Instance().DestroyEffect(m_lvUpEffectGoId, true);
  }
  m_effBossGoIDs.clear();
  m_bossArrows.Stop();
  if (ActorManager::HasInstance()) {
    ActorManager& actors = ActorManager::Instance();
    // Erasing works by equality: a callback built from the same object and method matches the one
    // RegisterEvent added.
    const lumo::Callback<void(GameActor*)> listener(this, &BattleMainUI::OnActorCountChg);
    std::erase(actors.OnActorCreate, listener);
    std::erase(actors.OnActorDestory, listener);
  }
  m_lvUpEffectGoId = 0;
  XDXDDataMgr::Instance().SetMineKuangShiNum(0);
}

void BattleMainUI::OnStartLevel(int32_t) {
  m_goldDrity = true;
  RefreshMpAndSkills();
  RefreshBianShenPage();
  if (BattleHud::MusicOn()) BattleHud::PlayBattleMusic();
  // The countdown of the previous level must not run on beside the one the next call sets up.
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
  StartTimeDisplays();
}

void BattleMainUI::RefreshBianShenPage() { BattleHud::RefreshBianShenPage(m_bianShenPage); }

void BattleMainUI::OnBianShenStart(uint32_t type, uint32_t actorId) {
  BattleCore::ActorEntity* hero = Battle().GetMainPlayerEntity();
  // The event names the actor that changed form, which need not be the player's own. Without a
  // hero entity this is false, so the MP bar shows and the page is not told.
  const bool own = hero && hero->ActorID() == actorId;
  m_skillBar->ShowMp(!own);
  if (own && m_bianShenPage) m_bianShenPage->BianShenStart(type);
}

void BattleMainUI::OnBianShenEnd(uint32_t type) {
  m_skillBar->ShowMp(true);
  if (!m_bianShenPage) return;
  // The page handles the end of the form first; only then is it worked out whether it should still
  // show.
  m_bianShenPage->BianShenEnd(type);
  RefreshBianShenPage();
}

void BattleMainUI::OnFrame() {
  RefreshGold();
  UpdateChangeBar();
  m_bossArrows.Refresh();
  RefreshPing();
}

void BattleMainUI::RefreshGold() {
  // Events merely set the flag, so several gold changes within one frame cost one text update.
  if (!m_goldDrity) return;
  BattleRunData* run = OwnRunData();
  // Returns with the flag still set, so the text is tried again on the next frame.
  if (run == nullptr) return;
  m_textGold->SetText(std::to_string(run->Gold));
  m_goldDrity = false;
}

void BattleMainUI::RefreshPing() {
  if (!Battle().IsMulti()) {
    m_goPing->SetActive(false);
    return;
  }
  const float now = GameTime::time;
  // Limits how often the ping is read: with a last reading at 10 s and a gap of 2 s, a frame at 12
  // s is skipped and one at 12.1 s reads again.
  if (now - m_pingLastTime <= m_pingGapTime) return;
  m_pingLastTime = now;
  const int32_t ping = BattleCoreSys::Instance().BattlePing();
  // Only a ping above the limit is shown: with a limit of 100, a ping of 100 stays hidden and 101
  // appears. The badge gets its value either way.
  m_goPing->SetActive(ping > m_showPingMinVal);
  if (m_pingNode != nullptr) m_pingNode->SetValue(ping, GameClient::GetNetworkType() == 1);
}

void BattleMainUI::RefreshMpAndSkills() { m_skillBar->Refresh(); }

void BattleMainUI::OnInsideExpChange(const AddExpParam& param) {
  // Comes before the tests below, so the bar moves even when no burst follows.
  m_expDisplay->RefreshExp(param);
  const ResDef::LevelBaseConfig* level = Battle().GetCurLevelBaseCfg();
  // Tests the level from before this gain: the gain that reaches the top still bursts, while later
  // ones find m_level at the top and stop here.
  if (level == nullptr || LevelCfgMgr::Instance().IsMaxInsideLv(level->UpLevelID, m_level)) return;
  if (BattleRunData* run = OwnRunData()) m_level = run->m_heroLv;
  if (param.Count > 0) BattleHud::PlayHeroLevelUp(m_lvUpEffectGoId);
}

void BattleMainUI::OnKillAny() {
  // The event does not say who died, so in a normal boss level any kill hides the boss bar; in
  // other battles the bar is left alone.
  if (!Battle().IsNormal() || !Battle().GetLevelMgr().IsBossLevel()) return;
  SetActive(m_goBossHp, false);
  ShowBossOrHeroLvNode(false, false);
}

void BattleMainUI::OnRefreshKillNum(uint64_t num) {
  // In this one mode the kill text is left untouched by the kill count.
  if (!Battle().IsXianDaoXunDan()) m_textKill->SetText(std::to_string(num));
}

// The same label is also written by RefreshGold and OnRefreshKuangShi; whichever ran last is what
// the player sees.
void BattleMainUI::OnRefreshCollectGold(uint64_t num) { m_textGold->SetText(std::to_string(num)); }

void BattleMainUI::OnRefreshKuangShi(int64_t num) {
  // The count is also kept in XDXDDataMgr, where OnCreate and OnDestroy reset it to 0.
  XDXDDataMgr::Instance().SetMineKuangShiNum(num);
  m_textGold->SetText(std::to_string(num));
}

void BattleMainUI::OnTeamGainChg(uint64_t roleId, bool gain) {
  const PlayerData* player = CurPlayerData();
  // The event can concern another player; only the one whose role id matches the local player
  // changes this HUD.
  if (player == nullptr || player->roleid != roleId) return;
  // Switched before the tests below, so the mark follows the state even when the level names no
  // buff; only the description is then left as it was.
  m_goTeamGain->SetActive(gain);
  const ResDef::LevelBaseConfig* level = Battle().GetCurLevelBaseCfg();
  if (!gain || level == nullptr || level->AddBuff == 0) return;
  const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(static_cast<int32_t>(level->AddBuff));
  if (buff != nullptr && buff->buffConfig != nullptr)
    m_textTeamGain->SetText(G::R(TextDefine::LabelId21180064, buff->buffConfig->BuffDesc));
}

void BattleMainUI::OnBossTips(const BattleCore::LevelShowBossPosData& data) {
  const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelConfig(data.ModelId);
  const ResDef::CommonEffectConfig* row =
      model != nullptr ? CommonEffectConfigMgr::Instance().GetCommonEffectConfig(model->ShowEffID) : nullptr;
  // The effect is found in two steps, from model to effect row; a gap in either, or no effect
  // system, means no marker.
  if (row == nullptr || !EffectSys::HasInstance()) return;
  // The battle core's coordinates are not plain floats and are converted one by one for the effect
  // system.
  const engine::Vec3 pos(data.Pos.x.AsFloat(), data.Pos.y.AsFloat(), data.Pos.z.AsFloat());
  // The id is kept so that OnDestroy can remove a marker that is still there when the HUD closes.
  m_effBossGoIDs.push_back(EffectSys::Instance().CreateWorldPosEffect(
      row->EffectPath, pos, engine::Vec3(0, 0, 1), row->Scale, row->DurTime, SkillEffectSortlayer::SORTLAYER_ACTOR_BACK,
      row->DelayDestroyTime, EffectNumLimitParam::GetNoNumLimitParam()));
}

void BattleMainUI::RefreshDoubleSpeedBtn() {
  // Reads the battle's present state instead of flipping the picture, so the button is also right
  // when the speed was changed elsewhere.
  const bool on = Battle().TwiceSpeed();
  UICommonCfg::SetSprite(*m_imgDoubleSpeed, on ? "battleui/zd_btn_x2_02" : "battleui/zd_btn_x2_01");
  m_imgDoubleSpeedState->SetActive(on);
}

void BattleMainUI::OnClickDoubleSpeed() {
  if (PrivilegeDataMgr::Instance().GetPrivilegeData(kPrivilegeNormalLevelAccelerate) == nullptr) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180357);
    return;
  }
  // The picture is not touched here; RefreshDoubleSpeedBtn is the handler of OnBattleTimeScaleChg.
  Battle().SetTwiceSpeed(!Battle().TwiceSpeed());
}

// Chapter types 1 and 4 show the hero's level unless the level is a hell or IsXianDaoXunDan one.
// PvP and endless battles show it whatever the type, so a type 1 hell level shows it only if one
// of those two also holds.
bool BattleMainUI::ShowsHeroLvNode() const {
  const bool normal =
      (m_curChapterType == 1 || m_curChapterType == 4) && !Battle().IsHellLevel() && !Battle().IsXianDaoXunDan();
  return normal || Battle().IsPvp() || Battle().IsEndless();
}

}  // namespace LumoGame
