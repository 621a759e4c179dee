/*
 * Turns a string with colour, emoticon, icon and link tags into child labels and images set out in
 * rows. UpdateLabel stores the parameters, ParseText cuts the content into runs, and CreateElement
 * gives each run its objects on the last row, starting new rows as the line width runs out.
 * AdjustElement then needs the finished rows to align them and set their final positions. Objects
 * of the previous layout are reused before new ones are made, and LateUpdate steps the emoticon
 * frames between layouts.
 */
#include "GameLogic/framework/ui/text/RichTextItem.h"

#include <algorithm>
#include <regex>

#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/framework/ui/text/ZavText.h"
#include "GameLogic/framework/ui/widget/ZavImage.h"
#include "Support/Format.h"
#include "Support/Utf8.h"

namespace LumoGame {

using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// Matches a whole tag of six fields, such as [1|shop|2|3|4|5]: numbers except for the second,
// which takes any text of at least one character. The expression is compiled once, on first use.
const std::regex& RegexLink() {
  static const std::regex regexLink(R"(^\[\d+\|.+\|\d+\|\d+\|\d+\|\d+]$)");
  return regexLink;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match everywhere and never end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// With anchors and pivot in the top left corner, x counts rightwards from the parent's left edge
// and lower rows have negative y.
void PlaceTopLeft(RectTransform& rect) {
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

// Zero or less means no wrapping and stays as it is. A positive width is raised to hold at least
// one icon or letter size: width 10 with font 24 and icon 32 becomes 32.
void RTIParam::CheckValidWidth() {
  if (OneLineWidth > 0) OneLineWidth = std::max({OneLineWidth, FontSize, IconSize});
}

// Keeps a pointer to the frame table's entry, not a copy, so the entry must outlive the run.
void ExpressionRunData::Init(ZavImage& img, const ExpressionFrameData& frameData) {
  m_img = &img;
  m_frameData = &frameData;
  m_frameIdx = 0;
}

// Shows the current frame before stepping on, so the first call after Init shows frame 0; three
// frames run 0, 1, 2, 0.
void ExpressionRunData::NextFrame() {
  if (!m_img || m_frameData == nullptr || m_frameData->m_listFrameIcon.empty()) return;
  RichTextCfgHelper::SetSprite(*m_img, m_frameData->m_listFrameIcon[m_frameIdx].second);
  m_frameIdx = (m_frameIdx + 1) % static_cast<int>(m_frameData->m_listFrameIcon.size());
}

// The child objects of the previous layout, handed out again in their order.
struct RichTextItem::Spares {
  std::vector<lumo::Ref<ZavText>> labels;
  std::vector<lumo::Ref<ZavImage>> icons;
  std::vector<lumo::Ref<ZavLinkText>> links;
  // Entries before these positions have been handed out or skipped; those from them on are left
  // for DestroyRest.
  size_t nextLabel = 0, nextIcon = 0, nextLink = 0;

  template <class T>
  static T* Next(std::vector<lumo::Ref<T>>& list, size_t& next) {
    // A child may have been destroyed since the last layout; its empty reference is passed over.
    while (next < list.size()) {
      if (T* found = list[next++].Get()) return found;
    }
    return nullptr;
  }
  template <class T>
  static void DestroyRest(std::vector<lumo::Ref<T>>& list, size_t next) {
    for (size_t i = next; i < list.size(); ++i) {
      if (T* left = list[i].Get()) left->GetNode().GetWorld().Destroy(left->GetNode());
    }
  }
};

// One link's parameter, shared by the pieces it wraps into, and the colour taken from its text; an
// empty colour leaves the label's own.
struct RichTextItem::LinkRun {
  std::shared_ptr<IZavLinkParam> param;
  std::string color;
};

// ---- Layout entry points ----

void RichTextItem::UpdateLabel(const std::string& content) {
  RTIParam param(content, m_textPivotType, m_fontSize, m_iconSize);
  param.TextColor = m_fontColor;
  param.TextSpaceY = m_textSpaceY;
  param.OneLineWidth = m_oneLineWidth;
  param.m_shadowEffect = m_shadowEffect;
  param.m_outlineEffect = m_outlineEffect;
  param.m_raycastTarget = m_raycastTarget;
  param.EffColor = m_effColor;
  param.RichText = m_richText;
  UpdateLabel(std::move(param), false);
}

// Empties the label so its plain text is not drawn beneath the children, and wraps at the label's
// present width. Icons stand 8 larger than the letters: font size 24 gives icon size 32.
void RichTextItem::ShowOnLabel(engine::ui::Text& label, const std::string& content, TextPivotType pivot) {
  RTIParam param(content, pivot, label.FontSize(), label.FontSize() + 8);
  param.TextColor = label.GetColor();
  param.OneLineWidth = static_cast<int32_t>(engine::ui::RectTransform::Of(label.GetNode()).Size().x);
  label.SetText("");
  label.GetNode().GetOrAddComponent<RichTextItem>().UpdateLabel(param, false);
}

void RichTextItem::UpdateLabel(RTIParam param, bool bUseTemplateData) {
  // The component's own settings replace everything in the parameters but the content.
  if (bUseTemplateData) {
    param.PivotType = m_textPivotType;
    param.FontSize = m_fontSize;
    param.TextColor = m_fontColor;
    param.IconSize = m_iconSize;
    param.TextSpaceY = m_textSpaceY;
    param.OneLineWidth = m_oneLineWidth;
    param.m_shadowEffect = m_shadowEffect;
    param.m_outlineEffect = m_outlineEffect;
    param.m_raycastTarget = m_raycastTarget;
    param.EffColor = m_effColor;
    param.RichText = m_richText;
  }
  // The width must be corrected and the parameters stored before the layout starts, since its
  // methods read them from m_rtParam.
  param.CheckValidWidth();
  m_rtParam = std::move(param);
  CreateElement(ParseText(m_rtParam.Content));
  AdjustElement();
  m_runTime = 0;
  m_contentRowNum = static_cast<int32_t>(m_rows.size());
  // Shows the first emoticon frames at once instead of after a whole stride.
  for (ExpressionRunData& face : m_listExpRunData) face.NextFrame();
}

void RichTextItem::UpdateFrameStrideTime(float time) {
  // A stride of zero or less would be reached on every update, so such values are ignored and the
  // previous stride stays.
  if (time <= 0) return;
  m_isResetFrameStrideTime = true;
  m_newFrameStrideTime = time;
}

RectTransform& RichTextItem::RectTrans() {
  if (!m_rectTrans) m_rectTrans = &RectTransform::Of(GetNode());
  return *m_rectTrans;
}

engine::Font& RichTextItem::ActiveFont() const { return m_font ? *m_font : *engine::ui::Text::DefaultFont(); }

void RichTextItem::LateUpdate() {
  float stride = m_isResetFrameStrideTime ? m_newFrameStrideTime : EXPRESSION_FRAME_STRIDE_TIME;
  if (m_runTime >= stride) {
    // Taking off the stride instead of zeroing the time keeps the remainder: with stride 0.2, a
    // time of 0.23 leaves 0.03. A long frame still steps the emoticons once per update.
    m_runTime -= stride;
    for (ExpressionRunData& face : m_listExpRunData) face.NextFrame();
  }
  m_runTime += engine::Time::DeltaTime();
}

// ---- Parsing ----

std::vector<TextGrammarData> RichTextItem::ParseText(const std::string& content) const {
  // Runs come out in reading order. The text a<color=#f00>b</color>c gives plain a, then b with
  // colour #f00, then plain c.
  std::vector<TextGrammarData> runs;
  std::string text = content;
  ReplaceAll(text, "\t", "    ");
  // The colours still open, innermost last, so closing an inner colour brings the outer one back.
  std::vector<std::string> colors;
  TextGrammarData current;
  // Renews the run that was just moved away. It takes up the open colour again, so text after an
  // icon or a link inside a colour tag keeps that colour.
  auto startNext = [&] {
    current = TextGrammarData();
    if (!colors.empty()) {
      current.type = TextFormatType::Color;
      current.formatString = colors.back();
    }
  };
  const std::string& prefix = RichTextCfgHelper::IconPrefix();
  size_t i = 0;
  while (i < text.size()) {
    std::string_view rest = std::string_view(text).substr(i);
    size_t close = std::string::npos;
    // An opening tag without its > fails this test and is read as plain text, character by
    // character.
    if (StartsWith(rest, colorStart) && (close = text.find('>', i)) != std::string::npos) {
      runs.push_back(std::move(current));
      std::string value = text.substr(i + 7, close - i - 7);
      current = TextGrammarData{TextFormatType::Color, value, {}, {}};
      colors.push_back(std::move(value));
      i = close + 1;
    } else if (StartsWith(rest, colorClose)) {
      runs.push_back(std::move(current));
      // A closing tag with no colour open is swallowed without being shown.
      if (!colors.empty()) colors.pop_back();
      startNext();
      i += 8;
    } else if (rest.front() == '[' && (close = text.find(']', i)) != std::string::npos) {
      // The tag ends at the first ]. The emoticon table is asked first, then the icon prefix, then
      // the link pattern, so a tag that fits several takes the first.
      std::string tag = text.substr(i, close - i + 1);
      TextGrammarData special;
      if (RichTextCfgHelper::GetExpressionData(tag) != nullptr) {
        special = {TextFormatType::Face, tag, {}, {}};
      } else if (!prefix.empty() && tag.find(prefix) != std::string::npos) {
        std::string name = tag;
        // With the prefix [icon_ the tag [icon_Com_img_37] leaves the sprite name Com_img_37.
        ReplaceAll(name, prefix, "");
        ReplaceAll(name, "]", "");
        special = {TextFormatType::Icon, std::move(name), {}, {}};
      } else if (std::regex_match(tag, RegexLink())) {
        special = {TextFormatType::Link, tag, {}, m_exData};
      } else {
        // An unknown tag is shown with its brackets and stays in the current run, which is not
        // split.
        current.text += tag;
        i = close + 1;
        continue;
      }
      runs.push_back(std::move(current));
      runs.push_back(std::move(special));
      startNext();
      i = close + 1;
    } else {
      // Bytes are copied singly, yet UTF-8 characters stay whole, because no byte of a multi-byte
      // character equals < or [.
      current.text += text[i];
      ++i;
    }
  }
  runs.push_back(std::move(current));
  // Empty coloured runs stay in the list, but LayoutText makes no label for them.
  std::erase_if(runs, [](const TextGrammarData& r) { return r.type == TextFormatType::None && r.text.empty(); });
  return runs;
}

// ---- Layout ----

void RichTextItem::CreateElement(const std::vector<TextGrammarData>& runs) {
  // The old children become spares, to be handed out again by kind. The rows are dropped too, as
  // they point at rects of children that may be destroyed below.
  Spares spares{std::move(m_listLabel), std::move(m_listIcon), std::move(m_listLink)};
  m_listLabel.clear();
  m_listIcon.clear();
  m_listLink.clear();
  m_rows.clear();
  // The layout methods read the last row without a check, so one must exist from the start, even
  // for empty content.
  NewRow();
  size_t faceIndex = 0;
  for (const TextGrammarData& run : runs) {
    switch (run.type) {
      case TextFormatType::None:
      case TextFormatType::Color:
        LayoutText(run, spares);
        break;
      case TextFormatType::Link:
        LayoutLink(run, spares);
        break;
      case TextFormatType::Face:
      case TextFormatType::Icon:
        LayoutImage(run, spares, faceIndex);
        break;
      case TextFormatType::ColorClose:
        break;
    }
  }
  // Spares can be destroyed only after the last run, since any run may still take one.
  Spares::DestroyRest(spares.labels, spares.nextLabel);
  Spares::DestroyRest(spares.icons, spares.nextIcon);
  Spares::DestroyRest(spares.links, spares.nextLink);
  // Drops the animations left from a layout with more emoticons, so LateUpdate no longer steps
  // them.
  if (m_listExpRunData.size() > faceIndex) m_listExpRunData.resize(faceIndex);
  int32_t width = 0, height = 0;
  for (const TextRowData& row : m_rows) {
    width = std::max(width, row.rowWidth);
    height += row.rowHeight;
  }
  // The object takes the width of its widest row and the sum of the row heights: rows of 100 by 30
  // and 60 by 40 give 100 by 70.
  RectTrans().SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
}

// The row's width counts placed elements only, so callers add the text they still hold. At width
// 100 a row of 60 takes 40 more, but not 41.
bool RichTextItem::Overflows(float extra) const {
  return m_rtParam.OneLineWidth > 0 && static_cast<float>(m_rows.back().rowWidth) + extra > m_rtParam.OneLineWidth;
}

void RichTextItem::LayoutText(const TextGrammarData& run, Spares& spares) {
  engine::Font& font = ActiveFont();
  // Whole code points keep a break from falling inside a multi-byte character.
  std::u32string chars = lumo::utf8::ToUtf32(run.text);
  std::string buffer;
  float w = 0;
  size_t start = 0;                         // where the buffer begins in chars
  size_t lastSpace = std::u32string::npos;  // the buffer's last space
  auto advanceOf = [&](char32_t c) { return font.Metrics(c, m_rtParam.FontSize).advance; };
  // Discards the buffer, so what it holds must be shown first, while its row is still the last
  // one.
  auto breakRow = [&](size_t next) {
    NewRow();
    buffer.clear();
    w = 0;
    start = next;
    lastSpace = std::u32string::npos;
  };
  for (size_t k = 0; k < chars.size();) {
    char32_t c = chars[k];
    if (c == U'\n') {
      // Shown even when the buffer is empty, so that a blank line also gets a label and passes
      // through SetHeight.
      ShowText(buffer, w, run, spares);
      breakRow(k + 1);
      ++k;
      continue;
    }
    float advance = advanceOf(c);
    // A character wider than the whole line goes alone on its row rather than wrapping for ever.
    bool rowEmpty = m_rows.back().rowWidth == 0 && buffer.empty();
    if (!rowEmpty && Overflows(w + advance)) {
      if (c == U' ') {
        // The space at a break is not drawn on either row.
        if (!buffer.empty()) ShowText(buffer, w, run, spares);
        breakRow(k + 1);
        ++k;
        continue;
      }
      // With room for seven letters of equal width, "one three" overflows at index 7. The last
      // space is at 3, so "one" is shown, k goes back to 4 and "three" starts the next row.
      if (lastSpace != std::u32string::npos) {
        // Words break after the row's last space; the word begun goes whole to the next row.
        std::u32string_view kept(&chars[start], lastSpace - start);
        // Measured anew, because w also counts the word that moves down.
        float keptWidth = 0;
        for (char32_t d : kept) keptWidth += advanceOf(d);
        if (!kept.empty()) ShowText(lumo::utf8::FromUtf32(kept), keptWidth, run, spares);
        k = lastSpace + 1;
        breakRow(k);
        continue;
      }
      // Wrapping right after an icon or a link leaves nothing to show before the break.
      if (!buffer.empty()) ShowText(buffer, w, run, spares);
      // Here a word is cut. k stays, so the same character is tried again on the new row, which
      // takes it whatever its width.
      breakRow(k);
      continue;
    }
    // Spaces of earlier runs sit in labels already placed, so a break cannot go back to them.
    if (c == U' ') lastSpace = k;
    buffer += lumo::utf8::FromUtf32(std::u32string_view(&chars[k], 1));
    w += advance;
    ++k;
  }
  if (!buffer.empty()) ShowText(buffer, w, run, spares);
}

void RichTextItem::LayoutLink(const TextGrammarData& run, Spares& spares) {
  LinkRun link{RichTextCfgHelper::CreateLinkParam(run.formatString), {}};
  if (!link.param) return;
  // Gives the parameter this item's data before its text is asked for. Without a parameter the
  // link takes no room.
  link.param->InitParam(run.formatString, m_exData);
  std::string text = link.param->GetText();
  // A colour around the whole link is lifted out, so its tag is not measured or cut by wrapping;
  // ShowLinkText puts it around each piece. <color=#0f0>Shop</color> leaves colour #0f0 and text
  // Shop.
  if (StartsWith(text, colorStart) && EndsWith(text, colorClose)) {
    size_t end = text.find('>');
    link.color = text.substr(7, end - 7);
    ReplaceAll(text, std::string(colorStart) + link.color + ">", "");
    ReplaceAll(text, colorStart, "");
    ReplaceAll(text, colorClose, "");
  }
  engine::Font& font = ActiveFont();
  std::u32string chars = lumo::utf8::ToUtf32(text);
  std::string buffer;
  float w = 0;
  // Links wrap between any two characters, without looking for a space. On a break k stays, and
  // the character opens the new row.
  for (size_t k = 0; k < chars.size();) {
    float advance = font.Metrics(chars[k], m_rtParam.FontSize).advance;
    bool rowEmpty = m_rows.back().rowWidth == 0 && buffer.empty();
    if (!rowEmpty && Overflows(w + advance)) {
      if (!buffer.empty()) ShowLinkText(buffer, w, link, spares);
      NewRow();
      buffer.clear();
      w = 0;
      continue;
    }
    buffer += lumo::utf8::FromUtf32(std::u32string_view(&chars[k], 1));
    w += advance;
    ++k;
  }
  if (!buffer.empty()) ShowLinkText(buffer, w, link, spares);
}

void RichTextItem::LayoutImage(const TextGrammarData& run, Spares& spares, size_t& faceIndex) {
  ZavImage& image = TakeIcon(spares);
  if (run.type == TextFormatType::Icon) {
    RichTextCfgHelper::SetSprite(image, run.formatString);
  } else {
    if (m_listExpRunData.size() <= faceIndex) m_listExpRunData.emplace_back();
    // The entry is there because ParseText makes a face run only for a tag it found in the table.
    m_listExpRunData[faceIndex++].Init(image, *RichTextCfgHelper::GetExpressionData(run.formatString));
  }
  RectTransform& rect = image.Rect();
  if (image.GetSprite()) image.SetNativeSize();
  Vec2 size = rect.SizeDelta();
  float iconSize = static_cast<float>(m_rtParam.IconSize);
  // Keeps the proportions at icon height: a 60 by 40 image at icon size 32 becomes 48 wide.
  // Without a height to divide by, it becomes square.
  float width = size.y > 0 ? size.x / size.y * iconSize : iconSize;
  rect.SetSizeDelta({width, iconSize});
  int32_t whole = static_cast<int32_t>(width);
  // An image moves down whole. On an empty row it stays even when too wide, since a new row would
  // offer no more room.
  if (m_rows.back().rowWidth > 0 && Overflows(static_cast<float>(whole))) NewRow();
  TextRowData& row = m_rows.back();
  rect.SetAnchoredPosition({static_cast<float>(row.rowWidth), 0});
  row.AddElem(run.type, &rect);
  row.rowWidth += whole;
  row.SetHeight(m_rtParam.IconSize, 0);
}

void RichTextItem::ShowText(const std::string& buffer, float w, const TextGrammarData& run, Spares& spares) {
  ZavText& label = TakeLabel(spares);
  // Font and size must be set before PreferredWidth is asked below, as the label may be a reused
  // one with other settings.
  SetupLabel(label, true);
  if (run.type == TextFormatType::Color) {
    label.SetText(lumo::Format("<color={0}>{1}</color>", run.formatString, buffer));
  } else {
    label.SetText(buffer);
  }
  // Letters that the font shapes together may take more room than they do one by one.
  AddLabelToRow(label.Rect(), run.type, std::max(w, label.PreferredWidth()));
}

void RichTextItem::ShowLinkText(const std::string& buffer, float w, const LinkRun& link, Spares& spares) {
  ZavLinkText& label = TakeLink(spares);
  // The rich text and raycast settings are not applied to links, which keep their own.
  SetupLabel(label, false);
  std::string text = link.color.empty() ? buffer : lumo::Format("<color={0}>{1}</color>", link.color, buffer);
  label.SetLinkInfo(std::move(text), link.param);
  AddLabelToRow(label.Rect(), TextFormatType::Link, std::max(w, label.PreferredWidth()));
}

void RichTextItem::AddLabelToRow(RectTransform& rect, TextFormatType type, float w) {
  TextRowData& row = m_rows.back();
  // A provisional place; AdjustElement sets the final one once the rows are complete.
  rect.SetAnchoredPosition({static_cast<float>(row.rowWidth), 0});
  row.AddElem(type, &rect);
  row.rowWidth += static_cast<int32_t>(w);
  // Must come before the size is set, which reads the row's height. A taller element may still
  // raise that height later.
  row.SetHeight(m_rtParam.FontSize, m_rtParam.TextSpaceY);
  rect.SetSizeDelta({w, static_cast<float>(row.rowHeight)});
}

// Sets the look anew on each use, because a reused label carries that of the last layout. Overflow
// is allowed both ways, since the rows are already broken and the label must not wrap again.
void RichTextItem::SetupLabel(ZavText& label, bool applyTextSettings) {
  label.SetColor(m_rtParam.TextColor);
  label.SetFont(m_font);
  label.SetFontSize(m_rtParam.FontSize);
  label.SetAlignment(engine::TextAnchor::MiddleLeft);
  label.SetHorizontalOverflow(engine::ui::TextSettings::Wrap::Overflow);
  label.SetVerticalOverflow(engine::ui::TextSettings::Vertical::Overflow);
  if (applyTextSettings) {
    label.SetRichText(m_rtParam.RichText);
    label.SetRaycastTarget(m_rtParam.m_raycastTarget);
  }
  ApplyEffects(label.GetNode());
}

void RichTextItem::ApplyEffects(engine::Node& node) {
  // Turning an effect off disables it and leaves the component in place, so a reused label can
  // switch it on again without adding a second.
  auto apply = [&]<class Effect>(bool on, Effect* existing) {
    if (on) {
      Effect& effect = existing != nullptr ? *existing : node.AddComponent<Effect>();
      effect.SetEnabled(true);
      effect.SetEffectColor(m_rtParam.EffColor);
    } else if (existing != nullptr) {
      existing->SetEnabled(false);
    }
  };
  // An outline is a shadow too, so the shadow is the one that is exactly a shadow.
  engine::ui::Shadow* shadow = nullptr;
  for (engine::ui::Shadow* s : node.GetComponents<engine::ui::Shadow>()) {
    if (dynamic_cast<engine::ui::Outline*>(s) == nullptr) shadow = s;
  }
  apply(m_rtParam.m_shadowEffect, shadow);
  apply(m_rtParam.m_outlineEffect, node.GetComponent<engine::ui::Outline>());
}

// ---- Child objects ----

engine::Node& RichTextItem::MakeChild(const char* name) {
  engine::Node& child = GetNode().GetWorld().CreateNode(name, &GetNode().GetTransform());
  child.SetLayer(GetNode().Layer());
  PlaceTopLeft(RectTransform::Of(child));
  return child;
}

// Takes a spare if one is left, else makes a child. Either way it is listed in order of use, and
// the next layout draws its spares from that list.
ZavText& RichTextItem::TakeLabel(Spares& spares) {
  ZavText* label = Spares::Next(spares.labels, spares.nextLabel);
  if (label == nullptr) label = &MakeChild("label_info").AddComponent<ZavText>();
  m_listLabel.emplace_back(label);
  return *label;
}

ZavLinkText& RichTextItem::TakeLink(Spares& spares) {
  ZavLinkText* link = Spares::Next(spares.links, spares.nextLink);
  if (link == nullptr) link = &MakeChild("link_text_info").AddComponent<ZavLinkText>();
  m_listLink.emplace_back(link);
  return *link;
}

ZavImage& RichTextItem::TakeIcon(Spares& spares) {
  ZavImage* icon = Spares::Next(spares.icons, spares.nextIcon);
  if (icon == nullptr) {
    icon = &MakeChild("sprite_icon").AddComponent<ZavImage>();
    // Keeps icons from catching taps. Spares were made here as well, so it is set once, on
    // creation.
    icon->SetRaycastTarget(false);
  }
  m_listIcon.emplace_back(icon);
  return *icon;
}

// ---- Alignment ----

void RichTextItem::AdjustElement() {
  float width = Width();
  float y = 0;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    const TextRowData& row = m_rows[r];
    float offset = 0;
    // At width 200 a row of 120 shifts by 80 for Right and by 40 for Center; other pivots stay at
    // the left edge.
    if (m_rtParam.PivotType == TextPivotType::Right) offset = width - static_cast<float>(row.rowWidth);
    if (m_rtParam.PivotType == TextPivotType::Center) offset = (width - static_cast<float>(row.rowWidth)) * 0.5f;
    float x = 0;
    for (const TextElemData& elem : row.listElemData) {
      Vec2 size = elem.rect->SizeDelta();
      if (elem.type == TextFormatType::Icon) {
        // Centres the icon in its row: 32 high in a row of 40 gives -4, four below the row's top,
        // before IconOffset is added.
        elem.rect->SetAnchoredPosition(Vec2(x + offset, y + (size.y - static_cast<float>(row.rowHeight)) * 0.5f) +
                                       IconOffset);
      } else {
        // Labels and emoticons get the row's final height, so middle-aligned text of one row
        // shares a centre line even where a later element made the row taller.
        elem.rect->SetAnchoredPosition({x + offset, y});
        elem.rect->SetSizeDelta({size.x, static_cast<float>(row.rowHeight)});
      }
      x += size.x;
    }
    // Elements hang from their top edge, so the next row starts a whole row lower: rows of unequal height
    // would overlap if stepped by half of each.
    y -= static_cast<float>(row.rowHeight);
  }
}

}  // namespace LumoGame
