#pragma once

// The custom boss's rewards of the day: one row per difficulty threshold, claimable once today's best difficulty
// reaches it, unclaimed rows first; and a claim-all button. The main window's boss model hides while it is open.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct CustomBossAwardConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

class CustomBossAwardUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "CustomBossAwardUIItem";

  void Init(const ResDef::CustomBossAwardConfig& cfg, engine::Node* scrollRect);
  int32_t HardPoint() const { return m_hardPoint; }
  void OnClickGetBtn();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItem;
  engine::ui::Image* m_imgGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  int32_t m_hardPoint = 0;
  bool m_isCanotGet = true;
  bool m_isDone = false;
};

class CustomBossAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "CustomBossAwardUI";

  const std::vector<CustomBossAwardUIItem*>& Rows() const { return m_awardUiItems; }
  void OnClickQuickGetBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitAwardPanle();

  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::Node* m_scrollRect = nullptr;
  engine::ui::Image* m_imgQuickGet = nullptr;
  engine::ui::Outline* m_canGetAllText = nullptr;
  engine::ui::Text* m_textTodayMax = nullptr;
  std::vector<CustomBossAwardUIItem*> m_awardUiItems;
  bool m_isCanGetAll = false;
};

}  // namespace LumoGame
