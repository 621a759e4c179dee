#include "GameLogic/framework/foundation/audio/AudioMgr.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../../config/TableFixture.h"
#include "Engine/EngineTest.h"
#include "Engine/audio/Audio.h"
#include "Engine/storage/KeyValueStore.h"
#include "FakeResources.h"
#include "GameComponents/json/JsonImp.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/foundation/audio/AudioConfigMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/MiniGameAudio.h"
#include "GameLogic/framework/platform/MiniGameLib.h"

namespace LumoGame {
namespace {

using ResDef::SoundBaseConfig;
using ResDef::SoundSkillHitMatConfig;

void PutLe(std::vector<uint8_t>& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit mono tone at 22050 Hz; with `level`, a flat signal at that sample value instead, at the mixer's own rate
// (the device opens at 44100 Hz): unresampled, its onset does not ring above its level, so that its copies add up
// exactly in the mixed output even where the mixer runs between their starts and begins them in different mixes.
std::vector<uint8_t> ToneWav(float seconds, int16_t level = 0) {
  const uint32_t rate = level != 0 ? 44100 : 22050;
  auto samples = static_cast<uint32_t>(seconds * rate);
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  PutLe(wav, 36 + samples * 2, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
  for (auto [v, w] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {rate, 4}, {rate * 2, 4}, {2u, 2}, {16u, 2}}) {
    PutLe(wav, v, w);
  }
  for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
  PutLe(wav, samples * 2, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    auto sample = level != 0 ? level : static_cast<int16_t>(8000 * std::sin(i * 0.06));
    PutLe(wav, static_cast<uint16_t>(sample), 2);
  }
  return wav;
}

constexpr int32_t kFlat = 241;     // one-shot, at most two at once, a flat signal
constexpr int32_t kLimited = 240;  // one-shot, at most two at once
constexpr int32_t kSequence = 300;
constexpr int32_t kLoop = 301;
constexpr int32_t kMusic = 400;
constexpr int32_t kOtherMusic = 401;

// The sound table is read once per process, so every test shares these rows.
const std::vector<SoundBaseConfig>& Rows() {
  using M = ResDef::SoundPlayMode;
  auto mode = [](M m) { return static_cast<uint8_t>(m); };
  static const std::vector<SoundBaseConfig> rows = {
      {SysSoundClick, mode(M::SOUND_PLAY_ONCE), "click", 0.5f, 0, 1},
      {SysSoundBtnClick, mode(M::SOUND_PLAY_ONCE), "click", 0.8f, 0, 1},
      {kLimited, mode(M::SOUND_PLAY_ONCE), "short", 1, 0, 2},
      {kFlat, mode(M::SOUND_PLAY_ONCE), "flat", 1, 0, 2},
      {kSequence, mode(M::SOUND_PLAY_LOOP_SEQ), "a", 1, 0.5f, 1},
      {kLoop, mode(M::SOUND_PLAY_LOOP_RANDOM), "short", 1, 0, 1},
      {kSequence, mode(M::SOUND_PLAY_ONCE), "b", 1, 0.5f, 9},  // a later row keeps the item's mode and limit
      {kSequence, mode(M::SOUND_PLAY_LOOP_SEQ), "c", 1, 0.5f, 1},
      {kMusic, mode(M::SOUND_PLAY_ONCE), "music", 0.6f, 0, 1},
      {kOtherMusic, mode(M::SOUND_PLAY_ONCE), "music", 0.4f, 0, 1},
  };
  return rows;
}

constexpr const char* kMixer = R"(Master
Master/Bgm/LevelBgm
Master/Bgm/UIBgm
Master/Scene/NpcTalk
Master/Scene/HeroTalk
Master/Scene/Skill
Master/Scene/SceneSound
Master/UI/Button volume=0.5
Master/UI/Effect
)";

class AudioMgrTest : public engine::testing::EngineTest {
 protected:
  static std::filesystem::path Folder() {
    return std::filesystem::path(::testing::TempDir()) / ("lumo-audio-test-" + std::to_string(getpid()));
  }
  static void SetUpTestSuite() {
    std::filesystem::create_directories(Folder());
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(Folder() / "prefs.sqlite"));
  }
  static void TearDownTestSuite() {
    ClientSaveData::SetStore(nullptr);
    std::filesystem::remove_all(Folder());
  }

  virtual engine::AudioOutput Output() const { return engine::AudioOutput::Silent; }

