#pragma once

// Sounds from a few oscillators, for the recipes of `.sounds` files:
//   click : tone sine f=880 d=0.06 attack=0.005 release=0.04 vol=0.6
//   win   : chord triangle notes="C5 E5 G5" d=0.5 arp=0.06
//   swoosh: sweep saw from=900 to=200 d=0.25
//   hit   : noise d=0.12 lowpass=1800
//   theme : music bpm=96
//     voice triangle notes="C4 E4 G4 E4 | A3 C4 E4 C4" beat=0.5
// Waves: sine, square, triangle, saw. Notes are letter, optional # or b, and octave ("A4" is 440 Hz); "-" is a
// rest and "|" only separates bars for the reader.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/content/Recipe.h"

namespace engine::content {

inline constexpr int kSampleRate = 44100;

// Mono samples in -1..1. Throws ContentError on a mistake in the recipe.
std::vector<float> Synthesise(const Recipe& recipe);
// 16-bit mono PCM in a RIFF WAVE file.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);
// Hertz of a note name such as "A4" or "C#5"; nothing for a name that is not a note.
std::optional<double> NoteFrequency(std::string_view note);

}  // namespace engine::content
