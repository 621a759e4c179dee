/*
 * Turns battle and secret realm events into the page's texts. A wave event passes the mode check,
 * has its countdown worked out from the level's wave table and ends in ShowWave, which draws
 * either the boss warning or a countdown ticked down once a second. Score, monster count and tips
 * arrive through events of their own; the last score is kept because the periodic battle report
 * sends it along. The countdown and the tip each own one timer, and a new wave or tip destroys the
 * old timer before setting up its own state.
 */
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IMiJingUI.h"
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"
#include "GameLogic/modes/mijing/MiJingNetMgr.h"
#include "GameLogic/modes/mijing/MiJingTipsType.h"
#include "GameProto/net/SecretRealm.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Compared with the wave event's waveType; every other value takes the countdown branch.
constexpr uint32_t kBossWave = 2;
constexpr int32_t kReportEvery = 10;  // waves between two battle reports

}  // namespace

void BattleMiJingPage::ScriptGenerator() {
  Bind(m_goWaveNode, "m_goWaveNode");
  Bind(m_waveInfoRectTf, "m_goWaveNode/WaveInfo");
  Bind(m_textWaveCount, "m_textWaveCount");
  Bind(m_goCountDownTitle, "m_goCountDownTitle");
  Bind(m_textCountDown, "m_textCountDown");
  Bind(m_textBossCome, "m_textBossCome");
  Bind(m_goRemainMonster, "m_goRemainMonster");
  Bind(m_textRemainMonster, "m_textRemainMonster");
  Bind(m_goTips, "m_goTips");
  Bind(m_textTips, "m_textTips");
  Bind(m_goSocre, "m_goSocre");
  // The same node is bound a second time as a rect, because ShowScore needs the rect to rebuild
  // the layout.
  Bind(m_ScoreRectTf, "m_goSocre");
  Bind(m_textScore, "m_textScore");
}

void BattleMiJingPage::RegisterEvent() {
  AddUIEvent(IBattleLogic_Event::ShowMonsterWaveInfo, &BattleMiJingPage::OnMonsterWaveInfo);
  AddUIEvent(IMiJingUI_Event::ShowMiJingScoreChange, &BattleMiJingPage::ShowScore);
  AddUIEvent(IMiJingUI_Event::ShowRemainMonsterCnt, &BattleMiJingPage::ShowRemainMonster);
  AddUIEvent(IMiJingUI_Event::ShowTipsChange, &BattleMiJingPage::SetMjJingTipst);
}

void BattleMiJingPage::OnCreate() {
  m_textScore->SetText("0");
  m_goTips->SetActive(false);
}

void BattleMiJingPage::OnDestroy() {
  // Both timers call back into this page, so neither may outlive it.
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_cdTimer);
  timers.DestroyTimer(m_curGameTimer);
}

// Waves of other modes pass the page by.
void BattleMiJingPage::OnMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param) {
  // The mode is checked only on the event path; ShowMonsterWaveInfo and ShowWave draw whatever
  // they are given.
  if (BattleSys::Instance().IsMiJing()) ShowMonsterWaveInfo(param);
}

// Every tenth wave the battle's report is prepared; a boss wave warns of the boss, any other counts down to the
// next wave. The wave event tells the wave clock at the wave's start; the level's table tells when the next comes.
void BattleMiJingPage::ShowMonsterWaveInfo(const BattleCore::LevelMonsterWaveParam& param) {
  ShowWave(param, SecondsToNextWave(param.curLevel, param.refreshTime.AsFloat()));
}

void BattleMiJingPage::ShowWave(const BattleCore::LevelMonsterWaveParam& param, float countDown) {
  // The previous wave's countdown has to stop first, or its ticks would go on lowering the new
  // value. This also covers a boss wave, which starts no timer of its own.
  GameTimerMgr::Instance().DestroyTimer(m_cdTimer);
  m_countDown = countDown;
  // Wave 0 is excluded by hand because 0 % 10 is 0 as well; waves 10, 20 and 30 report, wave 25
  // does not. The score sent is the last one ShowScore received, or 0 before the first.
  if (param.curWave != 0 && param.curWave % kReportEvery == 0) {
    MiJingNetMgr::MiJingReportBattle({.MiJingMaxWave = param.curWave, .MiJingScore = m_score});
  }
  const bool boss = param.waveType == kBossWave;
  // The warning and the countdown title exclude each other, and both are set on every wave so that
  // nothing of the previous wave's kind stays visible.
  m_textBossCome->GetNode().SetActive(boss);
  m_goCountDownTitle->SetActive(!boss);
  m_goWaveNode->SetActive(true);
  m_textWaveCount->SetText(G::R(TextDefine::ID_LABEL_MIJING_WAVE_NUM, param.curWave));
  if (boss) {
    m_textBossCome->SetText(G::R(TextDefine::ID_LABEL_MIJING_BOSS_COME));
  } else {
    m_textCountDown->SetText(CountDownText(m_countDown));
    // A countdown of 0, whether no timed wave is left or the gap was rounded away, is written once
    // and gets no timer.
    if (m_countDown > 0) {
      GameTimerMgr::Instance().CreateLoopTimer(m_cdTimer, "MiJing Monster Refresh CountDown", 1,
                                               {this, &BattleMiJingPage::TickCountDown});
    }
  }
  // The texts above may have changed width, so the layout is rebuilt after they are set.
  RefreshRect(*m_waveInfoRectTf);
}

