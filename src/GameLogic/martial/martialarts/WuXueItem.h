#pragma once

// The rows of the martial-arts page: the row of a technique, move or ultimate art with its level, attributes or
// skill, cost and buttons (`WuXueItem`), and the move row with its group lines (`WuXueItemJueJi`).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class JueJiGroupItem;
class WuXueEquipItem;
class WuXueInfo;
class WuXuePropertyItem;

class WuXueItem : public UIEventItem<WuXueItem> {
 public:
  static constexpr const char* kName = "WuXueItem";

  virtual void RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip);
  void RefreshDataFromZhaoshi(WuXueInfo* info, bool curEquip, bool hasEquip);
  void ShowChooseImg(bool show);
  void OnClickActiveBtn();
  void OnClickLevelUpBtn();
  void ShowItemDetailUI();
  void ShowWuXueDetailUI();
  WuXueInfo* Info() const { return m_wuXueInfo; }
  WuXueEquipItem* EquipItem() const { return m_wuXueEquipItem; }
  bool WaitingLevelUp() const { return m_isLevelUp; }
  bool WaitingActive() const { return m_isActive; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

  WuXueInfo* m_wuXueInfo = nullptr;

 private:
  void Show();
  void ShowProperty();
  void ShowWuXueState();
  void SetNeedLevelState();
  void ShowCostItemAndCount();
  void SetTextState(bool cost, bool needLv, bool maxLv, bool isActive);
  void PlayLevelUpEffect(bool success);
  void WuXueActiveResult(bool success);

  bool m_curEquipped = false;
  bool m_hasEquipped = false;
  bool m_isLevelUp = false;
  bool m_isActive = false;
  WuXueEquipItem* m_wuXueEquipItem = nullptr;
  std::vector<WuXuePropertyItem*> m_proList;
  engine::Node* m_imgChoose = nullptr;
  engine::Node* m_btnActive = nullptr;
  engine::Node* m_btnLevelUp = nullptr;
  engine::ui::Image* m_imgActive = nullptr;
  engine::ui::Image* m_imgLevelUp = nullptr;
  engine::ui::Text* m_textProName = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::ui::Text* m_textProVal = nullptr;
  engine::Node* m_goForceCost = nullptr;
  engine::ui::Text* m_textForceCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textNeedLevel = nullptr;
  engine::ui::Text* m_textMaxLevel = nullptr;
  engine::ui::Text* m_textFrom = nullptr;
  engine::Node* m_goDianCang = nullptr;
};

class WuXueItemJueJi : public WuXueItem {
 public:
  static constexpr const char* kName = "WuXueItemJueJi";

  void RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip) override;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_rectGroup = nullptr;
  engine::Node* m_itemGroup = nullptr;
  std::vector<JueJiGroupItem*> m_groupItems;
};

// A non-owning pointer to an art that outlives its use.
std::shared_ptr<WuXueInfo> Borrowed(WuXueInfo* info);

// Opens the item tips of an art's level-up item when it is learnt, else of its learning item.
void ShowWuXueCostItemTips(const WuXueInfo& info);

}  // namespace LumoGame
