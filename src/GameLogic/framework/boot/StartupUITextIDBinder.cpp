/*
 * Stores a text id and writes the matching start-up text to the label on the same node; Awake
 * binds again with whatever id is stored by then.
 */
#include "GameLogic/framework/boot/StartupUITextIDBinder.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"

namespace LumoGame {

TextIDBinderResultType StartupUITextIDBinder::SetLabel(int32_t textId) {
  m_textID = textId;
  return UpdateBindLabel();
}

TextIDBinderResultType StartupUITextIDBinder::UpdateBindLabel() {
  // The lookup runs once and a miss is remembered too, so a text component added later is not
  // noticed.
  if (!m_labelLooked) {
    m_labelLooked = true;
    m_labelBind = GetNode().GetComponent<engine::ui::Text>();
  }
  if (m_labelBind == nullptr) return TextIDBinderResultType::NoLabel;
  std::string text = StartupTextConfigMgr::Instance().GetText(static_cast<uint32_t>(m_textID));
  // A row that exists but is empty also reports NoID.
  if (text.empty()) {
    m_labelBind->SetText("");
    return TextIDBinderResultType::NoID;
  }
  m_labelBind->SetText(m_needNewline ? ReplaceNewlineEscapes(std::move(text)) : std::move(text));
  return TextIDBinderResultType::Succ;
}

}  // namespace LumoGame
