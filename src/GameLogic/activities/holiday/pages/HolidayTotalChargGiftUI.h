#pragma once

// The festival's cumulative-charge page: a row per charge tier, unclaimed and reached tiers first. Each time it
// is made it asks the server again for the tiers and the amount charged.

#include <optional>
#include <vector>

#include "GameLogic/activities/holiday/pages/HolidayPageWidgets.h"
#include "GameProto/net/ActivityCumulative.h"

namespace LumoGame {

class HolidayTotalChargGiftUIItem : public HolidayTierRow {
 public:
  static constexpr const char* kName = "HolidayTotalChargGiftUIItem";
  void SetValue(const net::CSFestCumuChargeActEntry& entry);
  void OnClickGetBtn() override;

 private:
  std::optional<net::CSFestCumuChargeActEntry> m_entry;
  bool m_isCanGet = false;
};

class HolidayTotalChargGiftUI : public HolidayPageBase {
 public:
  static constexpr const char* kName = "HolidayTotalChargGiftUI";
  void Refresh();
  static void SortList(std::vector<net::CSFestCumuChargeActEntry>& list);
  static void HandChargeDataReq();
  const std::vector<HolidayTotalChargGiftUIItem*>& Items() const { return m_limitChargUIItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemGo = nullptr;
  std::vector<HolidayTotalChargGiftUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
