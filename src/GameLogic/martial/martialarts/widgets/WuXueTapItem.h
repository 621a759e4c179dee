#pragma once

// One type tab of the martial-arts page: its label, its own image that shows whether it is the chosen tab, and a
// red point while something of its type can be learnt, raised or slotted.

#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class WuXueTapItem : public UIEventItem<WuXueTapItem> {
 public:
  static constexpr const char* kName = "WuXueTapItem";

  void ShowTap(WuXueConfigType type);
  void SetTapRed(WuXueConfigType type);
  void RefreshTap(WuXueConfigType selected);
  // The tab was chosen: the type's level-up hint is seen, so its red point is checked again.
  void OnClick(WuXueConfigType type);
  WuXueConfigType GeType() const { return m_wuXueConfigType; }

 protected:
  void ScriptGenerator() override;

 private:
  WuXueConfigType m_wuXueConfigType = WuXueConfigType::GongFa;
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_itemActive = nullptr;
  engine::ui::Image* m_imgTab = nullptr;
};

}  // namespace LumoGame
