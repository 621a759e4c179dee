/*
 * Builds a small ui group of two sprites and one sound, then checks what a ContentLibrary reads
 * back from the output. The fixture constructor writes the recipes and runs the build, so a test
 * body starts with finished output and a library that has looked nothing up. The tests cover
 * look-up by group and name, the sharing of sprites, clips and pages, the late decoding of page
 * pixels, and names that must fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/audio/AudioClip.h"
#include "Engine/content/Atlas.h"
#include "Engine/content/ContentFixture.h"
#include "Engine/content/ContentLibrary.h"

namespace engine::testing {
namespace {

class ContentLibraryTest : public ContentTest {
 protected:
  ContentLibraryTest() {
    Write("ui/art/theme.sprites",
          "panel : svg rounded w=40 h=30 r=6 fill=#2c4a43 border=8,6,8,6 pivot=0.5,0\n"
          "reddot : svg circle d=12 fill=#d8463a ppu=50\n");
    Write("ui/art/ui.sounds", "click : tone sine f=880 d=0.1\n");
    Build();
  }
  // Member initialisers run before the constructor body, so the library is made before Build has
  // filled out. It can only work if it reads the folder at a look-up and not on construction.
  ContentLibrary library{out};
};

TEST_F(ContentLibraryTest, SpritesByGroupAndNameShareTheirAtlasPage) {
  SpritePtr panel = library.Sprite("ui/panel");
  EXPECT_EQ(panel->name, "ui/panel");
  EXPECT_EQ(panel->region.w, 40);
  EXPECT_EQ(panel->region.h, 30);
  EXPECT_EQ(panel->border, (glm::vec4{8, 6, 8, 6}));
  EXPECT_EQ(panel->pivot, (glm::vec2{0.5f, 0}));
  // Pixels are addressed on the whole page, so the region's corner is added to reach the middle of
  // the 40 by 30 panel.
  EXPECT_EQ(panel->texture->Pixel(panel->region.x + 20, panel->region.y + 15), (Color32{0x2c, 0x4a, 0x43, 255}));

  SpritePtr dot = library.Sprite("ui/reddot");
  EXPECT_EQ(dot->pixelsPerUnit, 50);
  EXPECT_EQ(dot->texture, panel->texture);       // one page for the group
  EXPECT_EQ(library.Sprite("ui/panel"), panel);  // read once, then kept
  EXPECT_EQ(library.SpriteNames("ui"), (std::vector<std::string>{"ui/panel", "ui/reddot"}));
}

TEST_F(ContentLibraryTest, APageIsDecodedWhenFirstReadAndAgainAfterItsPixelsWereDropped) {
  SpritePtr panel = library.Sprite("ui/panel");
  const Texture& page = *panel->texture;
  EXPECT_FALSE(page.HoldsPixels()) << "a look-up decodes nothing";
  ASSERT_TRUE(page.Rereadable());
  const std::vector<Color32> first = page.Pixels();
  EXPECT_EQ(first.size(), static_cast<size_t>(page.Width()) * page.Height());
  page.ReleasePixels();
  EXPECT_FALSE(page.HoldsPixels());
  EXPECT_EQ(page.Pixels(), first) << "read again whole and the same";
}

TEST_F(ContentLibraryTest, APageReadAgainFromTheSameBytesIsTheTextureAlreadyAlive) {
  SpritePtr panel = library.Sprite("ui/panel");
  // A second library has no look-ups of its own to reuse, so an equal pointer here means that
  // textures are shared beyond one library.
  ContentLibrary again{out};
  EXPECT_EQ(again.Sprite("ui/panel")->texture, panel->texture) << "one texture, and so one upload";

  std::ifstream file(out / "ui" / content::PageFileName(0), std::ios::binary);
  const std::vector<uint8_t> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(png.empty());
  auto reread = [png] { return png; };
  EXPECT_NE(content::ReadAtlasPage(png, reread, "other/atlas-0.png"), panel->texture) << "another page's name";
  // One extra byte under the unchanged name must give another texture: name and bytes both have to
  // match for a page to be shared.
  std::vector<uint8_t> changed = png;
  changed.push_back(0);
  EXPECT_NE(content::ReadAtlasPage(changed, reread, panel->texture->Name()), panel->texture) << "other bytes";
}

TEST_F(ContentLibraryTest, UnknownOrBadNamesFailClearly) {
  // FindSprite answers null for an unknown sprite or group, while Sprite and Sound throw.
  EXPECT_EQ(library.FindSprite("ui/nothing"), nullptr);
  EXPECT_EQ(library.FindSprite("nogroup/panel"), nullptr);
  try {
    library.Sprite("ui/pannel");
    ADD_FAILURE() << "an unknown sprite was found";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("unknown sprite \"ui/pannel\""), std::string::npos) << e.what();
  }
  EXPECT_THROW(library.Sprite("../ui/panel"), std::runtime_error);
  EXPECT_THROW(library.Sound("/etc/passwd"), std::runtime_error);
  EXPECT_THROW(library.Sound("ui/boom"), std::runtime_error);
}

TEST_F(ContentLibraryTest, SoundsAreClips) {
  std::shared_ptr<AudioClip> click = library.Sound("ui/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Name(), "ui/click");
  EXPECT_NEAR(click->Length(), 0.1, 0.001);
  EXPECT_EQ(library.Sound("ui/click"), click);
}

}  // namespace
}  // namespace engine::testing
