#pragma once

// A tick row of the multiple-choice dialog: a name in its grade's colour and a tick that reports itself to the
// open `CommonChooseUI`.

#include "Engine/render/Color.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

class ChooseItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChooseItem";

  void Init(const std::string& name, int32_t index);
  void Init(const std::string& name, const engine::Color& colour, int32_t index);
  void Init(const std::string& name, int32_t index, int32_t type);
  void Init(const std::string& name, const engine::Color& colour, int32_t index, int32_t type);
  void RefreshChoose(bool state);
  bool IsChosen() const { return m_curChooseState; }
  int32_t Index() const { return m_index; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickGou();

  engine::ui::Image* m_imgGou = nullptr;
  engine::ui::Text* m_textName = nullptr;
  int32_t m_index = 0;
  bool m_curChooseState = false;
  int32_t m_chooseType = 0;
};

}  // namespace LumoGame
