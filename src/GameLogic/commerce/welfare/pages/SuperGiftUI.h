#pragma once

// The level-limit gift page: one row per tier bought with an in-game currency, with its rewards, the purchases
// left and the buy button; a free tier may be taken by watching an advertisement. Bought-up tiers last.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/ActivityLevelGift.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

enum class AdType : int32_t;
class RewardItemEx;

class SuperGiftUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuperGiftUIItem";
  void SetValue(const net::CSLevelLimitGiftCfgEntry& tier);
  void OnClickGetBtn();
  bool IsCanBuy() const { return m_isCanBuy; }
  bool FreeDotShown() const;
  bool DiscountDotShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnAdWatchNotify(AdType adType, int32_t param);
  void Buy();

  std::optional<net::CSLevelLimitGiftCfgEntry> m_curGiftData;
  bool m_isCanBuy = false;
  // The tier whose advertisement this row started; only that advertisement may take it.
  std::optional<uint32_t> m_adPending;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostValue = nullptr;
  engine::Node* m_goFreeRedDot = nullptr;
  engine::Node* m_goDiscountRedDot = nullptr;
  engine::ui::Text* m_textDiscount = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
};

class SuperGiftUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "SuperGiftUI";
  void InitPanel();
  static void SortList(std::vector<net::CSLevelLimitGiftCfgEntry>& list);
  const std::vector<SuperGiftUIItem*>& Items() const { return m_superGiftUIItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnFirstVisible() override;

 private:
  void OnRule();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<SuperGiftUIItem*> m_superGiftUIItem;
};

}  // namespace LumoGame
