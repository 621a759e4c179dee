/*
 * Declares the list rows of the martial arts and the icon they contain. A row receives its art
 * through RefreshData and keeps the pointer, which its buttons and detail windows then refer to.
 * The icon has two separate sets of nodes, a round one and a book one, each with its own lock. The
 * move row reuses the whole technique row and adds its group lines by overriding the refresh and
 * the binding.
 */
#pragma once

// The rows of the martial-arts page: the slot icon of an art (`WuXueEquipItem`), the row of a technique, move or
// ultimate art with its level, attributes or skill, cost and buttons (`WuXueItem`), and the move row with its group
// lines (`WuXueItemJueJi`).

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/render/Color.h"
#include "GameLogic/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class JueJiGroupItem;
class UIEffectGo;
class WuXueInfo;
class WuXuePropertyItem;

class WuXueEquipItem : public UIEventItem<WuXueEquipItem> {
 public:
  static constexpr const char* kName = "WuXueEquipItem";

  void Init(const WuXueInfo& info, bool curEquip, bool hasEquip, const std::string& commonIcon);
  void SetEquipState(bool curEquip, bool hasEquip);
  // Only stores the flag; the call by itself redraws nothing.
  void SetIsAllowLock(bool isAllow) { m_isAllowLock = isAllow; }
  // Static, so a colour can be asked for without an icon at hand.
  static engine::Color GetColorByAttrType(uint32_t attrType);
  void PlayLevelUpEffect();
  void DestroyLvUpEffect();
  bool LockShown() const;

 protected:
  void ScriptGenerator() override;
  // Ties the level-up effect to the icon's life, so an effect still held is released with it.
  void OnDestroy() override { DestroyLvUpEffect(); }

 private:
  // Of the two drawing helpers only this one is given commonIcon; the book form does without it.
  void ShowRound(const WuXueInfo& info, const std::string& commonIcon);
  void ShowBook(const WuXueInfo& info);

  engine::Node* m_goZhaoShi = nullptr;
  engine::ui::Image* m_imgzhaoShiQualityFrame = nullptr;
  engine::ui::Image* m_imgzhaoShiQuality = nullptr;
  engine::ui::Image* m_imgZhaoShiIcon = nullptr;
  engine::Node* m_imgZhaoShiIconLock = nullptr;
  engine::Node* m_goNotZhaoshi = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIconBg = nullptr;
  engine::ui::Image* m_imgNotZhaoShiIcon = nullptr;
  engine::Node* m_imgNotZhaoShiIconLock = nullptr;
  engine::Node* m_imgHasEquip = nullptr;
  engine::Node* m_imgCurEquip = nullptr;
  engine::Node* m_goIsDianCang = nullptr;
  engine::Node* m_tfEffect = nullptr;
  // Null while no effect is held.
  UIEffectGo* m_lvUpEffect = nullptr;
  // Off by default, so a user of the icon that wants the lock has to allow it.
  bool m_isAllowLock = false;
};

class WuXueItem : public UIEventItem<WuXueItem> {
 public:
  static constexpr const char* kName = "WuXueItem";

  // Virtual, so a call through a WuXueItem pointer reaches the version of the move row.
  virtual void RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip);
  // Not virtual, unlike RefreshData: a derived row cannot replace it through a base pointer.
  void RefreshDataFromZhaoshi(WuXueInfo* info, bool curEquip, bool hasEquip);
  void ShowChooseImg(bool show);
  void OnClickActiveBtn();
  void OnClickLevelUpBtn();
  void ShowItemDetailUI();
  void ShowWuXueDetailUI();
  // Null until a row has been given its art, so callers have to check it.
  WuXueInfo* Info() const { return m_wuXueInfo; }
  WuXueEquipItem* EquipItem() const { return m_wuXueEquipItem; }
  bool WaitingLevelUp() const { return m_isLevelUp; }
  bool WaitingActive() const { return m_isActive; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

  // Not a copy: the art must outlive the row's use of it. Protected so that the derived row can
  // read it, while the remaining state stays private to this class.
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
  // Read from outside through WaitingLevelUp; kept apart from m_isActive, so the two waits can be
  // told from each other.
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

// Inherits the event item base through WuXueItem, so that base is still instantiated for WuXueItem
// and not for this class.
class WuXueItemJueJi : public WuXueItem {
 public:
  // Hides the base constant; WuXueItem::kName still gives the base row's name.
  static constexpr const char* kName = "WuXueItemJueJi";

  void RefreshData(WuXueInfo* info, bool curEquip, bool hasEquip) override;

 protected:
  // Replaces the base binding, whose members are private to WuXueItem and so cannot be bound from
  // here directly.
  void ScriptGenerator() override;

 private:
  engine::Node* m_rectGroup = nullptr;
  engine::Node* m_itemGroup = nullptr;
  std::vector<JueJiGroupItem*> m_groupItems;
};

// Opens the item tips of an art's level-up item when it is learnt, else of its learning item.
void ShowWuXueCostItemTips(const WuXueInfo& info);

}  // namespace LumoGame
