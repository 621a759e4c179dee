#pragma once

// One attribute line of an ultimate art's group: "Attack +120". A type without a definition leaves the line as it
// was.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace LumoGame {

class JueJiGroupItem : public UIEventItem<JueJiGroupItem> {
 public:
  static constexpr const char* kName = "JueJiGroupItem";

  void RefreshData(int32_t attrType, float value);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

}  // namespace LumoGame
