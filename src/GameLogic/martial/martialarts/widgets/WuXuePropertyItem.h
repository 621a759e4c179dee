#pragma once

// One line of a martial art's attributes: a text that its caller composes.

#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

class WuXuePropertyItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "WuXuePropertyItem";

  void ShowProperty(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textProVal = nullptr;
};

}  // namespace LumoGame
