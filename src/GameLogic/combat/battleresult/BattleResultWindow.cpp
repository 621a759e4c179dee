#include "GameLogic/combat/battleresult/BattleResultWindow.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/TapShield.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"

namespace LumoGame {

// A result comes up over the battle's skill buttons, often while the player is still tapping them: for its first
// moment it takes no tap, nor any of a stream of taps that began in the battle, so that none meant for a skill
// leaves it unread.
void BattleResultWindow::OnCreate() {
  m_lastTime = GameTime::unscaledTime;
  BattleSys::Instance().SetIsPause(true);
  auto& shield = gameObject()->GetOrAddComponent<engine::ui::TapShield>();
  shield.HoldFor(kTapsHeldSeconds);
  shield.HoldStream();
}

void BattleResultWindow::OnUpdate() {
  const float now = GameTime::unscaledTime;
  ZEngineUtil::UnscaleUpdate(gameObject(), now - m_lastTime);
  m_lastTime = now;
}

// What comes back after the result (home, a mode's page) takes none of the taps of the stream that left it.
void BattleResultWindow::OnDestroy() {
  engine::ui::HoldTapStream();
  BattleSys::Instance().SetIsPause(false);
  GameTimerMgr::Instance().DestroyTimer(m_bgmTimer);
  if (m_soundId != 0) AudioSys::GameMgr().StopAudioClip(m_soundId);
  m_soundId = 0;
  if (m_musicSilenced && !m_bgmFinish) ResumeMusic();
}

void BattleResultWindow::SilenceMusic() {
  m_musicSilenced = true;
  AudioSys::GameMgr().SetBgmPlay(AudioBgType::AudioBgUI, false);
}

void BattleResultWindow::ResumeMusicAfter(float seconds) {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  timers.DestroyTimer(m_bgmTimer);
  m_bgmTimer = timers.CreateUnscaleOnceTimer("BgmTimer", seconds, {this, [this] { ResumeMusic(); }});
}

void BattleResultWindow::ResumeMusic() {
  AudioSys::GameMgr().SetBgmPlay(AudioBgType::AudioBgUI, true);
  m_bgmFinish = true;
}

void BattleResultWindow::PlayResultSound(int32_t soundId) {
  AudioMgr& audio = AudioSys::GameMgr();
  if (m_soundId != 0) audio.StopAudioClip(m_soundId);
  m_soundId = audio.PlayUISoundEffect(soundId);
}

void BattleResultWindow::EndOnTapWithoutDrag(engine::Node& scroll, lumo::Callback<void()> end) {
  auto& trigger = scroll.GetOrAddComponent<engine::ui::EventTrigger>();
  trigger.Add(engine::ui::EventType::PointerDown, {this, [this](engine::ui::PointerEventData&) { m_bDrag = false; }});
  trigger.Add(engine::ui::EventType::Drag, {this, [this](engine::ui::PointerEventData&) { m_bDrag = true; }});
  trigger.Add(engine::ui::EventType::PointerUp, {this, [this, end](engine::ui::PointerEventData&) {
                                                   if (!m_bDrag) end();
                                                 }});
}

}  // namespace LumoGame
