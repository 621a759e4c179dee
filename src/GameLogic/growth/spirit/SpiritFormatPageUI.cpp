/*
 * Builds one row per formation config and gives each row as many position cells as the config
 * requires. Refresh writes what comes from the tables, while RefreshItem reads the role's
 * formation entry and sets the placed spirits and the text colours; it alone runs again on
 * SpiritDataChange. Refresh has to come first, because it creates the cells and stores the
 * uncoloured texts that RefreshItem works on. A cell's add button hands its formation and its
 * present spirit to the choose window.
 */
#include "GameLogic/growth/spirit/SpiritFormatPageUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritFormatChoseUI.h"
#include "GameLogic/growth/spirit/SpiritInfo.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/SpiritSummon.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kSpiritFormatGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS
constexpr const char* kSpiritFormatColon = UITextFormatHelper::kLabelColon;
constexpr float kSpiritFormatRowStep = 312;  // a row and the gap under it
constexpr float kSpiritFormatRowGap = 8;

const SpiritData* FormatPageSpiritData() {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : &player->SpiritData();
}

}  // namespace

std::string SpiritFormatPercent(float fraction) {
  // Rounding at two decimals of a percent hides float error: 0.05f is slightly more than 0.05 as a
  // double, gives about 500.00001, rounds to 500 and ends as 5. In the same way 0.1234 gives
  // 12.34.
  const double percent = std::round(static_cast<double>(fraction) * 10000.0) / 100.0;
  return lumo::Format("{0}%", percent);
}

// ---- SpiritFormatCondiItem ----

void SpiritFormatCondiItem::ScriptGenerator() {
  Bind(m_tfSpiritItem, "m_tfSpiritItem");
  Bind(m_textDesc, "m_textDesc");
  OnClick("m_btnAdd", &SpiritFormatCondiItem::OnClickAddBtn);
  m_equipItem = CreateWidgetByType<EquipItem>(&m_tfSpiritItem->GetTransform(), true);
}

void SpiritFormatCondiItem::Refresh(int32_t formatID) {
  m_formatID = formatID;
  // Without a config row the share reads as 0%.
  const auto* row = SpiritConfigMgr::Instance().GetSpiritFormatConfig(formatID);
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_SPIRIT_FORMAT_CONDI_INFO,
                           SpiritFormatPercent(row == nullptr ? 0 : row->GiveAttrPercent)));
}

void SpiritFormatCondiItem::RefreshSpirit(const SpiritInfo* info) {
  m_tfSpiritItem->SetActive(info != nullptr);
  // The id is set before the early return, so an emptied position goes back to 0 and the add
  // button does not name a spirit that has left.
  m_spiritID = info == nullptr ? 0 : info->SpiritId();
  if (info == nullptr || m_equipItem == nullptr) return;
  const ResDef::SpiritBaseConfig* base = info->GetSpiritBaseConfig();
  m_equipItem->RefreshDataByItemId(base == nullptr ? 0 : base->ActivateItemID, 0, kSpiritFormatGoodsKind);
}

// The position's spirit, if any, is the one the choice replaces.
void SpiritFormatCondiItem::OnClickAddBtn() {
  // The window opens asynchronously, so the lambda takes copies and not the cell itself: it keeps
  // the values of the moment of the click, even if the cell is refreshed or destroyed before the
  // window is there.
  const int32_t formatId = m_formatID;
  const uint32_t spiritId = m_spiritID;
  UISys::Mgr().ShowWindowAsync<SpiritFormatChoseUI>([formatId, spiritId](SpiritFormatChoseUI* window) {
    if (window != nullptr) window->Init(formatId, spiritId);
  });
}

// ---- SpiritFormatItem ----

void SpiritFormatItem::ScriptGenerator() {
  Bind(m_textTitle, "imgTitle/m_textTitle");
  Bind(m_textCond, "m_textCond");
  Bind(m_textAdd, "m_textAdd");
  Bind(m_scrollViewItem, "m_scrollViewItem");
  Bind(m_hlayItem, "m_hlayItem");
  // The positions scroll sideways only: the engine's scroll views hand an upright drag on to the page's list.
  m_scrollViewItem->SetVertical(false);
}

void SpiritFormatItem::RegisterEvent() {
  // RefreshItem is enough here, since a change of the role's data alters neither the config texts
  // nor the number of cells.
  AddUIEvent(ISpiritUI_Event::SpiritDataChange, &SpiritFormatItem::RefreshItem);
}

void SpiritFormatItem::Init(int32_t formatID) { m_formatID = formatID; }

