#pragma once

// The successive-day charge page: the cycle's daily target, the days counted, the time left in the cycle, and one
// row per reward day with its progress, rewards and a button that claims it or goes to charge.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/ActivityChargeGift.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class SuccessiveDayChargeDayItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SuccessiveDayChargeDayItem";
  void SetValue(const net::CSNewLianXuChargeActCfgEntry& entry);
  void OnClickStateBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowReward();

  std::optional<net::CSNewLianXuChargeActCfgEntry> m_entry;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnState = nullptr;
  engine::ui::Image* m_imgState = nullptr;
  engine::ui::Text* m_textState = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::vector<LimitChargeAwardItem*> m_awards;
};

class SuccessiveDayChargeUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "SuccessiveDayChargeUI";
  void RefreshAll();
  // Taken days after the others, then by day.
  static bool SortList(const net::CSNewLianXuChargeActCfgEntry& a, const net::CSNewLianXuChargeActCfgEntry& b);
  const std::vector<SuccessiveDayChargeDayItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { RefreshAll(); }

 private:
  void RefreshRewardDaysList();
  void SetCurRoundDayChargeTarget();
  void SetChargedDays();
  void SetTimeText();
  void OnClickViewRuleBtn();

  engine::ui::Text* m_textMoney = nullptr;
  engine::ui::Text* m_textChargedDays = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemDay = nullptr;
  std::vector<SuccessiveDayChargeDayItem*> m_items;
};

}  // namespace LumoGame
