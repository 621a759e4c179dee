#include <gmock/gmock.h>

#include "Engine/render/Fonts.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/RenderFixture.h"
#include "Engine/render/TextMesh.h"
#include "Engine/ui/Text.h"
#include "Support/Utf8.h"

namespace engine {
namespace {

using testing::RenderTest;

TEST(FontTest, MetricsCoverLatinChineseAndEmojiWithoutRasterising) {
  auto font = Font::Default();
  struct Case {
    char32_t c;
    float minAdvance, maxAdvance;
  };
  const Case cases[] = {{U'A', 10, 24}, {U'i', 3, 14}, {U'武', 28, 34}, {U'🐉', 28, 40}};
  for (const Case& c : cases) {
    GlyphMetrics m = font->Metrics(c.c, 32);
    EXPECT_TRUE(m.found) << static_cast<uint32_t>(c.c);
    EXPECT_GE(m.advance, c.minAdvance) << static_cast<uint32_t>(c.c);
    EXPECT_LE(m.advance, c.maxAdvance) << static_cast<uint32_t>(c.c);
    EXPECT_GT(m.width, 0);
    EXPECT_GT(m.height, 0);
    EXPECT_GT(m.bearingY, 0) << "ink rises above the baseline";
  }
  EXPECT_GT(font->Metrics(U'A', 64).advance, font->Metrics(U'A', 32).advance * 1.8f);
  EXPECT_FALSE(font->Metrics(U'\U000F0000', 32).found) << "private-use plane: no face has it";
  EXPECT_GT(font->LineHeight(32), font->Ascent(32));
  EXPECT_GT(font->Descent(32), 0);
}

// A joiner, a selector, a soft hyphen, a bidirectional isolate, a filler or a tag takes no room and draws no box.
TEST(FontTest, CharactersIgnoredByDefaultTakeNoRoom) {
  auto font = Font::Default();
  for (char32_t c : {U'\u200d', U'\ufe0f', U'\u00ad', U'\u2066', U'\u3164', U'\U000e0041', U'\U000e0100'}) {
    const GlyphMetrics m = font->Metrics(c, 32);
    EXPECT_TRUE(m.found) << static_cast<uint32_t>(c);
    EXPECT_EQ(m.advance, 0) << static_cast<uint32_t>(c);
    EXPECT_EQ(m.width, 0) << static_cast<uint32_t>(c);
  }
}

TEST(FontTest, GlyphImagesKeepEmojiColoursAndTintTheRest) {
  auto font = Font::Default();
  GlyphImage letter = font->Image(U'W', 40);
  GlyphImage dragon = font->Image(U'🐉', 40);
  ASSERT_NE(letter.atlas, nullptr);
  ASSERT_NE(dragon.atlas, nullptr);
  EXPECT_FALSE(letter.colour);
  EXPECT_TRUE(dragon.colour);
  EXPECT_LT(letter.uv.x, letter.uv.z);
  EXPECT_LT(letter.uv.y, letter.uv.w);
}

// Names in scripts that neither the UI nor the emoji face has: each is drawn from an installed font, letter or run,
// and none falls back to a box.
const std::pair<const char*, const char*> kNamesOfScripts[] = {
    {"Thai", "สมชาย"},       // สมชาย
    {"Devanagari", "अर्जुन"},  // अर्जुन
    {"Arabic", "محمد علي"},  // محمد علي
    {"Hebrew", "שושנה"},     // שושנה
    {"Georgian", "ნინო"},    // ნინო
    {"Ethiopic", "አበበ"},     // አበበ
};

TEST(FontTest, NamesOfEveryScriptAreDrawnFromTheInstalledFontsWithoutABox) {
  auto font = Font::Default();
  ui::TextSettings settings;
  settings.fontSize = 28;
  for (const auto& [script, name] : kNamesOfScripts) {
    EXPECT_TRUE(font->Draws(name)) << script;
    const ui::TextLayout layout = ui::TextGenerator::Generate(*font, name, settings, {});
    ASSERT_FALSE(layout.glyphs.empty()) << script;
    float drawn = 0;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
      const GlyphMetrics m = ui::DrawnMetrics(*font, layout.glyphs, i);
      EXPECT_TRUE(m.found) << script << ": glyph " << i;
      if (m.width > 0) {
        EXPECT_NE(ui::DrawnImage(*font, layout.glyphs, i).atlas, nullptr) << script << ": glyph " << i;
        drawn += static_cast<float>(m.width);
      }
    }
    EXPECT_GT(drawn, settings.fontSize) << script << " draws ink";
  }
}

// The letters of a script that join or reorder take the shapes they have together, which takes another width
// than the letters one by one: Arabic letters joined are narrower than alone, and a Devanagari conjunct is one
// glyph instead of two letters and the sign between them.
TEST(FontTest, JoiningAndReorderingScriptsAreShapedAsWholeRuns) {
  auto font = Font::Default();
  for (const char* text : {"سسسس", "क्ष", "กำแพง"}) {
    const std::u32string run = lumo::utf8::ToUtf32(text);
    ASSERT_EQ(font->RunLength(run, 32), run.size()) << text;
    float apart = 0;
    for (char32_t c : run) apart += font->Metrics(c, 32).advance;
    const GlyphMetrics whole = font->RunMetrics(run, 32);
    EXPECT_TRUE(whole.found) << text;
    EXPECT_GT(whole.advance, 0) << text;
    if (run.front() != U'ก') {
      EXPECT_LT(whole.advance, apart * 0.9f) << text;
    }
  }
  // A run ends where the script does, and a left-to-right one at a blank, so that lines break between its words.
  EXPECT_EQ(font->RunLength(U"สม ชา", 32), 2u);
  EXPECT_EQ(font->RunLength(U"สมabc", 32), 2u);
  EXPECT_EQ(font->RunLength(U"abc", 32), 1u) << "the UI face's own letters are glyphs of their own";
}

// The ink of a run's image, column by column.
std::vector<int> InkColumns(const GlyphImage& image) {
  const Texture& page = *image.atlas;
  const int x0 = static_cast<int>(std::lround(image.uv.x * page.Width()));
  const int x1 = static_cast<int>(std::lround(image.uv.z * page.Width()));
  const int y0 = static_cast<int>(std::lround(image.uv.y * page.Height()));
  const int y1 = static_cast<int>(std::lround(image.uv.w * page.Height()));
  std::vector<int> columns(static_cast<size_t>(std::max(0, x1 - x0)));
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) columns[static_cast<size_t>(x - x0)] += page.Pixel(x, y).a;
  }
  return columns;
}

