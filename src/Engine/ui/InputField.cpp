/*
 * Keeps a field's text as UTF-8 but edits it as UTF-32, so that caret and anchor count characters
 * rather than bytes. Typed text and keys change the text through Insert and DeleteSelection, then
 * Changed refreshes the label and raises the value event; text set from code goes through Assign
 * instead. Both routes filter characters with Validate and end in UpdateLabel, which calls
 * UpdateCaret to scroll the line and place the caret or selection markers. Focus decides whether
 * input is taken, whether the placeholder hides and whether a caret shows. Geometry is read from
 * the label's layout, so the label's text must be set before the caret is placed.
 */
#include "Engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Support/Utf8.h"

namespace engine::ui {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Every code point from 0x80 up counts as a letter, so accented and non-Latin names pass without a
// Unicode table.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0x80; }

}  // namespace

void LabelScroll::SetX(float x) {
  // While the field has focus the scroll is set again on every LateUpdate; leaving early on an
  // equal value spares the label a refresh each frame.
  if (x == x_) {
    return;
  }
  x_ = x;
  Refresh();
}

// Only the drawn vertices move, so glyph pens in the layout stay unscrolled. DrawnX subtracts the
// same offset to find where a glyph appears.
void LabelScroll::ModifyMesh(UiMesh& mesh) {
  for (UiVertex& v : mesh.vertices) {
    v.position.x -= x_;
  }
}

float InputField::LabelScrollX() const {
  const LabelScroll* scroll = scroll_.Get();
  return scroll != nullptr ? scroll->X() : 0;
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

// Points each held reference at the clone's counterpart, so that the clone edits its own label and
// moves its own markers. A new reference to a part of the field needs a line here too.
void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(textComponent_);
  map.Remap(placeholder_);
  map.Remap(caretImage_);
  map.Remap(scroll_);
  for (auto& s : selectionImages_) {
    map.Remap(s);
  }
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = lumo::Ref<Text>(text);
  if (text != nullptr) {
    // With rich text off, typed markup shows as plain characters instead of being read as styling.
    text->SetRichText(false);
    FitLabel(*text);
  }
  UpdateLabel();
}

void InputField::SetLineType(LineType type) {
  lineType_ = type;
  if (Text* label = textComponent_.Get()) {
    FitLabel(*label);
  }
  UpdateLabel();
}

void InputField::FitLabel(Text& label) {
  if (label.GetNode().GetComponent<RectMask2D>() == nullptr) {
    label.GetNode().AddComponent<RectMask2D>();
  }
  // An effect already on the label is reused, so calling this again, as SetLineType does, does not
  // stack a second shift.
  LabelScroll* scroll = label.GetNode().GetComponent<LabelScroll>();
  scroll_ = lumo::Ref<LabelScroll>(scroll != nullptr ? scroll : &label.GetNode().AddComponent<LabelScroll>());
  label.SetHorizontalOverflow(lineType_ == LineType::SingleLine ? TextSettings::Wrap::Overflow
                                                                : TextSettings::Wrap::Wrap);
  // KeepCaretInView leaves wrapped text alone, so an offset left over from single-line use has to
  // be cleared here.
  if (lineType_ != LineType::SingleLine) {
    scroll_->SetX(0);
  }
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = lumo::Ref<Graphic>(placeholder);
  UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  // Passing the current text back through Assign drops the characters that the new type refuses.
  Assign(text_, true);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Assign(text_, true);
}

int InputField::Length() const { return static_cast<int>(lumo::utf8::Length(text_)); }

