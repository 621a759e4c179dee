/*
 * Builds the enhance dialog from the pushed formation data and the config tables, and turns a tap
 * on the button into a request, a tip or a shop window. Init stores the formation id, and
 * RefreshView redraws everything from that id, both then and on each data or equipment event.
 * RefreshView merges the two attribute lists into rows, then has ShowCost fill in the price and
 * remember the item ids that the icon taps read later. OnClickEnhance relies on none of the drawn
 * state: it looks up the step and the player's stock again before it sends anything.
 */
#include "GameLogic/martial/formation/ZhenFaEnhanceTipUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/martial/formation/ZhenFaConfigMgr.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"
#include "GameLogic/martial/formation/ZhenFaPanels.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The order of the arguments matters: star first, level second, to match the places in the text
// template.
std::string TipStepText(uint32_t star, uint32_t level) {
  return G::R(TextDefine::LabelId21180372, std::to_string(star), std::to_string(level));
}

// Adds each record into the row of its attribute, making the row when it is the first of its kind.
void MergeAttrs(std::vector<ZhenFaAttrTextData>& rows, const std::vector<ResDef::ResAttrImpactData>& attrs,
                std::optional<ResDef::ResAttrImpactData> ZhenFaAttrTextData::* part) {
  // `part` picks the column to fill, Cur or Next, so one loop serves both lists. Rows stay unique
  // by DataType because a new one is added only after the search found none.
  for (const ResDef::ResAttrImpactData& attr : attrs) {
    bool matched = false;
    for (ZhenFaAttrTextData& row : rows) {
      if (row.DataType != attr.DataType) continue;
      matched = true;
      // The first record of a kind is copied whole; later ones add only their Value. Records of
      // 100 and 50 with the same DataType end as one row showing 150.
      if (!(row.*part)) {
        row.*part = attr;
      } else {
        (row.*part)->Value += attr.Value;
      }
    }
    // A row made here has just the one column set. The other stays empty unless a later merge
    // reaches the same DataType.
    if (!matched) {
      ZhenFaAttrTextData row{.DataType = attr.DataType};
      row.*part = attr;
      rows.push_back(row);
    }
  }
}

}  // namespace

// ---- ZhenFaAttrTextContent ----

void ZhenFaAttrTextContent::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textCur, "m_textCur");
  Bind(m_textNext, "m_textNext");
  Bind(m_goArrow, "m_goArrow");
}

// Copies what it needs into the texts and keeps no pointer to `attr`, so the caller may pass an
// element of a local vector.
void ZhenFaAttrTextContent::Init(const ZhenFaAttrTextData* attr) {
  if (attr == nullptr) return;
  // Only the name is taken from this lookup, so the 1 and 0 passed with the type never reach the
  // screen.
  if (const auto info = AttrHelper::GetAttrDisplayInfo(attr->DataType, 1, 0)) m_textName->SetText(info->attrName);
  if (attr->Cur) {
    if (const auto info = AttrHelper::GetAttrDisplayInfo(&*attr->Cur)) m_textCur->SetText(info->strVal);
  }
  if (attr->Next) {
    if (const auto info = AttrHelper::GetAttrDisplayInfo(&*attr->Next)) m_textNext->SetText(info->strVal);
  }
  // The next value and its arrow switch together. A row that has no next value hides both, so text
  // left from an earlier use of the widget is not seen.
  m_textNext->GetNode().SetActive(attr->Next.has_value());
  m_goArrow->SetActive(attr->Next.has_value());
}

std::string ZhenFaAttrTextContent::CurText() const { return std::string(m_textCur->GetText()); }

// Reading the arrow alone is enough, since Init gives it and the next text the same state.
bool ZhenFaAttrTextContent::NextShown() const { return m_goArrow->ActiveSelf(); }

// ---- ZhenFaEnhanceTipUI ----

