#pragma once

// One attribute row of a mount's or wing's wake-up node: the gain over the previous node, lit once the player has
// reached the node.

#include <array>
#include <cstdint>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class NodeItemProperty : public UIWindowWidget {
 public:
  static constexpr const char* kName = "NodeItemProperty";

  // `lastImpact` is the previous node's record of the attribute, or null for the first node.
  void RefreshProperty(const ResDef::ResAttrImpactData& impact, const ResDef::ResAttrImpactData* lastImpact,
                       int32_t nodeLevel, bool isHorse);
  // As above, with the wake-up level the player has reached given.
  void RefreshProperty(const ResDef::ResAttrImpactData& impact, const ResDef::ResAttrImpactData* lastImpact,
                       int32_t nodeLevel, int32_t reachedLevel);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgProperty = nullptr;
  engine::ui::Text* m_textPropertyName = nullptr;
  engine::ui::Text* m_textPropertyValue = nullptr;
  std::array<const char*, 2> m_propertyBgImgs{"zq_dw_hui", "zq_dw_liang"};
};

// The mount's and the wing's reached wake-up levels.
int32_t GetHorseWakeUpLv();
int32_t GetWingWakeUpLv();

}  // namespace LumoGame
