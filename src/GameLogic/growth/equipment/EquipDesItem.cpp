/*
 * Fills a name text and a value text. The string Init does the writing; the float Init formats
 * through ValueText first, and the modifier Init looks up the attribute's row and passes on to the
 * float one. ScriptGenerator binds both texts and must run before they are filled.
 */
#include "GameLogic/growth/equipment/EquipDesItem.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/SharedSub.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr uint8_t kAbsoluteVal = 1;

}  // namespace

void EquipDesItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

// The digits that the float holds: a share times 100 in single precision (0.3f * 100 is 30.000002f) reads 30.
std::string EquipDesItem::PlainNumber(float value) { return lumo::FormatValue(value, ""); }

std::string EquipDesItem::ValueText(float value, bool showPercent, bool isIntType) {
  // Percent wins over the integer flag, so 0.125 reads as 12.50 percent with either setting.
  if (showPercent) return lumo::Format("{0:P}", value);
  // Floors rather than truncates: 7.9 gives 7 and -0.5 gives -1.
  if (isIntType) return std::to_string(static_cast<int64_t>(std::floor(value)));
  return PlainNumber(value);
}

void EquipDesItem::Init(const std::string& name, const std::string& value) {
  m_textName->SetText(name);
  m_textValue->SetText(value);
}

void EquipDesItem::Init(const std::string& name, float value, bool showPercent, bool isIntType) {
  Init(name, ValueText(value, showPercent, isIntType));
}

void EquipDesItem::Init(const ResDef::ResAttrImpactData* impactData) {
  if (impactData == nullptr) return;
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impactData->DataType);
  // A modifier that is not absolute reads as a percentage whatever the row says; an absolute one
  // does so only when its row asks for it.
  const bool percent = impactData->AddType != kAbsoluteVal || (row != nullptr && row->IsShowPercent == 1);
  Init(row ? row->AttrName : "", impactData->Value, percent, true);
}

void EquipDesItem::SetValuePos(float x, float y) {
  if (auto* rect = m_textValue->GetNode().GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({x, y});
}

}  // namespace LumoGame
