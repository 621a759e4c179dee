/*
 * Draws sprites from one-line recipes and checks the result by sampling pixels, then packs sprites
 * into atlas pages and checks where they landed. One parses a line, Make draws it, and ErrorOf
 * turns a refusal into its reason, so the test of mistakes can compare plain text. The atlas tests
 * feed the drawn sprites to PackAtlas and compare each page region with the pixels it came from.
 */
#include <gtest/gtest.h>

#include "Engine/EngineTest.h"
#include "Engine/content/Atlas.h"
#include "Engine/content/SpriteImage.h"

namespace engine::content {
namespace {

// Uses the first recipe of the text; at(0) throws if the text holds none.
Recipe One(const std::string& line) { return ParseRecipes(line, "t.sprites").at(0); }

SpriteImage Make(const std::string& line) { return MakeSprite(One(line)); }

// Catches only ContentError, so another kind of exception still fails the test. A line that draws
// without a mistake gives "no error", which contains none of the expected reasons.
std::string ErrorOf(const std::string& line) {
  try {
    Make(line);
  } catch (const ContentError& e) {
    return e.Reason();
  }
  return "no error";
}

class SpriteRecipeTest : public testing::EngineTest {};

TEST_F(SpriteRecipeTest, RoundedPanelHasItsFillInsideItsStrokeAndClearCorners) {
  SpriteImage s = Make("panel : svg rounded w=64 h=48 r=12 fill=#2c4a43 stroke=#c9a44c sw=4 border=16 pivot=0.5,0");
  ASSERT_EQ(s.pixels->Width(), 64);
  ASSERT_EQ(s.pixels->Height(), 48);
  EXPECT_EQ(s.pixels->Pixel(32, 24), (Color32{0x2c, 0x4a, 0x43, 255}));
  // Row 1 lies within the 4-pixel stroke along the top edge, while the corner pixel below falls
  // outside the radius of 12 and stays clear.
  EXPECT_EQ(s.pixels->Pixel(32, 1), (Color32{0xc9, 0xa4, 0x4c, 255}));
  EXPECT_EQ(s.pixels->Pixel(0, 0).a, 0);
  // A single border number stands for all four sides.
  EXPECT_EQ(s.border, (glm::vec4{16, 16, 16, 16}));
  EXPECT_EQ(s.pivot, (glm::vec2{0.5f, 0}));
}

TEST_F(SpriteRecipeTest, CircleWithGradientAndMark) {
  SpriteImage s = Make("x : svg circle d=40 fill=#ff0000 fill2=#0000ff mark=cross ink=#00ff00 mw=4");
  EXPECT_EQ(s.pixels->Pixel(20, 20), (Color32{0, 255, 0, 255}));  // the mark crosses the centre
  EXPECT_GT(s.pixels->Pixel(20, 3).r, s.pixels->Pixel(20, 3).b);  // red at the top
  EXPECT_GT(s.pixels->Pixel(20, 36).b, s.pixels->Pixel(20, 36).r);
  // Outside the circle: the pixel's middle is 18.5 from the centre on both axes, about 26 away,
  // and the radius is 20.
  EXPECT_EQ(s.pixels->Pixel(1, 1).a, 0);
}

// A face with eyes of their own colour: the detail paths lie over the body and its stroke, the second over the first.
TEST_F(SpriteRecipeTest, DetailPathsDrawInTheirOwnColoursOverTheFace) {
  SpriteImage s = Make(
      "x : svg rounded w=40 h=40 r=6 fill=#808080 stroke=#202020 sw=4 detail=\"M10 10 L20 10 L20 20 L10 20 Z\" "
      "dfill=#ff6020 detail2=\"M16 16 L24 16 L24 24 L16 24 Z\" dfill2=#2060ff");
  // The first square covers 10 to 20 and the second 16 to 24. So 12 lies in the first only, 18 in
  // both, where the second wins, and 30 in neither, where the face shows.
  EXPECT_EQ(s.pixels->Pixel(12, 12), (Color32{0xff, 0x60, 0x20, 255}));
  EXPECT_EQ(s.pixels->Pixel(18, 18), (Color32{0x20, 0x60, 0xff, 255}));
  EXPECT_EQ(s.pixels->Pixel(30, 30), (Color32{0x80, 0x80, 0x80, 255}));
}

TEST_F(SpriteRecipeTest, EmojiKeepsItsColoursOnASquare) {
  SpriteImage s = Make("icon : emoji 🔥 size=64");
  ASSERT_EQ(s.pixels->Width(), 64);
  ASSERT_EQ(s.pixels->Height(), 64);
  int opaque = 0, coloured = 0;
  for (const Color32& p : s.pixels->Pixels()) {
    // Soft edge pixels are left out by the alpha limit, so the counts compare solid pixels only.
    opaque += p.a > 200;
    coloured += p.a > 200 && p.r > p.b + 60;  // a flame is red and orange
  }
  // At least a fifth of the square, 819 of 4096 pixels, must be solid, which an empty or tiny
  // drawing would miss.
  EXPECT_GT(opaque, 64 * 64 / 5);
  EXPECT_GT(coloured, opaque / 2);
}

TEST_F(SpriteRecipeTest, MistakesAreRefusedWithTheReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Each line breaks one rule. For border=20 the two sides need 20 + 20 = 40 pixels, more than the
  // 32 there are. The path cases hold characters that would end the SVG element if they were
  // copied into it.
  const Case cases[] = {
      {"a : png file=a.png", "unknown sprite recipe kind 'png'"},
      {"a : svg hexagon", "unknown shape 'hexagon'"},
      {"a : svg", "missing shape"},
      {"a : svg rounded w=64 colour=#fff", "unknown field 'colour'"},
      {"a : svg rounded w=0", "outside"},
      {"a : svg rounded w=32 h=32 border=20", "border is wider"},
      {"a : svg path w=8 h=8 d=M0,0/><image", "SVG path data"},
      {"a : svg rounded w=8 h=8 detail=M0,0/><image", "field 'detail' must be SVG path data"},
      {"a : emoji A", "not a colour emoji"},
      {"a : svg rounded extra", "unexpected 'extra'"},
      {"a : svg rect w=8 h=8 sheet=\"a b\"", "a sheet is named as a recipe"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line << " -> " << ErrorOf(c.line);
  }
}

TEST_F(SpriteRecipeTest, AtlasPlacesEverySpriteApartWithItsPixelsAndIndexRoundTrips) {
  std::vector<SpriteImage> sprites;
  for (int i = 0; i < 40; ++i) {
    // The remainders mix the sizes without any randomness: i = 13 gives a width of 10 + 91 % 90 =
    // 11 and a height of 8 + 169 % 70 = 37. The smallest possible sprite, 10 by 8, still has room
    // for a border of 2 on each side.
    auto line = "s" + std::to_string(i) + " : svg rect w=" + std::to_string(10 + i * 7 % 90) +
                " h=" + std::to_string(8 + i * 13 % 70) + " fill=#" + (i % 2 ? "ff0000" : "00ff00") + " border=2";
    sprites.push_back(Make(line));
  }
  Atlas atlas = PackAtlas(sprites, "g");
  ASSERT_EQ(atlas.entries.size(), sprites.size());
  for (size_t i = 0; i < atlas.entries.size(); ++i) {
    const RectI& a = atlas.entries[i].rect;
    EXPECT_EQ(a.w, sprites[i].pixels->Width());
    const Texture& page = *atlas.pages[atlas.entries[i].page];
    // Comparing two opposite corners shows up a sprite that was shifted, cut off or covered at
    // either end.
    EXPECT_EQ(page.Pixel(a.x, a.y), sprites[i].pixels->Pixel(0, 0));
    EXPECT_EQ(page.Pixel(a.x + a.w - 1, a.y + a.h - 1), sprites[i].pixels->Pixel(a.w - 1, a.h - 1));
    for (size_t j = 0; j < i; ++j) {
      const RectI& b = atlas.entries[j].rect;
      // Two sprites are apart on different pages, or when one ends at or before the start of the
      // other on either axis. Touching edges are allowed, since x + w is the first column past the
      // sprite.
      bool apart = atlas.entries[i].page != atlas.entries[j].page || a.x + a.w <= b.x || b.x + b.w <= a.x ||
                   a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  std::vector<AtlasEntry> read = ReadAtlasIndex(WriteAtlasIndex(atlas), "atlas.index");
  ASSERT_EQ(read.size(), atlas.entries.size());
  EXPECT_EQ(read[7].name, "s7");
  EXPECT_EQ(read[7].rect, atlas.entries[7].rect);
  EXPECT_EQ(read[7].border, atlas.entries[7].border);
}

// What every scene shows takes a small page of its own, whatever large sprites the group's pages hold.
TEST_F(SpriteRecipeTest, ASheetsSpritesTakeSmallPagesOfTheirOwn) {
  std::vector<SpriteImage> sprites = {
      Make("big : svg rect w=1000 h=1000 fill=#0000ff"),
      Make("tap : svg circle d=64 fill=#ff0000 sheet=common"),
      Make("row : svg rect w=300 h=40 fill=#00ff00"),
      Make("dot : svg rect w=24 h=24 fill=#ffff00 sheet=common"),
  };
  Atlas atlas = PackAtlas(sprites, "g");
  ASSERT_EQ(atlas.pages.size(), 2u);
  ASSERT_EQ(atlas.entries.size(), sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    const AtlasEntry& e = atlas.entries[i];
    EXPECT_EQ(e.name, sprites[i].name) << "the index keeps the sources' order";
    // Sprites without a sheet go to page 0 and the common ones to page 1, although the two kinds
    // alternate in the input.
    EXPECT_EQ(e.page, sprites[i].sheet.empty() ? 0 : 1) << e.name;
    EXPECT_EQ(atlas.pages[e.page]->Pixel(e.rect.x + e.rect.w / 2, e.rect.y + e.rect.h / 2),
              sprites[i].pixels->Pixel(e.rect.w / 2, e.rect.h / 2))
        << e.name;
  }
  EXPECT_GE(atlas.pages[0]->Width(), 1024);
  EXPECT_EQ(atlas.pages[1]->Width(), 256);
  // The 64 and 24 pixel sprites fit side by side in a width of 256, so the page needs little more
  // than 64 rows. Stacked, they would need at least 64 + 24 = 88.
  EXPECT_LE(atlas.pages[1]->Height(), 72);
  EXPECT_EQ(atlas.pages[1]->Name(), "g/atlas-1.png");
}

}  // namespace
}  // namespace engine::content
