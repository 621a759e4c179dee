#pragma once

// The fate bonds: each bond ties up to four costumes; owned at their stars, they let the bond rise a level for more
// attributes. The window lists the bonds with their attributes now and at the next level, the costumes each needs
// and its raise button, under a header with the bonds that have a level and the fight value they add.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct FashionYuanfenConfig;
}

namespace LumoGame {

class EquipItem;
class FashionInfo;

// One costume a bond needs: its cell, name and star, or the not-owned mark.
class FashionYuanFenUIItemEquipItem : public UIWindowWidget {
 public:
  void UpdateIcon(uint32_t id, uint32_t lv, const FashionInfo* info);

 protected:
  void ScriptGenerator() override;

 private:
  void ClickItem();

  EquipItem* m_equipItem = nullptr;
  const FashionInfo* m_info = nullptr;
  engine::ui::Text* m_textFashionName = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::ui::Text* m_textStarNum = nullptr;
  engine::Node* m_goNoActive = nullptr;
};

class FashionYuanFenUIItem : public UILoopItemWidget {
 public:
  void InitItem(uint32_t id);
  uint32_t YuanFenId() const { return m_yuanfenID; }
  const std::vector<FashionYuanFenUIItemEquipItem*>& Slots() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowSlots(const ResDef::FashionYuanfenConfig& shown, bool& ready);
  void OnClickActive();

  uint32_t m_yuanfenID = 0;
  std::vector<FashionYuanFenUIItemEquipItem*> m_itemList;
  engine::Node* m_tfFashionNode = nullptr;
  engine::Node* m_itemYuanFenFashionItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textAttr = nullptr;
  engine::ui::Text* m_textNextAttr = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::ui::Text* m_textActive = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_goDontActive = nullptr;
  engine::ui::Text* m_textDontActive = nullptr;
  engine::Node* m_goMaxTip = nullptr;
};

class FashionYuanFenUI : public UIWindowTpl<FashionYuanFenUI> {
 public:
  static constexpr const char* kName = "FashionYuanFenUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void UpdateUI();
  // The display order: bonds that can rise first, then by sort number and id; a bond at its top level after the
  // others of its kind.
  static bool SortYuanFenList(uint32_t a, uint32_t b);
  const std::vector<uint32_t>& YuanFenIds() const { return m_yuanfenIDList; }
  std::vector<FashionYuanFenUIItem*> Items() { return m_loopListViewWidget->GetItemList(); }
  engine::ui::LoopListView& ListView() { return *m_loopListViewWidget->LoopRectView(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& listView, int index);

  std::vector<uint32_t> m_yuanfenIDList;
  UILoopListViewWidget<FashionYuanFenUIItem>* m_loopListViewWidget = nullptr;
  engine::Node* m_itemTask = nullptr;
  engine::ui::Text* m_textYuanFenCnt = nullptr;
  engine::ui::Text* m_textFightVal = nullptr;
};

}  // namespace LumoGame
