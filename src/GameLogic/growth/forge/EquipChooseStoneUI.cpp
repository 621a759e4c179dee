/*
 * Fills a list with one row per gem that fits a given hole and redraws it whenever the player's
 * equipment changes. Init stores its three arguments, and the change handler calls it again with
 * them, so the rows follow the bag without the opener's help.
 */
#include "GameLogic/growth/forge/EquipChooseStoneUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/growth/forge/EquipStoneItem.h"
#include "GameProto/res/Shop.h"

namespace LumoGame {

namespace {

constexpr int32_t kStoneTypeCommon = 4;

}  // namespace

void EquipChooseStoneUI::ScriptGenerator() {
  Bind(m_rectContent, "m_scrollView/m_goContent/m_rectContent");
  Bind(m_itemStone, "TemplateObj/m_itemStone");
  OnClick("m_btnClose", &EquipChooseStoneUI::Close);
}

void EquipChooseStoneUI::BindMemberProperty() { m_itemStone->SetActive(false); }

void EquipChooseStoneUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &EquipChooseStoneUI::OnEquipChange);
}

// Safe to repeat: rows are reused and their number is adjusted each time. Without a player the gem
// list is empty and the window shows no rows.
void EquipChooseStoneUI::Init(int32_t stoneType, uint32_t holeId, uint32_t itemGid) {
  m_stoneType = stoneType;
  m_holeId = holeId;
  m_itemGid = itemGid;
  const PlayerData* player = CurPlayerData();
  const auto stones = player ? player->EquipData().GetStoneConfigsByStoneType(static_cast<uint32_t>(stoneType))
                             : std::vector<const ResDef::StoneConfig*>{};
  // Must come before the loop, which indexes m_stoneList by gem and relies on one row for each.
  AdjustIconNum(m_stoneList, stones.size(), &m_rectContent->GetTransform(), m_itemStone);
  for (size_t i = 0; i < stones.size(); ++i) {
    EquipStoneItem* row = m_stoneList[i];
    row->gameObject()->SetActive(true);
    row->Init({.m_stoneId = stones[i]->ItemID,
               .m_isInlay = false,
               .m_unLock = true,
               .m_openLv = 0,
               .m_stoneType = kStoneTypeCommon,
               .m_holeId = holeId});
    // The row needs the piece's gid as well as the hole id, since a hole number alone does not say
    // which piece is meant.
    row->SetInlayItemGID(itemGid);
    if (auto* rect = row->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({600, 135});
    row->SetBgParam();
  }
}

}  // namespace LumoGame
