/*
 * Drives text fields and a dropdown as a player would, with taps, typed text and key presses sent
 * to the current event system, then checks what the widgets hold, show and report. A fixture
 * builds one field with its label and placeholder and records the field's change and submit
 * events. Typing reaches the field only while it has the focus, so each field test taps the canvas
 * centre, where the field sits, before the typing it expects to count. Expected widths rest on
 * letters 12 px wide at the default font size.
 */
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Dropdown.h"
#include "Engine/ui/InputField.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    Node& box = MakeImage("input", nullptr, {400, 60}).GetNode();
    label = &Make("text", &box, {380, 50}).AddComponent<Text>();
    placeholder = &Make("placeholder", &box, {380, 50}).AddComponent<Text>();
    placeholder->SetText("Enter a name...");
    input = &box.AddComponent<InputField>();
    input->SetTextComponent(label);
    input->SetPlaceholder(placeholder);
    // Keeps the reported values in order, so changes.back() is the latest one; the submit listener
    // below keeps just its last text.
    input->OnValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
    input->OnSubmit().AddListener([this](const std::string& t) { submitted = t; });
  }
  void Type(std::string_view text) { EventSystem::Current().Text(text); }
  void Press(KeyCode key) {
    EventSystem::Current().Key(key, true);
    EventSystem::Current().Key(key, false);
  }
  // Shift stays down around the whole press, so a caret key extends the selection instead of just
  // moving the caret.
  void PressShifted(KeyCode key) {
    EventSystem::Current().Key(KeyCode::Shift, true);
    Press(key);
    EventSystem::Current().Key(KeyCode::Shift, false);
  }

  Text* label = nullptr;
  Text* placeholder = nullptr;
  InputField* input = nullptr;
  std::vector<std::string> changes;
  std::string submitted;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretUpToTheLimit) {
  input->SetCharacterLimit(8);
  Type("ignored");  // not focused yet
  EXPECT_EQ(input->GetText(), "");
  Tap(Screen({0, 0}));
  ASSERT_TRUE(input->IsFocused());
  EXPECT_FALSE(placeholder->Enabled());
  Type("helo");
  // Steps the caret back from 4 to 3, so the next letter lands between "l" and "o".
  Press(KeyCode::Left);
  Type("l");  // hello
  Press(KeyCode::End);
  Type(" wörld!");  // cut at eight characters
  EXPECT_EQ(input->GetText(), "hello wö");
  // The limit counts characters, not bytes: "ö" is two bytes in UTF-8 but one of the eight, and a
  // single Backspace removes it whole.
  Press(KeyCode::Backspace);
  Press(KeyCode::Home);
  Press(KeyCode::Delete);
  EXPECT_EQ(input->GetText(), "ello w");
  // The caret is at 0 after Home and Delete, so two shifted steps select characters 0 and 1.
  PressShifted(KeyCode::Right);
  PressShifted(KeyCode::Right);
  Type("Y");  // replaces the selection "el"
  EXPECT_EQ(input->GetText(), "Ylo w");
  EXPECT_EQ(input->CaretPosition(), 1);
  EXPECT_EQ(label->GetText(), "Ylo w");
  EXPECT_EQ(changes.back(), "Ylo w");
  Press(KeyCode::Enter);
  EXPECT_EQ(submitted, "Ylo w");
  EXPECT_FALSE(input->IsFocused());
  EXPECT_EQ(EventSystem::Current().Selected(), nullptr);
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
  // `result` is the stored text and `shown` what the label displays; they differ for Pin and
  // Password, which show one asterisk a character.
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* result;
    const char* shown;
  };
  // Unfit characters are dropped one by one and the rest kept: the integer loses its second minus,
  // the decimal its second point and the comma, the address its space and second @. Name also
  // rewrites: the leading space goes, two spaces become one, and each word gets one capital
  // followed by small letters.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, "-12-3a.4", "-1234", "-1234"},
      {InputField::ContentType::DecimalNumber, "3.1.4,1", "3.141", "3.141"},
      {InputField::ContentType::Alphanumeric, "ab c_1!", "abc1", "abc1"},
      {InputField::ContentType::Pin, "12ab34", "1234", "****"},
      {InputField::ContentType::Password, "s3cret!", "s3cret!", "*******"},
      {InputField::ContentType::Name, " john  SMITH", "John Smith", "John Smith"},
      {InputField::ContentType::EmailAddress, "a b@c@d.e", "ab@cd.e", "ab@cd.e"},
  };
  Tap(Screen({0, 0}));
  for (const Case& c : cases) {
    // Emptied first, so that one case's text does not run into the next; the focus from the single
    // tap lasts through the loop.
    input->SetText("");
    input->SetContentType(c.type);
    Type(c.typed);
    EXPECT_EQ(input->GetText(), c.result) << c.typed;
    EXPECT_EQ(label->GetText(), c.shown) << c.typed;
  }
  // Text set from code is filtered the same way.
  input->SetContentType(InputField::ContentType::IntegerNumber);
  input->SetText("12x3");
  EXPECT_EQ(input->GetText(), "123");
}