// The widths of the image's letters, left to right, where letters stand apart (Hebrew ones do).
std::vector<int> LetterWidths(const GlyphImage& image) {
  std::vector<int> widths;
  int width = 0;
  for (int ink : InkColumns(image)) {
    if (ink > 0) {
      ++width;
    } else if (width > 0) {
      widths.push_back(width);
      width = 0;
    }
  }
  if (width > 0) widths.push_back(width);
  return widths;
}

// Hebrew and Arabic read from the right: the first letter of a run stands at its right end. Vav is a stroke, far
// narrower than shin; the two words of an Arabic name stay one run, so that they read in their order too.
TEST(FontTest, RightToLeftRunsReadFromTheirRight) {
  auto font = Font::Default();
  const std::u32string vavShin = U"\u05d5\u05e9\u05e9";
  ASSERT_EQ(font->RunLength(vavShin, 40), 3u);
  const std::vector<int> widths = LetterWidths(font->RunImage(vavShin, 40));
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_LT(widths[2] * 2, widths[0]) << "the vav, first, on the right";
  EXPECT_LT(widths[2] * 2, widths[1]);
  const std::u32string name = lumo::utf8::ToUtf32(kNamesOfScripts[2].second);
  EXPECT_EQ(font->RunLength(name, 32), name.size()) << "the words of a right-to-left name are one run";
}

// A letter of a script that the installed fonts lack (Toto, newer than them) is no character the font draws: a
// name with it is refused rather than shown as a box.
TEST(FontTest, ACharacterNoInstalledFontHasIsNotDrawn) {
  auto font = Font::Default();
  EXPECT_FALSE(font->Draws("Lin 𞊐"));
  EXPECT_FALSE(font->Metrics(U'𞊐', 32).found);
  EXPECT_TRUE(font->Draws("Lin สมชาย 🐉"));
}

