#pragma once

// One big prize on its own, with an opening sound and a sound that loops while the window is open.

#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"

namespace net {
struct CSBootyAwardItem;
}

namespace LumoGame {

class RewardItemEx;

class GetBigPrizeUI : public UIWindow {
 public:
  static constexpr const char* kName = "GetBigPrizeUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void SetData(const net::CSBootyAwardItem& entry);

  const std::vector<RewardItemEx*>& Items() const { return m_rewardItem; }
  uint32_t LoopSoundId() const { return m_loopSoundId; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* m_rectRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItem;
  uint32_t m_loopSoundId = 0;
};

}  // namespace LumoGame