// Judges one character against the text accepted so far, and may return a different character from
// the one given. `position` must not exceed the text's length, since the Name rules look at the
// character before it.
char32_t InputField::Validate(const std::u32string& text, size_t position, char32_t c) const {
  bool newlines = lineType_ == LineType::MultiLineNewline;
  if (c == U'\n') {
    return newlines && contentType_ == ContentType::Standard ? c : 0;
  }
  // Tabs and other control characters are refused for every content type; the line feed was dealt
  // with above.
  if (c < 0x20 || c == 0x7f) {
    return 0;
  }
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Password:
      return c;
    case ContentType::Pin:
      return IsDigit(c) ? c : 0;
    case ContentType::IntegerNumber:
      if (IsDigit(c)) {
        // Nothing may go in front of a leading minus: with "-5" and the caret at 0, typing 3 is
        // refused.
        return position == 0 && !text.empty() && text[0] == U'-' ? 0 : c;
      }
      return c == U'-' && position == 0 && (text.empty() || text[0] != U'-') ? c : 0;
    case ContentType::DecimalNumber:
      if (IsDigit(c)) {
        return position == 0 && !text.empty() && text[0] == U'-' ? 0 : c;
      }
      if (c == U'-') {
        return position == 0 && (text.empty() || text[0] != U'-') ? c : 0;
      }
      // A comma is stored as a point, and only one point is let in, so "1,5" becomes "1.5".
      return (c == U'.' || c == U',') && text.find(U'.') == std::u32string::npos ? U'.' : 0;
    case ContentType::Alphanumeric:
      return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case ContentType::Name: {
      if (c == U' ' || c == U'\'') {
        // Not first, and never two in a row.
        bool afterSeparator = position == 0 || text[position - 1] == U' ' || text[position - 1] == U'\'';
        return afterSeparator ? 0 : c;
      }
      if (!IsLetter(c)) {
        return 0;
      }
      // Only a space starts a new word, an apostrophe does not: "o'BRIEN" comes out as "O'brien".
      bool wordStart = position == 0 || text[position - 1] == U' ';
      if (IsAsciiLetter(c)) {
        return wordStart ? static_cast<char32_t>(std::toupper(static_cast<int>(c)))
                         : static_cast<char32_t>(std::tolower(static_cast<int>(c)));
      }
      return c;
    }
    case ContentType::EmailAddress: {
      static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
      if (IsAsciiLetter(c) || IsDigit(c) || kAllowed.find(c) != std::u32string_view::npos) {
        return c;
      }
      return c == U'@' && text.find(U'@') == std::u32string::npos ? c : 0;
    }
  }
  return 0;
}

// Builds the text anew, checking each character against those already accepted, exactly as if it
// were typed at the end.
void InputField::Assign(std::string text, bool notify) {
  std::u32string in = lumo::utf8::ToUtf32(text), out;
  for (char32_t c : in) {
    // The limit counts accepted characters only: with limit 3, a Pin given "1a234" skips the
    // letter and becomes "123".
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) {
      break;
    }
    if (char32_t accepted = Validate(out, out.size(), c)) {
      out.push_back(accepted);
    }
  }
  std::string result = lumo::utf8::FromUtf32(out);
  // Caret and anchor are pulled back before the label updates, because UpdateLabel places the
  // caret from them.
  caret_ = std::min(caret_, static_cast<int>(out.size()));
  anchor_ = std::min(anchor_, static_cast<int>(out.size()));
  // Unchanged text raises no event, but the label is still refreshed: a switch to Password alters
  // what is shown without altering the text.
  if (result == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(result);
  UpdateLabel();
  if (notify) {
    onValueChanged_.Invoke(text_);
  }
}

void InputField::Changed() {
  blinkStart_ = Time::UnscaledTime();
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

// Removes the characters between anchor and caret and leaves both at the lower end: caret 4 and
// anchor 1 erase characters 1 to 3 and land on 1. It refreshes nothing and raises no event; the
// caller must follow with Changed.
void InputField::DeleteSelection() {
  if (caret_ == anchor_) {
    return;
  }
  std::u32string chars = lumo::utf8::ToUtf32(text_);
  int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  chars.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  text_ = lumo::utf8::FromUtf32(chars);
  caret_ = anchor_ = from;
}

void InputField::Insert(std::u32string_view typed) {
  bool deleted = caret_ != anchor_;
  DeleteSelection();
  // Read after the selection is gone, so that the limit and the content rules judge the text the
  // characters will really join.
  std::u32string chars = lumo::utf8::ToUtf32(text_);
  bool inserted = false;
  for (char32_t c : typed) {
    if (characterLimit_ > 0 && static_cast<int>(chars.size()) >= characterLimit_) {
      break;
    }
    // Characters inserted earlier in the same batch count as well: "1.2.3" typed into an empty
    // DecimalNumber field gives "1.23", because the second point is refused.
    if (char32_t accepted = Validate(chars, static_cast<size_t>(caret_), c)) {
      chars.insert(chars.begin() + caret_, accepted);
      ++caret_;
      inserted = true;
    }
  }
  anchor_ = caret_;
  // Removing a selection is a change even when every typed character was refused. A whole batch
  // raises one event, not one per character.
  if (inserted || deleted) {
    text_ = lumo::utf8::FromUtf32(chars);
    Changed();
  }
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_ || readOnly_ || !IsInteractable()) {
    return;
  }
  std::u32string typed = lumo::utf8::ToUtf32(utf8);
  // Dropping carriage returns turns a CR LF pair into a single line feed.
  std::erase(typed, U'\r');
  Insert(typed);
}