TEST(FontTest, MissingFilesFallBackToTheBoxFontWithAWarning) {
  testing::LogCapture log;
  auto font = LoadFont({"no/such/ui.ttf", "no/such/emoji.ttf"});
  EXPECT_TRUE(log.Contains("warning: UI font \"no/such/ui.ttf\" is missing"));
  EXPECT_EQ(font->Name(), "box");
  GlyphMetrics m = font->Metrics(U'A', 20);
  EXPECT_FALSE(m.found);
  EXPECT_GT(m.width, 0);
  EXPECT_NE(font->Image(U'A', 20).atlas, nullptr);
}

TEST(GlyphAtlasTest, GrowsAndKeepsEarlierGlyphsInPlace) {
  GlyphAtlas atlas(16, 128);
  std::vector<Color32> red(100, Color32{255, 0, 0, 255});
  auto first = atlas.Add(10, 10, red);
  ASSERT_TRUE(first);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(atlas.Add(10, 10, red)) << i;
  }
  EXPECT_EQ(atlas.PageCount(), 1u);
  EXPECT_GT(atlas.Page(0).Width() * atlas.Page(0).Height(), 16 * 16);
  EXPECT_EQ(atlas.Page(0).Pixel(first->rect.x, first->rect.y), (Color32{255, 0, 0, 255}));
  EXPECT_FALSE(atlas.Add(200, 10, std::vector<Color32>(2000))) << "wider than the largest page";
}

// A page at its largest size that is full starts another: every glyph keeps its pixels, on its own page.
TEST(GlyphAtlasTest, AFullPageOfTheLargestSizeStartsAnother) {
  GlyphAtlas atlas(64, 64);
  std::vector<GlyphAtlas::Slot> placed;
  for (uint8_t i = 0; i < 40; ++i) {
    auto slot = atlas.Add(20, 20, std::vector<Color32>(400, Color32{i, 0, 0, 255}));
    ASSERT_TRUE(slot) << int{i};
    placed.push_back(*slot);
  }
  EXPECT_EQ(atlas.PageCount(), 5u) << "nine 20-pixel glyphs and their padding fill a page of 64";
  for (size_t i = 0; i < placed.size(); ++i) {
    const Texture& page = atlas.Page(placed[i].page);
    EXPECT_LE(page.Width(), 64);
    EXPECT_EQ(size_t{page.Pixel(placed[i].rect.x + 19, placed[i].rect.y + 19).r}, i) << "glyph " << i;
  }
}

// An atlas of a set number of pages refuses a glyph once its last page is full, and keeps the ones it placed.
TEST(GlyphAtlasTest, AnAtlasOfSetPagesRefusesGlyphsOnceFull) {
  GlyphAtlas atlas(64, 64, 1);
  int placed = 0;
  while (atlas.Add(20, 20, std::vector<Color32>(400, Color32{9, 0, 0, 255}))) ++placed;
  EXPECT_EQ(placed, 9) << "nine 20-pixel glyphs and their padding fill a page of 64";
  EXPECT_EQ(atlas.PageCount(), 1u);
  EXPECT_EQ(atlas.Page(0).Pixel(0, 0).r, 9);
}

TEST_F(RenderTest, WorldTextDrawsAtItsAnchorInItsColour) {
  Node& node = world.CreateNode("text");
  auto& text = node.AddComponent<TextMesh>();
  text.SetText("HH\nHH");
  text.SetFontSize(16);
  text.SetCharacterSize(1);
  text.SetColor(Color(0, 1, 0, 1));
  text.SetAnchor(TextAnchor::LowerLeft);
  auto frame = Frame();
  int lit = 0;
  int wrongSide = 0;
  for (int y = -32; y < 32; ++y) {
    for (int x = -32; x < 32; ++x) {
      Color32 c = At(*frame, x, y);
      if (c.g > 128 && c.r == 0) {
        ++lit;
        wrongSide += (x < 0 || y < 0) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(lit, 40);
  EXPECT_EQ(wrongSide, 0) << "lower-left anchored text lies up and to the right of its node";
  Vec2 size = text.MeasurePixels();
  EXPECT_GT(size.x, 16);
  EXPECT_GT(size.y, 30);
}

}  // namespace
}  // namespace engine
