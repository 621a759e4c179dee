/*
 * Declares the tab and the three levels of the equipment list: the list recycles lines, a line
 * holds several cells, and a cell shows one piece. Tabs and cells keep no link to each other; both
 * are told from outside what is selected.
 */
#pragma once

// The forge window's tab and its worn-piece list: a tab per forging kind with its red dot, and a line of piece
// cells with their selection frame and red dot.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipItem;

// Max marks the end and is not a kind: the real ones run from 0 to 4.
enum class EquipForgeType : int32_t { LevelUp = 0, ReForge = 1, Inlay = 2, Soul = 3, UpStar = 4, Max = 5 };

class ForgeTapItem : public UIEventItem<ForgeTapItem> {
 public:
  void ShowTap(EquipForgeType forgeType);
  void OnClick(EquipForgeType selectedType);
  void ShowRedNode(bool show);
  void RefreshRed(const GoodsInfo& goods);
  void SetTapWidth(float width);
  EquipForgeType ForgeType() const { return m_forgeType; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_goNoChoose = nullptr;
  engine::Node* m_goChoose = nullptr;
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  EquipForgeType m_forgeType = EquipForgeType::LevelUp;
};

class ForgeBagEquipItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ForgeBagEquipItem";

  void Init(const GoodsInfoPtr& goods, bool selected);
  void UpdateFashionRange(uint32_t costumeId);
  void ResetFashionRange();
  void ShowRedNode(bool show);
  const GoodsInfoPtr& Goods() const { return m_goods; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_itemEquip = nullptr;
  // Null when the layout has no red dot.
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_goSelect = nullptr;
  // Null until the first Init, and until then the fashion range calls do nothing.
  EquipItem* m_item = nullptr;
  // The piece last passed to Init. Goods returns a reference to this member, so what it refers to
  // changes when the cell is given another piece.
  GoodsInfoPtr m_goods;
};

class ForgeBagEquipItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ForgeBagEquipItemGroup";

  ForgeBagEquipItem* GetItem(int32_t index) const;
  void ShowItem(int32_t index);
  void HideItem(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(m_bagItemList.size()); }

 protected:
  void BindMemberProperty() override;

 private:
  // Filled once in BindMemberProperty. A child that yields no widget is left out, so indexes count
  // cells and not children.
  std::vector<ForgeBagEquipItem*> m_bagItemList;
};

// An entry of this list is a whole line of cells, so its index names a line and not a piece.
class ForgeBagEquipList : public UILoopListViewWidget<ForgeBagEquipItemGroup> {};

}  // namespace LumoGame
