/*
 * Declares a full-screen window that keeps one list of entries, two separate selection lists and
 * the returns worked out for the selection. The accessors expose this state read-only, while the
 * tab, filter, click and decompose calls are the public ways to drive it. Private handlers take
 * the list's, the dropdowns' and the game's callbacks. Drawing relies on node and widget pointers
 * that start null, so the building hooks have to run first.
 */
#pragma once

// The decomposition window: the bag's unlocked equipment (or, on the second tab, the goods that decompose),
// five to a row; two filters pre-select every piece at or below a grade and a quality, a click adds or drops one,
// and the returns of the selection show above the decompose button. A success plays the furnace effect and
// selects again by the filters.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/equipment/decompose/DecomposeReturns.h"

namespace engine::ui {
// Forward declarations are enough here because the header names these types only through pointers
// and references; code that calls into them needs their full headers.
class Dropdown;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class CommFlagSaveData;
class DecomposeBagEquipList;
class EquipDecomposeItem;
class SwitchTabItem;
class UIEffectGo;

// A value-initialised tab is None, which is neither of the two real tabs.
enum class DecomposeTabType : int32_t { None = 0, Equip = 1, Other = 2 };

// Passes itself to the base template, so the base can work with the concrete window type without a
// virtual call.
class EquipDecomposeUI : public UIWindowTpl<EquipDecomposeUI> {
 public:
  static constexpr const char* kName = "EquipDecomposeUI";

  bool IsFullScreen() const override { return true; }

  static void Open();

  DecomposeTabType CurTab() const { return m_curSelecTabType; }
  // These accessors return references into the window, not copies: the contents change with the
  // next refresh, and the reference must not outlive the window.
  const std::vector<GoodsInfoPtr>& Entries() const { return m_allEquipInfoList; }
  // Reads the equipment selection whichever tab is current; the goods picked on the other tab are
  // kept in m_listSelectItemData and do not show here.
  const std::vector<GoodsInfoPtr>& Selection() const { return m_listSelectEquipData; }
  const DecomposeMoney& Returns() const { return m_decomposeDic; }
  void SwitchTab(DecomposeTabType type);
  void SetPinJie(int32_t value);
  void SetQuality(int32_t value);
  void OnClickCell(int32_t index);
  void OnClickDecompose();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BindNotch();
  void MakeTabs();
  void MakeDropdowns();
  void FillDropdown(engine::ui::Dropdown& dropdown, int32_t chosen, bool grade);
  void OnPinJieChanged(int v);
  void OnQualityChanged(int v);
  void RefreshCurSelectTab();
  void ShowList();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void SelectByFilters();
  bool MatchesFilters(const GoodsInfo& piece) const;
  void OnLongPressCell(int32_t index);
  void ShowGetMoney();
  void ShowDecompose();
  void SendDecompose();
  void OnClickExchange();
  void OnEquipChange();
  void OnDecomposeSuccess();
  void OnDecomposeEffectFlag(bool flag);
  void StartFlyEffect();
  void MoveFlyEffect();
  void EndEffects();
  void DropEffects();
  // The reference is mutable, so edits reach the stored selection. Bind the result with auto&; a
  // plain auto would copy the vector and lose the changes.
  std::vector<GoodsInfoPtr>& CurSelection();

  // Starts on a real tab, so CurTab() is meaningful before any SwitchTab call.
  DecomposeTabType m_curSelecTabType = DecomposeTabType::Equip;
  std::vector<GoodsInfoPtr> m_allEquipInfoList;
  std::vector<GoodsInfoPtr> m_listSelectEquipData;
  std::vector<GoodsInfoPtr> m_listSelectItemData;
  // Holds ids instead of pointers: a gid still names its item after the GoodsInfo object behind it
  // has been replaced.
  std::vector<uint32_t> m_selectItemGidList;
  DecomposeMoney m_decomposeDic;
  int32_t m_curChoosePinjie = 0;
  int32_t m_curChooseQuality = 0;
  CommFlagSaveData* m_saveData = nullptr;
  bool m_playEffect = false;
  float m_pressTime = 0.5f;
  float m_internalTime = 0.75f;
  float m_internalFlyTime = 0.5f;
  float m_flyTime = 0.4f;
  GameTimerPtr m_gameTimer;
  GameTimerPtr m_gameFlyTimer;
  int m_moveTweenId = -1;
  UIEffectGo* m_flyEffect = nullptr;

  DecomposeBagEquipList* m_bagList = nullptr;
  std::vector<SwitchTabItem*> m_tabs;
  std::vector<EquipDecomposeItem*> m_decomposeItems;
  engine::Node* m_scrollEquip = nullptr;
  engine::Node* m_itemForgeGroup = nullptr;
  engine::Node* m_tfSelectTab = nullptr;
  engine::Node* m_itemSelectTab = nullptr;
  engine::Node* m_goChoose = nullptr;
  engine::ui::Dropdown* m_ddPinJie = nullptr;
  engine::ui::Dropdown* m_ddQuality = nullptr;
  engine::ui::Text* m_textPinjie = nullptr;
  engine::ui::Text* m_textQuality = nullptr;
  engine::Node* m_hlayContent = nullptr;
  engine::Node* m_itemDecompose = nullptr;
  engine::ui::Text* m_textDecomTip = nullptr;
  engine::Node* m_goRichTextReturn = nullptr;
  engine::Node* m_richTextReturn = nullptr;
  engine::Node* m_tfEffectFly = nullptr;
  engine::Node* m_tfEffectFlyPos = nullptr;
  engine::Node* m_tfEffectLuDi = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::Node* m_btnDecompose = nullptr;
  // The inline "class" declares the type in LumoGame, the nearest enclosing namespace, so no
  // separate forward declaration is needed above.
  class CurrencyDisplayBlock* m_currency = nullptr;
};

}  // namespace LumoGame
