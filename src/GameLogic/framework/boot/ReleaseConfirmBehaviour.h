#pragma once

// The start-up screen's two confirm dialogs: a question or a failure with confirm and cancel, and the
// program-update question with confirm and help, which stays open after either button.

#include <functional>
#include <string>

#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class ReleaseConfirmBehaviour : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Awake() override;
  void ShowConfirm(const std::string& content, bool showCancel, Action confirmAction, Action cancelAction);
  void ConfirmOnClick();
  void CancelOnClick();
  bool IsShown() const;
  std::string Content() const;

 private:
  lumo::Ref<engine::ui::Text> m_titleText;
  lumo::Ref<engine::ui::Text> m_contentText;
  lumo::Ref<engine::Node> m_goCancelBtn;
  Action m_confirmAction;
  Action m_cancelAction;
};

class ReleaseConfirmBehaviourIos : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Awake() override;
  void ShowConfirm(const std::string& content, Action confirmAction, Action helpAction);
  void ConfirmOnClick();
  void HelpOnClick();

 private:
  lumo::Ref<engine::ui::Text> m_titleText;
  lumo::Ref<engine::ui::Text> m_contentText;
  Action m_confirmAction;
  Action m_helpAction;
};

// Binds a node's text by path; none when the node or its text is missing.
engine::ui::Text* FindText(engine::Node& root, std::string_view path);
// Binds a label to a start-up text (a text the table lacks empties it); nothing when the label is missing.
void SetStartupLabel(engine::Node& root, std::string_view path, uint32_t textId);

}  // namespace LumoGame
