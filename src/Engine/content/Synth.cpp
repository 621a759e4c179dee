/*
 * Turns a parsed sound recipe into mono float samples and packs samples into a WAV byte buffer.
 * Synthesise picks a generator by the recipe's kind, and each generator reads its parameters
 * through a RecipeReader, with defaults that suit the kind. Pitched kinds resolve a wave function
 * and mix their notes into one buffer with AddNote, which shapes each note with an Envelope; noise
 * filters random numbers instead. Mixed notes may pass full scale, so Synthesise clips the result
 * last, and EncodeWav relies on that range.
 */
#include "Engine/content/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::content {
namespace {

constexpr double kMaxSeconds = 60;
constexpr double kMaxHertz = 20000;

using Wave = double (*)(double phase);  // phase in cycles

double Sine(double p) { return std::sin(2 * std::numbers::pi * p); }
double Square(double p) { return p - std::floor(p) < 0.5 ? 1 : -1; }
// Folds the phase to -0.5..0.5 around the nearest whole cycle, giving -1 at phase 0 and 1 at phase
// 0.5.
double Triangle(double p) { return 4 * std::abs(p - std::floor(p + 0.5)) - 1; }
double Saw(double p) { return 2 * (p - std::floor(p + 0.5)); }

// No return follows Fail, so this depends on Fail throwing.
Wave WaveOf(RecipeReader& in, const std::string& name) {
  if (name == "sine") return Sine;
  if (name == "square") return Square;
  if (name == "triangle") return Triangle;
  if (name == "saw") return Saw;
  in.Fail("unknown wave '" + name + "'; expected sine, square, triangle or saw");
}

// Attack, hold and release, as a gain over the note's length.
struct Envelope {
  double attack = 0.005, release = 0.05, volume = 0.6;
  // Takes the lower of the two ramps, so a note shorter than attack plus release still fades to
  // silence. With length 0.1, release 0.04 and volume 0.6, t = 0.08 gives 0.02 / 0.04 = 0.5, hence
  // 0.3. A zero attack or release skips its ramp and the division.
  double At(double t, double length) const {
    double g = 1;
    if (attack > 0 && t < attack) g = t / attack;
    if (release > 0 && t > length - release) g = std::min(g, std::max(0.0, (length - t) / release));
    return g * volume;
  }
};

Envelope ReadEnvelope(RecipeReader& in, double attack, double release, double volume) {
  Envelope e;
  e.attack = in.Number("attack", attack, 0, 10);
  e.release = in.Number("release", release, 0, 10);
  e.volume = in.Number("vol", volume, 0, 1);
  return e;
}

// Adds one note, starting at `start` seconds, whose frequency glides from f0 to f1 exponentially.
void AddNote(std::vector<float>& out, double start, double length, double f0, double f1, Wave wave,
             const Envelope& env) {
  auto first = static_cast<size_t>(start * kSampleRate);
  auto count = static_cast<size_t>(length * kSampleRate);
  // Grows the buffer but never shrinks it; samples are added below, so notes may overlap and come
  // in any order.
  if (out.size() < first + count) {
    out.resize(first + count, 0);
  }
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Equal times cover equal pitch ratios: halfway from 880 to 220 Hz is 440. Needs f0 above
    // zero, which is why rests must not get here.
    double f = f0 * std::pow(f1 / f0, t / length);
    // Summing the phase instead of using f * t keeps the wave continuous while the frequency
    // moves.
    phase += f / kSampleRate;
    out[first + i] += static_cast<float>(wave(phase) * env.At(t, length));
  }
}

// Rests become 0, which Music later skips: "C4 | - E4" gives about 261.6, 0 and 329.6. Chord
// forbids them because it passes each value straight to AddNote.
std::vector<double> ReadNotes(RecipeReader& in, const std::string& text, bool allowRests) {
  std::vector<double> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    std::string note = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    // Two spaces in a row yield an empty word, which is passed over like a bar line.
    if (note.empty() || note == "|") {
      continue;
    }
    if (note == "-" && allowRests) {
      out.push_back(0);
    } else if (std::optional<double> f = NoteFrequency(note)) {
      out.push_back(*f);
    } else {
      in.Fail("'" + note + "' is not a note (such as C4, F#3 or Bb5" + (allowRests ? ", or - for a rest)" : ")"));
    }
  }
  if (out.empty()) {
    in.Fail("no notes given");
  }
  return out;
}

