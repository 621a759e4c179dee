#pragma once

// The common window frame: a title and a close button. Windows put it on their frame node and set the title by
// text id; the close button runs the actions they add.

#include <functional>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace LumoGame {

class CommBGWidget : public UIWindowWidget {
 public:
  void BindTitle(int32_t textId);
  void BindCloseAction(std::function<void()> action);

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickClose();

  engine::ui::Text* m_textTitle = nullptr;
  std::vector<std::function<void()>> m_closeActions;
};

}  // namespace LumoGame
