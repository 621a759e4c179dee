#pragma once

// The logic system that owns the game's sound: the listener, the root under which every sound player is made,
// the mixer channels and the game's one audio manager, which features reach as AudioSys::GameMgr().

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "Support/Ref.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

class AudioMixerAsset;

// The mixer groups of the channels, found in the mixer resource on first need.
class AudioMixMgr {
 public:
  static constexpr const char* kMixPath = "Media/AudioMix/AudioMix";

  AudioMixMgr();
  engine::AudioMixerGroup* GetGroup(GameAudioMixType type);
  engine::AudioMixerGroup* FindGroup(const std::string& path);
  engine::AudioMixer* Mixer() const;

 private:
  std::shared_ptr<AudioMixerAsset> m_mix;
  std::array<std::string, 9> m_allMixPath;
  std::array<lumo::Ref<engine::AudioMixerGroup>, 9> m_allMixGroup;
};

class AudioSys : public BaseLogicSys<AudioSys> {
 public:
  AudioSys();

  bool OnInit() override;
  void OnUpdate() override;

  static AudioMgr& GameMgr() { return *Instance().m_gameAudioMgr; }
  AudioMixMgr& MixMgr() { return *m_mixMgr; }
  engine::Transform* GetAudioSourceRoot();
  // Ids run from 1; 0 is skipped after a wrap, since 0 means that nothing plays.
  uint32_t AllocNextClipGID();
  void SetSoundEffectState(bool isOpen) { m_gameAudioMgr->SetSoundEffectState(isOpen); }
  void OnClickButtonSound(int32_t clickAudioType);

  void PlaySpecialMusic(int32_t soundType) {}
  void PlayLevelBgSound(int32_t soundID, int32_t levelID, int32_t playType) {}
  void OnLevelSceneLoaded(int32_t levelID, int32_t subSceneIndex, int32_t sceneCfgID) {}
  void OnLevelSceneFin(int32_t levelID, int32_t sceneIndex) {}

  engine::Node* Listener() const { return m_audioListener.Get(); }
  // For tests of the wrap.
  void SetNextAudioGID(uint32_t next) { m_nextAudioGID = next; }

 private:
  lumo::Ref<engine::Node> m_audioListener;
  lumo::Ref<engine::Node> m_audioSourceRoot;
  uint32_t m_nextAudioGID = 0;
  std::unique_ptr<AudioMixMgr> m_mixMgr;
  std::unique_ptr<AudioMgr> m_gameAudioMgr;
};

}  // namespace LumoGame
