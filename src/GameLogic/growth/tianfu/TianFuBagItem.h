#pragma once

// The talent bag's cells and rows: a cell shows one piece's item with its level and, for a QiHun, the rare mark;
// a row holds five cells. The talent page, the picker and the collection page share them.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"

namespace LumoGame {

class EquipItem;

class TianFuBagItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "TianFuBagItem";

  void Init(const TianFuInfo& info);
  uint32_t TianFuGID() const { return m_tianFuGID; }
  // The item icon takes the taps over the cell, so both lead to the action.
  void BindCellClick(std::function<void()> action);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* m_goRare = nullptr;
  EquipItem* m_equipItem = nullptr;
  uint32_t m_tianFuGID = 0;
};

class TianFuBagItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "TianFuBagItemGroup";
  static constexpr int32_t kColumns = 5;

  TianFuBagItem* GetItem(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(m_bagItemList.size()); }

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<TianFuBagItem*> m_bagItemList;
};

class TianFuBagList : public UILoopListViewWidget<TianFuBagItemGroup> {
 public:
  // Row `index` of the pieces, five to a row, made from the row template; null once the row's first index is
  // past the last piece, which ends the list. A cell's tap calls back with its piece's index.
  engine::Node* FillRow(engine::Node& rowTemplate, const std::vector<TianFuInfoPtr>& infos, int32_t index,
                        const std::function<void(int32_t)>& onClick);
  // Recounts and redraws the rows for that many pieces.
  void Refresh(size_t pieces);
};

}  // namespace LumoGame
