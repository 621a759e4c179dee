/*
 * Turns two item ids into the icons, name and attribute rows of a compose result window. Binding
 * comes first and leaves the close button, the lower panel and the row template hidden. Init then
 * stores a goods record for each id and fills the cells and rows from them, while the animation
 * event separately reveals the button and the panel. These two can come in either order, since
 * neither reads what the other sets. Destruction unregisters the animation handler.
 */
#include "GameLogic/martial/compound/StoneCompoundResultUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameBase/view/ActorViewAgents.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr size_t kShownAttributes = 2;
constexpr int32_t kResultBootyGoods = 1;

// The record carries a count of 0: it serves for config lookups by item id and does not stand for
// an owned stack.
GoodsInfoPtr ResultGoods(uint32_t itemId) {
  auto info = std::make_shared<GoodsInfo>();
  info->UpdateData(itemId, 0, 0);
  return info;
}

}  // namespace

// ---- StoneResultProperty ----

void StoneResultProperty::ScriptGenerator() {
  Bind(m_goNewPro, "m_goNewPro");
  Bind(m_textNewName, "m_goNewPro/m_textNewName");
  Bind(m_goNotNewPro, "m_goNotNewPro");
  Bind(m_textAttribute, "m_goNotNewPro/m_textAttribute");
  Bind(m_textPre, "m_goNotNewPro/m_textPre");
  Bind(m_textCur, "m_goNotNewPro/m_textCur");
}

void StoneResultProperty::ShowProperty(const std::string& name, const std::string& pre, const std::string& cur) {
  m_goNewPro->SetActive(false);
  m_goNotNewPro->SetActive(true);
  m_textAttribute->SetText(name);
  m_textPre->SetText(G::R(TextDefine::LabelId21180029, pre));
  m_textCur->SetText(G::R(TextDefine::LabelId21180029, cur));
}

// Exactly one of the two nodes is active after either Show method, which is why IsNewShown can
// answer from m_goNewPro alone.
void StoneResultProperty::ShowNewProperty(const std::string& text) {
  m_goNewPro->SetActive(true);
  m_textNewName->SetText(text);
  m_goNotNewPro->SetActive(false);
}

bool StoneResultProperty::IsNewShown() const { return m_goNewPro->ActiveSelf(); }

// ---- StoneCompoundResultUI ----

void StoneCompoundResultUI::ScriptGenerator() {
  Bind(m_btnClose, "m_btnClose");
  Bind(m_goBottomNode, "m_goBottomNode");
  Bind(m_vlayProperty, "m_goBottomNode/m_vlayProperty");
  Bind(m_itemPro, "m_itemPro");
  Bind(m_textEquipName, "topNode/m_textEquipName");
  Bind(m_textEquipQuality, "topNode/m_textEquipQuality");
  OnClick("m_btnClose", &StoneCompoundResultUI::OnClickCloseBtn);
}

void StoneCompoundResultUI::BindMemberProperty() {
  // The row template stays hidden; ShowStonePro turns on the rows made from it one by one.
  m_itemPro->SetActive(false);
  m_btnClose->SetActive(false);
  m_goBottomNode->SetActive(false);
  const std::pair<EquipItem**, const char*> cells[] = {{&m_mainEquipItem, "topNode/m_goEquipNode/m_rectTran"},
                                                       {&m_curEquipItem, "topNode/m_goCurEquipNode"},
                                                       {&m_preEquipItem, "topNode/m_goPreEquipNode"},
                                                       {&m_mainShowEquipItem, "ShowResultNode/m_goMainShowNode"},
                                                       {&m_curShowEquipItem, "ShowResultNode/m_goRightShowNode"},
                                                       {&m_preShowEquipItem, "ShowResultNode/m_goLeftShowNode"}};
  for (const auto& [cell, path] : cells) *cell = CreateWidgetByType<EquipItem>(&Require(path).GetTransform(), true);
  engine::Node& top = Require("topNode");
  m_animEvent = &top.GetOrAddComponent<AnimEventBehaviour>();
  // The handler tests its reference before use, and the returned handle is kept because
  // RemoveAnimEvent needs it to unregister.
  m_animHandle = m_animEvent->AddEventHandle([self = lumo::Ref<StoneCompoundResultUI>(this)](int32_t id) {
    if (self) self->AddAnimEvent(id);
  });
}

void StoneCompoundResultUI::OnDestroy() { RemoveAnimEvent(); }

