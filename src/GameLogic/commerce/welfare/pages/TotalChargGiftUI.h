#pragma once

// The cumulative charge page: one row per tier of diamonds charged in total, with its progress, bundle and claim
// button; unclaimed tiers first, reached ones before the others.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/ActivityCumulative.h"

namespace LumoGame {

class TotalChargGiftUIItem : public WelfareTierItemBase {
 public:
  static constexpr const char* kName = "TotalChargGiftUIItem";
  void SetValue(const net::CSCumuChargeActEntry& entry);
  void OnClickGetBtn() override;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  std::optional<net::CSCumuChargeActEntry> m_entry;
  bool m_isCanGet = false;
  engine::Node* m_tfRedNode = nullptr;
  std::vector<LimitChargeAwardItem*> m_resPanels;
};

class TotalChargGiftUI : public WelfareTierPageBase {
 public:
  static constexpr const char* kName = "TotalChargGiftUI";
  void Refresh();
  static void SortList(std::vector<net::CSCumuChargeActEntry>& list);

 protected:
  void RegisterEvent() override;
  void OnCreate() override;
  void OnRule() override;

 private:
  std::vector<TotalChargGiftUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
