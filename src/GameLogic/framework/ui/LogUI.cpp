#include "GameLogic/framework/ui/LogUI.h"

#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Support/Format.h"

namespace LumoGame {

void LogUI::ScriptGenerator() { OnClick("m_btnClose", &LogUI::Close); }

void LogUI::Init(const std::string& text) {
  auto texts = gameObject()->GetComponentsInChildren<engine::ui::Text>();
  if (texts.empty()) return;
  texts.front()->SetText(text);
  if (auto* rect = texts.front()->GetNode().GetComponent<engine::ui::RectTransform>()) {
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, texts.front()->PreferredHeight());
  }
}

std::string LogUI::ErrorText(std::string_view message, std::string_view stack) {
  return lumo::Format("客户端报错，请截图发群 \n#内容#：---{0} \n#位置#：---{1}", message, stack);
}

}  // namespace LumoGame
