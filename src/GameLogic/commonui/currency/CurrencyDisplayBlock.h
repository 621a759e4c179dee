/*
 * Declares a widget that finds its items by currency type and can refresh two of them, gold and
 * diamond, at once or through a timer. Each of the two has its own change handler, timer handle
 * and update method, while DelayRefresh is shared between them.
 */
#pragma once

// The currency bar that feature windows place at their top edge: level, stamina, gold, jade and the feature
// currencies, each refreshed from the role's change events and tapped to buy or to explain.

#include <array>
#include <map>

#include "Engine/ui/Layout.h"
#include "GameLogic/commonui/currency/CurrencyDisplayBlockItem.h"
#include "GameLogic/core/GameTimer.h"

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

  void UpdateGold(CurrencyDisplayBlockItem* item = nullptr);
  void UpdateDiamond(CurrencyDisplayBlockItem* item = nullptr);

  CurrencyDisplayBlockItem* Item(TopDisplayItemType type) const;
  // True while either timer handle is non-null, so a refresh waiting for gold alone is enough.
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
  // The timer comes by reference, so one routine can work on whichever member handle the caller
  // passes.
  void DelayRefresh(GameTimerPtr& timer, const char* name, bool delayed, void (CurrencyDisplayBlock::*refresh)());
  // A default argument is not part of a function's type, so UpdateGold itself does not fit
  // DelayRefresh's parameterless member pointer; this wrapper and the next one do.
  void RefreshGold() { UpdateGold(); }
  void RefreshDiamond() { UpdateDiamond(); }
  void RebuildLayout();

  std::map<int32_t, CurrencyDisplayBlockItem*> m_dicItems;
  // Indexed by the type's numeric value, which must be below MAX; all flags start false.
  std::array<bool, static_cast<size_t>(TopDisplayItemType::MAX)> m_blockClick{};
  GameTimerPtr m_goldTweenTimer;
  GameTimerPtr m_diamondTweenTimer;
  engine::Node* m_rectTrfLayout = nullptr;
  engine::Node* m_goAnimeNode = nullptr;
};

}  // namespace LumoGame
