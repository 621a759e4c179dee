#pragma once

// The daily super-value gift page: a four-item bundle bought with one charge goods a limited number of times a day,
// the free box of the day, and the time left.

#include <array>
#include <cstdint>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class DailySuperValueGiftUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "DailySuperValueGiftUI";
  static constexpr size_t kBundleSize = 4;

  void Refresh();
  void SetGoodPrice();
  // The goods' price, or -1 without its goods information.
  static int32_t GetGoodPrice(uint32_t goodsId);
  bool IsBuy() const { return m_isBuy; }
  const std::array<SuperRewardItem*, kBundleSize>& GiftItems() const { return m_giftItem; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void SetButtonState();
  void OnClickBuy();
  void OnClickFree();
  void OnClickQuestion();

  std::array<SuperRewardItem*, kBundleSize> m_giftItem{};
  bool m_isBuy = false;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_btnToCharge = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Image* m_imgBox = nullptr;
};

}  // namespace LumoGame
