/*
 * Plays sound effects in groups and background music in three slots, of which the highest one with
 * music is heard. A play looks up its sound item, takes a play data from a pool and starts it;
 * effects are also recorded by AudioGID so that they can be stopped by id. Update has to be called
 * repeatedly: it advances the plays, collects finished effects and frees replaced music. Groups,
 * slots and the record share plain pointers to the same play data, so each must drop its pointer
 * when the data goes back to the pool.
 */
#include "GameLogic/framework/foundation/audio/AudioMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/foundation/audio/MiniGameAudio.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "Support/TypeName.h"

namespace LumoGame {

using ResDef::SoundPlayMode;

// ---- effect groups ----

bool AudioEffectGroup::IsLoopTypeSound(const SoundItemConfig* config) {
  // Every mode other than SOUND_PLAY_ONCE counts as a loop; a null config does not.
  return config != nullptr && config->m_mode != SoundPlayMode::SOUND_PLAY_ONCE;
}

int AudioEffectGroup::LiveCount(int32_t soundId) const {
  auto found = m_dicAudioCount.find(soundId);
  return found == m_dicAudioCount.end() ? 0 : found->second;
}

// The config must not be null; the manager's play methods check that first. Returns null when the
// sound is a loop or its limit is reached.
BaseAudioPlayData* AudioEffectGroup::PlayOneShot(GameAudioMixType mixType, SoundItemConfig* audioConfig) {
  if (IsLoopTypeSound(audioConfig)) {
    ZLogger::EditorFatal("PlayOneShot failed, audio is loop audio: {0}", audioConfig->m_audioResId);
    return nullptr;
  }
  // The first play of an id is always taken, so a limit below 1 acts as 1.
  auto [count, added] = m_dicAudioCount.try_emplace(audioConfig->m_audioResId, 1);
  // With a limit of 2, the second play raises the count to 2 and the third is refused until
  // StopAudio lowers it.
  if (!added) {
    if (count->second >= audioConfig->MaxPlayNumOnce()) return nullptr;
    ++count->second;
  }
  return Start(mixType, audioConfig);
}

// Loops have no limit and are not counted. PlayOneShot turns them away before counting, so
// StopAudio normally finds no count for them.
BaseAudioPlayData* AudioEffectGroup::PlayLoop(GameAudioMixType mixType, SoundItemConfig* audioConfig) {
  return Start(mixType, audioConfig);
}

BaseAudioPlayData* AudioEffectGroup::Start(GameAudioMixType mixType, SoundItemConfig* audioConfig) {
  BaseAudioPlayData* playData = AudioMgr::CreateAudioPlayData();
  // Mute and volume are set before Play, so the sound starts with the group's current state.
  playData->SetMute(m_mute);
  playData->SetVolumeRatio(m_volumeRatio);
  playData->Play(mixType, audioConfig);
  m_listPlayData.push_back(playData);
  // StopAudio and the manager's StopAudioClip act only on play data whose owner is set.
  playData->m_owner = this;
  return playData;
}

void AudioEffectGroup::StopAudio(BaseAudioPlayData* playData) {
  // The owner test keeps a group from freeing play data that belongs to another.
  if (playData == nullptr || playData->m_owner != this) return;
  // The item is read before the data is freed at the end, because it names the count to lower.
  if (SoundItemConfig* item = playData->GetAudioItem()) {
    auto count = m_dicAudioCount.find(item->m_audioResId);
    if (count != m_dicAudioCount.end()) {
      // A count is removed rather than left at 0, so that PlayOneShot takes the next play of this
      // id as a first one.
      if (count->second < 2) {
        m_dicAudioCount.erase(count);
      } else {
        --count->second;
      }
    }
  }
  std::erase(m_listPlayData, playData);
  AudioMgr::FreeAudioPlayerData(playData);
}

void AudioEffectGroup::Update() {
  // Walked by index: a play data's update may start its next row but never changes this list.
  for (size_t i = 0; i < m_listPlayData.size(); ++i) {
    BaseAudioPlayData* playData = m_listPlayData[i];
    if (playData->Status() == AudioPlayStatus::Finish) {
      // Finished plays are only collected here, since stopping one erases it from the list being
      // walked. A play that finishes during its own Update is collected on the next call.
      m_listToDel.push_back(playData);
    } else {
      playData->Update();
    }
  }
  // Stopping goes through the manager, so that its record is removed too; it then calls back into
  // StopAudio of this group.
  for (BaseAudioPlayData* finished : m_listToDel) m_audioMgr->StopAudioClip(finished->AudioGID);
  m_listToDel.clear();
}

void AudioEffectGroup::SetMuteState(bool mute) {
  if (m_mute == mute) return;
  m_mute = mute;
  for (BaseAudioPlayData* playData : m_listPlayData) playData->SetMute(mute);
}

void AudioEffectGroup::SetAllEffectVolume(float val) {
  m_volumeRatio = val;
  for (BaseAudioPlayData* playData : m_listPlayData) playData->SetVolumeRatio(val);
}

void AudioEffectGroup::SetEffectPause(bool pause) {
  for (BaseAudioPlayData* playData : m_listPlayData) playData->SetPause(pause);
}

// Compares item pointers, not ids, and returns the first match, or 0 when this group is not
// playing the item.
uint32_t AudioEffectGroup::GetAudioGIDByConfig(const SoundItemConfig* audioConfig) const {
  for (BaseAudioPlayData* playData : m_listPlayData) {
    if (playData->GetAudioItem() == audioConfig) return playData->AudioGID;
  }
  return 0;
}

// ---- music ----

void AudioBgmPlayData::Play() {
  // Does nothing while already playing, so RefreshBgm can call it repeatedly without restarting
  // the music.
  if (PlayData != nullptr) return;
  PlayData = AudioMgr::CreateAudioPlayData();
  PlayData->IsBGM = true;
  PlayData->SetMute(m_mute);
  PlayData->SetSwitchRatio(m_switchRatio);
  PlayData->Play(m_mixType, m_audioConfig);
}

// Gives the play data to the group to free but keeps the config, so that RefreshBgm can start this
// slot again later.
void AudioBgmPlayData::Stop() {
  if (PlayData == nullptr) return;
  m_bgmGroup->FreeBgmPlayData(PlayData);
  PlayData = nullptr;
}

void AudioBgmPlayData::StopBgm() {
  Stop();
  // With the config forgotten, StartBgm accepts the same sound again.
  m_audioConfig = nullptr;
}

// Only prepares the slot: the old play data is given up and the new config stored, and RefreshBgm
// then decides whether it is played. Asking for the sound already set changes nothing, so music is
// not restarted.
void AudioBgmPlayData::StartBgm(GameAudioMixType mixType, SoundItemConfig* audioConfig) {
  if (audioConfig == m_audioConfig) return;
  m_mixType = mixType;
  SetSwitchRatio(1);
  Stop();
  m_audioConfig = audioConfig;
}

// The value is kept in the slot as well as passed on, because Play gives it to the next play data.
void AudioBgmPlayData::SetMute(bool mute) {
  m_mute = mute;
  if (PlayData) PlayData->SetMute(mute);
}

void AudioBgmPlayData::SetBgmVolume(float val) {
  m_volumeRatio = val;
  if (PlayData) PlayData->SetVolumeRatio(val);
}

void AudioBgmPlayData::SetSwitchRatio(float ratio) {
  m_switchRatio = ratio;
  if (PlayData) PlayData->SetSwitchRatio(ratio);
}

void AudioBgmPlayData::PauseBgm(bool pause) {
  // Unlike mute, a pause is not remembered: it reaches only the play data that exists now.
  if (PlayData) PlayData->SetPause(pause);
}

GameAudioMixType AudioBgmGroup::GetMixType(AudioBgType type) {
  return type == AudioBgType::AudioBgUI ? GameAudioMixType::UIBgm : GameAudioMixType::LevelBgm;
}

AudioBgmPlayData* AudioBgmGroup::Slot(AudioBgType type) const {
  // Types 1 to 3 map to slots 0 to 2; other values give null.
  int index = static_cast<int>(type) - 1;
  return index >= 0 && index < 3 ? m_listPlay[index].get() : nullptr;
}

void AudioBgmGroup::PlayBgm(SoundItemConfig* audioConfig, AudioBgType bgmType, bool mute) {
  int index = static_cast<int>(bgmType) - 1;
  if (index < 0 || index >= 3) return;
  auto& slot = m_listPlay[index];
  if (!slot) slot = std::make_unique<AudioBgmPlayData>(*this, bgmType);
  // Mute is stored first, so the play data that RefreshBgm makes starts with it.
  slot->SetMute(mute);
  slot->StartBgm(GetMixType(bgmType), audioConfig);
  RefreshBgm();
}

// Walks from the highest slot down: the first with music plays and the lower ones stop. If slots 0
// and 2 have music, 2 plays and 0 is silent but keeps its config. The current index stays -1 when
// no slot has music.
void AudioBgmGroup::RefreshBgm() {
  m_currBmgIndex = -1;
  for (int i = 2; i >= 0; --i) {
    AudioBgmPlayData* slot = m_listPlay[i].get();
    if (slot == nullptr || !slot->IsHaveBgm()) continue;
    if (m_currBmgIndex < 0) {
      slot->Play();
      m_currBmgIndex = i;
    } else {
      slot->Stop();
    }
  }
}

void AudioBgmGroup::PauseBgm(AudioBgType bgmType, bool pause) {
  if (AudioBgmPlayData* slot = Slot(bgmType)) slot->PauseBgm(pause);
}

void AudioBgmGroup::Update() {
  for (auto& slot : m_listPlay) {
    if (slot && slot->IsHaveBgm() && slot->PlayData) slot->PlayData->Update();
  }
  // Replaced music is held until this point and then freed, after which the current slot goes back
  // to full switch ratio.
  if (m_toStopPlay != nullptr) {
    FreeToStopPlayData();
    if (m_currBmgIndex >= 0 && m_listPlay[m_currBmgIndex]) m_listPlay[m_currBmgIndex]->SetSwitchRatio(1);
  }
}

void AudioBgmGroup::SetMuteState(bool state) {
  for (auto& slot : m_listPlay) {
    if (slot && slot->IsHaveBgm()) slot->SetMute(state);
  }
}

void AudioBgmGroup::SetAllBgmVolume(float val) {
  for (auto& slot : m_listPlay) {
    if (slot) slot->SetBgmVolume(val);
  }
}

void AudioBgmGroup::FreeToStopPlayData() {
  if (m_toStopPlay == nullptr) return;
  AudioMgr::FreeAudioPlayerData(m_toStopPlay);
  m_toStopPlay = nullptr;
}

void AudioBgmGroup::FreeBgmPlayData(BaseAudioPlayData* playData) {
  // Only one play data can wait for the next Update; while one is waiting, a further one is freed
  // at once.
  if (m_toStopPlay != nullptr) {
    AudioMgr::FreeAudioPlayerData(playData);
  } else {
    m_toStopPlay = playData;
  }
}

// ---- the manager ----

AudioMgr::AudioMgr(std::string name) : m_bgmGroup(*this), m_mgrName(std::move(name)) {}

SoundItemConfig* AudioMgr::GetSoundConfig(int32_t soundResId) {
  return AudioConfigMgr::Instance().GetSoundItemCfg(soundResId);
}

AudioEffectGroup* AudioMgr::EffectGroup(AudioEffectGroupType type) const {
  int index = static_cast<int>(type) - 1;
  return index >= 0 && index < 3 ? m_listGroup[index].get() : nullptr;
}

AudioEffectGroup& AudioMgr::GetOrCreateEffectGroup(AudioEffectGroupType type) {
  // The type must be 1 to 3, since it is used as an index without a range check.
  auto& group = m_listGroup[static_cast<int>(type) - 1];
  if (!group) {
    group = std::make_unique<AudioEffectGroup>(type, *this);
    // A group is made on first use, so it has to pick up the closed effect setting here.
    if (!m_effectOpen) group->SetMuteState(true);
  }
  return *group;
}

GameAudioMixType AudioMgr::GetMixType(int32_t soundType) {
  return soundType == SysSoundClick || soundType == SysSoundBtnClick ? GameAudioMixType::UIButton
                                                                     : GameAudioMixType::UIEffect;
}

void AudioMgr::AddAudioPlayRecord(BaseAudioPlayData* playData) { m_dictPlayData.Set(playData->AudioGID, playData); }

// Returns the AudioGID for StopAudioClip, or 0 when nothing was started: the id has no rows, or a
// one-shot has reached its limit.
uint32_t AudioMgr::PlayUISoundEffect(int32_t soundType) {
  SoundItemConfig* item = GetSoundConfig(soundType);
  if (item == nullptr) return 0;
  AudioEffectGroup& group = GetOrCreateEffectGroup(AudioEffectGroupType::UIEffect);
  GameAudioMixType mixType = GetMixType(soundType);
  BaseAudioPlayData* playData =
      AudioEffectGroup::IsLoopTypeSound(item) ? group.PlayLoop(mixType, item) : group.PlayOneShot(mixType, item);
  if (playData == nullptr) return 0;
  AddAudioPlayRecord(playData);
  return playData->AudioGID;
}

uint32_t AudioMgr::Play2DSoundEffect(GameAudioMixType mixType, int32_t soundResId) {
  SoundItemConfig* item = GetSoundConfig(soundResId);
  if (item == nullptr) return 0;
  // World effects are one-shots only, so a loop sound is refused and gives 0.
  BaseAudioPlayData* playData = GetOrCreateEffectGroup(AudioEffectGroupType::WorldEffect).PlayOneShot(mixType, item);
  if (playData == nullptr) return 0;
  AddAudioPlayRecord(playData);
  return playData->AudioGID;
}

void AudioMgr::StopAudioClip(uint32_t audioGID) {
  BaseAudioPlayData** found = m_dictPlayData.Find(audioGID);
  if (found == nullptr) return;
  // The pointer is copied out because `found` points into the map, whose entry is erased next.
  // StopAudio comes last, as it returns the data to the pool, where it may be reused. An unknown
  // or already stopped id is ignored.
  BaseAudioPlayData* playData = *found;
  m_dictPlayData.Erase(audioGID);
  if (playData->m_owner != nullptr) playData->m_owner->StopAudio(playData);
}

uint32_t AudioMgr::GetAudioGIDByConfig(int32_t soundResId, AudioEffectGroupType groupType) {
  SoundItemConfig* item = GetSoundConfig(soundResId);
  return GetOrCreateEffectGroup(groupType).GetAudioGIDByConfig(item);
}

void AudioMgr::PlayUiBgm(int32_t soundResId) {
  SoundItemConfig* item = GetSoundConfig(soundResId);
  if (item == nullptr) return;
  m_bgmGroup.PlayBgm(item, AudioBgType::AudioBgUI, false);
  // A new play data gets mute and switch ratio from its slot but no volume, so the volume is
  // applied after PlayBgm has created it.
  m_bgmGroup.SetAllBgmVolume(m_currBgmVolume);
}

void AudioMgr::SetBgmPlay(AudioBgType type, bool play) { m_bgmGroup.PauseBgm(type, play); }

// Works by muting: no music is stopped or freed, and each slot keeps its config.
void AudioMgr::StopOrStartAllBgm(bool isStop) { m_bgmGroup.SetMuteState(isStop); }

void AudioMgr::StopOrStartAllUIEffect(bool isStop) {
  for (auto& group : m_listGroup) {
    if (group) group->SetMuteState(isStop);
  }
}

void AudioMgr::SetAllEffectPause(bool pause) {
  for (auto& group : m_listGroup) {
    if (group) group->SetEffectPause(pause);
  }
}

void AudioMgr::SetAllBgmVolume(float val) {
  m_currBgmVolume = val;
  m_bgmGroup.SetAllBgmVolume(val);
}

void AudioMgr::SetAllUIEffectVolume(float val) {
  for (auto& group : m_listGroup) {
    if (group) group->SetAllEffectVolume(val);
  }
}

void AudioMgr::InitVolume() {
  const auto& params = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // A setting beyond the end of the saved list reads as 0, which means silent or off below.
  auto slot = [&params](size_t i) { return i < params.size() ? params[i] : 0; };
  // A saved 50 gives a ratio of 1 and 25 gives 0.5.
  SetAllBgmVolume(static_cast<float>(slot(3)) * 2 / 100);
  SetAllUIEffectVolume(static_cast<float>(slot(4)) * 2 / 100);
  // GetOrCreateEffectGroup reads this when it makes a group; groups already made are not changed
  // by this line.
  m_effectOpen = slot(2) > 0;
}

void AudioMgr::Update() {
  m_bgmGroup.Update();
  for (auto& group : m_listGroup) {
    if (group) group->Update();
  }
}

BaseAudioPlayData* AudioMgr::CreateAudioPlayData() {
  // Not the game's object pools: those hand objects out owned by the caller, while the manager and its groups hold
  // play data by plain pointer, so these pools own every play data for the process instead.
  if (MiniGameLib::IsMiniGame()) return AudioPlayDataPool<MiniGameAudioPlayData>::Alloc();
  return AudioPlayDataPool<AudioPlayData>::Alloc();
}

// The concrete type decides the pool, so data goes back to the one it came from. The caller must
// drop its pointer afterwards, because the pool may hand the object out again. Null is accepted.
void AudioMgr::FreeAudioPlayerData(BaseAudioPlayData* audio) {
  if (audio == nullptr) return;
  if (auto* mini = dynamic_cast<MiniGameAudioPlayData*>(audio)) {
    AudioPlayDataPool<MiniGameAudioPlayData>::Free(mini);
  } else if (auto* engineAudio = dynamic_cast<AudioPlayData*>(audio)) {
    AudioPlayDataPool<AudioPlayData>::Free(engineAudio);
  } else {
    ZLogger::EditorFatal("Invalid audio type: {0}", lumo::TypeName(typeid(*audio)));
  }
}

}  // namespace LumoGame