  void SetUp() override {
    engine::Time::Reset();
    GameTime::StartFrame();  // the game's frame snapshot starts on the reset clock, not an earlier test's
    engine::Audio::Open(Output());
    tables.Put(Rows());
    tables.Put(std::vector<SoundSkillHitMatConfig>{{1, 2, 0, 50}, {1, 2, 3, 51}, {1, 3, 1, 52}});
    // The game's own table may have been read by an earlier test: the manager reads these rows again.
    StopGamePlays();
    AudioConfigMgr::Instance() = AudioConfigMgr();
    for (const char* name : {"click", "a", "b", "c"}) Clip(name, 0.3f);
    Clip("short", 0.1f);
    res->assets["flat"] = std::make_shared<AudioClipAsset>(engine::AudioClip::FromMemory(ToneWav(0.6f, 6000), "flat"));
    Clip("music", 5);
    res->assets["Media/AudioMix/AudioMix"] =
        std::make_shared<AudioMixerAsset>(engine::AudioMixer::Parse("AudioMix", kMixer));
    ZResources::RegistImp(res);
    settings().assign({1, 1, 1, 50, 50, 1, 0, 1, 1});
    AudioSys::Instance().OnInit();
  }
  void TearDown() override {
    // Later tests read the game's own sound table, not these rows.
    StopGamePlays();
    ResBinUtil::SetSource(nullptr);
    AudioConfigMgr::Instance() = AudioConfigMgr();
    ZResources::RegistImp(nullptr);
    engine::Audio::Close();
  }

  // The game's own manager lives for the process: plays that earlier tests left in it (a button's click) hold
  // items of the sound table that these tests replace, and count against the limits checked here.
  static void StopGamePlays() {
    AudioMgr& game = AudioSys::GameMgr();
    for (auto type : {AudioEffectGroupType::UIEffect, AudioEffectGroupType::WorldEffect}) {
      AudioEffectGroup* group = game.EffectGroup(type);
      if (group == nullptr) continue;
      const std::vector<BaseAudioPlayData*> plays = group->PlayList();
      for (BaseAudioPlayData* play : plays) game.StopAudioClip(play->AudioGID);
    }
    for (auto type : {AudioBgType::AudioBgLevel, AudioBgType::AudioBgUI}) {
      if (AudioBgmPlayData* slot = game.BgmGroup().Slot(type)) slot->StopBgm();
    }
    game.BgmGroup().FreeToStopPlayData();
  }

  static std::vector<int32_t>& settings() {
    return ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  }
  void Clip(const std::string& name, float seconds) {
    res->assets[name] = std::make_shared<AudioClipAsset>(engine::AudioClip::FromMemory(ToneWav(seconds), name));
  }
  // One frame: the engine, the frame snapshot, then the manager's update.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Step();
      GameTime::StartFrame();
      mgr.Update();
    }
  }
  AudioEffectGroup& UiGroup() { return mgr.GetOrCreateEffectGroup(AudioEffectGroupType::UIEffect); }
  static engine::AudioSource* SourceOf(BaseAudioPlayData* playData) {
    auto* engineData = dynamic_cast<AudioPlayData*>(playData);
    return engineData ? engineData->Source() : nullptr;
  }
  BaseAudioPlayData* Find(uint32_t id) {
    for (auto type : {AudioEffectGroupType::UIEffect, AudioEffectGroupType::WorldEffect}) {
      if (AudioEffectGroup* group = mgr.EffectGroup(type)) {
        for (BaseAudioPlayData* playData : group->PlayList()) {
          if (playData->AudioGID == id) return playData;
        }
      }
    }
    return nullptr;
  }

  lumo::test::SourceScope tables;
  std::shared_ptr<testing::FakeResources> res = std::make_shared<testing::FakeResources>();
  AudioMgr mgr{"Test"};
};

TEST_F(AudioMgrTest, AudioIdsStartAtOneAndSkipZero) {
  AudioSys& sys = AudioSys::Instance();
  sys.SetNextAudioGID(0);
  EXPECT_EQ(sys.AllocNextClipGID(), 1u);
  EXPECT_EQ(sys.AllocNextClipGID(), 2u);
  sys.SetNextAudioGID(0xFFFFFFFFu);
  EXPECT_EQ(sys.AllocNextClipGID(), 0xFFFFFFFFu);
  EXPECT_EQ(sys.AllocNextClipGID(), 1u);
}

