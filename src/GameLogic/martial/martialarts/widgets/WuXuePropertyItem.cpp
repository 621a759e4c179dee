#include "GameLogic/martial/martialarts/widgets/WuXuePropertyItem.h"

#include "Engine/ui/Text.h"

namespace LumoGame {

void WuXuePropertyItem::ScriptGenerator() {
  // The line is the text of the widget's own node.
  m_textProVal = gameObject()->GetComponent<engine::ui::Text>();
  if (m_textProVal == nullptr) throw UIBindError("WuXuePropertyItem: no Text on the widget's own node");
}

void WuXuePropertyItem::ShowProperty(const std::string& text) { m_textProVal->SetText(text); }

}  // namespace LumoGame
