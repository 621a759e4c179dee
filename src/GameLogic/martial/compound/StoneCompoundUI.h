/*
 * Declares one window class that serves three kinds of crafting from shared state: the current
 * ComposeType, the candidate list, the selection and a fixed row of slots. Work that differs by
 * tab is split into ShowAll, Click and Compound methods, while the slots, main item and effects
 * are common to the tabs. Each kind of result has its own callback, with fields of the same shape
 * to hold it. Widgets, nodes and effects are raw pointers that the implicit destructor does not
 * release, so the Destroy methods matter for teardown.
 */
#pragma once

// The compound window: gems (equal gems make the next grade), pills (a recipe's herbs make the pill) and mount
// skill books (books of one group make a book of another, with a chance). Each tab lists the bag's candidates,
// three material slots and the main slot with the item that results. A compose plays an effect over the slots,
// the lines and the main slot behind an input mask, then hands over to the tab's result window.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Common.h"

namespace engine {
// Forward declarations are enough here because the class holds only pointers to these types; a
// member by value would need the full header.
class Node;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ComposeTabItem;
class CompoundBagEquipItem;
class CompoundBagEquipItemGroup;
class EquipItem;
class SwitchTabItem;
class UIEffectGo;
class UIEffectSortingLayer;
template <class T>
class UILoopListViewWidget;

// None is the starting value of m_nowComposeType, so no tab counts as current until one is chosen.
enum class ComposeType : int32_t { None = 0, StoneCompose = 1, DanYaoCompose = 2, HorseSkillCompose = 3 };

class StoneCompoundUI : public UIWindow {
 public:
  static constexpr const char* kName = "StoneCompoundUI";
  // Sizes the plus-sign, slot-node and slot-transform arrays and seeds m_slotCnt, so a change here
  // moves them together; the window's nodes must offer the same number.
  static constexpr size_t kSlotCount = 3;

  bool IsFullScreen() const override { return true; }

  // Opens the window on the gem tab once feature 205 is open; the role page shows the wait indicator.
  static void Open(bool showWait);

  void SwitchTab(ComposeType tabType);
  void CheckRedPoint();
  void ShowAllItem();
  void RefreshAllStone();
  void RefreshSelectItemList();
  void CheckSelectList();
  void OnClickCompoundBtn();