TEST_F(AudioMgrTest, SoundItemsGatherRowsByIdAndTheFirstRowDecides) {
  SoundItemConfig* item = AudioConfigMgr::Instance().GetSoundItemCfg(kSequence);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->m_listList.size(), 3u);
  EXPECT_EQ(item->m_mode, ResDef::SoundPlayMode::SOUND_PLAY_LOOP_SEQ);
  EXPECT_EQ(item->MaxPlayNumOnce(), 1);
  EXPECT_EQ(AudioConfigMgr::Instance().GetSoundItemCfg(999), nullptr);
  EXPECT_EQ(mgr.PlayUISoundEffect(999), 0u);
  // A row of weight 0 is never picked.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AudioConfigMgr::Instance().GetHitSoundId(1, 2), 51);
  EXPECT_EQ(AudioConfigMgr::Instance().GetHitSoundId(1, 3), 52);
  EXPECT_EQ(AudioConfigMgr::Instance().GetHitSoundId(9, 9), 0);
}

TEST_F(AudioMgrTest, AUiSoundPlaysOnItsMixerGroup) {
  mgr.SetAllUIEffectVolume(1);  // no group yet: nothing to set
  uint32_t id = mgr.PlayUISoundEffect(SysSoundClick);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(mgr.HasRecord(id));
  engine::AudioSource* source = SourceOf(Find(id));
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_NE(source->OutputGroup(), nullptr);
  EXPECT_EQ(source->OutputGroup()->Path(), "Master/UI/Button");
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);  // the row's volume times the group's ratio 1
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.25f);

  mgr.SetAllUIEffectVolume(2);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  mgr.StopOrStartAllUIEffect(true);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
  mgr.StopOrStartAllUIEffect(false);

  // Other UI sounds go to the effect group; a one-shot ends and is released by the group.
  uint32_t other = mgr.PlayUISoundEffect(kLimited);
  EXPECT_EQ(SourceOf(Find(other))->OutputGroup()->Path(), "Master/UI/Effect");
  Frame(30);
  EXPECT_EQ(Find(id), nullptr);
  EXPECT_FALSE(mgr.HasRecord(id));
  EXPECT_EQ(res->mixerLoads, 1);
}

TEST_F(AudioMgrTest, GroupLimitsCountLivePlaysPerGroup) {
  uint32_t first = mgr.PlayUISoundEffect(kLimited);
  uint32_t second = mgr.PlayUISoundEffect(kLimited);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_EQ(mgr.PlayUISoundEffect(kLimited), 0u);  // refused; nothing playing stops
  EXPECT_EQ(UiGroup().LiveCount(kLimited), 2);
  EXPECT_NE(mgr.Play2DSoundEffect(GameAudioMixType::Skill, kLimited), 0u);  // the world group counts apart

  mgr.StopAudioClip(first);
  EXPECT_EQ(UiGroup().LiveCount(kLimited), 1);
  EXPECT_NE(mgr.PlayUISoundEffect(kLimited), 0u);
  EXPECT_EQ(mgr.PlayUISoundEffect(kLimited), 0u);

  // Finished one-shots are released by the group's next update, freeing their places.
  Frame(12);
  EXPECT_EQ(UiGroup().LiveCount(kLimited), 0);
  EXPECT_TRUE(UiGroup().PlayList().empty());
  EXPECT_NE(mgr.PlayUISoundEffect(kLimited), 0u);
  mgr.StopAudioClip(0);
  mgr.StopAudioClip(first);  // already stopped: nothing
}

TEST_F(AudioMgrTest, LoopingSoundsPlayOnlyAsUiSoundsAndStopById) {
  EXPECT_EQ(mgr.Play2DSoundEffect(GameAudioMixType::Skill, kLoop), 0u);
  uint32_t id = mgr.PlayUISoundEffect(kLoop);
  ASSERT_NE(id, 0u);
  Frame(60);  // far past the clip's length: it was played again
  BaseAudioPlayData* playData = Find(id);
  ASSERT_NE(playData, nullptr);
  EXPECT_TRUE(SourceOf(playData)->IsPlaying());
  EXPECT_EQ(mgr.GetAudioGIDByConfig(kLoop, AudioEffectGroupType::UIEffect), id);
  engine::Node* player = &SourceOf(playData)->GetNode();
  lumo::Ref<engine::Node> ref(player);
  mgr.StopAudioClip(id);
  EXPECT_FALSE(ref);  // the player object goes with the play data
  EXPECT_EQ(Find(id), nullptr);
}