void InputField::OnKey(KeyCode key, bool shift, bool control) {
  if (!focused_) {
    return;
  }
  int length = Length();
  // Moves the caret within the text. Without shift the anchor follows and the selection collapses;
  // with shift the anchor stays and the selection grows or shrinks. Restarting the blink keeps the
  // caret lit while it moves.
  auto move = [&](int to) {
    caret_ = std::clamp(to, 0, length);
    if (!shift) {
      anchor_ = caret_;
    }
    blinkStart_ = Time::UnscaledTime();
    UpdateCaret();
  };
  bool selection = caret_ != anchor_;
  switch (key) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
      if (readOnly_) {
        return;
      }
      if (!selection) {
        // With no selection, the anchor is put on the far side of one character so that
        // DeleteSelection removes it. From caret 3, backspace erases character 2 and delete erases
        // character 3. At either end of the text there is nothing to remove and no event is
        // raised.
        int target = key == KeyCode::Backspace ? caret_ - 1 : caret_ + 1;
        if (target < 0 || target > length) {
          return;
        }
        anchor_ = target;
      }
      DeleteSelection();
      Changed();
      return;
    case KeyCode::Left:
      // Without shift, an arrow first collapses a selection to its edge instead of stepping: for a
      // selection from 2 to 5, left goes to 2 and right to 5.
      move(selection && !shift ? std::min(caret_, anchor_) : caret_ - 1);
      return;
    case KeyCode::Right:
      move(selection && !shift ? std::max(caret_, anchor_) : caret_ + 1);
      return;
    case KeyCode::Home:
    case KeyCode::Up:
      move(0);
      return;
    case KeyCode::End:
    case KeyCode::Down:
      move(length);
      return;
    case KeyCode::Enter:
      // A read-only field, even a multi-line one, falls through to submitting.
      if (lineType_ == LineType::MultiLineNewline && !readOnly_) {
        Insert(U"\n");
        return;
      }
      onSubmit_.Invoke(text_);
      EventSystem::Current().SetSelected(nullptr);
      // Activation from code gives focus without selecting the node, so clearing the selection may
      // not end focus by itself. If OnDeselect has already done so, this call returns at once.
      DeactivateInputField();
      return;
    // Ends editing and keeps the text as typed; the end-edit event is raised but not the submit
    // event.
    case KeyCode::Escape:
      EventSystem::Current().SetSelected(nullptr);
      DeactivateInputField();
      return;
    case KeyCode::A:
      if (control) {
        SelectAll();
      }
      return;
    default:
      return;
  }
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
  UpdateCaret();
}

void InputField::SetCaretPosition(int position) {
  caret_ = anchor_ = std::clamp(position, 0, Length());
  UpdateCaret();
}

void InputField::ActivateInputField() {
  // A field that already has focus keeps its caret and selection. Read-only fields still take
  // focus, so their text can be selected.
  if (focused_ || !IsInteractable()) {
    return;
  }
  focused_ = true;
  caret_ = anchor_ = Length();
  blinkStart_ = Time::UnscaledTime();
  TextInputWanted().Invoke(true);
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) {
    return;
  }
  // Cleared before any signal is raised, so a handler that calls back into this method finds
  // nothing left to do and the end-edit event is not repeated.
  focused_ = false;
  anchor_ = caret_;
  TextInputWanted().Invoke(false);
  UpdateLabel();
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& d) {
  Selectable::OnPointerDown(d);
  if (!IsInteractable()) {
    return;
  }
  EventSystem::Current().SetSelected(&GetNode());
  ActivateInputField();
  // Must come after activation, which puts the caret at the end of the text.
  caret_ = anchor_ = CaretAt(d.position);
  UpdateCaret();
}

// The press has already given focus and placed the caret, so the click adds nothing.
void InputField::OnPointerClick(PointerEventData&) {}

void InputField::OnSelect(PointerEventData& d) {
  Selectable::OnSelect(d);
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& d) {
  Selectable::OnDeselect(d);
  DeactivateInputField();
}

void InputField::UpdateLabel() {
  if (Graphic* placeholder = placeholder_.Get()) {
    // The placeholder goes as soon as the field takes focus, even while the text is still empty.
    placeholder->SetEnabled(text_.empty() && !focused_);
  }
  if (Text* label = textComponent_.Get()) {
    bool hidden = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    // One asterisk per character, not per byte, keeps glyph indices equal to character indices, on
    // which Spot and CaretAt depend.
    label->SetText(hidden ? std::string(static_cast<size_t>(Length()), '*') : text_);
  }
  UpdateCaret();
}

