/*
 * Runs the pause window, whose lifetime is the pause itself: OnCreate pauses the battle and the
 * sound effects, and OnDestroy resumes both. Outside multiplayer a timer on unscaled time counts
 * the paused seconds, which OnDestroy hands to BattleCoreSys. InitUI splits the player's learned
 * skills into attack and defend lists and fills the icon rows. The music toggle writes through to
 * the saved settings and the audio system.
 */
#include "GameLogic/battleresult/PauseUI.h"

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/battleresult/PauseUISkillItem.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameTime.h"
#include "GameLogic/core/ZLogger.h"
#include "GameLogic/events/IBattleUI.h"
#include "GameLogic/events/IXDXDUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// The continue button swells to 105% of its own scale in 0.4 s and then back.
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.4f;
// Index of the music flag in SystemSaveData's settingParams; nonzero means on.
constexpr size_t kMusicSetting = 1;

enum SkillClass : uint8_t { kAttack = 1, kDefend = 2 };

}  // namespace

void PauseUI::ScriptGenerator() {
  Bind(m_toggleMusic, "m_toggleMusic");
  Bind(m_goOn, "m_goOn");
  Bind(m_goOff, "m_goOff");
  Bind(m_btnContinue, "m_btnContinue");
  Bind(m_rectAttackItemRoot, "m_rectAttackItemRoot");
  Bind(m_rectDefendItemRoot, "m_rectDefendItemRoot");
  Bind(m_itemSkillTemp, "m_itemSkillTemp");
  Bind(m_btnTips, "m_btnTips");
  Bind(m_mapId, "m_mapId");
  OnClick("m_btnHomePage", &PauseUI::OnClickHomePageBtn);
  OnClick("m_btnContinue", &PauseUI::OnClickContinueBtn);
  OnClick("m_btnClose", &PauseUI::OnClickCloseBtn);
  OnClick("m_btnTips", &PauseUI::OnClickTipsBtn);
  OnClick("m_btnInjuryStatistics", &PauseUI::OnClickInjuryStatisticsBtn);
}

void PauseUI::BindMemberProperty() {
  m_itemSkillTemp->SetActive(false);
  const auto& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // A save too short to hold the slot reads as music off.
  const bool musicOn = settings.size() > kMusicSetting && settings[kMusicSetting] != 0;
  m_toggleMusic->SetIsOn(musicOn);
  m_goOn->SetActive(musicOn);
  m_goOff->SetActive(!musicOn);
  // Added after SetIsOn, so that showing the saved state does not run OnToggleMusicChange, which
  // would save the settings and switch the music again.
  m_toggleMusic->OnValueChanged().AddListener(Cb(&PauseUI::OnToggleMusicChange));
}

void PauseUI::OnCreate() {
  BattleSys& battle = BattleSys::Instance();
  m_btnTips->SetActive(battle.IsInBattle() && battle.IsXianDaoXunDan());
  // Gives OnUpdate a starting point; otherwise its first delta would not be measured from the
  // window's opening.
  m_lastUpdateTime = GameTime::unscaledTime;
  battle.SetIsPause(true);
  AudioSys::GameMgr().SetAllEffectPause(true);
  InitUI();
  // Multiplayer gets no pause timer, so no paused seconds are counted for it here.
  if (battle.IsMulti()) return;
  m_pauseTime = 0;
  DestroyTimer();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_pauseTimer, "PauseUI", 1, Cb(&PauseUI::AddPauseSecond));
}

// Yields an empty list when there is no current player or no run data for that player's role, so
// the window still opens with blank rows.
std::vector<uint32_t> PauseUI::LearnedSkills() const {
  BattleSys& battle = BattleSys::Instance();
  PlayerData* player = CurPlayerData();
  const BattleRunData* run = player ? battle.RunDatas().GetRunData(player->roleid) : nullptr;
  return run ? run->GetSkillList() : std::vector<uint32_t>{};
}

