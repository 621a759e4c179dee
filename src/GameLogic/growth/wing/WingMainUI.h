/*
 * Declares a window whose tabs and pages sit in two maps keyed by the same EnumWingMainUITabType.
 * The four page classes share one base, so the window can hold unlike pages in a single map and
 * reach them through virtual calls. Each page gives its function number in GetFuncOpenType and
 * redraws in RefreshWhenDirty. Init is nothing but SwitchTab, so opening on a given tab and
 * changing tabs later take the same path.
 */
#pragma once

// The wing window: the player wearing the wing skin, the skin's name and the wing's power over four tabbed pages
// (base, souls, skins, awakening), and the controller that opens it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/horse/HorseMainUIBaseInfoPage.h"
#include "GameLogic/growth/horse/HorseMainUIFashionPage.h"
#include "GameLogic/growth/horse/HorseMainUIWakeUpPage.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameLogic/growth/soul/SoulPageItem.h"
#include "GameLogic/growth/wing/WingDataMgr.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui
namespace net {
struct CSSoulEntry;
}

namespace LumoGame {

class EquipProTipItem;
class FashionStarNode;
class SwitchTabItem;
class UIActorWidget;
// Declared ahead of its definition because the page base below takes it as a template argument,
// while the window itself comes after the pages.
class WingMainUI;

// A page of the wing window; a page of function 0 never opens.
class WingMainUIPageBase : public GrowthPageBase<WingMainUI> {};

class WingMainUIBaseInfoPage : public WingMainUIPageBase {
 public:
  // A dirty refresh is exactly UpdateBaseInfo, so a direct caller of that method gets the same
  // redraw. UpdateRideState is separate and can be run alone.
  void RefreshWhenDirty() override { UpdateBaseInfo(); }
  int32_t GetFuncOpenType() override { return 217; }
  void UpdateBaseInfo();
  void UpdateRideState();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void GetCurrentWingAttr();
  void GetNextWingAttr(bool isBreakUp);
  // Both amounts are unsigned, so compare them rather than subtract: a drop from 5 to 3 taken as
  // newValue - oldValue gives 4294967294, not -2.
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldValue, uint32_t newValue);
  void OnClickLvUp();
  void OnClickBreak();

  AttrDict m_currentAttrDict;
  AttrDict m_nextAttrDict;
  std::vector<EquipProTipItem*> m_attrItemList;
  GrowthCostBlock* m_cost = nullptr;
  FashionStarNode* m_fashionStarNode = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::ui::Text* m_textLvExtra = nullptr;
  engine::Node* m_tfAttrContent = nullptr;
  engine::Node* m_itemAttr1 = nullptr;
  engine::Node* m_goCostNode = nullptr;
  engine::Node* m_rectBtnLayout = nullptr;
  engine::Node* m_btnRideOn = nullptr;
  engine::Node* m_btnRideOff = nullptr;
  engine::Node* m_btnUpLv = nullptr;
  engine::Node* m_btnBreak = nullptr;
  engine::Node* m_goUpLvRedPoint = nullptr;
  engine::Node* m_goBreakRedPoint = nullptr;
};

class WingMainUISoulPageItem : public SoulPageItem {
 public:
  void UpdateUI(const ResDef::SoulBaseConfig* baseCfg, const net::CSSoulEntry* svrData);
  void ForceBuildLayout();
};

// Ties the generic loop list to the soul row class, so rows come back already typed as
// WingMainUISoulPageItem.
class WingSoulList : public UILoopListViewWidget<WingMainUISoulPageItem> {};

class WingMainUISoulPage : public WingMainUIPageBase {
 public:
  void RefreshWhenDirty() override;
  int32_t GetFuncOpenType() override { return 218; }
  void RefreshLayout();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& listView, int index);

  WingSoulList* m_loopListViewWidget = nullptr;
  engine::Node* m_itemSoul = nullptr;
  // Points at config rows rather than copying them, so an entry is valid only as long as its row
  // stays in place. It holds no server data: the CSSoulEntry that a row's UpdateUI takes has to be
  // found separately.
  std::vector<const ResDef::SoulBaseConfig*> m_dataCache;
};

class WingMainUIFashionPage : public WingMainUIPageBase {
 public:
  void RefreshWhenDirty() override;
  int32_t GetFuncOpenType() override { return 219; }
  void ClearSelect() { m_list.ClearSelect(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnHidden() override;

 private:
  // Held by value, so the list lives and dies with the page. ClearSelect passes straight through
  // to it, which lets the window drop the selection without knowing the list.
  SkinListView m_list;
};

class WingMainUIWakeUpPage : public WingMainUIPageBase {
 public:
  void RefreshWhenDirty() override;
  // Does not follow on from the 217 to 219 of the other pages, so the number can't be worked out
  // from a tab's position.
  int32_t GetFuncOpenType() override { return 231; }
  void RefreshRed();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnHidden() override;

 private:
  void OnCurrencyChange(ResDef::CurrencyType type, uint32_t oldValue, uint32_t newValue);
  void OnClickWakeUpBtn();
  // The page keeps no item id of its own; the block shows the tips from what it holds.
  void OnClickPropIconBtn() { m_block.ShowItemTips(); }

  GrowthAwakeBlock m_block;
};

class WingMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "WingMainUI";

  bool IsFullScreen() const override { return true; }

  void Init(EnumWingMainUITabType tabType) { SwitchTab(tabType); }
  void SwitchTab(EnumWingMainUITabType tabType);
  void RefreshCommInfo();
  void RefreshName();
  void RefreshModel();
  void CheckRedPoint();
  void ShowModelNode(bool isShow);
  void TryOnFashion(uint32_t fashionId);
  void TakeOffFashion();
  EnumWingMainUITabType CurTabType() const { return m_curTabType; }

  // Public and starting at 0, so code outside can change it without going through TryOnFashion or
  // TakeOffFashion; neither the model nor the name follows from the assignment alone.
  uint32_t m_tryOnFashionId = 0;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // A template declared without its body: a source file that calls it needs the definition in view
  // or an explicit instantiation elsewhere.
  template <class Page>
  void AddPage(const char* path, EnumWingMainUITabType type);
  void AddTab(const char* path, ResDef::TextDefine name, EnumWingMainUITabType type);
  void FitScreen();
  void OnClickTab(SwitchTabItem& tabItem);
  void OnWingDataChange();
  uint32_t ShownSkin() const;
  void OnClickTaoZhuang();
  void OnHelp();

  // Plain pointers in both maps: destroying or clearing a map deletes no tab and no page. Looking
  // up an absent type with operator[] would add a null entry, so use find where the type may be
  // missing.
  std::map<EnumWingMainUITabType, SwitchTabItem*> m_tabDic;
  std::map<EnumWingMainUITabType, WingMainUIPageBase*> m_pageDic;
  // Starts at TYPE_MAX, which stands for no page, so CurTabType gives no usable map key until a
  // tab has been set.
  EnumWingMainUITabType m_curTabType = EnumWingMainUITabType::TYPE_MAX;
  bool m_isShowTaoZhuang = false;
  UIActorWidget* m_wingModelWidget = nullptr;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectModelNode = nullptr;
  engine::Node* m_goTopInfo = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_btnYuanFen = nullptr;
  engine::Node* m_btnTaoZhuang = nullptr;
  engine::ui::Text* m_textTaoZhuang = nullptr;
  engine::Node* m_tfRedNode = nullptr;
};

class WingUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  // Private, so code outside the class can't call it and depends on what RegUIMessage registers.
  void ShowWingMainUI(EnumWingMainUITabType tabType);
};

}  // namespace LumoGame
