/*
 * Runs the reduced battle HUD by handing the shared work to BattleHud and keeping just the touch
 * widget, the totem page and the burst's effect id itself. ScriptGenerator binds the nodes that
 * BindMemberProperty builds on, and OnCreate shows the page and starts its clock if the battle is
 * a totem one. After that, events drive the score, the music and the level-up burst. m_level holds
 * the hero's level as last seen, which decides whether a gain may still burst.
 */
#include "GameLogic/combat/battleui/BattleMainSpecialUI.h"

#include "BattleCore/kernel/BattleTypes.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/combat/battleui/TouchMove.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

// The totem battle keeps the common battle music.
constexpr int32_t kMusic = 3;

BattleSys& Battle() { return BattleSys::Instance(); }

// Can be null; the callers test it before reading the hero's level.
BattleRunData* OwnRunData() { return Battle().RunDatas().GetRunData(0); }

}  // namespace

void BattlePPTuTengPage::BindMemberProperty() {
  Bind(m_textTimeDice, "TimeLayout/m_textTimeDice");
  Bind(m_textTime, "TimeLayout/m_textTime");
  Bind(m_textScore, "m_textScore");
  // Has to follow the binds, since it writes through m_textScore.
  RefreshScore(0);
}

void BattlePPTuTengPage::RegisterEvent() {
  AddUIEvent(IPPTuTengUI_Event::RefreshBattlePPTTScore, &BattlePPTuTengPage::RefreshScore);
}

void BattlePPTuTengPage::RefreshScore(int32_t score) { m_textScore->SetText(std::to_string(score)); }

void BattleMainSpecialUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_itemtTouch, "m_rectContainer/m_itemtTouch");
  Bind(m_btnPause, "m_btnPause");
  Bind(m_tfBattlePageNode, "m_tfBattlePageNode");
  Bind(m_goNotchTop, "m_goNotchTop");
  OnClick("m_btnPause", [] { BattleHud::OpenPause(); });
  OnClick("m_btnBack", [] { BattleHud::ConfirmGiveUp(); });
}

void BattleMainSpecialUI::BindMemberProperty() {
  // Dereferences nodes bound in ScriptGenerator, so the binding must have run by now.
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_touchView = CreateWidget<TouchMove>(m_itemtTouch, true);
  BattleHud::AddConsoleButton(*this, *m_btnPause);
  // The page is made in any case; OnCreate decides whether it shows.
  m_battlePPTuTengPage = CreateWidgetByType<BattlePPTuTengPage>(&m_tfBattlePageNode->GetTransform(), false);
}

void BattleMainSpecialUI::RegisterEvent() {
  AddUIEvent(IBattleLogic_Event::OnStartLevel, &BattleMainSpecialUI::OnStartLevel);
  AddUIEvent(IBattleUI_Event::OnInsideExpChange, &BattleMainSpecialUI::OnGetInsideExp);
}

void BattleMainSpecialUI::OnCreate() {
  if (BattleRunData* run = OwnRunData()) m_level = run->m_heroLv;
  // Without a chapter row or a page, the clock is not started.
  if (Battle().GetCurChapterCfg() == nullptr || m_battlePPTuTengPage == nullptr) return;
  if (!Battle().IsPengPengTuTeng()) return;
  m_battlePPTuTengPage->Show(true);
  m_battlePPTuTengPage->StartTimer();
}

void BattleMainSpecialUI::OnVisible() { BattleHud::StartMusic(kMusic); }

void BattleMainSpecialUI::OnStartLevel(int32_t) {
  if (BattleHud::MusicOn()) BattleHud::PlayMusic(kMusic);
}

void BattleMainSpecialUI::OnGetInsideExp(const AddExpParam& param) {
  const ResDef::LevelBaseConfig* level = Battle().GetCurLevelBaseCfg();
  // m_level is still the level before this gain. With a top of 10 and m_level 9, the gain to 10
  // passes, updates m_level and bursts; the next event stops here because m_level is now 10.
  if (level == nullptr || LevelCfgMgr::Instance().IsMaxInsideLv(level->UpLevelID, m_level)) return;
  if (BattleRunData* run = OwnRunData()) m_level = run->m_heroLv;
  if (param.Count > 0) OnUILevelUp();
}

// The id goes by reference, so the field follows the newest burst and OnDestroy can remove it.
void BattleMainSpecialUI::OnUILevelUp() { BattleHud::PlayHeroLevelUp(m_lvUpEffectGoId); }

void BattleMainSpecialUI::OnDestroy() { BattleHud::DestroyEffect(m_lvUpEffectGoId); }

}  // namespace LumoGame
