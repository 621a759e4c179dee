#pragma once

// One mail: its title, send date, text and attachment, with the button that takes the attachment. It closes
// itself once the attachment is taken (the reward window then shows the items).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Mail.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class MailContentUI : public UIWindow {
 public:
  static constexpr const char* kName = "MailContentUI";

  bool NeedBlur() const override { return true; }
  void RefreshData(const net::CSMailData* detail);
  // The send time as "year-month-day hh:mm:ss" in the server's local time.
  static std::string GetTimeString(uint32_t time);
  // The mail text with each backslash-n pair turned into a line break.
  static std::string BreakLines(std::string text);
  const std::vector<RewardItemEquip*>& RewardItems() const { return m_rewardList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  // The expiry line counts down while the mail is open, as its header in the list does.
  void RefreshExpireTime();
  void FillRewardList(const net::CSBootyAwardList& list);
  void AutoSize();
  void OnClickReceiveBtn();
  void OnGetReward(uint64_t mailId);

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textContent = nullptr;
  engine::Node* m_goReward = nullptr;
  engine::ui::Text* m_textExpireTime = nullptr;
  engine::Node* m_tfRewardRoot = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnReceive = nullptr;
  engine::Node* m_goGetAllTips = nullptr;
  std::vector<RewardItemEquip*> m_rewardList;
  std::optional<net::CSMailData> m_mailDetail;
};

}  // namespace LumoGame
