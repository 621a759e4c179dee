#pragma once

// One teammate seat of the team-forming page: the teammate's model and name with the captain mark, or a free
// seat (a plus sign, "invite") or one waiting for an answer. A touch opens the teammate's details, or the
// invitation window for a captain or a player without a team.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/social/team/TeamData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class LevelPageMakeTeamUI;
class UIActorWidget;
enum class TeamUIState : int32_t;

class InvitePlayerItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "InvitePlayerItem";
  static constexpr int32_t kModelSortingOrder = 5;

  void initMgr(LevelPageMakeTeamUI* teamMgr) { m_teamMgr = teamMgr; }
  void RefreshTeammate(TeamUIState state, const TeammateData* data, int32_t seatIndex);
  void ResetInviteModelAnimation();
  void OnClickSeat();
  const std::optional<TeammateData>& Data() const { return m_data; }
  UIActorWidget* InviteModel() const { return m_inviteModel; }

 protected:
  void ScriptGenerator() override;

 private:
  void ShowFree(int32_t stateText);
  void ShowTeammate(const TeammateData& data);

  std::optional<TeammateData> m_data;
  TeamUIState m_state{};
  LevelPageMakeTeamUI* m_teamMgr = nullptr;
  UIActorWidget* m_inviteModel = nullptr;
  engine::Node* m_rectInviteModel = nullptr;
  engine::Node* m_goAddImage = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goNamePlate = nullptr;
  engine::ui::Text* m_textInviteState = nullptr;
  engine::ui::Text* m_textCountDown = nullptr;
  engine::ui::Image* m_imgFriCaptain = nullptr;
  engine::Node* m_tfInviteHead = nullptr;
};

}  // namespace LumoGame
