#pragma once

// The mini-game host of the web edition: whether the game runs inside it, its key-value storage and its audio.
// Without an installed host (phone and desktop builds) it is not a mini-game, its storage is empty and it has no
// audio.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

struct MiniGameAudioCallbacks {
  std::function<void()> onCanplay;
  std::function<void()> onEnded;
  std::function<void()> onError;
};

class IMiniGameHost {
 public:
  virtual ~IMiniGameHost() = default;
  virtual bool IsMiniGame() = 0;
  virtual std::string GetStorageSync(const std::string& key) = 0;
  virtual void SetStorageSync(const std::string& key, const std::string& value) = 0;

  // Host audios are keyed by ids that the caller chooses. A host without audio keeps these defaults.
  virtual void CreateAudio(const std::string& src, uint32_t gid, bool loop, float volume,
                           MiniGameAudioCallbacks callbacks) {}
  virtual void PlayAudioByGID(uint32_t gid) {}
  virtual void SetAudioVolumeByGID(uint32_t gid, float volume) {}
  virtual bool HasAudio(uint32_t gid) { return false; }
  virtual void DestroyAudioByGID(uint32_t gid) {}
};

class MiniGameLib : public BaseClsTemplate<IMiniGameHost> {
 public:
  static bool IsMiniGame() { return m_imp && m_imp->IsMiniGame(); }
  static std::string GetStorageSync(const std::string& key) { return m_imp ? m_imp->GetStorageSync(key) : ""; }
  static void SetStorageSync(const std::string& key, const std::string& value) {
    if (m_imp) m_imp->SetStorageSync(key, value);
  }

  static void CreateAudio(const std::string& src, uint32_t gid, bool loop, float volume,
                          MiniGameAudioCallbacks callbacks) {
    if (m_imp) m_imp->CreateAudio(src, gid, loop, volume, std::move(callbacks));
  }
  static void PlayAudioByGID(uint32_t gid) {
    if (m_imp) m_imp->PlayAudioByGID(gid);
  }
  static void SetAudioVolumeByGID(uint32_t gid, float volume) {
    if (m_imp) m_imp->SetAudioVolumeByGID(gid, volume);
  }
  static bool HasAudio(uint32_t gid) { return m_imp && m_imp->HasAudio(gid); }
  static void DestroyAudioByGID(uint32_t gid) {
    if (m_imp) m_imp->DestroyAudioByGID(gid);
  }
};

}  // namespace LumoGame
