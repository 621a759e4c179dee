/*
 * Covers clips, sources and mixer groups using sounds assembled byte by byte in memory. The
 * `AudioTest` cases run twice, once asking for a device and once silent, and expect the same
 * playback timing from both, since time is moved by stepping the world at 60 frames a second. The
 * fixture opens the output before each test and closes it afterwards. The mixer tests need neither
 * world nor output and stand apart.
 */
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Engine/EngineTest.h"
#include "Engine/audio/Audio.h"
#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/audio/AudioSource.h"

namespace engine {
namespace {

// Appends the low `width` bytes of `value`, lowest first, as WAV and Ogg store their numbers.
// 22050 is 0x5622, so with width 4 it becomes 22 56 00 00. `width` must not exceed 4, the size of
// `value`.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) {
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

// A 16-bit mono tone at 22050 Hz.
std::vector<uint8_t> ToneWav(float seconds) {
  const uint32_t rate = 22050;
  auto samples = static_cast<uint32_t>(seconds * rate);
  std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
  // The RIFF size counts everything after its own eight bytes: 36 bytes of remaining header plus
  // two bytes a sample. Half a second is 11025 samples, so 22050 bytes of data and a size of
  // 22086.
  PutLe(wav, 36 + samples * 2, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
  PutLe(wav, 16, 4);
  PutLe(wav, 1, 2);  // PCM
  PutLe(wav, 1, 2);  // mono
  PutLe(wav, rate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample. They follow from 16-bit
  // mono and have to change together with it.
  PutLe(wav, rate * 2, 4);
  PutLe(wav, 2, 2);
  PutLe(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
  PutLe(wav, samples * 2, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    // A peak of 8000 stays well inside the 16-bit range. Going through `uint16_t` keeps the bit
    // pattern of negative samples: -1 is written as FF FF.
    PutLe(wav, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))), 2);
  }
  return wav;
}

// Every test runs with a (dummy) device and with none.
class AudioTest : public testing::EngineTest, public ::testing::WithParamInterface<AudioOutput> {
 protected:
  void SetUp() override {
    // Has to come before `Open`, which is where the warning is raised.
    log.ExpectErrors();  // a machine without a sound device warns once
    Audio::Open(GetParam());
  }
  void TearDown() override { Audio::Close(); }

  AudioSource& MakeSource(float seconds = 0.5f) {
    auto& source = world.CreateNode("player").AddComponent<AudioSource>();
    source.SetClip(AudioClip::FromMemory(ToneWav(seconds), "tone"));
    return source;
  }
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, ::testing::Values(AudioOutput::Device, AudioOutput::Silent),
                         [](const auto& info) { return info.param == AudioOutput::Device ? "Device" : "Silent"; });

TEST_P(AudioTest, AClipKnowsItsLength) {
  auto clip = AudioClip::FromMemory(ToneWav(0.5f), "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  // Decoded sound exists only when a device was really opened. Asking for `Device` is not enough,
  // as the machine may have none, so the check compares with `HasDevice` and not with the
  // parameter.
  EXPECT_EQ(clip->Chunk() != nullptr, Audio::HasDevice());
  // The dummy driver needs no hardware, so when it is chosen, failing to open a device is an
  // error.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (GetParam() == AudioOutput::Device && driver != nullptr && std::string(driver) == "dummy") {
    EXPECT_TRUE(Audio::HasDevice());
  }
}

// Only the headers of an Ogg Vorbis stream: enough to know its length without decoding it.
std::vector<uint8_t> OggHeaders(uint32_t rate, uint64_t lastGranule) {
  std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2};
  // An Ogg page header is 27 bytes, followed here by a table of one segment size, so the Vorbis
  // packet starts at byte 28.
  ogg.resize(28, 0);  // rest of the first page header and one segment
  ogg.push_back(1);
  for (char c : std::string("vorbis")) ogg.push_back(static_cast<uint8_t>(c));
  PutLe(ogg, 0, 4);  // version
  ogg.push_back(2);  // channels
  PutLe(ogg, rate, 4);
  ogg.resize(ogg.size() + 16, 0);
  std::vector<uint8_t> last = {'O', 'g', 'g', 'S', 0, 4};
  // The granule position of the last page is the count of samples up to its end, 64 bits wide,
  // written as two 32-bit halves with the low one first. Divided by the rate it gives the length:
  // 132300 / 44100 = 3 seconds.
  PutLe(last, static_cast<uint32_t>(lastGranule), 4);
  PutLe(last, static_cast<uint32_t>(lastGranule >> 32), 4);
  last.resize(30, 0);
  ogg.insert(ogg.end(), last.begin(), last.end());
  return ogg;
}

TEST_P(AudioTest, WithoutADeviceAnOggClipTakesItsLengthFromItsHeaders) {
  auto clip = AudioClip::FromMemory(OggHeaders(44100, 44100 * 3), "music");
  if (Audio::HasDevice()) {  // the decoder reads the whole stream, and this one holds no sound
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(log.Contains("audio clip music: it does not decode"));
    return;
  }
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 3, 1e-4);
  EXPECT_EQ(clip->Channels(), 2);
}

