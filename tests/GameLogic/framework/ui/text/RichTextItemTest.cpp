/*
 * Checks how rich text is parsed into runs, wrapped into rows and turned into child objects. The
 * fixture replaces the shared configuration with a fake sprite tool and a link creator, so sizes
 * are known without game assets: 10 pixels for a Latin character and a sprite of 40 by 20 for an
 * icon. Tests set the item's fields first and call UpdateLabel() afterwards, then read the rows,
 * positions and child nodes it made. The last test uses the real font and sprites instead and also
 * taps the link on screen.
 */
#include "GameLogic/framework/ui/text/RichTextItem.h"

#include <gtest/gtest.h>

#include "Engine/render/Camera.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/UiTest.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/framework/ui/text/ZavText.h"
#include "GameLogic/framework/ui/widget/ZavImage.h"

namespace LumoGame {
namespace {

using engine::ui::RectTransform;

// Gives images a 40 x 20 sprite named as asked, and remembers the names.
class FakeSpriteTool : public ISpriteTool {
 public:
  // Sets the sprite before returning, so the layout that asked for it can already use its 2 to 1
  // shape. The two flags are ignored.
  void SetSprite(engine::ui::Image& image, const std::string& spriteName, bool, bool) override {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = spriteName;
    sprite->texture = texture;
    sprite->region = {0, 0, 40, 20};
    sprite->pixelsPerUnit = 100;
    image.SetSprite(sprite);
    names.push_back(spriteName);
  }
  std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(64, 64, "icons");
  std::vector<std::string> names;
};

class SwordLink : public IZavLinkParam {
 public:
  explicit SwordLink(int* clicks) : clicks_(clicks) {}
  void InitParam(const std::string& format, const std::any&) override { format_ = format; }
  // The text shown comes from here and not from the tag. It carries its own colour markup, of
  // which just the five letters of "Sword" take up room.
  std::string GetText() override { return "<color=#00ff00>Sword</color>"; }
  void LinkOnClick() override { ++*clicks_; }

 private:
  int* clicks_;
  std::string format_;
};

class SwordLinkCreator : public IZavLinkParamCreator {
 public:
  // Each link gets a pointer to the creator's counter, so clicks add up over all links, and the
  // creator must outlive them.
  std::shared_ptr<IZavLinkParam> CreateParam() override { return std::make_shared<SwordLink>(&clicks); }
  int clicks = 0;
};

// A font whose W is three sizes wide: wider than any line the item allows.
class WideWFont : public engine::ui::testing::FixedFont {
 public:
  engine::GlyphMetrics Metrics(char32_t c, int size) override {
    engine::GlyphMetrics m = FixedFont::Metrics(c, size);
    // 60 pixels at size 20, twice the 30 pixel line it is used with.
    if (c == U'W') m.advance = static_cast<float>(size) * 3;
    return m;
  }
};

class RichTextItemTest : public engine::ui::testing::UiTest {
 protected:
  // The tables are shared by the whole program, so they are saved in the initialiser, before the
  // body resets them.
  RichTextItemTest() : saved(RichTextCfgHelper::Save()) {
    RichTextCfgHelper::Reset();
    // What stands between this prefix and the closing bracket is the sprite name: "[icon_gold]"
    // asks for "gold".
    RichTextCfgHelper::SetIconPrefix("[icon_");
    // The configuration holds a pointer to a member of this fixture. The destructor body restores
    // the old tables before the members are destroyed, so the pointer does not outlast its target.
    RichTextCfgHelper::SetSpriteTool(&sprites);
    RichTextCfgHelper::SetCreateLinkParamFunc(links);
    item = &Make("rich").AddComponent<RichTextItem>();
    item->m_fontSize = 20;  // 10 pixels a Latin character
    item->m_iconSize = 20;
  }
  // The game's faces and icons go back for the tests that follow.
  ~RichTextItemTest() override { RichTextCfgHelper::Restore(std::move(saved)); }
  RichTextCfgHelper::Tables saved;

