#pragma once

// The gold pack that the shop shows in the body of the price confirmation.

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/Shop.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class ConfirmUIGoldItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ConfirmUIGoldItem";
  void UpdateUI(const ResDef::ShopGoldConfig& data);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_rectLayout = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
};

}  // namespace LumoGame
