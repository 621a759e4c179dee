#pragma once

// The forms of a text that the Unicode standard defines for comparing what people type, from the Unicode library,
// which stays behind this header. Each takes UTF-8 and gives UTF-8; a text that is not valid UTF-8 comes back as it
// is.

#include <string>
#include <string_view>

namespace engine::unicode {

// Canonical composition (NFC): a letter and its combining accent as the one character that has both, where there
// is one. It reads as the text does.
std::string Composed(std::string_view text);

// Compatibility composition (NFKC): besides, fullwidth letters as their ASCII ones, ligatures as their letters,
// and the styled letters (mathematical bold, circled) as the plain ones.
std::string Compatible(std::string_view text);

// The compatibility composition with case folding (NFKC_Casefold): the same in small letters, and without the
// characters that are ignored by default.
std::string Folded(std::string_view text);

// The confusable skeleton of the standard's security mechanisms: every character as the one that it is drawn like
// (a Cyrillic "а" as a Latin "a", "m" as "rn"), so that two texts that read alike have one skeleton. Letters that
// look alike only as capitals (the Cyrillic "В" and the Latin "B") share a skeleton only as capitals.
std::string Skeleton(std::string_view text);

// Whether the character is punctuation of any script: a dash, a stop, a bracket, a middle dot.
bool IsPunctuation(char32_t c);

// Whether the character is of a script that is written without spaces between its words (Han, hiragana,
// katakana), so that a word of another script beside it stands apart.
bool IsOfAnUnspacedScript(char32_t c);

}  // namespace engine::unicode
