/*
 * Groups the sound rows by id and answers two lookups: the item of a sound id, and a random hit
 * sound for a pair of materials. Sound rows are read in the constructor or, failing that, on a
 * later lookup; after one successful read they are not read again.
 */
#include "GameLogic/framework/foundation/audio/AudioConfigMgr.h"

#include <functional>
#include <type_traits>

#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"

namespace LumoGame {

void SoundItemConfig::AddSound(const ResDef::SoundBaseConfig& row) {
  if (m_listList.empty()) m_mode = static_cast<ResDef::SoundPlayMode>(row.PlayerMode);
  m_listList.push_back(row);
}

AudioConfigMgr::AudioConfigMgr() {
  LoadSounds();
  // Both materials are packed into one key in the order skill, target; GetHitSoundId must build
  // its key the same way.
  m_allHitMatList.Init([](const ResDef::SoundSkillHitMatConfig& row) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(row.SkillMatId), static_cast<uint32_t>(row.TargetMatId));
  });
}

// A sound asked for before the tables could be read (no table source yet) reads them again on the next ask.
void AudioConfigMgr::LoadSounds() {
  auto rows = ResBinUtil::ReadResBin<ResDef::SoundBaseConfig>();
  if (!rows) return;
  m_soundsLoaded = true;
  for (const auto& row : *rows) {
    // TryAdd hands back the item already there for a repeated id, so rows sharing an id end up in
    // one item.
    auto [item, added] = m_soundBaseConfig.TryAdd(row.SoundID, SoundItemConfig(row.SoundID));
    item->AddSound(row);
  }
}

SoundItemConfig* AudioConfigMgr::GetSoundItemCfg(int32_t soundID) {
  if (!m_soundsLoaded) LoadSounds();
  return m_soundBaseConfig.Find(soundID);
}

int32_t AudioConfigMgr::GetHitSoundId(int32_t skillMatId, int32_t targetMatId) {
  uint64_t key = ResBinUtil::Make64Key(static_cast<uint32_t>(skillMatId), static_cast<uint32_t>(targetMatId));
  const auto* rows = m_allHitMatList.Find(key);
  if (rows == nullptr || rows->empty()) return 0;
  using Row = std::decay_t<decltype(rows->front())>;
  std::function<uint32_t(const Row&)> weight = [](const Row& row) { return row->PlayWeight; };
  auto picked = ZavUtil::RandomItem(*rows, 1, weight, false);
  // The pick is empty when every row has weight 0. With weights 1 and 3 the second row is chosen
  // three times in four.
  return picked.empty() ? 0 : picked.front()->SoundID;
}

}  // namespace LumoGame
