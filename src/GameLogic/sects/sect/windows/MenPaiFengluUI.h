/*
 * Declares the salary window and the small widget used for each reward slot. The window does the
 * lookups and hands over finished values through SetIcon and SetNum, so a slot knows nothing of
 * config or salary state. ScriptGenerator must have bound the controls and created the slots
 * before RefreshUI runs.
 */
#pragma once

// The salary window: the office's daily rewards and the button that collects them once a day.

#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MenPaiFengluUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiFengluUIItem";

  void SetIcon(const std::string& sprite);
  void SetNum(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class MenPaiFengluUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiFengluUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshUI();
  void OnClickGetBtn();

  engine::Node* m_goGetRed = nullptr;
  engine::ui::Text* m_textOffice = nullptr;
  // Entry i shows reward row i, in the order ScriptGenerator added the slots.
  std::vector<MenPaiFengluUIItem*> m_items;
};

}  // namespace LumoGame
