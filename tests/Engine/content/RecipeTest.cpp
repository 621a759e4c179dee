/*
 * Checks the text form of recipes from the outside in. ParseRecipes splits the text into recipes
 * and parts and reports mistakes as a ContentError with file, line and reason. RecipeReader then
 * takes typed fields from one parsed recipe, and ParseColour and ColourHex convert single colours.
 */
#include <gtest/gtest.h>

#include "Engine/content/Recipe.h"

namespace engine::content {
namespace {

TEST(Recipe, ParsesNamesKindsWordsFieldsAndParts) {
  auto recipes = ParseRecipes(
      "# a comment\n"
      "panel : svg rounded w=64 fill=#2c4a43   # trailing comment\n"
      "\n"
      "hit_heavy: noise d=0.2\n"
      "theme : music bpm=90\n"
      "  voice sine notes=\"C4 E4 # G4\" beat=0.5\n",
      "a.sprites");
  ASSERT_EQ(recipes.size(), 3u);
  EXPECT_EQ(recipes[0].name, "panel");
  EXPECT_EQ(recipes[0].kind, "svg");
  EXPECT_EQ(recipes[0].words, std::vector<std::string>{"rounded"});
  EXPECT_EQ(*recipes[0].fields.Find("fill"), "#2c4a43");
  EXPECT_EQ(recipes[1].name, "hit_heavy");
  EXPECT_EQ(recipes[1].line, 4);
  ASSERT_EQ(recipes[2].parts.size(), 1u);
  EXPECT_EQ(recipes[2].parts[0].kind, "voice");
  // Inside quotes a # is part of the value and starts no comment.
  EXPECT_EQ(*recipes[2].parts[0].fields.Find("notes"), "C4 E4 # G4");
  EXPECT_EQ(recipes[2].parts[0].line, 6);
}

TEST(Recipe, MistakesNameFileLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"a : svg\n\tb : svg\n", 2, "tabs"},
      {"  a : svg\n", 1, "first recipe must start at the margin"},
      {"a : music\n    voice sine\n", 2, "exactly two spaces"},
      {"a svg rounded\n", 1, "expected 'name : kind"},
      {"a.b : svg\n", 1, "bad name"},
      {"a : svg w=1 w=2\n", 1, "given twice"},
      {"a : svg d=\"M0 0\n", 1, "unclosed quote"},
      {"a : svg w=1 rounded\n", 1, "follows the fields"},
  };
  for (const Case& c : cases) {
    try {
      ParseRecipes(c.text, "x.sprites");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "x.sprites");
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(Recipe, ReaderChecksEachFieldAndRefusesTheOnesNobodyRead) {
  // The auto copies the recipe out of the temporary vector, so r is still there for the reader.
  auto r = ParseRecipes("a : svg rounded w=64 r=300 fill=#12345 pivot=0.5,0.25 misspelt=1\n", "f")[0];
  RecipeReader in(r);
  EXPECT_EQ(in.Integer("w", 0, 1, 1024), 64);
  // The recipe has no h, so the second argument, 32, is the answer.
  EXPECT_EQ(in.Integer("h", 32, 1, 1024), 32);
  // 300 lies above the upper limit of 100; it is refused, not clamped.
  EXPECT_THROW(in.Number("r", 0, 0, 100), ContentError);
  EXPECT_THROW(in.Colour("fill", {}), ContentError);
  EXPECT_EQ(in.Numbers("pivot", {0.5}, 2, 0, 1), (std::vector<double>{0.5, 0.25}));
  try {
    // w, h, r, fill and pivot have been asked for by now, so misspelt is the one field that no
    // call named.
    in.Finish(1);
    ADD_FAILURE() << "an unread field passed";
  } catch (const ContentError& e) {
    EXPECT_NE(e.Reason().find("unknown field 'misspelt'"), std::string::npos) << e.what();
  }
}

TEST(Recipe, Colours) {
  EXPECT_EQ(ParseColour("#2c4a43"), (Color32{0x2c, 0x4a, 0x43, 255}));
  EXPECT_EQ(ParseColour("#fff"), (Color32{255, 255, 255, 255}));
  // Eight digits carry the alpha last, 0x80 = 128; shorter forms are opaque, and in #fff each
  // digit is doubled.
  EXPECT_EQ(ParseColour("#ff000080"), (Color32{255, 0, 0, 128}));
  for (const char* bad : {"", "2c4a43", "#2c4a4", "#gggggg", "#\"/><x"}) {
    EXPECT_FALSE(ParseColour(bad).has_value()) << bad;
  }
  // The alpha of 10 is dropped, so this text does not round-trip a translucent colour.
  EXPECT_EQ(ColourHex({0x2c, 0x4a, 0x43, 10}), "#2c4a43");
}

}  // namespace
}  // namespace engine::content
