#pragma once

// The one door through which features play, stop, mute, pause and set the volume of sounds. It holds the
// background-music group and up to two effect groups (UI sounds and world sounds), each made on first use, and a
// record of every effect sound it started, so that the caller can stop it by the audio id it was given.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/foundation/audio/AudioPlayData.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class AudioMgr;

class AudioEffectGroup {
 public:
  AudioEffectGroup(AudioEffectGroupType type, AudioMgr& mgr) : m_groupType(type), m_audioMgr(&mgr) {}

  // Null for a looping item, or when the item's limit of simultaneous plays is reached.
  BaseAudioPlayData* PlayOneShot(GameAudioMixType mixType, SoundItemConfig* audioConfig);
  BaseAudioPlayData* PlayLoop(GameAudioMixType mixType, SoundItemConfig* audioConfig);
  void StopAudio(BaseAudioPlayData* playData);
  void Update();
  void SetMuteState(bool mute);
  void SetAllEffectVolume(float val);
  void SetEffectPause(bool pause);
  uint32_t GetAudioGIDByConfig(const SoundItemConfig* audioConfig) const;
  static bool IsLoopTypeSound(const SoundItemConfig* config);

  AudioEffectGroupType Type() const { return m_groupType; }
  bool Mute() const { return m_mute; }
  float VolumeRatio() const { return m_volumeRatio; }
  const std::vector<BaseAudioPlayData*>& PlayList() const { return m_listPlayData; }
  int LiveCount(int32_t soundId) const;

 private:
  BaseAudioPlayData* Start(GameAudioMixType mixType, SoundItemConfig* audioConfig);

  std::vector<BaseAudioPlayData*> m_listPlayData;
  std::map<int32_t, int> m_dicAudioCount;
  AudioEffectGroupType m_groupType;
  AudioMgr* m_audioMgr;
  bool m_mute = false;
  float m_volumeRatio = 1;
  std::vector<BaseAudioPlayData*> m_listToDel;
};

class AudioBgmGroup;

// The music asked for one kind (level or UI).
class AudioBgmPlayData {
 public:
  AudioBgmPlayData(AudioBgmGroup& group, AudioBgType type) : m_bgmGroup(&group), Type(type) {}

  void Play();
  void Stop();
  void StopBgm();
  void StartBgm(GameAudioMixType mixType, SoundItemConfig* audioConfig);
  void SetMute(bool mute);
  void SetBgmVolume(float val);
  void SetSwitchRatio(float ratio);
  void PauseBgm(bool pause);
  bool IsHaveBgm() const { return m_audioConfig != nullptr; }

  SoundItemConfig* m_audioConfig = nullptr;
  BaseAudioPlayData* PlayData = nullptr;
  bool m_mute = false;
  float m_volumeRatio = 1;
  float m_switchRatio = 1;
  GameAudioMixType m_mixType = GameAudioMixType::LevelBgm;
  AudioBgmGroup* m_bgmGroup;
  AudioBgType Type;
};

class AudioBgmGroup {
 public:
  explicit AudioBgmGroup(AudioMgr& mgr) : m_audioMgr(&mgr) {}

  void PlayBgm(SoundItemConfig* audioConfig, AudioBgType bgmType, bool mute);
  // The last kind that has music plays; every other is stopped.
  void RefreshBgm();
  void PauseBgm(AudioBgType bgmType, bool pause);
  void Update();
  void SetMuteState(bool state);
  void SetAllBgmVolume(float val);
  void FreeToStopPlayData();
  // A replaced music plays on until the next update; a second one in the same frame goes at once.
  void FreeBgmPlayData(BaseAudioPlayData* playData);
  static GameAudioMixType GetMixType(AudioBgType type);

  AudioBgmPlayData* Slot(AudioBgType type) const;
  int CurrentIndex() const { return m_currBmgIndex; }

 private:
  std::array<std::unique_ptr<AudioBgmPlayData>, 3> m_listPlay;
  int m_currBmgIndex = -1;
  BaseAudioPlayData* m_toStopPlay = nullptr;
  AudioMgr* m_audioMgr;
};

class AudioMgr {
 public:
  explicit AudioMgr(std::string name);

  uint32_t PlayUISoundEffect(int32_t soundType);
  uint32_t Play2DSoundEffect(GameAudioMixType mixType, int32_t soundResId);
  void StopAudioClip(uint32_t audioGID);
  uint32_t GetAudioGIDByConfig(int32_t soundResId, AudioEffectGroupType groupType);
  void PlayUiBgm(int32_t soundResId);
  void SetBgmPlay(AudioBgType type, bool play);
  void StopOrStartAllBgm(bool isStop);
  void StopOrStartAllUIEffect(bool isStop);
  void SetAllEffectPause(bool pause);
  void SetAllBgmVolume(float val);
  void SetAllUIEffectVolume(float val);
  void InitVolume();
  void SetSoundEffectState(bool open) { m_effectOpen = open; }
  bool GetEffectMuteState() const { return !m_effectOpen; }
  bool GetBgmMuteState() const { return false; }
  void Update();

  SoundItemConfig* GetSoundConfig(int32_t soundResId);
  AudioEffectGroup& GetOrCreateEffectGroup(AudioEffectGroupType type);
  AudioEffectGroup* EffectGroup(AudioEffectGroupType type) const;
  static GameAudioMixType GetMixType(int32_t soundType);
  void AddAudioPlayRecord(BaseAudioPlayData* playData);
  bool HasRecord(uint32_t audioGID) const { return m_dictPlayData.Contains(audioGID); }

  static BaseAudioPlayData* CreateAudioPlayData();
  static void FreeAudioPlayerData(BaseAudioPlayData* audio);

  AudioBgmGroup& BgmGroup() { return m_bgmGroup; }
  float CurrBgmVolume() const { return m_currBgmVolume; }
  const std::string& Name() const { return m_mgrName; }

  bool m_effectOpen = true;

 private:
  AudioBgmGroup m_bgmGroup;
  lumo::OrderedMap<uint32_t, BaseAudioPlayData*> m_dictPlayData;
  std::array<std::unique_ptr<AudioEffectGroup>, 3> m_listGroup;
  float m_currBgmVolume = 1;
  std::string m_mgrName;
};

}  // namespace LumoGame
