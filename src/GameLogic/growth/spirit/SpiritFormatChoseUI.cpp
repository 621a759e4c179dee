/*
 * Shows the role's spirits as cells, keeps the id of the tapped one and asks the server to place
 * it in a formation. A tap only stores the id and moves the highlight; the request leaves when
 * m_btnBreak is clicked, together with the formation and the replaced spirit that Init stored.
 * Nothing changes in the formation here: the window waits for ShowSpiritFormatChooseUI with false
 * and then closes.
 */
#include "GameLogic/growth/spirit/SpiritFormatChoseUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritInfo.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameProto/res/SpiritSummon.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {
constexpr int32_t kSpiritChooseGoodsKind = 1;  // BootyItemType::BOOTY_ITEM_TYPE_GOODS
}

// ---- SpiritFormatChooseSpiritItem ----

void SpiritFormatChooseSpiritItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  m_goSelect->SetActive(false);
  m_equipItem = CreateWidgetByType<EquipItem>(&Require("m_tfItem").GetTransform(), true);
}

// A null info hides the cell. A spirit without a base row still keeps its id and can be chosen;
// its icon is then refreshed with item id 0.
void SpiritFormatChooseSpiritItem::Init(const SpiritInfo* info) {
  gameObject()->SetActive(info != nullptr);
  if (info == nullptr) return;
  m_spiritID = info->SpiritId();
  const ResDef::SpiritBaseConfig* base = info->GetSpiritBaseConfig();
  if (m_equipItem != nullptr) {
    m_equipItem->RefreshDataByItemId(base == nullptr ? 0 : base->ActivateItemID, 0, kSpiritChooseGoodsKind);
  }
}

void SpiritFormatChooseSpiritItem::Refresh(uint32_t spiritId) { m_goSelect->SetActive(m_spiritID == spiritId); }

// ---- SpiritFormatChoseUI ----

void SpiritFormatChoseUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &SpiritFormatChoseUI::Close);
  Bind(m_rectSpiritItem, "m_rectSpiritItem");
  OnClick("m_btnBreak", &SpiritFormatChoseUI::OnClickBreakBtn);
}

void SpiritFormatChoseUI::RegisterEvent() {
  AddUIEvent(ISpiritUI_Event::ShowSpiritFormatChooseUI, &SpiritFormatChoseUI::OnShowChoose);
}

// RefreshItem reads neither value, so the list may be filled before or after this call; only the
// request needs them. A spiritID of 0 means that the position was empty.
void SpiritFormatChoseUI::Init(int32_t formatID, uint32_t spiritID) {
  m_formatID = formatID;
  m_orgSpiritID = spiritID;
}

// Every spirit is offered, sorted as the spirit window sorts them; the server refuses one that does not fit.
void SpiritFormatChoseUI::RefreshItem() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  std::vector<SpiritInfoPtr>& spirits = player->SpiritData().GetSpiritInfos();
  // This is the role's own list, not a copy, so the sort also changes the order that other readers
  // see, GetFightingSpiritId among them.
  SpiritData::SortSpiritUI(spirits);
  FillList(m_spiritItems, spirits.size(), &m_rectSpiritItem->GetTransform(), nullptr,
           [&](SpiritFormatChooseSpiritItem& cell, size_t i) {
             cell.Init(spirits[i].get());
             cell.BindClickEvent([this](SpiritFormatChooseSpiritItem& tapped) { OnClickItem(tapped); });
           });
  // The selection is kept by id and not by index, so after a new sort the highlight follows the
  // spirit to its new cell.
  RefreshClickItem(m_curSelectSpiritId);
}

void SpiritFormatChoseUI::OnClickItem(SpiritFormatChooseSpiritItem& item) {
  m_curSelectSpiritId = item.SpiritID();
  RefreshClickItem(m_curSelectSpiritId);
}

void SpiritFormatChoseUI::RefreshClickItem(uint32_t spiritId) {
  // Each cell compares its own id, so one pass lights the new choice and clears the old one.
  for (SpiritFormatChooseSpiritItem* cell : m_spiritItems) cell->Refresh(spiritId);
}

void SpiritFormatChoseUI::OnClickBreakBtn() {
  // 0 is the start value and means that nothing has been tapped yet.
  if (m_curSelectSpiritId == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
    return;
  }
  SpiritNetMgr::Instance().SpiritAddFormatReq(m_formatID, m_curSelectSpiritId, m_orgSpiritID);
}

void SpiritFormatChoseUI::OnShowChoose(bool isShow) {
  // Only false acts; true leaves the window as it is.
  if (!isShow) Close();
}

}  // namespace LumoGame