void SpiritFormatItem::Refresh(int32_t formatID) {
  m_formatID = formatID;
  const ResDef::SpiritFormatConfig* row = SpiritConfigMgr::Instance().GetSpiritFormatConfig(formatID);
  // An id without a config row leaves the earlier texts and cells standing.
  if (row == nullptr) return;
  m_textTitle->SetText(row->FormatName);
  // The text is kept without colour, as RefreshItem has to colour it anew whenever the formation
  // becomes complete or incomplete.
  m_orgStrCond = G::R(TextDefine::ID_LABEL_SPIRIT_FORMAT_INFO_CONDITION, row->RequiredSpiritCnt, row->RequiredStarLv,
                      UICommonCfg::GetColorName(row->RequiredQuality));
  m_textCond->SetText(m_orgStrCond);
  // Only the first attribute of the list is shown.
  const ResDef::ResAttrImpactData& attr = row->AttrList[0];
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.DataType);
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  // A value reads as a percent if its attribute is marked so or if its AddType is not 1. With
  // AddType 2, 0.05 reads "5%"; with AddType 1 on an unmarked attribute, 100 reads "100". If the
  // attribute has no row, AddType alone decides and the name stays empty.
  if ((def != nullptr && def->IsShowPercent == 1) || attr.AddType != 1) {
    m_orgStrAdd = G::R(TextDefine::ID_LABEL_SPIRIT_FORMAT_INFO_ADDITION, SpiritFormatPercent(attr.Value), name);
  } else {
    // A plain bonus reads as its value.
    m_orgStrAdd = G::R(TextDefine::ID_LABEL_SPIRIT_FORMAT_INFO_ADDITION, lumo::Format("{0}", attr.Value), name);
  }
  m_textAdd->SetText(m_orgStrAdd);
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge cell
  // count.
  const size_t count = row->RequiredSpiritCnt < 0 ? 0 : static_cast<size_t>(row->RequiredSpiritCnt);
  FillList(m_condiItems, count, &m_hlayItem->GetTransform(), nullptr, [&](SpiritFormatCondiItem& cell, size_t) {
    cell.RefreshSpirit(nullptr);
    cell.Refresh(formatID);
  });
  // Comes last because it compares against the number of cells and recolours the texts stored
  // above.
  RefreshItem();
}

void SpiritFormatItem::RefreshItem() {
  const SpiritData* data = FormatPageSpiritData();
  const net::CSSpiritFormatEntry* entry = data == nullptr ? nullptr : data->GetSpiritFormatEntry(m_formatID);
  for (size_t i = 0; i < m_condiItems.size(); ++i) {
    // Position i shows the i-th id of the entry. With two ids and three cells the third is
    // emptied, and without an entry they all are.
    if (entry == nullptr || i >= entry->SpiritIdList.size()) {
      m_condiItems[i]->RefreshSpirit(nullptr);
    } else if (const SpiritInfo* info = data->GetSpiritInfo(static_cast<uint32_t>(entry->SpiritIdList[i]))) {
      m_condiItems[i]->RefreshSpirit(info);
    }
  }
  // Complete means that the entry's count equals the number of cells: with three cells, 3 is
  // complete and 2 is not. The test for 0 keeps a formation without positions from passing as
  // complete through 0 == 0.
  const bool complete =
      entry != nullptr && entry->SpiritCnt() != 0 && static_cast<size_t>(entry->SpiritCnt()) == m_condiItems.size();
  const int32_t quality =
      static_cast<int32_t>(complete ? ResDef::ColorQuality::COLOR_LV : ResDef::ColorQuality::COLOR_HONG);
  // Both calls start from the stored originals, so colour markup does not pile up over repeated
  // refreshes.
  SetColoured(*m_textCond, m_orgStrCond, quality);
  SetColoured(*m_textAdd, m_orgStrAdd, quality);
}

// The value part after the colon takes the colour; a text without the separator stays as it is.
void SpiritFormatItem::SetColoured(engine::ui::Text& text, const std::string& original, int32_t quality) {
  const size_t colon = original.find(kSpiritFormatColon);
  if (colon == std::string::npos) {
    text.SetText(original);
    return;
  }
  // The length is counted in bytes, as find counts them, so a separator of several bytes stays
  // whole in the uncoloured part.
  const size_t value = colon + std::string_view(kSpiritFormatColon).size();
  text.SetText(original.substr(0, value) + UICommonCfg::GetColorDesc(original.substr(value), quality));
}

// ---- SpiritFormatPageUI ----

void SpiritFormatPageUI::ScriptGenerator() {
  Bind(m_rectFormatItem, "m_rectFormatItem");
  Bind(m_textNeedLv, "bottomNode/btnNode/m_textNeedLv");
}

void SpiritFormatPageUI::RefreshItem() {
  const auto rows = SpiritConfigMgr::Instance().GetSpiritFormatAllConfig();
  FillList(m_spiritItems, rows.size(), &m_rectFormatItem->GetTransform(), nullptr,
           [&](SpiritFormatItem& item, size_t i) {
             item.Init(rows[i].FormatID);
             item.Refresh(rows[i].FormatID);
             // The rows stand one under the other from the top of the list.
             engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*item.gameObject());
             rect.SetAnchorMin(engine::Vec2(0.5f, 1));
             rect.SetAnchorMax(engine::Vec2(0.5f, 1));
             rect.SetPivot(engine::Vec2(0.5f, 1));
             // With a top anchor and pivot, y runs downwards as negative values: row 0 stands at
             // -8, row 1 at -320 and row 2 at -632.
             rect.SetAnchoredPosition(
                 engine::Vec2(0, -(kSpiritFormatRowGap + static_cast<float>(i) * kSpiritFormatRowStep)));
           });
  // Three rows give 8 + 3 * 312 = 944, which is one step below the top of the last row at 632.
  const float height = kSpiritFormatRowGap + static_cast<float>(rows.size()) * kSpiritFormatRowStep;
  engine::ui::RectTransform& list = engine::ui::RectTransform::Of(*m_rectFormatItem);
  list.SetSizeDelta(engine::Vec2(list.SizeDelta().x, height));
  // The layout element, if there is one, gets the same height as minimum and as preferred value,
  // so that a layout does not size the list differently from the rows placed by hand.
  if (auto* element = m_rectFormatItem->GetComponent<engine::ui::LayoutElement>()) {
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
  }
  m_textNeedLv->SetText(G::R(TextDefine::ID_LABEL_SPIRIT_FORMAT_TIPS));
}

}  // namespace LumoGame
