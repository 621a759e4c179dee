#pragma once

// The lucky week card: a paid seven-day card whose days pay once the card's day reaches them. On an optional day
// the player picks one of several boxes, and every optional day needs a box before the card can be bought. The
// card window shows the seven days, the price and the time left; the choice window shows one day's boxes.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityThemeMall.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class EquipItem;
class UIEffectGo;

// The part of a day cell that the card window's cells share.
class GoodSignItem : public UIEventItem<GoodSignItem> {
 public:
  static constexpr const char* kName = "GoodSignItem";

  void InitItem(const net::CSLuckyWeekCardCfgEntry& cfg);
  virtual void OnClickGetBtn();
  virtual void UpdateState(const net::CSLuckyWeekCardCfgEntry& cfg);
  virtual void RefreshUI();
  virtual void UpdateEquipItem();
  bool CanGet() const { return m_canGet; }
  bool IsGet() const { return m_isGet; }
  bool IsSelect() const { return m_isSelect; }
  engine::Node* Highlight() const { return m_goHighlight; }
  engine::Node* SelectFrame() const { return m_goSelect; }
  engine::Node* RedPoint() const { return m_goRedPoint; }
  engine::Node* HintText() const { return m_goText; }
  engine::Node* ItemLayout() const { return m_goItemLayout; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;

  std::optional<net::CSLuckyWeekCardCfgEntry> m_cfg;
  bool m_isOptional = false;
  bool m_canGet = false;
  bool m_isGet = false;
  bool m_isSelect = false;
  engine::Node* m_btnGet = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goHighlight = nullptr;
  engine::Node* m_goText = nullptr;
  engine::Node* m_goItemLayout = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  EquipItem* m_equipItem = nullptr;

 private:
  void OnClickIcon();
};

// A cell of the card window: also the picked box of an optional day.
class GoodSignItemEx : public GoodSignItem {
 public:
  static constexpr const char* kName = "GoodSignItemEx";

  void OnClickGetBtn() override;
  void UpdateState(const net::CSLuckyWeekCardCfgEntry& cfg) override;
  void RefreshUI() override;
  void UpdateEquipItem() override;
  void RefreshSelectItem(uint32_t goodsID);
  uint32_t GoodsID = 0;

 protected:
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  bool m_hasChooseBooty = false;
  bool m_isSelectItem = false;
};

class GoodSignUI : public UIWindow {
 public:
  static constexpr const char* kName = "GoodSignUI";
  static constexpr size_t kDays = 7;

  void RefreshUI();
  void ShowTimeText();
  void OnClickBuyBtn();
  const std::vector<GoodSignItemEx*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

 private:
  std::vector<GoodSignItemEx*> m_items;
  engine::ui::Text* m_textTitleDice = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::Node* m_goTextBuyLayout = nullptr;
  engine::ui::Text* m_textBuy = nullptr;
  engine::Node* m_textPurchased = nullptr;
  GameTimerPtr m_timer;
};

// One box of the choice window: its first reward, the tick, the select and the preview buttons.
class GoodSignSelectItem : public UIEventItem<GoodSignSelectItem> {
 public:
  static constexpr const char* kName = "GoodSignSelectItem";
  void RefreshItem(const net::CSLuckyWeekCardBootyEntry& entry);
  void SetSelect(bool isSelect, bool isAutoRefresh);
  uint32_t GoodsID = 0;
  bool Selected() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickSelect();
  void OnClickPreview();

  std::optional<net::CSBootyAwardItem> m_award;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_imgYes = nullptr;
  EquipItem* m_equipItem = nullptr;
};

class GoodSignSelectUI : public UIWindow {
 public:
  static constexpr const char* kName = "GoodSignSelectUI";
  void RefreshUI(uint32_t goodsID, bool isAutoRefresh);
  void OnClickSureBtn();
  uint32_t CurSelectGoodsID() const { return m_curSelectGoodsID; }
  const std::vector<GoodSignSelectItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override {}

 private:
  void OnRefreshSelect(uint32_t goodsID) { RefreshUI(goodsID, false); }
  void OnCardChange() { RefreshUI(m_curSelectGoodsID, true); }

  uint32_t m_curSelectGoodsID = 0;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemGoods = nullptr;
  std::vector<GoodSignSelectItem*> m_items;
};

}  // namespace LumoGame
