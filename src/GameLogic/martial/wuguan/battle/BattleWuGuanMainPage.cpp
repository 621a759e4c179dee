/*
 * Draws the rival's waves, the kill count and the remaining time on the battle screen. The waves
 * are built from the data manager's list of battle units on creation and again when that list is
 * announced, while battle events move the mark and the kill count. The time is not pushed: a loop
 * timer polls the battle system for it until the limit has passed.
 */
#include "GameLogic/martial/wuguan/battle/BattleWuGuanMainPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanZhengBaWaveItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void BattleWuGuanMainPage::ScriptGenerator() {
  Bind(m_tfWaveLayout, "m_tfWaveLayout");
  Bind(m_itemWave, "m_tfWaveLayout/m_itemWave");
  Bind(m_textKillNum, "MonsterNode/RectKillNum/m_textKillNum");
  Bind(m_goTime, "m_goTime");
  Bind(m_textTimeTips, "m_goTime/m_textTimeTips");
  Bind(m_textTime, "m_goTime/m_textTime");
  Bind(m_goProcess, "m_goProcess");
}

void BattleWuGuanMainPage::RegisterEvent() {
  AddUIEvent(IWuGuanUI_Event::RefreshBattleUnitWaveInfo, &BattleWuGuanMainPage::InitWaveInfo);
  AddUIEvent(IBattleUI_Event::RefreshWaveCount, &BattleWuGuanMainPage::RefreshWaveInfo);
  AddUIEvent(IBattleUI_Event::RefreshKillMonsterNum, &BattleWuGuanMainPage::RefreshKillMonsterNum);
}

void BattleWuGuanMainPage::OnCreate() {
  // The item is only the pattern for the row's copies, so it stays hidden itself.
  m_itemWave->SetActive(false);
  m_goProcess->SetActive(false);
  InitWaveInfo();
  m_textTimeTips->SetText(G::R(ResDef::TextDefine::LabelId21180221));
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "WuGuanLevelTimer", 1, Cb(&BattleWuGuanMainPage::RefreshTime));
  // Shows the time at once instead of leaving the text unset until the timer's first tick.
  RefreshTime();
}

void BattleWuGuanMainPage::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// Safe to call again for a new list, but it sets the mark back to wave 1. Three units give items
// numbered 1, 2 and 3, with the last-item flag true only for the third.
void BattleWuGuanMainPage::InitWaveInfo() {
  const std::vector<const ResDef::WuGuanUnitConfig*>& units = WuGuanDataMgr::Instance().BattleUnitCfgList();
  // The loop indexes units by the item count, so it relies on this call leaving exactly one item
  // per unit.
  AdjustIconNum(m_waveItems, units.size(), &m_tfWaveLayout->GetTransform(), m_itemWave);
  for (size_t i = 0; i < m_waveItems.size(); ++i) {
    m_waveItems[i]->NeedLine = true;
    m_waveItems[i]->RefreshUI(static_cast<int32_t>(i + 1), units[i], i + 1 == m_waveItems.size());
    m_waveItems[i]->RefreshBattleWave(1);
  }
}

void BattleWuGuanMainPage::RefreshWaveInfo(int32_t curWave) {
  // The event counts waves from 0 and the items from 1: curWave 0 marks wave 1, curWave 2 marks
  // wave 3.
  for (WuGuanZhengBaWaveItem* item : m_waveItems) item->RefreshBattleWave(curWave + 1);
}

void BattleWuGuanMainPage::RefreshKillMonsterNum(uint64_t count) { m_textKillNum->SetText(std::to_string(count)); }

void BattleWuGuanMainPage::RefreshTime() {
  const float left = BattleSys::Instance().GetCurBattleLimitTime();
  m_textTime->SetText(TimeUtil::GetFormatTimeAuto(left, " : "));
  // The text is written before this check, and a time of exactly 0 still gets one more tick; the
  // timer ends only below zero.
  if (left < 0) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
}

}  // namespace LumoGame