TEST_P(AudioTest, BadSoundsAreRefusedWithAWarning) {
  std::vector<uint8_t> truncated = ToneWav(0.1f);
  // Thirty bytes end inside the format chunk, before any sample data.
  truncated.resize(30);
  std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated", truncated},
      {"ogg without header", {'O', 'g', 'g', 'S', 0, 0}}};
  for (auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AudioClip::FromMemory(bytes, name), nullptr);
    EXPECT_TRUE(log.Contains("audio clip " + name + ":"));
  }
  EXPECT_EQ(AudioClip::Load("no/such/file.wav"), nullptr);
  EXPECT_TRUE(log.Contains("no/such/file.wav: the file cannot be read"));
}

TEST_P(AudioTest, AClipLoadsFromAFile) {
  // The process id keeps test processes that run at the same time from writing and removing each
  // other's file.
  std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-tone.wav";
  auto bytes = ToneWav(0.25f);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before `Load` opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
  std::remove(path.c_str());
}

// 60 frames a second: the half-second clip lasts 30 frames.
TEST_P(AudioTest, AOneShotEndsAfterItsLengthAndALoopGoesOn) {
  AudioSource& source = MakeSource();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  world.Step(29);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 29 / 60.0f, 0.001f);
  // This makes 31 frames, one more than the clip lasts, so rounding in the summed frame times
  // cannot decide the result.
  world.Step(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlaybackTime(), 0);

  source.SetLoop(true);
  source.Play();
  // Two seconds, four times the clip's length.
  world.Step(120);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, PausingHoldsThePlace) {
  AudioSource& source = MakeSource();
  source.Play();
  world.Step(11);
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  world.Step(100);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  // 11 frames before the pause and 18 after make 29, just short of the clip's 30. The 100 paused
  // frames must not count, and two more frames end it.
  world.Step(18);
  EXPECT_TRUE(source.IsPlaying());
  world.Step(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioTest, DisablingOrDestroyingASourceStopsIt) {
  AudioSource& a = MakeSource();
  a.SetLoop(true);
  a.Play();
  a.SetEnabled(false);
  EXPECT_FALSE(a.IsPlaying());
  a.Play();  // inactive: refused
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(log.Contains("cannot play tone"));

  AudioSource& b = MakeSource();
  b.SetLoop(true);
  b.SetVolume(0.5f);
  b.Play();
  Node& copy = world.Clone(b.GetNode());
  auto* cloned = copy.GetComponent<AudioSource>();
  // A clone takes over the settings (clip, loop, volume) but not the playback: it starts silent
  // although the original is playing.
  EXPECT_FALSE(cloned->IsPlaying());
  EXPECT_TRUE(cloned->Loop());
  EXPECT_EQ(cloned->Clip(), b.Clip());
  EXPECT_FLOAT_EQ(cloned->Volume(), 0.5f);
  world.Destroy(b.GetNode());
  // Steps once more with the looping source gone; there is nothing to assert beyond the step
  // completing.
  world.Step();
}

TEST_P(AudioTest, ManySoundsPlayAtOnce) {
  // All 70 sources share this clip. It lasts 60 frames, so after 10 steps none can have ended by
  // itself, and one that is not playing never got started.
  auto clip = AudioClip::FromMemory(ToneWav(1), "tone");
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 70; ++i) {
    sources.push_back(&world.CreateNode("p" + std::to_string(i)).AddComponent<AudioSource>());
    sources.back()->SetClip(clip);
    sources.back()->Play();
  }
  world.Step(10);
  for (auto* source : sources) {
    EXPECT_TRUE(source->IsPlaying());
  }
  EXPECT_FALSE(log.Contains("did not start"));
}

