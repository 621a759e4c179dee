/*
 * Draws the meridian windows: the map with its practice panel, the detail window of one meridian,
 * and the rules with the score titles. The controller opens them on IJingMaiUI events, and their
 * buttons send requests through JingMaiNetMgr. The state pushed in return lands in JingMaiSys,
 * which raises RefreshJingMaiData so that open windows rebuild from it; no window changes meridian
 * state itself. Attribute values are table values raised by the growth factor of the extra level
 * held.
 */
#include "GameLogic/growth/jingmai/JingMaiUI.h"

#include <cmath>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IJingMaiUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameLogic/growth/jingmai/JingMaiCfgMgr.h"
#include "GameLogic/growth/jingmai/JingMaiNetMgr.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;
using State = JingMaiItem::JingMaiState;

namespace {

constexpr uint8_t kAbsoluteVal = 1;

// Takes colours written with or without a leading '#'; the second argument is 1 for the first form
// and 0 for the second.
engine::Color Hex(const std::string& text) {
  return UICommonCfg::ParseColor(text, !text.empty() && text[0] == '#' ? 1 : 0);
}

JingMaiCfgMgr& Cfg() { return JingMaiCfgMgr::Instance(); }

// The share by which the held extra level raises the meridian's attributes: a factor of 0.2 turns
// 100 into 120. Without a row the factor is 0 and the table value stands.
float Growth(const net::CSJingMaiEntry& entry) {
  const ResDef::JingMaiExtraLevelConfig* row = Cfg().GetJingMaiExtraLevelCfgById(entry.JingMaiID, entry.JingMaiExtraLv);
  return row == nullptr ? 0.0f : row->GrowthFactor;
}

// A percentage shows value x 100 and "%", an amount its whole part.
std::string AttrText(float value, const ResDef::ResAttrImpactData& attr, const ResDef::AttrDataConfig& def) {
  // Either condition is enough: an attribute that isn't an absolute amount, or one whose
  // definition asks for a percentage.
  if (attr.AddType != kAbsoluteVal || def.IsShowPercent == 1) {
    // Rounding at x 10000 and then dividing by 100 keeps two decimals: 0.12346 becomes 1234.6,
    // then 1235, and shows as 12.35%.
    return lumo::Format("{0}%", std::round(static_cast<double>(value) * 10000) / 100);
  }
  return std::to_string(static_cast<int64_t>(std::floor(value)));
}

// True only when both the item and the currency suffice; a shortage of the item skips the currency
// test.
bool CostHeld(uint32_t itemId, uint32_t itemCnt, uint8_t moneyType, uint32_t moneyCnt) {
  return ActorHelper::GetItemNum(itemId) >= itemCnt &&
         ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(moneyType), moneyCnt, false);
}

}  // namespace

// Text, gradient and outline are all set from the row, so a label reused for another title keeps
// nothing of the previous style.
void ShowJingMaiChengHao(engine::ui::Text& text, const ResDef::JingMaiChengHaoConfig& row) {
  text.SetText(row.ChengHaoName);
  const engine::Color white{1, 1, 1, 1};
  ZUIUitl::SetGradientColor(&text.GetNode(), Hex(row.TopColor), Hex(row.BottomColor), white, white, false, 0, 0);
  ZUIUitl::SetOutLineColor(&text.GetNode(), Hex(row.OutLineColor));
}

// ---- JingMaiItem ----

void JingMaiItem::ScriptGenerator() {
  Bind(m_imgState, "m_imgState");
  Bind(m_textStateName, "m_textStateName");
  Bind(m_goRed, "m_goRed");
}

void JingMaiItem::BindMemberProperty() {
  // The state image doubles as the button; a Button component already on the node is reused.
  auto& button = m_imgState->GetNode().GetOrAddComponent<engine::ui::Button>();
  button.OnClick().AddListener({this, &JingMaiItem::OnClickItemBtn});
}

void JingMaiItem::RegisterEvent() {
  // The red dot depends on the items held, which can change without a meridian push, so this event
  // runs the test again.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &JingMaiItem::OnEquipChange);
}

const char* JingMaiItem::GetStateImg(State state) {
  switch (state) {
    case State::eActived:
      return "lt_bk_xuewei02";
    case State::eExtra1:
      return "lt_bk_xuewei03";
    case State::eExtra2:
      return "lt_bk_xuewei04";
    default:
      return "lt_bk_xuewei";
  }
}

