/*
 * Declares the window of received invitations, its list widget and the row that stands for one
 * invitation. The window keeps a vector of shared invitation records, and rows are filled from
 * such a record through UpdateUI. A row also tracks the press on its answer buttons, which ties it
 * to the hold that TeamSys keeps on an invitation while it is being answered.
 */
#pragma once

// The co-op team invitations received: one row per invitation with the inviter, the level asked for and the
// accept and refuse buttons, and the switch that refuses every invitation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/team/TeamData.h"

namespace engine::ui {
struct PointerEventData;
class Image;
class LoopListView;
class Outline;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

class TeamInviteInfoUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "TeamInviteInfoUIItem";

  void UpdateUI(const TeamInviteData& data);
  uint64_t RoleId() const { return m_roleIdCache; }
  const std::string& MissionText() const;
  engine::Color MissionOutline() const;

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void HoldOnPress(std::string_view path);
  void OnAnswerPressed(engine::ui::PointerEventData& data);
  void OnAnswerReleased(engine::ui::PointerEventData& data);
  // A hold set through TeamSys::HoldInviteData has to be lifted again with false. While it stands,
  // the time-out only marks the invitation and does not refuse it.
  void ReleaseHeldInvitation();
  void CreateSelfHead();
  void FillLevelLine(const TeamInviteData& data);
  void FillElementNode(const TeamInviteData& data);
  void OnClickAcceptBtn();
  void OnClickRefuseBtn();

  // Kept apart from m_heldRoleId because UpdateUI can give the row another invitation, while a
  // hold belongs to the role whose button was pressed.
  uint64_t m_roleIdCache = 0;
  uint64_t m_heldRoleId = 0;  // the invitation whose Accept or Refuse the finger is on
  // Both answers name the invitation by role and world, so the role id alone is not enough;
  // accepting also sends the level and its difficulty.
  uint32_t m_worldIDCache = 0;
  int32_t m_levelD = 0;
  int32_t m_levelDiffcult = 0;
  int32_t m_chapterType = 0;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  engine::ui::Image* m_imgBkg = nullptr;
  engine::ui::Image* m_imgHead = nullptr;
  engine::Node* m_tfHeadIcon = nullptr;
  engine::ui::Image* m_imgSex = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFighting = nullptr;
  engine::Node* m_rectElemNode = nullptr;
  engine::ui::Text* m_textFloor = nullptr;
  engine::ui::Text* m_textElemAttr = nullptr;
  engine::ui::Text* m_textMission = nullptr;
  engine::ui::Outline* m_textMissionOutline = nullptr;
  engine::Node* m_goDifficultElite = nullptr;
  engine::Node* m_goDifficultHell = nullptr;
  engine::Node* m_goExtraAwardTips = nullptr;
};

class TeamInviteInfoList : public UILoopListViewWidget<TeamInviteInfoUIItem> {};

class TeamInviteInfoUI : public UIWindow {
 public:
  static constexpr const char* kName = "TeamInviteInfoUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void RefreshList();
  const std::vector<TeamInviteDataPtr>& Rows() const { return m_dataCache; }
  std::vector<TeamInviteInfoUIItem*> Items() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void OnToggleNotAccepInviteChange(bool isOn);
  void OnNotAcceptInviteAnswer(bool notAccept);

  // The entries share ownership with TeamSys. A record that TeamSys has already dropped stays
  // readable here until this vector lets go of it, so being in the vector does not prove that the
  // invitation is still pending.
  std::vector<TeamInviteDataPtr> m_dataCache;
  TeamInviteInfoList* m_loopListViewWidget = nullptr;
  engine::ui::Text* m_textExtraAwardTips = nullptr;
  engine::Node* m_textNoInvite = nullptr;  // stands in the list's place while no invitation is left
  engine::ui::Toggle* m_toggleNotAccepInvite = nullptr;
};

}  // namespace LumoGame