TEST_F(AudioMgrTest, ASequenceCyclesItsRowsWithItsPause) {
  uint32_t id = mgr.PlayUISoundEffect(kSequence);
  BaseAudioPlayData* playData = Find(id);
  std::vector<std::string> heard;
  std::string last;
  for (int i = 0; i < 60 * 4; ++i) {
    const auto* row = playData->CurrSound();
    if (playData->Status() == AudioPlayStatus::Playing && row->SoundName != last) {
      last = row->SoundName;
      heard.push_back(last);
    }
    Frame();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
}

TEST_F(AudioMgrTest, PauseToggles) {
  uint32_t id = mgr.PlayUISoundEffect(kSequence);
  auto* playData = dynamic_cast<AudioPlayData*>(Find(id));
  mgr.SetAllEffectPause(true);
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Pause);
  EXPECT_TRUE(playData->Source()->IsPaused());
  mgr.SetAllEffectPause(true);  // a toggle: playing again
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Playing);
  EXPECT_TRUE(playData->Source()->IsPlaying());
}

TEST_F(AudioMgrTest, WithTheSoundSwitchOffNothingIsHeard) {
  settings()[2] = 0;
  uint32_t id = mgr.PlayUISoundEffect(SysSoundClick);
  ASSERT_NE(id, 0u);
  EXPECT_FALSE(SourceOf(Find(id))->IsPlaying());
  Frame();  // the idle source ends the play
  Frame();  // and the group releases it
  EXPECT_EQ(Find(id), nullptr);
}

TEST_F(AudioMgrTest, AClipThatNeverLoadsTimesOut) {
  res->deferLoads = true;
  uint32_t id = mgr.PlayUISoundEffect(SysSoundClick);
  BaseAudioPlayData* playData = Find(id);
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Loading);
  Frame(60 * 2 + 5);
  EXPECT_EQ(Find(id), nullptr);
  // The late clip is dropped: the pooled play data has moved on.
  res->Deliver();
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Init);
}

TEST_F(AudioMgrTest, MusicFollowsTheSettingsAndDoesNotRestart) {
  settings()[3] = 50;
  mgr.InitVolume();
  mgr.PlayUiBgm(kMusic);
  AudioBgmPlayData* slot = mgr.BgmGroup().Slot(AudioBgType::AudioBgUI);
  ASSERT_NE(slot->PlayData, nullptr);
  engine::AudioSource* source = SourceOf(slot->PlayData);
  EXPECT_EQ(source->OutputGroup()->Path(), "Master/Bgm/UIBgm");
  EXPECT_FLOAT_EQ(source->Volume(), 0.6f);  // a ratio of 1 at 50 percent
  Frame(30);
  float played = source->PlaybackTime();
  mgr.StopOrStartAllBgm(true);
  EXPECT_TRUE(source->Mute());
  mgr.PlayUiBgm(kMusic);  // the same music: unmuted, not restarted
  EXPECT_FALSE(source->Mute());
  EXPECT_GE(source->PlaybackTime(), played);

  settings()[3] = 100;
  mgr.InitVolume();
  EXPECT_FLOAT_EQ(source->Volume(), 1.2f);

  // A change plays on the new music; the old one stops at the next update.
  mgr.PlayUiBgm(kOtherMusic);
  BaseAudioPlayData* next = slot->PlayData;
  EXPECT_NE(SourceOf(next), source);
  lumo::Ref<engine::AudioSource> old(source);
  EXPECT_TRUE(old);
  Frame();
  EXPECT_FALSE(old);
  EXPECT_TRUE(SourceOf(next)->IsPlaying());

  mgr.SetBgmPlay(AudioBgType::AudioBgUI, false);
  EXPECT_TRUE(SourceOf(next)->IsPaused());
  mgr.SetBgmPlay(AudioBgType::AudioBgUI, true);
  EXPECT_TRUE(SourceOf(next)->IsPlaying());
}