  ComposeType NowComposeType() const { return m_nowComposeType; }
  int32_t MaxSelectStoneCnt() const { return m_maxSelectStoneCnt; }
  // This and AllItemInfoList return references to the live vectors, not copies: a caller that
  // keeps one sees later changes, and iterators into it can be invalidated by them.
  const std::vector<uint32_t>& SelectItemIds() const { return m_listSelectItemID; }
  const std::vector<GoodsInfoPtr>& AllItemInfoList() const { return m_allItemInfoList; }
  bool IsPlayEffect() const { return m_isPlayEffect; }
  bool MaskShown() const;
  bool CompoundButtonShown() const;
  SwitchTabItem* Tab(ComposeType type) const;
  CompoundBagEquipItem* ShownCell(size_t bagIndex) const;
  EquipItem* SelectCell(size_t slot) const;
  size_t SubSlotEffectCount() const { return m_goEffectSubSlot.size(); }
  size_t LineEffectCount() const { return m_goEffectLine.size(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Tabs and the bag.
  void CreateTabs();
  void OnClickTab(SwitchTabItem& tab);
  void ShowAllStones();
  void ShowAllDanYao();
  void ShowAllHorseSkill();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void RefreshItem(const GoodsInfoPtr& info, CompoundBagEquipItem& cell);
  void OnClickEquipItem(int32_t bagIndex);
  void OnPressEquipItem(int32_t bagIndex, bool press);

  // Selection and slots.
  void ClickStoneItem(uint32_t itemGID, int32_t realIndex);
  void ClickDanYaoItem(const GoodsInfoPtr& info);
  void ClickHorseSkillItem(const GoodsInfoPtr& info, int32_t realIndex);
  void SelectDanYao(uint32_t itemID);
  void OnBagChange();
  void RefreshSelectItemListByGid();
  void UpdateJiaHaoImg();
  void SetSelectImgState(int32_t index, bool isLock);
  void RefreshMainItem();
  void RefreshStoneMainItem();
  void RefreshHorseSkillMainItem();
  void ShowCompoundTip();
  void OnClickSelectItem(uint32_t itemGID);
  void ShowMainItem(uint32_t itemId);
  void ClearMainItem(const std::string& desc);
  void ClearSlot(size_t slot);
  void ClearSlots();
  size_t SelectedCopies(uint32_t itemId) const;
  GoodsInfoPtr SelectedItem(size_t index, bool checkEquip) const;
  void OnClickReturnBtn() { Close(); }

  // Composing and the effect sequence.
  void CompoundStone();
  void CompoundDanYao();
  void CompoundHorseSkill();
  // The three outcomes carry different data: gems an old and a new id, skill books a success flag
  // with one id, pills a list of awards. They can't share one signature, nor one stored field.
  void OnItemComboundSuccess(uint32_t oldItemId, uint32_t newItemId);
  void OnSkillCompoundResult(bool success, uint32_t itemId);
  void OnDanYaoCompoundSuccess(const net::CSBootyAwardList& awards);
  void OnCompoundSuccess();
  void OnCompoundRefused();
  // One routine serves both kinds of effect: true picks the lines, as ShowLineEffect does, and
  // false the material slots.
  void ShowLineOrSubIconEffet(bool isLine);
  void ShowLineEffect() { ShowLineOrSubIconEffet(true); }
  void ShowMainSlotEffect();
  void EndSequence();
  void ShowResultWindow();
  // Takes the vector by reference, so the same code clears the line effects or the slot effects.
  // The two main slot effects are single pointers and have their own method.
  void DestroyEffects(std::vector<UIEffectGo*>& effects);
  void DestroyLineEffect() { DestroyEffects(m_goEffectLine); }
  void DestroySubSlotEffect() { DestroyEffects(m_goEffectSubSlot); }
  void DestroyMainSlotEffect();
  void DestroyAllEffet();
  void DestroyLineTimer();
  void DestroySubSlotTimer();
  void DestroyAllTimer();
  void SetMaskState(bool mask);

  ComposeType m_nowComposeType = ComposeType::None;
  // An ordered map, so a walk over it meets the tabs by enum value: gems 1, pills 2, skill books
  // 3.
  std::map<ComposeType, ComposeTabItem*> m_tabDic;
  std::vector<GoodsInfoPtr> m_allItemInfoList;
  std::vector<uint32_t> m_listSelectItemID;
  int32_t m_maxSelectStoneCnt = 0;
  std::vector<EquipItem*> m_selectComposeItems;
  EquipItem* m_mainComposeItem = nullptr;
  GoodsInfoPtr m_mainGoods;
  size_t m_needSubItemCnt = 0;
  float m_pressTime = 0.5f;
  UILoopListViewWidget<CompoundBagEquipItemGroup>* m_loopList = nullptr;

  bool m_isPlayEffect = false;
  uint32_t m_oldItemId = 0;
  uint32_t m_newItemId = 0;
  bool m_skillCpSuccess = false;
  uint32_t m_skillItemId = 0;
  // Held by value, so it does not depend on the lifetime of the list that OnDanYaoCompoundSuccess
  // receives by reference.
  net::CSBootyAwardList m_bootyAwdLst;
  // Starts at 3 but is not constant, unlike kSlotCount, which fixes the array sizes; a value above
  // kSlotCount would index past those arrays.
  size_t m_slotCnt = kSlotCount;
  std::vector<UIEffectGo*> m_goEffectSubSlot;
  std::vector<UIEffectGo*> m_goEffectLine;
  UIEffectGo* m_goEffectMainSlot1 = nullptr;
  UIEffectGo* m_goEffectMainSlot2 = nullptr;
  GameTimerPtr m_subSlotEffectTimer;
  GameTimerPtr m_lineEffectTimer;
  float m_intervalSubSlotTime = 0.45f;
  float m_intervalLineTime = 0.5f;
  float m_intervalMainSlotTime = 1.5f;
  UIEffectSortingLayer* m_compoundAnimStLayer = nullptr;
  UIEffectSortingLayer* m_mainBgSlotStLayer = nullptr;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_hlayTab = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::Node* m_itemCompoundGroup = nullptr;
  // The empty braces set every element to null, so a slot that has not been bound yet reads as
  // null rather than as garbage.
  engine::ui::Image* m_imgJiaHao[kSlotCount] = {};
  engine::Node* m_goNameBg = nullptr;
  engine::ui::Text* m_textCompoundName = nullptr;
  engine::ui::Text* m_textCompoundDes = nullptr;
  engine::Node* m_goMainPos = nullptr;
  engine::Node* m_goSlotNodes[kSlotCount] = {};
  engine::Node* m_tfSlots[kSlotCount] = {};
  engine::Node* m_tfMainSlot = nullptr;
  engine::Node* m_tfMainBgSlot = nullptr;
  engine::Node* m_btnCompound = nullptr;
};

}  // namespace LumoGame
