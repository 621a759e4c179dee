#pragma once

// The festival's cumulative-consumption page: a row per spending tier, undrawn and done tiers first, under the
// time left.

#include <optional>
#include <vector>

#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/pages/HolidayPageWidgets.h"

namespace LumoGame {

class HolidayLimitConsumeUIItem : public HolidayTierRow {
 public:
  static constexpr const char* kName = "HolidayLimitConsumeUIItem";
  void SetValue(const HolidayLimitConsumeEntry& entry);
  void OnClickGetBtn() override;

 private:
  std::optional<HolidayLimitConsumeEntry> m_entry;  // a copy: a configuration push rebuilds the list
};

class HolidayLimitConsumeUI : public HolidayPageBase {
 public:
  static constexpr const char* kName = "HolidayLimitConsumeUI";
  void Refresh();
  const std::vector<HolidayLimitConsumeUIItem*>& Items() const { return m_limitChargUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<HolidayLimitConsumeUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
