/*
 * Plays one sound through the mini-game host and tracks it by status. PlaySound picks a sound,
 * creates the host audio if there is none yet, then sets its volume and starts it; after that the
 * host's callbacks and Update move the status on. Every host call is keyed by AudioGID, and
 * m_isCreateAudio records whether this object has created an audio under that id. The helper at
 * the end supplies the source for a sound name from a map read when it is constructed.
 */
#include "GameLogic/framework/foundation/audio/MiniGameAudio.h"

#include "GameBase/json/ZJson.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

void MiniGameAudioPlayData::InitFromPool() {
  BaseAudioPlayData::InitFromPool();
  SetStatus(AudioPlayStatus::Init);
  m_isCreateAudio = false;
  m_nowVolume = 1;
}

void MiniGameAudioPlayData::Destroy() {
  MiniGameLib::DestroyAudioByGID(AudioGID);
  BaseAudioPlayData::Destroy();
  SetStatus(AudioPlayStatus::Init);
  // With the flag cleared, late callbacks fail the check in Bound, and the next PlaySound creates
  // a new host audio.
  m_isCreateAudio = false;
  m_nowVolume = 1;
}

void MiniGameAudioPlayData::Play(GameAudioMixType, SoundItemConfig* audioConfig) {
  if (CheckCanPlay(audioConfig)) DoPlay(audioConfig);
}

std::string MiniGameAudioPlayData::GetMiniGameAudioSrc() const {
  if (m_currSound == nullptr) return "";
  return MiniGameAudioTempHelper::Instance().GetAudioName(m_currSound->SoundName);
}

// The id is captured by value and compared when the host calls back: a callback made for id 7 does
// nothing once the object is in use under id 8. `this` is captured raw, so the object must still
// exist at that time.
std::function<void()> MiniGameAudioPlayData::Bound(void (MiniGameAudioPlayData::*handler)()) {
  uint32_t gid = AudioGID;
  return [this, gid, handler] {
    if (m_isCreateAudio && AudioGID == gid) (this->*handler)();
  };
}

void MiniGameAudioPlayData::PlaySound() {
  m_currSound = SelectSound(m_currAudioItem, m_currSoundIndex);
  if (m_currSound == nullptr) {
    ZLogger::EditorFatal("play sound failed, AudioID: {0}", m_currAudioItem ? m_currAudioItem->m_audioResId : 0);
    SetStatus(AudioPlayStatus::Finish);
    return;
  }
  // With the switch off the play data finishes at once, and no host audio is created.
  if (!IsSoundSwitchOn()) {
    SetStatus(AudioPlayStatus::Finish);
    return;
  }
  SetStatus(m_status);
  if (!m_isCreateAudio) {
    // The status and the flag are both set before CreateAudio. Otherwise a canplay callback
    // arriving during creation would be dropped by Bound, or its Playing would be overwritten with
    // Loading.
    SetStatus(AudioPlayStatus::Loading);
    m_isCreateAudio = true;
    m_nowVolume = m_currSound->Volume * m_volumeRatio;
    MiniGameLib::CreateAudio(GetMiniGameAudioSrc(), AudioGID, IsBGM, m_nowVolume,
                             {.canplayCB = Bound(&MiniGameAudioPlayData::OnCanplayCallback),
                              .endedCB = Bound(&MiniGameAudioPlayData::OnEndedCallback),
                              .errorCB = Bound(&MiniGameAudioPlayData::OnErrorCallback)});
  }
  MiniGameLib::SetAudioVolumeByGID(AudioGID, m_nowVolume);
  MiniGameLib::PlayAudioByGID(AudioGID);
}

void MiniGameAudioPlayData::OnCanplayCallback() { SetStatus(AudioPlayStatus::Playing); }

void MiniGameAudioPlayData::OnEndedCallback() { OnAudioPlayEnd(); }

void MiniGameAudioPlayData::OnErrorCallback() { SetStatus(AudioPlayStatus::Finish); }

void MiniGameAudioPlayData::Update() {
  float now = GameTime::time;
  switch (m_status) {
    case AudioPlayStatus::Playing:
      // Ends the sound when the host no longer has it, even if no ended callback arrived.
      if (!MiniGameLib::HasAudio(AudioGID)) SetStatus(AudioPlayStatus::Finish);
      break;
    case AudioPlayStatus::Loading:
      // Only sounds that are not BGM give up on loading: with m_statusTime at 10, the first update
      // after 12 finishes them. BGM may load for as long as it takes.
      if (!IsBGM && now > m_statusTime + 2) SetStatus(AudioPlayStatus::Finish);
      break;
    case AudioPlayStatus::WaitNextLoop:
      if (m_currSound == nullptr) {
        SetStatus(AudioPlayStatus::Finish);
      } else if (now > m_statusTime + m_currSound->EndPauseTime) {
        // With m_statusTime at 20 and a pause of 1.5, this runs on the first update after 21.5.
        // The host audio already exists then, so PlaySound goes straight to volume and play.
        PlaySound();
      }
      break;
    default:
      break;
  }
}

void MiniGameAudioPlayData::SetMute(bool mute) {
  m_mute = mute;
  // m_nowVolume keeps its value while muted, so unmuting can restore it.
  MiniGameLib::SetAudioVolumeByGID(AudioGID, mute ? 0 : m_nowVolume);
}

void MiniGameAudioPlayData::SetVolumeRatio(float ratio) {
  m_volumeRatio = ratio;
  // Without a sound the ratio is only stored; PlaySound multiplies it in when it creates the
  // audio.
  if (m_currSound == nullptr) return;
  m_nowVolume = m_currSound->Volume * ratio;
  MiniGameLib::SetAudioVolumeByGID(AudioGID, m_mute ? 0 : m_nowVolume);
}

void MiniGameAudioTempHelper::ReadConfig() {
  // Cleared before reading, so a missing, empty or unparsable config leaves an empty map and
  // GetAudioName returns names unchanged.
  m_audioMap.clear();
  std::optional<std::string> text = ZResources::LoadTextResource(ConfigPath);
  if (!text || text->empty()) return;
  ZJsonNode json = ZJson::Deserialize(*text);
  if (!json) return;
  for (const std::string& key : json->GetDictKeyList().value_or(std::vector<std::string>{})) {
    // A value that is not a text leaves its name unmapped instead of failing the whole map.
    const ZJsonValue* value = json->DictData()->Find(key);
    if (const auto* source = value ? std::get_if<std::string>(value) : nullptr) m_audioMap[key] = *source;
  }
}

std::string MiniGameAudioTempHelper::GetAudioName(const std::string& name) const {
  if (name.empty()) return "";
  auto found = m_audioMap.find(name);
  return found == m_audioMap.end() ? name : found->second;
}

}  // namespace LumoGame