  // An element without a text component reads as "icon". Texts come back with their colour tags,
  // as the component holds them.
  std::vector<std::string> RowTexts(size_t row) const {
    std::vector<std::string> texts;
    for (const TextElemData& elem : item->Rows().at(row).listElemData) {
      auto* text = elem.rect->GetNode().GetComponent<ZavText>();
      texts.push_back(text != nullptr ? text->text() : "icon");
    }
    return texts;
  }
  float X(const TextElemData& elem) const { return elem.rect->AnchoredPosition().x; }

  FakeSpriteTool sprites;
  std::shared_ptr<SwordLinkCreator> links = std::make_shared<SwordLinkCreator>();
  RichTextItem* item = nullptr;
};

TEST_F(RichTextItemTest, ParsesColoursIconsAndLeavesUnknownTagsAsText) {
  struct Case {
    std::string content;
    std::vector<std::tuple<TextFormatType, std::string, std::string>> runs;  // type, format, text
  };
  using T = TextFormatType;
  // A colour tag ends at the first '>', so "<color=red</color>x" has the colour "red</color", and
  // without any '>' the tag stays text. A colour goes on after an icon inside it, a stray closing
  // tag vanishes, a tab becomes four spaces, and empty content gives no runs.
  std::vector<Case> cases = {
      {"a<color=#ff0000>b[icon_x]c</color>d",
       {{T::None, "", "a"},
        {T::Color, "#ff0000", "b"},
        {T::Icon, "x", ""},
        {T::Color, "#ff0000", "c"},
        {T::None, "", "d"}}},
      {"[smile] [a|b] [x", {{T::None, "", "[smile] [a|b] [x"}}},
      {"<color=red</color>x", {{T::Color, "red</color", "x"}}},
      {"<color=red", {{T::None, "", "<color=red"}}},
      {"</color>x", {{T::None, "", "x"}}},
      {"[1|Sword|2|3|4|5]", {{T::Link, "[1|Sword|2|3|4|5]", ""}}},
      {"\tz", {{T::None, "", "    z"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto runs = item->ParseText(c.content);
    // A fatal check, because the loop below indexes the expected runs by the actual count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.content;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].type, std::get<0>(c.runs[i])) << c.content << " run " << i;
      EXPECT_EQ(runs[i].formatString, std::get<1>(c.runs[i])) << c.content << " run " << i;
      EXPECT_EQ(runs[i].text, std::get<2>(c.runs[i])) << c.content << " run " << i;
    }
  }
}

TEST_F(RichTextItemTest, ColourIconAndLinkWrapAndTheLinkCanBeTapped) {
  item->m_oneLineWidth = 60;
  // With 60 pixels to a row, "ab" and "cd" take 40 and leave too little for the 40 pixel icon. The
  // icon and "ef" fill the next row, "Sword" (50) and "g" fill the third, and "h" is left over.
  item->UpdateLabel("ab<color=#ff0000>cd[icon_gold]ef</color>[1|Sword|2|3|4|5]gh");

  ASSERT_EQ(item->ContentRowNum(), 4);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"ab", "<color=#ff0000>cd</color>"}));
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"icon", "<color=#ff0000>ef</color>"}));
  EXPECT_EQ(RowTexts(2), (std::vector<std::string>{"<color=#00ff00>Sword</color>", "g"}));
  EXPECT_EQ(RowTexts(3), (std::vector<std::string>{"h"}));
  EXPECT_EQ(sprites.names, (std::vector<std::string>{"gold"}));
  // Four rows of 20 pixels.
  EXPECT_EQ(item->Size(), engine::Vec2(60, 80));
  // The icon keeps its sprite's aspect at the icon size; the last row is centred.
  EXPECT_EQ(item->Rows()[1].GetElem(0).rect->SizeDelta(), engine::Vec2(40, 20));
  // "h" is 10 wide in a label of 60, so it starts at (60 - 10) / 2 = 25.
  EXPECT_FLOAT_EQ(X(item->Rows()[3].GetElem(0)), 25);

  engine::testing::UiDriver driver(world);
  // The tap goes through the screen to the link's node, so it also proves that the node is placed
  // where it can be hit.
  driver.Tap("Canvas/rich/link_text_info");
  EXPECT_EQ(links->clicks, 1);
}

