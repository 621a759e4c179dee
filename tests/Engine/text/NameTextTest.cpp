// The name rule's parts that the wire tests do not show one by one: which characters a name may hold, what counts as
// blank at the ends, which names read alike and so are one name, which words read as a reserved one, and how long a
// name counts.

#include <gtest/gtest.h>

#include <string_view>

#include "Engine/text/NameText.h"

namespace engine::names {
namespace {

bool Allowed(std::string_view name) { return CharactersAllowed(name) && Check(name, 0) == NameFault::kNone; }

// A combining mark of every category, one of each script here, with a letter of its script: on the letter it is part
// of a name; alone, at the name's start or on a blank of any kind it is drawn on nothing.
TEST(NameText, ACombiningMarkOfAnyScriptSitsOnlyOnABaseCharacter) {
  const struct {
    const char* category;
    const char* script;
    std::string_view base;
    std::string_view mark;
  } cases[] = {
      {"Mn", "Latin", "e", "\u0301"},
      {"Mn", "Greek", "\u03b1", "\u0342"},
      {"Mn", "Cyrillic", "\u0410", "\u0483"},
      {"Mn", "Hebrew", "\u05d0", "\u0591"},
      {"Mn", "Arabic", "\u0628", "\u064b"},
      {"Mn", "Syriac", "\u0710", "\u0730"},
      {"Mn", "Thaana", "\u0780", "\u07a6"},
      {"Mn", "Devanagari", "\u0915", "\u094d"},
      {"Mn", "Gurmukhi", "\u0a15", "\u0a4d"},
      {"Mn", "Thai", "\u0e01", "\u0e47"},
      {"Mn", "Lao", "\u0e81", "\u0eb1"},
      {"Mn", "Tibetan", "\u0f40", "\u0f71"},
      {"Mn", "Ethiopic", "\u1200", "\u135d"},
      {"Mn", "Mongolian", "\u1820", "\u18a9"},
      {"Mn", "Buginese", "\u1a00", "\u1a17"},
      {"Mn", "Balinese", "\u1b13", "\u1b34"},
      {"Mn", "Japanese", "\u304b", "\u3099"},
      {"Mn", "Han", "\u4e2d", "\u302a"},
      {"Mn", "Brahmi", "\U00011013", "\U00011001"},
      {"Mn", "Nyiakeng Puachue Hmong", "\U0001e100", "\U0001e130"},
      {"Mc", "Devanagari", "\u0915", "\u093e"},
      {"Mc", "Bengali", "\u0995", "\u09be"},
      {"Mc", "Oriya", "\u0b15", "\u0b3e"},
      {"Mc", "Gujarati", "\u0a95", "\u0abe"},
      {"Mc", "Tamil", "\u0b95", "\u0bbe"},
      {"Mc", "Telugu", "\u0c15", "\u0c41"},
      {"Mc", "Kannada", "\u0c95", "\u0cbe"},
      {"Mc", "Malayalam", "\u0d15", "\u0d3e"},
      {"Mc", "Sinhala", "\u0d9a", "\u0dcf"},
      {"Mc", "Myanmar", "\u1000", "\u102b"},
      {"Mc", "Khmer", "\u1780", "\u17b6"},
      {"Mc", "Tai Tham", "\u1a20", "\u1a6e"},
      {"Mc", "Balinese", "\u1b13", "\u1b35"},
      {"Mc", "Javanese", "\ua98f", "\ua983"},
      {"Mc", "Hangul", "\uac00", "\u302e"},
      {"Mc", "Brahmi", "\U00011013", "\U00011000"},
      {"Mc", "Miao", "\U00016f00", "\U00016f51"},
      {"Me", "Cyrillic", "\u0410", "\u0488"},
      {"Me", "Cyrillic", "\u0410", "\ua670"},
      {"Me", "symbols", "A", "\u20dd"},
      {"Me", "symbols", "1", "\u20e3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.script);
    const std::string base(c.base);
    const std::string mark(c.mark);
    EXPECT_TRUE(Allowed("Lin " + base + mark));
    EXPECT_TRUE(Allowed(base + mark + mark));  // a mark on a mark on the letter
    for (const std::string& onNothing : {mark, mark + mark, mark + base, "Lin " + mark, "Lin\u3000" + mark,
                                         "Lin\u00a0" + mark, "Lin\u2800" + mark, base + " " + mark + base}) {
      EXPECT_FALSE(CharactersAllowed(onNothing)) << onNothing;
      EXPECT_EQ(Check(onNothing, 0), NameFault::kNotAllowed) << onNothing;
    }
  }
}

// What is drawn as nothing, as something else or as a stand-in, of each category, one of each script here: refused
// alone and inside a name.
TEST(NameText, ACharacterNotDrawnAsItselfIsRefusedWhereverItStands) {
  const struct {
    const char* category;
    const char* script;
    std::string_view character;
  } cases[] = {
      {"Cc", "C0", "\a"},
      {"Cc", "C1", "\u009b"},
      {"Cf", "common", "\u200b"},
      {"Cf", "bidirectional", "\u202e"},
      {"Cf", "bidirectional isolate", "\u2066"},
      {"Cf", "soft hyphen", "\u00ad"},
      {"Cf", "byte order mark", "\ufeff"},
      {"Cf", "Arabic", "\u0600"},
      {"Cf", "Syriac", "\u070f"},
      {"Cf", "Mongolian", "\u180e"},
      {"Cf", "Kaithi", "\U000110bd"},
      {"Cf", "Egyptian hieroglyphs", "\U00013430"},
      {"Cf", "shorthand", "\U0001bca0"},
      {"Cf", "musical symbols", "\U0001d173"},
      {"Cf", "tags", "\U000e0041"},
      {"Cs", "high surrogate", "\xed\xa0\x80"},
      {"Cs", "low surrogate", "\xed\xbf\xbf"},
      {"Co", "private use", "\ue000"},
      {"Co", "private use", "\uf8ff"},
      {"Co", "supplementary private use A", "\U000f0000"},
      {"Co", "supplementary private use B", "\U0010fffd"},
      {"Cn", "Greek block", "\u0378"},
      {"Cn", "Hebrew block", "\u05ff"},
      {"Cn", "Thai block", "\u0e00"},
      {"Cn", "variation selectors supplement", "\U000e01f0"},
      {"noncharacter", "Arabic presentation forms", "\ufdd0"},
      {"noncharacter", "specials", "\ufffe"},
      {"noncharacter", "specials", "\uffff"},
      {"noncharacter", "plane 1", "\U0001fffe"},
      {"noncharacter", "plane 16", "\U0010ffff"},
      {"ignored by default", "Hangul filler", "\u3164"},
      {"ignored by default", "Hangul choseong filler", "\u115f"},
      {"ignored by default", "halfwidth Hangul filler", "\uffa0"},
      {"ignored by default", "combining grapheme joiner", "\u034f"},
      {"ignored by default", "Khmer", "\u17b4"},
      {"ignored by default", "Mongolian", "\u180b"},
      {"ignored by default", "variation selector", "\ufe00"},
      {"ignored by default", "variation selector supplement", "\U000e0100"},
      {"Zl", "line separator", "\u2028"},
      {"Zp", "paragraph separator", "\u2029"},
      {"specials", "object replacement", "\ufffc"},
      {"specials", "replacement", "\ufffd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.script);
    const std::string character(c.character);
    for (const std::string& name : {character, "Lin" + character + "Feng", "Lin" + character}) {
      EXPECT_FALSE(CharactersAllowed(name));
      EXPECT_EQ(Check(name, 0), NameFault::kNotAllowed);
    }
  }
}

// An emoji's variation selector, joiners, skin tone and tags sit on it; on anything else, or alone, they are drawn
// as nothing.
TEST(NameText, AnEmojiSequenceIsOneCharacterOfAName) {
  for (std::string_view name : {
           "Lin\u2764\ufe0f",                                                        // a heart as an emoji
           "Lin\u263a\ufe0e",                                                        // a smile as text
           "\U0001f600\ufe0f",                                                       // an emoji asked for as one
           "#\ufe0f\u20e3",                                                          // a keycap
           "Lin\U0001f44d\U0001f3fd",                                                // a skin tone
           "\U0001f468\u200d\U0001f469\u200d\U0001f467",                             // a family, joined
           "\U0001f1e8\U0001f1f3",                                                   // a flag
           "\U0001f3f4\U000e0067\U000e0062\U000e0065\U000e006e\U000e0067\U000e007f"  // a flag of tags
       }) {
    EXPECT_TRUE(Allowed(name)) << name;
  }
  for (std::string_view name : {
           "\ufe0f", "Lin \ufe0f", "Lee\ufe0f",  // alone, on a blank, on a letter
           "\u2764\ufe0f\ufe0f",                 // twice
           "Lin\u2764\ufe00",                    // a selector of no emoji
           "Lin\u200dFeng",                      // a joiner between letters
           "\U0001f468\u200d",                   // a joiner with nothing after it
           "\U000e0067\U000e007f",               // tags without their flag
       }) {
    EXPECT_FALSE(CharactersAllowed(name)) << name;
  }
}

TEST(NameText, TrimmingTakesEveryKindOfBlankAtBothEndsOnly) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  Lin ", "Lin"},
      {"\u2003Lin\u2003Yu\u2003", "Lin\u2003Yu"},  // em spaces
      {"\u2800\u2800Lin", "Lin"},                  // the braille blank
      {"\u3000\u00a0\u202f\u205f\u1680", ""},
      {"\u2800\u2800", ""},
      {"\u200bLin", "\u200bLin"},  // a format character is no blank: the rule refuses it
  };
  for (const auto& [name, trimmed] : cases) EXPECT_EQ(Trim(name), trimmed) << name;
}

TEST(NameText, NamesThatReadAlikeAreComparedAsOne) {
  const std::pair<std::string_view, std::string_view> alike[] = {
      {"Ren\u00e9e", "Rene\u0301e"},                             // composed and decomposed
      {"Nguy\u1ec5n", "Nguye\u0302\u0303n"},                     // two accents on one letter
      {"REN\u00c9E", "ren\u00e9e"},                              // capitals with their accent
      {"\u0418\u0432\u0430\u043d", "\u0438\u0432\u0430\u043d"},  // Cyrillic capitals
      {"\uff27\uff2d", "gm"},                                    // fullwidth
      {"\uff2c\uff49\uff4e", "Lin"},                             // fullwidth
      {"\ufb01ona", "fiona"},                                    // the ligature
      {"\U0001d400dmin", "Admin"},                               // mathematical bold
      {"\u24bc\u24c2", "GM"},                                    // circled
      {"\u0410dmln", "Admln"},                                   // a Cyrillic capital A
      {"\u0391lex", "Alex"},                                     // a Greek capital Alpha
      {"\u039aarlax", "Karlax"},                                 // a Greek capital Kappa
      {"\u0412\u043ess", "Boss"},           // a Cyrillic capital Ve, which reads as "B" only as a capital
      {"v\u0435teran", "veteran"},          // a Cyrillic small e
      {"\u0131", "i"},                      // the dotless i
      {"Lin\u2003\u2003Feng", "lin feng"},  // a run of blanks of any kind
      {"Lin\u2800Feng", "Lin Feng"},        // the braille blank
      {"\u0130stanbul", "i\u0307stanbul"},  // the capital I with its dot
      {"\u0178ves \u0141uk", "\u00ffves \u0142uk"},
      {"\u010c\u0158\u0160", "c\u030cr\u030cs\u030c"},
  };
  for (const auto& [a, b] : alike) EXPECT_TRUE(ReadAlike(a, b)) << a << " / " << b;

  const std::pair<std::string_view, std::string_view> apart[] = {
      {"Ren\u00e9e", "Renee"},  // the accent is part of the name
      {"Lin Feng", "LinFeng"}, {"\u5251", "\u5200"},
      {"ILSA", "LLSA"},    // a capital I reads as a small l, not as a capital L
      {"Nail", "Nall"},    // nor a small i
      {"Admln", "Admin"},  // nor does a small l read as a small i
  };
  for (const auto& [a, b] : apart) EXPECT_FALSE(ReadAlike(a, b)) << a << " / " << b;
}

TEST(NameText, AReservedNameIsRefusedAsAWordNotAsLettersInsideAnother) {
  const std::pair<std::string_view, NameFault> cases[] = {
      {"GM", NameFault::kNotAllowed},
      {"gm Lin", NameFault::kNotAllowed},
      {"Admin_Crane", NameFault::kNotAllowed},
      {"Lin.System", NameFault::kNotAllowed},
      {"\uff33\uff59\uff53\uff54\uff45\uff4d", NameFault::kNotAllowed},
      {"\u0410dmin", NameFault::kNotAllowed},      // a Cyrillic capital A
      {"G\u039c", NameFault::kNotAllowed},         // a Greek capital Mu
      {"\u0405ystem", NameFault::kNotAllowed},     // a Cyrillic capital Dze
      {"\U0001d400dmin", NameFault::kNotAllowed},  // mathematical bold
      {"\u24bc\u24c2", NameFault::kNotAllowed},    // circled
      // Set apart by what reads as ASCII punctuation, by punctuation of another script, or by letters of a script
      // written without spaces
      {"GM\u2010Lin", NameFault::kNotAllowed},                           // a hyphen, which reads as "-"
      {"GM\u2013Lin", NameFault::kNotAllowed},                           // an en dash
      {"Lin\u2212Admin", NameFault::kNotAllowed},                        // a minus sign
      {"GM\u00b7Lin", NameFault::kNotAllowed},                           // a middle dot
      {"\u3010GM\u3011\u5c0f\u660e", NameFault::kNotAllowed},            // CJK brackets
      {"GM\u5c0f\u660e", NameFault::kNotAllowed},                        // Han beside it
      {"\u3055\u304f\u3089System", NameFault::kNotAllowed},              // hiragana beside it
      {"\u738b\u5c0f\u660e", NameFault::kNone},                          // a Chinese name
      {"\u30b8\u30e7\u30f3\u30fb\u30b9\u30df\u30b9", NameFault::kNone},  // a Japanese one with its middle dot
      {"Admln", NameFault::kNone},
      {"Sigmund", NameFault::kNone},
      {"Enigma", NameFault::kNone},
      {"Systems", NameFault::kNone},
      {"Badminton", NameFault::kNone},
  };
  for (const auto& [name, fault] : cases) EXPECT_EQ(Check(name, 0), fault) << name;
}

TEST(NameText, ALimitOfZeroIsNoLimit) {
  EXPECT_EQ(Check("A name longer than any limit", 0), NameFault::kNone);
  EXPECT_EQ(Check("Lin Feng", 7), NameFault::kTooLong);
}

// A name counts as it reads: a letter with its accent typed apart counts as the one accented letter.
TEST(NameText, ANameCountsItsComposedForm) {
  const std::string_view composed = "\u0395\u03bb\u03ad\u03bd\u03b7";
  const std::string_view decomposed = "\u0395\u03bb\u03b5\u0301\u03bd\u03b7";
  EXPECT_EQ(CountedLength(composed), 10);
  EXPECT_EQ(CountedLength(decomposed), 10);
  EXPECT_EQ(Check(decomposed, 10), NameFault::kNone);
  EXPECT_EQ(CountedLength("Rene\u0301e"), 6);
  EXPECT_EQ(CountedLength("L?n"), 4);  // a typed question mark counts two
}

}  // namespace
}  // namespace engine::names
