#include "GameLogic/combat/battleresult/BattlePauseWindow.h"

#include "GameLogic/combat/battleresult/BattleResultUI.h"

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr size_t kMusicSetting = 1;

}  // namespace

void BattlePauseWindow::HoldPause() {
  BattleSys& battle = BattleSys::Instance();
  m_lastUpdateTime = GameTime::unscaledTime;
  if (!m_holdsPause) {
    battle.SetIsPause(true);
    AudioSys::GameMgr().SetAllEffectPause(true);
  }
  m_holdsPause = true;
  // A multi-player battle runs on: its pause counts no seconds.
  if (battle.IsMulti()) return;
  m_pauseTime = 0;
  GameTimerMgr::Instance().DestroyTimer(m_pauseTimer);
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_pauseTimer, "PauseUI", 1,
                                                  {this, &BattlePauseWindow::AddPauseSecond});
}

void BattlePauseWindow::OnUpdate() {
  if (!m_holdsPause) return;
  const float now = GameTime::unscaledTime;
  ZEngineUtil::UnscaleUpdate(gameObject(), now - m_lastUpdateTime);
  m_lastUpdateTime = now;
}

// The battle core's pause time is replaced by this window's count, not added to.
void BattlePauseWindow::OnDestroy() {
  if (!m_holdsPause) return;
  m_holdsPause = false;
  BattleSys::Instance().SetIsPause(false);
  AudioSys::GameMgr().SetAllEffectPause(false);
  BattleCoreSys::Instance().SetPauseTime(m_pauseTime);
  m_pauseTime = 0;
  GameTimerMgr::Instance().DestroyTimer(m_pauseTimer);
}

void BattlePauseWindow::OnClickHomePageBtn() {
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowQuitBattleMakeSureUI(G::R(ResDef::TextDefine::LabelId21180069));
}

// A dead hero has nothing to count.
void BattlePauseWindow::OnClickInjuryStatisticsBtn() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  if (hero != nullptr && hero->IsDied()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowInjuryStatisticsUI();
}

void BattlePauseWindow::OnToggleMusicChange(bool isOn, engine::Node& on, engine::Node& off) {
  ZLogger::Warning("pauseUI. music isOn:{0}", isOn);
  on.SetActive(isOn);
  off.SetActive(!isOn);
  auto& save = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
  if (save.settingParams.size() <= kMusicSetting) save.settingParams.resize(kMusicSetting + 1, 1);
  save.settingParams[kMusicSetting] = isOn ? 1 : 0;
  save.Save();
  AudioSys::GameMgr().StopOrStartAllBgm(!isOn);
}

bool BattlePauseWindow::MusicOn() {
  const auto& settings = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  return settings.size() > kMusicSetting && settings[kMusicSetting] != 0;
}

// The place is named by the chapter that holds the level; a stage of a chapter that counts stages is named as the
// battle's report names it. Empty for a level outside a named chapter.
std::string BattlePauseWindow::PlaceText() {
  const ResDef::LevelBaseConfig* base = BattleSys::Instance().GetLevelMgr().CurrLevelBase();
  const ResDef::ChapterConfig* chapter =
      base != nullptr ? LevelCfgMgr::Instance().GetChapterCfg(base->ChapterID) : nullptr;
  if (chapter == nullptr || chapter->Name.empty()) return {};
  if (chapter->StageCount <= 0 || chapter->IsLocked != 0) return chapter->Name;
  return BattleResultUI::RoadStageName(*chapter, *base);
}

// The map id is a developer's figure: a player of the desktop build sees the place alone.
std::string BattlePauseWindow::MapText() {
  const std::string place = PlaceText();
  if (!ClientGm::Instance().ShowDeveloperTools()) return place;
  const uint32_t mapId = BattleSys::Instance().GetLevelMgr().GetCurMapId();
  if (place.empty()) return G::R(ResDef::TextDefine::ID_LABEL_BATTLE_PAUSE_MAP_ID, mapId);
  return G::R(ResDef::TextDefine::ID_LABEL_BATTLE_PAUSE_MAP_NAME, place, mapId);
}

void BattlePauseWindow::ShowMapId(engine::ui::Text& text) {
  const std::string shown = ZPlatform::IsPcOrEditorPlatform() ? MapText() : std::string();
  text.GetNode().SetActive(!shown.empty());
  text.SetText(shown);
}

}  // namespace LumoGame
