/*
 * Declares the overview window and its row widget. The window hides its row template, fills
 * m_items from the division config in OnCreate and hands each row its division through SetData.
 */
#pragma once

// The division overview: every division with its badge, name and the score or ranks it takes.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/RandomSkillPvp.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PvpDuaWeiItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpDuaWeiItem";

  void SetData(const ResDef::PvpDivisionConfig& division);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgDuanwei = nullptr;
  engine::ui::Text* m_textDuanwei = nullptr;
  // Score range, or minimum score with a place or span of places, worded according to the
  // division's rank bounds.
  engine::ui::Text* m_textDesc = nullptr;
};

class PvpDuaWeiUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpDuaWeiUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDuanWeiInfo = nullptr;
  // Filled once, when the window is created.
  std::vector<PvpDuaWeiItem*> m_items;
};

}  // namespace LumoGame
