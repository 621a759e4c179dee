#pragma once

// The currency bar that feature windows place at their top edge: level, stamina, gold, jade and the feature
// currencies, each refreshed from the role's change events and tapped to buy or to explain.

#include <array>
#include <map>
#include <optional>

#include "Engine/ui/Layout.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItem.h"
#include "GameLogic/framework/core/GameTimer.h"

namespace net {
struct CSGuaJiData;
}  // namespace net

namespace LumoGame {

enum class PaddingMode : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class CurrencyDisplayBlock : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CurrencyDisplayBlock";

  void SetShowType(uint32_t mask);
  void SetAlignment(engine::TextAnchor alignment);
  void SetGroupPosition(PaddingMode mode, int32_t value);
  void NoClickCB();
  engine::Vec3 GetItemPosByType(TopDisplayItemType type) const;
  engine::Transform* GetItemTsfByType(TopDisplayItemType type) const;

  void UpdateExp(CurrencyDisplayBlockItem* item = nullptr);
  void UpdateSTMA(CurrencyDisplayBlockItem* item = nullptr);
  void UpdateGold(CurrencyDisplayBlockItem* item = nullptr);
  void UpdateDiamond(CurrencyDisplayBlockItem* item = nullptr);

  CurrencyDisplayBlockItem* Item(TopDisplayItemType type) const;
  // The stamina cap of a level: its row's, else the row below's, else 20.
  static uint32_t MaxStma(uint32_t level);
  bool HasPendingRefresh() const {
    return !GameTimer::IsNull(m_goldTweenTimer) || !GameTimer::IsNull(m_diamondTweenTimer);
  }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ClickCB(TopDisplayItemType type);
  void OnGoldChange(uint32_t oldVal, uint32_t newVal);
  void OnDiamondChange(uint32_t oldVal, uint32_t newVal);
  void DelayRefresh(GameTimerPtr& timer, const char* name, bool delayed, void (CurrencyDisplayBlock::*refresh)());
  void RefreshGold() { UpdateGold(); }
  // The idle reward's state decides the gold entry's red dot.
  void OnGuaJiDataChange(const net::CSGuaJiData&) { UpdateGold(); }
  void OnAdChange();
  void RefreshDiamond() { UpdateDiamond(); }
  void RebuildLayout();
  void RegisterEvents();
  void RefreshAll();
  void SetEntryIcon(TopDisplayItemType type, CurrencyDisplayBlockItem& item);
  void UpdatePlayerValue(TopDisplayItemType type);
  void OpenCurrencyTip(TopDisplayItemType type);
  void RefreshExp() { UpdateExp(); }
  // The stamina cap follows the level, so a new level redraws both entries.
  void RefreshLevel() {
    UpdateExp();
    UpdateSTMA();
  }
  void RefreshSTMA() { UpdateSTMA(); }
  void OnQiHunChange(uint32_t, uint32_t) { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_QIHUN); }
  void OnCardChipChange(uint32_t, uint32_t) { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_QUNYINGBI); }
  void OnWuGuanChange(uint32_t, uint32_t) { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_WuGuan); }
  void OnGreatAdventureChange() { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GREATADVENTURE); }
  void OnMysticalGrottoChange() { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_MYSTICALGROTTO); }
  void OnSuiJiaoYinChange(uint32_t, uint32_t) { UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_LINGSHI); }
  void OnQiYuanZhenQiChange(uint32_t, uint32_t) {
    UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI);
  }
  void OnQiHunZhenQiChange(uint32_t, uint32_t) {
    UpdatePlayerValue(TopDisplayItemType::TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI);
  }

  std::map<int32_t, CurrencyDisplayBlockItem*> m_dicItems;
  std::array<bool, static_cast<size_t>(TopDisplayItemType::MAX)> m_blockClick{};
  GameTimerPtr m_goldTweenTimer;
  GameTimerPtr m_diamondTweenTimer;
  engine::Node* m_rectTrfLayout = nullptr;
  engine::Node* m_goAnimeNode = nullptr;
};

}  // namespace LumoGame