void ZhenFaEnhanceTipUI::ScriptGenerator() {
  Bind(m_goTips, "panel/m_goTips");
  Bind(m_textInfoName, "panel/m_goTips/m_textInfoName");
  Bind(m_textInfoCur, "m_textInfoCur");
  Bind(m_textInfoNext, "m_textInfoNext");
  Bind(m_rectContent, "panel/m_goTips/m_rectContent");
  Bind(m_itemAttr, "m_goTemplates/m_itemAttr");
  Bind(m_rectMaterial, "panel/m_goTips/m_rectMaterial");
  Bind(m_imgMaterialIcon, "m_imgMaterialIcon");
  Bind(m_textMaterialNum, "m_textMaterialNum");
  Bind(m_imgMoneyIcon, "m_imgMoneyIcon");
  Bind(m_textMoneyNum, "m_textMoneyNum");
  Bind(m_btnEnhance, "panel/m_btnEnhance");
  Bind(m_tfBtnRedNode, "panel/m_btnEnhance/m_tfBtnRedNode");
  Bind(m_goMaxLevel, "panel/m_goMaxLevel");
  OnClick("panel/m_btnClose", &ZhenFaEnhanceTipUI::Close);
  OnClick("panel/m_btnEnhance", &ZhenFaEnhanceTipUI::OnClickEnhance);
  // The id is read when the tap happens, not when the handler is bound, so the tap follows the
  // latest ShowCost. Zero means no item is known yet, and the tap does nothing.
  OnClick("m_imgMaterialIcon", [this] {
    if (m_materialId != 0) EquipItem::SimpleClickFunc(m_materialId, 0, true, 1, true);
  });
  OnClick("m_imgMoneyIcon", [this] {
    if (m_moneyItemId != 0) EquipItem::SimpleClickFunc(m_moneyItemId, 0, true, 1, true);
  });
}

void ZhenFaEnhanceTipUI::BindMemberProperty() { ZhenFaRedNode(*this, *m_tfBtnRedNode); }

void ZhenFaEnhanceTipUI::RegisterEvent() {
  AddUIEvent(IZhenFaUI_Event::ZhenFaDataChange, &ZhenFaEnhanceTipUI::RefreshView);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ZhenFaEnhanceTipUI::RefreshView);
}

// The id must be stored before the refresh, which looks up everything by it.
void ZhenFaEnhanceTipUI::Init(uint32_t zhenFaId) {
  m_zhenFaId = zhenFaId;
  RefreshView();
}

std::vector<ZhenFaAttrTextData> ZhenFaEnhanceTipUI::GetAttrStrList(const std::vector<ResDef::ResAttrImpactData>& cur,
                                                                   const std::vector<ResDef::ResAttrImpactData>& next) {
  // Merging cur first is what fixes the row order. With cur {type 1: 100} and next {type 1: 120,
  // type 2: 30}, the result is type 1 with 100 and 120, then type 2 with an empty Cur and a Next
  // of 30.
  std::vector<ZhenFaAttrTextData> rows;
  MergeAttrs(rows, cur, &ZhenFaAttrTextData::Cur);
  MergeAttrs(rows, next, &ZhenFaAttrTextData::Next);
  return rows;
}

void ZhenFaEnhanceTipUI::RefreshView() {
  const ResDef::ZhenFaBaseConfig* config = ZhenFaConfigMgr::Instance().GetZhenFaBaseConfig(m_zhenFaId);
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  // With no config or no held entry the dialog keeps what it showed before. ShowCost depends on
  // this check, because it uses the held entry without testing it.
  if (config == nullptr || held == nullptr) return;
  // Tested before the rest because the last step has no next star, level or attributes to compare.
  // The tips and the button give way to the max-level node.
  if (data.IsReachMax(m_zhenFaId)) {
    m_goMaxLevel->SetActive(true);
    m_btnEnhance->SetActive(false);
    m_goTips->SetActive(false);
    ZLogger::Log(ZLogLevel::ERROR, "zhenFa level is Max!");
    return;
  }
  m_goMaxLevel->SetActive(false);
  m_btnEnhance->SetActive(true);
  m_goTips->SetActive(true);
  m_textInfoName->SetText(config->Name);
  m_textInfoCur->SetText(TipStepText(held->StarLevel, held->EnhanceLevel));
  m_textInfoNext->SetText(TipStepText(data.GetNextEnhanceStar(m_zhenFaId), data.GetNextEnhanceLevel(m_zhenFaId)));
  const std::vector<ZhenFaAttrTextData> rows =
      GetAttrStrList(data.GetCurLevelPropertyList(m_zhenFaId), data.GetNextLevelPropertyList(m_zhenFaId));
  // The widgets are matched to the row count first and then refilled by index, so a widget may
  // show a different attribute after a refresh. The loop stops at the shorter of the two lists.
  AdjustIconNum(m_contentList, rows.size(), &m_rectContent->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < m_contentList.size() && i < rows.size(); ++i) m_contentList[i]->Init(&rows[i]);
  ShowCost();
  m_tfBtnRedNode->SetActive(data.CanEnhance(m_zhenFaId));
  // Runs last, after ShowCost has changed the texts, so the material row is laid out for their new
  // widths within this call.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectMaterial));
}

