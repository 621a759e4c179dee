/*
 * Writes an attribute's name and value as one string into a single text, finding the name by the
 * attribute's type.
 */
#include "GameLogic/martial/martialarts/widgets/JueJiGroupItem.h"

#include "Engine/ui/Text.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "Support/Format.h"

namespace LumoGame {

void JueJiGroupItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

void JueJiGroupItem::RefreshData(int32_t attrType, float value) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrType);
  if (def == nullptr) return;
  // The value is formatted unscaled and gets no percent sign.
  m_textValue->SetText(def->AttrName + " +" + lumo::FormatValue(value, ""));
}

}  // namespace LumoGame