TEST_F(AudioMgrTest, EffectsOffMuteNewGroups) {
  mgr.SetSoundEffectState(false);
  EXPECT_TRUE(mgr.GetEffectMuteState());
  uint32_t id = mgr.Play2DSoundEffect(GameAudioMixType::SceneSound, kLimited);
  EXPECT_TRUE(SourceOf(Find(id))->Mute());
  EXPECT_EQ(SourceOf(Find(id))->OutputGroup()->Path(), "Master/Scene/SceneSound");
}

TEST_F(AudioMgrTest, SoundButtonsPlayTheirSounds) {
  AudioMgr& game = AudioSys::GameMgr();
  auto* group = &game.GetOrCreateEffectGroup(AudioEffectGroupType::UIEffect);
  size_t before = group->PlayList().size();
  AudioSys::Instance().OnClickButtonSound(static_cast<int32_t>(UIButtonSoundType::SOUND_TYPE_NONE));
  EXPECT_EQ(group->PlayList().size(), before);
  AudioSys::Instance().OnClickButtonSound(static_cast<int32_t>(UIButtonSoundType::SOUND_TYPE_CLICK_BTN));
  ASSERT_EQ(group->PlayList().size(), before + 1);
  EXPECT_EQ(group->PlayList().back()->GetAudioItem()->m_audioResId, SysSoundBtnClick);
  game.StopAudioClip(group->PlayList().back()->AudioGID);
}

// The web edition: the host plays the sounds.
class MiniGameHost : public IMiniGameHost {
 public:
  struct Audio {
    std::string src;
    bool loop = false;
    float volume = 0;
    int plays = 0;
    MiniGameAudioCallbacks callbacks;
  };
  std::map<uint32_t, Audio> audios;

  bool IsMiniGame() override { return true; }
  std::string GetStorageSync(const std::string&) override { return ""; }
  void SetStorageSync(const std::string&, const std::string&) override {}
  void CreateAudio(const std::string& src, uint32_t gid, bool loop, float volume,
                   MiniGameAudioCallbacks callbacks) override {
    audios[gid] = {src, loop, volume, 0, std::move(callbacks)};
  }
  void PlayAudioByGID(uint32_t gid) override { ++audios.at(gid).plays; }
  void SetAudioVolumeByGID(uint32_t gid, float volume) override {
    if (audios.contains(gid)) audios[gid].volume = volume;
  }
  bool HasAudio(uint32_t gid) override { return audios.contains(gid); }
  void DestroyAudioByGID(uint32_t gid) override { audios.erase(gid); }
};

// The same manager on a real mixer, whose output goes to a file through SDL's disk driver, so that what is heard
// is measured rather than inferred from the sources' state.
class AudioMixOutputTest : public AudioMgrTest {
 protected:
  engine::AudioOutput Output() const override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", MixFile().c_str(), 1);
    return engine::AudioOutput::Device;
  }
  void TearDown() override {
    AudioMgrTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove(MixFile());
  }
  static std::string MixFile() {
    return (std::filesystem::path(::testing::TempDir()) / ("lumo-mix-" + std::to_string(getpid()) + ".raw")).string();
  }

  // Plays on for `seconds` of mixed sound (the disk driver mixes in real time, as late as a loaded machine runs its
  // thread) and gives the loudest sample; a mixer that stops leaves the test to its own time limit.
  float Listen(float seconds) {
    const auto wanted = static_cast<uint64_t>(seconds * 44100);
    uint64_t frames = 0;
    float peak = 0;
    while (frames < wanted) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frame();
      auto mixed = engine::Audio::TakeMixedOutput();
      frames += mixed.frames;
      peak = std::max(peak, mixed.peak);
    }
    return peak;
  }
  // Plays on until the UI group holds no play of `audioId`: on a busy machine fewer frames run in the same sound.
  void ListenUntilEnded(int32_t audioId) {
    for (int tries = 0; UiGroup().LiveCount(audioId) > 0 && tries < 100; ++tries) Listen(0.02f);
    EXPECT_EQ(UiGroup().LiveCount(audioId), 0) << "the clip never ended";
  }
};

