#pragma once

// The carnival's tasks: a row per task with its text, progress and rewards, and a claim button once it is
// complete. Unclaimed tasks come first, the complete ones before the rest.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace engine::ui {
class Image;
class Outline;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TribalCarnivalAwardItem : public RewardItem {
 public:
  static constexpr const char* kName = "TribalCarnivalAwardItem";
  void SetValue(const net::CSBootyAwardItem& award);
  void ClickAward();

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<net::CSBootyAwardItem> m_csBootyAwardItem;
};

class TribalCarnivalUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalUIItem";
  void Refresh(const net::CSTCTaskCfgEntry& cfg);
  void OnClickGetBtn();
  bool IsDone() const { return m_IsDone; }

 protected:
  void ScriptGenerator() override;

 private:
  net::CSTCTaskCfgEntry m_cfg;
  net::CSTCTaskEntry m_info;
  bool m_IsDone = false;
  std::vector<TribalCarnivalAwardItem*> m_resPanels;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Image* m_btnGetImage = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Outline* m_outlineGet = nullptr;
  engine::Node* m_gooLock = nullptr;
  engine::Node* m_goAwarded = nullptr;
};

class TribalCarnivalTaskUI : public UIWindow {
 public:
  static constexpr const char* kName = "TribalCarnivalTaskUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Refresh();
  void RefreshRed() {}
  // Unclaimed first; two complete tasks by the larger id, otherwise the later completion first.
  static void SortTasks(std::vector<net::CSTCTaskCfgEntry>& tasks);
  const std::vector<TribalCarnivalUIItem*>& Items() const { return m_infos; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  std::vector<TribalCarnivalUIItem*> m_infos;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemTask = nullptr;
};

}  // namespace LumoGame