// Gives the node the look of a meridian not yet held. SetValue later overrides it for those in the
// held list, so Init has to come first.
void JingMaiItem::Init(const ResDef::JingMaiBaseConfig* row) {
  UICommonCfg::SetSprite(*m_imgState, GetStateImg(State::eNormol), true);
  if (row != nullptr) {
    m_curId = row->ID;
    m_textStateName->SetText(row->Name);
    m_textStateName->SetColor(Hex("CFDFD3"));
  }
  m_goRed->SetActive(false);
}

// The red dot tests the cost of the extra level already held, or of the first one while none is.
void JingMaiItem::SetValue(const net::CSJingMaiEntry& entry) {
  // Stored before the early return, so OnEquipChange can evaluate the same entry again.
  m_curData = entry;
  const ResDef::JingMaiLevelConfig* level = Cfg().GetJingMaiLevelCfgById(entry.JingMaiID, entry.JingMaiLv);
  // Without a level row the node keeps the look it had.
  if (level == nullptr) return;
  m_curJingMaiState = State::eNormol;
  bool red = false;
  if (const auto* extra = Cfg().GetJingMaiExtraLevelCfgById(entry.JingMaiID, entry.JingMaiExtraLv)) {
    // An extra level counts only once the meridian's own levels are finished. The row marked full
    // then gives the eExtra2 look and an unmarked one eExtra1.
    if (level->LvFull == 1 && entry.JingMaiExtraLv != 0) {
      if (extra->ExtraLvFull == 1) {
        m_curJingMaiState = State::eExtra2;
        m_textStateName->SetColor(Hex("FF5F45"));
      } else if (extra->ExtraLvFull == 0) {
        m_curJingMaiState = State::eExtra1;
        m_textStateName->SetColor(Hex("F89308"));
      }
    }
    // The dot stays off while the meridian's levels are unfinished and at the top extra level,
    // where nothing is left to buy.
    red = CostHeld(extra->CostItemID, extra->CostItemCnt, extra->CostMoneyType, extra->CostMoneyCnt) &&
          level->LvFull == 1 && extra->ExtraLvFull != 1;
  } else {
    m_curJingMaiState = State::eActived;
    m_textStateName->SetColor(engine::Color{1, 1, 1, 1});
    // Reached when the table has no row for the held extra level. With extra level 0 held and no
    // row 0, the row tested is 1.
    const auto* next = Cfg().GetJingMaiExtraLevelCfgById(entry.JingMaiID, entry.JingMaiExtraLv + 1);
    red = next != nullptr && CostHeld(next->CostItemID, next->CostItemCnt, next->CostMoneyType, next->CostMoneyCnt) &&
          level->LvFull == 1;
  }
  m_goRed->SetActive(red);
  UICommonCfg::SetSprite(*m_imgState, GetStateImg(m_curJingMaiState), true);
}

bool JingMaiItem::RedShown() const { return m_goRed->ActiveSelf(); }

void JingMaiItem::OnEquipChange() {
  // m_curData is empty until the first SetValue, so nodes of meridians not held ignore the event.
  if (m_curData) SetValue(*m_curData);
}

void JingMaiItem::OnClickItemBtn() {
  // The node only names its meridian; the controller listens for this event and opens the detail
  // window.
  if (auto* ui = GameEvent::Get<IJingMaiUI>()) ui->ShowJingMaiDetail(m_curId);
}

// ---- JingMaiLine ----

void JingMaiLine::ScriptGenerator() { m_sliderPregress = &gameObject()->GetOrAddComponent<engine::ui::Slider>(); }

void JingMaiLine::SetValue(float progress) {
  // Set without notifying, because the slider only displays progress and a redraw must not look
  // like user input.
  if (m_sliderPregress != nullptr) m_sliderPregress->SetValueWithoutNotify(progress);
}

// ---- JingMaiInfoItem ----

void JingMaiInfoItem::ScriptGenerator() {
  Bind(m_textAttrName, "m_textAttrName");
  Bind(m_textValue, "m_textValue");
  Bind(m_textUp, "m_textUp");
}

