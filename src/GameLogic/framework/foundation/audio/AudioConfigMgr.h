#pragma once

// The sound table as sound items: every row of one sound id, in table order, with the play mode and the limit of
// simultaneous plays that its first row gives; and the hit sound of a skill striking a target, by materials.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Skill.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class SoundItemConfig {
 public:
  explicit SoundItemConfig(int32_t id) : m_audioResId(id) {}

  void AddSound(const ResDef::SoundBaseConfig& row);
  int32_t MaxPlayNumOnce() const { return m_listList.empty() ? 0 : m_listList.front().MaxPlayNumOnce; }

  int32_t m_audioResId;
  ResDef::SoundPlayMode m_mode = ResDef::SoundPlayMode::SOUND_PLAY_ONCE;
  std::vector<ResDef::SoundBaseConfig> m_listList;
};

class AudioConfigMgr : public Singleton<AudioConfigMgr> {
 public:
  AudioConfigMgr();

  // Null for an id without rows.
  SoundItemConfig* GetSoundItemCfg(int32_t soundID);
  // A weighted random pick among the rows of the pair; 0 when there are none.
  int32_t GetHitSoundId(int32_t skillMatId, int32_t targetMatId);

 private:
  void LoadSounds();

  lumo::OrderedMap<int32_t, SoundItemConfig> m_soundBaseConfig;
  bool m_soundsLoaded = false;
  ResDictionaryList<uint64_t, ResDef::SoundSkillHitMatConfig> m_allHitMatList;
};

}  // namespace LumoGame
