/*
 * Runs the custom boss main window: it picks a boss, shows its model, buffs, difficulty and
 * weakened state, and asks for the fight. InitBossList and ChangeBoss set the current boss and
 * save its id, and InitBossInfo then draws everything that depends on it. Buff changes go to
 * CustomBossDataMgr and come back as RefreshBossBuff, so the totals are computed from the stored
 * choice and not from the toggles. One timer counts down both the activity's time and the weakened
 * state, and it must be stopped before the window goes away.
 */
#include "GameLogic/modes/customboss/CustomBossMainUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/customboss/BossBuffItem.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"
#include "GameLogic/modes/customboss/CustomBossTip.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/CustomBoss.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr auto kActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_CUSTOM_BOSS);
constexpr uint32_t kRedDotEffect = 8;
constexpr float kModelScale = 140;

CustomBossDataMgr& MainBossData() { return CustomBossDataMgr::Instance(); }

// These two readers widen to 64 bits and give SumOfChosen one common signature, so difficulty and
// recommended strength share the same summing loop.
int64_t HardPointOf(const ResDef::CustomBossBuffConfig& row) { return row.HardPoint; }
int64_t FightValOf(const ResDef::CustomBossBuffConfig& row) { return row.RecommendFightVal; }

}  // namespace

void CustomBossMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_goModel, "m_rectContainer/m_goModel");
  Bind(m_textTitle, "m_rectContainer/m_textTitle");
  Bind(m_textFitFight, "m_textFitFight");
  Bind(m_textNandu, "m_textNandu");
  Bind(m_goIsXuRuo, "m_rectContainer/m_goIsXuRuo");
  Bind(m_textXuRuoTime, "m_rectContainer/m_goIsXuRuo/m_textXuRuoTime");
  Bind(m_tfAwardRed, "m_rectContainer/m_btnAward/m_tfAwardRed");
  Bind(m_itemTip, "m_rectContainer/m_tfPlayerBattleInfo/m_itemTip");
  Bind(m_textSelectNum, "m_textSelectNum");
  Bind(m_imgAll, "m_imgAll");
  Bind(m_rectBuff, "m_rectBuff");
  Bind(m_itemBuff, "m_rectContainer/m_itemBuff");
  Bind(m_textTime, "m_rectContainer/m_textTime");
  OnClick("m_rectContainer/m_btnBack", &CustomBossMainUI::Close);
  // Left and Down share one handler, and Rignt and Up share the other.
  OnClick("m_rectContainer/m_btnLeft", &CustomBossMainUI::OnClickLeftBtn);
  OnClick("m_rectContainer/m_btnDown", &CustomBossMainUI::OnClickLeftBtn);
  OnClick("m_rectContainer/m_btnRignt", &CustomBossMainUI::OnClickRigntBtn);
  OnClick("m_rectContainer/m_btnUp", &CustomBossMainUI::OnClickRigntBtn);
  OnClick("m_btnAll", &CustomBossMainUI::OnClickAllBtn);
  OnClick("m_rectContainer/m_btnFight", &CustomBossMainUI::OnClickFightBtn);
  // The other windows are opened through event interfaces, so this one does not depend on their
  // classes.
  OnClick("m_rectContainer/m_btnAward", [] {
    if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->ShowCustomBossAwardUI();
  });
  OnClick("m_rectContainer/m_btnMoreInfo", [] {
    if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->ShowCustomBossHistoyUI();
  });
  OnClick("m_rectContainer/m_btnRule", [] {
    if (auto* battle = GameEvent::Get<IBattleUI>()) battle->ShowCustomBossRuleUI();
  });
}

void CustomBossMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_bossTip = CreateWidget<CustomBossTip>(m_itemTip);
  // The effect is a child of the red dot's node, so switching that node on or off is enough to
  // show or hide it.
  UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_tfAwardRed->GetTransform());
  m_tfAwardRed->SetActive(false);
  m_itemBuff->SetActive(false);
  m_topBossModel = CreateWidgetByType<UIActorWidget>(&m_goModel->GetTransform(), true);
  // The answer fills the ticker through RefreshPlayerBattleInfo; until then it shows what an
  // earlier fetch left.
  CustomBossNetMgr::Instance().GetCustomBossRecordReq();
}

void CustomBossMainUI::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &CustomBossMainUI::SetTimeText);
  AddUIEvent(ICustomBossUI_Event::RefreshBossData, &CustomBossMainUI::InitXuRuoState);
  AddUIEvent(ICustomBossUI_Event::RefreshBossBuff, &CustomBossMainUI::InitBuffItem);
  AddUIEvent(ICustomBossUI_Event::RefreshPlayerBattleInfo, &CustomBossMainUI::RefreshPlayerBattleInfo);
  AddUIEvent(ICustomBossUI_Event::RefreshAwardUIData, &CustomBossMainUI::InitAwardRedPoint);
  // The award and history windows raise this with false while open and with true on closing.
  AddUIEvent(ICustomBossUI_Event::IsCustomBossModelDisplay, &CustomBossMainUI::IsModelDisplay);
}