// Sums what the meridians with lower ids give for one attribute, each taken at its top level and
// raised by its own held extra level. If meridians 1 and 2 peak at 100 and 200 and only meridian 1
// has growth, 0.1, the sum for meridian 3 is 110 + 200 = 310.
float JingMaiInfoItem::GetBeforeValue(const net::CSJingMaiEntry& entry, int32_t attrType) {
  float sum = 0;
  for (uint32_t k = 0; k < entry.JingMaiID; ++k) {
    const ResDef::JingMaiLevelConfig* top = Cfg().GetJingMaiMaxLevelCfg(k);
    // Ids without a row marked as the last level add nothing, so gaps in the numbering do no harm.
    if (top == nullptr) continue;
    const net::CSJingMaiEntry* held = JingMaiSys::Instance().GetJingMaiById(k);
    for (const ResDef::ResAttrImpactData& attr : top->AttrList) {
      // Type 0 marks an empty slot of the attribute list.
      if (attr.DataType == 0 || static_cast<int32_t>(attr.DataType) != attrType) continue;
      sum += attr.Value;
      if (held != nullptr) sum += attr.Value * Growth(*held);
    }
  }
  return sum;
}

void JingMaiInfoItem::SetValue(const net::CSJingMaiEntry& entry, const ResDef::ResAttrImpactData& attr,
                               const net::CSJingMaiEntry& next, const ResDef::ResAttrImpactData& nextAttr) {
  // Widgets are reused between refreshes, so visibility is set both ways: an empty slot hides the
  // line and a filled one brings it back.
  gameObject()->SetActive(attr.DataType != 0);
  if (attr.DataType == 0) return;
  const auto type = static_cast<int32_t>(attr.DataType);
  // A table value of 50 with growth 0.2 and 310 from the lower meridians shows 50 + 10 + 310 =
  // 370.
  const float now = attr.Value + attr.Value * Growth(entry) + GetBeforeValue(entry, type);
  // The type comes from the current attribute, so both rows have to list their attributes in the
  // same order for the two numbers to describe the same thing.
  const float after = nextAttr.Value + nextAttr.Value * Growth(next) + GetBeforeValue(next, type);
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(type);
  if (def == nullptr) return;
  m_textValue->SetText(AttrText(now, attr, *def));
  m_textUp->SetText(AttrText(after, attr, *def));
  m_textAttrName->SetText(def->AttrName);
}

// ---- JingMaiUI ----

void JingMaiUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_rectJingMaiNode, "m_rectContainer/map/m_rectJingMaiNode");
  Bind(m_rectLineNode, "m_rectContainer/map/m_rectLineNode");
  Bind(m_textName, "m_rectContainer/panel/m_textName");
  Bind(m_textLevel, "m_rectContainer/panel/m_textLevel");
  Bind(m_sliderExperience, "m_rectContainer/panel/m_sliderExperience");
  Bind(m_textExperienceValue, "m_rectContainer/panel/m_sliderExperience/m_textExperienceValue");
  Bind(m_goMaxLevel, "m_rectContainer/panel/m_goMaxLevel");
  Bind(m_textCostValue, "m_rectContainer/panel/m_goCostNode/m_textCostValue");
  Bind(m_tfAttrNode, "m_rectContainer/panel/m_tfAttrNode");
  Bind(m_itemAttr, "m_rectContainer/panel/m_tfAttrNode/m_itemAttr");
  Bind(m_imgCostOne, "m_rectContainer/panel/btns/m_btnCuiTiOne/cost/m_imgCostOne");
  Bind(m_textCostOne, "m_rectContainer/panel/btns/m_btnCuiTiOne/cost/m_textCostOne");
  Bind(m_textAutoPractive, "m_rectContainer/panel/btns/m_btnCuiTiTen/m_textAutoPractive");
  Bind(m_imgCostTen, "m_rectContainer/panel/btns/m_btnCuiTiTen/cost/m_imgCostTen");
  Bind(m_textCostTen, "m_rectContainer/panel/btns/m_btnCuiTiTen/cost/m_textCostTen");
  OnClick("m_rectContainer/panel/btns/m_btnCuiTiOne", &JingMaiUI::OnClickCuiTiOneBtn);
  OnClick("m_rectContainer/panel/btns/m_btnCuiTiTen", &JingMaiUI::OnClickCuiTiTenBtn);
  OnClick("m_rectContainer/m_btnRule", &JingMaiUI::OnClickRuleBtn);
  OnClick("m_rectContainer/m_btnBack", &JingMaiUI::Close);
}

