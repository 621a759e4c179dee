#pragma once

// The spirit root's window: the spirit pool's level, its spirit energy and five elements, the power the spirit
// root's souls give, and each of those souls with what its fed essences give and its use against the limit the
// pool's level sets, fed one essence per tap or all at once. The role page's More list opens it.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct SoulBaseConfig;
}

namespace LumoGame {

class HorseSoulList;
class UILoopItemWidget;

// The rows are the mount's soul rows, which read a soul's use and limit whatever its owner.
class LingGenUI : public UIWindowTpl<LingGenUI> {
 public:
  static constexpr const char* kName = "LingGenUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  static void Show();
  // The power the spirit root's souls give: their fed essences' attributes scored as the fight value scores them.
  static uint32_t SoulsFight();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Refresh();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnClickItem(UILoopItemWidget& item);
  void OnClickUpAll();

  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textLingQi = nullptr;
  engine::ui::Text* m_textElements = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_itemSoul = nullptr;
  HorseSoulList* m_loopListViewWidget = nullptr;
  std::vector<const ResDef::SoulBaseConfig*> m_dataCache;
};

}  // namespace LumoGame