void BattleMiJingPage::TickCountDown() {
  // Steps by whole seconds and stops at 0 instead of going negative: 2.5 becomes 1.5, then 0.5,
  // then 0, and that last tick ends the timer.
  m_countDown = m_countDown - 1 > 0 ? m_countDown - 1 : 0;
  m_textCountDown->SetText(CountDownText(m_countDown));
  if (m_countDown <= 0) GameTimerMgr::Instance().DestroyTimer(m_cdTimer);
}

float BattleMiJingPage::SecondsToNextWave(uint32_t levelId, float runTime) {
  const auto* rows = LevelCfgMgr::Instance().GetLevelWaveList(levelId);
  // A level without a wave list counts as having no next wave and gives 0.
  return rows != nullptr ? SecondsToNextWave(*rows, runTime) : 0;
}

// Finds the earliest clock-triggered row still ahead of runTime. With rows at 10, 45 and 30 and a
// runTime of 10.03, the row at 10 is past, 30 beats 45, and 19.97 is rounded to 20. The rows need
// no particular order, since all of them are looked at.
float BattleMiJingPage::SecondsToNextWave(const std::vector<const ResDef::LevelWaveConfig*>& rows, float runTime) {
  std::optional<float> next;
  for (const ResDef::LevelWaveConfig* row : rows) {
    const bool onTheClock = row->TriggerType == static_cast<uint8_t>(ResDef::WaveEventFuncType::WAVE_TIME_TRIGGER);
    // A row whose time equals runTime is skipped too, so a wave starting right now does not count
    // as its own successor.
    if (!onTheClock || row->TriggerTime <= runTime) continue;
    if (!next || row->TriggerTime < *next) next = row->TriggerTime;
  }
  // The clock runs in battle frames: a tenth of a second is as fine as the page shows.
  return next ? std::round((*next - runTime) * 10) / 10 : 0;
}

std::string BattleMiJingPage::CountDownText(float seconds) {
  char buffer[32];
  // Without a format or precision, to_chars writes the shortest text that reads back as the same
  // float, so 20 gives "20" and 12.5 gives "12.5". It adds no terminating zero, hence the string
  // is built from the end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
  return std::string(buffer, result.ptr) + G::R(TextDefine::ID_LABEL_COMM_SECOND);
}

void BattleMiJingPage::ShowScore(int32_t score) {
  // Kept as a number for the next battle report and for Score().
  m_score = score;
  m_textScore->SetText(std::to_string(score));
  RefreshRect(*m_ScoreRectTf);
}

void BattleMiJingPage::ShowRemainMonster(int32_t count) { m_textRemainMonster->SetText(std::to_string(count)); }

// A boss tip stays for the boss parameter's seconds, every other tip for the other tips' parameter.
void BattleMiJingPage::SetMjJingTipst(MiJingTipsType kind) {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  // Without this, the timer of an earlier tip would hide the new one too soon.
  timers.DestroyTimer(m_curGameTimer);
  m_goTips->SetActive(true);
  m_textTips->SetText(GetMiJingTips(kind));
  const ResDef::MiJingFuncID param = kind == MiJingTipsType::ShowBossTipsType ? ResDef::MiJingFuncID::BossTipsShowTime
                                                                              : ResDef::MiJingFuncID::OtherTipsShowTime;
  // The timer is unscaled, so a tip's time on screen does not depend on the game's time scale.
  m_curGameTimer = timers.CreateUnscaleOnceTimer("BattleMiJingPage", MiJingConfigMgr::Instance().GetMiJingParam(param),
                                                 {this, &BattleMiJingPage::HideTips});
}

void BattleMiJingPage::HideTips() {
  m_goTips->SetActive(false);
  // The once-only timer has just fired, so only the handle is dropped.
  m_curGameTimer = nullptr;
}

bool BattleMiJingPage::TipsShown() const { return m_goTips->ActiveSelf(); }

std::string BattleMiJingPage::GetMiJingTips(MiJingTipsType kind) {
  switch (kind) {
    case MiJingTipsType::ShowEliteTipsType:
      return G::R(TextDefine::ID_LABEL_MIJING_SHOW_ELITE);
    case MiJingTipsType::ShowBossFuriousTipsType:
      return G::R(TextDefine::ID_LABEL_MIJING_SHOW_BOSS_FURIOUS);
    case MiJingTipsType::ShowZhaoShiTipsType:
      return G::R(TextDefine::ID_LABEL_MIJING_SHOW_ZHAOSHI);
    case MiJingTipsType::ShowCollectItemTipsType:
      return G::R(TextDefine::ID_LABEL_MIJING_SHOW_COLLECT_ITEM);
    // The boss text serves the boss tip and also any kind without a case of its own.
    default:
      return G::R(TextDefine::ID_LABEL_MIJING_SHOW_BOSS);
  }
}

void BattleMiJingPage::RefreshRect(engine::ui::RectTransform& rect) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace LumoGame