void JingMaiUI::BindMemberProperty() {
  FitForgeNotch(Require("m_goNotchTop"), *m_rectContainer);
  // This node is the template from which the attribute lines are made, so it stays hidden itself.
  m_itemAttr->SetActive(false);
  const auto rows = Cfg().GetJingMaiBaseCfg();
  auto& nodes = m_rectJingMaiNode->GetTransform();
  for (size_t i = 0; i < nodes.ChildCount(); ++i) {
    auto* item = CreateWidget<JingMaiItem>(&nodes.GetChild(i)->GetNode());
    if (item == nullptr) continue;
    // Map nodes are paired with table rows by position: the first child shows the first row. Nodes
    // beyond the last row get a widget but no meridian.
    if (i < rows.size()) item->Init(&rows[i]);
    m_jingMaiItems.push_back(item);
  }
  auto& lines = m_rectLineNode->GetTransform();
  for (size_t i = 0; i < lines.ChildCount(); ++i) {
    auto* line = CreateWidget<JingMaiLine>(&lines.GetChild(i)->GetNode());
    if (line == nullptr) continue;
    line->Init();
    m_jingMaiLines.push_back(line);
  }
  // Read once here; the button label, the price in SetCost and the request all use this same
  // count.
  m_jingmaiMultipPractiveCnt =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::JingMaiDaTongMulityCount));
  m_textAutoPractive->SetText(G::R(TextDefine::ID_LABEL_JINGMAI_MULTIP_CUITI_TIP, m_jingmaiMultipPractiveCnt));
}

// A refresh runs OnCreate again, so everything it calls must be repeatable. Work that may happen
// only once, such as creating the node widgets, belongs in BindMemberProperty.
void JingMaiUI::RegisterEvent() { AddUIEvent(IJingMaiUI_Event::RefreshJingMaiData, &JingMaiUI::OnCreate); }

void JingMaiUI::OnCreate() {
  InitState();
  SetInfo();
  SetCost();
}

// Entries meet nodes by position, not by id. The list ascends by id, so the base table must do the
// same, and the held ids must follow its rows from the first without gaps; otherwise a state would
// appear on another meridian's node.
void JingMaiUI::InitState() {
  const std::vector<net::CSJingMaiEntry> list = JingMaiSys::Instance().GetJingMaiList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (i < m_jingMaiItems.size()) m_jingMaiItems[i]->SetValue(list[i]);
    if (i >= m_jingMaiLines.size()) continue;
    const ResDef::JingMaiLevelConfig* top = Cfg().GetJingMaiMaxLevelCfg(list[i].JingMaiID);
    // Level 3 of 10 fills 0.3 of the line; the casts avoid integer division, which would give 0. A
    // missing top row or a top level of 0 draws a full line instead of dividing by zero.
    const float progress = top == nullptr || top->JingMaiLv == 0
                               ? 1.0f
                               : static_cast<float>(list[i].JingMaiLv) / static_cast<float>(top->JingMaiLv);
    m_jingMaiLines[i]->SetValue(progress);
  }
}

