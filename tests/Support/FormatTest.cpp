/*
 * Pins down the text helpers by example: composite formatting with numbered placeholders, a map
 * that remembers insertion order, and UTF-8 counting, cutting and conversion. The main formatting
 * test runs a table of patterns against one shared argument list, while the other tests build
 * small values and check them after a change.
 */
#include <gtest/gtest.h>

#include "Support/Format.h"
#include "Support/OrderedMap.h"
#include "Support/Utf8.h"

namespace lumo {
namespace {

struct FormatCase {
  const char* pattern;
  std::string expected;
};

TEST(Format, CompositeFormatting) {
  // Each pattern picks from the same arguments by index: 0 is 7, 1 is 5u, 2 is 12.5, 3 is 1234567,
  // 4 is 0.25, 5 is true and 6 is "name". A numeric format leaves a string as it is, so {6:D3}
  // still gives "name".
  const FormatCase cases[] = {
      {"Lv.{0}", "Lv.7"},          {"{0:D2}:{1:D2}", "07:05"},
      {"{2:F1}%", "12.5%"},        {"{0}/{1}", "7/5"},
      {"{{{0}}}", "{7}"},          {"[{0,4}]", "[   7]"},
      {"[{0,-4}]", "[7   ]"},      {"{3:N0}", "1,234,567"},
      {"{2:0.00}", "12.50"},       {"{2:0.##}", "12.5"},
      {"{3:#,##0}", "1,234,567"},  {"{4:P0}", "25 %"},
      {"{1:X4}", "0005"},          {"{5}", "True"},
      {"{6}-{6:D3}", "name-name"}, {"{-1} {9} {x} {0", "{-1} {9} {x} {0"},  // bad placeholders are copied, never thrown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.pattern, 7, 5u, 12.5, 1234567, 0.25, true, "name"), c.expected) << c.pattern;
  }
}

TEST(Format, NegativeNumbers) {
  EXPECT_EQ(Format("{0:D3}", -7), "-007");
  // The tie rounds away from zero; rounding half to even would give -0.2.
  EXPECT_EQ(Format("{0:0.0}", -0.25), "-0.3");
  EXPECT_EQ(Format("{0:N0}", -1234), "-1,234");
}

// A float shows the digits it holds, not those of the double it widens to.
TEST(Format, FloatsShowTheirOwnDigits) {
  const float share = 0.3f;
  // Widened to a double and shown at fifteen digits, 0.3f would read 0.300000011920929.
  EXPECT_EQ(Format("Damage +{0}", share), "Damage +0.3");
  EXPECT_EQ(Format("{0}%", share * 100), "30%");
  EXPECT_EQ(FormatValue(35.7f, ""), "35.7");
  EXPECT_EQ(FormatValue(0.99f, "F2"), "0.99");
  EXPECT_EQ(Format("{0}", 16777216.0f), "16777216") << "a whole number keeps every digit";
  EXPECT_EQ(Format("{0}", 2.5), "2.5");
  EXPECT_EQ(Format("{0}", 1.0 / 3), "0.333333333333333") << "a double keeps its fifteen digits";
}

TEST(OrderedMap, WalksInInsertionOrderAndKeepsItOnErase) {
  OrderedMap<int, std::string> map;
  map.Set(3, "c");
  map.Set(1, "a");
  map.Set(2, "b");
  // Setting a present key replaces its value in place, while erasing and setting again moves the
  // key to the end: c a b, then c A b, then A b, then A b C.
  map.Set(1, "A");
  map.Erase(3);
  map.Set(3, "C");
  std::string order;
  for (const auto& [key, value] : map) {
    order += value;
  }
  EXPECT_EQ(order, "AbC");
  EXPECT_EQ(map.Find(9), nullptr);
  EXPECT_THROW(map.At(9), std::out_of_range);
  OrderedMap<int, std::string> copy = map;
  map.Clear();
  EXPECT_EQ(copy.Size(), 3u);
  EXPECT_EQ(copy.At(2), "b");
}

TEST(Utf8, CountsCutsAndConverts) {
  std::string text = "剑a😀";
  // The emoji is one code point but two UTF-16 units, hence 3 and 4.
  EXPECT_EQ(utf8::Length(text), 3u);
  EXPECT_EQ(utf8::Utf16Length(text), 4u);
  EXPECT_EQ(utf8::Prefix(text, 1), "剑");
  EXPECT_EQ(utf8::Substring(text, 1), "a😀");
  EXPECT_EQ(utf8::FromUtf16(utf8::ToUtf16(text)), text);
  std::string typed = text;
  utf8::PopBack(typed);
  EXPECT_EQ(typed, "剑a");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // How many replacement characters a bad sequence yields is left open; the loop checks that
  // nothing else comes out.
  const std::string bad[] = {"\xC0\xAF", "\xE4\xB8", "\xED\xA0\x80", "\xFF"};
  for (const auto& text : bad) {
    EXPECT_FALSE(utf8::IsValid(text));
    for (char32_t c : utf8::ToUtf32(text)) {
      EXPECT_EQ(c, utf8::kReplacement);
    }
  }
}

}  // namespace
}  // namespace lumo