// Turns a screen point into a caret position. Without a label, without a local point, or on no
// line at all, the answer is the end of the text.
int InputField::CaretAt(Vec2 screen) const {
  Text* label = textComponent_.Get();
  Vec2 local;
  if (label == nullptr || !label->Rect().ScreenPointToLocal(screen, local)) {
    return Length();
  }
  const TextLayout& layout = label->Layout();
  // The nearest gap between characters on the line under the point; a run that the font shapes whole is one
  // character to a tap, which lands before or after it.
  int best = Length();
  float bestDistance = INFINITY;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const TextGlyph& g = layout.glyphs[i];
    const TextLine& line = layout.lines[static_cast<size_t>(g.line)];
    // A run of 0 marks a glyph covered by an earlier glyph's run, which gives no stopping place of
    // its own.
    if (g.run == 0 || local.y > line.top || local.y < line.top - line.height) {
      continue;
    }
    for (int side = 0; side < 2; ++side) {
      float x = DrawnX(g) + (side == 1 ? g.advance : 0);
      if (float d = std::abs(local.x - x); d < bestDistance) {
        bestDistance = d;
        // The right edge skips the whole run: for a run of 2 at index 3, the left edge gives 3 and
        // the right edge 5.
        best = static_cast<int>(i + (side == 1 ? g.run : 0));
      }
    }
  }
  return std::min(best, Length());
}

// Creates the marker on first use as a child of the label and returns the same one afterwards. A
// label must be set by then, since it becomes the parent.
Image& InputField::MakeMarker(lumo::Ref<Image>& marker, const char* name) {
  if (Image* existing = marker.Get()) {
    return *existing;
  }
  Text* label = textComponent_.Get();
  Node& node = GetWorld().CreateNode(name, &label->GetTransform());
  node.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  auto& image = node.AddComponent<Image>();
  // Presses have to reach the field, not the caret or highlight drawn over it.
  image.SetRaycastTarget(false);
  RectTransform& rect = RectTransform::Of(node);
  rect.SetPivot({0, 1});
  marker = lumo::Ref<Image>(&image);
  return image;
}

InputField::CaretSpot InputField::Spot(int i) const {
  const Text& label = *textComponent_.Get();
  const TextLayout& layout = label.Layout();
  const engine::Rect& r = label.Rect().GetRect();
  CaretSpot spot;
  // With no glyphs the caret stands where the alignment would start the text, for example halfway
  // across a centred label.
  spot.x = r.x + r.w * AnchorFraction(label.Settings().alignment).x;
  spot.line = layout.lines.empty() ? -1 : 0;
  if (layout.glyphs.empty()) {
    return spot;
  }
  const auto count = static_cast<int>(layout.glyphs.size());
  // The position after the last character has no glyph of its own, so it borrows the last glyph
  // and uses its right edge below.
  const TextGlyph& g = layout.glyphs[static_cast<size_t>(std::min(i, count - 1))];
  spot.line = g.line;
  if (i < count) {
    spot.x = DrawnX(g);
  } else if (g.c == U'\n' && static_cast<size_t>(g.line) + 1 < layout.lines.size()) {
    spot.line = g.line + 1;  // after a final line feed: the start of the empty last line
  } else {
    spot.x = DrawnX(g) + g.advance;
  }
  return spot;
}

engine::Rect InputField::LineBox(int line) const {
  const Text& label = *textComponent_.Get();
  const TextLayout& layout = label.Layout();
  const engine::Rect& r = label.Rect().GetRect();
  // An empty label has no line to measure, so the height comes from the font size: size 20 gives a
  // box 25 high, placed by the vertical alignment.
  if (line < 0 || static_cast<size_t>(line) >= layout.lines.size()) {
    float height = static_cast<float>(label.Settings().fontSize) * 1.25f;
    float top = r.y + r.h - (r.h - height) * (1 - AnchorFraction(label.Settings().alignment).y);
    return {r.x, top - height, r.w, height};
  }
  const TextLine& l = layout.lines[static_cast<size_t>(line)];
  float start = l.glyphCount > 0 ? DrawnX(layout.glyphs[l.firstGlyph])
                                 : r.x + (r.w - l.width) * AnchorFraction(label.Settings().alignment).x;
  return {start, l.top - l.height, l.width, l.height};
}