// Call it only once the formation is known to be held. The price is looked up by the current star
// and level, so it is the cost of leaving this step.
void ZhenFaEnhanceTipUI::ShowCost() {
  const net::CSZhenFaEntry* held = ZhenFaDataMgr::Instance().GetZhenFaData(m_zhenFaId);
  const ResDef::ZhenFaEnhanceConfig* step =
      ZhenFaConfigMgr::Instance().GetZhenFaEnhanceConfig(m_zhenFaId, held->StarLevel, held->EnhanceLevel);
  if (step == nullptr) return;
  m_materialId = step->ItemID;
  if (ZhenFaItemIcon(*m_imgMaterialIcon, step->ItemID)) {
    m_textMaterialNum->SetText(ZhenFaCountText(ActorHelper::GetItemNum(step->ItemID), step->ItemNum));
  }
  const ResDef::CurrencyTypeConfig* money = ItemConfigMgr::Instance().GetCurrencyTypeCfg(step->CurrencyType);
  if (money == nullptr) return;
  m_moneyItemId = money->ItemId;
  UICommonCfg::SetSprite(*m_imgMoneyIcon, money->Icon);
  const PlayerData* player = CurPlayerData();
  // A missing player counts as having no money. Holding exactly the price is enough: 500 held
  // against a cost of 500 takes the first text, 499 the second.
  const uint32_t have = player == nullptr ? 0 : player->GetMoney(static_cast<ResDef::CurrencyType>(step->CurrencyType));
  m_textMoneyNum->SetText(G::R(have >= step->CurrencyNum ? TextDefine::LabelId21180238 : TextDefine::LabelId21180239,
                               std::to_string(step->CurrencyNum)));
}

// The level is not tested here: the red point includes it, and the server decides.
void ZhenFaEnhanceTipUI::OnClickEnhance() {
  Close();
  // The checks run from the most final obstacle to the most easily mended: max step, empty volume
  // slots, material, then money. The first one that fails decides the message, and no request goes
  // out.
  const ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  if (data.IsReachMax(m_zhenFaId)) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180373);
    return;
  }
  if (!data.IsAllVolumeInset(m_zhenFaId)) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180374);
    return;
  }
  const net::CSZhenFaEntry* held = data.GetZhenFaData(m_zhenFaId);
  const ResDef::ZhenFaEnhanceConfig* step = held == nullptr ? nullptr
                                                            : ZhenFaConfigMgr::Instance().GetZhenFaEnhanceConfig(
                                                                  m_zhenFaId, held->StarLevel, held->EnhanceLevel);
  if (step == nullptr) return;
  // A step with no item, or with an id the item table lacks, skips the material check and goes
  // straight to money.
  if (step->ItemID != 0 && ItemConfigDataMgr::Instance().GetItemConfig(step->ItemID) != nullptr &&
      ActorHelper::GetItemNum(step->ItemID) < step->ItemNum) {
    const QuickBuyItemData* quick = ShopDataMgr::Instance().GetQuickBuyItemData(step->ItemID);
    if (quick == nullptr) {
      // The window has closed already: without the tip the tap would read as an enhance done.
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_MATERIAL_NOT_ENOUGH);
      return;
    }
    if (auto* shop = GameEvent::Get<IShopUI>()) {
      // The counts are unsigned, so the comparison comes before the subtraction. A limit of 5 with
      // 3 bought leaves 2, and with 7 bought it gives 0 instead of wrapping to a huge number.
      const uint32_t left = quick->m_limitCnt > quick->m_buyedCnt ? quick->m_limitCnt - quick->m_buyedCnt : 0;
      shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(step->ItemID), static_cast<int32_t>(left), 1);
    }
    // Opening the shop ends this tap. The player has to start the enhance again after buying.
    return;
  }
  const PlayerData* player = CurPlayerData();
  // A missing player ends in the same money tip as a short balance.
  if (player != nullptr &&
      player->GetMoney(static_cast<ResDef::CurrencyType>(step->CurrencyType)) >= step->CurrencyNum) {
    ZhenFaNetMgr::Instance().ZhenFaEnhanceReq(m_zhenFaId);
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180376);
  }
}

}  // namespace LumoGame
