#pragma once

// Small pieces that several sect windows draw alike: a favour level's name in its two colours, the favour bar's
// numbers and one attribute bonus as a line.

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiNpcConfig;
struct MenPaiNpcHaoGanConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

// What a favour bar shows for an NPC's level and points.
struct HaoGanBar {
  const ResDef::MenPaiNpcHaoGanConfig* row = nullptr;  // the level's row; null without one
  uint32_t cur = 0;
  uint32_t max = 0;
  // The bar's share of its full width, the denominator 10 for a maximum of 0.
  float Ratio() const;
  std::string Numbers() const;
};

class MenPaiUIHelper {
 public:
  // The top level (NeedHaoGanDu 0) shows the level below's need twice; a top level without the row below shows
  // N/N with N the points held, so the bar still reads full.
  static HaoGanBar GetHaoGanBar(uint32_t npcId, uint32_t level, uint32_t value);
  // The name painted from the top colour down to the bottom one, left and right white.
  static void SetHaoGanName(engine::ui::Text& text, const std::string& name, const std::string& top,
                            const std::string& bottom);
  // "{0} +{1}": the attribute's name and its value, as a percentage when the attribute says so or is not flat.
  static std::string AttrLine(const ResDef::ResAttrImpactData& attr);
  // The bar's width from its full width; a value of 0 keeps a sliver of `minWidth`.
  static void SetBarWidth(engine::ui::RectTransform& bar, float fullWidth, float ratio, bool empty, float minWidth);
  static std::string PercentText(float value);
  // Draws a bar that has a level row: the heart, the level's name, the numbers and the width (a sliver of
  // `minWidth` for no points, when `minWidth` is above 0).
  static void DrawHaoGanBar(const HaoGanBar& bar, engine::ui::Image& heart, engine::ui::Text& name,
                            engine::ui::Text& numbers, engine::ui::RectTransform& fill, float fullWidth,
                            float minWidth);
  // A price as the currency's icon followed by the amount, drawn as rich text in place of the node's own text.
  static void SetPrice(engine::ui::Text& text, int32_t currencyType, uint32_t count);
  // The NPC's half-body picture on its officer plate, its name, title and story.
  static void FillNpcHeader(const ResDef::MenPaiNpcConfig& npc, engine::ui::Image& picture, engine::ui::Image& plate,
                            engine::ui::Text& name, engine::ui::Text& title, engine::ui::Text& desc);
};

}  // namespace LumoGame
