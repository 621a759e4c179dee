#pragma once

// The fetters window: the listed fetters with their current and next attributes and required refits, the number
// of active fetters and the fight value they add, and the button that activates or raises a fetter.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ShenJi.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class GoodsInfo;
class RewardItemEquip;
class UIEffectGo;

// One required refit of a fetter level and the star it needs.
class ShenJiJiBanUIItemEquipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShenJiJiBanUIItemEquipItem";

  void UpdateIcon(uint32_t id, uint32_t lv, const net::CsShenJiRefitEntry* info);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  RewardItemEquip* m_equipItem = nullptr;
  std::shared_ptr<GoodsInfo> m_goodsInfo;
  engine::Node* m_tfEquipNode = nullptr;
  engine::ui::Text* m_textFashionName = nullptr;
  engine::Node* m_goStar = nullptr;
  engine::ui::Text* m_textStarNum = nullptr;
  engine::Node* m_goNoActive = nullptr;
};

class ShenJiJiBanUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ShenJiJiBanUIItem";

  void InitItem(uint32_t id);
  uint32_t FetterId() const { return m_yuanfenID; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickActiveBtn();

  uint32_t m_yuanfenID = 0;
  std::vector<ShenJiJiBanUIItemEquipItem*> m_itemList;
  UIEffectGo* m_red = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textAttr = nullptr;
  engine::ui::Text* m_textNextAttr = nullptr;
  engine::Node* m_tfFashionNode = nullptr;
  engine::Node* m_itemYuanFenFashionItem = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::ui::Text* m_textActive = nullptr;
  engine::Node* m_goDontActive = nullptr;
  engine::ui::Text* m_textDontActive = nullptr;
  engine::Node* m_goMaxTip = nullptr;
};

class ShenJiJiBanUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShenJiJiBanUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Fetters whose next level can be taken now first, then by the SortID of the row shown (the next level's, at
  // the top level the current one's), then by id: one key, so the order is a strict weak order.
  static bool SortYuanFenList(uint32_t a, uint32_t b);
  const std::vector<uint32_t>& YuanFenIDList() const { return m_yuanfenIDList; }

 protected:
  void BindMemberProperty() override;
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshUI();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);

  std::vector<uint32_t> m_yuanfenIDList;
  UILoopListViewWidget<ShenJiJiBanUIItem>* m_list = nullptr;
  engine::Node* m_itemTask = nullptr;
  engine::ui::Text* m_textYuanFenCnt = nullptr;
  engine::ui::Text* m_textFightVal = nullptr;
};

}  // namespace LumoGame
