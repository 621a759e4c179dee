/*
 * Draws one attribute of a wake-up node as a background, a name and a gain. The form with isHorse
 * looks up the reached level of the horse or the wing and passes it to the form that does the
 * drawing, so both give the same row for the same level.
 */
#include "GameLogic/framework/player/property/NodeItemProperty.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/res/SharedSub.h"
#include "Support/Format.h"

namespace LumoGame {

int32_t GetHorseWakeUpLv() { return static_cast<int32_t>(HorseSys::Instance().GetDataMgr().GetHorseWakeUpLv()); }

int32_t GetWingWakeUpLv() { return static_cast<int32_t>(WingDataMgr::Instance().CurWingWakeUpLv()); }

void NodeItemProperty::ScriptGenerator() {
  Bind(m_imgProperty, "m_imgProperty");
  Bind(m_textPropertyName, "m_imgProperty/m_textPropertyName");
  Bind(m_textPropertyValue, "m_imgProperty/m_textPropertyValue");
}

void NodeItemProperty::RefreshProperty(const ResDef::ResAttrImpactData& impact,
                                       const ResDef::ResAttrImpactData* lastImpact, int32_t nodeLevel, bool isHorse) {
  RefreshProperty(impact, lastImpact, nodeLevel, isHorse ? GetHorseWakeUpLv() : GetWingWakeUpLv());
}

// The overloads differ only in the last parameter: a bool picks the horse or wing lookup, an
// int32_t picks this one. Keep a level typed as int32_t when passing it.
void NodeItemProperty::RefreshProperty(const ResDef::ResAttrImpactData& impact,
                                       const ResDef::ResAttrImpactData* lastImpact, int32_t nodeLevel,
                                       int32_t reachedLevel) {
  // Reaching the node's own level is enough to light it: for node level 4, a reached level of 3
  // picks image 0 and 4 picks image 1.
  UICommonCfg::SetSprite(*m_imgProperty, m_propertyBgImgs[reachedLevel < nodeLevel ? 0 : 1]);
  // Built only to get the attribute's display name.
  const EquipProTipItemParam param(&impact, nullptr, false, 0, false, false, false);
  // With 150 here and 100 on the previous node the row reads "+50"; without a previous record it
  // reads "+150".
  const float value = lastImpact != nullptr ? impact.Value - lastImpact->Value : impact.Value;
  m_textPropertyName->SetText(param.m_proName);
  m_textPropertyValue->SetText(lumo::Format("+{0}", value));
  // A node that adds nothing to this attribute, or lowers it, hides the row.
  gameObject()->SetActive(value > 0);
}

}  // namespace LumoGame
