/*
 * Pairs a page, which holds the row widgets, with a row widget that keeps its own copy of one
 * charge tier. The ordering is a static function on a plain list, so it can run without a page.
 */
#pragma once

// The cumulative charge page: one row per tier of diamonds charged in total, with its progress, bundle and claim
// button; unclaimed tiers first, reached ones before the others.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/welfare/WelfareWidgets.h"
#include "GameProto/net/ActivityCumulative.h"

namespace engine::ui {
// Forward declarations are enough here, as the members are only pointers to these types.
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TotalChargGiftUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TotalChargGiftUIItem";
  void SetValue(const net::CSCumuChargeActEntry& entry);
  void OnClickGetBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  // Held by value, so it does not depend on the lifetime of the entry passed to SetValue. It is
  // empty until a tier is stored, so test it before reading.
  std::optional<net::CSCumuChargeActEntry> m_entry;
  bool m_isCanGet = false;
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  std::vector<LimitChargeAwardItem*> m_resPanels;
};

class TotalChargGiftUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "TotalChargGiftUI";
  void Refresh();
  // Reorders the caller's own vector; pass a copy if the original order still matters.
  static void SortList(std::vector<net::CSCumuChargeActEntry>& list);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnRule();

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCumCDay = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  // Plain pointers: clearing this vector does not destroy the row widgets.
  std::vector<TotalChargGiftUIItem*> m_limitChargUIItems;
};

}  // namespace LumoGame
