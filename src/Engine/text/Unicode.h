#pragma once

// The forms of a text that the Unicode standard defines for comparing what people type, from the Unicode library,
// which stays behind this header. Each takes UTF-8 and gives UTF-8; a text that is not valid UTF-8 comes back as it
// is.

#include <string>
#include <string_view>
#include <vector>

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

// Whether the character is white space of any kind (the White_Space property): the spaces of every width, the
// tab and the line ends.
bool IsWhiteSpace(char32_t c);

// Whether the character is a combining mark (a nonspacing, spacing or enclosing mark), which is drawn on the
// character before it.
bool IsCombiningMark(char32_t c);

// Whether the character is drawn as a character of its own: not a control, a format character, a surrogate, a
// private-use, unassigned or noncharacter code point, a line or paragraph separator, a character ignored by default
// (a variation selector, a Hangul filler), nor one of the Specials block's stand-ins for a character that is not
// there (the replacement and object replacement characters).
bool IsDrawnAsItself(char32_t c);

// Whether the character is ignored by default (the Default_Ignorable_Code_Point property): joiners, variation
// selectors, bidirectional controls, tags, fillers; where it cannot shape its neighbours it is drawn as nothing.
bool IsIgnoredByDefault(char32_t c);

// Whether a line may break before and after the character without a space: the ideographs, kana and the other
// characters of the ideographic class of line breaking (the pictographic emoji among them), the emoji that take a
// skin tone, and Hangul syllables. Closing punctuation such as "。" is not one: no line breaks before it.
bool BreaksAround(char32_t c);

// The script of the character as its four-letter code (ISO 15924: "Thai", "Arab", "Deva"); "Zyyy" for a character
// that every script shares (digits, punctuation, blanks) and "Zinh" for one that takes the script of the character
// before it (a combining accent, a joiner).
std::string ScriptCode(char32_t c);

// Whether the character's script is one of those shared by all scripts or taken from the character before: it
// belongs to the run of text it stands in.
bool TakesItsScriptFromItsRun(char32_t c);

// Whether the character is a strong right-to-left one (Hebrew, Arabic, Syriac, Thaana, N'Ko...), which is read from
// right to left with the letters of its run.
bool IsRightToLeft(char32_t c);

// The characters as a reader counts them (extended grapheme clusters: a letter with its marks, a whole emoji
// sequence), in order. A text that is not valid UTF-8 comes back as one.
std::vector<std::string_view> Graphemes(std::string_view text);

// Whether the text is one emoji sequence: one that Unicode recommends for general interchange (with its variation
// selector, skin tone, joiners, keycap or tags, or a flag), or an emoji character with its text or emoji
// presentation selector.
bool IsEmoji(std::string_view text);

}  // namespace engine::unicode
