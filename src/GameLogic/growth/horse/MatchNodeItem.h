#pragma once

// A node of the mount's or the wing's awakening chart: placed at its row's position, lit once the owner's
// awakening level reaches it, joined to the next node by a line and labelled with what its level adds.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
namespace ResDef {
struct HorseWakeUpDisplayConfig;
struct ResAttrImpactData;
struct WingWakeUpDisplayConfig;
}  // namespace ResDef

namespace LumoGame {

class NodeItemProperty;

enum class MatchNodeType : int32_t { None = 0, Horse = 1, Wing = 2 };

class MatchNodeItem : public UIWindowWidget {
 public:
  void RefreshNodeWithHorse(const ResDef::HorseWakeUpDisplayConfig* cfg,
                            const ResDef::HorseWakeUpDisplayConfig* nextCfg);
  void RefreshNodeWithWing(const ResDef::WingWakeUpDisplayConfig* cfg, const ResDef::WingWakeUpDisplayConfig* nextCfg);
  // The first entry of that type in the owner's awake row of the level; null without one.
  static const ResDef::ResAttrImpactData* GetAttrImpactData(MatchNodeType nodeType, uint32_t awakeLevel,
                                                            int16_t dataType);

 protected:
  void ScriptGenerator() override;

 private:
  // The node's row as the steps need it, whichever owner it has.
  struct NodeRow {
    uint32_t awakeLevel = 0;
    float x = 0;
    float y = 0;
  };
  template <class Row>
  static NodeRow RowOf(const Row& row) {
    return {row.AwakeLevel, row.DisplayX, row.DisplayY};
  }
  void Refresh(MatchNodeType type, NodeRow row, const NodeRow* next);
  bool IsReached(uint32_t awakeLevel) const;
  void RefreshLine(const NodeRow& row, const NodeRow* next, bool reached);
  void RefreshAttrs(const NodeRow& row);

  engine::ui::Image* m_imgLine = nullptr;
  engine::ui::Image* m_imgNodeBg = nullptr;
  engine::ui::Image* m_imgActive = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_tfPropertyRoot = nullptr;
  engine::Node* m_itemProperty = nullptr;
  engine::ui::RectTransform* m_imgRect = nullptr;
  std::array<const char*, 2> m_lineImgs{"zq_gx_hui", "zq_gx_liang"};
  std::array<const char*, 2> m_nodeImgForHorse{"zq_tb_hui", "zq_tb_liang"};
  std::array<const char*, 2> m_nodeImgsForWing{"cb_tb_hui", "cb_tb_liang"};
  MatchNodeType m_currentType = MatchNodeType::None;
  const ResDef::HorseWakeUpDisplayConfig* m_horseCfg = nullptr;
  const ResDef::HorseWakeUpDisplayConfig* m_nextHorseCfg = nullptr;
  const ResDef::WingWakeUpDisplayConfig* m_wingCfg = nullptr;
  const ResDef::WingWakeUpDisplayConfig* m_nextWingCfg = nullptr;
  std::vector<NodeItemProperty*> m_properties;
};

}  // namespace LumoGame