void JingMaiUI::SetInfo() {
  const net::CSJingMaiEntry cur = JingMaiSys::Instance().GetCurJingMai();
  const ResDef::JingMaiLevelConfig* row = Cfg().GetJingMaiLevelCfgById(cur.JingMaiID, cur.JingMaiLv);
  m_textName->SetText(row == nullptr ? std::string() : row->Name);
  const ResDef::JingMaiChengHaoConfig* title = JingMaiSys::Instance().GetCurChengHao();
  m_textLevel->SetText(title == nullptr ? std::string() : lumo::Format("({0})", title->ChengHaoName));
  const uint32_t fullExp = row == nullptr ? 0 : row->FullExp;
  m_textExperienceValue->GetNode().SetActive(true);
  m_textExperienceValue->SetText(lumo::Format("{0}/{1}", cur.JingMaiExp, fullExp));
  // A level that needs no experience would divide by zero, so its bar starts at 0.
  m_sliderExperience->SetValueWithoutNotify(
      fullExp == 0 ? 0.0f : static_cast<float>(cur.JingMaiExp) / static_cast<float>(fullExp));
  m_goMaxLevel->SetActive(false);
  // Both tests matter: a last level that still collects experience keeps its bar and numbers,
  // while one with nothing to collect shows a full bar and the maximum label instead of a count
  // over 0.
  if (row != nullptr && row->LvFull == 1 && row->FullExp == 0) {
    m_textExperienceValue->GetNode().SetActive(false);
    m_goMaxLevel->SetActive(true);
    m_sliderExperience->SetValueWithoutNotify(1);
  }
  if (row == nullptr) return;
  // The step to preview: the last level leads to level 1 of the next meridian, any other to the
  // level above. From meridian 2 at its last level the preview is meridian 3, level 1, whose total
  // then includes meridian 2 through GetBeforeValue.
  const net::CSJingMaiEntry nextEntry =
      row->LvFull == 1 ? net::CSJingMaiEntry{.JingMaiID = cur.JingMaiID + 1, .JingMaiLv = 1}
                       : net::CSJingMaiEntry{.JingMaiID = cur.JingMaiID, .JingMaiLv = cur.JingMaiLv + 1};
  const ResDef::JingMaiLevelConfig* nextRow = Cfg().GetJingMaiLevelCfgById(nextEntry.JingMaiID, nextEntry.JingMaiLv);
  // Brings the number of line widgets to the size of the attribute list; empty slots are hidden
  // later by each line's SetValue.
  AdjustIconNum(m_jingMaiinfos, row->AttrList.size(), &m_tfAttrNode->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < row->AttrList.size() && i < m_jingMaiinfos.size(); ++i) {
    if (nextRow != nullptr) {
      m_jingMaiinfos[i]->SetValue(cur, row->AttrList[i], nextEntry, nextRow->AttrList[i]);
    } else {
      // With no further level in the tables, both columns show the current value.
      m_jingMaiinfos[i]->SetValue(cur, row->AttrList[i], cur, row->AttrList[i]);
    }
  }
}

void JingMaiUI::SetCost() {
  const net::CSJingMaiEntry cur = JingMaiSys::Instance().GetCurJingMai();
  const ResDef::JingMaiLevelConfig* row = Cfg().GetJingMaiLevelCfgById(cur.JingMaiID, cur.JingMaiLv);
  if (row == nullptr) return;
  const uint32_t held = JingMaiSys::Instance().CurMaiLuo;
  // Holding exactly the cost counts as enough; both texts receive the held amount and the cost.
  m_textCostValue->SetText(G::R(held >= row->CostMaiLuo ? TextDefine::ID_LABEL_JINGMAI_UI_CURRENCY_ENOUGH_TIP
                                                        : TextDefine::ID_LABEL_JINGMAI_UI_CURRENCY_UNENOUGH_TIP,
                                held, row->CostMaiLuo));
  m_textCostOne->SetText(std::to_string(row->CostMoneyCnt));
  // A negative setting would turn into a huge number when cast to unsigned, so it counts as 0.
  const uint64_t times = m_jingmaiMultipPractiveCnt > 0 ? static_cast<uint64_t>(m_jingmaiMultipPractiveCnt) : 0;
  // Multiplied in 64 bits: 500,000,000 x 10 = 5,000,000,000 no longer fits in 32.
  m_textCostTen->SetText(std::to_string(uint64_t{row->CostMoneyCnt} * times));
  const std::string icon = UICommonCfg::GetCurrencyIconName(row->CostMoneyType);
  UICommonCfg::SetSprite(*m_imgCostOne, icon);
  UICommonCfg::SetSprite(*m_imgCostTen, icon);
}

// The server checks the energy and the currency.
void JingMaiUI::OnClickCuiTiOneBtn() { JingMaiNetMgr::Instance().SendJingMaiLvUpReq(1); }

void JingMaiUI::OnClickCuiTiTenBtn() {
  // Clamped as in SetCost, so the count requested matches the price shown; a setting of -1 sends
  // 0.
  JingMaiNetMgr::Instance().SendJingMaiLvUpReq(static_cast<uint32_t>(std::max(m_jingmaiMultipPractiveCnt, 0)));
}

void JingMaiUI::OnClickRuleBtn() {
  if (auto* ui = GameEvent::Get<IJingMaiUI>()) ui->ShowJingMaiRule();
}

// ---- JingMaiTipInfoItem / JingMaiTipExtraItem ----

void JingMaiTipInfoItem::ScriptGenerator() { Bind(m_textName, "m_textName"); }

