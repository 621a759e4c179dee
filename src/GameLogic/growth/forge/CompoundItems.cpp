/*
 * Draws one material cell and keeps it in step with the picks made elsewhere in the list. Init
 * sets the full state from the caller's flags; after that the two refresh events either lock the
 * cell or pass it to Pick, which unlocks it and takes one off the count when the picked gid is its
 * own. m_info and m_showCnt carry the state between events, so Init has to run before an event can
 * have an effect. The group class turns the children of a row into such cells and shows or hides
 * them by index.
 */
#include "GameLogic/growth/forge/CompoundItems.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

namespace {

constexpr uint32_t kRedDotEffect = 8;
constexpr int32_t kBootyGoods = 1;

}  // namespace

// ---- CompoundBagEquipItem ----

void CompoundBagEquipItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goLock, "m_goLock");
  Bind(m_goCanCombound, "m_goCanCombound");
}

void CompoundBagEquipItem::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  m_equipItem = CreateWidgetByType<RewardItemEquip>(&gameObject()->GetTransform(), true);
  if (m_equipItem != nullptr) {
    // Siblings draw in order, so as the first one the icon lies beneath the selection and lock
    // marks.
    m_equipItem->gameObject()->GetTransform().SetAsFirstSibling();
    if (auto* rect = m_equipItem->gameObject()->GetComponent<engine::ui::RectTransform>()) {
      rect->SetAnchoredPosition({0, 0});
    }
  }
  // The icon's own button would take the cell's taps and presses: they go to the cell.
  if (m_equipItem != nullptr) {
    if (auto* button = m_equipItem->FindChildComponent<engine::ui::Button>(&m_equipItem->gameObject()->GetTransform(),
                                                                           "animeNode")) {
      button->SetEnabled(false);
    }
  }
  m_imgRedPoint = m_goCanCombound->GetComponent<engine::ui::Image>();
  // The node's own image is turned off because the effect added below takes its place; Init still
  // shows or hides both together through the node.
  if (m_imgRedPoint != nullptr) m_imgRedPoint->SetEnabled(false);
  if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_goCanCombound->GetTransform())) {
    AddUIEffect(effect);
  }
}

void CompoundBagEquipItem::RegisterEvent() {
  AddUIEvent(IEquipUI_Event::RefreshCompoundSelect, &CompoundBagEquipItem::RefreshCompoundSelect);
  AddUIEvent(IEquipUI_Event::RefreshQualitySelect, &CompoundBagEquipItem::RefreshQualitySelect);
}

// The lock follows one of two rules. With isEmpty set, a cell is locked unless its item can be
// composed; otherwise it is locked unless isSameStone is set. A null info counts as not composable
// and leaves the icon as it was.
void CompoundBagEquipItem::Init(const GoodsInfoPtr& info, bool isSelected, bool isSameStone, bool canCombound,
                                bool isEmpty, uint32_t showCnt) {
  m_info = info;
  m_showCnt = showCnt;
  if (m_equipItem != nullptr && info != nullptr) {
    m_equipItem->RefreshDataByItemId(static_cast<int32_t>(info->ItemID()), static_cast<int32_t>(showCnt), kBootyGoods);
  }
  // Runs after the icon refresh, which was also given the count, so that the blank text for 0 has
  // the last word.
  ShowCount();
  m_goSelect->SetActive(isSelected);
  const bool composable = info != nullptr && info->ConfigData() != nullptr && info->ConfigData()->CanCompose();
  m_goLock->SetActive(isEmpty ? !composable : !isSameStone);
  m_goCanCombound->SetActive(canCombound);
}

// A gem picked at another index locks the cells of every other gem kind.
void CompoundBagEquipItem::RefreshCompoundSelect(int32_t selectIndex, uint32_t itemGID, uint32_t itemID) {
  if (m_info == nullptr || m_info->ItemID() == 0) return;
  if (selectIndex != Index() && itemID != m_info->ItemID()) {
    m_goLock->SetActive(true);
    return;
  }
  Pick(itemGID);
}

void CompoundBagEquipItem::RefreshQualitySelect(uint8_t quality, uint32_t itemGID, uint32_t) {
  if (m_info == nullptr || m_info->ConfigData() == nullptr) return;
  // Here the kind of item does not matter, only its quality: a cell of another quality is locked,
  // and one of equal quality goes on to Pick.
  if (quality != m_info->ConfigData()->Quality()) {
    m_goLock->SetActive(true);
    return;
  }
  Pick(itemGID);
}

// Callers have already ruled out a null m_info. The count drops once per matching event: 2 shows
// "1", then nothing, and the guard keeps an unsigned 0 from wrapping round. Only Init raises it
// again.
void CompoundBagEquipItem::Pick(uint32_t itemGID) {
  m_goLock->SetActive(false);
  if (itemGID != m_info->ItemGID()) return;
  m_goSelect->SetActive(true);
  if (m_showCnt > 0) --m_showCnt;
  ShowCount();
}

// A count of 0 shows no number.
void CompoundBagEquipItem::ShowCount() {
  if (m_equipItem != nullptr) m_equipItem->SetTextNumString(m_showCnt == 0 ? "" : std::to_string(m_showCnt));
}

// ---- CompoundBagEquipItemGroup ----

void CompoundBagEquipItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    // A child that yields no widget is skipped, so indexes count the cells made, not the children.
    if (auto* cell = CreateWidget<CompoundBagEquipItem>(&tf.GetChild(i)->GetNode())) m_items.push_back(cell);
  }
}

CompoundBagEquipItem* CompoundBagEquipItemGroup::GetItem(int32_t index) const {
  // The negative test has to come before the cast to size_t, which would turn -1 into a huge
  // index.
  if (index < 0 || index >= Count()) return nullptr;
  return m_items[static_cast<size_t>(index)];
}

void CompoundBagEquipItemGroup::ShowItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(true);
}

void CompoundBagEquipItemGroup::HideItem(int32_t index) {
  if (auto* cell = GetItem(index)) cell->gameObject()->SetActive(false);
}

}  // namespace LumoGame