// Keeps the order in which skills were learned. Ids without a config row, and rows of any class
// other than attack or defend, land in neither list.
PauseUI::SkillSplit PauseUI::SplitSkills(const std::vector<uint32_t>& skills) {
  SkillSplit split;
  for (uint32_t id : skills) {
    const ResDef::RandomSkillLibraryConfig* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, 1);
    if (!row) continue;
    if (row->ClasifyType == kAttack) split.attack.push_back(id);
    if (row->ClasifyType == kDefend) split.defend.push_back(id);
  }
  return split;
}

void PauseUI::InitUI() {
  const SkillSplit split = SplitSkills(LearnedSkills());
  // Unscaled, so the pulse does not depend on the game's time scale during the pause.
  KeepTween(
      engine::Tween::Scale(*m_btnContinue, m_btnContinue->GetTransform().LocalScale() * kPulseScale, kPulseSeconds)
          .SetPingPong()
          .SetUnscaled()
          .Id());
  if (ZPlatform::IsPcOrEditorPlatform()) {
    m_mapId->SetText(G::R("地图id{0}", BattleSys::Instance().GetLevelMgr().GetCurMapId()));
  } else {
    m_mapId->GetNode().SetActive(false);
  }
  engine::Transform* attackRoot = &m_rectAttackItemRoot->GetTransform();
  engine::Transform* defendRoot = &m_rectDefendItemRoot->GetTransform();
  AdjustIconNum(m_skillAttackItemList, kSkillRows, attackRoot, m_itemSkillTemp);
  // The two rows differ: attack stays at kSkillRows icons and skills beyond that are not shown,
  // while defend grows to hold every skill. The unchecked index in the defend loop below relies on
  // this size.
  AdjustIconNum(m_skillDefendItemList, std::max(kSkillRows, split.defend.size()), defendRoot, m_itemSkillTemp);
  // Every icon is reset first, because the loops after this fill only as many as there are skills
  // and the rest must stay blank.
  for (PauseUISkillItem* item : m_skillAttackItemList) item->SetResetState();
  for (PauseUISkillItem* item : m_skillDefendItemList) item->SetResetState();
  for (size_t i = 0; i < split.attack.size() && i < m_skillAttackItemList.size(); ++i) {
    m_skillAttackItemList[i]->Init(split.attack[i]);
  }
  for (size_t i = 0; i < split.defend.size(); ++i) m_skillDefendItemList[i]->Init(split.defend[i]);
}

void PauseUI::DestroyTimer() { GameTimerMgr::Instance().DestroyTimer(m_pauseTimer); }

void PauseUI::OnToggleMusicChange(bool isOn) {
  ZLogger::Warning("pauseUI. music isOn:{0}", isOn);
  m_goOn->SetActive(isOn);
  m_goOff->SetActive(!isOn);
  auto& save = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
  // Growing a short list gives a missing slot 0 the value 1; the music slot itself is overwritten
  // right after.
  if (save.settingParams.size() <= kMusicSetting) save.settingParams.resize(kMusicSetting + 1, 1);
  save.settingParams[kMusicSetting] = isOn ? 1 : 0;
  save.Save();
  // The flag is inverted: turning the music on passes false.
  AudioSys::GameMgr().StopOrStartAllBgm(!isOn);
}

void PauseUI::OnClickHomePageBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowQuitBattleMakeSureUI(G::R(ResDef::TextDefine::LabelId21180069));
}

void PauseUI::OnClickTipsBtn() {
  if (auto* ui = GameEvent::Get<IXDXDUI>()) ui->ShowPlayerBattleProperty();
}

void PauseUI::OnClickInjuryStatisticsBtn() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  // Only a dead hero blocks the statistics; with no hero entity at all the window still opens.
  if (hero && hero->IsDied()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowInjuryStatisticsUI();
}

void PauseUI::OnUpdate() {
  const float now = GameTime::unscaledTime;
  // Passes the real time since the last frame to this window's object, independent of the time
  // scale.
  ZEngineUtil::UnscaleUpdate(gameObject(), now - m_lastUpdateTime);
  m_lastUpdateTime = now;
}

void PauseUI::OnDestroy() {
  BattleSys::Instance().SetIsPause(false);
  AudioSys::GameMgr().SetAllEffectPause(false);
  BattleCoreSys::Instance().SetPauseTime(m_pauseTime);
  m_pauseTime = 0;
  DestroyTimer();
}

}  // namespace LumoGame
