#pragma once

// The endless board's rewards: one row per rank band with its rewards, and the player's own rank on the board.

#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct BootyConfig;
struct TongRenRankBootyConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

// A rank band: the medal of a single rank or the range of several, and the band's rewards.
class EndlessAwardItem : public UIEventItem<EndlessAwardItem> {
 public:
  void Init(const ResDef::TongRenRankBootyConfig& xyRankBootyConfig);
  const std::vector<RewardItemEx*>& Cells() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  std::vector<RewardItemEx*> m_items;
  std::vector<const ResDef::BootyConfig*> m_bootyConfigs;

  engine::ui::Image* m_imgTop = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemTemplate = nullptr;
};

class EndlessAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessAwardUI";
  static constexpr int32_t kEndlessBoard = 106;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void HandleRankData();
  const std::vector<EndlessAwardItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<EndlessAwardItem*> m_items;

  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::ui::Text* m_textRank = nullptr;
};

}  // namespace LumoGame
