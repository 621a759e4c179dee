#pragma once

// One attribute bonus of an inner art: the attribute's name and its value, as an amount or a percentage.

#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class GongFaPropertyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GongFaPropertyItem";

  void Show(const ResDef::ResAttrImpactData& impact);
  // The value as the line shows it: "12%" or "35".
  static std::string ValueText(const ResDef::ResAttrImpactData& impact);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

}  // namespace LumoGame