void CustomBossMainUI::OnCreate() {
  // Must come first: it sets m_monsterCfg, without which InitBossInfo returns at once and draws
  // nothing.
  InitBossList();
  InitBossInfo();
  SetTimeText();
  RefreshPlayerBattleInfo();
  InitAwardRedPoint();
  // Cleared before the entry's red note is updated, so that the update sees the window as already
  // opened.
  MainBossData().ShowRedNote = false;
  if (auto* funcs = GameEvent::Get<IFuncOpenLogic>())
    funcs->UpdateEnterRedNote(ResDef::FuncType::FUNC_TYPE_CUSTOM_BOSS);
}

// The timer calls a method on this object, so it must not outlive the window.
void CustomBossMainUI::OnDestroy() { StopTimer(); }

// A saved boss that the table no longer has gives way to the first, which is saved.
void CustomBossMainUI::InitBossList() {
  m_bossList = CustomBossCfgMgr::Instance().GetCustomBossList();
  if (m_bossList.empty()) return;
  const int32_t saved = MainBossData().CurSelectBossID();
  // An id of 0 means that no boss was ever chosen. Index and row are always set together, because
  // ChangeBoss steps from the index while the drawing reads the row.
  if (saved > 0) {
    for (size_t i = 0; i < m_bossList.size(); ++i) {
      if (m_bossList[i]->BossID != saved) continue;
      m_curIndex = i;
      m_monsterCfg = m_bossList[i];
      return;
    }
  }
  MainBossData().SetCurSelectBossID(m_bossList.front()->BossID);
  m_curIndex = 0;
  m_monsterCfg = m_bossList.front();
}

void CustomBossMainUI::ChangeBoss(int32_t value) {
  if (m_bossList.empty()) return;
  // Computed in signed 64 bits so that stepping back from index 0 gives -1; in size_t it would
  // wrap to a huge number. The list does not wrap round: with three bosses, a step of 1 from index
  // 2 gives 3, which shows the tip and changes nothing.
  const int64_t index = static_cast<int64_t>(m_curIndex) + value;
  if (index < 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_CUSTOM_BOSS_LOW);
    return;
  }
  if (index >= static_cast<int64_t>(m_bossList.size())) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_CUSTOM_BOSS_HIGH);
    return;
  }
  m_curIndex = static_cast<size_t>(index);
  m_monsterCfg = m_bossList[m_curIndex];
  // The fight request takes its boss from the saved id and not from this window, so saving here
  // keeps the fight in step with the boss on screen.
  MainBossData().SetCurSelectBossID(m_monsterCfg->BossID);
  InitBossInfo();
}

void CustomBossMainUI::InitBossInfo() {
  if (m_monsterCfg == nullptr) return;
  // Fetched before any drawing, since InitBuffItem and the totals read this pointer.
  m_curBossBuffConfigs = CustomBossCfgMgr::Instance().GetBuffListByBossId(m_monsterCfg->BossID);
  // A boss without buff rows counts as a table error, so it is logged and drawing stops here.
  if (m_curBossBuffConfigs == nullptr) {
    ZLogger::EditorFatal("BossBuffConfig Err");
    return;
  }
  m_textTitle->SetText(lumo::Format("{0} Lv.{1}", m_monsterCfg->BossName, m_monsterCfg->BossLevel));
  ShowModel();
  InitBuffItem();
  InitXuRuoState();
}

void CustomBossMainUI::ShowModel() {
  const ResDef::MonsterCfg* monster = ActorConfigs::GetMonsterCfg(m_monsterCfg->MonsterID);
  const ResDef::ModelConfig* model = monster ? ActorConfigs::GetModelConfig(monster->ModelID) : nullptr;
  // A model is looked up only when the monster was found, so this test also covers the use of
  // monster below.
  if (model == nullptr || m_topBossModel == nullptr) return;
  // The table's scale multiplies the base of 140, so 1.5 gives 210; zero or less counts as not set
  // and gives 140.
  m_topBossModel->ChangeScale(model->UIScale <= 0 ? kModelScale : kModelScale * model->UIScale);
  m_topBossModel->UpdateMonsterModel(monster->ModelID, false, true);
  engine::ui::RectTransform::Of(*m_topBossModel->gameObject())
      .SetAnchoredPosition({m_monsterCfg->ModelPosX, m_monsterCfg->ModelPosY});
}

