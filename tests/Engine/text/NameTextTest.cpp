// The name rule's parts that the wire tests do not show one by one: what counts as blank at the ends, which names
// read alike and so are one name, which words read as a reserved one, and how long a name counts.

#include <gtest/gtest.h>

#include <string_view>

#include "Engine/text/NameText.h"

namespace engine::names {
namespace {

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
