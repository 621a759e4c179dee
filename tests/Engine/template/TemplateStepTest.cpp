// Templates as a step of the content build.

#include <functional>

#include "../content/ContentFixture.h"
#include "Engine/content/ContentError.h"

namespace engine::tpl {
namespace {

// Each test starts from one sprite and one stock part, Card, which the shop templates below build
// on. Card itself names the panel sprite, so both files are needed for a build to pass.
class TemplateStepTest : public engine::testing::ContentTest {
 protected:
  TemplateStepTest() {
    Write("ui/art/theme.sprites", "panel : svg rect w=8 h=8 fill=#ffffff\n");
    Write("ui/templates/Stock.ui", "template Card w=100 h=100 col content +Image sprite=panel\n");
  }
};

TEST_F(TemplateStepTest, AMistakeStopsTheBuildWithFileLineAndKeepsTheLastGoodOutput) {
  Write("shop/Shop.ui", "template ShopUI : Card\n  m_textName \"Sword\"\n");
  Build();
  std::filesystem::path built = out / "templates" / "shop" / "Shop.ui";
  ASSERT_TRUE(std::filesystem::exists(built));
  std::string good = Read(built);

  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"template ShopUI : Cart\n", 1, "unknown stock part 'Cart'"},
      {"template ShopUI : Card\n  m_imgIcon sprite=sword\n", 2, "unknown sprite 'sword'"},
      {"template ShopUI : Card\n  m_goX +Spinner\n", 2, "unknown component"},
      {"template ShopUI : Card\n  m_imgX +Image tint=red\n", 2, "unknown field 'tint'"},
      {"template ShopUI : Card\n   m_textName\n", 2, "indentation"},
      {"template ShopUI : Card\n  m_textName\n  m_textName\n", 3, "duplicate name"},
  };
  for (const Case& c : cases) {
    Write("shop/Shop.ui", c.text);
    try {
      Build();
      ADD_FAILURE() << c.text;
    } catch (const content::ContentError& e) {
      EXPECT_EQ(e.File(), "shop/Shop.ui");
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
    // Compared after each mistake, so a failed build that replaced or emptied the output would
    // show at once.
    EXPECT_EQ(Read(built), good);
  }
}

// The templates are checked against the sprites that this build made, not against what an earlier build checked.
TEST_F(TemplateStepTest, AnUnchangedTemplateIsCheckedAgainWhenTheSpriteItNamesGoes) {
  Write("shop/art/shop.sprites", "sword : svg rect w=8 h=8\n");
  Write("shop/Shop.ui", "template ShopUI : Card\n  m_imgIcon sprite=shop/sword\n");
  Build();
  ASSERT_TRUE(std::filesystem::exists(out / "templates" / "shop" / "Shop.ui"));

  // The sprite can go in two ways: its file stays but defines another name, or the file itself is
  // removed.
  const std::function<void()> goes[] = {
      [&] { Write("shop/art/shop.sprites", "axe : svg rect w=8 h=8\n"); },
      [&] { std::filesystem::remove(source / "shop/art/shop.sprites"); },
  };
  for (const auto& go : goes) {
    // Puts the sprite back and builds once with success, so that the build after go() sees the
    // same Shop.ui and differs in the sprite alone.
    Write("shop/art/shop.sprites", "sword : svg rect w=8 h=8\n");
    Build();
    go();
    try {
      Build();
      ADD_FAILURE() << "the missing sprite passed";
    } catch (const content::ContentError& e) {
      EXPECT_EQ(e.File(), "shop/Shop.ui");
      EXPECT_EQ(e.Line(), 2);
      EXPECT_NE(e.Reason().find("unknown sprite 'shop/sword'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine::tpl
