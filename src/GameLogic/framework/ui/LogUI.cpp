/*
 * Wires the close button, fills the window's text and formats error reports, which `ErrorText`
 * builds as a string that `Init` can show.
 */
#include "GameLogic/framework/ui/LogUI.h"

#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"

namespace LumoGame {
namespace {

// The developer console's text of the error report: what went wrong, then where.
constexpr int32_t kErrorReportText = 21400039;

}  // namespace

void LogUI::ScriptGenerator() { OnClick("m_btnClose", &LogUI::Close); }

void LogUI::Init(const std::string& text) {
  auto texts = gameObject()->GetComponentsInChildren<engine::ui::Text>();
  // `front()` on an empty list would be undefined, so a window without texts is left as it is.
  if (texts.empty()) return;
  texts.front()->SetText(text);
  if (auto* rect = texts.front()->GetNode().GetComponent<engine::ui::RectTransform>()) {
    // Measured after `SetText`, so the height belongs to the new text.
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, texts.front()->PreferredHeight());
  }
}

std::string LogUI::ErrorText(std::string_view message, std::string_view stack) {
  return TextConfigMgr::Instance().GetText(
      kErrorReportText, {lumo::FormatArg(std::string(message)), lumo::FormatArg(std::string(stack))});
}

}  // namespace LumoGame
