/*
 * Declares the windows, pages and list entries for the five tokens; the drawing and data work sit
 * in the source. The main window and its level page each keep their own selected type, both
 * starting at 1, so a change of selection has to reach both. Widget and node pointers start as
 * null and are plain borrowed pointers, so code that draws must run after they have been bound.
 * The compose window works from an item id given through InitGoods and feeds that id back in when
 * equipment changes.
 */
#pragma once

// The five-element token window: the five tokens around a centre, their fight value and resonance grade, the
// level page of the selected token and the bag page; and the resonance information and stone compose windows.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
// Only pointers and references to UI types are used below, so declarations are enough here; source
// that calls their members needs the full headers.
class Image;
class InputField;
class LoopListView;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct FiveElemTokenLevelConfig;
}

namespace LumoGame {

class EquipItem;

// One entry of the token ring. Its type is 0 at first, while the windows' selection starts at 1,
// so an entry whose type has not been set does not match the default selection.
class WuXingLingElemItem : public UIEventItem<WuXingLingElemItem> {
 public:
  void InitItem(int32_t type);
  void UpdateItem();
  void UpdateRedPointShow();
  void SetSelectState(bool select);
  int32_t Type() const { return m_type; }
  // Static, so an icon name can be had from a type alone, without building an entry.
  static const char* GetIconName(int32_t type);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSelect = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textElemName = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  int32_t m_type = 0;
};

// Adds nothing but a name; look and behaviour come from SwitchTabItem.
class WuXingLingUITabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "WuXingLingUITabItem";
};

class WuXingLingUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXingLingUI";
  static constexpr uint32_t kCurrencyMask = 24;

  bool IsFullScreen() const override { return true; }
  void SelectToken(int32_t type);
  int32_t SelectType() const { return m_selectType; }
  // Lends the page manager without giving it away: the result is null until the window has one,
  // and must not be kept beyond the window's life.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshWuXingLingData();
  void RefreshRedShow();
  void OnWuXingLingDataChange();
  void OnMainPlayerEquipChange();
  void OnRules();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfEquipPos = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::ui::Text* m_textPower = nullptr;
  engine::Node* m_itemElem = nullptr;
  engine::ui::Text* m_textCurGongMingGrade = nullptr;
  // Starts at 1, the same default as the level page's m_type, so the two agree before anything is
  // selected.
  int32_t m_selectType = 1;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  // Holds plain pointers, so clearing or destroying the list does not delete the entries.
  std::vector<WuXingLingElemItem*> m_itemList;
};

class WuXingLingUIBasePage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WuXingLingUIBasePage";

  // Both arguments are ignored: each showing runs the full Refresh, so the page does not rely on
  // what it drew last time.
  void OnPageShowed(int32_t, int32_t) override { Refresh(); }
  void Refresh();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void ShowMaterialInfo();
  void ShowBtn();
  void ShowGongMing();
  void OnSelectWuXingToken(int32_t type);
  void OnUpLevel();
  void OnDetails();

  engine::Node* m_goMaterialNode = nullptr;
  engine::ui::Text* m_textMaterialName = nullptr;
  engine::ui::Text* m_textMaterialNum = nullptr;
  engine::ui::Image* m_imgNeedIcon = nullptr;
  engine::ui::Text* m_textNeedNum = nullptr;
  engine::Node* m_btnUpLevel = nullptr;
  engine::ui::Text* m_textUpLevel = nullptr;
  engine::Node* m_tfBtnRedNode = nullptr;
  engine::ui::Text* m_textGongMingTitle = nullptr;
  int32_t m_type = 1;
  EquipItem* m_materialItem = nullptr;
  // Pointers to constant rows that the page reads but does not own; either can be null, so test
  // before reading a level's values.
  const ResDef::FiveElemTokenLevelConfig* m_curLevelCfg = nullptr;
  const ResDef::FiveElemTokenLevelConfig* m_nextLevelCfg = nullptr;
};

class WuXingLingUIBagPageItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "WuXingLingUIBagPageItem";
  EquipItem* Item() const { return m_equipItem; }

 protected:
  void BindMemberProperty() override;

 private:
  EquipItem* m_equipItem = nullptr;
};

class WuXingLingUIBagPageItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "WuXingLingUIBagPageItemGroup";
  WuXingLingUIBagPageItem* GetItem(int32_t index) const;
  // Cast to a signed number to match GetItem's index, so loops over the cells need no mixed
  // comparison.
  int32_t Count() const { return static_cast<int32_t>(m_bagItemList.size()); }

 protected:
  void BindMemberProperty() override;

 private:
  std::vector<WuXingLingUIBagPageItem*> m_bagItemList;
};

// Which goods the bag lists is not settled, so the list stays empty.
class WuXingLingUIBagPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WuXingLingUIBagPage";

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void OnClickBagItem(int32_t index);

  engine::Node* m_itemGroup = nullptr;
  engine::Node* m_goEmpty = nullptr;
  std::vector<GoodsInfoPtr> m_allGoodsInfos;
  // The widget is built on the group type, so one list row is a group of cells rather than a
  // single item, and a row index is not a position in m_allGoodsInfos.
  UILoopListViewWidget<WuXingLingUIBagPageItemGroup>* m_loopListViewWidget = nullptr;
};

class WuXingLingGongMingInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXingLingGongMingInfoUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 protected:
  void ScriptGenerator() override;
  // The texts are filled on creation. Unlike the token window, this one declares no RegisterEvent
  // override of its own.
  void OnCreate() override { UpdateUI(); }

 private:
  void UpdateUI();

  engine::ui::Text* m_textCurTitle = nullptr;
  engine::ui::Text* m_textCur = nullptr;
  engine::ui::Text* m_textNextTitle = nullptr;
  engine::ui::Text* m_textNext = nullptr;
};

// Turns source stones into result stones by the item's compose recipe.
class WuXingLingStoneComposeUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXingLingStoneComposeUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void InitGoods(uint32_t itemId);
  void UpdateUseNum(uint32_t count);
  uint32_t ComposeNum() const { return m_composeNum; }
  uint32_t MaxComposeNum() const { return m_maxComposeNum; }
  void OnAdd();
  void OnSubtract();
  // Goes through UpdateUseNum rather than setting the count directly, so the button takes the same
  // path as other changes; with a maximum of 0 it passes 0.
  void OnMax() { UpdateUseNum(m_maxComposeNum); }
  void OnUse();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // Starts over with the stored id, so InitGoods must bear being run repeatedly on an open window.
  // The id is 0 until one has been stored.
  void OnEquipChange() { InitGoods(m_chipID); }

  engine::Node* m_itemChip = nullptr;
  engine::Node* m_itemFull = nullptr;
  engine::ui::Text* m_textInput = nullptr;
  engine::ui::Text* m_textChipCount = nullptr;
  engine::ui::Text* m_textFullCount = nullptr;
  EquipItem* m_chipItem = nullptr;
  EquipItem* m_fullItem = nullptr;
  uint32_t m_curGoodsNum = 0;
  uint32_t m_srcItemNum = 0;
  // The counts are unsigned: taking 1 from 0 gives 4294967295, not -1, so a decrease has to test
  // for zero first.
  uint32_t m_composeNum = 0;
  uint32_t m_maxComposeNum = 0;
  uint32_t m_chipID = 0;
  uint32_t m_fullID = 0;
};

// The Show methods are private, so outside code cannot call them directly. Only the compose window
// needs an argument, the goods id it is to work on.
class WuXingLingUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowWuXingLingUI();
  void ShowWuXingLingComposeUI(uint32_t goodsID);
  void ShowWuXingLingGongMingInfoUI();
};

}  // namespace LumoGame
