#pragma once

// Fills the engine text on its node from the start-up text table by an id, for the start-up screens, which show
// before any content is mounted.

#include <cstdint>

#include "Engine/scene/Component.h"
#include "GameLogic/framework/ui/text/UITextIDBinder.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class StartupUITextIDBinder : public engine::Component {
 public:
  int32_t TextID() const { return m_textID; }
  // "\n" written as two characters in the table becomes a line break on the label.
  void SetNeedNewline(bool needNewline) { m_needNewline = needNewline; }
  // Stores the id and binds the label again.
  TextIDBinderResultType SetLabel(int32_t textId);
  // A text that the table lacks empties the label.
  TextIDBinderResultType UpdateBindLabel();

 protected:
  void Awake() override { UpdateBindLabel(); }

 private:
  engine::ui::Text* m_labelBind = nullptr;
  bool m_labelLooked = false;
  int32_t m_textID = 0;
  bool m_needNewline = false;
};

}  // namespace LumoGame
