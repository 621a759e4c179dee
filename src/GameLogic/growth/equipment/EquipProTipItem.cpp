/*
 * Fills the small rows that show attributes, gems and suit lines, and builds the parameter object
 * that an attribute row is drawn from. A parameter object is made by one of its constructors or
 * field by field, then handed to the row's Init, which turns its numbers into text and rewrites
 * some of them on the way. ScriptGenerator has to bind the child nodes before an Init or a setter
 * runs, because the setters use most of them without a check. Colours, font sizes and arrow
 * placement can be adjusted after Init, which itself sets a colour only in certain cases.
 */
#include "GameLogic/growth/equipment/EquipProTipItem.h"

#include <cmath>
#include <cstdlib>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/SharedSub.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// AddType 1 marks a plain number; another AddType makes the row a percentage, whatever the
// attribute's own row says.
constexpr uint8_t kTipAbsoluteVal = 1;
constexpr const char* kArrowSprite = "common_icon_jiantou_01";
constexpr const char* kInactiveColor = "644E3B";
// The quality drawn with a colour gradient from the text table instead of one flat quality colour.
constexpr uint32_t kRainbowQuality = 7;
constexpr int32_t kStoneFontLarge = 20;
constexpr int32_t kStoneFontSmall = 15;

// May return null for an unknown id, so the constructors test the row before they read a name or a
// percent flag from it.
const ResDef::AttrDataConfig* AttrRow(int32_t attrId) {
  return AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrId);
}

// Expects text without a sign, since the caller has already taken the absolute value. With
// showAdd, 5 becomes "+5" or "-5"; with bracket as well, "(+5)". Without showAdd the direction is
// not written, so a fall of 5 reads "5".
std::string Signed(const std::string& text, bool negative, bool showAdd, bool bracket) {
  std::string out = showAdd ? (negative ? "-" : "+") + text : text;
  return bracket ? "(" + out + ")" : out;
}

}  // namespace

float PercentOf(float value) {
  // Working in double and rounding at the fourth decimal removes the noise of the float input:
  // 0.02f is slightly below 0.02, gives about 19999.9996 before rounding, then 20000, and so
  // exactly 2. Likewise 0.12345678 becomes 12.3457.
  return static_cast<float>(std::round(static_cast<double>(value) * 100.0 * 10000.0) / 10000.0);
}

// ---- EquipProTipItemParam ----

EquipProTipItemParam::EquipProTipItemParam(std::string proName, bool change, bool isPercent, bool isShowAdd,
                                           bool isShowChangeVal, bool changeArrowAngle, bool autoSetArrowIcon,
                                           float val, float changeVal, float arrowAngle, bool autoChangeColor,
                                           bool isIntType, bool isShowBracket)
    : m_proName(std::move(proName)),
      m_val(val),
      m_changeVal(changeVal),
      m_change(change),
      m_isPercent(isPercent),
      m_isShowAdd(isShowAdd),
      m_isShowBracket(isShowBracket),
      m_isShowChangeVal(isShowChangeVal),
      m_arrowAngle(arrowAngle),
      m_changeArrowAngle(changeArrowAngle),
      m_autoSetArrowIcon(autoSetArrowIcon),
      m_autoChangeColor(autoChangeColor),
      m_isIntType(isIntType) {}

// An arrowAngle of 0 means that the arrow keeps the rotation it has, because m_changeArrowAngle is
// derived from it. Both pointers may be null: without cur the name is empty and the value 0,
// without next neither the arrow nor the change text shows.
EquipProTipItemParam::EquipProTipItemParam(const ResDef::ResAttrImpactData* cur, const ResDef::ResAttrImpactData* next,
                                           bool isShowAdd, float arrowAngle, bool autoSetArrowIcon,
                                           bool autoChangeColor, bool isShowBracket)
    : m_isShowAdd(isShowAdd),
      m_isShowBracket(isShowBracket),
      m_arrowAngle(arrowAngle),
      m_changeArrowAngle(arrowAngle != 0),
      m_autoSetArrowIcon(autoSetArrowIcon),
      m_autoChangeColor(autoChangeColor) {
  const auto* row = cur ? AttrRow(cur->DataType) : nullptr;
  m_proName = row ? row->AttrName : "";
  m_val = cur ? cur->Value : 0;
  m_changeVal = next ? next->Value : 0;
  m_change = next != nullptr;
  m_isShowChangeVal = next != nullptr;
  m_isChangeNextValue = true;
  // A percentage comes either from the attribute's row or from the impact's AddType. A missing cur
  // gives a plain number.
  m_isPercent = (row && row->IsShowPercent == 1) || (cur && cur->AddType != kTipAbsoluteVal);
}

