#pragma once

// The icon of a move in a slot of the martial-arts page. The page's inner-force label, not one of the icon's
// own, shows what the move costs to cast.

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WuXueInfo;

class WuXueSelectEquipItem : public UIEventItem<WuXueSelectEquipItem> {
 public:
  static constexpr const char* kName = "WuXueSelectEquipItem";

  void Init(const WuXueInfo& info, engine::ui::Text& costText);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_imgNeiLi = nullptr;
  engine::ui::Text* m_textNeiLiNum = nullptr;
  engine::Node* m_goIsDianCang = nullptr;
};

}  // namespace LumoGame
