#pragma once

// The store-review reward: its configuration and the time it was taken, as the server pushes them, and the window
// that shows the reward and asks the platform for the store's review dialog, claiming the reward five seconds
// later. The window closes itself once the reward is known to be taken.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/AwardTipsItem.h"
#include "GameProto/net/EventStoreReview.h"

namespace LumoGame {

class PingLunActNetMgr : public DataCenterModule<PingLunActNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override;
  void ReqGetPingLunActAward();

  const std::vector<net::CSBootyAwardItem>& PingLunActAwardList() const { return m_pinglunActAwardList; }
  int32_t GetAwardTime() const { return m_getAwardTime; }
  // The two pushes.
  void OnConfig(const net::CSNotifyPingLunActCfg& cfg);
  void OnData(const net::CSNotifyPingLunActData& data);

 private:
  std::vector<net::CSBootyAwardItem> m_pinglunActAwardList;
  uint32_t m_openLv = 0;
  bool m_isPingLunActOpen = false;
  int32_t m_getAwardTime = 0;
};

// A reward icon whose picture opens the item's tips.
class PingLunActUIItem : public AwardTipsItem {
 public:
  static constexpr const char* kName = "PingLunActUIItem";
};

class PingLunActUI : public UIWindow {
 public:
  static constexpr const char* kName = "PingLunActUI";
  // The claim follows the review request after this many seconds, whether or not the window is still open.
  static constexpr float kClaimDelay = 5;
  void Refresh();
  void OnClickToReview();
  const std::vector<PingLunActUIItem*>& Items() const { return m_awardItem; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override { Refresh(); }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  std::vector<PingLunActUIItem*> m_awardItem;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goRewardItem = nullptr;
};

}  // namespace LumoGame