// The percent flag is worked out from the configs here, so callers cannot pass it.
EquipProTipItemParam::EquipProTipItemParam(const net::CSExtraAttrEntry& entry, std::string proName, bool change,
                                           bool autoSetArrowIcon, bool autoChangeColor, bool isShowAdd,
                                           bool isShowChangeVal, float val, float arrowAngle, bool changeArrowAngle,
                                           bool isShowBracket)
    : m_val(val != 0 ? val : entry.AttrValue),
      m_change(change),
      m_isShowAdd(isShowAdd),
      m_isShowBracket(isShowBracket),
      m_isShowChangeVal(isShowChangeVal),
      m_arrowAngle(arrowAngle),
      m_changeArrowAngle(changeArrowAngle),
      m_autoSetArrowIcon(autoSetArrowIcon),
      m_autoChangeColor(autoChangeColor) {
  const auto* row = AttrRow(entry.AttrID);
  m_proName = !proName.empty() ? std::move(proName) : (row ? row->AttrName : "");
  // The colon is added to the caller's name as well as to the table's, so callers pass names
  // without one. An empty name stays empty rather than becoming a lone colon.
  if (!m_proName.empty()) m_proName += UITextFormatHelper::kLabelColon;
  // When this config row exists it decides alone, and neither the attribute's row nor the entry's
  // AddType is looked at.
  if (const auto* zhaoShi = ItemConfigMgr::Instance().GetZhaoShiAttrConfig(entry.ZhaoShiID)) {
    m_isPercent = zhaoShi->IsShowPercent != 0;
  } else {
    // Used when the entry has no such config row; the rule is then the same pair of tests as for
    // an ordinary impact.
    m_isPercent = (row && row->IsShowPercent != 0) || entry.AddType != kTipAbsoluteVal;
  }
}

// ---- EquipProTipItem ----

void EquipProTipItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
  // The arrow and the change text may be absent from a layout, so the code that uses them tests
  // for null first. The name and the value must exist.
  BindOptional(m_imgArrow, "m_imgArrow");
  BindOptional(m_textChange, "m_textChange");
}

// A change of exactly 0 counts as a fall.
void EquipProTipItem::Init(EquipProTipItemParam& param) {
  m_textName->SetText(param.m_proName);
  // The sign is read before the absolute value is written back. Afterwards the parameter holds
  // only the size of the change, so a second Init with the same object would take a fall for a
  // rise.
  const float signedChange = param.m_changeVal;
  const bool negative = signedChange <= 0;
  param.m_changeVal = std::abs(signedChange);
  std::string change;
  if (param.m_isPercent) {
    // A stored 0.125 becomes 12.5 here and reads "12.50%". The scaled number goes back into the
    // parameter, which is why it must not be drawn twice.
    param.m_val = PercentOf(param.m_val);
    m_textValue->SetText(lumo::Format("{0:F2}%", param.m_val));
    param.m_changeVal = PercentOf(param.m_changeVal);
    change = param.m_isChangeNextValue ? lumo::Format("{0:F2}%", param.m_changeVal)
                                       : EquipDesItem::PlainNumber(param.m_changeVal) + "%";
  } else {
    m_textValue->SetText(EquipDesItem::ValueText(param.m_val, false, param.m_isIntType));
    change = EquipDesItem::ValueText(param.m_changeVal, false, param.m_isIntType);
  }
  if (m_imgArrow != nullptr) {
    if (param.m_autoSetArrowIcon) UISpriteHelper::Instance().SetSprite(*m_imgArrow, kArrowSprite);
    // Runs after the automatic icon, so when both flags are set this call is the later one.
    if (param.m_isRightArrow) UISpriteHelper::Instance().SetSprite(*m_imgArrow, kArrowSprite, true, false);
    // The arrow depends on m_change alone and not on the size of the change, so a row can show an
    // arrow with its change text hidden.
    m_imgArrow->GetNode().SetActive(param.m_change);
    if (param.m_changeArrowAngle) m_imgArrow->GetNode().GetTransform().SetLocalEulerAngles({0, 0, param.m_arrowAngle});
  }
  // Layouts without a change text are finished here.
  if (m_textChange == nullptr) return;
  m_textChange->SetText(Signed(change, negative, param.m_isShowAdd, param.m_isShowBracket));
  // Red for a fall, white for a rise. Without the flag the text keeps its present colour,
  // including one left by an earlier use of the row.
  if (param.m_autoChangeColor) m_textChange->SetColor(negative ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
  m_textChange->GetNode().SetActive(param.m_isShowChangeVal);
}

void EquipProTipItem::SetValColor(const engine::Color& color) { m_textValue->SetColor(color); }
void EquipProTipItem::SetNameColor(const engine::Color& color) { m_textName->SetColor(color); }

// Rotates about z and moves the arrow in local space. It does not switch the arrow on; that stays
// with m_change in Init.
void EquipProTipItem::SetArrowShow(float angle, float x, float y, float z) {
  if (m_imgArrow == nullptr) return;
  auto& tf = m_imgArrow->GetNode().GetTransform();
  tf.SetLocalEulerAngles({0, 0, angle});
  tf.SetLocalPosition({x, y, z});
}

// Works on the text already shown, so it has to follow Init and run once per Init: "5" becomes
// "+5", and a second call would make it "++5".
void EquipProTipItem::SetExtraAttr() { m_textValue->SetText("+" + m_textValue->GetText()); }

// ---- EquipProStoneItem ----

void EquipProStoneItem::ScriptGenerator() {
  Bind(m_imgBottom, "m_imgBottom");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textValue, "m_textValue");
}