void StoneCompoundResultUI::RemoveAnimEvent() {
  if (m_animEvent != nullptr) m_animEvent->RemoveEventHandle(m_animHandle);
  // Clearing the pointer makes a second call do nothing.
  m_animEvent = nullptr;
}

void StoneCompoundResultUI::AddAnimEvent(int32_t id) {
  // Other ids on the same animation are ignored; kShowEvent is 1.
  if (id != kShowEvent) return;
  m_btnClose->SetActive(true);
  m_goBottomNode->SetActive(true);
}

bool StoneCompoundResultUI::CloseShown() const { return m_btnClose->ActiveSelf(); }

void StoneCompoundResultUI::Init(uint32_t oldItemId, uint32_t newItemId) {
  // Both records must exist before the two Show methods run, as these dereference them without a
  // test.
  m_oldGoodsInfo = ResultGoods(oldItemId);
  m_newGoodsInfo = ResultGoods(newItemId);
  ShowStoneIcon();
  ShowStonePro();
}

void StoneCompoundResultUI::ShowStoneIcon() {
  const uint32_t newId = m_newGoodsInfo->ItemID();
  const uint32_t oldId = m_oldGoodsInfo->ItemID();
  // The new gem goes into the main and current cells, the old gem into the previous cell and all
  // three cells under ShowResultNode.
  for (EquipItem* cell : {m_mainEquipItem, m_curEquipItem}) {
    if (cell != nullptr) cell->RefreshDataByItemId(newId, 0, kResultBootyGoods);
  }
  for (EquipItem* cell : {m_preEquipItem, m_mainShowEquipItem, m_curShowEquipItem, m_preShowEquipItem}) {
    if (cell != nullptr) cell->RefreshDataByItemId(oldId, 0, kResultBootyGoods);
  }
  const ItemConfigData* cfg = m_newGoodsInfo->ConfigData().get();
  // Without a config row the icons are still refreshed, but the name and quality texts keep what
  // they had.
  if (cfg == nullptr || cfg->GoodsConfig() == nullptr) return;
  const auto quality = static_cast<int32_t>(cfg->Quality());
  m_textEquipName->SetText(UICommonCfg::GetColorDesc(cfg->ItemName(), quality));
  m_textEquipQuality->SetText(UICommonCfg::GetColorDesc(UICommonCfg::GetEquipQualityName(quality), quality));
}

// A gem row is meant to hold two attributes; a missing entry, or one of no value, hides its line.
void StoneCompoundResultUI::ShowStonePro() {
  if (!GoodsInfo::IsStone(*m_newGoodsInfo)) return;
  const ResDef::StoneConfig* now = ItemConfigMgr::Instance().GetStoneCfg(m_newGoodsInfo->ItemID());
  const ResDef::StoneConfig* was = ItemConfigMgr::Instance().GetStoneCfg(m_oldGoodsInfo->ItemID());
  if (now == nullptr || was == nullptr) return;
  // Brings the list to two rows built from the template, however many entries the config holds.
  AdjustIconNum(m_proList, kShownAttributes, &m_vlayProperty->GetTransform(), m_itemPro);
  for (size_t i = 0; i < m_proList.size(); ++i) {
    StoneResultProperty* row = m_proList[i];
    // Old and new entries are paired by position. With new values 30 and 10 and a single old value
    // 20, row 0 compares 20 with 30, and row 1 has no old entry and becomes a newly gained line.
    const ResDef::ResAttrImpactData* entry = i < now->ImpactData.size() ? &now->ImpactData[i] : nullptr;
    const auto info = entry == nullptr || entry->Value <= 0 ? std::nullopt : AttrHelper::GetAttrDisplayInfo(entry);
    // Set in both directions, since a row kept from an earlier Init may have been hidden or shown
    // then.
    row->gameObject()->SetActive(info.has_value());
    if (!info) continue;
    const ResDef::ResAttrImpactData* old = i < was->ImpactData.size() ? &was->ImpactData[i] : nullptr;
    if (old == nullptr || old->Value <= 0) {
      // The attribute text of the game's lists: the name, " +", the value.
      row->ShowNewProperty(
          G::R(TextDefine::ID_LABEL_EQUIP_COMPBOUND_NEW_PRO_RGB, info->attrName + " +" + info->strVal));
      continue;
    }
    if (const auto before = AttrHelper::GetAttrDisplayInfo(old)) {
      row->ShowProperty(info->attrName, before->strVal, info->strVal);
    }
  }
}

}  // namespace LumoGame