TEST_P(AudioTest, VolumeComesFromTheSourceItsGroupsAndTheMaster) {
  AudioMixer mixer("AudioMix");
  AudioMixerGroup& button = mixer.AddGroup("UI/Button");
  AudioSource& source = MakeSource();
  source.SetVolume(0.8f);
  source.SetOutputGroup(&button);
  button.SetVolume(0.5f);
  mixer.Master().SetVolume(0.5f);
  // 0.8 for the source, 0.5 for the button and 0.5 for the master multiply to 0.2; the UI group
  // between them is still at full volume. The global volume below halves that to 0.1.
  EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.2f);
  Audio::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.1f);
  // Back to full, as this volume is global and not tied to the mixer or the world.
  Audio::SetVolume(1);
  // The parent is the UI group, which `AddGroup` made on the way to the button. Its mute silences
  // the groups below it.
  button.Parent()->SetMute(true);
  EXPECT_EQ(source.EffectiveVolume(), 0);
  button.Parent()->SetMute(false);
  source.SetMute(true);
  EXPECT_EQ(source.EffectiveVolume(), 0);
}

TEST(AudioMixerTest, GroupsAreFoundByPath) {
  AudioMixer mixer("AudioMix");
  for (const char* path : {"Bgm/LevelBgm", "Bgm/UIBgm", "Master/Scene/Skill", "Scene/SkillFx"}) {
    mixer.AddGroup(path);
  }
  EXPECT_EQ(mixer.AddGroup("Master/Bgm/LevelBgm").Path(), "Master/Bgm/LevelBgm");  // no duplicate
  struct Case {
    const char* query;
    size_t matches;
  };
  // The paths above make seven groups: Master, Bgm, LevelBgm, UIBgm, Scene, Skill and SkillFx. A
  // query matches a group together with those below it, so "Bgm" gives 3 and "Master" all 7. Names
  // must match whole: "Bg" finds nothing and "Scene/Skill" leaves SkillFx out.
  for (auto c : {Case{"Bgm/LevelBgm", 1}, Case{"Master/Bgm/LevelBgm", 1}, Case{"/Bgm/UIBgm", 1}, Case{"Bgm", 3},
                 Case{"Scene/Skill", 1}, Case{"Bg", 0}, Case{"Music", 0}, Case{"Master", 7}}) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(mixer.FindMatchingGroups(c.query).size(), c.matches);
  }
  EXPECT_EQ(mixer.FindMatchingGroups("Scene/Skill").front()->Name(), "Skill");
}

TEST(AudioMixerTest, AMixerParsesFromText) {
  testing::LogCapture log(false);
  auto mixer =
      AudioMixer::Parse("AudioMix", "# groups\nMaster volume=0.8\n\nMaster/UI/Button volume=0.5 mute\r\nBgm\n");
  ASSERT_NE(mixer, nullptr);
  EXPECT_FLOAT_EQ(mixer->Master().Volume(), 0.8f);
  auto button = mixer->FindMatchingGroups("UI/Button");
  ASSERT_EQ(button.size(), 1u);
  EXPECT_TRUE(button[0]->Mute());
  EXPECT_FLOAT_EQ(button[0]->Volume(), 0.5f);
  EXPECT_EQ(mixer->FindMatchingGroups("Bgm").size(), 1u);

  // One unreadable value refuses the whole mixer, although its first line is good.
  EXPECT_EQ(AudioMixer::Parse("Bad", "Master\nUI volume=loud\n"), nullptr);
  EXPECT_TRUE(log.Contains("audio mixer Bad, line 2: \"volume=loud\""));
}

}  // namespace
}  // namespace engine
