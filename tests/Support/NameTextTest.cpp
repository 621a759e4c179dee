// The name rule's two halves that the wire tests do not show one by one: what counts as blank at the ends, and
// which names read alike and so are one name.

#include <gtest/gtest.h>

#include <string_view>

#include "Support/NameText.h"

namespace lumo::names {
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
      {"Ren\u00e9e", "Rene\u0301e"},        // composed and decomposed
      {"REN\u00c9E", "ren\u00e9e"},         // capitals with their accent
      {"\uff27\uff2d", "gm"},               // fullwidth
      {"\uff2c\uff49\uff4e", "Lin"},        // fullwidth
      {"Lin\u2003\u2003Feng", "lin feng"},  // a run of blanks of any kind
      {"Lin\u2800Feng", "Lin Feng"},        // the braille blank
      {"\u0130stanbul", "i\u0307stanbul"},  // the capital I with its dot
      {"\u0178ves \u0141uk", "\u00ffves \u0142uk"},
      {"\u010c\u0158\u0160", "c\u030cr\u030cs\u030c"},
  };
  for (const auto& [a, b] : alike) EXPECT_EQ(ComparedForm(a), ComparedForm(b)) << a << " / " << b;

  const std::pair<std::string_view, std::string_view> apart[] = {
      {"Ren\u00e9e", "Renee"},  // the accent is part of the name
      {"Lin Feng", "LinFeng"},
      {"\u0131", "i"},  // the dotless i
      {"\u5251", "\u5200"},
  };
  for (const auto& [a, b] : apart) EXPECT_NE(ComparedForm(a), ComparedForm(b)) << a << " / " << b;
}

TEST(NameText, AReservedNameIsRefusedAsAWordNotAsLettersInsideAnother) {
  const std::pair<std::string_view, NameFault> cases[] = {
      {"GM", NameFault::kNotAllowed},
      {"gm Lin", NameFault::kNotAllowed},
      {"Admin_Crane", NameFault::kNotAllowed},
      {"Lin.System", NameFault::kNotAllowed},
      {"\uff33\uff59\uff53\uff54\uff45\uff4d", NameFault::kNotAllowed},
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

}  // namespace
}  // namespace lumo::names
