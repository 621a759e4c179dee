#pragma once

// The general confirmation dialog: a title, a rich-text body, one to three buttons dressed from the request,
// and a do-not-ask-again toggle. Opened by `ConfirmUIContrller` on `IConfirmUI.ShowTipTitleConfirmUI`.

#include <array>

#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Outline;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class RichTextItem;

class ButtonTipTitleConfirmUI : public UIWindow {
 public:
  static constexpr const char* kName = "ButtonTipTitleConfirmUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(const ButtonTipTitleConfirmUIParam& param);
  void OnClickButton(int32_t index);

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  // One button of the grid with the parts the request dresses.
  struct ConfirmButton {
    engine::Node* root = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Outline* labelOutline = nullptr;
    engine::ui::Text* tip = nullptr;
    engine::ui::Image* costIcon = nullptr;
    engine::ui::Image* extraImg = nullptr;
    engine::ui::Text* extraText = nullptr;
  };
  void BindButton(size_t index, engine::Node& root);
  void DressButton(size_t index);
  void ShowBody();
  RichTextItem& BodyRichText();
  void PlaceBodyRows(RichTextItem& rich);

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_richTextContent = nullptr;
  engine::Node* m_goSkipNode = nullptr;
  engine::Node* m_skipTip = nullptr;
  engine::ui::Text* m_skipText = nullptr;
  engine::ui::Toggle* m_toggleSkip = nullptr;
  std::array<ConfirmButton, 3> m_buttons;
  ButtonTipTitleConfirmUIParam m_param;
};

}  // namespace LumoGame