TEST_F(InputFieldTest, MultiLineFieldsTakeLineFeedsAndHighlightEachSelectedLine) {
  // With this line type Enter inserts a line feed and the field keeps its focus, where the first
  // test's field submits and lets go.
  input->SetLineType(InputField::LineType::MultiLineNewline);
  label->Rect().SetSizeDelta({380, 200});
  Tap(Screen({0, 0}));
  Type("abc");
  Press(KeyCode::Enter);
  Type("de");
  EXPECT_EQ(input->GetText(), "abc\nde");
  EXPECT_TRUE(input->IsFocused());
  // Gathers the world rectangles of the highlights showing now. Disabled "Selection" images are
  // passed over, so an image that merely exists does not count as a selection.
  auto markers = [&] {
    std::vector<engine::Rect> shown;
    for (Image* image : label->GetNode().GetComponentsInChildren<Image>()) {
      if (image->GetNode().Name() == "Selection" && image->Enabled()) {
        shown.push_back(image->Rect().WorldRect());
      }
    }
    return shown;
  };
  EXPECT_TRUE(markers().empty());
  EventSystem::Current().Key(KeyCode::Control, true);
  Press(KeyCode::A);
  EventSystem::Current().Key(KeyCode::Control, false);
  auto shown = markers();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FLOAT_EQ(shown[0].w, 3 * 12);  // "abc" at the default size 24: 12 px a letter
  EXPECT_FLOAT_EQ(shown[1].w, 2 * 12);
  // World y grows upwards, so the first line's highlight has the larger y.
  EXPECT_GT(shown[0].y, shown[1].y);
  Press(KeyCode::Right);  // collapses to the end
  EXPECT_TRUE(markers().empty());
  // Three letters, the line feed and two letters: the line feed counts as one caret step.
  EXPECT_EQ(input->CaretPosition(), 6);
}

