#pragma once

// One sound being played: it takes a sound item, picks its rows by the play mode, has each row's clip loaded
// and played, and walks a small status machine until it is finished. Its group drives it once a frame and
// releases it. Play data are pooled per class and never freed, so a late load or host callback finds a live
// object and is dropped by its operation token or audio id.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/foundation/audio/AudioConfigMgr.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace engine {
class AudioSource;
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

class AudioEffectGroup;

class BaseAudioPlayData {
 public:
  virtual ~BaseAudioPlayData() = default;

  virtual void InitFromPool();
  virtual void Destroy();
  virtual void Update() {}
  virtual void Play(GameAudioMixType mixType, SoundItemConfig* audioConfig) { m_currAudioItem = audioConfig; }
  virtual void SetMute(bool mute) { m_mute = mute; }
  virtual void SetSwitchRatio(float ratio) {}
  virtual void SetVolumeRatio(float ratio) { m_volumeRatio = ratio; }
  virtual SoundItemConfig* GetAudioItem() const { return m_currAudioItem; }
  // The next row by the play mode; null, index -1, for an empty item or an unknown mode.
  virtual const ResDef::SoundBaseConfig* SelectSound(SoundItemConfig* audioConfig, int& selectIndex);
  virtual void PlaySound() {}
  virtual void SetPause(bool pause) {}

  bool CheckCanPlay(SoundItemConfig* audioConfig);
  void DoPlay(SoundItemConfig* audioConfig);

  AudioPlayStatus Status() const { return m_status; }
  // Also notes the frame's game time.
  void SetStatus(AudioPlayStatus status);
  float StatusTime() const { return m_statusTime; }
  bool IsLoopMode() const;
  // At the end of a play: finished, waiting for the next loop, or at once playing again.
  void OnAudioPlayEnd();
  const ResDef::SoundBaseConfig* CurrSound() const { return m_currSound; }
  bool Mute() const { return m_mute; }
  float VolumeRatio() const { return m_volumeRatio; }

  uint32_t AudioGID = 0;
  bool IsBGM = false;
  AudioEffectGroup* m_owner = nullptr;

 protected:
  bool m_mute = false;
  float m_volumeRatio = 1;
  SoundItemConfig* m_currAudioItem = nullptr;
  int m_currSoundIndex = -1;
  const ResDef::SoundBaseConfig* m_currSound = nullptr;
  AudioPlayStatus m_status = AudioPlayStatus::Init;
  float m_statusTime = 0;
};

// Plays through an engine audio source on its own player object under the audio root.
class AudioPlayData : public BaseAudioPlayData {
 public:
  void InitFromPool() override;
  void Destroy() override;
  void Update() override;
  void Play(GameAudioMixType mixType, SoundItemConfig* audioConfig) override;
  void SetMute(bool mute) override;
  void SetSwitchRatio(float ratio) override { m_switchRatio = ratio; }
  void SetVolumeRatio(float ratio) override;
  void PlaySound() override;
  // Toggles: pauses a playing source, resumes any other.
  void SetPause(bool pause) override;

  void OnAudioClipLoaded(uint32_t operId, const AssetPtr& clipObj);
  engine::AudioSource* GetOrCreateAudioSource();
  engine::AudioSource* Source() const { return m_audioSource.Get(); }
  GameAudioMixType MixType() const { return m_mixType; }

 private:
  lumo::Ref<engine::AudioSource> m_audioSource;
  engine::Transform* m_audioSourceTrans = nullptr;
  BAsyncOper m_oper;
  GameAudioMixType m_mixType = GameAudioMixType::Skill;
  float m_switchRatio = 1;
  float m_startPauseTime = 0;
  float m_pauseTotalTime = 0;
};

// Pooled play data of one class: taken with InitFromPool, returned with Destroy.
template <class T>
class AudioPlayDataPool {
 public:
  static T* Alloc() {
    auto& free = FreeList();
    T* item;
    if (free.empty()) {
      All().push_back(std::make_unique<T>());
      item = All().back().get();
    } else {
      item = free.back();
      free.pop_back();
    }
    item->InitFromPool();
    return item;
  }
  static void Free(T* item) {
    item->Destroy();
    FreeList().push_back(item);
  }
  static size_t FreeCount() { return FreeList().size(); }

 private:
  static std::vector<std::unique_ptr<T>>& All() {
    static std::vector<std::unique_ptr<T>> all;
    return all;
  }
  static std::vector<T*>& FreeList() {
    static std::vector<T*> free;
    return free;
  }
};

// The sound switch of the settings (slot 2): 1 is on.
bool IsSoundSwitchOn();

}  // namespace LumoGame
