#include "Engine/ui/LoopListView.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

std::string LineText(const TextLayout& layout, size_t line) {
  std::u32string out;
  const TextLine& l = layout.lines[line];
  for (size_t i = l.firstGlyph; i < l.firstGlyph + l.glyphCount; ++i) {
    out += layout.glyphs[i].c;
  }
  return lumo::utf8::FromUtf32(out);
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    out.push_back(LineText(layout, i));
  }
  return out;
}

TEST(TextGenerator, WrapsLatinAtSpacesAndChineseAndKoreanAnywhere) {
  testing::FixedFont font;
  TextSettings settings;
  settings.fontSize = 20;  // Latin 10 px, CJK 20 px
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hello world again", 120, {"hello world ", "again"}},
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},  // a word longer than the line is cut
      {"你好世界朋友", 60, {"你好世", "界朋友"}},
      {"ab 你好世界", 60, {"ab 你", "好世界"}},
      {"ab \uac00\ub098\ub2e4", 50, {"ab \uac00", "\ub098\ub2e4"}},  // Hangul syllables
      {"one\ntwo", 500, {"one", "two"}},
  };
  for (const Case& c : cases) {
    TextLayout layout = TextGenerator::Generate(font, c.text, settings, {0, 0, c.width, 1000});
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
  }
}

// A font that shapes each run of capitals as one, a little narrower than its letters one by one.
class CapitalRunsFont : public testing::FixedFont {
 public:
  size_t RunLength(std::u32string_view text, int) override {
    size_t n = 0;
    while (n < text.size() && text[n] >= U'A' && text[n] <= U'Z') ++n;
    return std::max<size_t>(n, 1);
  }
  GlyphMetrics RunMetrics(std::u32string_view run, int size) override {
    GlyphMetrics m = Metrics(run.front(), size);
    m.advance = static_cast<float>(run.size() * size) / 2 - 2;
    m.width = static_cast<int>(m.advance);
    return m;
  }
};

// A run goes whole to the next line, or stands alone on its own wider one, and is never cut; its width is the
// shaped one, and only its first glyph draws.
TEST(TextGenerator, LinesNeverBreakInsideARunThatTheFontShapesWhole) {
  CapitalRunsFont font;
  TextSettings settings;
  settings.fontSize = 20;  // 10 px a letter, a run 2 px less than its letters
  const TextLayout layout = TextGenerator::Generate(font, "ab CDEFGH ij", settings, {0, 0, 50, 200});
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"ab ", "CDEFGH ", "ij"}));
  const TextGlyph& first = layout.glyphs[3];
  EXPECT_EQ(first.run, 6u);
  EXPECT_FLOAT_EQ(first.advance, 58);
  EXPECT_FLOAT_EQ(layout.lines[1].width, 58);
  for (size_t i = 4; i < 9; ++i) {
    EXPECT_EQ(layout.glyphs[i].run, 0u) << i;
    EXPECT_EQ(DrawnImage(font, layout.glyphs, i).atlas, nullptr) << i;
  }
}

TEST(TextGenerator, TagsSetColourAndSizeAndBrokenTagsStayText) {
  auto glyphs = TextGenerator::Parse("a<color=#ff0000>b<size=40>c</size></color>d<b>e</b>", true, 20);
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_FALSE(glyphs[0].color);
  EXPECT_EQ(glyphs[1].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(glyphs[2].size, 40);
  EXPECT_EQ(glyphs[2].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(glyphs[3].size, 20);
  EXPECT_FALSE(glyphs[3].color);
  EXPECT_TRUE(glyphs[4].bold);
  EXPECT_EQ(TextGenerator::Parse("<color=#zz>x", true, 20).size(), 12u);  // all visible
  EXPECT_EQ(TextGenerator::Parse("<size=5", true, 20).size(), 7u);
  EXPECT_EQ(TextGenerator::Parse("<color=red>x", false, 20).size(), 12u);  // rich text off
  EXPECT_EQ(TextGenerator::Parse("<color=#11223380>x", true, 20)[0].color, (Color32{0x11, 0x22, 0x33, 0x80}));
}

TEST_F(UiTest, PreferredSizesAreReadableBeforeAnyDraw) {
  auto& text = Make("label", nullptr, {100, 20}).AddComponent<Text>();
  text.SetFontSize(20);
  text.SetText("abc <size=40>de</size>");  // 4 x 10 + 2 x 20
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 80);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 50);  // one line at the largest size
  text.SetText("aaaa bbbb cccc");               // three lines at width 100 without the tag
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 140);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 50);
  text.Rect().SetSizeDelta({50, 20});
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 75);
  text.SetLineSpacing(2);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 150);
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFits) {
  auto& text = Make("label", nullptr, {200, 50}).AddComponent<Text>();
  text.SetText("aaaaaaaaaaaaaaaaaaaa");  // 20 letters
  text.SetHorizontalOverflow(TextSettings::Wrap::Overflow);
  text.SetBestFit(true, 8, 40);
  EXPECT_EQ(text.Layout().fontSize, 20);  // 20 x 10 = 200 wide
  text.SetText("aaaa");
  EXPECT_EQ(text.Layout().fontSize, 40);  // capped by height: 40 x 1.25 = 50
  text.SetText(std::string(100, 'a'));
  EXPECT_EQ(text.Layout().fontSize, 8);  // nothing fits: the minimum
}

