#pragma once

// The group-buy window of the mini-game edition: one seat per member the group needs, the members' heads with the
// captain marked, and one button that takes part (buys the goods), invites, claims the reward or says it is claimed.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityThemeMall.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

// One seat of the group: a member's head, or the empty-seat frame.
class GroupBuyTeamHeadItem : public UIEventItem<GroupBuyTeamHeadItem> {
 public:
  static constexpr const char* kName = "GroupBuyTeamHeadItem";

  void Init(const std::optional<net::CSGroupBuyingPlayerEntry>& member);
  bool HeadShown() const;
  bool CaptainShown() const;
  const std::string& StateText() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickHead();

  std::optional<net::CSGroupBuyingPlayerEntry> m_member;
  engine::Node* m_tfInviteHead = nullptr;
  engine::Node* m_goInviteFrame = nullptr;
  engine::ui::Text* m_textInviteState = nullptr;
  engine::Node* m_imgFriCaptain = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
};

class WeChatGroupBuyUI : public UIWindow {
 public:
  static constexpr const char* kName = "WeChatGroupBuyUI";

  // The main button's states, in the order the window tests them.
  enum BtnType : int32_t { None = 0, Join = 1, Invite = 2, JoinOther = 3, Receive = 4, Received = 5 };

  void Init();
  void OnClickInviteBtn();
  int32_t CurBtnType() const { return m_curBtnType; }
  const std::vector<GroupBuyTeamHeadItem*>& Seats() const { return m_groupBuyTeamHeadItemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void RefreshBtn();
  void TakePart();
  void ShareInvitation();

  int32_t m_curBtnType = None;
  std::vector<GroupBuyTeamHeadItem*> m_groupBuyTeamHeadItemList;
  engine::Node* m_tfInviteContent = nullptr;
  engine::Node* m_itemMakeTeam = nullptr;
  engine::ui::Image* m_imgInvite = nullptr;
  engine::ui::Text* m_textBtn = nullptr;
};

}  // namespace LumoGame
