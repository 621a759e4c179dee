/*
 * Cells are drawn by ZhenFaDecomposeItem, grouped into rows by ZhenFaDecomposeItemGroup and filled
 * by ZhenFaVolumeDecomposeUI. The window owns the selection; a cell just holds its index and shows
 * a mark. A click travels from cell to window with that index, and the window then redraws its
 * rows.
 */
#pragma once

// The volume decompose dialog: one cell per held volume unit, picked one by one or all up to a star by the
// dropdown (remembered per role), and decomposed into volume chips.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Formation.h"

namespace engine::ui {
class Dropdown;
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ActorSaveData;
class RewardItemNew;

class ZhenFaDecomposeItem : public UIEventItem<ZhenFaDecomposeItem> {
 public:
  static constexpr const char* kName = "ZhenFaDecomposeItem";
  // The index runs over the whole list and not within the row: the third cell of the second row
  // has 1 * 4 + 2 = 6.
  void UpdateIndex(int32_t index) { m_indexInParent = index; }
  int32_t IndexInParent() const { return m_indexInParent; }
  void Init(uint32_t volumeId, bool isSelected);
  bool Selected() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  int32_t m_indexInParent = 0;
  RewardItemNew* m_equipItem = nullptr;
  engine::ui::Text* m_textStar = nullptr;
  // Its active state doubles as the cell's selected flag.
  engine::Node* m_goSelect = nullptr;
};

// A row of cells, one per child of its "itemRoot" node.
class ZhenFaDecomposeItemGroup : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhenFaDecomposeItemGroup";
  int32_t Count() const { return static_cast<int32_t>(m_volumeItemList.size()); }
  ZhenFaDecomposeItem* GetItem(int32_t i) const;

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<ZhenFaDecomposeItem*> m_volumeItemList;
};

class ZhenFaVolumeDecomposeUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaVolumeDecomposeUI";
  // Used both for the number of rows and for turning row and column into an index, so the two stay
  // consistent.
  static constexpr int32_t kCellsPerRow = 4;
  // Limits distinct volume ids in one request, not units: 200 units of a single volume count as
  // one kind.
  static constexpr size_t kMaxKinds = 50;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  int32_t CellCount() const;
  uint32_t VolumeIdOf(int32_t index) const;
  void OnClickCell(int32_t index);
  void OnStarChoice(int choice);
  const std::vector<int32_t>& SelectIndexList() const { return m_selectIndexList; }
  const std::vector<net::CSDecomposeEntry>& SelectVolumeEntryList() const { return m_selectVolumeEntryList; }
  int32_t CurSelectDropDown() const { return m_curSelectDropDown; }
  int32_t GainedChips() const;
  const std::vector<ZhenFaDecomposeItemGroup*>& Rows() const { return m_rows; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshView();
  void ReselectByDropdown();
  void RefreshList();
  void ShowHeldChips();
  void ShowGainedChips();
  void Select(int32_t index);
  void Deselect(int32_t index);
  void OnClickDecompose();

  // Sorted copy of the held stacks without id 0 entries; the cell indices are defined by its
  // order.
  std::vector<net::CSVolumeEntry> m_allVolumeList;
  // Selected cell indices in the order they were picked, without duplicates.
  std::vector<int32_t> m_selectIndexList;
  // The same selection grouped by volume id. Its counts add up to the size of m_selectIndexList,
  // so change both through Select and Deselect.
  std::vector<net::CSDecomposeEntry> m_selectVolumeEntryList;
  // Highest star selected automatically, with 0 for none.
  int32_t m_curSelectDropDown = 0;
  ActorSaveData* m_saveData = nullptr;
  // Rows are created from m_itemVolumeGroup under m_tfContent.
  std::vector<ZhenFaDecomposeItemGroup*> m_rows;
  engine::ui::Dropdown* m_ddStar = nullptr;
  engine::ui::Image* m_imgVolumeIcon = nullptr;
  engine::ui::Text* m_textVolumeNum = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemVolumeGroup = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

}  // namespace LumoGame