// A wrapped label shrinks until its words fit whole: at 28 "aaaaaaaaaa" would fit the height only broken in two.
TEST_F(UiTest, BestFitBreaksNoWordAcrossLines) {
  auto& text = Make("label", nullptr, {100, 100}).AddComponent<Text>();
  text.SetText("aaaaaaaaaa bb");
  text.SetHorizontalOverflow(TextSettings::Wrap::Wrap);
  text.SetBestFit(true, 8, 40);
  EXPECT_EQ(text.Layout().fontSize, 20);  // ten letters of 10 fill the line; "bb" goes below
  text.SetText(std::string(30, 'a'));
  EXPECT_EQ(text.Layout().fontSize, 8) << "a word that never fits whole takes the minimum";
}

// A list's row whose name fits itself to the room its row's group leaves it beside a fixed icon: drawn at that size
// from the first frame the row shows, even where the list is too narrow to leave it any room at all.
TEST_F(UiTest, ABestFitNameInAListRowDrawsAtItsFittedSizeFromItsFirstFrame) {
  struct Case {
    float listWidth;
    int size;  // the glyphs' height, which is the size drawn
  } cases[] = {
      {320, 20},  // 220 beside the icon: 21 letters of 10
      {100, 10},  // the icon takes the whole row: the smallest size, not the full 30
  };
  for (Case c : cases) {
    Node& view = Make("list", nullptr, {c.listWidth, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    Node& content = Make("content", &view);
    scroll.SetContent(&RectTransform::Of(content));
    Node& row = Make("row", &content, {c.listWidth, 44});
    row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    auto& icon = Make("icon", &row).AddComponent<LayoutElement>();
    icon.SetMinWidth(100);
    icon.SetPreferredWidth(100);
    Node& name = Make("name", &row);
    name.AddComponent<LayoutElement>().SetFlexibleWidth(1);
    auto& label = name.AddComponent<Text>();
    label.SetFontSize(30);
    label.SetHorizontalOverflow(TextSettings::Wrap::Overflow);
    label.SetBestFit(true, 10, 30);
    auto& list = view.AddComponent<LoopListView>();
    list.InitListView(1, [](LoopListView& v, int) {
      Node* shown = v.NewListViewItem("row");
      shown->FindByName("name")->GetComponent<Text>()->SetText("Cloud Walker (sample)");
      return shown;
    });
    ASSERT_NE(list.ShownItemByIndex(0), nullptr);
    auto& shown = *list.ShownItemByIndex(0)->FindByName("name")->GetComponent<Text>();
    world.Step();
    DrawList drawn;
    DrawContext context{drawn, Mat4(1), Mat4(1), Vec3(0), Vec2(UiScreen::Size()), {}};
    shown.Collect(context);
    const UiMesh& mesh = shown.Mesh();
    ASSERT_FALSE(mesh.vertices.empty()) << c.listWidth;
    // Each glyph's quad runs from bottom-left to top-left first.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.y - mesh.vertices[0].position.y, static_cast<float>(c.size))
        << "a list " << c.listWidth << " wide";
    world.DestroyImmediate(view);
  }
}

TEST_F(UiTest, AlignmentPlacesLinesInTheRectangle) {
  auto& text = Make("label", nullptr, {200, 100}).AddComponent<Text>();
  text.SetFontSize(20);
  text.SetText("abcd");  // 40 wide, 25 high
  struct Case {
    TextAnchor anchor;
    float x, top;
  };
  for (Case c : {Case{TextAnchor::UpperLeft, -100, 50}, Case{TextAnchor::MiddleCenter, -20, 12.5f},
                 Case{TextAnchor::LowerRight, 60, -25}}) {
    text.SetAlignment(c.anchor);
    const TextLayout& layout = text.Layout();
    EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, c.x);
    EXPECT_FLOAT_EQ(layout.lines[0].top, c.top);
  }
}

TEST_F(UiTest, EmojiKeepTheirColoursAndEffectsAddCopiesBehind) {
  auto& text = Make("label", nullptr, {400, 100}).AddComponent<Text>();
  text.SetText("<color=#00ff00>a\U0001F600</color>");
  const UiMesh& plain = text.Mesh();
  ASSERT_EQ(plain.vertices.size(), 8u);
  EXPECT_EQ(plain.vertices[0].color, (Color32{0, 255, 0, 255}));
  EXPECT_EQ(plain.vertices[4].color, (Color32{}));  // the emoji is not tinted by the tag
  text.GetNode().AddComponent<Outline>();
  text.GetNode().AddComponent<Shadow>();
  const UiMesh& outlined = text.Mesh();
  EXPECT_EQ(outlined.vertices.size(), 8u * 5 * 2);  // outline: four copies; shadow: one copy of all that
  // The copies come first and take the effect colour; the text itself is last.
  EXPECT_EQ(outlined.vertices.front().color, (Color32{0, 0, 0, 128}));
  EXPECT_EQ(outlined.vertices[outlined.vertices.size() - 8].color, (Color32{0, 255, 0, 255}));
}

TEST_F(UiTest, AColourTagReplacesTheLabelsColourAndKeepsItsAlpha) {
  auto& text = Make("label", nullptr, {400, 100}).AddComponent<Text>();
  text.SetColor(Color{0.2f, 0.2f, 0.2f, 0.5f});
  text.SetText("<color=#ff0000>a</color>b");
  DrawList list;
  DrawContext context{list, Mat4(1), Mat4(1), Vec3(0), Vec2(UiScreen::Size()), {}};
  text.Collect(context);
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Vertices()[0].color, (Color32{255, 0, 0, 128}));   // the tag's red, at the label's alpha
  EXPECT_EQ(list.Vertices()[4].color, (Color32{51, 51, 51, 128}));  // untagged text keeps the label's colour
}

}  // namespace
}  // namespace engine::ui