TEST_F(RichTextItemTest, ALinkWrappedOverTwoRowsKeepsItsWidthAndAGlyphWiderThanTheLineStandsAlone) {
  item->m_oneLineWidth = 30;
  item->UpdateLabel("[1|Sword|2|3|4|5]");
  ASSERT_EQ(item->ContentRowNum(), 2);
  // Five letters of 10 pixels need 50 and the line has 30. Wherever the link is cut, its two
  // pieces must add up to the full 50.
  float widths = item->Rows()[0].GetElem(0).rect->SizeDelta().x + item->Rows()[1].GetElem(0).rect->SizeDelta().x;
  EXPECT_FLOAT_EQ(widths, 50);

  item->m_font = std::make_shared<WideWFont>();
  // "W" fits on no line, so it must be placed on a row of its own instead of waiting for room; "a"
  // and "b" take the rows before and after it.
  item->UpdateLabel("aWb");
  EXPECT_EQ(item->ContentRowNum(), 3);
  EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"W"}));
}

// Latin text breaks between words: "will b / e kept" was cut inside the word.
TEST_F(RichTextItemTest, WordsBreakAfterTheLastSpaceOfTheRowAndALongWordByCharacters) {
  item->m_oneLineWidth = 100;  // ten characters
  struct Case {
    std::string content;
    std::vector<std::string> rows;
  };
  // "will be kept" passes ten characters inside "kept", so the row ends at the space before it and
  // that space is dropped. The twelve b's move to a new row first and are then cut at ten. Colour
  // tags take no width: "red and" counts as seven characters.
  std::vector<Case> cases = {
      {"will be kept now", {"will be", "kept now"}},
      {"aaaaaaaaaa bb", {"aaaaaaaaaa", "bb"}},
      {"a bbbbbbbbbbbb", {"a", "bbbbbbbbbb", "bb"}},
      {"<color=#ff0000>red</color> and blue sky", {"<color=#ff0000>red</color> and", "blue sky"}},
  };
  for (const Case& c : cases) {
    item->UpdateLabel(c.content);
    ASSERT_EQ(item->ContentRowNum(), static_cast<int32_t>(c.rows.size())) << c.content;
    for (size_t row = 0; row < c.rows.size(); ++row) {
      // A colour change splits a row into several elements, so they are joined before comparing.
      std::string joined;
      for (const std::string& text : RowTexts(row)) joined += text;
      EXPECT_EQ(joined, c.rows[row]) << c.content << " row " << row;
    }
  }
}

TEST_F(RichTextItemTest, RowsOfLineFeedsAlignmentAndTheMinimumWidth) {
  item->m_textSpaceY = 4;
  item->UpdateLabel("aaaaaaaaaa\n\naaaaaa");
  ASSERT_EQ(item->ContentRowNum(), 3);
  // 20 for the font size and 4 for the spacing. The empty line between the two feeds keeps its
  // full height.
  EXPECT_EQ(item->Rows()[1].rowHeight, 24);
  EXPECT_FLOAT_EQ(item->Width(), 100);
  // The last row is 60 wide under one of 100, so centring starts it at (100 - 60) / 2 = 20.
  EXPECT_FLOAT_EQ(X(item->Rows()[2].GetElem(0)), 20);

  // A tall icon row and a text row below it stack without overlapping.
  item->m_iconSize = 30;
  item->UpdateLabel("[icon_a]\nb");
  // The icon row is 30 high, so the text row starts at -30; its own 24 brings the total to 54.
  EXPECT_FLOAT_EQ(item->Rows()[1].GetElem(0).rect->AnchoredPosition().y, -30);
  EXPECT_FLOAT_EQ(item->Height(), 54);

  RTIParam param("x");
  param.OneLineWidth = 10;
  param.CheckValidWidth();
  // 10 is below the smallest width allowed and is raised to it.
  EXPECT_EQ(param.OneLineWidth, 24);
}

