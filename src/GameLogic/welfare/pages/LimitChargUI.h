#pragma once

// The limit-time consumption page: one row per spending tier with its currency, progress, rewards and claim
// button, done tiers first and claimed tiers last, under the time left.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/welfare/WelfareDataMgr.h"
#include "GameLogic/welfare/WelfareWidgets.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LimitChargUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LimitChargUIItem";
  void SetValue(const LimitChargeEntry& entry);
  void OnClickGetBtn();

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<LimitChargeEntry> m_entry;  // a copy: a configuration push rebuilds the list
  engine::ui::Image* m_imgCostType = nullptr;
  engine::ui::Text* m_textCostNum = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Image* m_imgGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::vector<LimitChargeAwardItem*> m_awards;
};

class LimitChargUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "LimitChargUI";
  void Refresh();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnBtnTipsClick();

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textCumCDay = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<LimitChargUIItem*> m_items;
};

}  // namespace LumoGame