void JingMaiTipInfoItem::SetValue(const net::CSJingMaiEntry& entry, const ResDef::ResAttrImpactData& attr) {
  gameObject()->SetActive(attr.DataType != 0);
  if (attr.DataType == 0) return;
  // Covers this meridian alone, unlike the main panel, which adds the lower ones: 100 with growth
  // 0.2 shows as 120.
  const float value = attr.Value + attr.Value * Growth(entry);
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
  if (def == nullptr) return;
  m_textName->SetText(def->AttrName + UITextFormatHelper::kLabelColon + AttrText(value, attr, *def));
}

void JingMaiTipExtraItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_goUp, "m_goUp");
  Bind(m_textUpValue, "m_goUp/m_textUpValue");
}

// The caller passes next only when a further level is worth previewing; null hides the gain.
void JingMaiTipExtraItem::SetValue(bool active, const ResDef::JingMaiExtraLevelConfig& row,
                                   const ResDef::JingMaiExtraLevelConfig* next) {
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_JINGMAI_ACTIVE, row.Name));
  m_textTitle->SetColor(Hex(active ? "AF2500" : "E3E3E3"));
  if (auto* outline = m_textTitle->GetNode().GetComponent<engine::ui::Outline>()) outline->SetEnabled(active);
  // The description is itself a format string and receives the factor as a percentage: 0.25 is
  // passed as 25.
  m_textDesc->SetText(lumo::Format(row.Desc, row.GrowthFactor * 100));
  m_goUp->SetActive(active && next != nullptr);
  // The gain is the difference of the two factors in percentage points: from 0.25 to 0.5 it shows
  // 25%.
  if (next != nullptr) m_textUpValue->SetText(lumo::Format("{0}%", (next->GrowthFactor - row.GrowthFactor) * 100));
}

// ---- JingMaiTipsUI ----

void JingMaiTipsUI::ScriptGenerator() {
  Bind(m_textEquipName, "panel/m_textEquipName");
  Bind(m_tfAtrInfo, "panel/m_tfAtrInfo");
  Bind(m_itemAtr, "panel/m_tfAtrInfo/m_itemAtr");
  Bind(m_goCost, "panel/m_goCost");
  Bind(m_imgIcon, "panel/m_goCost/m_imgIcon");
  Bind(m_textValue, "panel/m_goCost/m_textValue");
  Bind(m_tfRed, "panel/m_goCost/m_btnLevelUp/m_tfRed");
  OnClick("panel/m_goCost/m_btnLevelUp", &JingMaiTipsUI::OnClickLevelUpBtn);
}

void JingMaiTipsUI::BindMemberProperty() {
  m_itemAtr->SetActive(false);
  // One widget serves both extra levels; SetExtraInfo decides which of them it displays.
  m_jingMaiExtras = CreateWidget<JingMaiTipExtraItem>("panel/m_itemExtra");
}

void JingMaiTipsUI::RegisterEvent() {
  AddUIEvent(IJingMaiUI_Event::RefreshJingMaiData, &JingMaiTipsUI::UpdateCurUI);
  // For this window an equipment change matters only through the number of items held, so the cost
  // alone is redrawn.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &JingMaiTipsUI::SetCost);
}

// Must run before the window shows anything useful, since the steps below read m_curId and
// m_curLevel. The title is the extra level's name if one is held, else the level's name, and for a
// meridian not held its base name.
void JingMaiTipsUI::Init(uint32_t id) {
  m_curId = id;
  // A meridian not held is previewed at level 1.
  m_curLevel = 1;
  const net::CSJingMaiEntry* entry = JingMaiSys::Instance().GetJingMaiById(id);
  std::string title;
  uint32_t extra = 0;
  if (entry != nullptr) {
    m_curLevel = entry->JingMaiLv;
    extra = entry->JingMaiExtraLv;
    if (extra != 0) {
      if (const auto* row = Cfg().GetJingMaiExtraLevelCfgById(id, extra)) title = row->Name;
    } else if (const auto* row = Cfg().GetJingMaiLevelCfgById(id, m_curLevel)) {
      title = row->Name;
    }
  } else if (const auto* row = Cfg().GetJingMaiBaseById(id)) {
    title = row->Name;
  }
  m_textEquipName->SetText(title);
  SetAtrInfo();
  SetExtraInfo();
  SetCost();
  // Hidden once the top extra level is reached: with a top of 2, extra level 1 still shows the
  // cost and 2 doesn't. A meridian without a marked top has 0 here, which hides the block as well.
  m_goCost->SetActive(extra < Cfg().GetExtraMaxLevel(id));
}

