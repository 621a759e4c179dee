#pragma once

// The festival sign-in page of the welfare hub: one row per login-day reward with its title, rewards and claim
// button, claimable rows first and claimed rows last, under the time left.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameProto/net/EventFestival.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class ContinuouLoginUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ContinuouLoginUIItem";
  void SetValue(const net::CSFestivalSignActCfgEntry& entry);
  void OnClickGetBtn();
  uint32_t StateType() const { return m_stateType; }

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<net::CSFestivalSignActCfgEntry> m_entry;
  uint32_t m_stateType = 3;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  std::vector<LimitChargeAwardItem*> m_awards;
};

class ContinuouLoginUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "ContinuouLoginUI";
  void Refresh();
  // Claimable rows first, claimed rows last, the rest by day count.
  static void SortList(std::vector<net::CSFestivalSignActCfgEntry>& list);
  const std::vector<ContinuouLoginUIItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void DrawBanner(const std::vector<net::CSFestivalSignActCfgEntry>& list);

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textClaimed = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<ContinuouLoginUIItem*> m_items;
};

}  // namespace LumoGame