std::vector<float> Tone(RecipeReader& in) {
  Wave wave = WaveOf(in, in.Word(0, "wave"));
  double f = in.Number("f", 440, 20, kMaxHertz);
  double d = in.Number("d", 0.1, 0.001, kMaxSeconds);
  Envelope env = ReadEnvelope(in, 0.005, 0.04, 0.6);
  std::vector<float> out;
  AddNote(out, 0, d, f, f, wave, env);
  return out;
}

std::vector<float> Sweep(RecipeReader& in) {
  Wave wave = WaveOf(in, in.Word(0, "wave"));
  double from = in.Number("from", 880, 20, kMaxHertz);
  double to = in.Number("to", 220, 20, kMaxHertz);
  double d = in.Number("d", 0.2, 0.001, kMaxSeconds);
  Envelope env = ReadEnvelope(in, 0.005, 0.08, 0.5);
  std::vector<float> out;
  AddNote(out, 0, d, from, to, wave, env);
  return out;
}

std::vector<float> Chord(RecipeReader& in) {
  Wave wave = WaveOf(in, in.Word(0, "wave"));
  std::vector<double> notes = ReadNotes(in, in.Text("notes", ""), false);
  double d = in.Number("d", 0.4, 0.001, kMaxSeconds);
  double arp = in.Number("arp", 0, 0, 2);  // each note starts this much after the one before
  Envelope env = ReadEnvelope(in, 0.01, 0.2, 0.5);
  // Dividing by the root of the count keeps big chords from growing much louder: four notes at
  // volume 0.5 get 0.25 each. Five can still sum to about 1.12, which is clipped later.
  env.volume /= std::sqrt(static_cast<double>(notes.size()));
  std::vector<float> out;
  for (size_t i = 0; i < notes.size(); ++i) {
    AddNote(out, arp * i, d, notes[i], notes[i], wave, env);
  }
  return out;
}

// White noise through a one-pole low-pass filter: hits, thuds and swishes.
std::vector<float> Noise(RecipeReader& in) {
  double d = in.Number("d", 0.1, 0.001, kMaxSeconds);
  double cutoff = in.Number("lowpass", 4000, 20, kMaxHertz);
  Envelope env = ReadEnvelope(in, 0.002, 0.08, 0.6);
  auto seed = static_cast<uint32_t>(in.Integer("seed", 1, 0, 1 << 30));
  // The share of the gap to the new input that is closed per sample: 4000 Hz gives about 0.43, and
  // a lower cutoff gives a smaller share and a duller sound.
  double k = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
  std::vector<float> out(static_cast<size_t>(d * kSampleRate));
  uint32_t state = seed * 2654435761u + 1;
  double y = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^23 span 0 to just under 2, so white lies in -1..1. The same
    // seed repeats the same noise.
    double white = static_cast<double>(state >> 8) / (1 << 23) - 1;
    y += k * (white - y);
    out[i] = static_cast<float>(y * env.At(static_cast<double>(i) / kSampleRate, d));
  }
  return out;
}