void CustomBossMainUI::InitBuffItem() {
  if (m_curBossBuffConfigs == nullptr || m_monsterCfg == nullptr) return;
  const auto& rows = *m_curBossBuffConfigs;
  AdjustIconNum(m_bossBuffItems, rows.size(), &m_rectBuff->GetTransform(), m_itemBuff);
  for (size_t i = 0; i < rows.size(); ++i) {
    m_bossBuffItems[i]->gameObject()->SetActive(true);
    // Init may flip a reused toggle, which reports to the data manager and raises the event that
    // leads back to this method. That ends by itself: the reported value is the one already
    // stored, so the choice does not change, and a toggle already at its value reports nothing.
    m_bossBuffItems[i]->Init(rows[i]);
  }
  const std::vector<int32_t>* chosen = MainBossData().GetCurBossSelectBuffs(m_monsterCfg->BossID);
  // Null means that nothing was ever chosen for this boss and counts as zero, the same as an
  // emptied list.
  const size_t count = chosen ? chosen->size() : 0;
  m_textSelectNum->SetText(lumo::Format("{0}/{1}", count, rows.size()));
  // Compares counts alone, which works because the chosen list holds no duplicates. Choosing the
  // last open buff by hand therefore also lights the all mark.
  m_isAll = count == rows.size();
  m_imgAll->SetActive(m_isAll);
  InitHardValue();
}

void CustomBossMainUI::InitHardValue() {
  m_textNandu->SetText(std::to_string(ComHardVal()));
  m_textFitFight->SetText(std::to_string(ComFigntVal()));
}

// The boss's own value plus that of every chosen buff row.
template <class Row>
int64_t CustomBossMainUI::SumOfChosen(int64_t own, int64_t (*value)(const Row&)) const {
  int64_t sum = own;
  if (m_curBossBuffConfigs == nullptr) return sum;
  // Walks the table rows and asks for each whether it is chosen. With an own value of 10 and rows
  // worth 5 and 8, of which the second is chosen, the result is 18.
  for (const Row* row : *m_curBossBuffConfigs) {
    if (MainBossData().GetBuffIsSelect(m_monsterCfg->BossID, row->BuffID)) sum += value(*row);
  }
  return sum;
}

int32_t CustomBossMainUI::ComHardVal() const {
  // SumOfChosen reads m_monsterCfg without testing it, so this check has to stay in front of the
  // call.
  if (m_monsterCfg == nullptr) return 0;
  return static_cast<int32_t>(SumOfChosen<ResDef::CustomBossBuffConfig>(m_monsterCfg->HardPoint, &HardPointOf));
}

uint32_t CustomBossMainUI::ComFigntVal() const {
  if (m_monsterCfg == nullptr) return 0;
  return static_cast<uint32_t>(SumOfChosen<ResDef::CustomBossBuffConfig>(m_monsterCfg->RecommendFightVal, &FightValOf));
}

void CustomBossMainUI::InitXuRuoState() {
  if (m_monsterCfg == nullptr) return;
  const net::CSCustomBossEntry* entry = MainBossData().GetBossData(static_cast<uint32_t>(m_monsterCfg->BossID));
  // No entry from the server is shown as not weakened.
  if (entry == nullptr) {
    m_goIsXuRuo->SetActive(false);
    return;
  }
  m_goIsXuRuo->SetActive(entry->IsWeak == 1);
  // The server sends an end time, so the seconds left are that minus the server's clock: an end of
  // 1000 at 940 gives 60. A past end gives a negative number, which is raised to 0 for display
  // only.
  m_XuRuoTime = static_cast<int64_t>(entry->WeakEndTime) - TimeUtil::GetServerSeconds();
  m_textXuRuoTime->SetText(TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(m_XuRuoTime, 0)),
                                                   FormatTimeType::MinSecType, " : "));
}

void CustomBossMainUI::OnClickAllBtn() {
  if (m_monsterCfg == nullptr) return;
  const bool wasAll = m_isAll;
  // Flipped before the data call, because the event raised there leads to InitBuffItem, which sets
  // m_isAll again from the real counts. A flip after the call would undo that result.
  m_isAll = !m_isAll;
  if (wasAll) {
    MainBossData().RemoveBossAllBuff(m_monsterCfg->BossID);
  } else {
    MainBossData().AddBossALLBuff(m_monsterCfg->BossID);
  }
}

void CustomBossMainUI::OnClickFightBtn() {
  // The activity is checked at the moment of the click, since it can end while the window is open.
  // A running match search also blocks the fight.
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kActivity)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  MainBossData().ReqBossBufComfire();
}