TEST_F(RichTextItemTest, FacesShowTheirFirstFrameAndARelayoutKeepsOneRunnerPerFace) {
  // The frames are added in reverse, so the first one shown has to be found by the number in the
  // last argument, not by the order of adding.
  RichTextCfgHelper::AddExpressData("[smile]", "chat", "smile_2", 2);
  RichTextCfgHelper::AddExpressData("[smile]", "chat", "smile_1", 1);
  item->UpdateLabel("[smile][smile]");
  EXPECT_EQ(item->RunningFaceCount(), 2u);
  EXPECT_EQ(sprites.names, (std::vector<std::string>{"smile_1", "smile_1"}));

  item->UpdateLabel("[smile]");
  // The runners of the earlier layout must be stopped, or they would pile up with every update and
  // go on changing images no longer in use.
  EXPECT_EQ(item->RunningFaceCount(), 1u);
  world.Step();
  // After the step a single child remains: the object of the second face is not left under the
  // item.
  EXPECT_EQ(canvasNode->GetTransform().Find("rich")->ChildCount(), 1u);
}

TEST_F(RichTextItemTest, ChildObjectsAreReusedByTheNextLayout) {
  item->UpdateLabel("<color=#ff0000>a</color>b");
  auto* first = &item->Rows()[0].GetElem(0).rect->GetNode();
  item->UpdateLabel("cd");
  // The address is compared, so this is the very same node, reused although its text went from
  // coloured to plain.
  EXPECT_EQ(&item->Rows()[0].GetElem(0).rect->GetNode(), first);
  EXPECT_EQ(RowTexts(0), (std::vector<std::string>{"cd"}));
}

TEST_F(RichTextItemTest, AChatLineLooksRightWithTheGameFontAndIcons) {
  // The real font and sprites, as a chat message shows them.
  engine::ui::Text::SetDefaultFont(engine::Font::Default());
  engine::Node& camera = world.CreateNode("Camera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::ColorFromRgb(0x1b2624));
  UISpriteHelper sprites;
  RichTextCfgHelper::SetSpriteTool(&sprites);
  auto& panel = MakeImage("panel", nullptr, {600, 260});
  panel.SetColor({0.08f, 0.1f, 0.11f, 0.9f});
  // The panel must not catch the tap meant for the link.
  panel.SetRaycastTarget(false);
  // The move under the panel also changes the path used for the tap below.
  item->GetNode().GetTransform().SetParent(&panel.GetNode().GetTransform());
  item->m_font = engine::Font::Default();
  item->m_fontSize = 28;
  item->m_iconSize = 36;
  item->m_fontColor = {0.93f, 0.9f, 0.82f, 1};
  item->m_oneLineWidth = 560;
  item->m_textPivotType = TextPivotType::Left;
  // After the prefix "[icon_" the sprite names are "icon_scroll" and "icon_gem".
  item->UpdateLabel(
      "[icon_icon_scroll] Elder Mo: the <color=#f2c14e>Jade Sword</color> trial opens at noon. "
      "Bring [icon_icon_gem] x3 and see [1|Sword of Dawn|2|3|4|5] before you go.");
  world.Step(3);  // the sprite sets arrive
  // The first layout ran before the sprites were there, so the same content is laid out again, now
  // with their real proportions.
  item->UpdateLabel(item->Param().Content);
  // A lower bound, since the exact number of rows depends on the widths of the real font.
  EXPECT_GE(item->ContentRowNum(), 3);
  engine::testing::UiDriver driver(world);
  driver.Tap("Canvas/panel/rich/link_text_info");
  EXPECT_GE(links->clicks, 1);
  driver.Screenshot("ui-rich-text");
}

}  // namespace
}  // namespace LumoGame
