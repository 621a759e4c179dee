/*
 * Turns an attribute bonus into text, for its own line and, through the static ValueText, for the
 * detail window.
 */
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"

#include <cmath>

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {
// Percentages are stored as fractions, so 0.12 is scaled to 12 before formatting.
std::string Percent(float value) { return lumo::FormatValue(value * 100.0f, "") + "%"; }
}  // namespace

void GongFaPropertyItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textValue, "m_textValue");
}

// The attribute's percent flag is checked first and wins over the bonus's own add type.
std::string GongFaPropertyItem::ValueText(const ResDef::ResAttrImpactData& impact) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
  if (def != nullptr && def->IsShowPercent == 1) return Percent(impact.Value);
  if (impact.AddType == static_cast<uint8_t>(ResDef::ActorAttrAddType::ABSOLUTE_VAL)) {
    // Rounds down, not toward zero: 35.9 gives 35, but -2.5 gives -3.
    return std::to_string(static_cast<int64_t>(std::floor(impact.Value)));
  }
  return Percent(impact.Value);
}

void GongFaPropertyItem::Show(const ResDef::ResAttrImpactData& impact) {
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
  // An unknown attribute still shows its value, with an empty name.
  const std::string name = def != nullptr ? def->AttrName : std::string();
  m_textValue->SetText(G::R(ResDef::TextDefine::ID_LABEL_WUXUE_XINFAATTRTIP, name, ValueText(impact)));
  m_imgIcon->GetNode().SetActive(false);
}

}  // namespace LumoGame
