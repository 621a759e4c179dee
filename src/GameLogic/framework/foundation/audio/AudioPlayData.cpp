/*
 * Turns one sound item into playback that ends by itself or loops. Play stores the item and calls
 * PlaySound, which picks a row and starts an asynchronous load; OnAudioClipLoaded then sets up the
 * source and starts it. Update watches the clock and the source, and hands a sound that has ended
 * to OnAudioPlayEnd, which finishes, waits or calls PlaySound again. Status and its time stamp are
 * the state these steps share, so every change goes through SetStatus.
 */
#include "GameLogic/framework/foundation/audio/AudioPlayData.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"

namespace LumoGame {

using ResDef::SoundPlayMode;

// A settings list with fewer than three entries counts as off.
bool IsSoundSwitchOn() {
  const auto& params = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  return params.size() > 2 && params[2] == 1;
}

// Each use from the pool gets a fresh audio id, so an id kept from an earlier use no longer
// matches this object.
void BaseAudioPlayData::InitFromPool() {
  AudioGID = AudioSys::Instance().AllocNextClipGID();
  IsBGM = false;
  m_mute = false;
  m_volumeRatio = 1;
  m_currAudioItem = nullptr;
  m_currSound = nullptr;
  m_currSoundIndex = -1;
  m_owner = nullptr;
}

void BaseAudioPlayData::Destroy() {
  IsBGM = false;
  m_mute = false;
  m_currAudioItem = nullptr;
  m_currSound = nullptr;
  m_volumeRatio = 1;
  m_owner = nullptr;
}

// The time is stamped even when the status stays the same. Update measures both the load timeout
// and the gap between loops from it, so setting a status again restarts those waits.
void BaseAudioPlayData::SetStatus(AudioPlayStatus status) {
  m_status = status;
  m_statusTime = GameTime::time;
}

// SOUND_PLAY_RANDOM_ONCE_LOOP is not counted here: its row is picked once and the source itself
// repeats the clip, so no new row is chosen at the end.
bool BaseAudioPlayData::IsLoopMode() const {
  if (m_currAudioItem == nullptr) return false;
  return m_currAudioItem->m_mode == SoundPlayMode::SOUND_PLAY_LOOP_SEQ ||
         m_currAudioItem->m_mode == SoundPlayMode::SOUND_PLAY_LOOP_RANDOM;
}

const ResDef::SoundBaseConfig* BaseAudioPlayData::SelectSound(SoundItemConfig* audioConfig, int& selectIndex) {
  int n = audioConfig ? static_cast<int>(audioConfig->m_listList.size()) : 0;
  if (n < 1) {
    selectIndex = -1;
    return nullptr;
  }
  switch (audioConfig->m_mode) {
    case SoundPlayMode::SOUND_PLAY_LOOP_RANDOM:
    case SoundPlayMode::SOUND_PLAY_RANDOM_ONCE_LOOP:
      selectIndex = ZEngineUtil::RandomRangeInt(0, n);
      break;
    case SoundPlayMode::SOUND_PLAY_LOOP_SEQ:
      // With three rows the index runs -1, 0, 1, 2, 0: the -1 left by InitFromPool starts at the
      // first row and the modulo wraps after the last.
      selectIndex = selectIndex < 0 ? 0 : (selectIndex + 1) % n;
      break;
    case SoundPlayMode::SOUND_PLAY_ONCE:
      selectIndex = 0;
      break;
    default:
      selectIndex = -1;
      return nullptr;
  }
  return &audioConfig->m_listList[selectIndex];
}

// Accepts only an item that differs from the current one, so asking again for the same item does
// not restart it. A null item finishes the play data, and a finished one accepts nothing more.
bool BaseAudioPlayData::CheckCanPlay(SoundItemConfig* audioConfig) {
  if (m_status == AudioPlayStatus::Finish) return false;
  if (audioConfig == nullptr) {
    SetStatus(AudioPlayStatus::Finish);
    return false;
  }
  return m_currAudioItem == nullptr || m_currAudioItem != audioConfig;
}

// The item must be stored first, because PlaySound takes its rows from m_currAudioItem.
void BaseAudioPlayData::DoPlay(SoundItemConfig* audioConfig) {
  m_currAudioItem = audioConfig;
  PlaySound();
}

void AudioPlayData::InitFromPool() {
  BaseAudioPlayData::InitFromPool();
  m_audioSource = nullptr;
  m_audioSourceTrans = nullptr;
  m_currSoundIndex = -1;
  m_mixType = GameAudioMixType::Skill;
  m_switchRatio = 1;
  m_startPauseTime = 0;
  m_pauseTotalTime = 0;
}

void AudioPlayData::Destroy() {
  m_owner = nullptr;
  // Cancelled before anything is torn down, so a load still under way cannot start a sound on an
  // object that is back in the pool.
  m_oper.Cancel();
  if (engine::AudioSource* source = m_audioSource.Get()) {
    source->Stop();
    engine::Node& player = source->GetNode();
    // The player node goes with the source; the next use makes a new one in
    // GetOrCreateAudioSource.
    player.GetWorld().Destroy(player);
  }
  m_audioSource = nullptr;
  m_audioSourceTrans = nullptr;
  m_currAudioItem = nullptr;
  m_currSound = nullptr;
  // Leaves Finish behind; otherwise CheckCanPlay would refuse the first item of the next use.
  SetStatus(AudioPlayStatus::Init);
  m_startPauseTime = 0;
  m_pauseTotalTime = 0;
  IsBGM = false;
  m_mute = false;
  m_volumeRatio = 1;
}

void AudioPlayData::Play(GameAudioMixType mixType, SoundItemConfig* audioConfig) {
  if (!CheckCanPlay(audioConfig)) return;
  m_mixType = mixType;
  DoPlay(audioConfig);
}

void AudioPlayData::SetMute(bool mute) {
  m_mute = mute;
  if (engine::AudioSource* source = m_audioSource.Get()) source->SetMute(mute);
}

// The ratio scales the row's own volume: 0.5 on a row of 0.8 gives 0.4. Without a source or a row
// it is only remembered, and OnAudioClipLoaded applies it later.
void AudioPlayData::SetVolumeRatio(float ratio) {
  m_volumeRatio = ratio;
  engine::AudioSource* source = m_audioSource.Get();
  if (source != nullptr && m_currSound != nullptr) source->SetVolume(ratio * m_currSound->Volume);
}

void AudioPlayData::PlaySound() {
  if (ZPlatform::IsWebGLPlatform() && ZPlatform::IsEditorPlatform() && GameCoreConfig::UseAssetBundle) {
    SetStatus(AudioPlayStatus::Finish);
    return;
  }
  engine::AudioSource* source = m_audioSource.Get();
  if (source != nullptr && source->IsPlaying()) source->Stop();
  m_currSound = SelectSound(m_currAudioItem, m_currSoundIndex);
  if (m_currSound == nullptr) {
    ZLogger::EditorFatal("play sound failed, AudioID: {0}", m_currAudioItem ? m_currAudioItem->m_audioResId : 0);
    SetStatus(AudioPlayStatus::Finish);
    return;
  }
  // The token and the Loading status are set before the load is requested, so the callback finds
  // both in place however soon it runs.
  m_oper.Begin();
  SetStatus(AudioPlayStatus::Loading);
  uint32_t operId = m_oper.CurrOperId();
  // Pooled play data are never freed; the token drops a clip that arrives for an earlier play.
  ZResources::LoadResourceAssetAsync(m_currSound->SoundName, typeid(AudioClipAsset),
                                     [this, operId](AssetPtr clip) { OnAudioClipLoaded(operId, clip); });
}

void AudioPlayData::OnAudioClipLoaded(uint32_t operId, const AssetPtr& clipObj) {
  // A null asset leaves the status at Loading, and the timeout in Update then finishes the play.
  if (!m_oper.IsCurrOperValid(operId) || m_currSound == nullptr || clipObj == nullptr) return;
  auto* clip = dynamic_cast<AudioClipAsset*>(clipObj.get());
  if (clip == nullptr || clip->Clip() == nullptr) {
    SetStatus(AudioPlayStatus::Finish);
    return;
  }
  // Set before the source is known to exist: if none can be made, the next Update sees Playing
  // without a source and finishes the play.
  SetStatus(AudioPlayStatus::Playing);
  engine::AudioSource* source = GetOrCreateAudioSource();
  if (source == nullptr) {
    ZLogger::Warning("GetOrCreateAudioSource is null");
    return;
  }
  // With the switch off the source is left unstarted, so Update treats the sound as ended: a
  // single play finishes, while a looping item moves on to its next round.
  if (!IsSoundSwitchOn()) return;
  if (!ZPlatform::IsWebGLPlatform() || ZPlatform::IsEditorPlatform()) {
    source->SetOutputGroup(AudioSys::Instance().MixMgr().GetGroup(m_mixType));
  }
  // This looks at the mode of the row, not of the item. While the source repeats the clip it keeps
  // playing, so Update does not reach OnAudioPlayEnd.
  source->SetLoop(m_currSound->PlayerMode == static_cast<uint8_t>(SoundPlayMode::SOUND_PLAY_RANDOM_ONCE_LOOP));
  source->SetMute(m_mute);
  source->SetClip(clip->Clip());
  source->SetVolume(m_currSound->Volume * m_volumeRatio);
  source->Play();
}

engine::AudioSource* AudioPlayData::GetOrCreateAudioSource() {
  if (!m_audioSource) {
    engine::Node* player = ZResources::AllocGameObject("Media/AudioPlayer", AudioSys::Instance().GetAudioSourceRoot());
    engine::AudioSource* source = player ? player->GetComponent<engine::AudioSource>() : nullptr;
    m_audioSource = source;
    m_audioSourceTrans = source ? &player->GetTransform() : nullptr;
  }
  return m_audioSource.Get();
}

void AudioPlayData::Update() {
  float now = GameTime::time;
  switch (m_status) {
    case AudioPlayStatus::WaitNextLoop:
      if (m_currSound == nullptr) {
        SetStatus(AudioPlayStatus::Finish);
      } else if (now > m_statusTime + m_currSound->EndPauseTime + m_pauseTotalTime) {
        PlaySound();
      }
      break;
    case AudioPlayStatus::Loading:
      // Gives up on a clip that has not arrived in time: loading begun at 10 is finished on the
      // first update after 12.
      if (now > m_statusTime + 2) SetStatus(AudioPlayStatus::Finish);
      break;
    case AudioPlayStatus::Playing:
      if (!m_audioSource) {
        SetStatus(AudioPlayStatus::Finish);
      } else if (!m_audioSource->IsPlaying()) {
        OnAudioPlayEnd();
      }
      break;
    // Pause, Init and Finish stay as they are until something outside Update changes them.
    default:
      break;
  }
}

void BaseAudioPlayData::OnAudioPlayEnd() {
  if (!IsLoopMode()) {
    // Finish only marks the object; its source and player stay until Destroy.
    SetStatus(AudioPlayStatus::Finish);
  } else if (m_currSound != nullptr && m_currSound->EndPauseTime > 0.001f) {
    SetStatus(AudioPlayStatus::WaitNextLoop);
  } else {
    PlaySound();
  }
}

void AudioPlayData::SetPause(bool) {
  engine::AudioSource* source = m_audioSource.Get();
  if (source == nullptr) return;
  if (source->IsPlaying()) {
    source->Pause();
    // A paused source does not report playing, so without its own status the next Update would
    // take the pause for the end of the sound.
    SetStatus(AudioPlayStatus::Pause);
    m_startPauseTime = GameTime::time;
  } else {
    source->UnPause();
    SetStatus(AudioPlayStatus::Playing);
    m_pauseTotalTime = GameTime::time - m_startPauseTime;
  }
}

}  // namespace LumoGame