// Swaps the icon for the bottom node and clears the value, so a row that held a gem before shows
// nothing of it.
void EquipProStoneItem::Init() {
  m_imgBottom->SetActive(true);
  m_imgIcon->GetNode().SetActive(false);
  m_textName->SetText(G::R(TextDefine::ID_LABEL_EQUIP_NOT_INLAY));
  m_textValue->SetText("");
  m_textName->SetColor(UICommonCfg::ParseColor(kInactiveColor));
}

void EquipProStoneItem::Init(const std::string& proName, float val, const std::string& imgName, uint32_t quality) {
  m_textName->SetText(proName);
  // A value below 1 is read as a rate and shown times 100 with a percent sign, so 0.05 reads as 5
  // percent. From 1 upwards it is shown as it is, so 12 stays 12.
  m_textValue->SetText(val < 1 ? EquipDesItem::PlainNumber(val * 100) + "%" : EquipDesItem::PlainNumber(val));
  m_imgBottom->SetActive(false);
  m_imgIcon->GetNode().SetActive(true);
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, imgName);
  // An ordinary quality has one colour for both texts and ends here; the gradient below is for the
  // one special quality.
  if (quality != kRainbowQuality) {
    const engine::Color color = UICommonCfg::GetQualityColor(static_cast<int32_t>(quality));
    m_textName->SetColor(color);
    m_textValue->SetColor(color);
    return;
  }
  const engine::Color white{1, 1, 1, 1};
  const engine::Color top = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_UP));
  const engine::Color bottom = UICommonCfg::ParseColor(G::R(TextDefine::ID_LABEL_COLOR_FADE_RAINBOW_BOTTOM));
  for (auto* text : {m_textName, m_textValue}) {
    text->SetColor(white);
    ZUIUitl::SetGradientColor(&text->GetNode(), top, bottom, white, white, true, 0, 0);
  }
}

// Sets name and value together, to 20 when expanded and 15 otherwise, so that the two keep the
// same size.
void EquipProStoneItem::SetStoneExpand(bool expand) {
  const int32_t size = expand ? kStoneFontLarge : kStoneFontSmall;
  m_textName->SetFontSize(size);
  m_textValue->SetFontSize(size);
}

// ---- EquipProSuitItem ----

void EquipProSuitItem::ScriptGenerator() { Bind(m_textSuit, "m_textSuit"); }

// An active line is drawn in the colour its text component already has, or in whatever the string
// itself carries.
void EquipProSuitItem::Init(const std::string& str, bool isActive) {
  m_textSuit->SetText(str);
  if (!isActive) m_textSuit->SetColor(UICommonCfg::ParseColor(kInactiveColor));
}

void EquipProSuitItem::SetFontSize(int32_t size) { m_textSuit->SetFontSize(size); }

// ---- EquipProperty ----

void EquipProperty::ScriptGenerator() {
  // These components sit on the widget's own node, so they are fetched by type and not bound by
  // path.
  m_textProperty = gameObject()->GetComponent<engine::ui::Text>();
  m_shadow = gameObject()->GetComponent<engine::ui::Shadow>();
  m_outline = gameObject()->GetComponent<engine::ui::Outline>();
}

// Does nothing when the node has no text component.
void EquipProperty::ShowProperty(const std::string& str) {
  if (m_textProperty) m_textProperty->SetText(str);
}

}  // namespace LumoGame
