/*
 * Pauses the battle and its sound effects while the window exists, and releases both when it is
 * destroyed. OnCreate fills the wave and skill lists from WuGuanDataMgr and, outside multi
 * battles, starts a timer that counts the pause; OnDestroy hands that count to BattleCoreSys. Both
 * the timer and OnUpdate run on unscaled time. The music switch writes its state to the saved
 * settings and acts on the background music at once.
 */
#include "GameLogic/wuguan/battle/WuGuanPauseUI.h"

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battleui/BattleUIHelper.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/ZLogger.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/wuguan/WuGuanDataMgr.h"
#include "GameLogic/wuguan/battle/WuGuanZhengBaWaveItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Index of the music switch in the saved settingParams list.
constexpr size_t kMusicSetting = 1;

}  // namespace

void WuGuanPauseSkillItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
}

void WuGuanPauseSkillItem::RefreshUI(int32_t skillId, int32_t skillLv) {
  const auto* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(skillId), skillLv);
  BattleUIHelper::SetSkillItemInfo(row, m_imgIcon, m_textName, false);
}

void WuGuanPauseUI::ScriptGenerator() {
  Bind(m_tfWaveRoot, "panel/m_tfWaveRoot");
  Bind(m_itemWave, "panel/m_itemWave");
  Bind(m_tfSkillRoot, "panel/m_tfSkillRoot");
  Bind(m_itemSkill, "panel/m_itemSkill");
  Bind(m_toggleMusic, "panel/m_toggleMusic");
  Bind(m_goOn, "panel/m_toggleMusic/m_goOn");
  Bind(m_goOff, "panel/m_toggleMusic/m_goOff");
  OnClick("panel/buttons/m_btnHome", &WuGuanPauseUI::OnClickHomeBtn);
  OnClick("panel/buttons/m_btnContinue", &WuGuanPauseUI::Close);
  OnClick("panel/m_btnClose", &WuGuanPauseUI::Close);
  OnClick("panel/m_btnInjuryStatistics", &WuGuanPauseUI::OnClickInjuryStatisticsBtn);
}

// The switch starts as the template has it; the stored setting is only written.
void WuGuanPauseUI::BindMemberProperty() {
  m_toggleMusic->OnValueChanged().AddListener(Cb(&WuGuanPauseUI::OnToggleMusicChange));
}

void WuGuanPauseUI::OnCreate() {
  BattleSys& battle = BattleSys::Instance();
  // Sets the starting point for OnUpdate. A window created at 100.0 and first updated at 100.5
  // advances by 0.5, not by the whole running time.
  m_lastUpdateTime = GameTime::unscaledTime;
  battle.SetIsPause(true);
  AudioSys::GameMgr().SetAllEffectPause(true);
  InitUI();
  // A multi battle gets no timer, so nothing is counted for it here.
  if (!battle.IsMulti()) {
    m_pauseTime = 0;
    DestroyTimer();
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_pauseTimer, "PauseUI", 1, Cb(&WuGuanPauseUI::AddPauseSecond));
  }
  // The templates are hidden only after InitUI has used them to fill the lists.
  m_itemWave->SetActive(false);
  m_itemSkill->SetActive(false);
}

void WuGuanPauseUI::InitUI() {
  RefreshWave();
  RefreshSkill();
}

void WuGuanPauseUI::RefreshWave() {
  WuGuanZhengBaWaveItem::FillWaves(*this, m_waveItems, *m_tfWaveRoot, *m_itemWave,
                                   WuGuanDataMgr::Instance().CurrBattleWave);
}

void WuGuanPauseUI::RefreshSkill() {
  const auto& skills = WuGuanDataMgr::Instance().BattleSkillList();
  FillList(m_skillItems, skills.size(), &m_tfSkillRoot->GetTransform(), m_itemSkill,
           [&skills](WuGuanPauseSkillItem& item, size_t i) {
             // Rows are switched on explicitly, because the template they are based on is inactive
             // after OnCreate.
             item.gameObject()->SetActive(true);
             item.RefreshUI(skills[i].SkillID, skills[i].SkillLv);
           });
}

void WuGuanPauseUI::DestroyTimer() { GameTimerMgr::Instance().DestroyTimer(m_pauseTimer); }

void WuGuanPauseUI::OnToggleMusicChange(bool isOn) {
  ZLogger::Warning("pauseUI. music isOn:{0}", isOn);
  m_goOn->SetActive(isOn);
  m_goOff->SetActive(!isOn);
  auto& save = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
  // A short list is extended so that the index exists, with new slots set to 1. An empty list
  // becomes 1, 1, and then the music slot takes the switch's value; longer lists keep their size.
  if (save.settingParams.size() <= kMusicSetting) save.settingParams.resize(kMusicSetting + 1, 1);
  save.settingParams[kMusicSetting] = isOn ? 1 : 0;
  save.Save();
  // The argument is the inverse of the switch: music on passes false.
  AudioSys::GameMgr().StopOrStartAllBgm(!isOn);
}

void WuGuanPauseUI::OnClickHomeBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowQuitBattleMakeSureUI(G::R(ResDef::TextDefine::LabelId21180069));
}

void WuGuanPauseUI::OnClickInjuryStatisticsBtn() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  // A dead hero blocks the statistics, while a missing hero does not.
  if (hero && hero->IsDied()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowInjuryStatisticsUI();
}

void WuGuanPauseUI::OnUpdate() {
  const float now = GameTime::unscaledTime;
  // The step is worked out from the unscaled clock, so it does not depend on the game's time
  // scale.
  ZEngineUtil::UnscaleUpdate(gameObject(), now - m_lastUpdateTime);
  m_lastUpdateTime = now;
}

void WuGuanPauseUI::OnDestroy() {
  BattleSys::Instance().SetIsPause(false);
  AudioSys::GameMgr().SetAllEffectPause(false);
  // The count must be handed over before the next line clears it, otherwise 0 would be reported.
  BattleCoreSys::Instance().SetPauseTime(m_pauseTime);
  m_pauseTime = 0;
  // The timer's callback is bound to this window, so it must not outlive it.
  DestroyTimer();
}

}  // namespace LumoGame
