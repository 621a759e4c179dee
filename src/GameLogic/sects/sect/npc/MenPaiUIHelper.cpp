/*
 * Turns sect NPC configuration and favour values into text, sprites and bar widths for the windows
 * that show them. GetHaoGanBar picks the row and the two numbers, and DrawHaoGanBar then feeds the
 * result through Ratio, Numbers, SetHaoGanName and SetBarWidth. The helpers keep no state between
 * calls, and a missing favour row travels as a null row that DrawHaoGanBar skips.
 */
#include "GameLogic/sects/sect/npc/MenPaiUIHelper.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "Support/Format.h"

namespace LumoGame {

// A maximum of 0 is replaced by 10, which avoids dividing by zero. 30 of 120 gives 0.25, and a
// value above the maximum is capped at 1.
float HaoGanBar::Ratio() const {
  const uint32_t denominator = max == 0 ? 10 : max;
  return std::min(1.0f, static_cast<float>(cur) / static_cast<float>(denominator));
}

// The value shown never exceeds a non-zero maximum, so 150 of 120 reads "120/120". With a maximum
// of 0 the value stays uncapped over 10.
std::string HaoGanBar::Numbers() const {
  return lumo::Format("{0}/{1}", std::min(cur, max == 0 ? cur : max), max == 0 ? 10 : max);
}

HaoGanBar MenPaiUIHelper::GetHaoGanBar(uint32_t npcId, uint32_t level, uint32_t value) {
  HaoGanBar bar;
  MenPaiCfgMgr& cfg = MenPaiCfgMgr::Instance();
  bar.row = cfg.GetHaoGanCfg(npcId, level);
  if (bar.row == nullptr) return bar;
  bar.max = bar.row->NeedHaoGanDu;
  bar.cur = value;
  // A row that needs 0 has no next step, so the bar is drawn full with the need of the level
  // below: if level 4 needs 300 and level 5 needs 0, level 5 shows 300/300. Without a row below,
  // the value serves as its own maximum.
  if (bar.max == 0) {
    const ResDef::MenPaiNpcHaoGanConfig* below = level == 0 ? nullptr : cfg.GetHaoGanCfg(npcId, level - 1);
    bar.max = below != nullptr ? below->NeedHaoGanDu : value;
    bar.cur = bar.max;
  }
  return bar;
}

void MenPaiUIHelper::SetHaoGanName(engine::ui::Text& text, const std::string& name, const std::string& top,
                                   const std::string& bottom) {
  text.SetText(name);
  text.SetColor(engine::colors::White);
  // Reuses the gradient already on the node, so repeated redraws do not stack components.
  auto& gradient = text.GetNode().GetOrAddComponent<engine::ui::Gradient>();
  gradient.SetTop(UICommonCfg::ParseColor(top));
  gradient.SetBottom(UICommonCfg::ParseColor(bottom));
}

std::string MenPaiUIHelper::PercentText(float value) {
  std::ostringstream out;
  // The classic locale keeps the decimal sign a point whatever the global locale is. Seven
  // significant digits without trailing zeros turn 0.125 into "12.5%".
  out.imbue(std::locale::classic());
  out.precision(7);
  out << value * 100;
  return out.str() + "%";
}

std::string MenPaiUIHelper::AttrLine(const ResDef::ResAttrImpactData& attr) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  // An AddType other than 1 is shown as a percentage even if the attribute has no definition.
  // Plain values are rounded down, so 12.9 reads "+12".
  const bool percent = (def != nullptr && def->IsShowPercent == 1) || attr.AddType != 1;
  const std::string value =
      percent ? PercentText(attr.Value) : std::to_string(static_cast<int64_t>(std::floor(attr.Value)));
  return lumo::Format("{0} +{1}", name, value);
}

void MenPaiUIHelper::SetBarWidth(engine::ui::RectTransform& bar, float fullWidth, float ratio, bool empty,
                                 float minWidth) {
  // The empty case uses minWidth as it stands, not as a share of the full width. Otherwise a ratio
  // of 0.25 on a width of 372 gives 93.
  const float width = empty ? minWidth : std::clamp(ratio, 0.0f, 1.0f) * fullWidth;
  bar.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}

void MenPaiUIHelper::DrawHaoGanBar(const HaoGanBar& bar, engine::ui::Image& heart, engine::ui::Text& name,
                                   engine::ui::Text& numbers, engine::ui::RectTransform& fill, float fullWidth,
                                   float minWidth) {
  if (bar.row == nullptr) return;
  UICommonCfg::SetSprite(heart, bar.row->Icon);
  SetHaoGanName(name, bar.row->HaoGanName, bar.row->TopColor, bar.row->BottomColor);
  numbers.SetText(bar.Numbers());
  // A minWidth of 0 turns the stub for empty bars off, so a value of 0 then gives a width of 0.
  SetBarWidth(fill, fullWidth, bar.Ratio(), minWidth > 0 && bar.cur == 0, minWidth);
}

void MenPaiUIHelper::SetPrice(engine::ui::Text& text, int32_t currencyType, uint32_t count) {
  RichTextItem::ShowOnLabel(text, UICommonCfg::GetCurrencyIconName(currencyType, true) + std::to_string(count));
}

void MenPaiUIHelper::FillNpcHeader(const ResDef::MenPaiNpcConfig& npc, engine::ui::Image& picture,
                                   engine::ui::Image& plate, engine::ui::Text& name, engine::ui::Text& title,
                                   engine::ui::Text& desc) {
  name.SetText(npc.Name);
  title.SetText(npc.Title);
  desc.SetText(npc.Desc);
  UICommonCfg::SetSprite(picture, npc.HalfBodyIcon);
  const std::string officer = UICommonCfg::GetOfficerBgRes(npc);
  // Without a plate resource for this NPC, the plate keeps the sprite it already has.
  if (!officer.empty()) UICommonCfg::SetSprite(plate, officer);
}

}  // namespace LumoGame
