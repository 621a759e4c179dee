#pragma once

// Marked-up text laid out as rows of child labels, link labels, sprite icons and animated emoticons ("faces"),
// wrapped at a width, aligned and sized to its content.
//
// Markup: "<color=v>...</color>" colours a stretch; "[tag]" is a registered emoticon, an icon when it holds the
// icon prefix ("[icon_gold]" shows the sprite gold), or a link when it has the six fields of a link; anything
// else, and every tag that does not close, stays visible as text. A line feed ends a row.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "GameLogic/framework/ui/text/TextPivotType.h"

#include "Engine/render/Color.h"
#include "Engine/render/Font.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/RectTransform.h"
#include "Support/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ZavText;
class ZavLinkText;
class ZavImage;
class IZavLinkParam;
struct ExpressionFrameData;

enum class TextFormatType : int32_t { None = 0, Color = 1, Face = 2, Icon = 3, Link = 4, ColorClose = 5 };

// The parameters of one layout.
struct RTIParam {
  std::string Content;
  TextPivotType PivotType = TextPivotType::Center;
  int32_t FontSize = 22;
  bool RichText = true;
  int32_t IconSize = 24;
  int32_t TextSpaceY = 0;
  int32_t OneLineWidth = 0;
  bool m_shadowEffect = false;
  bool m_outlineEffect = false;
  bool m_raycastTarget = false;
  engine::Color EffColor = engine::colors::Black;
  engine::Color TextColor = engine::colors::Black;

  RTIParam() = default;
  explicit RTIParam(std::string content) : Content(std::move(content)) {}
  RTIParam(std::string content, TextPivotType pivotType, int32_t fontSize, int32_t iconSize)
      : Content(std::move(content)), PivotType(pivotType), FontSize(fontSize), IconSize(iconSize) {}
  void SetColor(const engine::Color& color) { TextColor = color; }
  // A line narrower than one character or icon could never hold it.
  void CheckValidWidth();
};

// One parsed run of the markup.
struct TextGrammarData {
  TextFormatType type = TextFormatType::None;
  std::string formatString;  // colour value, whole bracket tag (face, link) or sprite name (icon)
  std::string text;
  std::any parmValue;  // a link's extra data
};

struct TextElemData {
  TextFormatType type = TextFormatType::None;
  engine::ui::RectTransform* rect = nullptr;
};

struct TextRowData {
  int32_t rowWidth = 0;
  int32_t rowHeight = 0;
  std::vector<TextElemData> listElemData;
  void AddElem(TextFormatType type, engine::ui::RectTransform* rect) { listElemData.push_back({type, rect}); }
  const TextElemData& GetElem(size_t index) const { return listElemData.at(index); }
  size_t Count() const { return listElemData.size(); }
  void SetHeight(int32_t height, int32_t spaceY) { rowHeight = std::max(rowHeight, height + spaceY); }
};

// One running face.
struct ExpressionRunData {
  lumo::Ref<ZavImage> m_img;
  int m_frameIdx = 0;
  const ExpressionFrameData* m_frameData = nullptr;
  void Init(ZavImage& img, const ExpressionFrameData& frameData);
  void NextFrame();
};

class RichTextItem : public engine::Component {
 public:
  static constexpr float EXPRESSION_FRAME_STRIDE_TIME = 0.15f;
  static constexpr const char* colorStart = "<color=";
  static constexpr const char* colorClose = "</color>";

  // Authored settings.
  std::shared_ptr<engine::Font> m_font;
  int32_t m_fontSize = 22;
  bool m_richText = true;
  engine::Color m_fontColor = engine::colors::White;
  int32_t m_iconSize = 24;
  TextPivotType m_textPivotType = TextPivotType::Center;
  int32_t m_textSpaceY = 0;
  int32_t m_oneLineWidth = 0;
  bool m_shadowEffect = false;
  bool m_outlineEffect = false;
  bool m_raycastTarget = false;
  engine::Color m_effColor = engine::colors::Black;
  engine::Vec2 IconOffset{0, 0};

  void UpdateLabel(const std::string& content);
  void UpdateLabel(RTIParam param, bool bUseTemplateData);
  // Lays marked-up content (icons, colours) out in place of a plain label: the label's size, colour and width
  // wrap the runs, and the label itself is emptied.
  static void ShowOnLabel(engine::ui::Text& label, const std::string& content,
                          TextPivotType pivot = TextPivotType::Center);
  void UpdateExData(std::any parmValue) { m_exData = std::move(parmValue); }
  void UpdateFrameStrideTime(float time);

  // The runs of a marked-up text, as the layout sees them.
  std::vector<TextGrammarData> ParseText(const std::string& content) const;

  engine::ui::RectTransform& RectTrans();
  engine::Vec2 Size() { return RectTrans().Size(); }
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  int32_t ContentRowNum() const { return m_contentRowNum; }
  const RTIParam& Param() const { return m_rtParam; }
  const std::vector<TextRowData>& Rows() const { return m_rows; }
  size_t RunningFaceCount() const { return m_listExpRunData.size(); }

 protected:
  void LateUpdate() override;

 private:
  struct Spares;
  struct LinkRun;
  void CreateElement(const std::vector<TextGrammarData>& runs);
  void LayoutText(const TextGrammarData& run, Spares& spares);
  void LayoutLink(const TextGrammarData& run, Spares& spares);
  void LayoutImage(const TextGrammarData& run, Spares& spares, size_t& faceIndex);
  void NewRow() { m_rows.emplace_back(); }
  bool Overflows(float extra) const;
  void ShowText(const std::string& buffer, float w, const TextGrammarData& run, Spares& spares);
  void ShowLinkText(const std::string& buffer, float w, const LinkRun& link, Spares& spares);
  void AddLabelToRow(engine::ui::RectTransform& rect, TextFormatType type, float w);
  ZavText& TakeLabel(Spares& spares);
  ZavLinkText& TakeLink(Spares& spares);
  ZavImage& TakeIcon(Spares& spares);
  void SetupLabel(ZavText& label, bool applyTextSettings);
  void ApplyEffects(engine::Node& node);
  engine::Node& MakeChild(const char* name);
  void AdjustElement();
  engine::Font& ActiveFont() const;

  float m_runTime = 0;
  RTIParam m_rtParam;
  std::vector<lumo::Ref<ZavText>> m_listLabel;
  std::vector<lumo::Ref<ZavImage>> m_listIcon;
  std::vector<lumo::Ref<ZavLinkText>> m_listLink;
  std::vector<ExpressionRunData> m_listExpRunData;
  bool m_isResetFrameStrideTime = false;
  float m_newFrameStrideTime = 0.06f;
  std::any m_exData;
  lumo::Ref<engine::ui::RectTransform> m_rectTrans;
  int32_t m_contentRowNum = 0;
  std::vector<TextRowData> m_rows;
};

}  // namespace LumoGame