bool JingMaiTipsUI::CostShown() const { return m_goCost->ActiveSelf(); }

void JingMaiTipsUI::SetAtrInfo() {
  const ResDef::JingMaiLevelConfig* row = Cfg().GetJingMaiLevelCfgById(m_curId, m_curLevel);
  const net::CSJingMaiEntry* held = JingMaiSys::Instance().GetJingMaiById(m_curId);
  // For a meridian not held, a stand-alone entry with extra level 0 supplies the ids for the
  // growth lookup.
  const net::CSJingMaiEntry entry =
      held != nullptr ? *held : net::CSJingMaiEntry{.JingMaiID = m_curId, .JingMaiLv = m_curLevel};
  if (row == nullptr) return;
  AdjustIconNum(m_jingMaiinfos, row->AttrList.size(), &m_tfAtrInfo->GetTransform(), m_itemAtr);
  for (size_t i = 0; i < row->AttrList.size() && i < m_jingMaiinfos.size(); ++i) {
    m_jingMaiinfos[i]->SetValue(entry, row->AttrList[i]);
  }
}

// Only the first two extra levels are shown.
void JingMaiTipsUI::SetExtraInfo() {
  const auto rows = Cfg().GetJingMaiExtraLevelCfgList(m_curId);
  // The rows come in table order, so the two lowest extra levels have to stand first. With fewer
  // than two rows the panel is left as it is.
  if (rows.size() < 2 || m_jingMaiExtras == nullptr) return;
  const net::CSJingMaiEntry* held = JingMaiSys::Instance().GetJingMaiById(m_curId);
  if (held == nullptr) {
    m_jingMaiExtras->SetValue(false, *rows[0], rows[1]);
    return;
  }
  const uint32_t e = held->JingMaiExtraLv;
  // With rows for extra levels 1 and 2: holding 0 shows level 1 inactive, holding 1 shows level 1
  // active with the gain to level 2, and holding 2 shows level 2 active without a gain.
  if (e > rows[0]->JingMaiExtraLv) {
    m_jingMaiExtras->SetValue(e >= rows[1]->JingMaiExtraLv, *rows[1], nullptr);
  } else {
    m_jingMaiExtras->SetValue(e >= rows[0]->JingMaiExtraLv, *rows[0], rows[1]);
  }
}

// Picks the extra level whose cost is shown. With none held it is level 1; with one held it is
// level 2, unless level 1 is itself marked as the top, in which case the held level's row is used.
void JingMaiTipsUI::SetCost() {
  uint32_t level = 1;
  if (const net::CSJingMaiEntry* held = JingMaiSys::Instance().GetJingMaiById(m_curId);
      held != nullptr && held->JingMaiExtraLv != 0) {
    const auto* first = Cfg().GetJingMaiExtraLevelCfgById(m_curId, 1);
    level = first != nullptr && first->ExtraLvFull == 1 ? held->JingMaiExtraLv : 2;
  }
  const ResDef::JingMaiExtraLevelConfig* cost = Cfg().GetJingMaiExtraLevelCfgById(m_curId, level);
  if (cost == nullptr) {
    m_tfRed->SetActive(false);
    return;
  }
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cost->CostItemID))) {
    UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::ItemCfgIconNameBySex(goods));
  }
  const uint32_t held = ActorHelper::GetItemNum(cost->CostItemID);
  // A shortage colours only the held number: 3 of 5 shows a red 3 followed by /5.
  m_textValue->SetText(
      lumo::Format(held < cost->CostItemCnt ? "<color=#FF2B2B>{0}</color>/{1}" : "{0}/{1}", held, cost->CostItemCnt));
  // Only the item is compared here; the dot on the map also needs the currency and a finished
  // meridian.
  m_tfRed->SetActive(held >= cost->CostItemCnt);
}

// Only the meridian id is sent; the level and cost on display are not part of the request.
void JingMaiTipsUI::OnClickLevelUpBtn() { JingMaiNetMgr::Instance().SendJingMaiExtraLvUpReq(m_curId); }

