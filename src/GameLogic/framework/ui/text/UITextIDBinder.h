#pragma once

// Fills the engine text on its node from the boot text table by an id, for screens that show before the game's
// own text table is read.

#include <cstdint>

#include "Engine/scene/Component.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class TextIDBinderResultType : int32_t { Succ = 0, NoLabel = 1, NoID = 2, Zero = 3 };

class UITextIDBinder : public engine::Component {
 public:
  int32_t TextID() const { return m_textID; }
  // Sets the id and binds the label again.
  TextIDBinderResultType SetTextID(int32_t textId);
  // A missing text shows "id:N" on the label, so that it is seen on screen.
  TextIDBinderResultType UpdateBindLabel();
  TextIDBinderResultType LastResult() const { return m_result; }

 protected:
  void Awake() override;

 private:
  engine::ui::Text* m_labelBind = nullptr;
  bool m_labelLooked = false;
  int32_t m_textID = 0;
  TextIDBinderResultType m_result = TextIDBinderResultType::Zero;
};

}  // namespace LumoGame
