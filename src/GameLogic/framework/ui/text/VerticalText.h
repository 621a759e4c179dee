#pragma once

// Lays the text on its node out in vertical columns: each character is stepped down (or up) by the text
// spacing, and a column ends at a line break or at the bottom of the rectangle. Columns run left to right or
// right to left, placed by the text's own alignment.

#include <cstdint>
#include <vector>

#include "Engine/render/TextAnchor.h"
#include "Engine/ui/Graphic.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class HorizontalAlignment : int32_t { LeftToRight = 0, RightToLeft = 1 };
enum class VerticalAlignment : int32_t { UpperToLower = 0, LowerToUpper = 1 };
enum class HorizontalAnchor : int32_t { Left = 0, Center = 1, Right = 2 };
enum class VerticalAnchor : int32_t { Top = 0, Middle = 1, Bottom = 2 };

// One column: the indices of its characters, top to bottom.
struct ZavLineInfo {
  float width = 0;
  std::vector<size_t> charIdxs;
};

class VerticalText : public engine::ui::BaseMeshEffect {
 public:
  // The step between characters, in font sizes.
  float textSpacing = 1;
  HorizontalAlignment hAlign = HorizontalAlignment::LeftToRight;
  VerticalAlignment vAlign = VerticalAlignment::UpperToLower;

  void ModifyMesh(engine::ui::UiMesh& mesh) override;

  static HorizontalAnchor GetHorizontalAlignment(engine::TextAnchor ta);
  static VerticalAnchor GetVerticalAlignment(engine::TextAnchor ta);
  const std::vector<ZavLineInfo>& Lines() const { return zavLines; }

 private:
  // The quads each character drew: spaces and line breaks draw none, bold characters two.
  struct CharQuads {
    size_t firstVertex = 0;
    size_t quadCount = 0;
  };

  void GetStartOffset(const engine::ui::Text& text);
  void GetLines(const engine::ui::Text& text);
  void MapQuads(const engine::ui::Text& text);
  void TransformVert(engine::ui::UiMesh& mesh, const engine::ui::Text& text, size_t charIdx, size_t x, size_t xCount,
                     size_t y, size_t yCount);
  float TargetX(size_t x, size_t xCount) const;
  float TargetY(size_t y, size_t yCount) const;

  float fontSize = 0;
  engine::Rect fontRect{};
  std::vector<ZavLineInfo> zavLines;
  std::vector<CharQuads> m_charQuads;
  float spacingX = 0, spacingY = 0;
  float startOffsetX = 0, startOffsetY = 0;
  HorizontalAnchor hAnchor = HorizontalAnchor::Left;
  VerticalAnchor vAnchor = VerticalAnchor::Top;
};

}  // namespace LumoGame
