/*
 * Lays talent pieces out in a scrolling list, five to a row. Refresh turns the number of pieces
 * into a number of rows, and FillRow fills one row, giving each cell its piece and a tap action.
 * The tap reports the piece's index in the list passed to FillRow, so that list and the count
 * given to Refresh have to describe the same pieces.
 */
#include "GameLogic/growth/tianfu/TianFuBagItem.h"

#include "Engine/scene/Node.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

void TianFuBagItem::ScriptGenerator() { Bind(m_goRare, "m_goRare"); }

void TianFuBagItem::BindMemberProperty() {
  m_equipItem = CreateWidgetByType<EquipItem>(transform(), true);
  if (m_equipItem != nullptr) m_equipItem->transform()->SetAsFirstSibling();
}

void TianFuBagItem::Init(const TianFuInfo& info) {
  m_tianFuGID = info.TianFuGID();
  if (m_equipItem != nullptr) {
    const BootyBaseShowData shown =
        BootyHelper::GetBaseShowData(static_cast<int32_t>(info.ItemID()), 1, TianFuInfo::GetBootyItemType());
    m_equipItem->RefreshData(shown, 0, info.Level(), {});
  }
  m_goRare->SetActive(info.IsQiHun());
}

void TianFuBagItem::BindCellClick(std::function<void()> action) {
  BindClickEvent([action](UILoopItemWidget&) { action(); });
  if (m_equipItem != nullptr) m_equipItem->BindClickEvent([action](UILoopItemWidget&) { action(); });
}

void TianFuBagItemGroup::BindMemberProperty() {
  UILoopItemWidget::BindMemberProperty();
  engine::Node* root = FindChild("itemRoot");
  if (root == nullptr) return;
  auto& tf = root->GetTransform();
  // A child that yields no cell is left out, so Count can fall below kColumns and GetItem then
  // returns null for the last slots.
  for (size_t i = 0; i < tf.ChildCount(); ++i) {
    if (auto* cell = CreateWidget<TianFuBagItem>(&tf.GetChild(i)->GetNode())) m_bagItemList.push_back(cell);
  }
}

TianFuBagItem* TianFuBagItemGroup::GetItem(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return m_bagItemList[static_cast<size_t>(index)];
}

engine::Node* TianFuBagList::FillRow(engine::Node& rowTemplate, const std::vector<TianFuInfoPtr>& infos, int32_t index,
                                     const std::function<void(int32_t)>& onClick) {
  const auto count = static_cast<int32_t>(infos.size());
  // With 12 pieces, row 2 starts at 10 and fills two cells, while row 3 would start at 15 and
  // returns null.
  if (index < 0 || index * TianFuBagItemGroup::kColumns >= count) return nullptr;
  TianFuBagItemGroup* row = CreateItem(rowTemplate);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  for (int32_t slot = 0; slot < TianFuBagItemGroup::kColumns; ++slot) {
    TianFuBagItem* cell = row->GetItem(slot);
    if (cell == nullptr) continue;
    const int32_t i = index * TianFuBagItemGroup::kColumns + slot;
    if (i >= count) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    cell->UpdateItem(i);
    cell->Init(*infos[static_cast<size_t>(i)]);
    // The callback and the index are captured by copy, as the tap comes after this call has
    // returned.
    cell->BindCellClick([onClick, i] { onClick(i); });
    // Shows the cell again if an earlier fill hid it as surplus.
    cell->gameObject()->SetActive(true);
  }
  return row->gameObject();
}

void TianFuBagList::Refresh(size_t pieces) {
  engine::ui::LoopListView* view = LoopRectView();
  if (view == nullptr) return;
  // Rounds up: 11 pieces give (11 + 4) / 5 = 3 rows, and no pieces give 0.
  const auto rows = (pieces + TianFuBagItemGroup::kColumns - 1) / TianFuBagItemGroup::kColumns;
  view->SetListItemCount(static_cast<int>(rows), false);
  view->RefreshAllShownItem();
}

}  // namespace LumoGame