void CustomBossMainUI::SetTimeText() {
  ActivityDataMgr& activities = ActivityDataMgr::Instance();
  // Reset on each run, since this also handles OnActivityOpenChg and the activity may have left
  // its delay.
  m_isDelay = false;
  const int64_t now = TimeUtil::GetServerSeconds();
  if (const net::CSActivityOpenEntry* entry = activities.GetActivityEntry(kActivity))
    m_recoverTime = static_cast<int64_t>(entry->EndTime) - now;
  // Once the regular time is used up, the delay entry takes over. With an end of 1000, a delay of
  // 300 and a clock at 1100, the regular time is -100 and the delay leaves 200.
  if (m_recoverTime <= 0) {
    const net::CSActivityOpenEntry* delayed = activities.GetDelayActivityEntry(kActivity);
    m_isDelay = delayed != nullptr;
    if (delayed != nullptr)
      m_recoverTime = static_cast<int64_t>(delayed->EndTime) + static_cast<int64_t>(delayed->DelayTime) - now;
  }
  StartTimer();
}

void CustomBossMainUI::StartTimer() {
  // Ended with no delay running: the closing text is shown and no timer is started.
  if (m_recoverTime <= 0 && !m_isDelay) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  ShowTimeLine();
  // SetTimeText can run many times while the window is open. Creating a timer only when there is
  // none keeps a second one from making the countdown run at double speed.
  if (m_gameTimer == nullptr)
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "CustomBossMainUI", 1, {this, &CustomBossMainUI::UpdateTime});
}

// The delay's line never counts below zero: once it has run out it stays at nothing left.
void CustomBossMainUI::ShowTimeLine() {
  const std::string left = TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(m_recoverTime, 0)),
                                                   FormatTimeType::ChineseDayHourMinSecType, " : ");
  if (m_isDelay) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_END_DELAY_CLOSE, left));
  } else {
    m_textTime->SetText(lumo::Format("{0} {1}", G::R(TextDefine::ID_LABEL_WORLD_BOSS_LEFT_TIME_TIP), left));
  }
}

// Each tick takes one second off both counters locally. They are set from the server's clock again
// when SetTimeText or InitXuRuoState runs, which also corrects any drift.
void CustomBossMainUI::UpdateTime() {
  --m_recoverTime;
  --m_XuRuoTime;
  m_textXuRuoTime->SetText(TimeUtil::GetFormatTime(static_cast<double>(std::max<int64_t>(m_XuRuoTime, 0)),
                                                   FormatTimeType::MinSecType, " : "));
  // The weakened mark goes when the counter drops from 1 to 0, without waiting for a push from the
  // server.
  if (m_XuRuoTime < 1) m_goIsXuRuo->SetActive(false);
  // During a delay the timer keeps running even at zero, so the ended text and the stop apply to
  // the regular time alone.
  if (m_recoverTime <= 0 && !m_isDelay) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    StopTimer();
    return;
  }
  ShowTimeLine();
}

void CustomBossMainUI::StopTimer() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// The ticker is refilled from the record each time it arrives, so that a fetch does not repeat the lines.
void CustomBossMainUI::RefreshPlayerBattleInfo() {
  if (m_bossTip == nullptr) return;
  const std::vector<net::CsCustomBossGlobalRecord>& records = MainBossData().GetBossBattleHistory();
  m_bossTip->Init();
  if (records.empty()) {
    // With no defeats recorded, the ticker shows one standing text in place of messages.
    m_bossTip->SetText(G::R(TextDefine::ID_LABEL_CUSTOM_BOSS_BATTLE_TIP));
    return;
  }
  for (const net::CsCustomBossGlobalRecord& record : records) {
    const ResDef::CustomBossConfig* boss =
        CustomBossCfgMgr::Instance().GetCustomBossById(static_cast<int32_t>(record.BossID));
    // A record whose boss is not in the table has no name or level to show, so it is skipped and
    // the rest still appear.
    if (boss == nullptr) continue;
    m_bossTip->AddMessage(
        G::R(TextDefine::ID_LABEL_CUSTOM_BOSS_BATTLE_INFO, record.RoleName, boss->BossName, boss->BossLevel));
  }
}

// Runs on opening and after each player data push, so the dot goes out once the last reachable
// reward is claimed.
void CustomBossMainUI::InitAwardRedPoint() { m_tfAwardRed->SetActive(MainBossData().IsCanGetAll()); }

// Switches the holding node and not the model itself, so a boss changed meanwhile keeps the chosen
// visibility.
void CustomBossMainUI::IsModelDisplay(bool show) { m_goModel->SetActive(show); }

}  // namespace LumoGame
