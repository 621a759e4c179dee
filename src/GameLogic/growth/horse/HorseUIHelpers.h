#pragma once

// Pieces the mount and wing pages share: attribute sets merged from a level row and a stage row, the rows that
// compare a current set with the next one, red-point markers and the held/needed count of a cost item.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/SharedSub.h"
#include "Support/OrderedMap.h"

namespace engine {
class Node;
}

namespace ResDef {
enum class CurrencyType : int32_t;
}

namespace LumoGame {

// The base of the mount and wing windows' pages: a page hidden while its data changes refreshes once when it
// shows again; a visible one refreshes at once.
template <class Owner>
class GrowthPageBase : public UIWindowWidget {
 public:
  void InitOwner(Owner* owner) { m_ownerUI = owner; }
  void MakeDirty() {
    if (Visible()) {
      RefreshWhenDirty();
    } else {
      m_dirty = true;
    }
  }
  void OnVisible() override {
    UIWindowWidget::OnVisible();
    if (m_dirty) {
      RefreshWhenDirty();
      m_dirty = false;
    }
  }

  virtual void RefreshWhenDirty() {}
  // The function that must be open before the page's tab shows it.
  virtual int32_t GetFuncOpenType() { return 0; }

 protected:
  Owner* m_ownerUI = nullptr;
  bool m_dirty = true;
};

// Moves a full-screen window's content below the notch (or the mini-game offset), filling the gap above it.
void FitGrowthScreen(engine::Node& container, engine::Node& notchTop);

class EquipProTipItem;
class UIWindowBase;

using AttrDict = lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData>;

// The level entries, then the stage entries: a type already present becomes the stage entry's add type with the
// sum of both values.
AttrDict MergeAttrs(const std::array<ResDef::ResAttrImpactData, 4>& level,
                    const std::array<ResDef::ResAttrImpactData, 4>& stage);

// Adds each non-empty entry, its value times `times`, to the sum of its type (a new type keeps the entry's add type).
void AddAttrs(AttrDict& dict, std::span<const ResDef::ResAttrImpactData> entries, float times = 1);
// What the active costumes of the type give at their stars.
void AddCostumeAttrs(AttrDict& dict, uint32_t fashionType);
// What the souls of the kind give for the items fed to them.
void AddSoulAttrs(AttrDict& dict, uint8_t soulType);

// One row per type of `next`, in order: the current value (a zero entry added to `current` when absent) and the
// next value where it differs.
void ShowNextAttrRows(UIWindowBase& owner, std::vector<EquipProTipItem*>& rows, engine::Node& parent,
                      const engine::Node* proto, AttrDict& current, const AttrDict& next);

// One row per entry: the entry and, when given, the next one; blank entries hide their row.
void ShowEntryRows(UIWindowBase& owner, std::vector<EquipProTipItem*>& rows, engine::Node& parent,
                   const engine::Node* proto, const std::array<ResDef::ResAttrImpactData, 4>& current,
                   const std::array<ResDef::ResAttrImpactData, 4>* next);

// The red-point effect inside a marker node, made once; the node is then only shown or hidden.
void AddRedPoint(UIWindowBase& owner, engine::Node* marker);

// Text 20230006 when the held count reaches the need, else 20230007, with (held, need).
std::string HeldCountText(uint32_t itemId, uint32_t need);

// The attribute text of the growth pages: "+" and the display value.
std::string PlusValue(const std::string& value);

// The currency that a table's cost-type column names.
ResDef::CurrencyType CurrencyOf(uint32_t type);

// Lays out the node's layout group at once instead of before the next draw; nothing for no node.
void RebuildLayoutNow(engine::Node* node);

}  // namespace LumoGame
