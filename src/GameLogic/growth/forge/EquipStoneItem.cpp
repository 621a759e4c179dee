/*
 * Draws one gem socket as filled, open or locked, and turns its clicks into inlay and removal
 * requests or into opening the gem chooser. Init stores the gem, hole and type, then picks the
 * state; the click handlers later read those stored values. The same widget can show a fitted gem
 * with a remove button or a gem from the bag with an inlay button. Init does not assign m_itemGid,
 * which the requests and the chooser need, so it has to be set separately before a click.
 */
#include "GameLogic/growth/forge/EquipStoneItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/forge/EquipChooseStoneUI.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint32_t kRedDotEffect = 8;
constexpr int32_t kBootyGoods = 1;
// Both the number of line widgets and the index into ImpactData run to this bound, so raising it
// also needs a config row with that many entries.
constexpr size_t kPropertyLines = 2;
constexpr float kCellScale = 1.2f;

// Looks the data up afresh on each call and gives null when there is no current player, so callers
// check before use.
PlayerEquipData* EquipData() {
  PlayerData* player = CurPlayerData();
  return player ? &player->EquipData() : nullptr;
}

}  // namespace

// The paths must match the node tree of the layout. The add button is wired by path alone and has
// no field.
void EquipStoneItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goHasStone, "m_goHasStone");
  Bind(m_vlayProperty, "m_goHasStone/m_vlayProperty");
  Bind(m_textProVal, "m_goHasStone/m_vlayProperty/m_textProVal");
  Bind(m_textProName, "m_goHasStone/m_textProName");
  Bind(m_goStoneNode, "m_goHasStone/m_goStoneNode");
  Bind(m_btnUnInlay, "m_goHasStone/m_btnUnInlay");
  Bind(m_btnInlay, "m_goHasStone/m_btnInlay");
  Bind(m_goUnLock, "m_goUnLock");
  Bind(m_tfRedNode, "m_goUnLock/m_tfRedNode");
  Bind(m_goLock, "m_goLock");
  Bind(m_textOpenLv, "m_goLock/m_textOpenLv");
  OnClick("m_goHasStone/m_btnUnInlay", &EquipStoneItem::OnClickUnInlay);
  OnClick("m_goHasStone/m_btnInlay", &EquipStoneItem::OnClickInlay);
  OnClick("m_goUnLock/m_btnAdd", &EquipStoneItem::OnClickAdd);
}

// Uses nodes bound in ScriptGenerator, so it has to run after it.
void EquipStoneItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<EquipItem>(&m_goStoneNode->GetTransform(), true);
  if (m_equipItem != nullptr) m_equipItem->SetItemScale(kCellScale);
  // The effect is created once under the red node, so SetRedState only has to switch that node on
  // or off.
  if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_tfRedNode->GetTransform())) {
    AddUIEffect(effect);
  }
  m_tfRedNode->SetActive(false);
  // This text is the pattern handed to AdjustIconNum, so it starts hidden and ShowProperty
  // switches on the lines that have something to show.
  m_textProVal->SetActive(false);
}

// A gem id other than 0 wins over the lock flag. With id 0, m_unLock true shows the add state, and
// false shows the lock with its opening level.
void EquipStoneItem::Init(const EquipStoneItemParam& param) {
  m_stoneId = param.m_stoneId;
  m_holeId = param.m_holeId;
  m_stoneType = param.m_stoneType;
  if (m_stoneId != 0) {
    if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_stoneId))) {
      const PlayerEquipData* equip = EquipData();
      // The condition groups as (not inlaid and equip) before the question mark. A bag gem held
      // three times gives 3; a fitted gem, or no player data, gives 0.
      const uint32_t held = !param.m_isInlay && equip ? equip->GetItemNum(m_stoneId) : 0;
      if (m_equipItem != nullptr) m_equipItem->RefreshDataByItemId(m_stoneId, held, kBootyGoods);
      m_textProName->SetText(goods->Name);
    }
    ShowProperty(m_stoneId);
    m_btnUnInlay->SetActive(param.m_isInlay);
    m_btnInlay->SetActive(!param.m_isInlay);
    SetNodeState(true, false);
    return;
  }
  m_btnUnInlay->SetActive(false);
  m_btnInlay->SetActive(false);
  if (param.m_unLock) {
    SetNodeState(false, false);
    return;
  }
  SetNodeState(false, true);
  m_textOpenLv->SetText(G::R(TextDefine::ID_LABEL_EQUIP_UNLOCK_LEVEL, param.m_openLv));
}

