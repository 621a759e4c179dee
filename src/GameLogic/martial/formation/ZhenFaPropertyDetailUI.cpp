/*
 * Fills two dialogs: one lists a held formation's current attributes and fight value, the other
 * shows a rules text chosen by number. The attribute dialog needs Init to give it a formation id;
 * after that each formation data change runs the same ShowList again. Rows are reused between
 * runs, so every run sets the visibility of each row it handles.
 */
#include "GameLogic/martial/formation/ZhenFaPropertyDetailUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kNearZero = 0.0001f;
constexpr float kEnglishValueX = 180;
constexpr float kEnglishValueY = 1;

// value x 100 rounded to 4 decimals with halves away from zero, then / 100.
float RoundedAttrValue(float value) {
  // Works in double so that scaling by a million costs no float precision. For 0.12345678:
  // 1234567.8 / 10 = 123456.78 rounds to 123457, then / 10000 gives 12.3457 and / 100 gives
  // 0.123457.
  return static_cast<float>(std::round(static_cast<double>(value) * 100 * 10000) / 10000 / 100);
}

}  // namespace

// ---- ZhenFaPropertyDetailUI ----

void ZhenFaPropertyDetailUI::ScriptGenerator() {
  Bind(m_textPower, "m_textPower");
  Bind(m_rectContent, "panel/m_scrollView/m_rectContent");
  Bind(m_itemProperty, "m_goTemplates/m_itemProperty");
  OnClick("panel/m_btnClose", &ZhenFaPropertyDetailUI::Close);
}

void ZhenFaPropertyDetailUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaPropertyDetailUI::ShowList);
}

void ZhenFaPropertyDetailUI::Init(uint32_t zhenFaId) {
  m_zhenFaId = zhenFaId;
  ShowList();
}

void ZhenFaPropertyDetailUI::ShowList() {
  const net::CSZhenFaEntry* held = ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId);
  // Returns before touching anything, so a formation that is not held leaves the earlier rows and
  // fight value on screen.
  if (ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId) == nullptr || held == nullptr) return;
  m_textPower->SetText(std::to_string(held->FightVal));
  const std::vector<ResDef::ResAttrImpactData> attrs = ZhenFaDataMgr::Instance().GetCurLevelPropertyList(m_zhenFaId);
  AdjustIconNum(m_attrList, attrs.size(), &m_rectContent->GetTransform(), m_itemProperty);
  const bool english = LocalizationManager::Instance().IsEnglish();
  // Bounded by both sizes, so neither a missing row nor a missing attribute is indexed.
  for (size_t i = 0; i < m_attrList.size() && i < attrs.size(); ++i) {
    EquipDesItem* row = m_attrList[i];
    const ResDef::ResAttrImpactData& attr = attrs[i];
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
    if (def == nullptr) {
      // The row may still be visible from an earlier list, so it is hidden rather than just
      // skipped.
      row->gameObject()->SetActive(false);
      continue;
    }
    float value = attr.Value;
    // Attributes with a base show only what exceeds it: 1.5 with a base of 1 becomes 0.5.
    if (std::fabs(def->FightValCalcBase) > kNearZero) value -= def->FightValCalcBase;
    value = RoundedAttrValue(value);
    const bool percent = def->IsShowPercent == 1 || attr.AddType != 1;
    // The threshold depends on the format. A flat 0.6 floors to 0 and is hidden, while a percent
    // value of 0.006 stays; a negative percent value is hidden too.
    const bool zero = percent ? value < kNearZero : std::floor(value) == 0;
    const bool shown = !zero && def->IsShow != 0;
    row->gameObject()->SetActive(shown);
    if (!shown) continue;
    row->Init(def->AttrName, value, percent, true);
    if (english) row->SetValuePos(kEnglishValueX, kEnglishValueY);
  }
}

// ---- ZhenFaRuleUI ----

void ZhenFaRuleUI::ScriptGenerator() {
  Bind(m_textContent, "panel/m_textContent");
  OnClick("panel/m_btnClose", &ZhenFaRuleUI::Close);
}

// Sets a general text first, which remains if Init gets a type outside 1 to 3.
void ZhenFaRuleUI::OnCreate() { m_textContent->SetText(G::R(TextDefine::ID_LABEL_HELP_WUXUE_COMMON_CONTENT)); }

void ZhenFaRuleUI::Init(uint32_t ruleType) {
  switch (ruleType) {
    case 1:
      m_textContent->SetText(G::R(TextDefine::ID_LABEL_ZHENFA_RULE_SELECTUI));
      break;
    case 2:
      m_textContent->SetText(G::R(TextDefine::ID_LABEL_ZHENFA_RULE_ENHANCE_PAGE));
      break;
    case 3:
      m_textContent->SetText(G::R(TextDefine::ID_LABEL_ZHENFA_RULE_WAKEUP_PAGE));
      break;
    default:
      break;
  }
}

std::string ZhenFaRuleUI::Text() const { return m_textContent->GetText(); }

}  // namespace LumoGame
