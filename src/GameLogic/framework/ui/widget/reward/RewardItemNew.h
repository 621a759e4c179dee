/*
 * Declares a reward icon that is created first and filled afterwards through one of the InitItem
 * overloads. The overloads share m_showData, which ShowData and ActiveNum read back. Derived
 * widgets reach the bound parts and the stored record through the protected members.
 */
#pragma once

// The current reward icon: a count below 2 is hidden, the count has a background, the icon has scale presets,
// and "animeNode" carries a button that owners listen to.

#include <optional>

#include "GameLogic/framework/ui/widget/reward/RewardIconWidget.h"

namespace engine::ui {
class Button;
}
namespace net {
struct CSBootyAwardItem;
}
namespace ResDef {
struct BootyConfig;
}

namespace LumoGame {

// The factors are 0.9 for Small, 1.0 for Medium and 1.14 for Large; Other takes the factor from
// the caller.
enum class RewardItemScaleType : int32_t {
  Small = 0,
  Medium = 1,
  Large = 2,
  Other = 3,
};

class RewardItemNew : public RewardIconWidget {
 public:
  static constexpr const char* kName = "RewardItemNew";

  // The other overloads end here. isShowNum cannot show a count below 2; isForceShow can, and it
  // also overrides isShowNum being false. A null record leaves the icon unchanged.
  void InitItem(const BootyBaseShowData* showData, bool isShowEffect = false, bool isShowNum = true,
                bool isForceShow = false);
  void InitItem(const BootyBaseShowData* showData, const std::string& numPrefix, bool isShowEffect = false,
                bool isShowNum = true);
  void InitItem(const net::CSBootyAwardItem* data, bool isShowEffect = false);
  void InitItem(int32_t itemId, int32_t num, int32_t bootyType = kGoods);
  void InitItem(const net::CSBootyAwardItem* data, const std::string& numPrefix, bool isShowEffect = false);
  void InitItem(const ResDef::BootyConfig* row, bool isShowEffect = false);

  void ActiveNum(bool isActive);
  void ShowNum(int32_t num, bool isActive = false);
  void ActiveName(bool isActive);
  void EnableIcon(bool isEnabled);
  void EnableDefaultButton(bool bEnable);
  void SetItemScale(RewardItemScaleType rewardItemScaleType, float scaleSize = 1.0f);
  // Does nothing; the call is accepted and the icon stays as it is.
  void ShowEffect(bool isShow) { (void)isShow; }

  // Null until the first InitItem with data. The pointer leads into the widget's own copy, so the
  // next InitItem changes what it shows.
  const BootyBaseShowData* ShowData() const { return m_showData ? &*m_showData : nullptr; }
  RewardItemScaleType ScaleType() const { return m_scaleType; }
  engine::ui::Image* NumBackground() const { return m_imgNumBg; }
  engine::ui::Button* DefaultButton() const { return m_btnDefault; }

 protected:
  void ScriptGenerator() override;

  // Null when the prefab has no such node, as is m_btnDefault; check both before use.
  engine::ui::Image* m_imgNumBg = nullptr;
  engine::Node* m_tfRaycastTarget = nullptr;
  engine::ui::Button* m_btnDefault = nullptr;
  std::optional<BootyBaseShowData> m_showData;
  RewardItemScaleType m_scaleType = RewardItemScaleType::Medium;

 private:
  void SetNumBgActive(bool isActive);
};

// Most windows with rewards make these, so they are compiled once, in its source.
extern template RewardItemNew* UIWindowBase::CreateWidget<RewardItemNew>(engine::Node*, bool);
extern template RewardItemNew* UIWindowBase::CreateWidgetByType<RewardItemNew>(engine::Transform*, bool);

}  // namespace LumoGame
