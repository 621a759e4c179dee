#pragma once

// Sound in the web edition: the mini-game host plays it. A play data asks the host to create an audio under its
// audio id with a source and a volume, to play it, to change its volume and to destroy it; the host's callbacks
// move its status. Sound names map to the host's sources through the JSON object "Config/AudioCfg".

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/foundation/audio/AudioPlayData.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class MiniGameAudioPlayData : public BaseAudioPlayData {
 public:
  void InitFromPool() override;
  void Destroy() override;
  void Update() override;
  void Play(GameAudioMixType mixType, SoundItemConfig* audioConfig) override;
  void SetMute(bool mute) override;
  void SetVolumeRatio(float ratio) override;
  void PlaySound() override;

  std::string GetMiniGameAudioSrc() const;
  void OnCanplayCallback();
  void OnEndedCallback();
  void OnErrorCallback();
  float NowVolume() const { return m_nowVolume; }

 private:
  // Host callbacks name the audio id they were made for; one that arrives after the play data went back to its
  // pool is dropped.
  std::function<void()> Bound(void (MiniGameAudioPlayData::*handler)());

  bool m_isCreateAudio = false;
  float m_nowVolume = 1;
};

class MiniGameAudioTempHelper : public Singleton<MiniGameAudioTempHelper> {
 public:
  MiniGameAudioTempHelper() { ReadConfig(); }

  void ReadConfig();
  // The mapped source, or the name itself; "" for an empty name.
  std::string GetAudioName(const std::string& name) const;

  static constexpr const char* ConfigPath = "Config/AudioCfg";

 private:
  std::map<std::string, std::string> m_audioMap;
};

}  // namespace LumoGame
