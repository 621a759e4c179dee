#pragma once

// The theme shop: the score, the parameter tip and the countdown over a recycling list of rows of three entries.
// An entry shows its item, its price and its count of the limit; pressing it checks the score and opens the
// count window for as many exchanges as the limit and the score allow.

#include <array>
#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivityThemeMall.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemNew;

class ThemeShopItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ThemeShopItem";
  void RefershUI(const net::CSThemeExchangeMallEntry& entry, uint32_t score);
  // The most exchanges the count window offers now: what the limit leaves, and what the score pays for.
  uint32_t MaxExchange() const;
  void OnPress();

 protected:
  void ScriptGenerator() override;

 private:
  net::CSThemeExchangeMallEntry m_ThemeExchangeMall;
  uint32_t m_exchangeId = 0;
  uint32_t m_maxBuyCount = 0;
  uint32_t m_buyCount = 0;
  uint32_t m_needScore = 0;
  uint32_t m_allScore = 0;
  engine::Node* m_itemAward = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::ui::Text* m_textNeedScore = nullptr;
  RewardItemNew* m_reward = nullptr;
};

// A row of the list: three entries, and a filler that keeps the last row's layout when it is not full.
class ThemeShopItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ThemeShopItemGroup";
  const std::array<ThemeShopItem*, 3>& ShopItemLst() const { return m_shopItemLst; }
  engine::Node* GetEntityLayerGo() const { return m_goEntity; }

 protected:
  void BindMemberProperty() override;

 private:
  std::array<ThemeShopItem*, 3> m_shopItemLst{};
  engine::Node* m_goEntity = nullptr;
};

class ThemeShopMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "ThemeShopMainUI";
  static constexpr size_t kRowSize = 3;

  void RefershUI();
  size_t RowCount() const { return (m_ThemeCfgLst.size() + kRowSize - 1) / kRowSize; }
  // The row showing `index`, when it is in sight.
  ThemeShopItemGroup* Row(int32_t index) const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* UpdateTaskItem(engine::ui::LoopListView& list, int index);
  void RefreshTime();
  void OnClickTips();
  void OnClickTopUp();

  std::vector<net::CSThemeExchangeMallEntry> m_ThemeCfgLst;
  uint32_t m_allScore = 0;
  uint32_t m_endTime = 0;
  GameTimerPtr m_activityTimer;
  UILoopListViewWidget<ThemeShopItemGroup>* m_loopListViewWidget = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Text* m_textAllScore = nullptr;
  engine::ui::Text* m_textTip = nullptr;
  engine::ui::Text* m_textTimer = nullptr;
  engine::Node* m_itemGroup = nullptr;
};

}  // namespace LumoGame
