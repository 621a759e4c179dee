/*
 * Drives the tabs of the forge window and the cells of its equipment list. A tab is given its kind
 * by ShowTap, and that kind later decides whether it looks chosen and which check lights its red
 * dot. A list line collects its cells once from its layout and hands them out by index; each cell
 * then wraps an EquipItem that it creates on its first Init and refreshes after that.
 */
#include "GameLogic/growth/forge/ForgeListItems.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kTapHeight = 74;

// The size is set as a pair, so the height is written as kTapHeight on each call, whatever the
// node had before. A null node or one without a RectTransform is skipped.
void SetWidth(engine::Node* node, float width) {
  if (node == nullptr) return;
  if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({width, kTapHeight});
}

}  // namespace

// ---- ForgeTapItem ----

void ForgeTapItem::ScriptGenerator() {
  Bind(m_goNoChoose, "m_goNoChoose");
  Bind(m_goChoose, "m_goChoose");
  Bind(m_textTap, "m_textTap");
  Bind(m_tfRedNode, "m_tfRedNode");
}

void ForgeTapItem::BindMemberProperty() { m_tfRedNode->SetActive(false); }

void ForgeTapItem::ShowTap(EquipForgeType forgeType) {
  m_forgeType = forgeType;
  // LevelUp has no case of its own: it is the starting title, and the default branch leaves it in
  // place, so a value such as Max would read as level-up too.
  TextDefine title = TextDefine::ID_LABEL_EQUIP_LEVELUP;
  switch (forgeType) {
    case EquipForgeType::ReForge:
      title = TextDefine::ID_LABEL_EQUIP_REFORGE;
      break;
    case EquipForgeType::Inlay:
      title = TextDefine::ID_LABEL_EQUIP_INLAY;
      break;
    case EquipForgeType::Soul:
      title = TextDefine::ID_LABEL_EQUIP_FORGE_TAB_SOUL;
      break;
    case EquipForgeType::UpStar:
      title = TextDefine::ID_LABEL_EQUIP_UPSTAR;
      break;
    default:
      break;
  }
  m_textTap->SetText(G::R(title));
}

// Takes the type selected in the whole row, not the tab's own. It has to reach the tab that loses
// the selection as well as the one that gains it, since each tab compares the type with its own
// and switches its look on or off.
void ForgeTapItem::OnClick(EquipForgeType selectedType) {
  const bool chosen = selectedType == m_forgeType;
  m_goChoose->SetActive(chosen);
  m_goNoChoose->SetActive(!chosen);
  if (auto* outline = m_textTap->GetNode().GetComponent<engine::ui::Outline>()) outline->SetEnabled(chosen);
  m_textTap->SetColor(UICommonCfg::ParseColor(chosen ? "6B4D22" : "CAD8D3"));
}

void ForgeTapItem::ShowRedNode(bool show) { m_tfRedNode->SetActive(show); }

// Works out the dot for the Soul and Inlay tabs only. On other tabs it changes nothing, so their
// dot stays as ShowRedNode last left it, hidden at first.
void ForgeTapItem::RefreshRed(const GoodsInfo& goods) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  if (m_forgeType == EquipForgeType::Soul) {
    // The Soul dot depends on the fashion type that belongs to the piece's position, and lights
    // when a fashion of that type can be either activated or raised a star.
    auto kind = static_cast<FashionType>(GoodsInfo::GetEquipRangeFashionType(goods.EquipPos()));
    const auto& fashion = player->FashionData();
    ShowRedNode(fashion.CheckCanActiveByFashionType(kind) || fashion.CheckCanUpStarByFashionType(kind));
  } else if (m_forgeType == EquipForgeType::Inlay) {
    ShowRedNode(player->EquipData().CheckCanInlayByData(goods));
  }
}

void ForgeTapItem::SetTapWidth(float width) {
  SetWidth(gameObject(), width);
  SetWidth(m_goChoose, width);
  SetWidth(m_goNoChoose, width);
}

// ---- ForgeBagEquipItem ----

void ForgeBagEquipItem::ScriptGenerator() {
  Bind(m_itemEquip, "m_itemEquip");
  Bind(m_goSelect, "m_goSelect");
  // A cell's layout may lack the red dot, which is why each use of m_tfRedNode below checks for
  // null.
  BindOptional(m_tfRedNode, "m_tfRedNode");
}

void ForgeBagEquipItem::BindMemberProperty() {
  if (m_tfRedNode != nullptr) m_tfRedNode->SetActive(false);
}

void ForgeBagEquipItem::Init(const GoodsInfoPtr& goods, bool selected) {
  m_goods = goods;
  // Init runs again whenever the cell gets another piece, so the item widget is created once and
  // then only refreshed.
  if (m_item == nullptr) m_item = CreateWidgetByType<EquipItem>(&m_itemEquip->GetTransform(), true);
  if (m_item != nullptr) {
    m_item->RefreshData(goods);
    m_item->ShowType(EquipItemShowType::Forge);
  }
  m_goSelect->SetActive(selected);
  // Later siblings draw over earlier ones, so the dot is moved to the end to stay on top.
  if (m_tfRedNode != nullptr) m_tfRedNode->GetTransform().SetAsLastSibling();
}

void ForgeBagEquipItem::UpdateFashionRange(uint32_t costumeId) {
  if (m_item != nullptr) m_item->SetEquipFashionRange(costumeId);
}

void ForgeBagEquipItem::ResetFashionRange() {
  if (m_item != nullptr) m_item->SetEquipFashionRange();
}

void ForgeBagEquipItem::ShowRedNode(bool show) {
  if (m_tfRedNode != nullptr) m_tfRedNode->SetActive(show);
}

// ---- ForgeBagEquipItemGroup ----

void ForgeBagEquipItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  // The number of cells in a line comes from the children of itemRoot, not from a constant.
  // Without itemRoot the line has no cells and GetItem returns null for any index.
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<ForgeBagEquipItem>(&tf.GetChild(i)->GetNode())) m_bagItemList.push_back(cell);
  }
}

// Out-of-range indexes give null: with four cells, 0 to 3 return a cell while -1 and 4 do not.
// ShowItem and HideItem lean on this to ignore such indexes.
ForgeBagEquipItem* ForgeBagEquipItemGroup::GetItem(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return m_bagItemList[static_cast<size_t>(index)];
}

void ForgeBagEquipItemGroup::ShowItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(true);
}

void ForgeBagEquipItemGroup::HideItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(false);
}

}  // namespace LumoGame
