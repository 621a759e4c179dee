#pragma once

// The limit-time consumption page: one row per spending tier with its currency, progress, rewards and claim
// button, done tiers first and claimed tiers last, under the time left.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareWidgets.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace LumoGame {

class LimitChargUIItem : public WelfareTierItemBase {
 public:
  static constexpr const char* kName = "LimitChargUIItem";
  void SetValue(const LimitChargeEntry& entry);
  void OnClickGetBtn() override;

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<LimitChargeEntry> m_entry;  // a copy: a configuration push rebuilds the list
  engine::ui::Image* m_imgGet = nullptr;
  std::vector<LimitChargeAwardItem*> m_awards;
};

class LimitChargUI : public WelfareTierPageBase {
 public:
  static constexpr const char* kName = "LimitChargUI";
  void Refresh();

 protected:
  void RegisterEvent() override;
  void OnCreate() override;
  void OnRule() override;

 private:
  std::vector<LimitChargUIItem*> m_items;
};

}  // namespace LumoGame
