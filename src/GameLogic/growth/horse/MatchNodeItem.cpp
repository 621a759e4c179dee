/*
 * Draws one node of the mount or wing awakening path: its icon, the line to the next node and the
 * attributes of its level. The two public refresh methods reduce their table rows to a NodeRow and
 * meet in Refresh, so the drawing code is shared. Refresh records the type first, because
 * IsReached and RefreshAttrs pick their data by it. ScriptGenerator has to bind the nodes before
 * any refresh.
 */
#include "GameLogic/growth/horse/MatchNodeItem.h"

#include <cmath>
#include <numbers>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/player/property/NodeItemProperty.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"

namespace LumoGame {

namespace {

constexpr float kLitThickness = 44;
constexpr float kDimThickness = 10;

template <class Row>
const std::array<ResDef::ResAttrImpactData, 4>* AttrsOf(const Row* row) {
  return row == nullptr ? nullptr : &row->AttrList;
}

// The one place that maps a type to its awakening table; a type other than mount or wing has no
// attributes.
const std::array<ResDef::ResAttrImpactData, 4>* AwakeAttrs(MatchNodeType type, uint32_t level) {
  if (type == MatchNodeType::Horse) return AttrsOf(HorseCfgMgr::Instance().GetHorseWakeUpCfg(level));
  if (type == MatchNodeType::Wing) return AttrsOf(WingCfgMgr::Instance().GetWingWakeUpCfg(level));
  return nullptr;
}

}  // namespace

void MatchNodeItem::ScriptGenerator() {
  Bind(m_imgLine, "m_imgLine");
  Bind(m_imgNodeBg, "m_imgNodeBg");
  Bind(m_imgActive, "m_imgNodeBg/m_imgActive");
  Bind(m_imgIcon, "m_imgNodeBg/m_imgIcon");
  Bind(m_tfPropertyRoot, "m_tfPropertyRoot");
  Bind(m_itemProperty, "m_tfPropertyRoot/m_itemProperty");
  // Taken from the bound line image, so it has to follow that Bind.
  m_imgRect = &engine::ui::RectTransform::Of(m_imgLine->GetNode());
  // The item is only the prototype that RefreshAttrs hands to AdjustIconNum, so it stays hidden
  // itself.
  m_itemProperty->SetActive(false);
}

const ResDef::ResAttrImpactData* MatchNodeItem::GetAttrImpactData(MatchNodeType nodeType, uint32_t awakeLevel,
                                                                  int16_t dataType) {
  const auto* attrs = AwakeAttrs(nodeType, awakeLevel);
  if (attrs == nullptr) return nullptr;
  for (const ResDef::ResAttrImpactData& entry : *attrs) {
    // The first entry of the type wins; null means that the level has no row or does not give this
    // attribute.
    if (entry.DataType == dataType) return &entry;
  }
  return nullptr;
}

void MatchNodeItem::RefreshNodeWithHorse(const ResDef::HorseWakeUpDisplayConfig* cfg,
                                         const ResDef::HorseWakeUpDisplayConfig* nextCfg) {
  m_horseCfg = cfg;
  m_nextHorseCfg = nextCfg;
  // Without a row the node keeps what it last showed, although the stored rows have already
  // changed.
  if (cfg == nullptr) return;
  // The empty NodeRow is only a filler: Refresh receives null instead of its address when there is
  // no next node.
  const NodeRow next = nextCfg == nullptr ? NodeRow{} : RowOf(*nextCfg);
  Refresh(MatchNodeType::Horse, RowOf(*cfg), nextCfg == nullptr ? nullptr : &next);
}

void MatchNodeItem::RefreshNodeWithWing(const ResDef::WingWakeUpDisplayConfig* cfg,
                                        const ResDef::WingWakeUpDisplayConfig* nextCfg) {
  m_wingCfg = cfg;
  m_nextWingCfg = nextCfg;
  if (cfg == nullptr) return;
  const NodeRow next = nextCfg == nullptr ? NodeRow{} : RowOf(*nextCfg);
  Refresh(MatchNodeType::Wing, RowOf(*cfg), nextCfg == nullptr ? nullptr : &next);
}

bool MatchNodeItem::IsReached(uint32_t awakeLevel) const {
  // Reads m_currentType, so the type must be set before this is asked.
  const uint32_t reached = m_currentType == MatchNodeType::Horse ? HorseSys::Instance().GetDataMgr().GetHorseWakeUpLv()
                                                                 : WingDataMgr::Instance().CurWingWakeUpLv();
  return reached >= awakeLevel;
}

void MatchNodeItem::Refresh(MatchNodeType type, NodeRow row, const NodeRow* next) {
  m_currentType = type;
  const bool reached = IsReached(row.awakeLevel);
  m_imgActive->GetNode().SetActive(reached);
  const auto& icons = type == MatchNodeType::Wing ? m_nodeImgsForWing : m_nodeImgForHorse;
  // Index 1 holds the reached picture and index 0 the other, for icons and lines alike.
  UICommonCfg::SetSprite(*m_imgIcon, icons[reached ? 1 : 0]);
  UICommonCfg::SetSprite(*m_imgLine, m_lineImgs[reached ? 1 : 0]);
  rectTransform()->SetAnchoredPosition({row.x, row.y});
  RefreshLine(row, next, reached);
  RefreshAttrs(row);
}

void MatchNodeItem::RefreshLine(const NodeRow& row, const NodeRow* next, bool reached) {
  // The last node of the path has no next one and hides its line.
  m_imgLine->GetNode().SetActive(next != nullptr);
  if (next == nullptr) return;
  const float dx = next->x - row.x;
  const float dy = next->y - row.y;
  // For a next node 30 to the right and 40 up, the angle is about 53 degrees, the length 50 and
  // the middle (15, 20). Using atan2 keeps the direction right in every quadrant and copes with a
  // dx of 0.
  const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  m_imgRect->GetNode().GetTransform().SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, 0, degrees)));
  // The thickness depends on this node being reached, not the next one.
  m_imgRect->SetSizeDelta({std::sqrt(dx * dx + dy * dy), reached ? kLitThickness : kDimThickness});
  // The line is centred on its own middle, so it sits half-way to the next node.
  m_imgRect->SetAnchoredPosition({dx / 2, dy / 2});
}

void MatchNodeItem::RefreshAttrs(const NodeRow& row) {
  const auto* attrs = AwakeAttrs(m_currentType, row.awakeLevel);
  if (attrs == nullptr) return;
  std::vector<const ResDef::ResAttrImpactData*> shown;
  for (const ResDef::ResAttrImpactData& entry : *attrs) {
    // Empty slots are dropped first, so that property i and shown[i] stay in step below.
    if (entry.DataType != 0) shown.push_back(&entry);
  }
  AdjustIconNum(m_properties, shown.size(), &m_tfPropertyRoot->GetTransform(), m_itemProperty);
  const bool isHorse = m_currentType == MatchNodeType::Horse;
  for (size_t i = 0; i < m_properties.size(); ++i) {
    // The same attribute one awakening level earlier, for comparison; null when that level does
    // not give it.
    const auto* last = GetAttrImpactData(m_currentType, row.awakeLevel - 1, shown[i]->DataType);
    m_properties[i]->RefreshProperty(*shown[i], last, static_cast<int32_t>(row.awakeLevel), isHorse);
  }
}

}  // namespace LumoGame