// A line wider than the field scrolls so that the caret stays inside the label's box, which clips what lies
// outside it; once the field lets go, the line shows its start again.
TEST_F(InputFieldTest, ALineWiderThanTheFieldKeepsTheCaretInsideTheBox) {
  ASSERT_NE(label->GetNode().GetComponent<RectMask2D>(), nullptr) << "the label clips to its box";
  const engine::Rect box = label->Rect().WorldRect();
  // Returns an AssertionResult rather than a bool, so a failure prints where the caret and the box
  // are. The caret is looked up afresh on each call, and a hidden one fails too.
  auto caretInBox = [&] {
    Image* caret = nullptr;
    for (Image* image : label->GetNode().GetComponentsInChildren<Image>()) {
      if (image->GetNode().Name() == "Caret") caret = image;
    }
    if (caret == nullptr || !caret->Enabled()) return ::testing::AssertionFailure() << "no caret shown";
    const engine::Rect at = caret->Rect().WorldRect();
    // One pixel of slack is allowed sideways, for a caret standing right at an edge of the box; up
    // and down there is none.
    if (at.x >= box.x - 1 && at.x + at.w <= box.x + box.w + 1 && at.y >= box.y && at.y + at.h <= box.y + box.h) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "caret at " << at.x << "," << at.y << " size " << at.w << "x" << at.h
                                         << " outside the box at " << box.x << "," << box.y << " size " << box.w << "x"
                                         << box.h;
  };
  Tap(Screen({0, 0}));
  Type(std::string(60, 'a'));  // 720 px at 12 px a letter, in a box of 380
  EXPECT_EQ(label->Layout().lines.size(), 1u) << "a single line does not wrap";
  EXPECT_TRUE(caretInBox()) << "at the end";
  EXPECT_GT(input->LabelScrollX(), 0);
  Press(KeyCode::Home);
  EXPECT_TRUE(caretInBox()) << "at the start";
  EXPECT_FLOAT_EQ(input->LabelScrollX(), 0);
  // Puts the caret 40 * 12 = 480 px into the line, beyond the 380 px box, so it can be inside only
  // if the text is scrolled.
  for (int i = 0; i < 40; ++i) Press(KeyCode::Right);
  EXPECT_TRUE(caretInBox()) << "in the middle";
  Press(KeyCode::End);
  for (int i = 0; i < 50; ++i) Press(KeyCode::Backspace);
  EXPECT_TRUE(caretInBox()) << "after deleting back into the box";
  EXPECT_FLOAT_EQ(input->LabelScrollX(), 0) << "ten letters fit without a scroll";
  Type(std::string(50, 'b'));
  EXPECT_GT(input->LabelScrollX(), 0);
  // Taking the selection away in the event system is what ends the focus here; no key is pressed.
  EventSystem::Current().SetSelected(nullptr);
  EXPECT_FALSE(input->IsFocused());
  EXPECT_FLOAT_EQ(input->LabelScrollX(), 0) << "the start shows once the field lets go";
  // The first glyph's pen position less the scroll falls on the label's left edge, so the line is
  // drawn from its start.
  EXPECT_FLOAT_EQ(label->Layout().glyphs.front().pen.x - input->LabelScrollX(), label->Rect().GetRect().x);
}

TEST_F(UiTest, DropdownListsOptionsAndPicksOne) {
  Node& box = MakeImage("dropdown", nullptr, {300, 60}).GetNode();
  auto& caption = Make("label", &box, {280, 50}).AddComponent<Text>();
  Node& tpl = MakeImage("template", &box, {300, 200}).GetNode();
  // Half the box (30) plus half the template (100) is 130, so the template's top edge meets the
  // bottom of the box.
  RectTransform::Of(tpl).SetAnchoredPosition({0, -130});
  Node& item = MakeImage("item", &tpl, {300, 50}).GetNode();
  RectTransform::Of(item).SetAnchoredPosition({0, 75});
  item.AddComponent<Toggle>();
  auto& itemLabel = Make("itemLabel", &item, {280, 40}).AddComponent<Text>();
  auto& dropdown = box.AddComponent<Dropdown>();
  dropdown.SetTemplate(&RectTransform::Of(tpl));
  dropdown.SetItemText(&itemLabel);
  dropdown.SetCaptionText(&caption);
  dropdown.AddOptions({"Easy", "Normal", "Hard"});
  std::vector<int> picked;
  dropdown.OnValueChanged().AddListener([&picked](int v) { picked.push_back(v); });
  EXPECT_EQ(caption.GetText(), "Easy");
  // The template is only a pattern and stays hidden; the open list is reached through List().
  EXPECT_FALSE(tpl.ActiveSelf());

  Tap(Screen({0, 0}));
  ASSERT_TRUE(dropdown.IsExpanded());
  auto labels = dropdown.List()->GetComponentsInChildren<Text>();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2]->GetText(), "Hard");
  // From the box's centre: 30 down to its bottom edge, two items of 50, then 25 to the middle of
  // the third.
  Tap(Screen({0, -30 - 25 - 100}));  // the third item
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(caption.GetText(), "Hard");
  EXPECT_FALSE(dropdown.IsExpanded());

  // A tap beside the open list closes it without a change.
  Tap(Screen({0, 0}));
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap(Screen({0, 500}));
  EXPECT_FALSE(dropdown.IsExpanded());
  // Still just the earlier pick, so closing the list this way reported nothing.
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace engine::ui
