#pragma once

// A reward icon of the first- and second-charge windows: the item with its effect switched on and, for the higher
// qualities, a quality glow under the icon; a tap shows the item's tip.

#include <optional>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

namespace net {
struct CSBootyAwardItem;
}

namespace LumoGame {

class UIEffectGo;

class FirstChargeUIItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "FirstChargeUIItem";

  void SetValue(const net::CSBootyAwardItem& award);
  void ClickAward();
  void DestroyEffectGoQuality();
  // The common effect of an item quality, 0 for a quality without one.
  static uint32_t QualityEffectId(int32_t quality);
  bool HasQualityEffect() const;

 protected:
  void BindMemberProperty() override;
  void OnDestroy() override { DestroyEffectGoQuality(); }

 private:
  engine::Node* m_tfEffectRoot = nullptr;
  UIEffectGo* m_effectGoQuality = nullptr;
  std::optional<BootyBaseShowData> m_bootyBaseShowData;
};

}  // namespace LumoGame
