#pragma once

// A text box the player types into.
//
// A tap selects it; from then on text and key events from the event system edit it: typing inserts at
// the caret (replacing a selection), backspace and delete remove, arrows, home and end move the caret
// (with shift they extend the selection), and enter submits a single line. The content type filters what
// may be typed, the character limit caps the length in characters, and a password shows as asterisks.
//
// The label draws nothing outside its box. A single line does not wrap: one wider than the box scrolls
// sideways so that the caret stays in view, and shows its start again when the field lets go.

#include <string>
#include <vector>

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::ui {

// Moves a field's label left as the field scrolls its line; the label's own layout stays where it was laid out.
class LabelScroll : public BaseMeshEffect {
 public:
  float X() const { return x_; }
  void SetX(float x);
  void ModifyMesh(UiMesh& mesh) override;

 private:
  float x_ = 0;
};

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& GetText() const { return text_; }
  // Sets the text as it stands, cut to the limit and filtered by the content type; notifies a change.
  void SetText(std::string text) { Assign(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }
  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  void SetLineType(LineType type);
  // 0: no limit.
  void SetCharacterLimit(int limit);
  void SetReadOnly(bool v) { readOnly_ = v; }
  void SetCaretColor(const Color& c) { caretColor_ = c; }
  void SetSelectionColor(const Color& c) { selectionColor_ = c; }

  bool IsFocused() const { return focused_; }
  // How far the label's line is scrolled left, in pixels.
  float LabelScrollX() const;
  void ActivateInputField();
  void DeactivateInputField();
  // Caret and selection anchor, in characters.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  int SelectionAnchor() const { return anchor_; }
  void SelectAll();

  Signal<const std::string&>& OnValueChanged() { return onValueChanged_; }
  Signal<const std::string&>& OnEndEdit() { return onEndEdit_; }
  Signal<const std::string&>& OnSubmit() { return onSubmit_; }
  // Raised with true when a field takes focus and false when the last one lets go: the window layer
  // starts and stops the platform's text input (and on-screen keyboard) on it.
  static Signal<bool>& TextInputWanted() {
    static Signal<bool> signal;
    return signal;
  }

  void OnPointerDown(PointerEventData& d) override;
  void OnPointerClick(PointerEventData& d) override;
  void OnSelect(PointerEventData& d) override;
  void OnDeselect(PointerEventData& d) override;
  void OnTextInput(std::string_view utf8) override;
  void OnKey(KeyCode key, bool shift, bool control) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Assign(std::string text, bool notify);
  // The character `c` as typed at `position` into `text`, or 0 when the content type refuses it.
  char32_t Validate(const std::u32string& text, size_t position, char32_t c) const;
  void Insert(std::u32string_view chars);
  void DeleteSelection();
  void Changed();
  void UpdateLabel();
  // Fits the label to the field: clipped to its box, and unwrapped on a single line.
  void FitLabel(Text& label);
  // Scrolls a single line so that the caret stands inside the label's box.
  void KeepCaretInView();
  struct CaretSpot {
    float x = 0;
    int line = -1;
  };
  // Where a laid-out glyph is drawn: its pen moved by the scroll.
  float DrawnX(const TextGlyph& g) const { return g.pen.x - LabelScrollX(); }
  // Where a caret before character `i` stands, in the label's local space.
  CaretSpot Spot(int i) const;
  // A line's box (x from its first glyph, across its width); a default box for a missing line.
  engine::Rect LineBox(int line) const;
  void Mark(Image& marker, float x0, float x1, const engine::Rect& line);
  void UpdateCaret();
  bool BlinkOn() const;
  int CaretAt(Vec2 screen) const;
  int Length() const;
  Image& MakeMarker(lumo::Ref<Image>& marker, const char* name);

  std::string text_;
  lumo::Ref<Text> textComponent_;
  lumo::Ref<Graphic> placeholder_;
  lumo::Ref<LabelScroll> scroll_;
  lumo::Ref<Image> caretImage_;
  std::vector<lumo::Ref<Image>> selectionImages_;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  Color selectionColor_{0.66f, 0.8f, 1, 0.75f};
  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  double blinkStart_ = 0;
  Signal<const std::string&> onValueChanged_, onEndEdit_, onSubmit_;
};

}  // namespace engine::ui
