#pragma once

// The two-text attribute line of the equipment and growth windows: a name and its value. Percent values read as
// the value times 100 with two decimals.

#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Text;
}
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class EquipDesItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "EquipDesItem";

  void Init(const std::string& name, const std::string& value);
  void Init(const std::string& name, float value, bool showPercent, bool isIntType);
  // Nothing for null; an attribute without a row shows an empty name.
  void Init(const ResDef::ResAttrImpactData* impactData);
  void SetValuePos(float x, float y);

  // The value text of the float form.
  static std::string ValueText(float value, bool showPercent, bool isIntType);
  // A float in its shortest plain form.
  static std::string PlainNumber(float value);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

}  // namespace LumoGame