// A loop of voices; each voice plays its notes one `beat` (a fraction of a beat) apart and repeats to the
// length of the longest voice.
std::vector<float> Music(RecipeReader& in, const Recipe& recipe) {
  double bpm = in.Number("bpm", 100, 20, 400);
  double master = in.Number("vol", 0.8, 0, 1);
  if (recipe.parts.empty()) {
    in.Fail("a music loop needs voices: indented lines such as 'voice sine notes=\"C4 E4 G4\"'");
  }
  struct Voice {
    Wave wave;
    std::vector<double> notes;
    double step;
    Envelope env;
  };
  std::vector<Voice> voices;
  double length = 0;
  for (const Recipe& part : recipe.parts) {
    RecipeReader v(part);
    if (part.kind != "voice") {
      v.Fail("expected 'voice <wave> notes=...'");
    }
    Voice voice{WaveOf(v, v.Word(0, "wave")), ReadNotes(v, v.Text("notes", ""), true), 0, {}};
    // Seconds per note: beat 0.5 at 96 bpm is 0.3125, so eight notes make a voice of 2.5 seconds.
    voice.step = v.Number("beat", 1, 0.0625, 16) * 60 / bpm;
    // The default release is half a step, so it follows the tempo.
    voice.env = ReadEnvelope(v, 0.01, voice.step * 0.5, 0.3);
    voice.env.volume *= master;
    v.Finish(1);
    length = std::max(length, voice.step * voice.notes.size());
    voices.push_back(std::move(voice));
  }
  // Checked before the buffer is allocated, once the longest voice is known.
  if (length > kMaxSeconds) {
    in.Fail("the loop is longer than a minute");
  }
  std::vector<float> out(static_cast<size_t>(length * kSampleRate), 0);
  for (const Voice& voice : voices) {
    // Starts notes until the loop's end, wrapping through the voice's list. The small margin stops
    // rounding in step * i from starting an extra note there.
    for (size_t i = 0; voice.step * i < length - 1e-9; ++i) {
      double f = voice.notes[i % voice.notes.size()];
      if (f > 0) {
        AddNote(out, voice.step * i, voice.step, f, f, voice.wave, voice.env);
      }
    }
  }
  out.resize(static_cast<size_t>(length * kSampleRate));  // notes at the end must not lengthen the loop
  return out;
}

void Clip(std::vector<float>& samples) {
  for (float& s : samples) {
    s = std::clamp(s, -1.0f, 1.0f);
  }
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view note) {
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
    return std::nullopt;
  }
  int semitone = kSemitone[note[0] - 'A'];
  size_t at = 1;
  if (note[at] == '#' || note[at] == 'b') {
    // Cb4 gets -1 here and so comes out equal to B3; no wrapping is needed.
    semitone += note[at] == '#' ? 1 : -1;
    ++at;
  }
  // The octave digit must be the last character. The length test comes first, so "C#" is rejected
  // before anything past its end is read.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') {
    return std::nullopt;
  }
  int octave = note[at] - '0';
  // Semitones from A4, with octaves starting at C: Bb5 is 12 + 10 - 9 = 13, about 932.3 Hz.
  int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<float> Synthesise(const Recipe& recipe) {
  RecipeReader in(recipe);
  std::vector<float> out;
  // Counts the wave word, which noise and music do not read.
  size_t words = 1;
  if (recipe.kind == "tone") {
    out = Tone(in);
  } else if (recipe.kind == "sweep") {
    out = Sweep(in);
  } else if (recipe.kind == "chord") {
    out = Chord(in);
  } else if (recipe.kind == "noise") {
    out = Noise(in);
    words = 0;
  } else if (recipe.kind == "music") {
    out = Music(in, recipe);
    words = 0;
  } else {
    in.Fail("unknown sound recipe kind '" + recipe.kind + "'; expected tone, sweep, chord, noise or music");
  }
  if (recipe.kind != "music" && !recipe.parts.empty()) {
    throw ContentError(recipe.file, recipe.parts[0].line, "bad indentation: only a music loop has parts");
  }
  in.Finish(words);
  Clip(out);
  return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, int bytes) {
    // Lowest byte first, as RIFF requires, whatever the machine's byte order.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  put(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<uint32_t>(sampleRate), 4);
  put(static_cast<uint32_t>(sampleRate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  for (float s : samples) {
    // Full scale maps to 32767 and -32767. A sample outside -1..1 would not fit 16 bits, so
    // callers must clip first.
    put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767))), 2);
  }
  return out;
}

}  // namespace engine::content