TEST_F(AudioMixOutputTest, SoundsAreHeardWithinTheirGroupLimit) {
  ASSERT_TRUE(engine::Audio::HasDevice());
  EXPECT_LT(Listen(0.1f), 0.001f);  // silence before anything plays

  ASSERT_NE(mgr.PlayUISoundEffect(kFlat), 0u);
  float one = Listen(0.3f);
  EXPECT_GT(one, 0.05f);
  Listen(0.5f);  // the clip ends
  ListenUntilEnded(kFlat);
  EXPECT_LT(Listen(0.1f), 0.001f);

  // Three plays with room for two: the mix is twice one play, not three times.
  EXPECT_NE(mgr.PlayUISoundEffect(kFlat), 0u);
  EXPECT_NE(mgr.PlayUISoundEffect(kFlat), 0u);
  EXPECT_EQ(mgr.PlayUISoundEffect(kFlat), 0u);
  EXPECT_NEAR(Listen(0.3f), 2 * one, 0.1f * one);
  Listen(0.5f);
  ListenUntilEnded(kFlat);

  settings()[2] = 0;  // the sound switch off: nothing reaches the mix
  mgr.PlayUISoundEffect(kFlat);
  EXPECT_LT(Listen(0.3f), 0.001f);
}

class MiniGameAudioTest : public AudioMgrTest {
 protected:
  void SetUp() override {
    AudioMgrTest::SetUp();
    settings();  // loaded before the host's storage takes over
    ZJson::RegistImp(std::make_shared<JsonImp>());
    res->texts["Config/AudioCfg"] = R"({"click":"audio/click.mp3"})";
    // The map is read once per process, by whichever test first plays a sound: this one reads its own.
    MiniGameAudioTempHelper::Instance().ReadConfig();
    MiniGameLib::RegistImp(host);
  }
  void TearDown() override {
    MiniGameLib::RegistImp(nullptr);
    res->texts.erase("Config/AudioCfg");
    MiniGameAudioTempHelper::Instance().ReadConfig();
    ZJson::RegistImp(nullptr);
    AudioMgrTest::TearDown();
  }
  std::shared_ptr<MiniGameHost> host = std::make_shared<MiniGameHost>();
};

TEST_F(MiniGameAudioTest, TheHostPlaysMappedSourcesAndReportsTheirEnd) {
  uint32_t id = mgr.PlayUISoundEffect(SysSoundClick);
  ASSERT_NE(id, 0u);
  auto* playData = dynamic_cast<MiniGameAudioPlayData*>(Find(id));
  ASSERT_NE(playData, nullptr);
  ASSERT_TRUE(host->audios.contains(id));
  EXPECT_EQ(host->audios[id].src, "audio/click.mp3");
  EXPECT_FALSE(host->audios[id].loop);
  EXPECT_FLOAT_EQ(host->audios[id].volume, 0.5f);
  EXPECT_EQ(host->audios[id].plays, 1);
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Loading);

  mgr.StopOrStartAllUIEffect(true);
  EXPECT_FLOAT_EQ(host->audios[id].volume, 0);
  mgr.StopOrStartAllUIEffect(false);
  EXPECT_FLOAT_EQ(host->audios[id].volume, 0.5f);

  EXPECT_FALSE(host->audios[id].callbacks.playCB || host->audios[id].callbacks.pauseCB);
  host->audios[id].callbacks.canplayCB();
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Playing);
  auto ended = host->audios[id].callbacks.endedCB;
  ended();
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Finish);
  Frame();
  EXPECT_FALSE(host->audios.contains(id));  // released and destroyed in the host
  ended();                                  // a late callback for an old id changes nothing
  EXPECT_EQ(playData->Status(), AudioPlayStatus::Init);

  // Unmapped names go to the host unchanged; a sound that never becomes playable ends after 2 s.
  uint32_t other = mgr.PlayUISoundEffect(kLimited);
  EXPECT_EQ(host->audios[other].src, "short");
  Frame(60 * 2 + 5);
  EXPECT_FALSE(host->audios.contains(other));
}

TEST_F(MiniGameAudioTest, MusicLoopsInTheHostAndWaitsForItsLoad) {
  mgr.PlayUiBgm(kMusic);
  BaseAudioPlayData* music = mgr.BgmGroup().Slot(AudioBgType::AudioBgUI)->PlayData;
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(host->audios.at(music->AudioGID).loop);
  Frame(60 * 3);
  EXPECT_EQ(music->Status(), AudioPlayStatus::Loading);

  settings()[2] = 0;
  uint32_t id = mgr.PlayUISoundEffect(SysSoundClick);
  EXPECT_FALSE(host->audios.contains(id));  // the sound switch is off: nothing is created
  EXPECT_EQ(Find(id)->Status(), AudioPlayStatus::Finish);
}

}  // namespace
}  // namespace LumoGame