// ---- rules ----

void JingMaiScorePageItem::ScriptGenerator() {
  Bind(m_imgBG, "m_imgBG");
  Bind(m_textDuanwei, "m_textDuanwei");
  Bind(m_textDesc, "m_textDesc");
}

void JingMaiScorePageItem::SetValue(const ResDef::JingMaiChengHaoConfig& row) {
  ShowJingMaiChengHao(*m_textDuanwei, row);
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_PVP_DUANWEI_SCORE1, row.MinScore, row.MaxScore));
  const uint32_t score = JingMaiSys::Instance().CurJingMaiScore;
  // Marks the row holding the current score, with both bounds included. There is no fallback to
  // the last title as in GetCurChengHao, so a score of 250 above a last range of 100-199 marks no
  // row.
  UICommonCfg::SetSprite(*m_imgBG, row.MinScore <= score && score <= row.MaxScore ? "xj_bk_weidu" : "xj_bk_yidu");
}

void JingMaiScorePage::ScriptGenerator() {
  Bind(m_tfContent, "m_scrollView/m_tfContent");
  Bind(m_itemDuanWeiInfo, "m_goTemplates/m_itemDuanWeiInfo");
}

void JingMaiScorePage::OnCreate() {
  m_itemDuanWeiInfo->SetActive(false);
  const auto rows = Cfg().GetCurChengHaoList();
  AdjustIconNum(m_jingMaiScorePageItems, rows.size(), &m_tfContent->GetTransform(), m_itemDuanWeiInfo);
  for (size_t i = 0; i < rows.size() && i < m_jingMaiScorePageItems.size(); ++i) {
    // The template was hidden above, so each item made from it is switched on explicitly.
    m_jingMaiScorePageItems[i]->gameObject()->SetActive(true);
    m_jingMaiScorePageItems[i]->SetValue(rows[i]);
  }
}

void JingMaiRulePage::OnCreate() {
  if (auto* text = FindChildComponent<engine::ui::Text>("m_textContent"))
    text->SetText(G::R(TextDefine::ID_LABEL_JINGMAI_RULE_CONTEN));
}

void JingMaiRuleUI::ScriptGenerator() { OnClick("panel/m_btnClose", &JingMaiRuleUI::Close); }

void JingMaiRuleUI::BindMemberProperty() {
  // The window owns the page manager, which therefore lives as long as the window. Both pages are
  // bound under their tab numbers before the tabs are created.
  m_switchPageMgr = std::make_unique<SwitchPageMgr>(&Require("panel/m_tfTabNode").GetTransform(),
                                                    &Require("panel/m_tfPageNode").GetTransform(), this);
  m_switchPageMgr->BindChildPage<JingMaiScorePage>(1, TextDefine::ID_LABEL_JINGMAI_TAB_CHENGHAO);
  m_switchPageMgr->BindChildPage<JingMaiRulePage>(2, TextDefine::ID_LABEL_JINGMAI_TAB_RULE);
  m_switchPageMgr->CreatTabByType<JingMaiRuleUITab>(1, false);
}

// ---- JingMaiUIController ----

void JingMaiUIController::RegUIMessage() {
  AddEventListener(IJingMaiUI_Event::ShowJingMaiUI, this, &JingMaiUIController::ShowJingMaiSysUI);
  AddEventListener(IJingMaiUI_Event::ShowJingMaiDetail, this, &JingMaiUIController::ShowJingMaiDetail);
  AddEventListener(IJingMaiUI_Event::ShowJingMaiRule, this, &JingMaiUIController::ShowJingMaiRule);
}

void JingMaiUIController::ShowJingMaiSysUI() { UISys::Mgr().ShowWindowAsync<JingMaiUI>({}, true); }

void JingMaiUIController::ShowJingMaiDetail(uint32_t jingmaiId) {
  // The window appears later, so the id is captured by value; a reference to the parameter would
  // dangle by then. Init runs only if a window was actually delivered.
  UISys::Mgr().ShowWindowAsync<JingMaiTipsUI>([jingmaiId](JingMaiTipsUI* window) {
    if (window != nullptr) window->Init(jingmaiId);
  });
}

void JingMaiUIController::ShowJingMaiRule() { UISys::Mgr().ShowWindowAsync<JingMaiRuleUI>(); }

}  // namespace LumoGame
