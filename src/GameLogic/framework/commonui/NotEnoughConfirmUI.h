#pragma once

// A confirmation with the price on its confirm button and room in its body for a widget of the caller's.
// Opened by `ConfirmUIContrller` on `IShopUI.ShowNotEnoughConfirmUI`.

#include "GameLogic/framework/commonui/NotEnoughConfirmParam.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class NotEnoughConfirmUI : public UIWindow {
 public:
  static constexpr const char* kName = "NotEnoughConfirmUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void Init(const NotEnoughConfirmParam* param);
  void SetTitle(int32_t textId);
  void SetTitle(const std::string& title);
  void SetContent(int32_t textId);
  void SetContent(const std::string& content);
  engine::Transform* ExtraRoot() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickClose();
  void OnClickConfirm();

  engine::ui::Text* m_textContent = nullptr;
  engine::Node* m_tfExtra = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textConfirm = nullptr;
  engine::Node* m_tfSunshineNode = nullptr;
  std::function<void()> m_cancelCallback;
  std::function<void()> m_confirmCallback;
  bool m_closeWhenConfirm = true;
};

}  // namespace LumoGame
