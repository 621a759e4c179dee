/*
 * Sets up the scene objects that sound needs and resolves mixer channels, audio ids and button
 * clicks for the rest of the audio code. OnInit creates the listener and the root node, and must
 * run before GetAudioSourceRoot can return a parent for sound players. Mixer groups are looked up
 * on first request and cached in AudioMixMgr, which OnInit replaces, dropping that cache. OnUpdate
 * passes each frame on to the audio manager.
 */
#include "GameLogic/framework/foundation/audio/AudioSys.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"

namespace LumoGame {

// GetGroup uses the numeric value of GameAudioMixType as the index here, so the order of the paths
// must follow the enum. Entry 0 is never looked up.
AudioMixMgr::AudioMixMgr()
    : m_allMixPath{"",
                   "Bgm/LevelBgm",
                   "Bgm/UIBgm",
                   "Scene/NpcTalk",
                   "Scene/HeroTalk",
                   "Scene/Skill",
                   "Scene/SceneSound",
                   "UI/Button",
                   "UI/Effect"} {}

// Null until a FindGroup call has loaded the mixer.
engine::AudioMixer* AudioMixMgr::Mixer() const { return m_mix ? m_mix->Mixer() : nullptr; }

engine::AudioMixerGroup* AudioMixMgr::GetGroup(GameAudioMixType type) {
  ZLogger::Assert(type != GameAudioMixType::TypeMax);
  auto index = static_cast<size_t>(type);
  if (index == 0 || index >= m_allMixGroup.size()) return nullptr;
  // A failed lookup leaves the entry empty, so the next request searches, and logs, again.
  if (!m_allMixGroup[index]) m_allMixGroup[index] = FindGroup(m_allMixPath[index]);
  return m_allMixGroup[index].Get();
}

engine::AudioMixerGroup* AudioMixMgr::FindGroup(const std::string& path) {
  if (!m_mix) {
    m_mix = ZResources::LoadResourceAsset<AudioMixerAsset>(kMixPath);
    if (!m_mix || m_mix->Mixer() == nullptr) {
      // Dropping an asset without a mixer makes the next call try the load again.
      m_mix = nullptr;
      ZLogger::Fatal("load audio mix failed");
      return nullptr;
    }
  }
  auto groups = m_mix->Mixer()->FindMatchingGroups(path);
  if (groups.empty()) {
    ZLogger::Fatal("get audio mix failed, found no group: {0}", path);
    return nullptr;
  }
  // The path must match exactly one group; an ambiguous match is refused rather than taking the
  // first.
  if (groups.size() > 1) {
    ZLogger::Fatal("get audio mix failed, found many group: {0}", path);
    return nullptr;
  }
  return groups.front();
}

// Both managers exist from construction on, so GameMgr and MixMgr can dereference them even before
// OnInit.
AudioSys::AudioSys() : m_mixMgr(std::make_unique<AudioMixMgr>()), m_gameAudioMgr(std::make_unique<AudioMgr>("Game")) {}

bool AudioSys::OnInit() {
  ZUIUitl::RegUIClickSound([](int32_t type) { AudioSys::Instance().OnClickButtonSound(type); });
  // The mixer is looked up again after a new start, whose resources may differ from the last one's.
  m_mixMgr = std::make_unique<AudioMixMgr>();
  // The scene's loaded and leave events carry ids only and nothing sends them, and the handlers for them would do
  // nothing, so the audio system does not listen to them.
  engine::World& world = engine::World::Current();
  // A listener that is still alive from an earlier start is kept, so a repeated OnInit does not
  // add a second one.
  if (!m_audioListener) {
    engine::Node& listener = world.CreateNode("Audio Listener");
    listener.AddComponent<engine::AudioListener>();
    world.MarkPersistent(listener);
    m_audioListener = &listener;
  }
  engine::Node& root = world.CreateNode("AudioSourceRoot");
  world.MarkPersistent(root);
  root.GetTransform().SetPosition(engine::Vec3(0, 0, 0));
  m_audioSourceRoot = &root;
  return true;
}

void AudioSys::OnUpdate() { m_gameAudioMgr->Update(); }

engine::Transform* AudioSys::GetAudioSourceRoot() {
  return m_audioSourceRoot ? &m_audioSourceRoot->GetTransform() : nullptr;
}

// After 4294967295 the unsigned addition wraps m_nextAudioGID to 0, and the following call returns
// 1. The initial 0 takes the same path, so the first id is 1 too.
uint32_t AudioSys::AllocNextClipGID() {
  uint32_t id = m_nextAudioGID == 0 ? 1 : m_nextAudioGID;
  m_nextAudioGID = id + 1;
  return id;
}

void AudioSys::OnClickButtonSound(int32_t clickAudioType) {
  // Indexed directly by click type, with entry 0 as filler: type 3 plays SysSoundBackBtn. Types
  // outside 1 to 4 are silently ignored, and a new sound needs both a table entry and a wider
  // range check.
  static constexpr int32_t kSounds[] = {0, SysSoundClick, SysSoundBtnClick, SysSoundBackBtn, SysSoundClickFirstCharge};
  if (clickAudioType < 1 || clickAudioType > 4) return;
  m_gameAudioMgr->PlayUISoundEffect(kSounds[clickAudioType]);
}

}  // namespace LumoGame
