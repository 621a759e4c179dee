/*
 * Turns sound recipes into samples and measures them instead of comparing them with stored audio.
 * Sound parses and synthesises the first recipe of a text, and Peak and Pitch reduce the samples
 * to a volume and a frequency that can be checked within a tolerance. The last test encodes
 * samples as WAV and loads them as an AudioClip, the way from recipe to playable sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/EngineTest.h"
#include "Engine/audio/AudioClip.h"
#include "Engine/content/Synth.h"

namespace engine::content {
namespace {

std::vector<float> Sound(const std::string& text) { return Synthesise(ParseRecipes(text, "t.sounds").at(0)); }

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

// Upward zero crossings per second: the pitch of a plain tone.
double Pitch(const std::vector<float>& s) {
  int crossings = 0;
  // Each comparison adds 0 or 1. Half a second at 880 Hz has about 440 upward crossings, and 440
  // divided by 0.5 s is 880 again. The size is the divisor, so s must hold samples.
  for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return crossings * static_cast<double>(kSampleRate) / s.size();
}

class SynthTest : public testing::EngineTest {};

TEST_F(SynthTest, NoteNames) {
  const std::pair<const char*, double> cases[] = {
      {"A4", 440}, {"A3", 220}, {"C4", 261.63}, {"C#5", 554.37}, {"Bb3", 233.08}};
  for (auto [name, hz] : cases) {
    ASSERT_TRUE(NoteFrequency(name).has_value()) << name;
    EXPECT_NEAR(*NoteFrequency(name), hz, 0.01) << name;
  }
  // A note needs a capital letter from A to G and a single octave digit; an accidental alone does
  // not replace the octave.
  for (const char* bad : {"H4", "A", "A44", "a4", "A#", "-"}) {
    EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
  }
}

TEST_F(SynthTest, ToneHasItsLengthPitchAndVolume) {
  std::vector<float> s = Sound("click : tone sine f=880 d=0.5 attack=0.005 release=0.04 vol=0.6");
  EXPECT_EQ(s.size(), static_cast<size_t>(0.5 * kSampleRate));
  EXPECT_NEAR(Pitch(s), 880, 5);
  EXPECT_NEAR(Peak(s), 0.6, 0.01);
  EXPECT_NEAR(s.back(), 0, 0.01);  // released to silence: no click at the end
}

TEST_F(SynthTest, SweepsChordsNoiseAndMusic) {
  std::vector<float> sweep = Sound("s : sweep sine from=200 to=2000 d=1");
  // The first and last tenth of a second. The pitch moves within each of them, so the check asks
  // for a factor of 4 and not the full 10 between 200 and 2000 Hz.
  std::vector<float> head(sweep.begin(), sweep.begin() + kSampleRate / 10);
  std::vector<float> tail(sweep.end() - kSampleRate / 10, sweep.end());
  EXPECT_LT(Pitch(head), Pitch(tail) / 4);

  std::vector<float> chord = Sound("c : chord triangle notes=\"C5 E5 G5\" d=0.3 arp=0.1");
  // Three notes start 0.1 s apart and the last one rings for 0.3 s: 2 x 0.1 + 0.3 = 0.5 s.
  EXPECT_EQ(chord.size(), static_cast<size_t>(0.5 * kSampleRate));  // the last note starts 0.2 s in

  std::vector<float> noise = Sound("n : noise d=0.2 lowpass=1000");
  EXPECT_GT(Peak(noise), 0.05);
  EXPECT_EQ(noise, Sound("n : noise d=0.2 lowpass=1000"));  // the same recipe gives the same bytes

  // 8 notes of half a beat at 120 bpm: a two-second loop, whatever the shorter voice does.
  std::vector<float> loop = Sound(
      "m : music bpm=120\n"
      "  voice triangle notes=\"C4 E4 G4 - | C5 G4 E4 -\" beat=0.5\n"
      "  voice sine notes=\"C3 G2\" beat=1\n");
  // Rests count as notes and the bar line does not. Half a beat at 120 bpm is 0.25 s, so eight
  // make 2 s, while the second voice is only 1 s long.
  EXPECT_EQ(loop.size(), static_cast<size_t>(2 * kSampleRate));
  EXPECT_LE(Peak(loop), 1.0f);
}

TEST_F(SynthTest, MistakesAreRefused) {
  // Each text is paired with a part of the reason it must be refused for, so an error of another
  // kind does not pass.
  const std::pair<const char*, const char*> cases[] = {
      {"a : tone pulse f=440", "unknown wave 'pulse'"},
      {"a : tone sine f=5", "outside"},
      {"a : chord sine notes=\"C4 X9\"", "'X9' is not a note"},
      {"a : music bpm=100", "needs voices"},
      {"a : music\n  drum kick\n", "expected 'voice"},
      {"a : tone sine\n  voice sine notes=C4\n", "only a music loop has parts"},
      {"a : beep", "unknown sound recipe kind 'beep'"},
      {"a : noise d=0.1 pitch=3", "unknown field 'pitch'"},
  };
  for (auto [text, reason] : cases) {
    try {
      Sound(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const ContentError& e) {
      EXPECT_NE(e.Reason().find(reason), std::string::npos) << text << " -> " << e.what();
    }
  }
}

TEST_F(SynthTest, WavPlaysAsAClip) {
  std::vector<float> s = Sound("click : tone sine f=880 d=0.25");
  std::vector<uint8_t> wav = EncodeWav(s);
  // A 44-byte header, then two bytes for each sample of the single channel.
  EXPECT_EQ(wav.size(), 44 + s.size() * 2);
  std::shared_ptr<AudioClip> clip = AudioClip::FromMemory(wav, "click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frequency(), kSampleRate);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_NEAR(clip->Length(), 0.25, 0.001);
}

}  // namespace
}  // namespace engine::content