// The red node sits under m_goUnLock, so even when switched on it shows only while the socket is
// open and empty.
void EquipStoneItem::SetRedState(bool show) { m_tfRedNode->SetActive(show); }

// Reads m_stoneId, so call it after Init. It replaces the plain name with one coloured by quality,
// and a later Init with a gem writes the plain name again.
void EquipStoneItem::SetBgParam() {
  if (auto* rect = m_imgBg->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(m_stoneId));
  if (goods == nullptr) return;
  m_textProName->SetText(UICommonCfg::GetColorDesc(goods->Name, goods->Quality));
}

// At most one of the three nodes is on. (true, false) shows the gem, (false, false) the add button
// and (false, true) the lock; (true, true) would hide all three, and Init does not pass it.
void EquipStoneItem::SetNodeState(bool hasStone, bool showLock) {
  m_goHasStone->SetActive(hasStone && !showLock);
  m_goUnLock->SetActive(!hasStone && !showLock);
  m_goLock->SetActive(showLock && !hasStone);
}

// A value below 1 is a fraction and reads as a percentage; any other reads as its floor.
void EquipStoneItem::ShowProperty(uint32_t stoneId) {
  const auto* stone = ItemConfigMgr::Instance().GetStoneCfg(stoneId);
  if (stone == nullptr) return;
  // Has to come before the loop, which indexes m_proList up to kPropertyLines.
  AdjustIconNum(m_proList, kPropertyLines, &m_vlayProperty->GetTransform(), m_textProVal);
  for (size_t i = 0; i < kPropertyLines; ++i) {
    const auto& impact = stone->ImpactData[i];
    // An entry with type 0 or a value of 0 or less is treated as unused, and its line is hidden so
    // that text from an earlier gem does not stay visible.
    const bool shown = impact.DataType != 0 && impact.Value > 0;
    m_proList[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    const auto* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(impact.DataType);
    const std::string name = attr ? attr->AttrName : "";
    // The comparison picks the format: 0.05 passes true, while 1 and 12 pass false.
    m_proList[i]->ShowProperty(name + UITextFormatHelper::kLabelColon +
                               AttrHelper::ValueText(1, impact.Value < 1, impact.Value));
  }
}

void EquipStoneItem::OnClickUnInlay() {
  // The cast keeps only the low eight bits, so hole ids must stay within 0 to 255; 256 would be
  // sent as 0.
  EquipNetMgr::Instance().EquipRemoveStoneReq(m_itemGid, static_cast<uint8_t>(m_holeId));
}

// A gem no longer in the bag sends nothing; the chooser closes either way.
void EquipStoneItem::OnClickInlay() {
  const PlayerEquipData* equip = EquipData();
  // The request names a bag entry by its own gid, not by item id, so the first entry of this gem
  // is used.
  const auto* entries = equip ? equip->GetBagItemByItemID(m_stoneId) : nullptr;
  if (entries != nullptr && !entries->empty()) {
    EquipNetMgr::Instance().EquipInlayReq(m_itemGid, entries->front()->ItemGID(), m_holeId);
  }
  UISys::Mgr().CloseWindow<EquipChooseStoneUI>();
}

void EquipStoneItem::OnClickAdd() {
  const PlayerEquipData* equip = EquipData();
  // Checked before opening, so the player gets a tip and not a chooser with nothing to pick.
  if (equip == nullptr || equip->GetStoneConfigsByStoneType(static_cast<uint32_t>(m_stoneType)).empty()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_NO_STONE);
    return;
  }
  // The window arrives asynchronously and this widget may be gone by then, so the callback
  // captures copies of the values and not this.
  const int32_t type = m_stoneType;
  const uint32_t hole = m_holeId, gid = m_itemGid;
  UISys::Mgr().ShowWindowAsync<EquipChooseStoneUI>([type, hole, gid](EquipChooseStoneUI* window) {
    if (window != nullptr) window->Init(type, hole, gid);
  });
}

}  // namespace LumoGame