void InputField::Mark(Image& marker, float x0, float x1, const engine::Rect& line) {
  Vec2 centre = textComponent_->Rect().GetRect().Center();
  RectTransform& rect = RectTransform::Of(marker.GetNode());
  rect.SetAnchoredPosition(Vec2(x0, line.y + line.h) - centre);
  // The minimum width keeps a selected empty line visible, where both ends fall on the same x.
  rect.SetSizeDelta({std::max(x1 - x0, 2.0f), line.h});
  marker.SetEnabled(true);
}

// In the label's layout, before the scroll; the caret's spot is where it is drawn.
void InputField::KeepCaretInView() {
  Text* label = textComponent_.Get();
  if (label == nullptr || scroll_.Get() == nullptr || lineType_ != LineType::SingleLine) {
    return;
  }
  const float scroll = LabelScrollX();
  const TextLayout& layout = label->Layout();
  const engine::Rect box = label->Rect().GetRect();
  float first = box.x, last = box.x;
  for (const TextGlyph& g : layout.glyphs) {
    first = std::min(first, g.pen.x);
    last = std::max(last, g.pen.x + g.advance);
  }
  // Room for the caret's own width at the right edge.
  constexpr float kCaretRoom = 2;
  // The range of scrolls that still shows text. It always contains 0, so the clamp below is valid
  // even for empty or short text. A box 100 wide starting at -50, with text running from -50 to
  // 100, allows 0 to 52.
  const float low = std::min(0.0f, first - box.x);
  const float high = std::max(0.0f, last + kCaretRoom - (box.x + box.w));
  float wanted = scroll;
  if (!focused_) {
    wanted = 0;
  } else {
    // Spot returns the scrolled position, so adding the scroll back gives the layout position that
    // the box is compared with.
    const float caret = Spot(caret_).x + scroll;
    // Moves only as far as needed: a caret already inside the box leaves the scroll as it was.
    wanted = std::min(wanted, caret - box.x);
    wanted = std::max(wanted, caret + kCaretRoom - (box.x + box.w));
  }
  scroll_->SetX(std::clamp(wanted, low, high));
}

void InputField::UpdateCaret() {
  Text* label = textComponent_.Get();
  if (label == nullptr) {
    return;
  }
  // Scrolling comes first because Spot and LineBox both include the scroll; markers placed before
  // it would sit at the old offset.
  KeepCaretInView();
  bool caretOn = focused_ && caret_ == anchor_ && BlinkOn();
  size_t selections = 0;
  if (caretOn) {
    CaretSpot spot = Spot(caret_);
    Image& caret = MakeMarker(caretImage_, "Caret");
    caret.SetColor(caretColor_);
    Mark(caret, spot.x - 1, spot.x + 1, LineBox(spot.line));
  } else if (focused_ && caret_ != anchor_) {
    // One highlight per line the selection covers.
    CaretSpot from = Spot(std::min(caret_, anchor_)), to = Spot(std::max(caret_, anchor_));
    // The first line starts at the selection's start, the last stops at its end, and lines between
    // are covered whole.
    for (int line = from.line; line <= to.line; ++line, ++selections) {
      engine::Rect box = LineBox(line);
      float x0 = line == from.line ? from.x : box.x;
      float x1 = line == to.line ? to.x : box.x + box.w;
      if (selectionImages_.size() <= selections) {
        selectionImages_.emplace_back();
      }
      Image& marker = MakeMarker(selectionImages_[selections], "Selection");
      marker.SetColor(selectionColor_);
      Mark(marker, x0, x1, box);
    }
  }
  if (Image* caret = caretImage_.Get(); caret != nullptr && !caretOn) {
    caret->SetEnabled(false);
  }
  // Markers are kept for reuse. When a selection shrinks from three lines to one, the other two
  // are only switched off.
  for (size_t i = selections; i < selectionImages_.size(); ++i) {
    if (Image* image = selectionImages_[i].Get()) {
      image->SetEnabled(false);
    }
  }
}

// Lit for the first half of each second since the last restart: after 1.3 s the caret shows, after
// 1.7 s it does not. Unscaled time keeps it blinking when game time is paused.
bool InputField::BlinkOn() const { return std::fmod(Time::UnscaledTime() - blinkStart_, 1.0) < 0.5; }

void InputField::LateUpdate() {
  if (!focused_) {
    return;
  }
  // The label may have moved or resized since the last edit, and the caret blinks.
  LayoutRebuilder::RebuildDirty();
  // Runs after the pending layouts are rebuilt, so that the markers are placed from the label's
  // current box.
  UpdateCaret();
}

}  // namespace engine::ui
